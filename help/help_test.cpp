// The help viewer: the rich-text reader as a table of snippets, the command line, the topic
// files (missing folder, missing topic, empty topic, scrambling, packed topics), the window's
// place, and the window itself on the reference that the build compiled: its links, its
// pictures and the examples it hands to the environment.

#include "core/test_files.h"
#include "help/helpwindow.h"
#include "help/instance.h"
#include "help/rtfreader.h"
#include "help/scramble.h"
#include "help/topics.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>
#include <QUrl>

#include <future>
#include <thread>

namespace {

// The document's text with blocks separated by "\n" and every other character as it is.
QString RawText(const QTextDocument& doc) {
    // The raw text is needed because toPlainText would turn a no-break space into a blank and a
    // line separator into a newline, and the control symbol and \line rows could then not tell
    // them apart. One character replaces one, so an index into the result is also a position in
    // the document.
    QString text = doc.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The formatting at [pos] as words: b i u s pt=N fg=#rrggbb bg=#rrggbb font=NAME href=URL
// align=l|c|r|j li=N.
QStringList Describe(QTextDocument& doc, int pos) {
    QTextCursor cursor(&doc);
    // A cursor reports the format of the character before it, hence the step past the one asked
    // about. For "aboldc" and position 1 the cursor stands at 2 and reports the b of "bold"; at 1
    // it would report the plain a.
    cursor.setPosition(pos + 1);
    const QTextCharFormat f = cursor.charFormat();
    QStringList words;
    if (f.fontWeight() == QFont::Bold) words << QStringLiteral("b");
    if (f.fontItalic()) words << QStringLiteral("i");
    if (f.fontUnderline()) words << QStringLiteral("u");
    if (f.fontStrikeOut()) words << QStringLiteral("s");
    // A whole size prints without decimals, so 12.0 gives "pt=12", the form the rows are written
    // in.
    words << QStringLiteral("pt=%1").arg(f.fontPointSize());
    // Colours are reported when the format carries the property, not when they differ from a
    // default. Text in the automatic colour therefore gives no fg word at all, which is what a
    // "!fg=..." row relies on.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        words << QStringLiteral("fg=") + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        words << QStringLiteral("bg=") + f.background().color().name();
    if (!f.fontFamilies().toStringList().isEmpty())
        words << QStringLiteral("font=") + f.fontFamilies().toStringList()[0];
    if (f.isAnchor()) words << QStringLiteral("href=") + f.anchorHref();
    const QTextBlockFormat b = cursor.blockFormat();
    // The mask drops the vertical bits so that the comparisons see the horizontal part alone. What
    // is neither centred, right nor justified counts as left, including a paragraph that sets no
    // alignment.
    const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
    words << QStringLiteral("align=") + (a == Qt::AlignHCenter   ? u'c'
                                         : a == Qt::AlignRight   ? u'r'
                                         : a == Qt::AlignJustify ? u'j'
                                                                 : u'l');
    // The margin is in pixels while \li counts twips, 1440 to the inch. At 96 pixels to the inch,
    // 15 twips make a pixel.
    words << QStringLiteral("li=%1").arg(b.leftMargin());
    // Shading of the whole paragraph gets a word of its own, para-bg, so that it is not mistaken
    // for the bg of highlighted characters.
    if (b.hasProperty(QTextFormat::BackgroundBrush))
        words << QStringLiteral("para-bg=") + b.background().color().name();
    return words;
}

// Replaces what the file held before. The QFile closes as it goes out of scope, so the bytes are
// on hand for whatever the test reads next. QVERIFY leaves by a plain return, which is why this
// helper has to return void.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Puts text into the form that LoadTopic turns back: files written through here come back as the
// plain text. The argument is a copy, so the caller's bytes stay as they were.
QByteArray Scrambled(QByteArray text) {
    for (char& c : text)
        c = ScrambleByte(c);
    return text;
}

// The kind used where the test is not about kinds. Its topics lie in files named with a leading C,
// so the topic Forward is read from CForward.SXH; the kind "Topic" used further down has a leading
// T. The lookup is dereferenced unchecked, so the name must be one that FindHelpKind knows.
const SX_HelpKind& Statement() {
    return *FindHelpKind(QStringLiteral("Statement"));
}

// The directory comes from the build as a string literal and is joined to the folder name by the
// compiler. Tests that use this folder need the reference compiled first; the others write small
// topic files of their own into a temporary folder.
QString BuiltHelpFolder() {
    return QStringLiteral(SX_TEST_BIN_DIR "/SX_HelpDir");
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data is not a test itself: it fills the table for the slot of the same
// name without the ending, which then runs once per row. The tests share no members, so what one
// must undo for the next is process-wide state such as the topic language.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void rtfReader_data();
    void rtfReader();
    void rtfReaderRefusesWhatIsNotRichText();
    void rtfReaderSurvivesDeepNesting();
    void arguments_data();
    void arguments();
    void topicFiles_data();
    void topicFiles();
    void packedTopics();
    void packedTopicThatHangsIsAbandoned();
    void refusedFilesAreNotRead_data();
    void refusedFilesAreNotRead();
    void windowRectangleRule_data();
    void windowRectangleRule();
    void placementIsStoredInTheWindowSection();
    void windowShowsATopicReadOnly();
    void translatedTopicInItsLanguage_data();
    void translatedTopicInItsLanguage();
    void controlsAreNamedForScreenReaders();
    void linksBackAndForward();
    void filterKeepsTopicsThatMentionTheWord();
    void secondViewerHandsItsTopicOver();
    void picturesStayInsideTheirFolder_data();
    void picturesStayInsideTheirFolder();
    void picturesWithNothingToShowAreLeftOut();
    void lessonShowsThePicturesOfItsSteps();
    void openInEditorStartsTheEnvironment_data();
    void openInEditorStartsTheEnvironment();
};

// Rows for rtfReader, which fetches the columns by name and with these exact types. A snippet with
// two places worth checking appears twice, once per probe. An empty format list means that the
// text alone is compared, and the probe is then not looked at.
void HelpTest::rtfReader_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("probe");      // where to look at the formatting
    QTest::addColumn<QStringList>("format"); // words that must be there; "!w" must not

    // The table's first entry is the empty one before the first semicolon, the automatic colour.
    // Red is therefore number 1 and blue number 2, and 99 in a row below lies past the end.
    const QByteArray colours = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    QTest::newRow("plain text") << QByteArray("{\\rtf1 Hello, world}") << "Hello, world"
                                << "Hello" << QStringList{"!b", "!i", "pt=12"};
    // The closing brace must bring back the formatting that held before the group opened, so the c
    // is looked at rather than the bold word.
    QTest::newRow("bold group ends with the group") << QByteArray("{\\rtf1 a{\\b bold}c}") << "aboldc"
                                                    << "c" << QStringList{"!b"};
    QTest::newRow("bold") << QByteArray("{\\rtf1 a{\\b bold}c}") << "aboldc"
                          << "bold" << QStringList{"b"};
    QTest::newRow("bold off with b0") << QByteArray("{\\rtf1 \\b x\\b0 y}") << "xy"
                                      << "y" << QStringList{"!b"};
    QTest::newRow("italic and underline")
        << QByteArray("{\\rtf1 \\i\\ul word\\ulnone  plain}") << "word plain"
        << "word" << QStringList{"i", "u"};
    QTest::newRow("ulnone") << QByteArray("{\\rtf1 \\i\\ul word\\ulnone  plain}") << "word plain"
                            << "plain" << QStringList{"i", "!u"};
    QTest::newRow("strike") << QByteArray("{\\rtf1 {\\strike gone}}") << "gone"
                            << "gone" << QStringList{"s"};
    // \fs counts half points, so 32 is 16 points.
    QTest::newRow("size in half points") << QByteArray("{\\rtf1 \\fs32 big}") << "big"
                                         << "big" << QStringList{"pt=16"};
    QTest::newRow("plain resets") << QByteArray("{\\rtf1 \\b\\fs40 x\\plain y}") << "xy"
                                  << "y" << QStringList{"!b", "pt=12"};
    QTest::newRow("colour from the table") << "{\\rtf1" + colours + "\\cf1 red\\cf0 auto}"
                                           << "redauto"
                                           << "red" << QStringList{"fg=#ff0000"};
    QTest::newRow("colour 0 is automatic") << "{\\rtf1" + colours + "\\cf1 red\\cf0 auto}"
                                           << "redauto"
                                           << "auto" << QStringList{"!fg=#ff0000"};
    QTest::newRow("colour beyond the table") << "{\\rtf1" + colours + "\\cf99 x}"
                                             << "x"
                                             << "x" << QStringList{"!fg=#ff0000", "!fg=#0000ff"};
    QTest::newRow("highlight") << "{\\rtf1" + colours + "\\highlight2 lit}"
                               << "lit"
                               << "lit" << QStringList{"bg=#0000ff"};
    // The names inside the font table must reach the format but not the text: "Arial;" and
    // "Courier New;" do not show up in "acode".
    QTest::newRow("font table") << QByteArray(
                                       "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier "
                                       "New;}}a\\f1 code}")
                                << "acode"
                                << "code" << QStringList{"font=Courier New"};
    // \deff names the default font before the table has defined it, so the number can be turned
    // into a name only once the table has been read.
    QTest::newRow("default font") << QByteArray("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}text}")
                                  << "text"
                                  << "text" << QStringList{"font=Arial"};
    QTest::newRow("centred") << QByteArray("{\\rtf1 \\qc middle\\par\\pard left}") << "middle\nleft"
                             << "middle" << QStringList{"align=c"};
    QTest::newRow("pard resets alignment")
        << QByteArray("{\\rtf1 \\qc middle\\par\\pard left}") << "middle\nleft"
        << "left" << QStringList{"align=l"};
    QTest::newRow("right and justified") << QByteArray("{\\rtf1 \\qr r\\par\\qj j}") << "r\nj"
                                         << "j" << QStringList{"align=j"};
    QTest::newRow("paragraph shading") << "{\\rtf1" + colours + "\\cbpat2 code\\par\\pard plain}"
                                       << "code\nplain"
                                       << "code" << QStringList{"para-bg=#0000ff"};
    // 720 twips are half an inch, 48 pixels at 96 to the inch.
    QTest::newRow("left indent in twips") << QByteArray("{\\rtf1 \\li720 in}") << "in"
                                          << "in" << QStringList{"li=48"};
    // \line stays inside its paragraph and gives a line separator, while \page starts a new
    // paragraph and so shows as a newline.
    QTest::newRow("line, tab and page")
        << QByteArray("{\\rtf1 a\\line b\\tab c\\page d}") << QString("a") + QChar::LineSeparator + "b\tc\nd"
        << "d" << QStringList{};
    // Without a code page in the document, hex bytes are read as Windows-1252. The byte 80 tells
    // it from Latin-1: here it is the euro sign, there a control character.
    QTest::newRow("hex character in 1252")
        << QByteArray("{\\rtf1\\ansi caf\\'e9 \\'80}") << "caf\u00e9 \u20ac"
        << "caf" << QStringList{};
    QTest::newRow("hex character in 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c4}") << "\u0414"
                                           << "" << QStringList{};
    QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 \\u8364?5}") << "\u20ac5"
                                           << "" << QStringList{};
    // With no fallback to skip, the blank merely ends the control word and the 5 is text. Skipping
    // one character here would lose it.
    QTest::newRow("unicode with uc0") << QByteArray("{\\rtf1\\uc0 \\u8364 5}") << "\u20ac5"
                                      << "" << QStringList{};
    // A hex escape counts as one fallback character although it takes four bytes. The escape and
    // the question mark make up the two, and x is the first text after them.
    QTest::newRow("unicode with uc2 skips a hex byte")
        << QByteArray("{\\rtf1\\uc2 \\u233\\'e9?x}") << "\u00e9x"
        << "" << QStringList{};
    // The parameter is a signed 16-bit number, so values above 32767 are written negative: -4064 +
    // 65536 = 61472, which is F020 in hex.
    QTest::newRow("negative unicode")
        << QByteArray("{\\rtf1 \\u-4064?}") << QString(QChar(0xF020)) << "" << QStringList{};
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}")
                                    << QString::fromUtf8("\U0001F600") << "" << QStringList{};
    QTest::newRow("control symbols") << QByteArray("{\\rtf1 a\\~b\\-c\\_d \\{\\}\\\\}")
                                     << QString("a\u00a0b\u00adc\u2011d {}\\") << "" << QStringList{};
    QTest::newRow("link") << QByteArray(
                                 "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"sxhelp:BI/sqrt\"}{\\fldrslt "
                                 "sqrt}} now}")
                          << "see sqrt now"
                          << "sqrt" << QStringList{"href=sxhelp:BI/sqrt", "u"};
    QTest::newRow("text after a link is no link")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt a}} b}") << "a b"
        << " b" << QStringList{"!u", "!href=x"};
    // Destinations known by name are dropped with their contents, and \* lets a reader drop one it
    // does not know. What follows them in the same outer group is still text.
    QTest::newRow("skipped destinations")
        << QByteArray(
               "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}"
               "{\\pict\\wmetafile8 0a0b}{\\*\\generator G;}{\\*\\unknownthing U}shown}")
        << "shown"
        << "" << QStringList{};
    // The three bytes after "\bin3 " are data, though they look like closing braces. The fourth
    // brace ends the group, and b is text again. Counting the data as braces would close the
    // document before it.
    QTest::newRow("binary data is skipped") << QByteArray("{\\rtf1 a{\\*\\blob\\bin3 }}}}b}") << "ab"
                                            << "" << QStringList{};
    QTest::newRow("unknown control words are ignored") << QByteArray("{\\rtf1 \\zzz12 a\\qqq b}") << "ab"
                                                       << "" << QStringList{};
    QTest::newRow("unclosed groups keep their text") << QByteArray("{\\rtf1 {\\b open") << "open"
                                                     << "open" << QStringList{"b"};
    // The first brace closes the outermost group, and with it the document; the b after the
    // surplus braces is not text.
    QTest::newRow("extra closing braces end the document") << QByteArray("{\\rtf1 a}}} b") << "a"
                                                           << "" << QStringList{};
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 x\\") << "x"
                                            << "" << QStringList{};
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 x\\'4") << "x"
                                   << "" << QStringList{};
    // The number is too large for an integer, so it has to be limited while it is read as well as
    // when it is used. The size ends at 200 points.
    QTest::newRow("absurd size is clamped") << QByteArray("{\\rtf1 \\fs99999999999999999 big}") << "big"
                                            << "big" << QStringList{"pt=200"};
    // The count of fallback characters is limited to 8: after the A, the digits 0 to 7 are skipped
    // and 89 remains. Taken as written, the count would swallow the rest of the document.
    QTest::newRow("absurd uc is clamped") << QByteArray("{\\rtf1 \\uc99999999\\u65 0123456789}") << "A89"
                                          << "" << QStringList{};
    // The smallest 32-bit integer becomes -31680 twips, and -31680 / 15 = -2112 pixels. Negative
    // indents are allowed, so the limit applies on both sides of zero.
    QTest::newRow("absurd indent is clamped") << QByteArray("{\\rtf1 \\li-2147483648 x}") << "x"
                                              << "x" << QStringList{"li=-2112"};
    // A length beyond the input takes what is left, closing brace included, and the document ends
    // with the text read so far.
    QTest::newRow("huge bin is bounded") << QByteArray("{\\rtf1 a\\bin99999999999 bbb}") << "a"
                                         << "" << QStringList{};
}

