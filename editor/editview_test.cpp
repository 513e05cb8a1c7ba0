// The edit view with a fake application around it: typing, colours, the source tools, the
// refusals, Go's compile errors, RunMe mode, Insert Pi and the bytes of the file.

#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/edithost.h"
#include "editor/editview.h"
#include "editor/runme.h"
#include "editor/test_support.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/theme.h"

#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <memory>

namespace {

// Drives the edit view with key events and direct command calls, then compares the document's
// bytes, the selection, the status text and the message boxes with what is expected. Most tests
// build an Editor, which fills a document, ties a view to it and to this host, and shows the view.
// The host stands in for the application: it records requests to run, start a command, save or
// show a place in the source, and its running flag makes the view refuse edits. Actions that
// should open a box run inside AnswerModals or ErrorBoxes, which answer it, since a modal box
// would otherwise hold up the test.
class FakeHost final : public SX_EditHost {
public:
    // Set by a test to make RunInProgress() answer true; StartRun() leaves it alone, so a Go in
    // these tests does not lock the text.
    bool running = false;
    SX_Environment env{TheCmdTable()};
    SX_Preferences prefs;
    // Holds only the latest text, and an empty one replaces the last too, which is how a test sees
    // that the status bar was cleared.
    QString status;
    // Not owned. Editor sets it once the view is built, so it is null while the view's constructor
    // runs.
    SX_EditView* view = nullptr;
    std::vector<SX_SourceRange> locations;
    std::vector<SX_CommandLine> started;
    int runs = 0;
    int saves = 0;

