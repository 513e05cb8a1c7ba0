// The program document: loading, saving and the text with its line ends.

#include "editor/doc.h"
#include "platform/desktop/language.h"

#include "docs/mediastores.h"

#include "docs/docfile.h"
#include "docs/programfile.h"
#include "editor/progresswindow.h"
#include "editor/texts.h"
#include "lang/program.h"
#include "platform/desktop/textcodec.h"
#include "runhost/messagebox.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// The block format property that holds a line's own line end.
constexpr int kLineEndProperty = QTextFormat::UserProperty + 1;

// The editor's text keeps one block for each line and no line ends, so these values remember them.
// The default must be 0, because a block format without the property returns 0 from intProperty.
// Such a block ends with the document's m_lineEnd, and only lines that differ from it carry a
// value.
enum LineEnd { kDefaultEnd = 0, kCrLf = 1, kLf = 2, kCr = 3 };

// Empty for kDefaultEnd, so callers must put m_lineEnd in its place first.
std::string_view LineEndText(int kind) {
    switch (kind) {
    case kCrLf:
        return "\r\n";
    case kLf:
        return "\n";
    case kCr:
        return "\r";
    }
    return {};
}

// Whatever is neither "\r\n" nor "\n" counts as "\r", even an empty text, so callers leave out the
// last line.
int LineEndKind(std::string_view text) {
    if (text == "\r\n") return kCrLf;
    if (text == "\n") return kLf;
    return kCr;
}

// Both views point into the text that was split, which must outlive them.
struct SourceLine {
    std::string_view text;
    std::string_view end; // empty for the last line
};

// Gives one entry more than there are line ends, so even an empty text has one line. "a\r\nb\r"
// becomes "a" with "\r\n", "b" with "\r", and an empty last line.
std::vector<SourceLine> SplitLines(std::string_view bytes) {
    std::vector<SourceLine> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        // "\r\n" is one line end, while "\n\r" is two. The size is checked before the next byte is
        // read, for a "\r" at the very end.
        size_t endLength = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        lines.push_back({bytes.substr(start, i - start), bytes.substr(i, endLength)});
        // Stops on the last byte of the line end, as the loop adds one more.
        i += endLength - 1;
        start = i + 1;
    }
    lines.push_back({bytes.substr(start), {}});
    return lines;
}

std::string FileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The loader's messages are catalogue texts, already filled in.
SX_DocReporter MessageBoxReporter() {
    SX_DocReporter reporter;
    reporter.message = [](WindowsMsg, const std::string& text) { ShowMessage(TextToQString(text)); };
    reporter.notice = [](const std::string& text) { ShowMessage(TextToQString(text)); };
    return reporter;
}

// The progress in [window], and with [messages] the messages in boxes.
SX_DocReporter ProgressReporter(SX_ProgressWindow& window, bool messages) {
    // Without messages the other handlers stay unset, which Save uses because it returns the error
    // to its caller.
    SX_DocReporter reporter = messages ? MessageBoxReporter() : SX_DocReporter{};
    // Holds the window by reference, so the reporter must not outlive it.
    reporter.progress = [&window](int permille) { window.SetProgress(permille); };
    return reporter;
}

} // namespace

QString LineTooLongText(int line, size_t length) {
    return UiText(kTextLineTooLong).arg(line).arg(qulonglong(length)).arg(qulonglong(kMaxLineLength));
}

// Lines count from 1 and their length is in bytes without the line end. A line of exactly
// kMaxLineLength passes. The result is empty when all lines fit.
QString LongLineError(std::string_view text) {
    int line = 1;
    for (const SourceLine& l : SplitLines(text)) {
        if (l.text.size() > kMaxLineLength) return LineTooLongText(line, l.text.size());
        ++line;
    }
    return {};
}

SX_Doc::SX_Doc(QObject* parent)
    : QObject(parent), m_text(new QTextDocument(this)), m_contents(std::make_unique<SX_DocContents>()) {
    // QPlainTextEdit accepts only documents with this layout.
    m_text->setDocumentLayout(new QPlainTextDocumentLayout(m_text));
    connect(m_text, &QTextDocument::modificationChanged, this, [this](bool modified) {
        // A read-only document never counts as modified, so its changes are not announced either.
        if (!m_readOnly) emit modifiedChanged(modified);
    });
}

// Defined here, where SX_DocContents is a complete type, as the unique_ptr needs to delete it.
SX_Doc::~SX_Doc() = default;

void SX_Doc::InitNew(const QString& title) {
    m_untitled = title;
    m_untitledFileBase.clear();
    m_path.clear();
    *m_contents = {};
    m_readOnly = false;
    m_lineEnd = "\r\n";
    SetText({});
}

