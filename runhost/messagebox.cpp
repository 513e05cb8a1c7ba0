// Message boxes for refusals and warnings.

#include "runhost/messagebox.h"

#include "core/messages.h"
#include "platform/desktop/textcodec.h"
#include "platform/desktop/threadcall.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Shows modal boxes for literal text or for catalogue entries. ShowMessage is the common way out
// for refusals and warnings: it hands the text to this function and blocks its caller until the
// box is closed. Catalogue entries are filled in by CatalogueText first. The two Ask functions
// skip that hand-over and open their box on the calling thread.
void ShowOnGuiThread(const QString& text, SX_MessageKind kind) {
    QWidget* owner = QApplication::activeWindow();
    const QString caption = QCoreApplication::applicationName();
    switch (kind) {
    case SX_MessageKind::Information:
        QMessageBox::information(owner, caption, text);
        break;
    case SX_MessageKind::Warning:
        QMessageBox::warning(owner, caption, text);
        break;
    case SX_MessageKind::Error:
        QMessageBox::critical(owner, caption, text);
        break;
    }
}

} // namespace

void ShowMessage(const QString& text, SX_MessageKind kind) {
    // The lambda may hold references to the parameters because CallAndWait returns after it has
    // run.
    CallAndWait(ApplicationQueue(), [&] { ShowOnGuiThread(text, kind); });
}

QString CatalogueText(std::string_view section, int index, std::initializer_list<SX_FmtArg> args) {
    // The pattern becomes UTF-8 before it is filled, so pattern and arguments share one encoding
    // when the result is decoded.
    const std::string pattern = TextToQString(STRnResource(section, index)).toStdString();
    return QString::fromStdString(SX_Format(pattern, args));
}

void ShowWindowsMessage(WindowsMsg m, std::initializer_list<SX_FmtArg> args, SX_MessageKind kind) {
    ShowMessage(CatalogueText(m, args), kind);
}

bool AskMessage(const QString& text) {
    return QMessageBox::question(QApplication::activeWindow(), QCoreApplication::applicationName(), text,
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

bool AskWindowsMessage(WindowsMsg m, std::initializer_list<SX_FmtArg> args) {
    return AskMessage(CatalogueText(m, args));
}