    bool RunInProgress() const override { return running; }
    SX_Environment& environment() override { return env; }
    const SX_Preferences& preferences() const override { return prefs; }
    void ShowStatusText(const QString& text, int) override { status = text; }
    // The view only asks for the statement to be shown. Recording the range first and then passing
    // its byte offsets to SelectSource() lets a test check both the request and the selection that
    // comes of it.
    void ShowSourceLocation(const SX_SourceRange& where) override {
        locations.push_back(where);
        if (view) view->SelectSource(where.from, where.to);
    }
    // Only counts the call. The program is taken by value, so it is destroyed on return, and the
    // null answer tells the view that there is no RUN window.
    SX_RunView* StartRun(SX_EditView&, std::unique_ptr<SX_Program>) override {
        ++runs;
        return nullptr;
    }
    void StartDetached(const SX_CommandLine& command) override { started.push_back(command); }
    // Really writes the file, to the path the document already has, so it suits only documents
    // that were loaded or saved before.
    bool SaveQuietly(SX_Doc& doc) override {
        ++saves;
        return doc.Save(doc.path()).saved;
    }
};

// A document and its view, shown.
struct Editor {
    // With a path the text argument is ignored and the file is loaded; without one the document is
    // a new, unsaved "Untitled1". The text goes in before the view is built, and the host knows
    // the view before OnInitialUpdate(), which may already open a box for a damaged file.
    explicit Editor(std::string_view text, const QString& path = {}) {
        if (path.isEmpty()) {
            doc.InitNew(QStringLiteral("Untitled1"));
            doc.SetText(text);
        } else {
            QString error;
            // A failed load does not stop the set-up and its message is dropped, so a test that
            // loads a file checks this flag before it relies on the text.
            loaded = doc.Load(path, &error);
        }
        view = std::make_unique<SX_EditView>(doc, host);
        host.view = view.get();
        view->OnInitialUpdate();
        view->resize(500, 300);
        view->show();
    }
    std::string text() const { return doc.Text(); }
    // Line and column count from 0, and a tab is one column. A column beyond the end of the line
    // carries the caret on into the next line, because Right steps over line ends.
    void caret(int line, int column) {
        QTextCursor cursor(doc.textDocument()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        view->setTextCursor(cursor);
    }
    // Selects from the start of line [first] to the start of line [last].
    void selectLines(int first, int last) {
        // The anchor is at the start of the first line and the caret at the start of the last, so
        // no character of the last line is selected. Whether that line counts is up to the
        // command: Comment takes it in, Indent Right does not.
        QTextCursor cursor(doc.textDocument()->findBlockByNumber(first));
        cursor.setPosition(doc.textDocument()->findBlockByNumber(last).position(), QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }
    // Qt gives U+2029 in place of a line end here, so a selection over several lines is compared
    // with that character and not with a newline.
    QString selected() const { return view->textCursor().selectedText(); }

    // The order of the members matters: they are destroyed from the last to the first, so the view
    // goes before the document and the host, to which it holds references.
    FakeHost host;
    SX_Doc doc;
    std::unique_ptr<SX_EditView> view;
    bool loaded = true;
};

// Answers the colour the highlighter gave one character, with line and column from 0. A character
// that lies in no format range is reported as black, which the colour rows use as "plain". The
// document must have a highlighter as its child.
QColor ColourAt(SX_Doc& doc, int line, int column) {
    // Highlighting may still be waiting for the event loop at this point; this does it at once, so
    // the formats read below are up to date.
    doc.textDocument()->findChild<QSyntaxHighlighter*>()->rehighlight();
    const QTextBlock block = doc.textDocument()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    return QColor(Qt::black);
}

// QCOMPARE can print a QByteArray with its unprintable bytes when a check fails. The length is
// passed along, so a zero byte would not cut the text short.
QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// What a compile error box showed.
struct ErrorBox {
    QString title;
    QString text;
    // Taken from the box's informativeText(), the smaller text under the message, and not from its
    // detailedText().
    QString details;
};

// Runs [action], answering every message box it opens and keeping what the boxes showed.
std::vector<ErrorBox> ErrorBoxes(const std::function<void()>& action) {
    std::vector<ErrorBox> boxes;
    // The callback gets each box while it still exists, so its strings are copied out there; the
    // boxes cannot be asked once the action has returned.
    AnswerModals(action, QMessageBox::NoButton, {}, [&](QMessageBox& box) {
        boxes.push_back({box.windowTitle(), box.text(), box.informativeText()});
    });
    return boxes;
}

// Types [text] one character at a time, as a keyboard layout that has the characters would.
void TypeText(QWidget* widget, const QString& text) {
    // Sends key code 0 with the character as the event's text, so the view can go only by the
    // text. This reaches characters such as U+2260 that have no key code of their own. It goes by
    // UTF-16 units, so a character beyond U+FFFF would arrive as two halves.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once for each row and reads its
// columns with QFETCH by name and type.
class EditViewTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void enterAndItsIndentationUndoAsOne();
    void typedSymbolsAreStoredAsBytes_data();
    void typedSymbolsAreStoredAsBytes();
    void statusShowsTheSyntaxOfTheKeyword();
    void colours_data();
    void colours();
    void commentUncommentWithUndo_data();
    void commentUncommentWithUndo();
    void indentRightOnTheSelectedLines();
    void beautifyAndUndo();
    void refusals_data();
    void refusals();
    void readOnlyFileRefusesTyping();
    void goWithCompileErrorSelectsTheStatement();
    void goRunsTheCompiledProgram();
    void runMeStartsTheCommandWithThePath();
    void runMeRefusesUnsavedDocuments();
    void insertPiInsertsItsByte();
    void everyByteSurvivesOpenEditAndSave();
    void operatorBytesShowAsSymbols();
    void titleNamesFileAndFolder();
    void damagedTextIsReportedOnce();
    void pastedFilesAreRefusedAndTextIsKept();
    void filesWithTooLongALineAreRefused_data();
    void filesWithTooLongALineAreRefused();
    void pastesMakingTooLongALineAreRefused_data();
    void pastesMakingTooLongALineAreRefused();
    void findNextWalksTheMatches_data();
    void findNextWalksTheMatches();
    void replaceAllIsOneUndoStep();
    void replaceTakesTheSelectedMatchThenFindsTheNext();
    void commandKeysWithACharacterTypeNothing_data();
    void commandKeysWithACharacterTypeNothing();
    void compileErrorBoxSaysWhereAndSuggests_data();
    void compileErrorBoxSaysWhereAndSuggests();
    void redoAfterUndo();
    void zoomedFontSteps_data();
    void zoomedFontSteps();

private:
    // One folder for the whole run, removed with the object. Tests share it, so each uses file
    // names of its own; a test that runs once per row writes its file anew.
    QTemporaryDir m_dir;
};

// ---- typing

void EditViewTest::typing_data() {
    // Line and column count from 0 and place the caret before the key is pressed. The expected
    // text is in bytes, so the kind of line end that Enter writes is checked as well.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("expected");
    // Four blanks are as wide as one tab stop, so one more step of indentation makes two tabs, not
    // five blanks.
    QTest::newRow("space in four leading blanks gives two tabs")
        << QByteArray("    Forward 1") << 0 << 4 << int(Qt::Key_Space) << QByteArray("\t\tForward 1");
    QTest::newRow("backspace on one tab removes it")
        << QByteArray("\tForward 1") << 0 << 1 << int(Qt::Key_Backspace) << QByteArray("Forward 1");
    // Three blanks fall short of a tab stop, so Backspace takes one character and the other two
    // stay blanks.
    QTest::newRow("backspace on three blanks removes one")
        << QByteArray("   Forward 1") << 0 << 3 << int(Qt::Key_Backspace) << QByteArray("  Forward 1");
    QTest::newRow("tab on an empty line") << QByteArray("") << 0 << 0 << int(Qt::Key_Tab) << QByteArray("\t");
    QTest::newRow("delete inside leading tabs")
        << QByteArray("\t\tRight 9") << 0 << 0 << int(Qt::Key_Delete) << QByteArray("\tRight 9");
    // Column 8 is the end of the line: one tab and the seven letters of Forward. With text before
    // the caret, Space is an ordinary character.
    QTest::newRow("space after the indentation is a blank")
        << QByteArray("\tForward") << 0 << 8 << int(Qt::Key_Space) << QByteArray("\tForward ");
    // The text has no line end to copy, so the new one is CR LF.
    QTest::newRow("enter after a compound statement indents one tab more")
        << QByteArray("Repeat 4") << 0 << 8 << int(Qt::Key_Return) << QByteArray("Repeat 4\r\n\t");
    // The two leading blanks count as two tabs on the new line, and the compound statement adds
    // the third.
    QTest::newRow("enter after two blanks and a compound statement")
        << QByteArray("  Repeat 4") << 0 << 10 << int(Qt::Key_Return) << QByteArray("  Repeat 4\r\n\t\t\t");
    QTest::newRow("enter after a plain statement keeps the indentation")
        << QByteArray("\tForward 1") << 0 << 10 << int(Qt::Key_Return) << QByteArray("\tForward 1\r\n\t");
    // The caret stands before the blank, yet the new line starts with "10": the blank at the break
    // is dropped instead of becoming indentation.
    QTest::newRow("enter inside a line moves the rest down")
        << QByteArray("Forward 10") << 0 << 7 << int(Qt::Key_Return) << QByteArray("Forward\r\n10");
    // The file ends its lines with a lone LF, so the inserted line end is a lone LF too. The old
    // line end stays after the new tab, which leaves "Forward 1" untouched.
    QTest::newRow("enter keeps the line end of the file")
        << QByteArray("Repeat 2\nForward 1") << 0 << 8 << int(Qt::Key_Return)
        << QByteArray("Repeat 2\n\t\nForward 1");
}

void EditViewTest::typing() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QByteArray, expected);
    Editor e(text.toStdString());
    e.caret(line, column);
    QTest::keyClick(e.view.get(), Qt::Key(key));
    QCOMPARE(Bytes(e.text()), expected);
}

// The line break and the tab must form one undo step. As two steps, a single Ctrl+Z would leave
// "Repeat 4\r\n" behind.
void EditViewTest::enterAndItsIndentationUndoAsOne() {
    Editor e("Repeat 4");
    e.caret(0, 8);
    QTest::keyClick(e.view.get(), Qt::Key_Return);
    QCOMPARE(Bytes(e.text()), QByteArray("Repeat 4\r\n\t"));
    QTest::keyClick(e.view.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Bytes(e.text()), QByteArray("Repeat 4"));
}

void EditViewTest::typedSymbolsAreStoredAsBytes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("replaced");
    // The literal is split because a hex escape runs on as long as hex digits follow: "\xadb"
    // would be read as one number.
    QTest::newRow("not equal") << QStringLiteral("a\u2260b")
                               << QByteArray("a\xad"
                                             "b")
                               << false;
    QTest::newRow("less, greater or equal")
        << QStringLiteral("\u2264\u2265") << QByteArray("\xb2\xb3") << false;
    QTest::newRow("western letters") << QStringLiteral("\u00e9\u20ac") << QByteArray("\xe9\x80") << false;
    // U+4E2D has no byte in the source code page, so it is stored as "?" and the status bar must
    // say so.
    QTest::newRow("character outside the code page") << QStringLiteral("x\u4e2d") << QByteArray("x?") << true;
    // The byte 0xB2 already stands for U+2264 in program text, so superscript two, which is 0xB2
    // in Latin-1, cannot be stored and becomes "?".
    QTest::newRow("superscript two has no byte here") << QStringLiteral("\u00b2") << QByteArray("?") << true;
}

