#pragma once
// What the viewer is asked to show and where the text comes from: the command line, the topic
// files of the help folder (0.SXH followed by the topic's own file, unscrambled), packed topics,
// the topic index of the side panel and the rule for restoring the window's place.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A kind of topic: the command line's kind word, its file prefix and its title.
struct SX_HelpKind {
    QString name;   // "Statement", "BI" or "Topic"
    QString prefix; // "C", "B" or "T"
    QString title;  // "Scribbix Statements", ...
};

// The kind named [word], compared without regard to case; null when there is none.
const SX_HelpKind* FindHelpKind(const QString& word);

struct SX_HelpRequest {
    enum class Action { Exit, OpenFile, ShowTopic };
    Action action = Action::Exit;
    QString file; // OpenFile
    const SX_HelpKind* kind = nullptr;
    QString topic, folder; // ShowTopic
};

// The command line after the program's name: none, two or more than three arguments and an
// unknown kind end the program; one opens a file; three show a topic.
SX_HelpRequest ParseHelpArguments(const QStringList& arguments);

// "SX_Help 1.0", five blanks, the kind's title, ": " and the topic.
QString HelpWindowTitle(const SX_HelpKind& kind, const QString& topic);

inline const QString kMissingFolderMessage = QStringLiteral(
    "The on-line help data for Scribbix could not be found.  Please re-install Scribbix with on-line help.");
// "%1" is the topic.
inline const QString kMissingTopicMessage = QStringLiteral("Sorry, could not find the on-line help for %1.");

// The largest file the viewer reads (a topic, its index, a packed topic, a rich-text file):
// hundreds of times the longest topic, and each is held whole.
inline constexpr qint64 kMaxHelpFileBytes = qint64(64) << 20;

// Appends the whole of the regular file at [path] to [into]; false when it cannot be read, is
// no regular file or is over kMaxHelpFileBytes.
bool ReadHelpFile(const QString& path, QByteArray& into);

// How long a packed topic may take to write its text.
inline constexpr int kPackedTopicTimeoutMs = 5000;

struct SX_TopicText {
    bool ok = false;
    QByteArray rtf;  // unscrambled: 0.SXH and the topic's text back to back
    QString message; // when not ok: the message to show
};

// The rich text of [topic] of [kind] from [folder]. A packed topic (".SXX") is expanded first;
// when that fails the ".SXH" file is used. A topic name that would leave the folder is not found.
SX_TopicText LoadTopic(const QString& folder, const SX_HelpKind& kind, const QString& topic);

// The language topics are shown in: a topic translated to it (FOLDER/<language>/, as the help
// compiler writes them) is shown in place of the English one. Empty for English.
void SetTopicLanguage(const QString& language);

// Runs the packed topic [packed] in a private temporary folder, without a shell, for at most
// [timeoutMs], and answers the text it wrote to "sxh.sxh"; empty when anything failed.
QByteArray ExpandPackedTopic(const QString& packed, int timeoutMs = kPackedTopicTimeoutMs);

// One topic of the side panel's index.
struct SX_TopicEntry {
    QString group;
    const SX_HelpKind* kind = nullptr;
    QString topic;
};

// The folder's index file, one "group<TAB>kind<TAB>topic" line per topic, in panel order.
// Lines with an unknown kind are left out; a missing file gives an empty index.
QList<SX_TopicEntry> ReadTopicIndex(const QString& folder);
inline const QString kTopicIndexFile = QStringLiteral("topics.idx");

// The environment's option that opens a program as a new untitled one, and the example link's
// scheme that the help compiler writes: "sxexample:" and the example's name.
inline const QString kOpenExampleOption = QStringLiteral("--example");
inline const QString kExampleLinkScheme = QStringLiteral("sxexample:");
// The program of example [name] of [folder]; empty when the name would leave the folder's
// examples or no such program is there.
QString ExampleProgram(const QString& folder, const QString& name);
inline const QString kCannotOpenExampleMessage =
    QStringLiteral("Could not open the example in Scribbix. Please re-install Scribbix.");

// The saved window rectangle, edges as stored: right and bottom are exclusive.
struct SX_WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    static SX_WindowRect fromRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

// Whether a saved rectangle may be restored: right and bottom above 0 and every edge inside
// the screen's available area.
bool RestoreWindowRectAllowed(const SX_WindowRect& saved, const QRect& workArea);
