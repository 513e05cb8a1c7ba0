/*
 * Finds the folders that hold example programs and lists what is in them. The running program's
 * own folder is worked out from where its executable lies, the others come from Qt's generic data
 * locations. ExampleFolders joins the two with the program's own folder first, and both the
 * listing and the membership test walk that list. Nothing is kept between calls, so each one looks
 * at the disk again.
 */
#include "platform/desktop/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Relative to the programs' folder; the install rules put the examples there.
constexpr const char* kExamplesFromPrograms = "../share/scribbix/examples";

} // namespace

QString ExamplesFolderFor(const QString& programFolder) {
    // An empty path would make QDir mean the current directory, and the result would then depend
    // on where the program was started.
    if (programFolder.isEmpty()) return {};
    const QFileInfo folder(QDir(programFolder).filePath(QString::fromLatin1(kExamplesFromPrograms)));
    // The canonical path has no ".." and no links left: /opt/s/bin gives
    // /opt/s/share/scribbix/examples when that is a real folder.
    return folder.isDir() ? folder.canonicalFilePath() : QString();
}

QString ExamplesFolder() {
    return ExamplesFolderFor(QCoreApplication::applicationDirPath());
}

namespace {

QStringList ExampleFolders() {
    // The first entry is empty when the program has no examples folder, so callers must skip empty
    // entries.
    QStringList folders{ExamplesFolder()};
    folders +=
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("scribbix/examples"),
                                  QStandardPaths::LocateDirectory);
    return folders;
}

} // namespace

bool InExamplesFolder(const QString& path) {
    // Both sides are compared in canonical form, so a path through a link still matches. Only the
    // file's immediate folder counts; a file in a subfolder of the examples does not.
    const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
    for (const QString& examples : ExampleFolders())
        if (!examples.isEmpty() && QFileInfo(examples).canonicalFilePath() == folder) return true;
    return false;
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList ExamplePrograms() {
    const QStringList folders = ExampleFolders();
    QStringList programs;
    QStringList names;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QFileInfoList files = QDir(folder).entryInfoList(
            {QStringLiteral("*.SX"), QStringLiteral("*.sx")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            // The first folder wins: Hello.SX there hides a hello.sx found later. This also keeps
            // a folder reached by both routes from listing its programs twice.
            if (names.contains(file.fileName(), Qt::CaseInsensitive)) continue;
            names.append(file.fileName());
            programs.append(file.absoluteFilePath());
        }
    }
    return programs;
}