void EditViewTest::typedSymbolsAreStoredAsBytes() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(bool, replaced);
    Editor e("");
    TypeText(e.view.get(), typed);
    QCOMPARE(Bytes(e.text()), stored);
    // Checked both ways: the note about "?" must appear when a character was replaced and must be
    // absent when each one had a byte.
    QCOMPARE(e.host.status.contains(QLatin1String("\"?\"")), replaced);
}

// The status follows the line being typed. "Forward 1" shows the keyword's syntax line, and "y" on
// the next line, which has no keyword, must clear it again instead of leaving the old syntax up.
void EditViewTest::statusShowsTheSyntaxOfTheKeyword() {
    Editor e("x = 1");
    e.caret(0, 5);
    QTest::keyClick(e.view.get(), Qt::Key_Return);
    QTest::keyClicks(e.view.get(), QStringLiteral("Forward 1"));
    QCOMPARE(e.host.status, QStringLiteral("Forward distance"));
    QTest::keyClick(e.view.get(), Qt::Key_Return);
    QTest::keyClicks(e.view.get(), QStringLiteral("y"));
    QCOMPARE(e.host.status, QString());
}

// ---- colours

void EditViewTest::colours_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    // The expected colours are read from a default-built theme, so the rows test which role a
    // character gets and need no change when a colour does.
    const SX_Theme light;
    const QColor keyword = light.colour(SX_ThemeRole::Keyword);
    const QColor compound = light.colour(SX_ThemeRole::CompoundKeyword);
    const QColor comment = light.colour(SX_ThemeRole::Comment);
    const QColor plain(Qt::black);
    QTest::newRow("keyword") << QByteArray("Forward 10") << 0 << 3 << keyword;
    QTest::newRow("compound keyword") << QByteArray("Repeat 3\n\tRight 1") << 0 << 0 << compound;
    QTest::newRow("keyword inside a block") << QByteArray("Repeat 3\n\tRight 1") << 1 << 2 << keyword;
    QTest::newRow("abbreviation") << QByteArray("fo 10") << 0 << 1 << keyword;
    QTest::newRow("argument is plain") << QByteArray("Forward 10") << 0 << 8 << plain;
    // The same word is coloured by its use: "Width = 3" assigns to a variable and stays plain,
    // while "Width 3" in the next row is the command.
    QTest::newRow("assignment named like a keyword") << QByteArray("Width = 3") << 0 << 0 << plain;
    QTest::newRow("keyword with a number") << QByteArray("Width 3") << 0 << 0 << keyword;
    QTest::newRow("comment") << QByteArray("x = 1 // note") << 0 << 8 << comment;
    // Column 8 is the first of the two slashes, which lie within the quotes and so must not start
    // a comment.
    QTest::newRow("slashes in a string") << QByteArray("Print \"a//b\"") << 0 << 8 << plain;
    QTest::newRow("continued comment") << QByteArray("// a \\\nForward 1") << 1 << 0 << comment;
}

void EditViewTest::colours() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QColor, colour);
    Editor e(text.toStdString());
    QCOMPARE(ColourAt(e.doc, line, column), colour);
}

// ---- source tools

void EditViewTest::commentUncommentWithUndo_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lastLine"); // the selection ends at the start of this line
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("three plain lines are commented")
        << QByteArray("a = 1\nb = 2\nc = 3\nd = 4") << 2 << QByteArray("//a = 1\n//b = 2\n//c = 3\nd = 4");
    // One commented line in three is enough to make the command uncomment. In the next row one in
    // four is not, so all four end up commented, and the line that had its slashes does not get a
    // second pair.
    QTest::newRow("one of three commented is uncommented")
        << QByteArray("//a = 1\nb = 2\nc = 3\nd = 4") << 2 << QByteArray("a = 1\nb = 2\nc = 3\nd = 4");
    QTest::newRow("one of four commented: all four commented")
        << QByteArray("//a = 1\nb = 2\nc = 3\nd = 4") << 3
        << QByteArray("//a = 1\n//b = 2\n//c = 3\n//d = 4");
}

