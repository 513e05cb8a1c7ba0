// The colouring rules and the source tools as plain functions: no widget involved.

#include "builtins/commands.h"
#include "editor/runme.h"
#include "editor/sourcecolour.h"
#include "editor/sourcetools.h"
#include "lang/program.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// One character per byte: '.' plain, 'C' compound keyword, 'K' keyword, 'c' comment; lines
// joined with '\n'.
QString ColourMask(const QString& source) {
    QStringList masks;
    // The default state is the start of a statement, as for the first line of a text.
    SX_LineState state;
    for (const QString& line : source.split(u'\n')) {
        const std::string bytes = line.toStdString();
        const SX_LineColours colours = ColourLine(bytes, state);
        // The state is threaded from line to line, which is what lets the rows with a backslash
        // test strings, comments and statements that run on.
        state = colours.next;
        // The mask has one mark per UTF-16 unit while the runs count bytes. The two agree for
        // ASCII, so the sources in the rows keep to it.
        QString mask(line.size(), u'.');
        for (const SX_ColourRun& run : colours.runs) {
            const QChar mark = run.colour == SX_Colour::CompoundKeyword ? u'C'
                               : run.colour == SX_Colour::Keyword       ? u'K'
                                                                        : u'c';
            for (int i = run.start; i < run.start + run.length; ++i)
                mask[i] = mark;
        }
        masks.append(mask);
    }
    return masks.join(u'\n');
}

std::vector<std::string> Lines(const QStringList& lines) {
    std::vector<std::string> out;
    for (const QString& l : lines)
        out.push_back(l.toStdString());
    return out;
}

// Takes the lines by value, so a test can apply several sets of edits to the same original.
QStringList ApplyEdits(std::vector<std::string> lines, const std::vector<SX_LineEdit>& edits) {
    // Going backwards keeps the columns of earlier edits right should a line have more than one.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
        lines[size_t(it->line)].replace(size_t(it->column), size_t(it->removed), it->inserted);
    QStringList out;
    for (const std::string& l : lines)
        out.append(QString::fromStdString(l));
    return out;
}

std::string ApplyTextEdits(std::string text, const std::vector<SX_TextEdit>& edits) {
    // An edit may change the length: "fo" to "Forward" adds five bytes. Applied from the front, it
    // would push every later offset off its word.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
        text.replace(size_t(it->offset), size_t(it->removed), it->inserted);
    return text;
}

} // namespace

// QTest runs each function once per row of the function with the same name and the suffix _data,
// or just once where there is none.
class SourceToolsTest : public QObject {
    Q_OBJECT
private slots:
    void colouring_data();
    void colouring();
    void keywordsReportedWithTheirKind();
    void smartIndent_data();
    void smartIndent();
    void autoIndentation_data();
    void autoIndentation();
    void commentUncomment_data();
    void commentUncomment();
    void indentRightAndLeft();
    void beautify_data();
    void beautify();
    void runMeCommand_data();
    void runMeCommand();
    void runMeSplit_data();
    void runMeSplit();
};

