#pragma once
// SX_FindDialog: the Find and Replace dialogs. They are not modal: each click acts on the edit
// view that is current at that moment, and writes the search into the record that Find Next
// repeats. Replacing goes through the view, so it is refused as every other edit is.

#include "editor/textsearch.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SX_EditView;

class SX_FindDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };
    // Answers the edit view to act on, or null.
    using Target = std::function<SX_EditView*()>;

    // [last] is the search Find Next repeats; it outlives the dialog.
    SX_FindDialog(Mode mode, SX_Search& last, Target target, QWidget* parent);

    // Shows the dialog in front with [initial] (or else the last search) to find, selected.
    void Open(const QString& initial);

private:
    SX_Search ReadSearch() const;
    void UpdateButtons();
    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();

    Mode m_mode;
    SX_Search& m_last;
    Target m_target;
    QLineEdit* m_what;
    QLineEdit* m_with = nullptr;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QRadioButton* m_up = nullptr;
    QPushButton* m_findNext;
    QPushButton* m_replace = nullptr;
    QPushButton* m_replaceAll = nullptr;
    QLabel* m_result;
};
