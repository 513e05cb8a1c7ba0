#pragma once
// "//RunMe:" mode: a program whose first line starts with the marker names an outside command
// that Go starts instead of running the program.
//
// The command is split into a program and its arguments the way a shell splits words (blanks
// separate, quotes and backslashes protect), but no shell ever runs it. Each "%" becomes the
// document's path inside the word it stands in, and the path is never split or read again, so
// blanks, quotes or ";" in it change nothing but that argument.

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// The first line's marker, blank included.
inline constexpr std::string_view kRunMeMarker = "//RunMe: ";

struct SX_CommandLine {
    QString program;
    QStringList arguments;
    bool operator==(const SX_CommandLine&) const = default;
};

// The command of a program [text] (8-bit, line ends included) in RunMe mode, or nothing when
// the text is not: it has one line only, or its first line does not start with the marker.
std::optional<QString> RunMeCommand(std::string_view text);

// Splits [command] into words and puts [path] where "%" stands. Nothing when the command has
// no program or leaves a quote open.
std::optional<SX_CommandLine> SplitRunMeCommand(const QString& command, const QString& path);
