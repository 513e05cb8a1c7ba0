// SX: the Scribbix environment.
//
//   SX [--no-splash] [--exit-when-shown] [--example PROGRAM] [FILE...]
//   SX --help | --version
//
// Files are opened as if dropped on the main window. --no-splash leaves out the start-up
// screen; --exit-when-shown ends the program as soon as the main window has been painted, to
// time the start-up; --example opens a copy of PROGRAM as a new untitled program (the help
// viewer's "Open in editor"). The command line is read before the application object is made,
// so what ends the program at once (--help, --version, a usage error) needs no display.

#include "app/application.h"
#include "app/icons.h"
#include "app/mainframe.h"
#include "app/texts.h"
#include "core/messages.h"
#include "platform/commandline.h"
#include "platform/textcodec.h"
#include "runhost/messagebox.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr SX_ProgramInfo kProgram = {
    "SX", SX_VERSION,
    "usage: SX [options] [FILE...]   start the environment, opening each FILE as if dropped on it\n"
    "       SX --help | --version\n"};

// Ends the event loop once the watched window has painted.
class QuitWhenPainted : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    if (const std::optional<int> status =
            ParseProgramArguments(parser, StartOptionList(), kProgram, ProgramArguments(argc, argv)))
        return *status;
    const SX_StartOptions options = StartOptionsOf(parser);

    QApplication qapp(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kTextOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kTextApplication));
    QApplication::setWindowIcon(ApplicationIcon());
    // Matches the installed desktop entry, so the desktop shows its icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("scribbix"));
    SetInternalErrorReporter(
        [](const std::string& text) { ShowMessage(TextToQString(text), SX_MessageKind::Error); });

    int status = 0;
    {
        SX_App app;
        QuitWhenPainted quitter;
        if (!app.InitInstance(options)) return 1;
        // The window is painted only once the event loop runs, so the filter sees the first paint.
        if (options.exitWhenShown) app.mainFrame()->installEventFilter(&quitter);
        status = qapp.exec();
        app.ExitInstance();
    }
    return status;
}