// Reads the row's snippet into a fresh document, compares the text, then looks at the formatting
// of one character. The length is passed along with the pointer, so the reader works on the bytes
// of the row and not up to a terminating zero.
void HelpTest::rtfReader() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, probe);
    QFETCH(QStringList, format);
    QTextDocument doc;
    QVERIFY(ReadRtf(std::string_view(rtf.constData(), size_t(rtf.size())), doc).ok);
    QCOMPARE(RawText(doc), text);
    if (format.isEmpty()) return;
    // The first occurrence is taken, so a row's probe must not turn up earlier in the text than
    // the place it means. The index serves as a document position because RawText keeps one
    // character for each.
    const int at = RawText(doc).indexOf(probe);
    QVERIFY(at >= 0);
    const QStringList got = Describe(doc, at);
    for (const QString& word : format) {
        // Words are compared whole, so "b" does not match "bg=#0000ff". On failure the full list
        // found is printed, as the missing word alone would say little.
        if (word.startsWith(u'!'))
            QVERIFY2(!got.contains(word.mid(1)), qPrintable(got.join(u' ')));
        else
            QVERIFY2(got.contains(word), qPrintable(got.join(u' ')));
    }
}

void HelpTest::rtfReaderRefusesWhatIsNotRichText() {
    QTextDocument doc;
    // The old text shows that a refusal empties the document and does not just leave it alone.
    doc.setPlainText(QStringLiteral("old"));
    const SX_RtfResult result = ReadRtf("plain words", doc);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(doc.toPlainText(), QString());
    QVERIFY(!ReadRtf("", doc).ok);
}

