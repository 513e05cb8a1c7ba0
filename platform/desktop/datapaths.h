#pragma once
// Where the data installed with the programs lives. An installation puts the programs in
// PREFIX/bin and the examples in PREFIX/share/scribbix/examples; the build tree mirrors that
// layout (its share/scribbix/examples leads to the source tree's examples), so the same
// relative path serves a program run from the build and one installed anywhere.

#include <QString>
#include <QStringList>

// The examples folder that belongs to programs in [programFolder], or "" when there is none.
QString ExamplesFolderFor(const QString& programFolder);

// The examples folder of the running program; QCoreApplication must exist.
QString ExamplesFolder();

// The example programs: those of the running program's examples folder, then those installed
// in the data folders of the system and the user that the first did not have (by file name),
// sorted by name within each folder.
QStringList ExamplePrograms();

// [path] is a file of an examples folder (the running program's or one installed).
bool InExamplesFolder(const QString& path);

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder();
