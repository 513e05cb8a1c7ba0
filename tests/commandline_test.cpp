// The command lines of the programs with windows, run as processes with and without a display:
// --help and --version print and succeed, an unknown option is a usage error, and the program's
// own command lines go on working. Then the bash completion of all four programs, which must
// offer every option each program's usage names.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Generous: a loaded machine starts the environment in well under a second.
constexpr int kProcessTimeoutMs = 60000;

// None leaves a process with no display variable and no Qt platform named; Offscreen names Qt's
// offscreen platform, which needs no screen. The test table carries the value as an int, and
// windowedPrograms() casts it back.
enum class Display { None, Offscreen };

QString Program(const QString& name) {
    return QStringLiteral(SX_TEST_BIN_DIR "/") + name;
}

QString Source(const char* relative) {
    return QStringLiteral(SX_TEST_SOURCE_DIR "/") + QLatin1String(relative);
}

// How one process ended. A status of -1 stands both for a process that never finished or never
// started and for one that crashed; finished tells the two apart.
struct Outcome {
    bool finished = false;
    int status = -1;
    QString out, err;
};

// Starts the program and blocks until it ends or the time limit passes. An empty folder leaves the
// child in the test's own working directory.
Outcome Run(const QString& program, const QStringList& arguments, Display display,
            const QString& folder = QString()) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the environment of whoever runs the tests, so a desktop session or a
    // platform chosen there would otherwise reach the runs that must have no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display == Display::Offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Outcome outcome;
    outcome.finished = process.waitForFinished(kProcessTimeoutMs);
    // False also when the program could not be started. The second wait lets a killed process end
    // before QProcess is destroyed; its output is dropped and status stays -1.
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    // The exit code means nothing after a crash, so a crash gets -1, which no row of the tables
    // expects.
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

// What bash's completion of the programs offers for [words], the last being the word completed,
// in [folder].
QStringList Completions(const QStringList& words, const QString& folder) {
    // $1 is the completion file, and after the shift the rest are the words. The index is that of
    // the last word: SX and an empty word make COMP_CWORD 1. The completion is looked up by the
    // program's base name, and from a line like "complete -F f SX" the text after "-F " up to the
    // next space gives f, which is then called without arguments and reads COMP_WORDS. A program
    // with no registered completion ends the script with status 1.
    const QString script = QStringLiteral(R"(source "$1"; shift
COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
spec=$(complete -p "${COMP_WORDS[0]##*/}") || exit 1
function=${spec#*-F }; "${function%% *}"
printf '%s\n' "${COMPREPLY[@]}")");
    // The word after the script becomes $0, so the completion file is $1 and the words to complete
    // start at $2.
    const Outcome outcome = Run(QStringLiteral("bash"),
                                QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"),
                                            Source("completions/scribbix.bash")} +
                                    words,
                                Display::None, folder);
    // The failure comes back as an offered word, so a comparison shows the reason and a broken
    // script cannot pass for one that offers nothing.
    if (!outcome.finished || outcome.status != 0)
        return {QStringLiteral("(bash failed: %1)").arg(outcome.err)};
    // With nothing to offer, printf still prints one blank line; skipping empty parts turns that
    // into an empty list. Repeats are kept, so a word offered twice fails the comparison with a
    // row.
    QStringList offered = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

// The long options named in a usage text, each once however often the text repeats it.
QSet<QString> OptionsIn(const QString& text) {
    QSet<QString> options;
    // The lookbehind keeps a match from starting inside a word or a longer run of dashes. The last
    // character must be a letter or digit, so "--png=FILE" gives "--png" and "--size-" gives
    // "--size". A bare "--" or a single letter after the dashes does not match.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z0-9-]*[a-z0-9]"));
    for (const QRegularExpressionMatch& m : option.globalMatch(text))
        options.insert(m.captured());
    return options;
}

} // namespace

