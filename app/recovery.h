#pragma once
// SX_Recovery: copies of the modified documents, so that no edit is lost when the environment
// ends abnormally (killed, the machine went down, a fault).
//
// Each running environment keeps its copies in a session folder of its own under the user's
// application-data folder, and holds a lock file beside it while it runs. A copy is written
// atomically (to a temporary file that then replaces it) every 30 seconds and before every run,
// and it goes when its document is saved, turns unmodified or is closed: closing is always on
// purpose, after the question whether to save. A session folder whose lock nobody holds any
// more was left by an environment that ended abnormally; the next start-up offers its copies.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

class SX_Doc;

// A copy left by an environment that ended abnormally.
struct SX_RecoveredDoc {
    QString path;     // the document's file; empty for a document never saved
    QString title;    // what its frame was called
    QByteArray text;  // the program text with its edits
    bool fileChanged; // the file is no longer what the document was loaded from or saved as
};

// The copies of the sessions that ended abnormally, locked against other environments until
// they are removed.
class SX_AbandonedCopies {
public:
    std::vector<SX_RecoveredDoc> docs;
    // Deletes the copies and their session folders.
    void Remove();

private:
    friend class SX_Recovery;
    QStringList m_folders;
    std::vector<std::unique_ptr<QLockFile>> m_locks;
};

class SX_Recovery final : public QObject {
public:
    // How often the copies are brought up to date.
    static constexpr int kIntervalMs = 30000;

    // Starts this environment's session: its folder and lock, and the timer.
    explicit SX_Recovery(QObject* parent = nullptr);
    // A normal end: the session's folder goes with its last copies.
    ~SX_Recovery() override;

    // Keeps copies of [doc] from now on, until it is destroyed.
    void Track(SX_Doc& doc);
    // [doc] was saved: its copy goes, and the file as it is now is what a copy is checked
    // against.
    void NoteSaved(SX_Doc& doc);
    // Writes a copy of every modified document and removes those of the others.
    void SaveAll();

    // The copies of sessions whose environment is gone.
    static SX_AbandonedCopies FindAbandoned();
    // Where the sessions live: "recovery" in the user's application-data folder.
    static QString Folder();

private:
    struct Tracked {
        QString copy;         // the copy's file
        qint64 fileStamp = 0; // the document's file when loaded or saved: time and size
        qint64 fileSize = -1;
    };
    // [doc] is being destroyed: only its address is used.
    void Forget(SX_Doc* doc);

    QString m_session;
    QLockFile m_lock;
    QTimer m_timer;
    int m_next = 0;
    QHash<SX_Doc*, Tracked> m_docs;
};