void EditViewTest::commentUncommentWithUndo() {
    QFETCH(QByteArray, text);
    QFETCH(int, lastLine);
    QFETCH(QByteArray, expected);
    Editor e(text.toStdString());
    e.selectLines(0, lastLine);
    e.view->CommentUncomment();
    QCOMPARE(Bytes(e.text()), expected);
    // A single Undo has to restore all the lines, so the command must change them as one edit.
    e.view->Undo();
    QCOMPARE(Bytes(e.text()), text);
}

void EditViewTest::indentRightOnTheSelectedLines() {
    Editor e("a = 1\nb = 2\nc = 3");
    e.selectLines(0, 2); // ends at the start of line 2, which stays
    e.view->IndentRight();
    QCOMPARE(Bytes(e.text()), QByteArray("\ta = 1\n\tb = 2\nc = 3"));
    // The selection now covers the two changed lines, including the new tab but not the last line
    // end. IndentLeft() below relies on this to act on the same lines and bring the text back.
    QCOMPARE(e.selected(), QStringLiteral("\ta = 1\u2029\tb = 2"));
    e.view->IndentLeft();
    QCOMPARE(Bytes(e.text()), QByteArray("a = 1\nb = 2\nc = 3"));
}

// Beautify spells out and capitalises the commands, so "fo" becomes "Forward" and "rIGHT" becomes
// "Right". The indentation of two blanks, the CR LF line ends and the assignments stay as they
// are.
void EditViewTest::beautifyAndUndo() {
    const QByteArray text("repeat 2\r\n  fo 10; rIGHT 90\r\nWidth = 3\r\nx = 1");
    Editor e(text.toStdString());
    e.view->selectAll();
    e.view->Beautify();
    QCOMPARE(Bytes(e.text()), QByteArray("Repeat 2\r\n  Forward 10; Right 90\r\nWidth = 3\r\nx = 1"));
    QCOMPARE(e.view->textCursor().position(), 0);
    e.view->Undo();
    QCOMPARE(Bytes(e.text()), text);
}

// ---- refusals

void EditViewTest::refusals_data() {
    // The number picks the case of the switch in refusals(). A row without a case there would do
    // nothing and fail on the count of boxes.
    QTest::addColumn<int>("command");
    QTest::newRow("typing") << 0;
    QTest::newRow("paste") << 1;
    QTest::newRow("indent right") << 2;
    QTest::newRow("comment") << 3;
    QTest::newRow("beautify") << 4;
    QTest::newRow("insert pi") << 5;
    QTest::newRow("undo") << 6;
    QTest::newRow("replace") << 7;
    QTest::newRow("replace all") << 8;
}

void EditViewTest::refusals() {
    QFETCH(int, command);
    Editor e("Forward 1");
    e.caret(0, 9);
    // Typed before the run starts, for two reasons: the undo row needs something to undo, and the
    // text becomes "Forward 1 " with a blank at its end, which the replace row searches for.
    QTest::keyClicks(e.view.get(), QStringLiteral(" "));
    e.host.running = true;
    const std::string before = e.text();
    const QStringList shown = AnswerModals([&] {
        switch (command) {
        case 0:
            QTest::keyClick(e.view.get(), Qt::Key_A);
            break;
        case 1:
            e.view->Paste();
            break;
        case 2:
            e.view->IndentRight();
            break;
        case 3:
            e.view->CommentUncomment();
            break;
        case 4:
            e.view->Beautify();
            break;
        case 5:
            e.view->InsertPi();
            break;
        case 6:
            e.view->Undo();
            break;
        case 7:
            // The whole text is selected so that the selection is a match. Otherwise Replace would
            // only search, and there would be no change to refuse.
            e.view->selectAll();
            e.view->ReplaceNext({QStringLiteral("Forward 1 "), {}}, QStringLiteral("x"));
            break;
        case 8:
            e.view->ReplaceAll({QStringLiteral("Forward"), {}}, QStringLiteral("x"));
            break;
        }
    });
    QCOMPARE(e.text(), before);
    // Exactly one box: a command must not ask twice on its way through the view, nor refuse in
    // silence.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(
        shown[0].startsWith(QLatin1String("You cannot edit a program while another program is running.")),
        qPrintable(shown[0]));
}

void EditViewTest::readOnlyFileRefusesTyping() {
    const QString path = m_dir.filePath(QStringLiteral("locked.SX"));
    QVERIFY(WriteBytes(path, "Forward 1\r\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Editor e({}, path);
    QVERIFY(e.loaded);
    QVERIFY(e.doc.readOnly());
    // Read-only comes first, even while a program runs.
    e.host.running = true;
    // Three attempts by different routes, a key, a tool and Replace All, each of which must open a
    // box of its own with the same text.
    const QStringList shown = AnswerModals([&] {
        QTest::keyClick(e.view.get(), Qt::Key_A);
        e.view->IndentRight();
        e.view->ReplaceAll({QStringLiteral("Forward"), {}}, QStringLiteral("x"));
    });
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0].startsWith(QLatin1String("The file is read-only and therefore cannot be modified.")));
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(shown[2], shown[0]);
    QCOMPARE(Bytes(e.text()), QByteArray("Forward 1\r\n"));
    // A refused edit must not mark the document as modified, or the title would end in " *".
    QVERIFY(!e.view->frameTitle().endsWith(QLatin1String(" *")));
}

// ---- Go and RunMe

void EditViewTest::goWithCompileErrorSelectsTheStatement() {
    Editor e("x = 1\r\nForward 1, 2\r\ny = 2\r\n");
    const QStringList shown = AnswerModals([&] { e.view->Go(); });
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QLatin1String("Forward")), qPrintable(shown[0]));
    QCOMPARE(e.host.runs, 0);
    QCOMPARE(e.host.locations.size(), size_t(1));
    // A document that has no file is named by ">" and its title in the location of an error.
    QCOMPARE(QString::fromStdString(e.host.locations[0].sourceName), QStringLiteral(">Untitled1"));
    // Offsets count CR LF as two bytes; the selection lands on the statement all the same.
    QCOMPARE(e.selected(), QStringLiteral("Forward 1, 2"));
}