void SourceToolsTest::colouring_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("mask");
    // In each row the mask is as long as the source, with a line break wherever the source has
    // one.
    QTest::newRow("keyword") << "Forward 10"
                             << "KKKKKKK...";
    QTest::newRow("compound keyword") << "Repeat 4"
                                      << "CCCCCC..";
    // Neither the case nor the full spelling is needed for a keyword to be coloured.
    QTest::newRow("lower-case abbreviation") << "fo 10"
                                             << "KK...";
    QTest::newRow("ambiguous abbreviation is plain") << "C 10"
                                                     << "....";
    // The "=" behind the word decides: the same word is a keyword in "Width 3" below.
    QTest::newRow("assignment named like a keyword") << "Width = 3"
                                                     << ".........";
    QTest::newRow("assignment without blanks") << "Width=3"
                                               << ".......";
    QTest::newRow("keyword with an argument") << "Width 3"
                                              << "KKKKK..";
    QTest::newRow("keyword alone") << "Straight"
                                   << "KKKKKKKK";
    // The digit belongs to the word, so the word is no longer the keyword.
    QTest::newRow("word followed by a digit") << "Forward2"
                                              << "........";
    // The tab is one character in the mask: one tab and two blanks make three dots.
    QTest::newRow("indented keyword") << "\t  If x"
                                      << "...CC..";
    QTest::newRow("comment after a statement") << "Forward 10 // go"
                                               << "KKKKKKK....ccccc";
    QTest::newRow("keyword right before a comment") << "Halt// stop"
                                                    << "KKKKccccccc";
    QTest::newRow("comment line") << "// Forward 10"
                                  << "ccccccccccccc";
    // The slashes in the string stay plain, and the comment starts at the pair behind the closing
    // quote.
    QTest::newRow("slashes inside a string") << "Print \"a//b\" // c"
                                             << "KKKKK........cccc";
    // If the escaped quote closed the string, the slashes right behind it would start a comment
    // and the mask would turn to "c" four characters early.
    QTest::newRow("escaped quote keeps the string open") << "Print \"a\\\"//\" // x"
                                                         << "KKKKK.........cccc";
    // The semicolon and the blanks around the numbers stay plain; the word after it is a new
    // keyword candidate.
    QTest::newRow("semicolon starts a statement") << "Forward 10; Right 90"
                                                  << "KKKKKKK.....KKKKK...";
    QTest::newRow("semicolon inside a string") << "Print \"a;Right 9\""
                                               << "KKKKK............";
    QTest::newRow("unknown word") << "Jump 10"
                                  << ".......";
    // "Right" is a keyword, but the statement already had its first word on the line above.
    QTest::newRow("continued statement") << "Forward \\\n  Right"
                                         << "KKKKKKK..\n.......";
    // The string is still open on the second line, so its first "//" is text; only the pair after
    // the closing quote is a comment.
    QTest::newRow("string across a continuation") << "Print \"a\\\nb // c\" // d"
                                                  << "KKKKK....\n........cccc";
    // The backslash is part of the comment and carries it over the line end, so the whole second
    // line is coloured as comment.
    QTest::newRow("comment across a continuation") << "x = 1 // a \\\nForward 10"
                                                   << "......cccccc\ncccccccccc";
    // The first line has only blanks before its backslash, so the statement is still looking for
    // its keyword on the second.
    QTest::newRow("keyword after a blank continued line") << "   \\\n  Forward 10"
                                                          << "....\n..KKKKKKK...";
    QTest::newRow("statement ends without continuation") << "Forward 10\nRight 5"
                                                         << "KKKKKKK...\nKKKKK..";
}

void SourceToolsTest::colouring() {
    QFETCH(QString, source);
    QFETCH(QString, mask);
    QCOMPARE(ColourMask(source), mask);
}

void SourceToolsTest::keywordsReportedWithTheirKind() {
    const SX_LineColours colours = ColourLine("Repeat 2; Forward 1", {});
    // QCOMPARE leaves the function on a mismatch, so the elements below are not read when they are
    // missing.
    QCOMPARE(colours.keywords.size(), size_t(2));
    QCOMPARE(colours.keywords[0].opcode, Opcode::Repeat);
    QVERIFY(colours.keywords[0].compound);
    QCOMPARE(colours.keywords[1].opcode, Opcode::Forward);
    QVERIFY(!colours.keywords[1].compound);
    // "Repeat 2;" takes columns 0 to 8 and the blank column 9.
    QCOMPARE(colours.keywords[1].start, 10);
}

void SourceToolsTest::smartIndent_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    // The key travels as an int and is cast back in smartIndent().
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    const int tab = int(SX_IndentKey::Tab), space = int(SX_IndentKey::Space);
    const int back = int(SX_IndentKey::Backspace), del = int(SX_IndentKey::Delete);
    // Four blanks are width 4, level 1; the next level is two tabs, which replace all four blanks.
    QTest::newRow("space in four blanks gives two tabs") << "    x" << 4 << space << true << 4 << "\t\t";
    QTest::newRow("tab at the start of four blanks") << "    x" << 0 << tab << true << 4 << "\t\t";
    QTest::newRow("backspace on one tab removes it") << "\tx" << 1 << back << true << 1 << "";
    // Width 3 is less than one stop, so there is no level to take away.
    QTest::newRow("backspace on three blanks is left to the control")
        << "   x" << 3 << back << false << 0 << "";
    QTest::newRow("space on an empty line inserts a tab") << "" << 0 << space << true << 0 << "\t";
    QTest::newRow("backspace on an empty line") << "" << 0 << back << false << 0 << "";
    // The caret at 2 is past the single leading tab.
    QTest::newRow("caret after the text") << "\tx" << 2 << space << false << 0 << "";
    // Two tabs are width 8, level 2; both are removed and one is put back, even with the caret at
    // 0.
    QTest::newRow("delete on leading tabs") << "\t\tx" << 0 << del << true << 2 << "\t";
    // The caret is still within reach of the indentation, but the character Delete would remove is
    // the "x".
    QTest::newRow("delete on the text") << "\tx" << 1 << del << false << 0 << "";
    QTest::newRow("blanks and tabs count together") << " \t x" << 1 << tab << true << 3 << "\t\t";
    // Width 128 is just over the limit of 127.
    QTest::newRow("wide indentation stops at 32 tabs")
        << QString(128, u' ') + "x" << 0 << space << true << 128 << QString(32, u'\t');
}

