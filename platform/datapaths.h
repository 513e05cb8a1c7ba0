#pragma once
// Where the data installed with the programs lives. An installation puts the programs in
// PREFIX/bin and the examples in PREFIX/share/scribbix/examples; the build tree mirrors that
// layout (its share/scribbix/examples leads to the source tree's examples), so the same
// relative path serves a program run from the build and one installed anywhere.

#include <QString>

// The examples folder that belongs to programs in [programFolder], or "" when there is none.
QString ExamplesFolderFor(const QString& programFolder);

// The examples folder of the running program; QCoreApplication must exist.
QString ExamplesFolder();