void EditViewTest::goRunsTheCompiledProgram() {
    Editor e("Function twice(n)\r\n\tReturn 2 * n\r\nx = twice(3)\r\n");
    e.view->Go();
    QCOMPARE(e.host.runs, 1);
    // The host has already destroyed the program by now, so the function is found only because
    // compiling put it into the host's environment.
    QVERIFY(e.host.env.FindFunction("twice") != nullptr);
}

// The folder and file name hold blanks, quotes and characters that a shell would interpret. The
// path must still arrive as one unchanged argument in place of "%", and the quoted 'my run' as one
// argument without its quotes.
void EditViewTest::runMeStartsTheCommandWithThePath() {
    const QString folder = m_dir.filePath(QStringLiteral("a dir; $(x)"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/it's \"mine\".SX");
    QVERIFY(WriteBytes(path, "//RunMe: viewer --file % --title 'my run'\r\nForward 1\r\n"));
    Editor e({}, path);
    QVERIFY(e.loaded);
    e.caret(2, 0);
    QTest::keyClicks(e.view.get(), QStringLiteral("x = 1")); // modified: saved before the start
    e.view->Go();
    // The changed document is saved once before the command starts, so the command reads the
    // current text. The program itself is not run by Go, hence no runs.
    QCOMPARE(e.host.saves, 1);
    QCOMPARE(e.host.runs, 0);
    QCOMPARE(e.host.started.size(), size_t(1));
    QCOMPARE(e.host.started[0].program, QStringLiteral("viewer"));
    QCOMPARE(e.host.started[0].arguments, (QStringList{QStringLiteral("--file"), path,
                                                       QStringLiteral("--title"), QStringLiteral("my run")}));
}

// There is no file yet whose path could replace "%", so Go must refuse, and neither start the
// command nor fall back to running the program.
void EditViewTest::runMeRefusesUnsavedDocuments() {
    Editor e("//RunMe: viewer %\r\nForward 1\r\n");
    const QStringList shown = AnswerModals([&] { e.view->Go(); });
    QCOMPARE(shown, QStringList{QStringLiteral(
                        "You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.")});
    QVERIFY(e.host.started.empty());
    QCOMPARE(e.host.runs, 0);
}

// ---- bytes

void EditViewTest::insertPiInsertsItsByte() {
    Editor e("x = ");
    e.caret(0, 4);
    e.view->InsertPi();
    // Pi is stored as the single byte 0xB9, while the view shows U+03C0, as the next check says.
    QCOMPARE(Bytes(e.text()), QByteArray("x = \xb9"));
    QCOMPARE(e.doc.textDocument()->firstBlock().text(), QStringLiteral("x = \u03c0"));
}

void EditViewTest::everyByteSurvivesOpenEditAndSave() {
    // Bytes 1 to 255 in order (so a lone LF and a lone CR among them), then lines ending in
    // CR LF, and a last line without a line end.
    std::string text;
    for (int b = 1; b < 256; ++b)
        text.push_back(char(b));
    text += "\r\nx = 1\r\nForward 2";
    const QString path = m_dir.filePath(QStringLiteral("bytes.SX"));
    QVERIFY(WriteBytes(path, text));
    Editor e({}, path);
    QVERIFY(e.loaded);
    QCOMPARE(e.text(), text);
    e.caret(3, 5);
    QTest::keyClicks(e.view.get(), QStringLiteral("0"));
    std::string expected = text;
    // Finds the "1" from the back: the last line with the CR LF before it is 11 bytes, and one
    // more step back is the digit. It becomes "10", as typed.
    expected.replace(expected.size() - std::string_view("\r\nForward 2").size() - 1, 1, "10");
    QCOMPARE(e.text(), expected);

    const QString saved = m_dir.filePath(QStringLiteral("bytes-saved.SX"));
    QVERIFY(e.doc.Save(saved).saved);
    const QByteArray file = ReadBytes(saved);
    // Save puts a header before the text, so only the end of the file is compared. Loading it
    // again below must take the header off.
    QVERIFY2(file.endsWith(Bytes(expected)), "the text follows the header byte for byte");
    QVERIFY(file.startsWith("//*\x02"));
    SX_Doc again;
    QString error;
    QVERIFY(again.Load(saved, &error));
    QCOMPARE(again.Text(), expected);
}

void EditViewTest::operatorBytesShowAsSymbols() {
    // The opposite way from typing: bytes set as program text must show as the symbols they stand
    // for, so that the user sees U+2260 where the file has 0xAD.
    Editor e("If a \xad b\nIf a \xb2 b \xb3 \xb9");
    QCOMPARE(e.doc.textDocument()->firstBlock().text(), QStringLiteral("If a \u2260 b"));
    QCOMPARE(e.doc.textDocument()->lastBlock().text(), QStringLiteral("If a \u2264 b \u2265 \u03c0"));
}

void EditViewTest::titleNamesFileAndFolder() {
    const QString path = m_dir.filePath(QStringLiteral("named.SX"));
    QVERIFY(WriteBytes(path, "x = 1\r\n"));
    Editor e({}, path);
    // absolutePath() has no slash at its end, while the title shows one.
    const QString folder = QFileInfo(path).absolutePath() + u'/';
    QCOMPARE(e.view->frameTitle(), QStringLiteral("named.SX (directory=%1)").arg(folder));
    QTest::keyClicks(e.view.get(), QStringLiteral("y"));
    QCOMPARE(e.view->frameTitle(), QStringLiteral("named.SX (directory=%1) *").arg(folder));
}

void EditViewTest::damagedTextIsReportedOnce() {
    const QString path = m_dir.filePath(QStringLiteral("damaged.SX"));
    {
        // Saves a file whose checksum fits its text. The inner block destroys this editor before
        // the bytes on disk are changed.
        Editor e("x = 1\r\n");
        QVERIFY(e.doc.Save(path).saved);
    }
    // The same length of text, other bytes: the saved checksum no longer fits.
    QByteArray file = ReadBytes(path);
    // Only the text after the header changes, so the header keeps the checksum of "x = 1".
    file.replace("x = 1\r\n", "x = 2\r\n");
    QVERIFY(WriteBytes(path, std::string_view(file.constData(), size_t(file.size()))));
    QStringList shown;
    std::unique_ptr<Editor> e;
    // The box opens from OnInitialUpdate() within Editor's constructor, so the editor has to be
    // built inside AnswerModals. The pointer lets it live on after the action.
    shown = AnswerModals([&] { e = std::make_unique<Editor>(std::string_view(), path); });
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].startsWith(QLatin1String("This file is damaged.")));
    QCOMPARE(Bytes(e->text()), QByteArray("x = 2\r\n"));
    // Checked once: saving and showing the text again says nothing.
    QVERIFY(AnswerModals([&] { e->view->OnInitialUpdate(); }).isEmpty());
}

