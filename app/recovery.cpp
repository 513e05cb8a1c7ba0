// Recovery copies of modified documents and the offer of those an abnormal end left behind.

#include "app/recovery.h"

#include "app/texts.h"
#include "core/wholefile.h"
#include "editor/doc.h"
#include "lang/program.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <string>

namespace {

// A copy's file: a mark, its version, then the document's path, title, file stamp and text.
constexpr quint32 kCopyMagic = 0x53585243; // "SXRC"
constexpr quint32 kCopyVersion = 1;
// A copy holds one document's text and two names.
constexpr uint64_t kMaxCopyBytes = kMaxProgramFileBytes + (uint64_t(1) << 20);
const QString kCopySuffix = QStringLiteral(".sxr");
const QString kLockSuffix = QStringLiteral(".lock");

struct FileStamp {
    qint64 time = 0;
    qint64 size = -1; // -1: there is no file
};

FileStamp StampOf(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return {};
    return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

bool WriteCopy(const QString& file, const SX_Doc& doc, FileStamp stamp) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QDataStream stream(&out);
    const std::string text = doc.Text();
    stream << kCopyMagic << kCopyVersion << doc.path() << doc.title() << stamp.time << stamp.size
           << QByteArray(text.data(), qsizetype(text.size()));
    return stream.status() == QDataStream::Ok && out.commit();
}

bool ReadCopy(const QString& file, SX_RecoveredDoc* doc) {
    std::string bytes;
    if (!ReadRegularFile(QFile::encodeName(file).toStdString(), kMaxCopyBytes, bytes).ok) return false;
    QDataStream stream(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    quint32 magic = 0, version = 0;
    FileStamp stamp;
    stream >> magic >> version;
    if (magic != kCopyMagic || version != kCopyVersion) return false;
    stream >> doc->path >> doc->title >> stamp.time >> stamp.size >> doc->text;
    if (stream.status() != QDataStream::Ok) return false;
    const FileStamp now = StampOf(doc->path);
    doc->fileChanged = !doc->path.isEmpty() && (now.size != stamp.size || now.time != stamp.time);
    return true;
}

} // namespace

void SX_AbandonedCopies::Remove() {
    for (const QString& folder : m_folders)
        QDir(folder).removeRecursively();
    m_folders.clear();
    m_locks.clear(); // unlocking removes the lock files
    docs.clear();
}

QString SX_Recovery::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
           QString::fromLatin1(kTextOrganisation) + u'/' + QString::fromLatin1(kTextApplication) +
           QStringLiteral("/recovery");
}

SX_Recovery::SX_Recovery(QObject* parent)
    : QObject(parent), m_session(Folder() + QStringLiteral("/session-%1-%2")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(QDateTime::currentMSecsSinceEpoch())),
      m_lock(m_session + kLockSuffix) {
    QDir().mkpath(m_session);
    // Only the process's end releases the lock; its age says nothing.
    m_lock.setStaleLockTime(0);
    (void)m_lock.tryLock(0);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SX_Recovery::SaveAll);
    m_timer.start();
}

SX_Recovery::~SX_Recovery() {
    QDir(m_session).removeRecursively();
}

void SX_Recovery::Track(SX_Doc& doc) {
    if (m_docs.contains(&doc)) return;
    const FileStamp stamp = StampOf(doc.path());
    m_docs.insert(&doc,
                  {m_session + QStringLiteral("/doc%1").arg(++m_next) + kCopySuffix, stamp.time, stamp.size});
    // The key is captured while the document is whole: by the time destroyed() is emitted it is
    // only a QObject, and may not be cast back.
    connect(&doc, &QObject::destroyed, this, [this, key = &doc] { Forget(key); });
}

void SX_Recovery::NoteSaved(SX_Doc& doc) {
    auto it = m_docs.find(&doc);
    if (it == m_docs.end()) return;
    const FileStamp stamp = StampOf(doc.path());
    it->fileStamp = stamp.time;
    it->fileSize = stamp.size;
    QFile::remove(it->copy);
}

void SX_Recovery::SaveAll() {
    for (auto it = m_docs.begin(); it != m_docs.end(); ++it) {
        if (it.key()->isModified())
            (void)WriteCopy(it->copy, *it.key(), {it->fileStamp, it->fileSize});
        else
            QFile::remove(it->copy);
    }
}

void SX_Recovery::Forget(SX_Doc* doc) {
    // Closed, which is always on purpose: the copy goes with it.
    auto it = m_docs.find(doc);
    if (it == m_docs.end()) return;
    QFile::remove(it->copy);
    m_docs.erase(it);
}

SX_AbandonedCopies SX_Recovery::FindAbandoned() {
    SX_AbandonedCopies found;
    const QDir folder(Folder());
    for (const QFileInfo& session : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto lock = std::make_unique<QLockFile>(session.absoluteFilePath() + kLockSuffix);
        lock->setStaleLockTime(0);
        // Held: that environment still runs. A lock whose process is gone is taken over.
        if (!lock->tryLock(0)) continue;
        const QDir dir(session.absoluteFilePath());
        for (const QFileInfo& file : dir.entryInfoList({u'*' + kCopySuffix}, QDir::Files, QDir::Name)) {
            SX_RecoveredDoc doc;
            if (ReadCopy(file.absoluteFilePath(), &doc)) found.docs.push_back(std::move(doc));
        }
        found.m_folders.append(session.absoluteFilePath());
        found.m_locks.push_back(std::move(lock));
    }
    return found;
}