// QTest runs initTestCase() first and each _data() function before the test of the same name. The
// tests share one folder, filled once and removed with the object; the rows and the completions
// depend on exactly what it holds.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowedPrograms_data();
    void windowedPrograms();
    void completion_data();
    void completion();
    void completionOffersEveryOption_data();
    void completionOffersEveryOption();

private:
    QTemporaryDir m_dir;
};

void CommandLineTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The files the completion chooses among, and in their folder a program whose name looks
    // like an option.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    // A copy of a real program, since SX has to open it; the files made below stay empty because
    // only their names are used.
    QVERIFY(QFile::copy(Source("examples/hello.SX"), m_dir.filePath(QStringLiteral("sub/--odd.SX"))));
    // The endings differ in case on purpose, and e.txt and f.png are there to be left out of what
    // SX is offered. A file added here must also go into each expected list it fits.
    for (const char* name : {"a.SX", "b.sx", "c.BMP", "d.wav", "e.txt", "f.png", "g.bmp"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void CommandLineTest::windowedPrograms_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole of standard output
    QTest::addColumn<QString>("err"); // standard error exactly; null when not looked at

    const int none = int(Display::None), offscreen = int(Display::Offscreen);
    // Brackets and dots are escaped because this is a pattern. The .* spans lines, so the usage
    // may grow between the named options, but --no-splash must come before --version and the text
    // must end in a newline.
    const QString usageSX =
        QStringLiteral("usage: SX \\[options\\] \\[FILE\\.\\.\\.\\] .*--no-splash.*--version.*\n");
    const QString usageHelp = QStringLiteral("usage: SX_Help KIND TOPIC FOLDER .*--version.*\n");
    const QString version = QStringLiteral(" [0-9]+\\.[0-9]+\\.[0-9]+\n");
    const QString hello = Source("examples/hello.SX");
    // A row that opens a window must end by itself, or Run() waits out its limit and the row
    // fails.
    const QStringList shown{QStringLiteral("--no-splash"), QStringLiteral("--exit-when-shown")};
    // These rows run both ways because their answers must not depend on a display; the name keeps
    // the two row titles apart.
    for (const auto& [display, name] :
         {std::pair{none, "without a display"}, std::pair{offscreen, "with a display"}}) {
        QTest::addRow("SX --help, %s", name)
            << "SX" << QStringList{"--help"} << display << 0 << usageSX << "";
        QTest::addRow("SX --version, %s", name)
            << "SX" << QStringList{"--version"} << display << 0 << "SX" + version << "";
        // 64 is EX_USAGE of sysexits.h. The message goes to standard error and standard output
        // stays empty.
        QTest::addRow("SX --bogus, %s", name) << "SX" << QStringList{"--bogus"} << display << 64 << ""
                                              << "SX: unknown option '--bogus'\nTry 'SX --help'.\n";
        QTest::addRow("SX_Help --help, %s", name)
            << "SX_Help" << QStringList{"--help"} << display << 0 << usageHelp << "";
        QTest::addRow("SX_Help --version, %s", name)
            << "SX_Help" << QStringList{"--version"} << display << 0 << "SX_Help" + version << "";
        QTest::addRow("SX_Help --bogus, %s", name)
            << "SX_Help" << QStringList{"--bogus"} << display << 64 << ""
            << "SX_Help: unknown option '--bogus'\nTry 'SX_Help --help'.\n";
        // No window, so no display needed.
        QTest::addRow("SX_Help without arguments, %s", name)
            << "SX_Help" << QStringList{} << display << 0 << ""
            << "";
    }
    QTest::newRow("SX -h") << "SX" << QStringList{"-h"} << none << 0 << usageSX << "";
    QTest::newRow("SX_Help -h") << "SX_Help" << QStringList{"-h"} << none << 0 << usageHelp << "";
    // The file before it is a good one, so this row shows that an option is refused wherever it
    // stands, even when there is something to open.
    QTest::newRow("an unknown option among files")
        << "SX" << QStringList{hello, "-x"} << offscreen << 64 << ""
        << "SX: unknown option '-x'\nTry 'SX --help'.\n";
    QTest::newRow("a value the option does not take")
        << "SX" << QStringList{"--no-splash=1"} << none << 64 << ""
        << "SX: unexpected value after '--no-splash'\nTry 'SX --help'.\n";
    QTest::newRow("a value missing") << "SX" << QStringList{"-platform"} << none << 64 << ""
                                     << "SX: missing value after '-platform'\nTry 'SX --help'.\n";
    QTest::newRow("an example without its program")
        << "SX" << QStringList{"--example"} << none << 64 << ""
        << "SX: missing value after '--example'\nTry 'SX --help'.\n";
    // QString() is null, so standard error is not compared in the rows that open a window; "" in
    // the other rows is empty but not null and demands silence.
    QTest::newRow("SX opens an example as a new program")
        << "SX" << shown + QStringList{"--example", hello} << offscreen << 0 << "" << QString();
    QTest::newRow("SX opens its file")
        << "SX" << shown + QStringList{hello} << offscreen << 0 << "" << QString();
    QTest::newRow("SX opens a file named like an option after --")
        << "SX" << shown + QStringList{"--", m_dir.filePath("sub/--odd.SX")} << offscreen << 0 << ""
        << QString();
    // Display::None sets no platform, so the window can only open if Qt receives the option from
    // the command line.
    QTest::newRow("Qt's own options are left to Qt")
        << "SX" << QStringList{"-platform", "offscreen"} + shown << none << 0 << "" << QString();
    QTest::newRow("SX_Help with two arguments")
        << "SX_Help" << QStringList{"Statement", "Forward"} << none << 0 << ""
        << "";
    QTest::newRow("SX_Help with an unknown kind")
        << "SX_Help" << QStringList{"Keyword", "Forward", m_dir.path()} << none << 0 << ""
        << "";
    QTest::newRow("SX_Help's unknown option before a file")
        << "SX_Help" << QStringList{"--bogus=1", "notes.rtf"} << none << 64 << ""
        << "SX_Help: unknown option '--bogus'\nTry 'SX_Help --help'.\n";
}

void CommandLineTest::windowedPrograms() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The checks go from ended to status to output, so that a failing run reports its standard
    // error before a mismatch of text hides it.
    const Outcome outcome = Run(Program(program), arguments, Display(display));
    QVERIFY2(outcome.finished, "did not end");
    QVERIFY2(outcome.status == status, qPrintable(QStringLiteral("status %1, expected %2; standard error: %3")
                                                      .arg(outcome.status)
                                                      .arg(status)
                                                      .arg(outcome.err)));
    // Without the anchoring, the empty pattern of many rows would match any output; anchored, it
    // demands that nothing was printed.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(out),
                                   QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(whole.match(outcome.out).hasMatch(), qPrintable(outcome.out));
    if (!err.isNull()) QCOMPARE(outcome.err, err);
}

