// SX_Help: shows one topic of the language reference, or a rich-text file.
//   SX_Help KIND TOPIC FOLDER   a topic; KIND is Statement, BI or Topic (any case)
//   SX_Help FILE                a rich-text file
//   SX_Help --help | --version
// --language CODE (de, fr, es, nl, pt_BR) shows the viewer's texts, and the topics that are
// translated, in that language; the environment passes the one it shows.
// Any other count of arguments, or another kind, ends the program without a window. The command
// line is read before the application object is made, so what ends the program at once needs
// no display.

#include "help/helpwindow.h"
#include "help/instance.h"
#include "help/topics.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kUsage =
    "usage: SX_Help KIND TOPIC FOLDER   show a topic of the reference in FOLDER; KIND is\n"
    "                                   Statement, BI or Topic\n"
    "       SX_Help FILE                show a rich-text file\n"
    "       SX_Help --help | --version\n"
    "\n"
    "  -h, --help       print this usage and end\n"
    "  --version        print the version and end\n"
    "  --language CODE  the language of the viewer and its translated topics\n";

// The exit status of a command line the viewer does not take (EX_USAGE).
constexpr int kUsageStatus = 64;

// The options QApplication takes out of the arguments for itself, those with a value first.
// The command-line conventions every program of the package follows (the viewer shares no code
// with the environment, so it keeps its own parser): Qt's own options pass through to Qt.
constexpr const char* kQtOptions[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                      "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                      "display",         "geometry",           "style",         "stylesheet"};
constexpr const char* kQtSwitches[] = {"reverse", "widgetcount"};

void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Reads the command line before the application object exists: the exit status when the viewer
// ends here (--help, --version, an option it does not take), nothing when it goes on with
// [parser]'s arguments.
std::optional<int> ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
    // A word after one dash is one name, as Qt's own options are written (-platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()));
    parser.addOption(QCommandLineOption(QStringLiteral("version"), QString()));
    parser.addOption(QCommandLineOption(QStringLiteral("language"), QString(), QStringLiteral("code")));
    for (const char* name : kQtOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString()));
    if (!parser.parse(arguments)) {
        QString what = parser.errorText();
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            // As typed: the first argument naming it, with its dashes and without a value.
            QString typed = unknown.front();
            for (const QString& argument : arguments.mid(1)) {
                if (argument == QLatin1String("--")) break;
                const QString option = argument.section(u'=', 0, 0);
                qsizetype dashes = 0;
                while (dashes < option.size() && option[dashes] == u'-')
                    ++dashes;
                if (dashes > 0 && option.mid(dashes) == unknown.front()) {
                    typed = option;
                    break;
                }
            }
            what = QStringLiteral("unknown option '%1'").arg(typed);
        } else {
            what[0] = what[0].toLower();
            if (what.endsWith(u'.')) what.chop(1);
        }
        Print(stderr, QStringLiteral("SX_Help: %1\nTry 'SX_Help --help'.\n").arg(what));
        return kUsageStatus;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, QString::fromLatin1(kUsage));
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("SX_Help %1\n").arg(QStringLiteral(SX_VERSION)));
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    if (const std::optional<int> status = ReadCommandLine(parser, arguments)) return *status;
    const SX_HelpRequest request = ParseHelpArguments(parser.positionalArguments());
    if (request.action == SX_HelpRequest::Action::Exit) return 0;

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brightloom"));
    QApplication::setApplicationName(QStringLiteral("SX_Help"));
    // Qt's texts and ours in the language asked for; the translations are installed beside the
    // environment's, at ../share/scribbix/translations from the programs.
    QTranslator qtTexts, ourTexts;
    const QString language = parser.value(QStringLiteral("language"));
    const bool plain =
        std::all_of(language.begin(), language.end(), [](QChar c) { return c.isLetter() || c == u'_'; });
    if (!language.isEmpty() && plain) {
        if (qtTexts.load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTexts);
        if (ourTexts.load(QStringLiteral("scribbix_") + language,
                          QDir(QApplication::applicationDirPath())
                              .filePath(QStringLiteral("../share/scribbix/translations"))))
            QApplication::installTranslator(&ourTexts);
        SetTopicLanguage(language);
    }
    switch (request.action) {
    case SX_HelpRequest::Action::Exit:
        return 0;
    case SX_HelpRequest::Action::OpenFile: {
        SX_HelpWindow window;
        if (!window.OpenFile(request.file)) {
            QMessageBox::warning(nullptr, QStringLiteral("SX_Help"),
                                 QStringLiteral("Could not open %1.").arg(request.file));
            return 1;
        }
        window.show();
        return app.exec();
    }
    case SX_HelpRequest::Action::ShowTopic:
        break;
    }

    const SX_TopicText text = LoadTopic(request.folder, *request.kind, request.topic);
    if (!text.ok) {
        QMessageBox::warning(nullptr, QStringLiteral("SX_Help"), text.message);
        return 1;
    }
    const QString serverName = HelpServerName();
    if (SendToRunningViewer(serverName, request.kind->name, request.topic, request.folder)) return 0;

    SX_HelpWindow window;
    window.ShowTopic(*request.kind, request.topic, request.folder, text.rtf);
    SX_HelpServer server;
    QObject::connect(&server, &SX_HelpServer::topicRequested, &window,
                     [&window](const SX_HelpKind& kind, const QString& topic, const QString& folder) {
                         window.OpenTopic(kind, topic, folder);
                         window.showNormal();
                         window.raise();
                         window.activateWindow();
                     });
    server.Listen(serverName);
    window.show();
    return app.exec();
}