void SourceToolsTest::smartIndent() {
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(bool, handled);
    const std::optional<SX_IndentChange> change = SmartIndent(line.toStdString(), caret, SX_IndentKey(key));
    QCOMPARE(change.has_value(), handled);
    // A key that is not handled has no change to look into.
    if (!handled) return;
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QCOMPARE(change->removed, removed);
    QCOMPARE(QString::fromStdString(change->inserted), inserted);
}

void SourceToolsTest::autoIndentation_data() {
    QTest::addColumn<QString>("above");
    QTest::addColumn<bool>("compound");
    // An empty string would not do for "nothing", as it is a valid answer for a line above without
    // indentation.
    QTest::addColumn<QString>("indent"); // "none" when nothing is done
    QTest::newRow("after a compound statement") << "Repeat 4" << true << "\t";
    // Each leading character counts, not its width: two blanks are less than a tab stop and still
    // give two tabs.
    QTest::newRow("one tab per leading blank") << "  Forward 1" << false << "\t\t";
    QTest::newRow("indented compound statement") << "\tRepeat 2" << true << "\t\t";
    // The blank line wins over [compound], which is true here.
    QTest::newRow("empty line above") << "" << true << "none";
    QTest::newRow("blank line above") << " \t " << true << "none";
}

void SourceToolsTest::autoIndentation() {
    QFETCH(QString, above);
    QFETCH(bool, compound);
    QFETCH(QString, indent);
    const std::optional<std::string> made = AutoIndentation(above.toStdString(), compound);
    QCOMPARE(made ? QString::fromStdString(*made) : QStringLiteral("none"), indent);
}

void SourceToolsTest::commentUncomment_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("three plain lines are commented")
        << QStringList{"a", "b", "c"} << QStringList{"//a", "//b", "//c"};
    // The choice is to uncomment, and only the first line has a mark to take off.
    QTest::newRow("one of three commented: 1 is not less than 3 / 2")
        << QStringList{"//a", "b", "c"} << QStringList{"a", "b", "c"};
    // 1 is less than 4 / 2, so the lines are commented; the first already has its mark and does
    // not get a second.
    QTest::newRow("one of four commented: the other three are commented")
        << QStringList{"//a", "b", "c", "d"} << QStringList{"//a", "//b", "//c", "//d"};
    QTest::newRow("single plain line") << QStringList{"x = 1"} << QStringList{"//x = 1"};
    QTest::newRow("single commented line") << QStringList{"//x = 1"} << QStringList{"x = 1"};
    // The lone slash is too short to count, so the line is commented: "//" in front of "/".
    QTest::newRow("a lone slash does not count") << QStringList{"/"} << QStringList{"///"};
    // It counts as commented, so the action is Uncomment, but without a full "//" there is nothing
    // to remove.
    QTest::newRow("one slash counts but is not removed") << QStringList{"/x"} << QStringList{"/x"};
}

void SourceToolsTest::commentUncomment() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, result);
    const std::vector<std::string> bytes = Lines(lines);
    // The first line is 0 because ApplyEdits uses the line numbers as indexes into the vector.
    QCOMPARE(ApplyEdits(bytes, CommentEdits(bytes, 0, ChooseCommentAction(bytes))), result);
}

void SourceToolsTest::indentRightAndLeft() {
    const std::vector<std::string> lines = Lines({"a", "\tb", " c"});
    QCOMPARE(ApplyEdits(lines, IndentRightEdits(lines, 0)), (QStringList{"\ta", "\t\tb", "\t c"}));
    // "a" has no leading white space and gets no edit; the tab and the blank each count as one
    // character.
    QCOMPARE(ApplyEdits(lines, IndentLeftEdits(lines, 0)), (QStringList{"a", "b", "c"}));
    // Edits name the lines of the whole text.
    QCOMPARE(IndentRightEdits(lines, 7).front().line, 7);
}

void SourceToolsTest::beautify_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("expected");
    // beautify() compiles its own copy of this text; the two must be kept the same, or the
    // expected texts no longer fit.
    const QString text =
        "Function square(n)\r\n  fo n\r\nx = 5\r\nrepeat 2\r\n  rIGHT 90; LEFT 1\r\nsquare(3)\r\n"
        "Width = 4\r\nwidth 4\r\n";
    QTest::newRow("whole text")
        << 0 << 7
        << "Function square(n)\r\n  Forward n\r\nx = 5\r\nRepeat 2\r\n  Right 90; Left 1\r\nsquare(3)\r\n"
           "Width = 4\r\nWidth 4\r\n";
    QTest::newRow("only the lines asked for")
        << 3 << 4
        << "Function square(n)\r\n  fo n\r\nx = 5\r\nRepeat 2\r\n  Right 90; Left 1\r\nsquare(3)\r\n"
           "Width = 4\r\nwidth 4\r\n";
}

