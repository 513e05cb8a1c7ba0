// The run-time error, Halt and stop dialogs.

#include "runhost/errdialog.h"

#include "core/messages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kErrorHeading = "An error was found while running a Scribbix program:";
constexpr const char* kErrorButton = "go to the source code where the error occured";
constexpr const char* kHaltButton = "Highlight the\n       HALT";
constexpr const char* kStoppedText = "program execution stopped";
constexpr const char* kStoppedButton = "highlight the last statement";
constexpr const char* kOkButton = "OK";

constexpr int kDialogFontPoints = 10;

QPushButton* MakeButton(const char* text, QWidget* parent) {
    // A frameless button would read as plain text here: the thin border stays.
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setMinimumHeight(button->sizeHint().height() * 2);
    return button;
}

} // namespace

SX_ERR_Dlg::SX_ERR_Dlg(int type, const QString& message, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    if (type < 0 || type > 2) ShowInternalError("illegal SX_ERR_Dlg::SX_ERR_Dlg type %ld", {type});
    setModal(true);
    QFont font(QStringLiteral("MS Sans Serif"), kDialogFontPoints);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    // No caption bar: the dialog draws its own modal frame.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(2);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(20, 14, 20, 14);

    auto addText = [&](const QString& text) {
        auto* label = new QLabel(text, frame);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        return label;
    };
    const char* highlightText = kErrorButton;
    if (type == 0) {
        addText(QString::fromLatin1(kErrorHeading));
        addText(message)->setObjectName(QStringLiteral("message"));
        layout->addSpacing(10);
    } else if (type == 1) {
        addText(message)->setObjectName(QStringLiteral("message"));
        highlightText = kHaltButton;
    } else {
        addText(QString::fromLatin1(kStoppedText));
        highlightText = kStoppedButton;
    }
    auto* buttons = new QHBoxLayout;
    m_highlight = MakeButton(highlightText, frame);
    m_ok = MakeButton(kOkButton, frame);
    m_highlight->setDefault(true);
    m_highlight->setAutoDefault(true);
    buttons->addWidget(m_highlight);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_highlight, &QPushButton::clicked, this, [this] { done(kHighlight); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(kOk); });
    setMinimumWidth(360);
}
