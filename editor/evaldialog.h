#pragma once
// SX_EvalDialog: the Expression Evaluator. The learner types an expression and sees how it
// is read (the canonical form of its parse tree) and what it computes; the value can then be
// inserted into the source. The dialog only shows: what an expression computes comes from
// its evaluator, so it works the same on an idle environment and inside a paused program.

#include "engine/evaluation.h"

#include <QDialog>

#include <functional>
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
    using Evaluator = std::function<SX_EvalDisplay(const std::string& source)>;

    // Opens with [source] (program bytes) as the expression, evaluated continuously.
    SX_EvalDialog(Evaluator evaluate, const std::string& source, QWidget* parent = nullptr);

    // Closed with "Insert".
    bool insertRequested() const { return m_insert; }
    // The value's text in program bytes; empty after an error.
    const std::string& valueText() const { return m_valueText; }

private:
    void Evaluate();
    void ContinuousToggled(bool on);

    Evaluator m_evaluate;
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