void HelpTest::rtfReaderSurvivesDeepNesting() {
    // Far deeper than any document; the text inside the cap is kept, the rest skipped.
    std::string rtf = "{\\rtf1 top";
    // The braces balance, so " after" is back in the outer group. It survives only if the skipped
    // groups are still counted: otherwise the first closing braces would end the document early
    // and the text would be "top".
    rtf += std::string(100000, '{') + "deep" + std::string(100000, '}') + " after}";
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, doc).ok);
    QCOMPARE(RawText(doc), QStringLiteral("top after"));
}

// One argument is a file, three are kind, topic and folder, and other numbers of arguments exit.
// The action travels as an int so that the column needs no registered type. In the "statement" row
// the title shows the kind's own spelling, not that of the command line.
void HelpTest::arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("title"); // for a topic

    using A = SX_HelpRequest::Action;
    QTest::newRow("none") << QStringList{} << int(A::Exit) << "";
    QTest::newRow("two") << QStringList{"Statement", "Forward"} << int(A::Exit) << "";
    QTest::newRow("four") << QStringList{"Statement", "Forward", "dir", "more"} << int(A::Exit) << "";
    QTest::newRow("one opens a file") << QStringList{"notes.rtf"} << int(A::OpenFile) << "";
    QTest::newRow("kind without case") << QStringList{"statement", "Forward", "dir"} << int(A::ShowTopic)
                                       << "SX_Help 1.0     Scribbix Statements: Forward";
    QTest::newRow("built-in") << QStringList{"bi", "penSpeed", "dir"} << int(A::ShowTopic)
                              << "SX_Help 1.0     Scribbix Built-In Functions: penSpeed";
    QTest::newRow("unknown kind") << QStringList{"Keyword", "Forward", "dir"} << int(A::Exit) << "";
}

