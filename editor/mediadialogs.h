#pragma once
// The small dialogs of the picture and sound commands: naming an imported picture and placing
// its anchor, naming an imported sound, and renaming a picture or a sound. They only collect
// answers; SX_MediaCommands acts on them.

#include <QDialog>

class QImage;
class QLabel;
class QLineEdit;
class QPushButton;

// "Picture Import": the picture's name and its anchor, preset by the caller.
class SX_PictureImportDlg : public QDialog {
    Q_OBJECT
public:
    // The anchor fields accept integers in this range.
    static constexpr int kAnchorMin = -1000;
    static constexpr int kAnchorMax = 1000;

    SX_PictureImportDlg(const QString& name, int width, int height, int anchorX, int anchorY,
                        QWidget* parent = nullptr);

    QString name() const;
    int anchorX() const;
    int anchorY() const;

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* anchorXEdit() const { return m_anchorX; }
    QLineEdit* anchorYEdit() const { return m_anchorY; }
    QPushButton* okButton() const { return m_ok; }
    QLabel* previewLabel() const { return m_preview; }
    // Shows [picture], made smaller where it would not fit the dialog.
    void setPreview(const QImage& picture);

    // Closes only when both anchor fields hold integers in range; otherwise tells why and puts
    // the caret into the offending field.
    void accept() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_anchorX;
    QLineEdit* m_anchorY;
    QPushButton* m_ok;
    QLabel* m_preview;
};

// "Import Sound": the file, the sound's name and size, and the buttons to import, choose
// another file, play the sound or cancel.
class SX_SoundImportDlg : public QDialog {
    Q_OBJECT
public:
    // Result of exec() for "select another sound" (IMPORT is Accepted, Cancel Rejected).
    static constexpr int kAnotherSound = 2;

    // [canChooseAnother]: the file came from a file dialog, which can be shown again.
    SX_SoundImportDlg(const QString& path, const QString& name, qint64 size, bool canChooseAnother,
                      QWidget* parent = nullptr);

    QString name() const;

    QLineEdit* nameEdit() const { return m_name; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* anotherButton() const { return m_another; }
    QPushButton* playButton() const { return m_play; }

signals:
    // "PLAY the sound" was clicked.
    void playClicked();

private:
    QLineEdit* m_name;
    QPushButton* m_import;
    QPushButton* m_another;
    QPushButton* m_play;
};

// "Rename": a prompt and the new name, empty at first.
class SX_RenameDlg : public QDialog {
    Q_OBJECT
public:
    explicit SX_RenameDlg(const QString& prompt, QWidget* parent = nullptr);

    QString newName() const;
    QLineEdit* nameEdit() const { return m_name; }

private:
    QLineEdit* m_name;
};
