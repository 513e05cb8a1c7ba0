#pragma once
// What a run's outcome names for whoever shows it: a source range and the kind of the error
// record.

#include <string>

// What a source range names: the program's source name, a character range and the line (from 1;
// 0 when not known) it starts on.
struct SX_SourceRange {
    std::string sourceName;
    int from = 0;
    int to = 0;
    int line = 0;
};

// Kinds of the error record.
enum class RunErrorKind { RunTime = 0, Halt = 1, Stopped = 2 };