void EditViewTest::pastedFilesAreRefusedAndTextIsKept() {
    Editor e("x = 1");
    e.caret(0, 5);
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("picture.BMP")))});
    // The clipboard takes ownership of the data, so it is not deleted here. The picture file does
    // not exist; having a file URL is enough for the paste to be refused.
    QApplication::clipboard()->setMimeData(files);
    const QStringList shown = AnswerModals([&] { e.view->Paste(); });
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].startsWith(QLatin1String("You cannot drag files into an Edit window.")));
    QCOMPARE(Bytes(e.text()), QByteArray("x = 1"));

    // The refused paste left the caret at the end of the line, so "0" makes "x = 10". The LF
    // becomes CR LF, U+2260 its operator byte, and U+4E2D, which has no byte, a "?" that the
    // status bar reports.
    QApplication::clipboard()->setText(QStringLiteral("0\n\u2260\u4e2d"));
    e.view->Paste();
    QCOMPARE(Bytes(e.text()), QByteArray("x = 10\r\n\xad?"));
    QVERIFY(e.host.status.contains(QLatin1String("\"?\"")));
}

void EditViewTest::filesWithTooLongALineAreRefused_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("refusal");
    // The limit is 1048576 characters without the line end. A line of exactly that length is
    // accepted, and one more gives the 1048577 named in the message.
    const qsizetype most = qsizetype(kMaxLineLength);
    QTest::newRow("at the limit") << QByteArray("\r\n") << most << QString();
    QTest::newRow("over it, CR LF") << QByteArray("\r\n") << most + 1
                                    << QStringLiteral("Line 2 has 1048577 characters: an Edit window holds "
                                                      "lines of up to 1048576 characters.");
    QTest::newRow("far over it, lone CR") << QByteArray("\r") << 3 * most
                                          << QStringLiteral("Line 2 has 3145728 characters: an Edit window "
                                                            "holds lines of up to 1048576 characters.");
}

void EditViewTest::filesWithTooLongALineAreRefused() {
    QFETCH(QByteArray, lineEnd);
    QFETCH(qsizetype, length);
    QFETCH(QString, refusal);
    // The second line is "// " and length - 3 letters, so it has exactly length characters.
    const QByteArray text = "x = 1" + lineEnd + "// " + QByteArray(length - 3, 'a') + lineEnd + "y = 2";
    const QString path = m_dir.filePath(QStringLiteral("long.SX"));
    QVERIFY(WriteBytes(path, std::string_view(text.constData(), size_t(text.size()))));
    SX_Doc doc;
    QString error;
    QCOMPARE(doc.Load(path, &error), refusal.isEmpty());
    QCOMPARE(error, refusal);
    // A refused load leaves the document with its single empty line, not with part of the file.
    QCOMPARE(doc.textDocument()->blockCount(), refusal.isEmpty() ? 3 : 1);
}

void EditViewTest::pastesMakingTooLongALineAreRefused_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("refused");
    const qsizetype most = qsizetype(kMaxLineLength);
    // Pasted after "x = " on the line "x = 1".
    QTest::newRow("filling the line") << QString(most - 5, u'a') << false;
    QTest::newRow("one over with the line's own") << QString(most - 4, u'a') << true;
    // The long line does not touch the text around the caret, so the check has to look at each
    // pasted line and not only at the first and last.
    QTest::newRow("a long line between short ones")
        << QStringLiteral("1\n") + QString(most + 1, u'a') + QStringLiteral("\n2") << true;
    // Two lines reach the limit and none passes it: "x = " with most - 4 letters, and most - 1
    // letters with the "1" that followed the caret. The paste as a whole may be longer than one
    // line may be.
    QTest::newRow("long lines apart") << QString(most - 4, u'a') + u'\r' + QString(most - 1, u'a') << false;
}

void EditViewTest::pastesMakingTooLongALineAreRefused() {
    QFETCH(QString, pasted);
    QFETCH(bool, refused);
    Editor e("x = 1\r\ny = 2");
    e.caret(0, 4);
    QApplication::clipboard()->setText(pasted);
    const QStringList shown = AnswerModals([&] { e.view->Paste(); });
    QCOMPARE(shown.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY2(shown[0].endsWith(QLatin1String("an Edit window holds lines of up to 1048576 characters.")),
                 qPrintable(shown[0].left(200)));
        QCOMPARE(Bytes(e.text()), QByteArray("x = 1\r\ny = 2"));
    } else {
        // Two lines to begin with and one more for each pasted CR. The row that pastes LF is
        // refused, so counting CR is enough.
        QCOMPARE(e.doc.textDocument()->blockCount(), 2 + int(pasted.count(u'\r')));
    }
}

