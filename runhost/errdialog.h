#pragma once
// SX_ERR_Dlg: what a learner sees when a run ends with a run-time error (type 0) or a Halt with
// a message (type 1); type 2 tells that a run was stopped. The default button asks for the
// statement to be selected in the source once the run has ended. Under the message a line says
// where the statement is.
//
// Compile errors are shown in a message box of their own (ShowCompileErrorBox), with the same
// line and, for an unknown word, the keyword it was likely meant as.

#include <QDialog>
#include <QStringList>

#include <string>

class QPushButton;
struct SX_SourceRange;

class SX_ERR_Dlg : public QDialog {
    Q_OBJECT
public:
    // Results of exec().
    static constexpr int kHighlight = 1;
    static constexpr int kOk = 2;

    // [type] 0, 1 or 2; any other is an internal error. [place] (ErrorPlaceText) goes under the
    // message when it is not empty.
    SX_ERR_Dlg(int type, const QString& message, const QString& place = {}, QWidget* parent = nullptr);

    QPushButton* highlightButton() const { return m_highlight; }
    QPushButton* okButton() const { return m_ok; }

    // Escape answers as "OK" does.
    void reject() override { done(kOk); }

private:
    QPushButton* m_highlight = nullptr;
    QPushButton* m_ok = nullptr;
};

// The line that says where an error is: "line N", or "line N of NAME" when the statement is in
// another source than [mainSource] (a library). Empty when the line is not known.
QString ErrorPlaceText(const SX_SourceRange& where, const std::string& mainSource);

// The line that names the keyword an unknown word was likely meant as; empty without one.
QString SuggestionText(const std::string& keyword);

// Shows a compile error titled as such: [message] as the catalogue has it, and under it
// [details] (the place, a suggestion), leaving out empty ones. Waits until it is closed; the
// user-interface thread only.
void ShowCompileErrorBox(const QString& message, const QStringList& details);
