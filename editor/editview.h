#pragma once
// SX_EditView: the source window of a program document. A plain-text view in a fixed-pitch
// font with syntax colouring, smart indentation, the source tools, and Go.
//
// Every change to the text is refused, before anything changes, while the document is
// read-only (Windows 24) or a program runs or is paused (Windows 65). Text enters only in the
// source view's code page: a character without a byte becomes "?".

#include "editor/sourcetools.h"
#include "editor/textsearch.h"
#include "lang/cmdtable.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <memory>
#include <span>
#include <string>
#include <vector>

class SX_Doc;
class SX_EditHost;
class SX_Highlighter;
class SX_LineNumberArea;
class SX_Program;
class SX_RunView;

enum class SX_Report { Silent, Show };
enum class SX_FindOutcome { Found, Wrapped, NotFound, Refused };

class SX_EditView : public QPlainTextEdit {
    Q_OBJECT
public:
    SX_EditView(SX_Doc& doc, SX_EditHost& host, QWidget* parent = nullptr);
    ~SX_EditView() override;

    SX_Doc& doc() const { return m_doc; }

    // Set-up once the view is in its frame: font, tab stops, checksum check, title, read-only.
    void OnInitialUpdate();
    // Shows the source in the fixed-pitch font at [points], with tab stops to match.
    void SetFontPoints(int points);
    // The font size one zoom step from [points]: the next larger for a positive [direction],
    // the next smaller for a negative one, within the sizes offered.
    static int ZoomedFontPoints(int points, int direction);
    // The frame's title: "name (directory=folder)" or the document's title, and " *" while
    // the document is modified.
    QString frameTitle() const;

    // Editing is allowed now. With SX_Report::Show a refusal tells the user why.
    bool CanEdit(SX_Report report) const;

    // Commands of the Edit and Tools menus and Go.
    void Cut();
    void Paste();
    void Undo();
    void Redo();
    void IndentRight();
    void IndentLeft();
    void CommentUncomment();
    void Beautify();
    void InsertPi();
    void Go();
    // Go, comparing the run with the target file [path] when it ends; a target that cannot be
    // read is said so and nothing runs. False when nothing ran.
    bool CheckAgainstTarget(const QString& path);
    // Puts [text] from a tool dialog in place of the selection, refused as typing is.
    void InsertToolText(const QString& text);

    // Find Next: selects the next match of [search] after the selection, going on from the
    // other end of the text when needed (told in the status bar). A text found nowhere is
    // reported in a message box and leaves the selection as it was.
    SX_FindOutcome FindNext(const SX_Search& search);
    // Replace: a selection that is a match becomes [with]; then the next match is found.
    SX_FindOutcome ReplaceNext(const SX_Search& search, const QString& with);
    // Replace All, as one undo step; answers how many matches were replaced.
    int ReplaceAll(const SX_Search& search, const QString& with);

    // Compiles the text ([text] receives the bytes compiled). After a compile error it shows
    // the error, asks for its statement to be selected and answers null.
    std::unique_ptr<SX_Program> CompileProgram(bool definitions, std::string* text = nullptr);

    // Selects bytes [from, to) of the document's text and shows them.
    void SelectSource(int from, int to);

    // The RUN window of this view's last Go, or null.
    SX_RunView* runView() const;

    // The gutter of line numbers, in every edit view (shown unless turned off).
    static void SetLineNumbersShown(bool shown);
    static bool lineNumbersShown();
    // The caret's line and column, counted from 1.
    QPoint caretLineColumn() const;

    // The statement a slowed run is at: bytes [from, to) shown behind the text and scrolled
    // into view, leaving the caret and the selection alone. Cleared when the run goes on at
    // full speed or ends.
    void ShowRunningStatement(int from, int to);
    void ClearRunningStatement();
    // The first line (from 1) of the statement shown as running, or 0.
    int runningLine() const;

signals:
    void titleChanged(const QString& title);
    // A statement on [line] is shown as running (0: none is shown any more).
    void runningLineChanged(int line);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The caret's line and column as the view's accessible description, told as it moves.
    void AnnounceCaret();
    friend class SX_LineNumberArea;
    struct KeywordScan {
        bool found = false;
        Opcode first = Opcode::Unset;
        bool lastCompound = false;
    };

    int LineOf(int position) const;
    int StatementStartLine(int line) const;
    int StatementEndLine(int line) const;
    std::vector<std::string> LineTexts(int first, int last) const;
    // Finds the keywords of lines [first, last] and shows the first one's syntax line.
    KeywordScan ShowSyntaxOf(int first, int last);
    void ApplyLineEdits(const std::vector<SX_LineEdit>& edits);
    void SelectLines(int first, int last);
    // Indent Right and Left: applies [edits] to the whole statements the selection touches,
    // selects their lines and shows the first keyword's syntax.
    using IndentEdits = std::vector<SX_LineEdit> (*)(std::span<const std::string> lines, int firstLine);
    void IndentStatements(IndentEdits edits);
    // Inserts [text] at the caret as one edit, after turning it into the source code page;
    // true when characters without a byte became "?". Refuses it, with a message, when a line
    // would get longer than an edit window holds.
    bool InsertSourceText(const QString& text);
    // The refusal of inserting [text] over the selection when a line would get longer than an
    // edit window holds; empty when it fits.
    QString LongLineAfterInsert(const QString& text) const;
    void ShowReplacedNote();
    void ShowNotFound(const SX_Search& search);
    bool TrySmartIndent(SX_IndentKey key);
    void HandleEnter();

    // The gutter and the caret line's highlight (linenumbers.cpp).
    void SetUpGutter();
    int LineNumberAreaWidth() const;
    void UpdateGutter();
    void PlaceGutter();
    void PaintLineNumbers(QPaintEvent& e);
    // The caret's line and the running statement, behind the text.
    void HighlightCaretLine();

    SX_Doc& m_doc;
    SX_EditHost& m_host;
    SX_Highlighter* m_highlighter;
    QPointer<SX_RunView> m_runView;
    SX_LineNumberArea* m_lineNumbers = nullptr;
    QTextCursor m_running; // null while no statement is shown as running
};