void HelpTest::arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, title);
    const SX_HelpRequest request = ParseHelpArguments(arguments);
    QCOMPARE(int(request.action), action);
    // Kind, topic and folder are looked at for a topic only, since the rows that exit may have no
    // kind to dereference.
    if (request.action == SX_HelpRequest::Action::ShowTopic) {
        QCOMPARE(HelpWindowTitle(*request.kind, request.topic), title);
        QCOMPARE(request.folder, arguments[2]);
    }
}

void HelpTest::topicFiles_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("message"); // empty when the topic loads
    QTest::addColumn<QByteArray>("text");

    // Every topic is 0.SXH followed by its own file. The beginning opens the group and leaves it
    // open; the topic's last brace closes it. An empty topic file therefore gives an unclosed
    // group, which the reader accepts.
    const QByteArray header = "{\\rtf1 Common ";
    QTest::newRow("topic") << "Forward" << true << "" << header + "Forward text}";
    QTest::newRow("empty topic shows the beginning") << "Empty" << true << "" << header;
    QTest::newRow("missing folder") << "Forward" << false << kMissingFolderMessage << QByteArray();
    QTest::newRow("missing topic") << "Nothing" << true
                                   << "Sorry, could not find the on-line help for Nothing." << QByteArray();
    // A topic name is a name and not a path: the request is refused with the ordinary message,
    // which repeats the name as it was asked for.
    QTest::newRow("topic naming another folder")
        << "../CForward" << true << "Sorry, could not find the on-line help for ../CForward." << QByteArray();
    // The file is CForward.SXH. Where the file system tells upper from lower case, opening the
    // name as given would fail, so the folder has to be searched.
    QTest::newRow("file name case ignored") << "FORWARD" << true << "" << header + "Forward text}";
}

void HelpTest::topicFiles() {
    QFETCH(QString, topic);
    QFETCH(bool, folderExists);
    QFETCH(QString, message);
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    // The topic files are written in either case, but a row without a folder asks for a subfolder
    // that does not exist. The message then has to be about the folder, not about the topic.
    const QString folder = folderExists ? dir.path() : dir.filePath(QStringLiteral("absent"));
    WriteFile(dir.filePath(QStringLiteral("0.SXH")), Scrambled("{\\rtf1 Common "));
    WriteFile(dir.filePath(QStringLiteral("CForward.SXH")), Scrambled("Forward text}"));
    WriteFile(dir.filePath(QStringLiteral("CEmpty.SXH")), QByteArray());
    const SX_TopicText loaded = LoadTopic(folder, Statement(), topic);
    QCOMPARE(loaded.ok, message.isEmpty());
    QCOMPARE(loaded.message, message);
    QCOMPARE(loaded.rtf, text);
}

void HelpTest::packedTopics() {
    QTemporaryDir dir;
    // These files are not scrambled, unlike those of topicFiles, and come back as they are:
    // LoadTopic takes both forms. Both topics also have an unpacked file, so the result shows
    // which of the two was used.
    WriteFile(dir.filePath(QStringLiteral("0.SXH")), "{\\rtf1 ");
    WriteFile(dir.filePath(QStringLiteral("CForward.SXH")), "plain}");
    WriteFile(dir.filePath(QStringLiteral("CBroken.SXH")), "fallback}");
    // A packed topic writes its text to sxh.sxh in the folder it is given after "/auto"; the
    // name has a blank and a quote, which an argument list passes through untouched.
    WriteFile(dir.filePath(QStringLiteral("CForward.SXX")),
              "#!/bin/sh\n[ \"$1\" = /auto ] && printf 'packed}' > \"$2/sxh.sxh\"\n");
    // This one fails without writing sxh.sxh, so the text of CBroken.SXH has to stand in for it.
    WriteFile(dir.filePath(QStringLiteral("CBroken.SXX")), "#!/bin/sh\nexit 3\n");
    QCOMPARE(LoadTopic(dir.path(), Statement(), QStringLiteral("Forward")).rtf,
             QByteArray("{\\rtf1 packed}"));
    QCOMPARE(LoadTopic(dir.path(), Statement(), QStringLiteral("Broken")).rtf,
             QByteArray("{\\rtf1 fallback}"));
}

