#pragma once
// The built-in groups and their handler tables.

#include "lang/cmdtable.h"

#include <span>
#include <string_view>
#include <vector>

struct SX_HandlerBinding {
    std::string_view name;
    BuiltInHandler handler;
};

// Every group's table; each group source defines its own accessor below.
std::vector<std::span<const SX_HandlerBinding>> AllHandlerGroups();

// math.cpp: numbers, trigonometry in degrees, the random generator.
std::span<const SX_HandlerBinding> MathHandlers();
// strings.cpp: text, split and join, format and sprintf, exec.
std::span<const SX_HandlerBinding> StringHandlers();
// lists.cpp: variables, lists, associative arrays, push, pop and shift.
std::span<const SX_HandlerBinding> ListHandlers();
// environment.cpp: the clock and the statement being executed.
std::span<const SX_HandlerBinding> EnvironmentHandlers();
// files.cpp: openFile, readFile, writeFile, writeFileNow and closeFile.
std::span<const SX_HandlerBinding> FileHandlers();
// input.cpp: get_char, getFileName and form.
std::span<const SX_HandlerBinding> InputHandlers();
// media.cpp: mci.
std::span<const SX_HandlerBinding> MediaHandlers();
// pen.cpp: the current pen's position, heading, line, colours and font, the drawing area and
// the mouse.
std::span<const SX_HandlerBinding> PenHandlers();
// pen.cpp: sWidth, sAscent and sDescent, measured in the drawing surface's current font.
std::span<const SX_HandlerBinding> TextMetricHandlers();
