// The source view: typing, colouring and indentation, the source tools, Go and RunMe mode.

#include "editor/editview.h"
#include "platform/desktop/language.h"

#include "builtins/commands.h"
#include "core/messages.h"
#include "editor/doc.h"
#include "editor/edithost.h"
#include "editor/highlighter.h"
#include "editor/runme.h"
#include "editor/sourcecolour.h"
#include "editor/texts.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/desktop/textcodec.h"
#include "runhost/errdialog.h"
#include "runhost/messagebox.h"
#include "runhost/runink.h"
#include "runhost/runview.h"
#include "tools/grading.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr int kStatusSeconds = 10;
// A tab stop spans this many digits of the source font; SetFontPoints turns the count into pixels.
constexpr int kTabColumns = 4;
// The source font sizes zooming steps through.
constexpr int kFontSteps[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 48};
constexpr char16_t kPi = 0x03C0;

// [text] as the source view can hold it; [replaced] counts the characters that became "?".
QString SourceText(const QString& text, size_t* replaced) {
    // Both separators become line feeds before the code page conversion, so it sees ordinary line
    // breaks and they are not counted as characters that had to be replaced.
    QString plain = text;
    plain.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
    // The round trip through the code page leaves just the characters that the document's bytes
    // can hold, so what is inserted here is what Text() can later give back.
    return TextToQString(TextFromQString(plain, SX_CodePage::Source, replaced), SX_CodePage::Source);
}

// The line's bytes without a line end, which block.text() leaves out. Callers use offsets into
// these bytes as columns in the block, so one byte has to stand for one character.
std::string LineBytes(const QTextBlock& block) {
    return TextFromQString(block.text(), SX_CodePage::Source);
}

// Keys that change the text when the view handles them.
bool ChangesText(QKeyEvent* e) {
    // These are matched as standard keys because their bindings differ between platforms, and a
    // deletion such as "to the end of the word" produces no printable text that the test at the
    // end could notice.
    static const QKeySequence::StandardKey kEditingKeys[] = {
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
        QKeySequence::Backspace,
        QKeySequence::Delete,
    };
    for (QKeySequence::StandardKey key : kEditingKeys)
        if (e->matches(key)) return true;
    // Checked by key code as well, so these keys count as edits whatever modifiers are held with
    // them.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Tab:
        // Ctrl+Tab moves between windows.
        return !(e->modifiers() & Qt::ControlModifier);
    default:
        break;
    }
    // Any other key is an edit only when it yields a printable character, and a space is one.
    // Arrow and page keys yield no text, so they still move the caret while editing is refused.
    const QString text = e->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// A printable key pressed with Ctrl or Alt that no command took: it types nothing. Ctrl and Alt
// together stand for AltGr on some keyboards, which types characters.
bool TypedWithCommandKey(QKeyEvent* e) {
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const Qt::KeyboardModifiers held = e->modifiers();
    const bool ctrl = held & Qt::ControlModifier;
    const bool alt = held & Qt::AltModifier;
    // Ctrl alone or Alt alone gives true. Both together compare equal and give false, so AltGr
    // characters are typed. The Meta key gives true in any combination.
    return (ctrl != alt) || (held & Qt::MetaModifier);
}

// The key as SmartIndent knows it, or nothing when the key has no indenting role. Shift is not
// among the modifiers tested, so Shift+Space still counts as Space.
std::optional<SX_IndentKey> IndentKeyOf(QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (e->key()) {
    case Qt::Key_Tab:
        return SX_IndentKey::Tab;
    case Qt::Key_Space:
        return SX_IndentKey::Space;
    case Qt::Key_Backspace:
        return SX_IndentKey::Backspace;
    case Qt::Key_Delete:
        return SX_IndentKey::Delete;
    default:
        return std::nullopt;
    }
}

QFont SourceFont(int points) {
    QFont font(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFont holds only what was asked for, while QFontInfo tells which font was really matched.
    // Where Courier New is absent and its substitute is proportional, columns would not line up,
    // so the system's fixed font is taken instead.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // The system font arrives with a size of its own, so the requested one has to be set
        // again.
        font.setPointSize(points);
    }
    return font;
}

} // namespace

