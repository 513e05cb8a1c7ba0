/*
 * Declares the functions that do the work of the built-ins, all with one signature so that each
 * can be the template argument of Handler in handlers.cpp. A call from a script goes through the
 * table to that wrapper, which turns the interpreter into the engine's run and calls the function
 * declared here. Because the arguments arrive as nodes, the function itself decides when and in
 * what order they are evaluated, and what type it asks for. A declaration alone gives a script
 * nothing to call: the name, the number of arguments and the help group come from the row in
 * RegisterBuiltIns.
 */
#pragma once
// The built-in functions' handlers, one group per source, and the registration list that
// binds each built-in to its handler (handlers.cpp).
//
// A handler gets the engine's run and its unevaluated argument nodes, writes its result into
// [out] and answers true; it answers false after recording a run-time error.

#include "lang/cmdtable.h"
#include "lang/node.h"
#include "lang/value.h"

#include <span>

// A forward declaration is enough, as the functions below take the run by reference only. Sources
// that use its members include engine/runstate.h themselves, which keeps that header out of every
// file that includes this one.
class SX_RunState;

// math.cpp: numbers, trigonometry in degrees, the random generator.
bool BI_abs(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_acos(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_asin(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_atan(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_cos(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_sin(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_tan(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_exp(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_log(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_int(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_round(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Takes two arguments, unlike the other trigonometric functions here, which take one.
bool BI_atan2(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_max(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_min(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_sqrt(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Takes one argument and BI_randomize none. Both are listed in the help under MiscFunctions, not
// under Math, so the grouping by source here is not the grouping of the help menu.
bool BI_random(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_randomize(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// strings.cpp: text, split and join, format and sprintf, exec.
bool BI_length(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_substr(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_char(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_ascii(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// BI_split and BI_join are kept with the text functions but registered in the Lists group.
bool BI_split(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_join(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Serves both format and sprintf. Its rows give no fixed count, so the number of arguments in a
// call has to be read from the size of args.
bool BI_format(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_exec(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// lists.cpp: variables, lists, associative arrays, push, pop and shift.
bool BI_defined(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_type(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_listlen(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_hi(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_indices(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_sublist(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_push(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_pop(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_shift(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// environment.cpp: the clock and the statement being executed.
bool BI_seconds(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_this(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_this0(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_this1(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// files.cpp: openFile, readFile, writeFile, writeFileNow and closeFile.
bool BI_openFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_readFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_writeFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_writeFileNow(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_closeFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// input.cpp: get_char, getFileName, form, and the window handles.
bool BI_get_char(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Evaluates args[1], the direction, before args[0], the title, so an error in the direction is the
// one recorded. Opening and saving each have their own remembered folder, which is where the
// dialog starts. Cancel returns empty text and leaves that folder alone. A chosen path updates it
// only if its last separator is not the first character: /virtual/notes/a.txt stores
// /virtual/notes, but /b.txt stores nothing.
bool BI_getFileName(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Needs a list of one to five strings or numbers as labels; other input records FormLabels, unless
// evaluating the list has already raised an error. On OK the result has exactly one string per
// label, since the answers are resized to the labels; on Cancel it is an empty list. The run's
// inModalDialog is true only while the host shows the form. With settings, the position is read
// before the form and written back after it, on Cancel too, unless both coordinates are still
// kNone.
bool BI_form(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Ignores the run and the arguments, returns 0 and can't fail. It is registered under hdc as well
// as hwnd.
bool BI_hwnd(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// media.cpp: mci.
bool BI_mci(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);

// pen.cpp: the current pen, the drawing area, the mouse and text measures.
bool BI_x(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_y(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_dir(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_dirTo(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_distanceTo(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_width(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_height(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penName(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penUp(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penWidth(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_rgb(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_bg_rgb(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penFontname(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penFontsize(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// Registered under two names, penBold and penFontBold. BI_penItalic and BI_penUnderline have a
// second name of the same form.
bool BI_penBold(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penItalic(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penUnderline(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penFontdir(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penRadius(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penPicture(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penSpeed(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penDuration(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penAbove(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penTrail(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_penEnd(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_mouse(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
// The three text measures are defined with the pen but registered in the Strings group. This one
// takes an argument; BI_sAscent and BI_sDescent take none.
bool BI_sWidth(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_sAscent(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
bool BI_sDescent(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out);
