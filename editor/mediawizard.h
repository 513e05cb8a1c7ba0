#pragma once
// SX_MediaWizard: the "Sound and Picture Wizard". It lists the pictures ("<SF> " or "<MF> "
// before each name, for single- and multi-frame pictures) and the sounds, composes a Pen
// statement for one selected picture or a Sound statement for one selected sound, and closes
// with that statement on INSERT. Delete, export and rename act on the selection through
// SX_MediaCommands.
//
// Only one list holds a selection at a time: selecting in one clears the other.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SX_MediaCommands;

class SX_MediaWizard : public QDialog {
    Q_OBJECT
public:
    explicit SX_MediaWizard(SX_MediaCommands& commands, QWidget* parent = nullptr);

    // The statement text, as the learner may have changed it.
    QString statement() const;

    QListWidget* pictureList() const { return m_pictures; }
    QListWidget* soundList() const { return m_sounds; }
    QLineEdit* speedEdit() const { return m_speed; }
    QComboBox* trailBox() const { return m_trail; }
    QComboBox* aboveBox() const { return m_above; }
    QComboBox* endBox() const { return m_end; }
    QComboBox* syncBox() const { return m_sync; }
    QLineEdit* statementEdit() const { return m_statement; }
    QPushButton* insertButton() const { return m_insert; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* renameButton() const { return m_rename; }
    QPushButton* playButton() const { return m_play; }

private:
    enum class Action { Delete, Export, Rename };

    void FillLists();
    void SelectionChanged(QListWidget* list);
    void Compose();
    // The store names of [list]'s selected lines, in list order.
    std::vector<std::string> SelectedNames(const QListWidget* list) const;
    void Act(Action action);

    SX_MediaCommands& m_commands;
    QListWidget* m_pictures;
    QListWidget* m_sounds;
    QLineEdit* m_speed;
    QComboBox* m_trail;
    QComboBox* m_above;
    QComboBox* m_end;
    QComboBox* m_sync;
    QLineEdit* m_statement;
    QPushButton* m_insert;
    QPushButton* m_delete;
    QPushButton* m_export;
    QPushButton* m_rename;
    QPushButton* m_play;
};