SX_EditView::SX_EditView(SX_Doc& doc, SX_EditHost& host, QWidget* parent)
    : QPlainTextEdit(parent), m_doc(doc), m_host(host),
      m_highlighter(new SX_Highlighter(doc.textDocument())) {
    // The view edits the QTextDocument that SX_Doc holds, so the text and its undo history are the
    // document's and Text() sees each change at once.
    setDocument(doc.textDocument());
    // The title carries the " *" mark, so it is built again whenever the modified flag changes.
    connect(&m_doc, &SX_Doc::modifiedChanged, this, [this] { emit titleChanged(frameTitle()); });
    SetUpGutter();
    setAccessibleName(tr("Program source"));
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SX_EditView::AnnounceCaret);
    // No caret movement has been signalled yet, so the first description is set by hand.
    AnnounceCaret();
}

// Keeps the caret's place in the accessible description, where assistive tools such as screen
// readers can find it. caretLineColumn() packs the line into x and the column into y.
void SX_EditView::AnnounceCaret() {
    const QPoint caret = caretLineColumn();
    const QString where = tr("Line %1, column %2").arg(caret.x()).arg(caret.y());
    // An unchanged place is not announced a second time.
    if (where == accessibleDescription()) return;
    setAccessibleDescription(where);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// A RUN window started from this view does not outlive it.
SX_EditView::~SX_EditView() {
    if (m_runView) m_runView->CloseWindow();
}

// Setting the font also raises a FontChange event, through which changeEvent adjusts the gutter.
// The tab distance is kept in pixels, so it must be worked out again for each size.
void SX_EditView::SetFontPoints(int points) {
    const QFont font = SourceFont(points);
    setFont(font);
    setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QString(kTabColumns, u'0')));
}

// Steps to the nearest listed size above or below [points], which need not be a listed size
// itself: 13 goes up to 14 or down to 12. Past the ends nothing moves the wrong way: 48 up stays
// 48, 60 up stays 60 and 5 down stays 5. A direction of 0 counts as down.
int SX_EditView::ZoomedFontPoints(int points, int direction) {
    if (direction > 0) {
        for (int step : kFontSteps)
            if (step > points) return step;
        return std::max(points, kFontSteps[std::size(kFontSteps) - 1]);
    }
    for (auto it = std::rbegin(kFontSteps); it != std::rend(kFontSteps); ++it)
        if (*it < points) return *it;
    return std::min(points, kFontSteps[0]);
}

void SX_EditView::OnInitialUpdate() {
    SetFontPoints(m_host.sourceFontPoints());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);

    const int lines = document()->blockCount();
    // Scans the whole text, so the status bar starts with the syntax of the program's first
    // keyword.
    ShowSyntaxOf(0, lines - 1);

    m_doc.CheckTextChecksum();
    // Opening a document is not an edit, so it starts out unmodified before the title is built
    // below.
    m_doc.SetModified(false);
    if (m_doc.readOnly()) {
        // setReadOnly chooses interaction flags of its own, so the wider set has to be given after
        // it.
        setReadOnly(true);
        // Read-only still lets the caret move, so the text can be read and selected by keyboard.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    emit titleChanged(frameTitle());
}

QString SX_EditView::frameTitle() const {
    QString title =
        m_doc.hasPath()
            ? CatalogueText(WindowsMsg::Title, {m_doc.fileName().toStdString(), m_doc.folder().toStdString()})
            : m_doc.title();
    if (m_doc.isModified()) title += QStringLiteral(" *");
    return title;
}

// The gate that typing, pasting, dropping and the editing commands pass before they touch the
// text. Being read-only is reported ahead of a running program when both hold. With a report other
// than Show it answers without a message box.
bool SX_EditView::CanEdit(SX_Report report) const {
    std::optional<WindowsMsg> refusal;
    if (m_doc.readOnly())
        refusal = WindowsMsg::ReadOnly;
    else if (m_host.RunInProgress())
        refusal = WindowsMsg::RunningNoEdit;
    if (!refusal) return true;
    if (report == SX_Report::Show) ShowWindowsMessage(*refusal);
    return false;
}

SX_RunView* SX_EditView::runView() const {
    return m_runView;
}

// ---- lines and statements

