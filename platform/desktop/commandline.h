#pragma once
// The conventions of the windowed programs' command lines. --help (or -h) prints the usage and
// --version the version on standard output, and the program ends with 0. An unknown option, or
// one given without the value it needs (or with one it does not take), is named on standard
// error with a pointer to --help, and the program ends with kUsageStatus. The options Qt's
// windowing reads for itself (-platform, -display, -style, ...) are taken and left to the
// application object. The parsing needs no application object, so it runs before one exists:
// --help works without a display.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <span>

// The exit status of a command line the program does not take (EX_USAGE).
inline constexpr int kUsageStatus = 64;

struct SX_ProgramInfo {
    const char* name;     // the program's name as messages give it
    const char* version;  // printed after the name by --version
    const char* synopsis; // the usage's first lines, each ending in a line break
};

// The arguments of main() as Qt strings, the program's path first.
QStringList ProgramArguments(int argc, char** argv);

// Parses [arguments] with [parser], given the program's own [options] besides the standard ones.
// Answers the exit status when the program ends here, having printed what the conventions ask;
// nothing when it goes on with what [parser] read.
std::optional<int> ParseProgramArguments(QCommandLineParser& parser,
                                         std::span<const QCommandLineOption> options,
                                         const SX_ProgramInfo& program, const QStringList& arguments);