void HelpTest::packedTopicThatHangsIsAbandoned() {
    QTemporaryDir dir;
    const QString packed = dir.filePath(QStringLiteral("CSlow.SXX"));
    // The program starts a child of its own and waits for it.
    const QString childPid = dir.filePath(QStringLiteral("child.pid"));
    // The script notes the child's process number before it waits, so the test can look for the
    // child later. Ending the shell alone would leave the sleep running.
    WriteFile(packed, QStringLiteral("#!/bin/sh\nsleep 30 &\necho $! > '%1'\nwait\n").arg(childPid).toUtf8());
    QElapsedTimer timer;
    timer.start();
    // The limit is 300 milliseconds and the sleep takes 30 seconds. The bound of 10 seconds
    // checked next leaves room for a slow machine, yet is far too short for a run that waited for
    // the child.
    QCOMPARE(ExpandPackedTopic(packed, 300), QByteArray());
    QVERIFY(timer.elapsed() < 10000);
    // The child ended with it: gone, or dead and not yet reaped.
    QFile pidFile(childPid);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const QByteArray pid = pidFile.readAll().trimmed();
    // A number here shows that the script got as far as starting its child. With an empty one the
    // path below would be /proc//stat, the file of the whole system, which says nothing about the
    // child.
    QVERIFY(!pid.isEmpty());
    // The lambda is called again until it answers true or five seconds are over, since a process
    // that was told to end need not be gone at once.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
            if (!stat.open(QIODevice::ReadOnly)) return true;
            const QByteArray fields = stat.readAll();
            // The second field is the program's name in brackets and may itself hold blanks or
            // brackets, so the search is from the end. The state stands two places after the last
            // bracket: in "123 (sleep) Z 1" the bracket is at 10 and the Z at 12.
            const qsizetype close = fields.lastIndexOf(')');
            return close >= 0 && fields.mid(close + 2, 1) == "Z";
        }(),
        5000);
}

// Each file the viewer reads, made a pipe without a writer, a link to /dev/zero, a folder or a
// file over the limit: the topic is not found, a packed topic falls back to its text, and a
// file named on the command line does not open. None of them blocks.
void HelpTest::refusedFilesAreNotRead_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reads"); // "topic", "index" or "file"
    for (const sxtest::RefusedKind kind : sxtest::kRefusedKinds) {
        const char* name = sxtest::RefusedKindName(kind);
        QTest::addRow("%s as the file to show", name) << int(kind) << "notes.rtf"
                                                      << "file";
        // Other kinds go on to four more rows, one for each remaining file; the link to /dev/zero
        // is tried as the file to show and no further.
        if (kind == sxtest::RefusedKind::DevZero) continue;
        QTest::addRow("%s as the topic", name) << int(kind) << "CForward.SXH"
                                               << "topic";
        QTest::addRow("%s as the beginning", name) << int(kind) << "0.SXH"
                                                   << "topic";
        QTest::addRow("%s as the packed topic", name) << int(kind) << "CForward.SXX"
                                                      << "topic";
        QTest::addRow("%s as the index", name) << int(kind) << "topics.idx"
                                               << "index";
    }
}

void HelpTest::refusedFilesAreNotRead() {
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, reads);
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("0.SXH")), Scrambled("{\\rtf1 Common "));
    WriteFile(dir.filePath(QStringLiteral("CForward.SXH")), Scrambled("Forward text}"));
    // The refused file takes the place of the good one written above, so that name has to be free
    // first. For notes.rtf, topics.idx and CForward.SXX there is nothing to remove, and the failed
    // call does no harm.
    QFile::remove(dir.filePath(file));
    const std::string path = sxtest::MakeRefused(
        sxtest::RefusedKind(kind), QFile::encodeName(dir.filePath(file)).toStdString(), kMaxHelpFileBytes);
    QVERIFY(!path.empty());
    // The guard has to stand before the first read. Opening a pipe that has no writer can block
    // for good, and no check placed after the read would then be reached.
    sxtest::HangGuard guard("reading " + QFile::encodeName(file).toStdString(), 20);
    if (reads == QLatin1String("file")) {
        SX_HelpWindow window;
        QVERIFY(!window.OpenFile(QFile::decodeName(path.c_str())));
    } else if (reads == QLatin1String("index")) {
        QVERIFY(ReadTopicIndex(dir.path()).isEmpty());
    } else {
        const SX_TopicText loaded = LoadTopic(dir.path(), Statement(), QStringLiteral("Forward"));
        // A refused packed topic still loads, from 0.SXH and CForward.SXH. If either of those two
        // is the refused file there is no text at all, not even the half that could be read.
        const bool packed = file.endsWith(QLatin1String(".SXX"));
        QCOMPARE(loaded.ok, packed);
        QCOMPARE(loaded.rtf, packed ? QByteArray("{\\rtf1 Common Forward text}") : QByteArray());
    }
}

// A rectangle is restored only if it lies wholly inside the area; it is not moved or cut to fit.
// Edges may touch, as the row that fills the area shows. Those partly outside reach 600 + 600 =
// 1200 across, past 1024, and 500 + 400 = 900 down, past 740. The empty rectangle would fit but
// stands for nothing saved.
void HelpTest::windowRectangleRule_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<bool>("restored");
    // The work area is (0,0)-(1024,740).
    QTest::newRow("inside") << QRect(100, 100, 600, 400) << true;
    QTest::newRow("filling the area") << QRect(0, 0, 1024, 740) << true;
    QTest::newRow("partly right of the area") << QRect(600, 100, 600, 400) << false;
    QTest::newRow("partly below the area") << QRect(100, 500, 600, 400) << false;
    QTest::newRow("left of the area") << QRect(-10, 100, 600, 400) << false;
    QTest::newRow("nothing saved") << QRect(0, 0, 0, 0) << false;
}

void HelpTest::windowRectangleRule() {
    QFETCH(QRect, saved);
    QFETCH(bool, restored);
    QCOMPARE(RestoreWindowRectAllowed(SX_WindowRect::fromRect(saved), QRect(0, 0, 1024, 740)), restored);
}

