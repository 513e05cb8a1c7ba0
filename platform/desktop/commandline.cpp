/*
 * Turns a program's raw arguments into Qt strings and parses them, answering usage, version and
 * error output itself. ParseProgramArguments registers the caller's options, its own help and
 * version, and the options Qt takes, then parses. An empty answer means the program goes on and
 * reads its values from the caller's parser; a number is the status to end with. Usage and version
 * go to stdout, errors to stderr.
 */
#include "platform/desktop/commandline.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The options QGuiApplication and QApplication take out of the arguments they are given, and
// whether each takes a value.
struct QtOption {
    const char* name;
    bool value;
};
// Names stand without dashes, as QCommandLineOption wants them.
constexpr QtOption kQtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false},           {"session", true},
    {"display", true},      {"geometry", true},           {"style", true},
    {"stylesheet", true},   {"widgetcount", false},
};

// Written with fputs, so a percent sign in the text is not taken as a format.
void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// One line per option, "  -h, --help  what it does", the descriptions in one column.
QString OptionLines(std::span<const QCommandLineOption> options) {
    // The first pass builds the heads and finds the widest; only then can the second pad them.
    QStringList heads;
    qsizetype width = 0;
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString head = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) head += u' ' + option.valueName();
        width = std::max(width, head.size());
        heads.append(head);
    }
    QString text;
    // A negative field width pads on the right: beside "-h, --help" (10 characters), "--version"
    // (9) gets one space more.
    for (size_t i = 0; i < options.size(); ++i)
        text +=
            QStringLiteral("  %1  %2\n").arg(heads[qsizetype(i)], -int(width)).arg(options[i].description());
    return text;
}

// The option [name] as it was typed, with its dashes and without a value after "=".
QString TypedOption(const QStringList& arguments, const QString& name) {
    // Starts after the program's own name and stops at "--", behind which words are no longer
    // options.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) break;
        if (argument.size() < 2 || !argument.startsWith(u'-')) continue;
        // "--size=3" is compared as "size" and answered as "--size".
        const QString typed = argument.section(u'=', 0, 0);
        qsizetype dashes = 0;
        while (dashes < typed.size() && typed[dashes] == u'-')
            ++dashes;
        if (typed.mid(dashes) == name) return typed;
    }
    // Nothing typed matched, so the bare name has to do for the message.
    return name;
}

} // namespace

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::optional<int> ParseProgramArguments(QCommandLineParser& parser,
                                         std::span<const QCommandLineOption> options,
                                         const SX_ProgramInfo& program, const QStringList& arguments) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("print this usage and end"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("print the version and end"));
    // The usage lists only these, the caller's options first; Qt's own are left out.
    std::vector<QCommandLineOption> shown(options.begin(), options.end());
    shown.push_back(help);
    shown.push_back(version);
    // A word after one dash is one name, as Qt's own options are written (-platform).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption& option : shown)
        parser.addOption(option);
    for (const QtOption& qt : kQtOptions) {
        // A non-empty value name is what makes the parser expect a value.
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.value ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString name = QString::fromLatin1(program.name);
    // parse() reports failure here, where process() would print and exit by itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        QString what;
        if (!unknown.isEmpty()) {
            what = QStringLiteral("unknown option '%1'").arg(TypedOption(arguments, unknown.front()));
        } else {
            // A value missing or not taken: the parser's own words, as a message goes on here.
            what = parser.errorText();
            // "Missing value after '--size'." becomes "missing value after '--size'", to follow
            // the program's name and colon.
            if (!what.isEmpty()) what[0] = what[0].toLower();
            if (what.endsWith(u'.')) what.chop(1);
        }
        Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(name, what));
        return kUsageStatus;
    }
    // Help is asked first, so with both options given only the usage is printed.
    if (parser.isSet(help)) {
        Print(stdout, QString::fromLatin1(program.synopsis) + u'\n' + OptionLines(shown));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(name, QString::fromLatin1(program.version)));
        return 0;
    }
    return std::nullopt;
}