int SX_EditView::LineOf(int position) const {
    // Lines count from 0 here. A position outside the document finds no block and gives -1, which
    // the two methods below raise to 0.
    return document()->findBlock(position).blockNumber();
}

int SX_EditView::StatementStartLine(int line) const {
    QTextBlock block = document()->findBlockByNumber(std::max(line, 0));
    while (block.previous().isValid() && ContinuesOnNextLine(LineBytes(block.previous())))
        block = block.previous();
    return block.blockNumber();
}

int SX_EditView::StatementEndLine(int line) const {
    QTextBlock block = document()->findBlockByNumber(std::max(line, 0));
    while (block.next().isValid() && ContinuesOnNextLine(LineBytes(block)))
        block = block.next();
    return block.blockNumber();
}

// Both ends are included, and element i holds line first + i. The walk stops at the end of the
// document, so the result can be shorter than asked for.
std::vector<std::string> SX_EditView::LineTexts(int first, int last) const {
    std::vector<std::string> lines;
    for (QTextBlock b = document()->findBlockByNumber(first); b.isValid() && b.blockNumber() <= last;
         b = b.next())
        lines.push_back(LineBytes(b));
    return lines;
}

// Runs the colouring scan over the lines to learn their keywords, shows the syntax of the first
// one in the status bar, and reports whether the last one was compound, which HandleEnter needs
// for indentation.
SX_EditView::KeywordScan SX_EditView::ShowSyntaxOf(int first, int last) {
    KeywordScan scan;
    // The scan starts at a statement's first line, where no state is carried in.
    SX_LineState state;
    for (QTextBlock b = document()->findBlockByNumber(StatementStartLine(first));
         b.isValid() && b.blockNumber() <= last; b = b.next()) {
        const SX_LineColours colours = ColourLine(LineBytes(b), state);
        // The state passes from line to line, so it must also be carried through the lines ahead
        // of [first], whose keywords are then skipped.
        state = colours.next;
        if (b.blockNumber() < first) continue;
        for (const SX_KeywordHit& hit : colours.keywords) {
            // Only the first hit sets the opcode, while lastCompound is overwritten by each hit
            // and so ends up describing the last.
            if (!scan.found) scan.first = hit.opcode;
            scan.found = true;
            scan.lastCompound = hit.compound;
        }
    }
    const std::string_view syntax =
        scan.found ? TheCmdTable().StatementInfo(scan.first).syntax : std::string_view();
    m_host.ShowStatusText(TextToQString(syntax), kStatusSeconds);
    return scan;
}

// Applies the edits as a single undo step. They must be in ascending order: working from the last
// one back leaves the lines and columns of those still to come unchanged. An empty list returns
// early and adds nothing to the undo history.
void SX_EditView::ApplyLineEdits(const std::vector<SX_LineEdit>& edits) {
    if (edits.empty()) return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        // With a line starting at position 20, an edit at column 4 that removes 2 characters
        // selects 24 to 26 and types over them. Removing 0 is a plain insertion.
        const int at = document()->findBlockByNumber(it->line).position() + it->column;
        cursor.setPosition(at);
        cursor.setPosition(at + it->removed, QTextCursor::KeepAnchor);
        cursor.insertText(TextToQString(it->inserted, SX_CodePage::Source));
    }
    cursor.endEditBlock();
}

void SX_EditView::SelectLines(int first, int last) {
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(first).position());
    const QTextBlock end = document()->findBlockByNumber(last);
    // A block's length counts its separator, hence the - 1. A last line "abc" starting at 20 has
    // length 4, so the selection ends at 23, after the "c" and before the line break.
    cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// [from] and [to] are byte offsets into Text(), where a CR LF takes two bytes although it is one