void HelpTest::placementIsStoredInTheWindowSection() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("help.ini")), QSettings::IniFormat);
    SX_HelpWindow::SavePlacement(settings, QRect(10, 20, 300, 200));
    QCOMPARE(settings.value(QStringLiteral("window/left")).toInt(), 10);
    QCOMPARE(settings.value(QStringLiteral("window/top")).toInt(), 20);
    // The stored edges are left plus width and top plus height, 10 + 300 and 20 + 200.
    // QRect::right() would give 309, one less, and a window saved that way would shrink by a pixel
    // each time.
    QCOMPARE(settings.value(QStringLiteral("window/right")).toInt(), 310);
    QCOMPARE(settings.value(QStringLiteral("window/bottom")).toInt(), 220);
    QCOMPARE(SX_HelpWindow::SavedPlacement(settings, QRect(0, 0, 800, 600)),
             std::optional(QRect(10, 20, 300, 200)));
    // The same entry is refused on a smaller area, as its right edge at 310 lies beyond 200. The
    // settings keep the numbers; whether they are used is decided on reading.
    QCOMPARE(SX_HelpWindow::SavedPlacement(settings, QRect(0, 0, 200, 200)), std::nullopt);
}

void HelpTest::windowShowsATopicReadOnly() {
    SX_HelpWindow window;
    QVERIFY(window.OpenTopic(Statement(), QStringLiteral("Forward"), BuiltHelpFolder()));
    QCOMPARE(window.windowTitle(), QStringLiteral("SX_Help 1.0     Scribbix Statements: Forward"));
    QTextDocument* doc = window.view()->document();
    QVERIFY(doc->toPlainText().startsWith(QStringLiteral("Forward\n")));
    QCOMPARE(doc->documentMargin(), 48.0);
    QVERIFY(!doc->isModified());
    // Typing tries to insert and Delete tries to remove, so the comparison with the earlier text
    // covers both ways of changing it.
    const QString before = doc->toPlainText();
    window.show();
    QTest::keyClicks(window.view(), QStringLiteral("typed"));
    QTest::keyClick(window.view(), Qt::Key_Delete);
    QCOMPARE(doc->toPlainText(), before);
}

void HelpTest::translatedTopicInItsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("begins");
    QTest::newRow("English") << QString() << "Introduction"
                             << "A Scribbix program is a list of lines.";
    QTest::newRow("German") << "de"
                            << "Introduction"
                            << "Ein Scribbix-Programm ist eine Folge von Zeilen.";
    QTest::newRow("Brazilian") << "pt_BR"
                               << "Introduction"
                               << "Um programa do Scribbix \u00e9 uma lista de linhas.";
    // A topic with no translation stays English; its links lead to the English topics.
    QTest::newRow("untranslated") << "fr"
                                  << "Contents"
                                  << "";
}

void HelpTest::translatedTopicInItsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(QString, begins);
    SetTopicLanguage(language);
    SX_HelpWindow window;
    const bool opened = window.OpenTopic(*FindHelpKind(QStringLiteral("Topic")), topic, BuiltHelpFolder());
    // The language holds for the whole process, so it is put back before the first check. A
    // failing QVERIFY returns at once, and later tests would otherwise read their topics in this
    // row's language.
    SetTopicLanguage({});
    QVERIFY(opened);
    const QString text = window.view()->document()->toPlainText();
    // An expected sentence may stand anywhere, as a heading can come before it. The row without
    // one instead checks that the text starts with the English topic name.
    QVERIFY2(begins.isEmpty() || text.contains(begins), qPrintable(text.left(200)));
    if (begins.isEmpty()) QVERIFY(text.startsWith(topic));
    // The programs stay as they are in every language.
    if (topic == QLatin1String("Introduction")) QVERIFY(text.contains(QStringLiteral("AddTo(total, 5)")));
}

void HelpTest::controlsAreNamedForScreenReaders() {
    SX_HelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets that are hidden or take no keyboard focus are passed over. Visibility is real
        // only once the window is on the screen, hence the wait above; without it the loop could
        // skip everything and pass.
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), w->metaObject()->className());
    }
}

void HelpTest::linksBackAndForward() {
    SX_HelpWindow window;
    QVERIFY(window.OpenTopic(Statement(), QStringLiteral("Forward"), BuiltHelpFolder()));
    // Every link of the topic names a topic the folder has.
    QStringList links;
    // A fragment is a run of characters with one format, so links are found by going through the
    // fragments of each block. The same walk finds pictures in the tests further down.
    for (QTextBlock b = window.view()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) links << it.fragment().charFormat().anchorHref();
    QVERIFY(links.contains(QStringLiteral("sxhelp:Statement/Backward")));
    // The signal is sent by hand in place of a mouse click, so the test does not depend on where
    // the link is laid out. The window follows it before the emit returns.
    emit window.view()->anchorClicked(QUrl(QStringLiteral("sxhelp:Statement/Backward")));
    QCOMPARE(window.windowTitle(), QStringLiteral("SX_Help 1.0     Scribbix Statements: Backward"));
    QVERIFY(window.canGoBack());
    window.Back();
    QCOMPARE(window.windowTitle(), QStringLiteral("SX_Help 1.0     Scribbix Statements: Forward"));
    QVERIFY(window.canGoForward());
    window.Forward();
    QCOMPARE(window.windowTitle(), QStringLiteral("SX_Help 1.0     Scribbix Statements: Backward"));
    // After Back and Forward the window is at the newest topic again, so there is nothing left to
    // go forward to.
    QVERIFY(!window.canGoForward());
}

void HelpTest::filterKeepsTopicsThatMentionTheWord() {
    SX_HelpWindow window;
    QVERIFY(window.OpenTopic(Statement(), QStringLiteral("Forward"), BuiltHelpFolder()));
    const QStringList all = window.visibleTopics();
    QVERIFY(all.size() >= 116);
    window.filter()->setText(QStringLiteral("pen"));
    const QStringList pens = window.visibleTopics();
    // Up, Down and Width do not have the word in their names, so they are listed only if the
    // filter looks into the topics' text.
    for (const char* topic : {"Pen", "penSpeed", "Up", "Down", "Width"})
        QVERIFY2(pens.contains(QLatin1String(topic)), topic);
    QVERIFY(!pens.contains(QStringLiteral("sqrt")));
    window.filter()->clear();
    // Clearing the field must bring back the full list in its old order, since the comparison
    // covers the order too.
    QCOMPARE(window.visibleTopics(), all);
}