// The document's members change only after both refusals have been passed, so a failed load leaves
// the open document as it was.
bool SX_Doc::Load(const QString& path, QString* error) {
    const QString full = QFileInfo(path).absoluteFilePath();
    SX_ProgressWindow progress(QFileInfo(full).fileName());
    SX_LoadResult loaded = LoadDocumentFile(FileName(full), ProgressReporter(progress, true),
                                            m_media ? m_media->LoadOptions() : SX_LoadOptions{});
    progress.SetProgress(SX_ProgressWindow::kRange - 1);
    if (loaded.status == SX_LoadStatus::Unreadable) {
        if (error) *error = QString::fromStdString(loaded.error);
        return false;
    }
    // Refused whole: a cut line would run differently from the file, and saving it would lose
    // the rest of the line.
    if (const QString tooLong = LongLineError(loaded.doc.text); !tooLong.isEmpty()) {
        if (error) *error = tooLong;
        return false;
    }
    // Taken out before the contents go to the stores and then to m_contents.
    std::string text = std::move(loaded.doc.text);
    if (m_media) m_media->Take(loaded.doc);
    *m_contents = std::move(loaded.doc);
    // A moved-from string may hold anything. From here on the text lives in m_text only, and Save
    // fetches it from there.
    m_contents->text.clear();
    m_path = full;
    // Set before SetText, whose change of the modified state calls a handler that reads it.
    m_readOnly = loaded.readOnly;
    SetText(text);
    // An edit window holds only characters of the code page, as for a paste: the first one the
    // file had beyond it is named, so the "?" in its place is no surprise.
    if (!loaded.unmapped.empty()) {
        const SX_UnmappedCharacter& first = loaded.unmapped.front();
        ShowMessage(UiText(QT_TRANSLATE_NOOP("SX", "Line %1: %2."))
                        .arg(first.line)
                        .arg(TextToQString(UnmappedCharacterText(first.character))));
    }
    return true;
}

// Text and contents stay. Only the path goes, so the document is shown under [title] and has no
// file of its own.
void SX_Doc::MakeUntitled(const QString& title, const QString& fileBase) {
    m_untitled = title;
    m_untitledFileBase = fileBase;
    m_path.clear();
    m_readOnly = false;
}

SX_DocSaveOutcome SX_Doc::Save(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // Works on a copy, so neither the stores' content nor the text ends up in m_contents, whether
    // or not saving succeeds.
    SX_DocContents contents = *m_contents;
    // Every document saves the stores' whole content.
    if (m_media) m_media->Give(contents);
    contents.text = Text();
    SX_ProgressWindow progress(QFileInfo(full).fileName());
    const SX_SaveResult result = SaveDocument(FileName(full), contents, ProgressReporter(progress, false));
    progress.SetProgress(SX_ProgressWindow::kRange - 1);
    // Returns before any state changes: after a failure the document keeps its path and still
    // counts as modified.
    if (result.status != SX_SaveStatus::Saved) return {false, QString::fromStdString(result.detail)};
    // Saving under another path makes the document writable, while saving to its own path keeps
    // the state. The comparison needs the old m_path, so it comes before the assignment.
    if (full != m_path) m_readOnly = false;
    m_path = full;
    m_text->setModified(false);
    return {true, {}};
}

std::optional<QRect> SX_Doc::window(SX_DocWindow which) const {
    const std::optional<SX_Rect>& r = which == SX_DocWindow::Edit  ? m_contents->editWindow
                                      : which == SX_DocWindow::Run ? m_contents->runWindow
                                                                   : m_contents->mainWindow;
    if (!r) return std::nullopt;
    // SX_Rect excludes its right and bottom edges, whereas QRect's corners are included.
    // 0,0,100,50 becomes the corners 0,0 and 99,49, which is again 100 wide and 50 high.
    return QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1));
}

