/*
 * Shows how a typed expression is read and what it computes, leaving the computing to an
 * SX_Evaluator. A text change, or the Evaluate button when continuous evaluation is off, starts an
 * evaluation; the dialog waits briefly for the result and otherwise polls for it on a timer. Both
 * ways end in Show, which fills the labels and keeps the value for insertion.
 * OpenExpressionEvaluator sets up the evaluation context, runs the dialog modally and passes the
 * value back to the view.
 */
#include "editor/evaldialog.h"
#include "platform/desktop/language.h"

#include "editor/editview.h"
#include "platform/desktop/textcodec.h"
#include "runhost/evalcontext.h"
#include "runhost/rundoc.h"
#include "runhost/runview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumWidth = 420;
// An evaluation that ends within this is shown at once, so typing does not flicker.
constexpr int kShownAtOnceMs = 30;
constexpr int kPollMs = 10;

QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    // Keeps room for a line of text, so an empty box does not collapse when Evaluate clears it.
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    return label;
}

} // namespace

SX_EvalDialog::SX_EvalDialog(SX_Evaluator& evaluator, const std::string& source, QWidget* parent)
    : QDialog(parent), m_evaluator(evaluator), m_source(new QLineEdit(this)),
      m_interpretation(ValueLabel(this, "interpretation")), m_value(ValueLabel(this, "value")),
      m_evaluateButton(new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Evaluate")), this)),
      m_continuous(new QCheckBox(UiText(QT_TRANSLATE_NOOP("SX", "continuous\nevaluation")), this)) {
    setWindowTitle(UiText(QT_TRANSLATE_NOOP("SX", "Scribbix Expression Evaluator")));
    setMinimumWidth(kMinimumWidth);
    m_source->setObjectName(QStringLiteral("source"));
    m_evaluateButton->setObjectName(QStringLiteral("evaluate"));
    m_continuous->setObjectName(QStringLiteral("continuous"));
    auto* ok = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "OK")), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* insert = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Insert")), this);
    insert->setObjectName(QStringLiteral("insert"));

    auto* grid = new QGridLayout(this);
    // Each box is read out with the label above it.
    auto* sourceLabel = new QLabel(UiText(QT_TRANSLATE_NOOP("SX", "the source expression:")), this);
    sourceLabel->setBuddy(m_source);
    auto* interpretationLabel =
        new QLabel(UiText(QT_TRANSLATE_NOOP("SX", "Scribbix's interpretation:")), this);
    m_interpretation->setAccessibleDescription(interpretationLabel->text());
    auto* valueLabel = new QLabel(UiText(QT_TRANSLATE_NOOP("SX", "computed value:")), this);
    m_value->setAccessibleDescription(valueLabel->text());
    grid->addWidget(sourceLabel, 0, 0);
    grid->addWidget(m_source, 1, 0);
    grid->addWidget(interpretationLabel, 2, 0);
    grid->addWidget(m_interpretation, 3, 0);
    grid->addWidget(valueLabel, 4, 0);
    grid->addWidget(m_value, 5, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(m_evaluateButton);
    buttons->addWidget(insert);
    buttons->addWidget(m_continuous);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 1, 6, 1);
    grid->setColumnStretch(0, 1);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(insert, &QPushButton::clicked, this, [this] {
        // OK and Insert both accept the dialog; only this flag tells the caller them apart.
        m_insert = true;
        accept();
    });
    connect(m_evaluateButton, &QPushButton::clicked, this, &SX_EvalDialog::Evaluate);
    connect(m_continuous, &QCheckBox::toggled, this, &SX_EvalDialog::ContinuousToggled);
    connect(m_source, &QLineEdit::textChanged, this, [this] {
        if (m_continuous->isChecked()) Evaluate();
    });
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (std::optional<SX_EvalDisplay> shown = m_evaluator.Poll()) Show(*shown);
    });

    // Must come before the text is set: the textChanged handler evaluates only while the box is
    // checked.
    m_continuous->setChecked(true);
    m_evaluateButton->setEnabled(false);
    m_source->setText(TextToQString(source));
    // Setting the text evaluates it; an empty one shows nothing.
    if (source.empty()) Evaluate();
    m_source->setFocus();
}

// Switching on evaluates nothing by itself; the next text change does.
void SX_EvalDialog::ContinuousToggled(bool on) {
    m_evaluateButton->setEnabled(!on);
}

void SX_EvalDialog::Evaluate() {
    // Old results go first, so closing with Insert while an evaluation is still pending yields an
    // empty value, not the previous one.
    m_interpretation->clear();
    m_value->clear();
    m_valueText.clear();
    m_evaluator.Start(TextFromQString(m_source->text()));
    // Blocks the user interface for at most this wait; a longer evaluation is picked up by the
    // timer.
    if (std::optional<SX_EvalDisplay> shown = m_evaluator.WaitFor(kShownAtOnceMs))
        Show(*shown);
    else
        m_poll.start();
}

void SX_EvalDialog::Show(const SX_EvalDisplay& shown) {
    // Also ends polling left over from an earlier, slower evaluation when the new one finishes at
    // once.
    m_poll.stop();
    if (shown.parsed) m_interpretation->setText(TextToQString(shown.interpretation));
    m_value->setText(TextToQString(shown.text));
    m_value->setEnabled(!shown.error);
    // After an error the text stays empty as Evaluate left it: 1+2*3 keeps "7", while 1/abs(0)
    // shows a greyed message that cannot be inserted.
    if (!shown.error) m_valueText = shown.text;
}

void OpenExpressionEvaluator(SX_EditView& view, SX_RunThread& thread) {
    SX_RunView* runView = view.runView();
    SX_EvalContext context(thread, runView ? &runView->doc().variables() : nullptr);
    if (!context.run()) return;
    QString selected = view.textCursor().selectedText();
    // Qt separates the lines of a selection with U+2029, which becomes a newline for the program
    // text.
    selected.replace(QChar::ParagraphSeparator, u'\n');
    // Declared after the context, so it is destroyed first and its evaluator reference stays
    // valid.
    SX_EvalDialog dialog(context, TextFromQString(selected), &view);
    dialog.exec();
    // The insertion is refused as typing is (read-only document, a program in progress).
    if (dialog.insertRequested()) view.InsertToolText(TextToQString(dialog.valueText()));
}