void HelpTest::secondViewerHandsItsTopicOver() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("help.socket"));
    // Nobody listens on the name yet, so the call must answer false within its short limit instead
    // of waiting for a viewer to appear.
    QVERIFY(!SendToRunningViewer(name, QStringLiteral("BI"), QStringLiteral("sqrt"), dir.path(), 200));
    SX_HelpServer server;
    QVERIFY(server.Listen(name));
    QString received;
    connect(&server, &SX_HelpServer::topicRequested, this,
            [&](const SX_HelpKind& kind, const QString& topic, const QString& folder) {
                received = kind.name + u'|' + topic + u'|' + folder;
            });
    // The sender blocks, as a second viewer would, so it runs beside this event loop.
    std::future<bool> sent = std::async(std::launch::async, [&] {
        // The kind goes out as "bi" and is expected back as "BI", so the receiver looks it up
        // rather than passing the word along. The blank in the folder must not split it.
        return SendToRunningViewer(name, QStringLiteral("bi"), QStringLiteral("sqrt"), QStringLiteral("/a b"),
                                   5000);
    });
    // Waiting here keeps this thread's event loop running, which the server needs to take the
    // message. Calling get() at once would block the loop while the sender waits for it. Ten
    // seconds are more than the sender's own limit of five, so it has answered by then in either
    // case.
    QTRY_VERIFY_WITH_TIMEOUT(sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 10000);
    QVERIFY(sent.get());
    QCOMPARE(received, QStringLiteral("BI|sqrt|/a b"));
}

void HelpTest::picturesStayInsideTheirFolder_data() {
    QTest::addColumn<QByteArray>("name"); // as the field writes it
    QTest::addColumn<QString>("image");   // the document's image; empty for none
    QTest::newRow("in a folder") << QByteArray("pictures/Forward_1.png") << "pictures/Forward_1.png";
    QTest::newRow("beside the topic") << QByteArray("a.png") << "a.png";
    QTest::newRow("above the folder") << QByteArray("../a.png") << "";
    QTest::newRow("up and out") << QByteArray("pictures/../../a.png") << "";
    QTest::newRow("absolute") << QByteArray("/usr/share/a.png") << "";
    // The literal's four backslashes are two in the snippet, and the reader takes those as one
    // escaped backslash: the name is C:\a.png.
    QTest::newRow("a drive") << QByteArray("C:\\\\a.png") << "";
    QTest::newRow("a web address") << QByteArray("http://example.org/a.png") << "";
    QTest::newRow("empty") << QByteArray("") << "";
}

// Puts the name into a picture field between a and b. A refused name must give no image format at
// all, so nothing is left that could be loaded later, and the text on both sides must join up.
void HelpTest::picturesStayInsideTheirFolder() {
    QFETCH(QByteArray, name);
    QFETCH(QString, image);
    QTextDocument doc;
    QVERIFY(
        ReadRtf(
            ("{\\rtf1 a{\\field{\\*\\fldinst INCLUDEPICTURE \"" + name + "\"}{\\fldrslt }}b}").toStdString(),
            doc)
            .ok);
    QStringList images;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat().name();
    QCOMPARE(images, image.isEmpty() ? QStringList() : QStringList{image});
    // A picture stands in the text as one object replacement character. It is taken out so that
    // rows with and without a picture can expect the same text.
    QCOMPARE(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("ab"));
}

void HelpTest::picturesWithNothingToShowAreLeftOut() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
    QImage drawn(40, 30, QImage::Format_RGB32), white(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    // One black pixel is all that sets this picture apart from the blank one, so a single
    // differing pixel must be enough to keep it.
    drawn.setPixel(20, 15, qRgb(0, 0, 0));
    white.fill(Qt::white);
    QVERIFY(drawn.save(dir.filePath(QStringLiteral("pictures/drawn.png"))));
    QVERIFY(white.save(dir.filePath(QStringLiteral("pictures/white.png"))));
    auto field = [](const char* name) {
        return QByteArray("{\\field{\\*\\fldinst INCLUDEPICTURE \"pictures/") + name + ".png\"}{\\fldrslt }}";
    };
    WriteFile(dir.filePath(QStringLiteral("0.SXH")), Scrambled("{\\rtf1 "));
    // The first paragraph has one picture to show, one that is blank and one whose file does not
    // exist. The second holds just the blank one, and the third sets its own space after it, which
    // tells whether removing the second mixed up their formats.
    WriteFile(dir.filePath(QStringLiteral("TPictures.SXH")),
              Scrambled("a" + field("drawn") + "b" + field("white") + "c" + field("missing") + "d\\par " +
                        field("white") + "\\par\\sa200 e}"));
    SX_HelpWindow window;
    QVERIFY(window.OpenTopic(*FindHelpKind(QStringLiteral("Topic")), QStringLiteral("Pictures"), dir.path()));
    QTextDocument* doc = window.view()->document();
    QStringList images;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat().name();
    QCOMPARE(images, QStringList{QStringLiteral("pictures/drawn.png")});
    // A paragraph of nothing but a picture left out goes with it; the next keeps its own format.
    QCOMPARE(doc->toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("abcd\ne"));
    QCOMPARE(doc->lastBlock().blockFormat().bottomMargin(), TwipsToPixels(200));
    // The one shown is framed; what was drawn inside the frame stays.
    const QImage shown = doc->resource(QTextDocument::ImageResource, QUrl(images[0])).value<QImage>();
    // The frame covers the outermost pixels: the corners (0,0) and (39,29) of the 40 by 30 picture
    // are grey, while (1,1) is still white. It is drawn over the picture, so the size does not
    // grow.
    QCOMPARE(shown.pixelColor(0, 0), QColor(160, 160, 160));
    QCOMPARE(shown.pixelColor(39, 29), QColor(160, 160, 160));
    QCOMPARE(shown.pixel(20, 15), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(1, 1), qRgb(255, 255, 255));
}