void SourceToolsTest::beautify() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, expected);
    const std::string text =
        "Function square(n)\r\n  fo n\r\nx = 5\r\nrepeat 2\r\n  rIGHT 90; LEFT 1\r\nsquare(3)\r\n"
        "Width = 4\r\nwidth 4\r\n";
    // Declared before the program made with it, so it is destroyed after it.
    SX_Environment env{TheCmdTable()};
    const std::unique_ptr<SX_Program> program = MakeProgram(env, std::string("/virtual/b.SX"), text, false);
    // The edits are built from the statements of the compiled program, so a text that fails to
    // compile would make the comparison below meaningless.
    QCOMPARE(program->status, ProgramStatus::Good);
    QCOMPARE(QString::fromStdString(ApplyTextEdits(text, BeautifyEdits(text, *program, first, last))),
             expected);
}

void SourceToolsTest::runMeCommand_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("command"); // "none" when the text is not in RunMe mode
    // The command comes without the marker and without the "\r" of its line end; the "%" is still
    // unreplaced at this stage.
    QTest::newRow("marker and a second line") << QByteArray("//RunMe: gedit %\r\nForward 1") << "gedit %";
    // The same first line as above; only the missing line end makes the difference.
    QTest::newRow("one line only") << QByteArray("//RunMe: gedit %") << "none";
    QTest::newRow("marker without its blank") << QByteArray("//RunMe:gedit %\n") << "none";
    QTest::newRow("marker in lower case") << QByteArray("//runme: gedit %\n") << "none";
    QTest::newRow("marker on the second line") << QByteArray("x = 1\n//RunMe: gedit %\n") << "none";
}

void SourceToolsTest::runMeCommand() {
    QFETCH(QByteArray, text);
    QFETCH(QString, command);
    // The length is passed along, so the view does not depend on a terminating null.
    const std::optional<QString> found =
        RunMeCommand(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(found.value_or(QStringLiteral("none")), command);
}

void SourceToolsTest::runMeSplit_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("words"); // program, then arguments
    // Blanks, a semicolon, a command substitution and both kinds of quotes: each would break the
    // path up or change it if it were split or unquoted after being put in place of "%".
    const QString awkward = "/tmp/my dir/a;b $(rm) 'q' \"x\".SX";
    QTest::newRow("path with blanks and shell characters stays one argument")
        << "gedit %" << awkward << true << QStringList{"gedit", awkward};
    // The quotes group the word and disappear; the "%" inside them is still replaced.
    QTest::newRow("quoted percent") << "xdg-open '%'" << awkward << true << QStringList{"xdg-open", awkward};
    // The "%" is replaced wherever it occurs in a word, and the blank in the path does not split
    // the result.
    QTest::newRow("percent inside a word")
        << "cp % %.bak"
        << "/p/a b.SX" << true << QStringList{"cp", "/p/a b.SX", "/p/a b.SX.bak"};
    QTest::newRow("double quotes group words")
        << "python3 -c \"print(1, 2)\" %"
        << "/p.SX" << true << QStringList{"python3", "-c", "print(1, 2)", "/p.SX"};
    // The variable is not expanded and the semicolon does not end the command; both reach the
    // program as arguments.
    QTest::newRow("no shell: operators are plain words")
        << "echo $HOME ; rm -rf x"
        << "/p.SX" << true << QStringList{"echo", "$HOME", ";", "rm", "-rf", "x"};
    QTest::newRow("backslash protects a blank") << "prog a\\ b"
                                                << "/p.SX" << true << QStringList{"prog", "a b"};
    QTest::newRow("escaped quote inside double quotes") << "prog \"a\\\"b\""
                                                        << "/p.SX" << true << QStringList{"prog", "a\"b"};
    // The quotes alone are enough to make a word, so the arguments behind it keep their places.
    QTest::newRow("empty quotes make an empty argument") << "prog '' x"
                                                         << "/p.SX" << true << QStringList{"prog", "", "x"};
    // An unfinished quote gives no command at all, not a shortened one.
    QTest::newRow("quote left open") << "prog 'a"
                                     << "/p.SX" << false << QStringList{};
    QTest::newRow("no program") << "   "
                                << "/p.SX" << false << QStringList{};
}

void SourceToolsTest::runMeSplit() {
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QFETCH(QStringList, words);
    const std::optional<SX_CommandLine> line = SplitRunMeCommand(command, path);
    QCOMPARE(line.has_value(), valid);
    // Without a command there is nothing to dereference, and [words] is left unused.
    if (!valid) return;
    QCOMPARE(QStringList{line->program} + line->arguments, words);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(SourceToolsTest)
#include "sourcetools_test.moc"