// ---- Find and Replace

void EditViewTest::findNextWalksTheMatches_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("up");
    // Selection starts after each Find Next from the top; -1 is "not found".
    QTest::addColumn<QList<int>>("starts");

    // Text: "x = 1\r\nX = 2\r\nxy = x\r\n" (positions: line 1 starts at 6, line 2 at 12).
    QTest::newRow("down, wrapping") << "x" << false << false << false << QList<int>{0, 6, 12, 17, 0};
    QTest::newRow("up, wrapping") << "x" << false << false << true << QList<int>{17, 12, 6, 0, 17};
    // The capital X at 6 is the only match, so the second search wraps round and finds the same
    // one again.
    QTest::newRow("match case") << "X" << true << false << false << QList<int>{6, 6};
    // The x of "xy" at 12 is part of a longer word and is passed over.
    QTest::newRow("whole word") << "x" << false << true << false << QList<int>{0, 6, 17, 0};
    QTest::newRow("not found") << "z" << false << false << false << QList<int>{-1, -1};
    QTest::newRow("characters program text cannot hold")
        << QStringLiteral("\u0416") << false << false << false << QList<int>{-1};
}

void EditViewTest::findNextWalksTheMatches() {
    QFETCH(QString, what);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, up);
    QFETCH(QList<int>, starts);
    Editor e("x = 1\r\nX = 2\r\nxy = x\r\n");
    e.caret(0, 0);
    SX_Search search{what, {}};
    search.options.matchCase = matchCase ? SX_FindCase::Match : SX_FindCase::Ignore;
    search.options.word = wholeWord ? SX_FindWord::Whole : SX_FindWord::Part;
    search.options.direction = up ? SX_FindDirection::Up : SX_FindDirection::Down;
    // Each search goes on from the selection the last one left, so the starts hold only as a
    // sequence. The selection before the call is kept to show that a failed search does not move
    // it.
    for (int i = 0; i < starts.size(); ++i) {
        const int before = e.view->textCursor().selectionStart();
        SX_FindOutcome outcome = SX_FindOutcome::Found;
        const QStringList shown = AnswerModals([&] { outcome = e.view->FindNext(search); });
        if (starts[i] < 0) {
            QCOMPARE(outcome, SX_FindOutcome::NotFound);
            QCOMPARE(shown, QStringList{QStringLiteral("Cannot find \"%1\".").arg(what)});
            QCOMPARE(e.view->textCursor().selectionStart(), before);
            continue;
        }
        QVERIFY(shown.isEmpty());
        QCOMPARE(e.view->textCursor().selectionStart(), starts[i]);
        QCOMPARE(e.selected().compare(what, Qt::CaseInsensitive), 0);
        // Going on past an end is told in the status bar.
        // From the caret at the very start, searching up goes on at the end at once.
        const int previous = i == 0 ? 0 : starts[i - 1];
        // A search that wraps does not get beyond the last start: down from 17 to 0, or from 6 to
        // 6 for a single match. The test on i spares the first search down, which finds 0 from 0
        // without wrapping.
        const bool wrapped = up ? starts[i] >= previous : i > 0 && starts[i] <= previous;
        QCOMPARE(outcome, wrapped ? SX_FindOutcome::Wrapped : SX_FindOutcome::Found);
        if (wrapped)
            QVERIFY2(e.host.status.startsWith(QLatin1String("Passed the")), qPrintable(e.host.status));
    }
}

void EditViewTest::replaceAllIsOneUndoStep() {
    const std::string original = "Forward 10\r\nforward 20\r\nForwarding\r\nIf a <> b\r\n";
    Editor e(original);
    SX_Search search{QStringLiteral("FORWARD"), {}};
    search.options.word = SX_FindWord::Whole;
    // "FORWARD" matches in either case by default, so both commands are replaced; "Forwarding" is
    // not, because whole words are asked for.
    QCOMPARE(e.view->ReplaceAll(search, QStringLiteral("Fd")), 2);
    QCOMPARE(e.text(), std::string("Fd 10\r\nFd 20\r\nForwarding\r\nIf a <> b\r\n"));
    QCOMPARE(e.host.status, QStringLiteral("Replaced 2 occurrences."));
    // The replacement is program text: the symbol becomes its operator byte.
    QCOMPARE(e.view->ReplaceAll({QStringLiteral("<>"), {}}, QStringLiteral("\u2260")), 1);
    QCOMPARE(Bytes(e.text()), QByteArray("Fd 10\r\nFd 20\r\nForwarding\r\nIf a \xAD b\r\n"));
    // Two calls of ReplaceAll made two undo steps. The first held two replacements, and one Undo
    // takes both back.
    e.view->Undo();
    e.view->Undo();
    QCOMPARE(e.text(), original);
    // Nothing to replace: told, and nothing changes.
    int count = -1;
    const QStringList shown = AnswerModals([&] {
        count = e.view->ReplaceAll({QStringLiteral("zz"), {}}, "y");
    });
    QCOMPARE(count, 0);
    QCOMPARE(shown, QStringList{QStringLiteral("Cannot find \"zz\".")});
    QCOMPARE(e.text(), original);
}

void EditViewTest::replaceTakesTheSelectedMatchThenFindsTheNext() {
    Editor e("a b\r\na\r\n");
    const SX_Search search{QStringLiteral("a"), {}};
    e.caret(0, 2);
    // A selection that is no match is left alone: Replace only finds.
    QCOMPARE(e.view->ReplaceNext(search, QStringLiteral("cc")), SX_FindOutcome::Found);
    QCOMPARE(e.text(), std::string("a b\r\na\r\n"));
    // Position 4 is the "a" of the second line: three characters and one line end come before it.
    QCOMPARE(e.view->textCursor().selectionStart(), 4);
    // Now the selection is a match, so it becomes "cc" before the search goes on. Nothing follows
    // it, so the search wraps to the "a" at 0, which is only selected and not yet replaced.
    QCOMPARE(e.view->ReplaceNext(search, QStringLiteral("cc")), SX_FindOutcome::Wrapped);
    QCOMPARE(e.text(), std::string("a b\r\ncc\r\n"));
    QCOMPARE(e.view->textCursor().selectionStart(), 0);
    QCOMPARE(e.selected(), QStringLiteral("a"));
    e.view->Undo();
    QCOMPARE(e.text(), std::string("a b\r\na\r\n"));
}

