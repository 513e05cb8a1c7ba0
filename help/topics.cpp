#include "help/topics.h"

#include "help/scramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const std::array<SX_HelpKind, 3> kKinds = {{
    {QStringLiteral("Statement"), QStringLiteral("C"), QStringLiteral("Scribbix Statements")},
    {QStringLiteral("BI"), QStringLiteral("B"), QStringLiteral("Scribbix Built-In Functions")},
    // The contents and the introduction: pages about the language rather than one word of it.
    {QStringLiteral("Topic"), QStringLiteral("T"), QStringLiteral("Scribbix Reference")},
}};

// The name the packed topic must write its text to, inside the folder it is given.
const QString kPackedOutput = QStringLiteral("sxh.sxh");

// A topic becomes part of a file name: one that could name another folder is no topic.
bool SafeTopicName(const QString& topic) {
    return !topic.isEmpty() && !topic.contains(u'/') && !topic.contains(u'\\') && !topic.contains(QChar(0)) &&
           topic != QStringLiteral(".") && topic != QStringLiteral("..");
}

// [name] in [folder]; when no file has exactly that name, one that differs only in case
// (help folders come from systems whose file names ignore case).
QString FindInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

} // namespace

bool ReadHelpFile(const QString& path, QByteArray& into) {
    if (path.isEmpty()) return false;
    // Opened without waiting, so a pipe without a writer cannot block; kept only when fstat shows
    // a regular file within the limit, so a device cannot feed the read for ever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxHelpFileBytes;
    QByteArray bytes;
    if (ok) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            done += n > 0 ? n : 0;
        }
    }
    ::close(fd);
    if (ok) into.append(bytes);
    return ok;
}

const SX_HelpKind* FindHelpKind(const QString& word) {
    for (const SX_HelpKind& kind : kKinds)
        if (kind.name.compare(word, Qt::CaseInsensitive) == 0) return &kind;
    return nullptr;
}

SX_HelpRequest ParseHelpArguments(const QStringList& arguments) {
    SX_HelpRequest request;
    if (arguments.size() == 1) {
        request.action = SX_HelpRequest::Action::OpenFile;
        request.file = arguments[0];
    } else if (arguments.size() == 3) {
        request.kind = FindHelpKind(arguments[0]);
        if (!request.kind) return request;
        request.action = SX_HelpRequest::Action::ShowTopic;
        request.topic = arguments[1];
        request.folder = arguments[2];
    }
    return request;
}

QString HelpWindowTitle(const SX_HelpKind& kind, const QString& topic) {
    return QStringLiteral("SX_Help 1.0     %1: %2").arg(kind.title, topic);
}

QByteArray ExpandPackedTopic(const QString& packed, int timeoutMs) {
    // A folder only this user can enter, with a name nobody can predict; removed on return.
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    const QString program = dir.filePath(QStringLiteral("topic.bin"));
    QByteArray code;
    QFile copy(program);
    if (!ReadHelpFile(packed, code) || !copy.open(QIODevice::WriteOnly) || copy.write(code) != code.size() ||
        !copy.flush())
        return {};
    copy.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setWorkingDirectory(dir.path());
    // The program leads a process group of its own, so a timeout ends whatever it started too:
    // a child left behind would keep the viewer's error output open.
    process.setChildProcessModifier([] { setpgid(0, 0); });
    process.start(program, {QStringLiteral("/auto"), dir.path()});
    if (!process.waitForStarted(timeoutMs)) return {};
    if (!process.waitForFinished(timeoutMs)) {
        // Never a group of 0: that one would be the viewer's own.
        if (const qint64 pid = process.processId(); pid > 0) ::kill(-pid_t(pid), SIGKILL);
        process.kill();
        process.waitForFinished(timeoutMs);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit) return {};
    QByteArray text;
    if (!ReadHelpFile(dir.filePath(kPackedOutput), text)) return {};
    return text;
}

namespace {

QString s_topicLanguage;

} // namespace

void SetTopicLanguage(const QString& language) {
    s_topicLanguage = language;
}

SX_TopicText LoadTopic(const QString& folder, const SX_HelpKind& kind, const QString& topic) {
    SX_TopicText result;
    if (!QFileInfo(folder).isDir()) {
        result.message = kMissingFolderMessage;
        return result;
    }
    result.message = kMissingTopicMessage.arg(topic);
    if (!SafeTopicName(topic)) return result;

    QByteArray text;
    if (!ReadHelpFile(FindInFolder(folder, QStringLiteral("0.SXH")), text)) return result;
    const QString base = kind.prefix + topic;
    // A translation first, then the packed topic, then the plain one.
    bool expanded = false;
    if (!s_topicLanguage.isEmpty())
        expanded = ReadHelpFile(
            FindInFolder(QDir(folder).filePath(s_topicLanguage), base + QStringLiteral(".SXH")), text);
    if (const QString packed = FindInFolder(folder, base + QStringLiteral(".SXX"));
        !expanded && !packed.isEmpty()) {
        const QByteArray unpacked = ExpandPackedTopic(packed);
        if (!unpacked.isEmpty()) {
            text += unpacked;
            expanded = true;
        }
    }
    if (!expanded && !ReadHelpFile(FindInFolder(folder, base + QStringLiteral(".SXH")), text)) return result;

    std::transform(text.begin(), text.end(), text.begin(), UnscrambleByte);
    result.ok = true;
    result.rtf = std::move(text);
    result.message.clear();
    return result;
}

QList<SX_TopicEntry> ReadTopicIndex(const QString& folder) {
    QList<SX_TopicEntry> entries;
    QByteArray index;
    if (!ReadHelpFile(QDir(folder).filePath(kTopicIndexFile), index)) return entries;
    for (const QByteArray& line : index.split('\n')) {
        const QStringList fields = QString::fromUtf8(line).trimmed().split(u'\t');
        if (fields.size() != 3) continue;
        const SX_HelpKind* kind = FindHelpKind(fields[1]);
        if (kind && SafeTopicName(fields[2])) entries.append({fields[0], kind, fields[2]});
    }
    return entries;
}

QString ExampleProgram(const QString& folder, const QString& name) {
    if (!SafeTopicName(name)) return {};
    const QFileInfo program(
        QDir(folder).filePath(QStringLiteral("examples/") + name + QStringLiteral(".SX")));
    return program.isFile() ? program.absoluteFilePath() : QString();
}

bool RestoreWindowRectAllowed(const SX_WindowRect& saved, const QRect& workArea) {
    const SX_WindowRect area = SX_WindowRect::fromRect(workArea);
    return saved.right > 0 && saved.bottom > 0 && saved.left >= area.left && saved.top >= area.top &&
           saved.right <= area.right && saved.bottom <= area.bottom && saved.left < saved.right &&
           saved.top < saved.bottom;
}
