// The run-time error, Halt and stop dialogs, and the compile error box.

#include "runhost/errdialog.h"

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

constexpr const char* kErrorHeading = "An error was found while running a Scribbix program:";
constexpr const char* kErrorButton = "go to the source code where the error occured";
constexpr const char* kHaltButton = "Highlight the\n       HALT";
constexpr const char* kStoppedText = "program execution stopped";
constexpr const char* kStoppedButton = "highlight the last statement";
constexpr const char* kOkButton = "OK";

// Window titles, by dialog type; the compile error box has its own.
constexpr const char* kTitles[] = {"Run-Time Error", "Halt", "Program Stopped"};
constexpr const char* kCompileErrorTitle = "Compile Error";

constexpr int kDialogFontPoints = 10;

QPushButton* MakeButton(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setMinimumHeight(button->sizeHint().height() * 2);
    return button;
}

// The name a learner knows a source by: a file's name, or the title of a window without a file.
QString SourceDisplayName(const std::string& sourceName) {
    const QString name = QString::fromStdString(sourceName);
    if (name.startsWith(u'>')) return name.mid(1);
    return QFileInfo(name).fileName();
}

} // namespace

SX_ERR_Dlg::SX_ERR_Dlg(int type, const QString& message, const QString& place, QWidget* parent)
    : QDialog(parent) {
    if (type < 0 || type > 2) ShowInternalError("illegal SX_ERR_Dlg::SX_ERR_Dlg type %ld", {type});
    setModal(true);
    setWindowTitle(QString::fromLatin1(kTitles[type]));
    QFont font(QStringLiteral("MS Sans Serif"), kDialogFontPoints);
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
        addText(QString::fromLatin1(kStoppedText));
        highlightText = kStoppedButton;
    } else {
        if (type == 0) addText(QString::fromLatin1(kErrorHeading));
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
    connect(m_highlight, &QPushButton::clicked, this, [this] { done(kHighlight); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(kOk); });
    setMinimumWidth(360);
}

QString ErrorPlaceText(const SX_SourceRange& where, const std::string& mainSource) {
    if (where.line <= 0) return {};
    QString place = QStringLiteral("line %1").arg(where.line);
    if (!where.sourceName.empty() && where.sourceName != mainSource)
        place += QStringLiteral(" of ") + SourceDisplayName(where.sourceName);
    return place;
}

QString SuggestionText(const std::string& keyword) {
    return QString::fromStdString(KeywordSuggestion(keyword));
}

void ShowCompileErrorBox(const QString& message, const QStringList& details) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kCompileErrorTitle), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    QStringList shown = details;
    shown.removeAll(QString());
    box.setInformativeText(shown.join(u'\n'));
    box.exec();
}