// ---- keys, errors, redo and zoom

void EditViewTest::commandKeysWithACharacterTypeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    const int ctrl = int(Qt::ControlModifier);
    // A key held with Ctrl or Alt may still carry its character as text, as the event here does.
    // The view must not type it, or a zoom key would put "=" into the program.
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << "=" << QByteArray("Right 9");
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << (ctrl | int(Qt::ShiftModifier)) << "+"
                            << QByteArray("Right 9");
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << "-" << QByteArray("Right 9");
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "1" << QByteArray("Right 9");
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << "1" << QByteArray("Right 9");
    // Some keyboards type characters with AltGr, which arrives as Ctrl and Alt together.
    QTest::newRow("AltGr+q types @") << int(Qt::Key_At) << (ctrl | int(Qt::AltModifier)) << "@"
                                     << QByteArray("Right 9@");
    QTest::newRow("Shift+= types +") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "+"
                                     << QByteArray("Right 9+");
}

void EditViewTest::commandKeysWithACharacterTypeNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    Editor e("Right 9");
    e.caret(0, 7);
    // Built by hand so that key, modifiers and text are exactly those of the row, whatever the
    // platform would send for such a key press.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(e.view.get(), &press);
    QCOMPARE(Bytes(e.text()), expected);
}

void EditViewTest::compileErrorBoxSaysWhereAndSuggests_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("selected");
    QTest::newRow("misspelt keyword")
        << QByteArray("x = 1\r\nFoward 10\r\n") << "cannot understand \"Foward\"."
        << "line 2\nDid you mean Forward?"
        << "Foward 10";
    QTest::newRow("no keyword near") << QByteArray("x = 1\r\n\r\nXyzzy 10\r\n")
                                     << "cannot understand \"Xyzzy\"."
                                     << "line 3"
                                     << "Xyzzy 10";
    // The selection starts after the indentation, so typing over it keeps the statement in
    // its block.
    QTest::newRow("indented statement")
        << QByteArray("Repeat 2\r\n\tForward 1, 2\r\n") << "the \"Forward\" command cannot have 2 arguments."
        << "line 2"
        << "Forward 1, 2";
}

void EditViewTest::compileErrorBoxSaysWhereAndSuggests() {
    QFETCH(QByteArray, program);
    QFETCH(QString, message);
    QFETCH(QString, details);
    QFETCH(QString, selected);
    Editor e(program.toStdString());
    const std::vector<ErrorBox> boxes = ErrorBoxes([&] { e.view->Go(); });
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].title, QStringLiteral("Compile Error"));
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].details, details);
    QCOMPARE(e.selected(), selected);
    // The keyboard is back in the view once the box has closed.
    QTRY_COMPARE(QApplication::focusWidget(), e.view.get());
}

void EditViewTest::redoAfterUndo() {
    Editor e("Right 9");
    e.caret(0, 7);
    TypeText(e.view.get(), QStringLiteral("0"));
    e.view->Undo();
    QCOMPARE(e.text(), std::string("Right 9"));
    e.view->Redo();
    QCOMPARE(e.text(), std::string("Right 90"));
    // Undone once more so that there is again something to redo; without it the refusal below
    // would prove nothing.
    e.view->Undo();
    // Redo edits the text, so it is refused as typing is.
    e.doc.setReadOnly(true);
    const QStringList shown = AnswerModals([&] { e.view->Redo(); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(e.text(), std::string("Right 9"));
}

void EditViewTest::zoomedFontSteps_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    QTest::newRow("in from the start") << 10 << 1 << 11;
    QTest::newRow("out from the start") << 10 << -1 << 9;
    // Up to 12 the rows step by one point, and from there the next size is 14. A size between the
    // steps, such as 13, goes to its neighbour on the side asked for: 14 up or 12 down.
    QTest::newRow("in past 12 in bigger steps") << 12 << 1 << 14;
    QTest::newRow("in from between steps") << 13 << 1 << 14;
    QTest::newRow("out from between steps") << 13 << -1 << 12;
    // At either end of the sizes, 48 and 6, a further step answers the same size.
    QTest::newRow("in at the largest stays") << 48 << 1 << 48;
    QTest::newRow("out at the smallest stays") << 6 << -1 << 6;
}

void EditViewTest::zoomedFontSteps() {
    QFETCH(int, points);
    QFETCH(int, direction);
    QFETCH(int, expected);
    QCOMPARE(SX_EditView::ZoomedFontPoints(points, direction), expected);
    // The view takes the size with tab stops of four of its characters.
    Editor e("\tRight 9");
    e.view->SetFontPoints(expected);
    QCOMPARE(e.view->font().pointSize(), expected);
    // The font is of fixed pitch, so the width of four zeros is that of any four characters. The
    // tab stops must be set again with each size, or the indentation would no longer line up.
    QCOMPARE(e.view->tabStopDistance(),
             QFontMetricsF(e.view->font()).horizontalAdvance(QStringLiteral("0000")));
}

// Makes the QApplication that the views, the clipboard and the message boxes need, then runs the
// slots of EditViewTest. The .moc include after it is needed because a class with Q_OBJECT is
// declared in this .cpp and not in a header.
QTEST_MAIN(EditViewTest)
#include "editview_test.moc"
