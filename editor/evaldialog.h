#pragma once
// SX_EvalDialog: the Expression Evaluator. The learner types an expression and sees how it
// is read (the canonical form of its parse tree) and what it computes; the value can then be
// inserted into the source. The dialog only shows: what an expression computes comes from
// its evaluator, so it works the same on an idle environment and inside a paused program, and
// the dialog goes on answering while an evaluation takes its time.

#include "engine/evaluation.h"

#include <QDialog>
#include <QTimer>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SX_EditView;
class SX_RunThread;

class SX_EvalDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with [source] (program bytes) as the expression, evaluated continuously by
    // [evaluator], which outlives the dialog.
    SX_EvalDialog(SX_Evaluator& evaluator, const std::string& source, QWidget* parent = nullptr);

    // Closed with "Insert".
    bool insertRequested() const { return m_insert; }
    // The value's text in program bytes; empty after an error.
    const std::string& valueText() const { return m_valueText; }

private:
    void Evaluate();
    void Show(const SX_EvalDisplay& shown);
    void ContinuousToggled(bool on);

    SX_Evaluator& m_evaluator;
    QTimer m_poll; // while an evaluation goes on
    QLineEdit* m_source;
    QLabel* m_interpretation;
    QLabel* m_value;
    QPushButton* m_evaluateButton;
    QCheckBox* m_continuous;
    std::string m_valueText;
    bool m_insert = false;
};

// The Evaluate command of [view]: nothing while a program runs; otherwise the dialog in the
// paused program's context or in an evaluation opened on the idle [thread] over the variables
// of the view's last run, and "Insert" puts the value in place of the selection.
void OpenExpressionEvaluator(SX_EditView& view, SX_RunThread& thread);