// position in the document, so both must be converted. An end before the start gives an empty
// selection.
void SX_EditView::SelectSource(int from, int to) {
    QTextCursor cursor(document());
    cursor.setPosition(m_doc.PositionFromOffset(from));
    cursor.setPosition(m_doc.PositionFromOffset(std::max(from, to)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// ---- typing

bool SX_EditView::event(QEvent* e) {
    // The main frame's accelerators (Ctrl+U, Ctrl+V, ...) go to their commands, not to the text.
    if (e->type() == QEvent::ShortcutOverride) {
        // Qt sends ShortcutOverride before it triggers a shortcut, and a widget that accepts it
        // gets the key as ordinary input instead.
        const QKeySequence typed(static_cast<QKeyEvent*>(e)->keyCombination());
        for (const QAction* action : window()->findChildren<QAction*>()) {
            // A disabled command does not claim its key, which then goes to the control as usual.
            if (action->isEnabled() && action->shortcuts().contains(typed)) {
                // The base class would accept editing keys such as Ctrl+V here. Ignoring the event
                // and returning true keeps it from doing so, and the shortcut fires.
                e->ignore();
                return true;
            }
        }
    }
    return QPlainTextEdit::event(e);
}

// Replaces the selection with [text] in the source code page. True means some characters became
// "?", so the caller should show the note; false covers both a full insertion and a refusal. It
// does not ask CanEdit, so callers have to do that first.
bool SX_EditView::InsertSourceText(const QString& text) {
    size_t replaced = 0;
    const QString source = SourceText(text, &replaced);
    // Measured before anything is inserted, so a refusal leaves the text and the selection as they
    // were.
    if (const QString tooLong = LongLineAfterInsert(source); !tooLong.isEmpty()) {
        ShowMessage(tooLong);
        return false;
    }
    textCursor().insertText(source);
    ensureCursorVisible();
    return replaced > 0;
}

// Works out the line lengths an insertion would produce without making it; empty when all fit.
// Inserting "ab", a line feed and "cd" at column 5, with 7 characters after the selection, gives
// lines of 5 + 2 = 7 and 2 + 7 = 9 characters.
QString SX_EditView::LongLineAfterInsert(const QString& text) const {
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    // The inserted lines, the first joined to what precedes the selection on its line and the
    // last to what follows it.
    size_t length = size_t(cursor.selectionStart() - first.position());
    int line = first.blockNumber() + 1;
    for (const QChar c : text) {
        if (c != u'\n' && c != u'\r') {
            ++length;
            continue;
        }
        // Each line is checked when it ends. The last has no line end in [text], so it is checked
        // after the loop, once the rest of the document's line has been added.
        if (length > kMaxLineLength) return LineTooLongText(line, length);
        length = 0;
        ++line;
    }
    // What remains of the last line behind the selection; the - 1 leaves out the block's
    // separator.
    length += size_t(last.position() + last.length() - 1 - cursor.selectionEnd());
    return length > kMaxLineLength ? LineTooLongText(line, length) : QString();
}

void SX_EditView::ShowReplacedNote() {
    m_host.ShowStatusText(UiText(kTextCharactersReplaced), kStatusSeconds);
}

// Lets SmartIndent handle the key by rewriting the start of the caret's line. False means it had
// nothing to change and the key still needs its normal handling. The caret ends up behind the new
// indentation, so this is meant for a caret without a selection.
bool SX_EditView::TrySmartIndent(SX_IndentKey key) {
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const std::optional<SX_IndentChange> change =
        SmartIndent(LineBytes(block), cursor.positionInBlock(), key);
    if (!change) return false;
    cursor.beginEditBlock();
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + change->removed, QTextCursor::KeepAnchor);
    cursor.insertText(TextToQString(change->inserted, SX_CodePage::Source));
    cursor.endEditBlock();
    setTextCursor(cursor);
    return true;
}

void SX_EditView::HandleEnter() {
    QTextCursor cursor = textCursor();
    // The line break and the indentation share one edit block, so a single Undo takes back both.
    cursor.beginEditBlock();
    cursor.insertBlock();
    const int line = cursor.blockNumber();
    // The scan runs from the statement of the line above to the end of the new line's statement.
    // Its lastCompound helps AutoIndentation decide how deep the new line goes.
    const KeywordScan scan = ShowSyntaxOf(StatementStartLine(line - 1), StatementEndLine(line));
    if (m_host.preferences().autoIndentation) {
        const std::optional<std::string> indent =
            AutoIndentation(LineBytes(cursor.block().previous()), scan.lastCompound);
        if (indent) {
            const QTextBlock block = cursor.block();
            cursor.setPosition(block.position());
            // White space that came along with the split text is replaced, not added to: a rest of
            // "  x" with an indent of four spaces becomes four spaces and the "x", not six.
            cursor.setPosition(block.position() + LeadingWhiteSpace(LineBytes(block)),
                               QTextCursor::KeepAnchor);
            cursor.insertText(TextToQString(*indent, SX_CodePage::Source));
        }
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void SX_EditView::keyPressEvent(QKeyEvent* e) {
    // These four are taken before the control sees them, so that they pass the same refusals as
    // the menu commands.
    if (e->matches(QKeySequence::Paste)) return Paste();
    if (e->matches(QKeySequence::Cut)) return Cut();
    if (e->matches(QKeySequence::Undo)) return Undo();
    if (e->matches(QKeySequence::Redo)) return Redo();
    if (TypedWithCommandKey(e)) {
        // An ignored key event travels on to the parent widget, and nothing is typed here.
        e->ignore();
        return;
    }
    // Caret movement and other keys that leave the text alone skip the refusal below, so the
    // source can be read while its program runs.
    if (!ChangesText(e)) return QPlainTextEdit::keyPressEvent(e);
    if (!CanEdit(SX_Report::Show)) return;

    // Shift+Enter comes here too. The control would answer it with a line separator inside the
    // same block, whereas the rest of the view counts one block per line.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return HandleEnter();
    const std::optional<SX_IndentKey> indentKey = IndentKeyOf(e);
    // TrySmartIndent stands last because it changes the text: it may run only once the preference
    // is known to be on and there is no selection.
    const bool indented = indentKey && m_host.preferences().autoIndentation && !textCursor().hasSelection() &&
                          TrySmartIndent(*indentKey);
    bool replaced = false;
    if (!indented) {
        const QString text = e->text();
        // Printable characters go through InsertSourceText for the code page and the line length
        // limit. Tab, Backspace and Delete have no printable text and are left to the control.
        if (!text.isEmpty() && text.at(0).isPrint())
            replaced = InsertSourceText(text);
        else
            QPlainTextEdit::keyPressEvent(e);
    }

    const QTextCursor cursor = textCursor();
    int last = LineOf(cursor.selectionEnd());
    // A caret at the very end of a line also touches the next one.
    if (cursor.atBlockEnd() && cursor.block().next().isValid()) ++last;
    // The edit may have joined or split statements, so whole statements around the caret are
    // scanned, not just its own line.
    ShowSyntaxOf(StatementStartLine(LineOf(cursor.selectionStart())), StatementEndLine(last));
    // Shown last, because ShowSyntaxOf writes to the status bar too and would cover it.
    if (replaced) ShowReplacedNote();
}

void SX_EditView::inputMethodEvent(QInputMethodEvent* e) {
    // Without a commit string the input method is still composing; that text is only a preview and
    // the control draws it.
    if (e->commitString().isEmpty()) return QPlainTextEdit::inputMethodEvent(e);
    if (!CanEdit(SX_Report::Show)) return;
    if (InsertSourceText(e->commitString())) ShowReplacedNote();
    // The text is already in the document. Clearing it keeps the control from inserting it again,
    // while the event still has to reach the control so that it can end the composition.
    e->setCommitString({});
    QPlainTextEdit::inputMethodEvent(e);
}

// Anything with URLs is accepted, so that insertFromMimeData is reached and can explain why files
// are refused.
bool SX_EditView::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
}

void SX_EditView::insertFromMimeData(const QMimeData* source) {
    if (!CanEdit(SX_Report::Show)) return;
    const QList<QUrl> urls = source->urls();
    // Only local files are turned away. A web link falls through and is inserted as its text, if
    // it has any.
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); })) {
        // Files are opened by dropping them on the main window, never into the text.
        ShowWindowsMessage(WindowsMsg::FilesDropped);
        return;
    }
    if (source->hasText() && InsertSourceText(source->text())) ShowReplacedNote();
}

