#include "platform/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Relative to the programs' folder; the install rules put the examples there.
constexpr const char* kExamplesFromPrograms = "../share/scribbix/examples";

} // namespace

QString ExamplesFolderFor(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    const QFileInfo folder(QDir(programFolder).filePath(QString::fromLatin1(kExamplesFromPrograms)));
    // The canonical path resolves links and the "..": from "/opt/bin" it gives
    // "/opt/share/scribbix/examples".
    return folder.isDir() ? folder.canonicalFilePath() : QString();
}

QString ExamplesFolder() {
    return ExamplesFolderFor(QCoreApplication::applicationDirPath());
}