// The last word of each row is the one being completed, and an empty one asks for everything that
// fits its place.
void CommandLineTest::completion_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered"); // sorted

    QTest::newRow("SX's files: programs, pictures, sounds in any case, and folders")
        << QStringList{"SX", ""} << QStringList{"a.SX", "b.sx", "c.BMP", "d.wav", "g.bmp", "sub"};
    QTest::newRow("SX's options") << QStringList{"SX", "--n"} << QStringList{"--no-splash"};
    QTest::newRow("SX_Help's kinds and files") << QStringList{"SX_Help", "Sta"} << QStringList{"Statement"};
    // The script cuts the full path to SX_Help for its lookup, while the completion function still
    // sees the whole path in COMP_WORDS.
    QTest::newRow("SX_Help's topics of a kind, from its help folder")
        << QStringList{Program("SX_Help"), "bi", "penSp"} << QStringList{"penSpeed"};
    QTest::newRow("SX_Help's folder")
        << QStringList{"SX_Help", "Statement", "Forward", ""} << QStringList{"sub"};
    QTest::newRow("sxrun's programs")
        << QStringList{"sxrun", "--vars", ""} << QStringList{"a.SX", "b.sx", "sub"};
    QTest::newRow("sxrun --png FILE") << QStringList{"sxrun", "--png", ""} << QStringList{"f.png", "sub"};
    // Bash splits words at "=" by default, so --png= reaches a completion function as "--png", "="
    // and an empty word.
    QTest::newRow("sxrun --png=FILE")
        << QStringList{"sxrun", "--png", "=", ""} << QStringList{"f.png", "sub"};
    QTest::newRow("sxrun --size WxH") << QStringList{"sxrun", "--size", ""} << QStringList{};
    QTest::newRow("sxdoc's commands") << QStringList{"sxdoc", "e"} << QStringList{"extract"};
    QTest::newRow("sxdoc extract's folder")
        << QStringList{"sxdoc", "extract", "a.SX", ""} << QStringList{"sub"};
    QTest::newRow("sxdoc pack's media")
        << QStringList{"sxdoc", "pack", "o.SX", "e.txt", "--"} << QStringList{"--picture", "--sound"};
    QTest::newRow("sxdoc pack --picture NAME=FILE")
        << QStringList{"sxdoc", "pack", "o.SX", "e.txt", "--picture", "N", "=", ""}
        << QStringList{"c.BMP", "g.bmp", "sub"};
    // The latest option decides: the picture before it is finished, so sounds are offered and
    // c.BMP and g.bmp are not.
    QTest::newRow("sxdoc pack --sound NAME=FILE after a picture")
        << QStringList{"sxdoc", "pack",  "o.SX",    "e.txt", "--picture", "N",
                       "=",     "g.bmp", "--sound", "S",     "=",         ""}
        << QStringList{"d.wav", "sub"};
    QTest::newRow("sxgrade's commands") << QStringList{"sxgrade", "c"} << QStringList{"check", "class"};
    QTest::newRow("sxgrade check's program")
        << QStringList{"sxgrade", "check", "--json", "h.target", ""} << QStringList{"a.SX", "b.sx", "sub"};
}

