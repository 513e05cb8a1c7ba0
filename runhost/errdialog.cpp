// The run-time error, Halt and stop dialogs, and the compile error box.

#include "runhost/errdialog.h"
#include "platform/desktop/language.h"

#include "core/messages.h"
#include "engine/report.h"
#include "engine/runhost_iface.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The macro only marks a text for the translation tools; UiText is applied when a dialog is built,
// so these can be plain constants.
constexpr const char* kErrorHeading =
    QT_TRANSLATE_NOOP("SX", "An error was found while running a Scribbix program:");
constexpr const char* kErrorButton = QT_TRANSLATE_NOOP("SX", "go to the source code where the error occured");
// The line break and the spaces belong to the text that translations are filed under; changing
// them means changing those entries too.
constexpr const char* kHaltButton = QT_TRANSLATE_NOOP("SX", "Highlight the\n       HALT");
constexpr const char* kStoppedText = QT_TRANSLATE_NOOP("SX", "program execution stopped");
constexpr const char* kStoppedButton = QT_TRANSLATE_NOOP("SX", "highlight the last statement");
constexpr const char* kOkButton = QT_TRANSLATE_NOOP("SX", "OK");

// Window titles, by dialog type; the compile error box has its own.
constexpr const char* kTitles[] = {QT_TRANSLATE_NOOP("SX", "Run-Time Error"), QT_TRANSLATE_NOOP("SX", "Halt"),
                                   QT_TRANSLATE_NOOP("SX", "Program Stopped")};
constexpr const char* kCompileErrorTitle = QT_TRANSLATE_NOOP("SX", "Compile Error");

constexpr int kDialogFontPoints = 10;

// The height is twice what the text asks for in the parent's font, so the dialog sets its font
// before it makes buttons.
QPushButton* MakeButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(UiText(text), parent);
    button->setMinimumHeight(button->sizeHint().height() * 2);
    return button;
}

// The name a learner knows a source by: a file's name, or the title of a window without a file.
QString SourceDisplayName(const std::string& sourceName) {
    const QString name = QString::fromStdString(sourceName);
    // A leading '>' marks a window title: ">Sketch" gives "Sketch", while "lib/shapes" gives
    // "shapes".
    if (name.startsWith(u'>')) return name.mid(1);
    return QFileInfo(name).fileName();
}

} // namespace

// Type 0 shows the heading, the message and the place, type 1 the last two, and type 2 a fixed
// text, ignoring both arguments.
SX_ERR_Dlg::SX_ERR_Dlg(int type, const QString& message, const QString& place, QWidget* parent)
    : QDialog(parent) {
    // The type indexes the three entries of kTitles below.
    if (type < 0 || type > 2) ShowInternalError("illegal SX_ERR_Dlg::SX_ERR_Dlg type %ld", {type});
    setModal(true);
    setWindowTitle(UiText(kTitles[type]));
    QFont font(QStringLiteral("MS Sans Serif"), kDialogFontPoints);
    // Picks a similar font where the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    auto addText = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        return label;
    };
    const char* highlightText = kErrorButton;
    if (type == 2) {
        addText(UiText(kStoppedText));
        highlightText = kStoppedButton;
    } else {
        if (type == 0) addText(UiText(kErrorHeading));
        addText(message)->setObjectName(QStringLiteral("message"));
        if (!place.isEmpty()) addText(place)->setObjectName(QStringLiteral("place"));
        if (type == 0) layout->addSpacing(10);
        if (type == 1) highlightText = kHaltButton;
    }
    auto* buttons = new QHBoxLayout;
    m_highlight = MakeButton(highlightText, this);
    m_ok = MakeButton(kOkButton, this);
    m_highlight->setDefault(true);
    m_highlight->setAutoDefault(true);
    buttons->addWidget(m_highlight);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    // Closes with the class's own codes. kHighlight equals QDialog::Accepted (1), but kOk is 2,
    // not Rejected (0), so callers compare with these constants.
    connect(m_highlight, &QPushButton::clicked, this, [this] { done(kHighlight); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(kOk); });
    setMinimumWidth(360);
}

QString ErrorPlaceText(const SX_SourceRange& where, const std::string& mainSource) {
    if (where.line <= 0) return {};
    if (!where.sourceName.empty() && where.sourceName != mainSource)
        return UiText(QT_TRANSLATE_NOOP("SX", "line %1 of %2"))
            .arg(where.line)
            .arg(SourceDisplayName(where.sourceName));
    return UiText(QT_TRANSLATE_NOOP("SX", "line %1")).arg(where.line);
}

// An empty suggestion can be passed on untested, since ShowCompileErrorBox drops it.
QString SuggestionText(const std::string& keyword) {
    return QString::fromStdString(KeywordSuggestion(keyword));
}

void ShowCompileErrorBox(const QString& message, const QStringList& details) {
    QMessageBox box(QMessageBox::Warning, UiText(kCompileErrorTitle), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    QStringList shown = details;
    // A null QString equals an empty one, so both kinds go; otherwise join would leave blank
    // lines.
    shown.removeAll(QString());
    box.setInformativeText(shown.join(u'\n'));
    box.exec();
}
