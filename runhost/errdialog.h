#pragma once
// SX_ERR_Dlg: what a learner sees when a run ends with a run-time error (type 0) or a Halt with
// a message (type 1); type 2 tells that a run was stopped. The default button asks for the
// statement to be selected in the source once the run has ended.

#include <QDialog>

class QPushButton;

class SX_ERR_Dlg : public QDialog {
    Q_OBJECT
public:
    // Results of exec().
    static constexpr int kHighlight = 1;
    static constexpr int kOk = 2;

    // [type] 0, 1 or 2; any other is an internal error.
    SX_ERR_Dlg(int type, const QString& message, QWidget* parent = nullptr);

    QPushButton* highlightButton() const { return m_highlight; }
    QPushButton* okButton() const { return m_ok; }

    // Escape answers as "OK" does.
    void reject() override { done(kOk); }

private:
    QPushButton* m_highlight = nullptr;
    QPushButton* m_ok = nullptr;
};