// Runs in the prepared folder, so relative file names complete to the files made in
// initTestCase().
void CommandLineTest::completion() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QCOMPARE(Completions(words, m_dir.path()), offered);
}

void CommandLineTest::completionOffersEveryOption_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<QStringList>>("places"); // where the program's options are offered

    QTest::newRow("SX") << "SX" << QList<QStringList>{{"SX", "--"}};
    QTest::newRow("SX_Help") << "SX_Help" << QList<QStringList>{{"SX_Help", "--"}};
    QTest::newRow("sxrun") << "sxrun" << QList<QStringList>{{"sxrun", "--"}};
    // The offers of both places are joined before the comparison, because the options of pack are
    // completed after its own arguments.
    QTest::newRow("sxdoc") << "sxdoc"
                           << QList<QStringList>{{"sxdoc", "--"}, {"sxdoc", "pack", "o.SX", "e.txt", "--"}};
    QTest::newRow("sxgrade") << "sxgrade" << QList<QStringList>{{"sxgrade", "--"}};
}

void CommandLineTest::completionOffersEveryOption() {
    QFETCH(QString, program);
    QFETCH(QList<QStringList>, places);
    const Outcome usage = Run(Program(program), {QStringLiteral("--help")}, Display::None);
    QCOMPARE(usage.status, 0);
    const QSet<QString> options = OptionsIn(usage.out);
    // An empty set from a usage that names no options would equal an empty offer, so at least two
    // are required.
    QVERIFY2(options.size() >= 2, qPrintable(usage.out));
    QSet<QString> offered;
    for (const QStringList& words : places)
        for (const QString& word : Completions(words, m_dir.path()))
            offered.insert(word);
    // Equality works both ways: an option missing from the completion fails, and so does one
    // offered that the usage does not name.
    QCOMPARE(offered, options);
}

// The windows belong to the child processes; the test itself needs no GUI application and so no
// display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