void SX_EditView::contextMenuEvent(QContextMenuEvent* e) {
    // The control's own menu edits the text directly: its editing entries follow the refusals.
    QMenu* menu = createStandardContextMenu(e->pos());
    if (!CanEdit(SX_Report::Silent)) {
        // Qt names the entries of its standard menu, and these names do not change with the
        // display language. Copy and Select All stay as Qt set them.
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (name == u"edit-undo" || name == u"edit-redo" || name == u"edit-cut" ||
                name == u"edit-paste" || name == u"edit-delete")
                action->setEnabled(false);
        }
    }
    menu->exec(e->globalPos());
    // createStandardContextMenu hands the menu to the caller, and exec returns only after it has
    // closed.
    delete menu;
}

void SX_EditView::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    PlaceGutter();
}

void SX_EditView::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    // The numbers are in the text's font: a new font changes the gutter's width.
    if (e->type() == QEvent::FontChange) UpdateGutter();
}

void SX_EditView::dropEvent(QDropEvent* e) {
    // Refused before the control removes a dragged selection, so nothing is lost.
    if (!CanEdit(SX_Report::Show)) {
        e->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(e);
}

// ---- commands

void SX_EditView::Cut() {
    if (CanEdit(SX_Report::Show)) cut();
}

void SX_EditView::Paste() {
    if (CanEdit(SX_Report::Show)) paste();
}

void SX_EditView::Undo() {
    if (CanEdit(SX_Report::Show)) undo();
}

void SX_EditView::Redo() {
    if (CanEdit(SX_Report::Show)) redo();
}

void SX_EditView::IndentRight() {
    IndentStatements(IndentRightEdits);
}

void SX_EditView::IndentLeft() {
    IndentStatements(IndentLeftEdits);
}

// [edits] computes the changes for either direction. They apply to whole statements, including
// continuation lines.
void SX_EditView::IndentStatements(IndentEdits edits) {
    if (!CanEdit(SX_Report::Show)) return;
    const QTextCursor cursor = textCursor();
    const int first = StatementStartLine(LineOf(cursor.selectionStart()));
    // A selection that ends at the very start of a line does not take in that line: stepping back
    // one position lands on the line before.
    const int end = cursor.hasSelection() ? cursor.selectionEnd() - 1 : cursor.position();
    const int last = std::max(first, StatementEndLine(LineOf(end)));
    ApplyLineEdits(edits(LineTexts(first, last), first));
    // Selecting the whole range lets the command be repeated on the same statements.
    SelectLines(first, last);
    ShowSyntaxOf(first, last);
}

void SX_EditView::CommentUncomment() {
    if (!CanEdit(SX_Report::Show)) return;
    const QTextCursor cursor = textCursor();
    const int first = StatementStartLine(LineOf(cursor.selectionStart()));
    // The range stops at the first line of the statement in which the selection ends; that
    // statement's continuation lines are not handed to CommentEdits.
    const int last = std::max(first, StatementStartLine(LineOf(cursor.selectionEnd())));
    const std::vector<std::string> lines = LineTexts(first, last);
    // The action is chosen once from all the lines, so a mixed selection is treated as a whole.
    ApplyLineEdits(CommentEdits(lines, first, ChooseCommentAction(lines)));
    SelectLines(first, last);
    ShowSyntaxOf(first, last);
}

void SX_EditView::Beautify() {
    std::string text;
    // Compiled for the statements' places only: the program of the last Go stays as it was.
    const std::unique_ptr<SX_Program> program = CompileProgram(false, &text);
    // After a compile error CompileProgram has already shown its message, so nothing more is said.
    if (!program || !CanEdit(SX_Report::Show)) return;
    const QTextCursor cursor = textCursor();
    const int first = StatementStartLine(LineOf(cursor.selectionStart()));
    const int last =
        cursor.hasSelection() ? std::max(first, StatementEndLine(LineOf(cursor.selectionEnd() - 1))) : first;
    const std::vector<SX_TextEdit> edits = BeautifyEdits(text, *program, first, last);
    if (!edits.empty()) {
        // The offsets refer to the text as compiled, so all of them are converted to positions
        // before the first edit shifts anything.
        std::vector<int> positions;
        for (const SX_TextEdit& edit : edits)
            positions.push_back(m_doc.PositionFromOffset(edit.offset));
        QTextCursor editor(document());
        editor.beginEditBlock();
        // Goes from the last edit back, so the positions still to be used stay right. The test
        // comes before the decrement takes effect in the body, which keeps the unsigned index from
        // running below 0.
        for (size_t i = edits.size(); i-- > 0;) {
            editor.setPosition(positions[i]);
            editor.setPosition(positions[i] + edits[i].removed, QTextCursor::KeepAnchor);
            editor.insertText(TextToQString(edits[i].inserted, SX_CodePage::Source));
        }
        editor.endEditBlock();
    }
    QTextCursor caret(document()->findBlockByNumber(first));
    setTextCursor(caret);
    ShowSyntaxOf(first, last);
}

void SX_EditView::InsertPi() {
    if (CanEdit(SX_Report::Show)) textCursor().insertText(QString(QChar(kPi)));
}

void SX_EditView::InsertToolText(const QString& text) {
    // The dialog was modal: the document or the run may have changed while it was open.
    if (!CanEdit(SX_Report::Show)) return;
    const bool replaced = InsertSourceText(text);
    const int line = LineOf(textCursor().position());
    ShowSyntaxOf(StatementStartLine(line), StatementEndLine(line));
    if (replaced) ShowReplacedNote();
}

// Compiles the current text. On an error it shows the message, asks for the place to be selected
// and returns null. [textOut] receives the very text that was compiled, even on an error, so
// offsets in the program can be matched against it.
std::unique_ptr<SX_Program> SX_EditView::CompileProgram(bool definitions, std::string* textOut) {
    // Library and file names in the program are relative to the document's folder.
    if (m_doc.hasPath()) QDir::setCurrent(m_doc.folder());
    std::string text = m_doc.Text();
    auto program = MakeProgram(m_host.environment(), m_doc.sourceName().toStdString(), text, definitions);
    if (textOut) *textOut = std::move(text);
    if (program->status != ProgramStatus::CompileError) return program;
    const SX_Statement* failed = program->ErrorStatement();
    // An error may have no statement to point to; then the box appears without text or place.
    if (failed) {
        const SX_SourceRange where = SourceRangeOf(*failed);
        ShowCompileErrorBox(TextToQString(failed->errorText),
                            {ErrorPlaceText(where, where.sourceName), SuggestionText(failed->suggestion)});
        m_host.ShowSourceLocation(where);
    } else {
        ShowCompileErrorBox(QString(), {});
    }
    // The keyboard comes back here, so the next Go needs no click.
    window()->activateWindow();
    setFocus();
    return nullptr;
}

void SX_EditView::Go() {
    // Compiling writes the function table, which a running program reads.
    if (m_host.RunInProgress()) {
        ShowWindowsMessage(WindowsMsg::ProgramRunning);
        return;
    }
    std::string text;
    // With definitions on, compiling also writes the function table, hence the check for a running
    // program above.
    std::unique_ptr<SX_Program> program = CompileProgram(true, &text);
    if (!program) return;
    // A text with a RunMe command starts an outside program instead of a RUN window, and any RUN
    // window already open stays.
    if (const std::optional<QString> command = RunMeCommand(text)) {
        if (!m_doc.hasPath()) {
            ShowMessage(UiText(kTextRunMeUnsaved));
            return;
        }
        // The command is given the file's path, so the file must hold the current text before
        // anything is started.
        if (m_doc.isModified() && !m_host.SaveQuietly(m_doc)) {
            ShowMessage(UiText(kTextRunMeSaveFailed));
            return;
        }
        if (const std::optional<SX_CommandLine> line = SplitRunMeCommand(*command, m_doc.path()))
            m_host.StartDetached(*line);
        return;
    }
    // The previous RUN window is closed only now, so a compile error leaves its output on the
    // screen.
    if (m_runView) m_runView->CloseWindow();
    m_runView = m_host.StartRun(*this, std::move(program));
}

bool SX_EditView::CheckAgainstTarget(const QString& path) {
    QFile file(path);
    SX_GradeTarget target;
    // This wording remains when the file cannot be opened, since ReadTarget is then not called to
    // supply its own.
    std::string error = "cannot open it";
    if (!file.open(QIODevice::ReadOnly) || !ReadTarget(file.readAll(), &target, &error)) {
        ShowMessage(
            UiText(kTextCannotReadTarget).arg(QFileInfo(path).fileName(), QString::fromStdString(error)));
        return false;
    }
    // Remembered to tell whether Go opened a new window: it opens none after a refusal, a compile
    // error or a RunMe command. A QPointer becomes null when its window is deleted, so a new
    // window at the same address is not mistaken for the old one.
    const QPointer<SX_RunView> before = m_runView;
    Go();
    // Nothing runs after a compile error.
    if (!m_runView || m_runView == before) return false;
    m_runView->ink().CheckAgainst(std::move(target));
    return true;
}

// ---- find and replace

void SX_EditView::ShowNotFound(const SX_Search& search) {
    ShowMessage(UiText(kTextNotFound).arg(search.what), SX_MessageKind::Information);
}

SX_FindOutcome SX_EditView::FindNext(const SX_Search& search) {
    const QTextCursor cursor = textCursor();
    // The raw text has one character for each document position, block separators included, so a
    // hit's index serves directly as a cursor position.
    const QString text = document()->toRawText();
    const SX_FindHit hit =
        IsSearchable(search.what)
            ? FindWrapping(text, search.what, cursor.selectionStart(), cursor.selectionEnd(), search.options)
            : SX_FindHit{};
    if (hit.at < 0) {
        ShowNotFound(search);
        return SX_FindOutcome::NotFound;
    }
    QTextCursor found(document());
    found.setPosition(int(hit.at));
    found.setPosition(int(hit.at + search.what.size()), QTextCursor::KeepAnchor);
    setTextCursor(found);
    ensureCursorVisible();
    if (!hit.wrapped) return SX_FindOutcome::Found;
    const bool down = search.options.direction == SX_FindDirection::Down;
    m_host.ShowStatusText(UiText(down ? kTextWrappedAtEnd : kTextWrappedAtStart), kStatusSeconds);
    return SX_FindOutcome::Wrapped;
}

// Replaces the selection only if it is itself a match, then looks for the next one. The first call
// therefore usually just finds, and the following call replaces that hit and moves on.
SX_FindOutcome SX_EditView::ReplaceNext(const SX_Search& search, const QString& with) {
    if (!CanEdit(SX_Report::Show)) return SX_FindOutcome::Refused;
    QTextCursor cursor = textCursor();
    const qsizetype start = cursor.selectionStart();
    // The lengths are compared first, which spares copying the whole text when the selection
    // cannot be a match.
    if (cursor.selectionEnd() - start == search.what.size() && IsSearchable(search.what) &&
        MatchesAt(document()->toRawText(), search.what, start, search.options)) {
        size_t replaced = 0;
        cursor.insertText(SourceText(with, &replaced));
        setTextCursor(cursor);
        if (replaced > 0) ShowReplacedNote();
    }
    return FindNext(search);
}

// The number of matches replaced; 0 when editing is refused or nothing was found, each with its
// own message.
int SX_EditView::ReplaceAll(const SX_Search& search, const QString& with) {
    if (!CanEdit(SX_Report::Show)) return 0;
    const std::vector<qsizetype> starts = IsSearchable(search.what)
                                              ? FindAll(document()->toRawText(), search.what, search.options)
                                              : std::vector<qsizetype>{};
    if (starts.empty()) {
        ShowNotFound(search);
        return 0;
    }
    size_t replaced = 0;
    // Converted once for all matches, so [replaced] counts the characters of [with] a single time,
    // however many places receive it.
    const QString stored = SourceText(with, &replaced);
    QTextCursor editor(document());
    // One edit block, so a single Undo restores every match.
    editor.beginEditBlock();
    // From the last match back, so the earlier positions stay valid.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        editor.setPosition(int(*it));
        editor.setPosition(int(*it + search.what.size()), QTextCursor::KeepAnchor);
        editor.insertText(stored);
    }
    editor.endEditBlock();
    const int count = int(starts.size());
    // The status bar holds one message, and the note about replaced characters takes precedence
    // over the count.
    if (replaced > 0)
        ShowReplacedNote();
    else
        m_host.ShowStatusText(count == 1 ? UiText(kTextReplacedOne) : UiText(kTextReplacedMany).arg(count),
                              kStatusSeconds);
    return count;
}
