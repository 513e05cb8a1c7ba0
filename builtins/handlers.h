/*
 * Declares the functions behind the script language's built-ins, all with one signature so that
 * the registration list can bind any of them in the same way. A call receives the run's state, the
 * built-in being called and the argument expressions as nodes rather than values. A handler
 * therefore decides what to evaluate and when, which lets the file functions write 0 back into the
 * variable or element that held a handle. The file handlers return a new node on success and null
 * once an error has been recorded in the run.
 */
#pragma once
// The built-in functions' handlers, one group per source, and the registration list that
// binds each built-in to its handler (handlers.cpp).

#include "lang/cmdtable.h"

#include <span>

// math.cpp: numbers, trigonometry in degrees, the random generator.
NodePtr BI_abs(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_acos(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_asin(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_atan(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_cos(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_sin(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_tan(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_exp(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_log(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_int(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_round(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Registered with two arguments, as are max and min; the other math handlers take one, except
// randomize, which takes none.
NodePtr BI_atan2(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_max(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_min(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_sqrt(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_random(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_randomize(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// strings.cpp: text, split and join, format and sprintf, exec.
NodePtr BI_length(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Registered with three arguments, like sublist in the list group.
NodePtr BI_substr(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_char(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_ascii(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Shown in the help under Lists, together with join, although both are declared here with the text
// functions.
NodePtr BI_split(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_join(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Serves both format and sprintf. It is registered as variadic, so the number of arguments has to
// be taken from the span and not from a fixed count.
NodePtr BI_format(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Statements made from the text have no source name, and their lines count from the start of that
// text: this1() on its third line gives 3.
NodePtr BI_exec(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// lists.cpp: variables, lists, associative arrays, push, pop and shift.
NodePtr BI_defined(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_type(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_listlen(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_hi(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_indices(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_sublist(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Takes two arguments, while pop and shift take one.
NodePtr BI_push(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_pop(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_shift(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// environment.cpp: the clock and the statement being executed.
NodePtr BI_seconds(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Returns a new two-element list, the source name and then the line. When no statement runs, as in
// the evaluator, it is an empty name and 0.
NodePtr BI_this(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Empty also for a statement whose program has no source name, such as code made by exec.
NodePtr BI_this0(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_this1(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// files.cpp: openFile, readFile, writeFile, writeFileNow and closeFile.
NodePtr BI_openFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Returns the next line without its line end, in pieces of at most 398 bytes. At the end of the
// file it closes the file and sets the handle's holder to 0, so a script can loop while the handle
// is nonzero.
NodePtr BI_readFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Returns 0 on success. The text may wait in the stream's buffer, so a full device can go
// unnoticed here and surface as an error in closeFile. Carriage returns are written as line feeds.
NodePtr BI_writeFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Flushes before returning, so another reader sees the text at once and a failed write is reported
// by this call.
NodePtr BI_writeFileNow(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// The holder becomes 0 only if the close succeeds; after a failed one it keeps its number.
NodePtr BI_closeFile(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// input.cpp: get_char, getFileName, form, and the window handles.
NodePtr BI_get_char(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_getFileName(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_form(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Bound to two script names, hwnd and hdc, so it must suit both.
NodePtr BI_hwnd(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// media.cpp: mci.
NodePtr BI_mci(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);

// pen.cpp: the current pen, the drawing area, the mouse and text measures.
NodePtr BI_x(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_y(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_dir(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Registered with two arguments, as is distanceTo; the rest of this group takes none, apart from
// sWidth, which takes one.
NodePtr BI_dirTo(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_distanceTo(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_width(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_height(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penName(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penUp(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penWidth(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_rgb(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_bg_rgb(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penFontname(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penFontsize(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Answers to penBold and penFontBold alike. The italic and underline handlers below also have two
// names each, so their results must stay right for both.
NodePtr BI_penBold(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penItalic(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penUnderline(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penFontdir(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penRadius(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penPicture(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penSpeed(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penDuration(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penAbove(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penTrail(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_penEnd(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Shown in the help with the miscellaneous functions, not with the pen functions.
NodePtr BI_mouse(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
// Its one argument sets it apart from sAscent and sDescent, which are registered with none; the
// help lists all three under Strings.
NodePtr BI_sWidth(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_sAscent(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
NodePtr BI_sDescent(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args);
