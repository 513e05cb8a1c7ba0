#pragma once
// SX_Doc: a program document. The text lives in a QTextDocument, one block per line, shown in
// the source view's code page; everything else the file carries (window rectangles, pictures,
// sounds, the version stamp, attached data) stays in the document's contents and is written
// back when it is saved.
//
// Files keep their bytes: each line remembers the line end it had (CR LF, LF or a lone CR) in
// a property of its block format, which Qt copies to the new line when a line is split and
// restores on undo. A line without the property ends as the document's first line did.

#include "runhost/runsource.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QTextDocument;
class SX_Environment;
class SX_MediaStores;
struct SX_DocContents;

// The longest line an edit window holds, in characters. Laying out a line takes time and
// memory with its length, and from 64 MB Qt's text layout fails; statements are far shorter.
inline constexpr size_t kMaxLineLength = size_t(1) << 20;

// The refusal of text whose line [line] (from 1) would have [length] characters.
QString LineTooLongText(int line, size_t length);
// The refusal naming the first line of [text] longer than kMaxLineLength (lines end at CR, LF
// or CR LF); empty when every line fits.
QString LongLineError(std::string_view text);

// Which window rectangle of the document: the edit frame, the RUN window (both in the main
// frame's client coordinates) and the main window (on the screen).
enum class SX_DocWindow { Edit, Run, Main };

// How saving went; [detail] names the offending item or the system's text.
struct SX_DocSaveOutcome {
    bool saved = false;
    QString detail;
};

class SX_Doc : public QObject, public SX_RunSource {
    Q_OBJECT
public:
    explicit SX_Doc(QObject* parent = nullptr);
    ~SX_Doc() override;

    // An empty document without a file, titled [title].
    void InitNew(const QString& title);
    // Loads the document file [path], showing the loader's messages. False when the file
    // cannot be read (the system's text in [error]) or has a line longer than kMaxLineLength.
    bool Load(const QString& path, QString* error);
    // Forgets the file the document came from: it becomes the untitled [title], so a Save
    // asks for a name and never overwrites that file; [fileBase] is the name a Save offers
    // (the title when empty).
    void MakeUntitled(const QString& title, const QString& fileBase = {});
    // Saves to [path], which becomes the document's path when it worked.
    SX_DocSaveOutcome Save(const QString& path);
    // The stores that loading fills and saving writes; without them the document keeps the
    // pictures and sounds of its own file.
    void setMediaStores(SX_MediaStores* media) { m_media = media; }

    // The program text as bytes, every line with its own line end.
    std::string Text() const;
    // Replaces the text (not undoable) and clears the modified flag.
    void SetText(std::string_view bytes);

    QTextDocument* textDocument() const { return m_text; }

    // The window rectangles the file carried or the windows left.
    std::optional<QRect> window(SX_DocWindow which) const;
    void setWindow(SX_DocWindow which, const QRect& rect);

    // The check of the text against the checksum its file carried, made once when the text is
    // first shown: Windows 63 on a mismatch. False on a mismatch.
    bool CheckTextChecksum();

    QObject* runSourceObject() override { return this; }
    bool hasPath() const override { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The path up to and including its last separator, and the rest.
    QString folder() const override;
    QString fileName() const;
    // The file name, or the title a new document was given.
    QString title() const override;
    // The file name a Save As offers: the file's, else the one it was made untitled with.
    QString suggestedFileName() const;
    std::string programText() const override { return Text(); }
    // The name its programs carry: the path, or ">" and the title.
    QString sourceName() const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // This document's program runs: its frame cannot close meanwhile.
    bool running() const { return m_running; }
    void setRunning(bool running) override { m_running = running; }

    bool isModified() const;
    // Does nothing for a read-only document, whose title never shows " *".
    void SetModified(bool modified);

    // The position in the text document of byte [offset] of Text().
    int PositionFromOffset(int offset) const;
    // The offset in Text() of the character at [position] of the text document.
    int OffsetFromPosition(int position) const;

signals:
    // The modified flag changed: the frame title follows.
    void modifiedChanged(bool modified);

private:
    QTextDocument* m_text;
    // Everything the file carries besides the text, which lives in m_text.
    std::unique_ptr<SX_DocContents> m_contents;
    QString m_path;
    QString m_untitled;
    QString m_untitledFileBase;
    bool m_readOnly = false;
    bool m_running = false;
    std::string m_lineEnd = "\r\n";
    SX_MediaStores* m_media = nullptr;
};

// Makes [env] read program files (libraries, the startup library) as documents, showing the
// loader's messages.
void InstallDocumentReader(SX_Environment& env, SX_MediaStores* media = nullptr);