void HelpTest::lessonShowsThePicturesOfItsSteps() {
    SX_HelpWindow window;
    QVERIFY(window.OpenTopic(*FindHelpKind(QStringLiteral("Topic")), QStringLiteral("Introduction"),
                             BuiltHelpFolder()));
    // The six steps, each with the picture of its program's drawing, as the view loads it.
    QTextDocument* doc = window.view()->document();
    QStringList steps, pictures;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A picture is taken only while there are more steps than pictures, so the first one after
        // a heading counts and further ones in the same step do not. Pictures before the first
        // step are passed over too, as both lists are then empty.
        if (b.text().startsWith(QStringLiteral("Step "))) steps << b.text();
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() && steps.size() > pictures.size())
                pictures << it.fragment().charFormat().toImageFormat().name();
    }
    QCOMPARE(steps, (QStringList{"Step 1: The first square", "Step 2: Repeat", "Step 3: A function",
                                 "Step 4: Colour", "Step 5: A fill", "Step 6: An animation"}));
    QCOMPARE(pictures.size(), 6);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(pictures[k], QStringLiteral("pictures/Introduction_%1.png").arg(k + 1));
        const QImage image = doc->resource(QTextDocument::ImageResource, QUrl(pictures[k])).value<QImage>();
        QCOMPARE(image.size(), QSize(400, 300));
        // In its frame, something was drawn: not every pixel inside is the background's.
        QCOMPARE(image.pixelColor(0, 0), QColor(160, 160, 160));
        // The first pixel inside the frame serves as the background. The loops also stay inside, 1
        // to 398 across and 1 to 298 down: the grey frame differs from the background and would
        // make a blank picture look drawn.
        const QRgb background = image.pixel(1, 1);
        bool drawn = false;
        for (int y = 1; y < image.height() - 1 && !drawn; ++y)
            for (int x = 1; x < image.width() - 1 && !drawn; ++x)
                drawn = image.pixel(x, y) != background;
        QVERIFY2(drawn, qPrintable(pictures[k]));
    }
}

// An example starts only if the environment is there and the name leads to a file in the examples
// folder. In the last row %2F decodes to a slash, so the name would climb out of that folder.
void HelpTest::openInEditorStartsTheEnvironment_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("installed"); // an environment beside the viewer
    QTest::addColumn<bool>("started");
    QTest::newRow("the lesson's first step") << "sxexample:Introduction_1" << true << true;
    QTest::newRow("no environment") << "sxexample:Introduction_1" << false << false;
    QTest::newRow("no such example") << "sxexample:Introduction_99" << true << false;
    QTest::newRow("outside the folder") << "sxexample:..%2FIntroduction_1" << true << false;
}

void HelpTest::openInEditorStartsTheEnvironment() {
    QFETCH(QString, link);
    QFETCH(bool, installed);
    QFETCH(bool, started);
    QTemporaryDir dir;
    const QString editor = dir.filePath(QStringLiteral("SX"));
    if (installed) {
        // The script only has to exist and be executable. It is not run, because the launcher set
        // below records the call instead.
        WriteFile(editor, "#!/bin/sh\n");
        QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::ExeOwner));
    }
    SX_HelpWindow window;
    // The environment is looked for beside the viewer.
    QCOMPARE(window.editorProgram(),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SX")));
    // The default place was checked above and is now replaced, so the outcome does not depend on
    // an environment that the build may have put beside the test.
    window.setEditorProgram(editor);
    QList<QStringList> launched;
    window.setLauncher([&](const QString& program, const QStringList& arguments) {
        launched << (QStringList{program} + arguments);
        return true;
    });
    QVERIFY(window.OpenTopic(*FindHelpKind(QStringLiteral("Topic")), QStringLiteral("Introduction"),
                             BuiltHelpFolder()));
    // Every example of the topic has its link, the lesson's first.
    QStringList links;
    for (QTextBlock b = window.view()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref().startsWith(kExampleLinkScheme) &&
                it.fragment().text() == QStringLiteral("Open in editor"))
                links << it.fragment().charFormat().anchorHref();
    QVERIFY(links.size() >= 6);
    QCOMPARE(links.front(), QStringLiteral("sxexample:Introduction_1"));

    // A refusal says so in a box, closed here once it shows.
    bool boxShown = false;
    QTimer closer;
    // The box is modal, so the emit below does not return until it is closed. Its own event loop
    // still serves this timer, which fires every 20 milliseconds and closes the box as soon as it
    // is up. Without it a refusal would block the test.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxShown = true;
            box->close();
        }
    });
    closer.start(20);
    emit window.view()->anchorClicked(QUrl(link));
    closer.stop();
    // A box must appear exactly when nothing is started: a silent refusal fails here, and so does
    // a start that also complains.
    QCOMPARE(boxShown, !started);
    if (!started) {
        QVERIFY(launched.isEmpty());
        return;
    }
    // The environment is given an absolute path, as it need not share the viewer's working
    // directory.
    const QString program =
        QFileInfo(BuiltHelpFolder() + QStringLiteral("/examples/Introduction_1.SX")).absoluteFilePath();
    QCOMPARE(launched, (QList<QStringList>{{editor, QStringLiteral("--example"), program}}));
    QByteArray text;
    // The path handed over must lead to a real program, so the file is read and its first two
    // lines are compared.
    QVERIFY(ReadHelpFile(program, text));
    QVERIFY(text.startsWith("Forward 100\nLeft 90\n"));
}

// The main function made here creates the QApplication that the windows, fonts and timers need.
// The moc output has to be included below, because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