void SX_Doc::setWindow(SX_DocWindow which, const QRect& rect) {
    // The reverse of window(): QRect::right() is left + width - 1, so one is added back.
    const SX_Rect r{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    (which == SX_DocWindow::Edit  ? m_contents->editWindow
     : which == SX_DocWindow::Run ? m_contents->runWindow
                                  : m_contents->mainWindow) = r;
}

// Checks once per load: the saved sum is cleared before the check, and 0 means there is nothing to
// compare, so later calls return true whatever the first one found.
bool SX_Doc::CheckTextChecksum() {
    if (m_contents->savedChecksum == 0) return true;
    SX_DocContents probe;
    probe.savedChecksum = m_contents->savedChecksum;
    probe.text = Text();
    m_contents->savedChecksum = 0;
    return ::CheckTextChecksum(probe, MessageBoxReporter());
}

// The reverse of SetText: unedited lines get back the line ends they were loaded with.
std::string SX_Doc::Text() const {
    std::string bytes;
    // characterCount already has one for each block's end. The blocks are added for the second
    // byte of "\r\n".
    bytes.reserve(size_t(m_text->characterCount()) + size_t(m_text->blockCount()));
    for (QTextBlock b = m_text->firstBlock(); b.isValid(); b = b.next()) {
        bytes += TextFromQString(b.text(), SX_CodePage::Source);
        // The last line has no line end, so none is added to the file.
        if (!b.next().isValid()) break;
        const int kind = b.blockFormat().intProperty(kLineEndProperty);
        bytes += kind == kDefaultEnd ? std::string_view(m_lineEnd) : LineEndText(kind);
    }
    return bytes;
}

void SX_Doc::SetText(std::string_view bytes) {
    const std::vector<SourceLine> lines = SplitLines(bytes);
    // The first line's end becomes the document's own, which new lines then get too. A text of one
    // line has none to go by and takes "\r\n".
    m_lineEnd = lines.size() > 1 ? std::string(lines.front().end) : "\r\n";
    QString all;
    all.reserve(qsizetype(bytes.size()));
    for (const SourceLine& line : lines) {
        all += TextToQString(line.text, SX_CodePage::Source);
        // Whatever the line end was, one "\n" makes one block, which keeps blocks and lines in
        // step for the loop below.
        if (!line.end.empty()) all += u'\n';
    }
    m_text->setPlainText(all);
    // Lines whose end differs from the first one carry their own; not an edit the user can undo.
    m_text->setUndoRedoEnabled(false);
    QTextBlock block = m_text->firstBlock();
    for (const SourceLine& line : lines) {
        // In "a\nb\r\nc" the document's end is "\n", so only the block of b gets a property,
        // kCrLf.
        if (!line.end.empty() && line.end != m_lineEnd) {
            QTextCursor cursor(block);
            QTextBlockFormat format;
            format.setProperty(kLineEndProperty, LineEndKind(line.end));
            cursor.mergeBlockFormat(format);
        }
        block = block.next();
    }
    m_text->setUndoRedoEnabled(true);
    // Comes last, so that nothing done above leaves the document marked as edited.
    m_text->setModified(false);
}

QString SX_Doc::folder() const {
    // The result keeps its final slash, so a file name can be appended directly. It is empty
    // without a path.
    const qsizetype slash = m_path.lastIndexOf(u'/');
    return slash < 0 ? QString() : m_path.left(slash + 1);
}

QString SX_Doc::fileName() const {
    const qsizetype slash = m_path.lastIndexOf(u'/');
    return m_path.mid(slash + 1);
}

QString SX_Doc::title() const {
    return hasPath() ? fileName() : m_untitled;
}

QString SX_Doc::suggestedFileName() const {
    if (hasPath()) return fileName();
    return (m_untitledFileBase.isEmpty() ? m_untitled : m_untitledFileBase) + QStringLiteral(".SX");
}

QString SX_Doc::sourceName() const {
    // The ">" sets an untitled document's name apart from a path.
    return hasPath() ? m_path : QStringLiteral(">") + m_untitled;
}

bool SX_Doc::isModified() const {
    return !m_readOnly && m_text->isModified();
}

void SX_Doc::SetModified(bool modified) {
    if (m_readOnly) return;
    m_text->setModified(modified);
}

// Offsets count bytes of the saved text with its real line ends, whereas positions count one for
// each line break. In "ab\r\ncd" offset 4 is position 3. An offset inside a line end, here 3,
// gives the end of its line.
int SX_Doc::PositionFromOffset(int offset) const {
    int bytes = 0;
    for (QTextBlock b = m_text->firstBlock(); b.isValid(); b = b.next()) {
        // A block's length includes its separator.
        const int length = b.length() - 1;
        // Only a negative offset can lie before the block, and it gives position 0.
        if (offset <= bytes + length) return b.position() + std::max(offset - bytes, 0);
        bytes += length;
        if (!b.next().isValid()) break;
        const int kind = b.blockFormat().intProperty(kLineEndProperty);
        const int endLength = int(kind == kDefaultEnd ? m_lineEnd.size() : LineEndText(kind).size());
        if (offset < bytes + endLength) return b.position() + length;
        bytes += endLength;
    }
    // An offset past the text gives the last valid position.
    return m_text->characterCount() - 1;
}

// The reverse of PositionFromOffset: in "ab\r\ncd" position 3 is 2 bytes of text and 2 of line
// end, so offset 4.
int SX_Doc::OffsetFromPosition(int position) const {
    int bytes = 0;
    for (QTextBlock b = m_text->firstBlock(); b.isValid(); b = b.next()) {
        const int length = b.length() - 1;
        if (position <= b.position() + length) return bytes + std::max(position - b.position(), 0);
        bytes += length;
        const int kind = b.blockFormat().intProperty(kLineEndProperty);
        bytes += int(kind == kDefaultEnd ? m_lineEnd.size() : LineEndText(kind).size());
    }
    return bytes;
}

void InstallDocumentReader(SX_Environment& env, SX_MediaStores* media) {
    // The reader keeps the pointer [media], so the stores must live as long as [env] can call it.
    // With null there is no sink and the default load options apply.
    env.readProgramFile = [media](const std::filesystem::path& path, SX_ProgramText* read) {
        SX_DocContentsSink sink;
        if (media) sink = [media](SX_DocContents& doc) { media->Take(doc); };
        return ReadProgramDocument(path, read, MessageBoxReporter(), sink,
                                   media ? media->LoadOptions() : SX_LoadOptions{});
    };
}
