// The built-ins' half of the registration list: every built-in function with its handler, in
// help-menu order. RegisterCommands runs the statements' half (engine) first.

#include "builtins/handlers.h"

#include "engine/exec.h"

namespace {

// Each row binds a script name to its handler, argument count and help group. A handler may index
// its arguments without looking at their number, as BI_openFile does with args[0] and args[1], so
// a row's count must not be lower than what its handler reads.
void RegisterBuiltIns(SX_CommandRegistrar& r) {
    using G = HelpGroup;
    // clang-format off
    r.AddBuiltIn("abs", BI_abs, 1, G::Math);
    r.AddBuiltIn("acos", BI_acos, 1, G::Math);
    // The help group is independent of the source that holds the handler: split and join are
    // listed under Lists but declared with the text functions.
    r.AddBuiltIn("ascii", BI_ascii, 1, G::Strings);
    r.AddBuiltIn("asin", BI_asin, 1, G::Math);
    r.AddBuiltIn("atan", BI_atan, 1, G::Math);
    r.AddBuiltIn("atan2", BI_atan2, 2, G::Math);
    r.AddBuiltIn("bg_rgb", BI_bg_rgb, 0, G::State);
    r.AddBuiltIn("char", BI_char, 1, G::Strings);
    // The handler gets the argument as an expression, not as a value, which is how closing can set
    // the caller's variable to 0.
    r.AddBuiltIn("closeFile", BI_closeFile, 1, G::InputOutput);
    r.AddBuiltIn("cos", BI_cos, 1, G::Math);
    r.AddBuiltIn("defined", BI_defined, 1, G::Variables);
    r.AddBuiltIn("dir", BI_dir, 0, G::State);
    r.AddBuiltIn("dirTo", BI_dirTo, 2, G::State);
    r.AddBuiltIn("distanceTo", BI_distanceTo, 2, G::State);
    r.AddBuiltIn("exec", BI_exec, 1, G::MiscFunctions);
    r.AddBuiltIn("exp", BI_exp, 1, G::Math);
    r.AddBuiltIn("form", BI_form, 2, G::MiscFunctions);
    // Takes a varying number of arguments and shares its handler with sprintf, so a change to
    // BI_format reaches both names.
    r.AddBuiltIn("format", BI_format, kVariadicArity, G::Strings);
    // Bound to the same handler as hwnd below; the two names are separate rows and both must stay
    // for scripts that use either.
    r.AddBuiltIn("hdc", BI_hwnd, 0, G::InputOutput);
    r.AddBuiltIn("height", BI_height, 0, G::State);
    r.AddBuiltIn("hi", BI_hi, 1, G::Lists);
    r.AddBuiltIn("hwnd", BI_hwnd, 0, G::InputOutput);
    // The rows are not strictly alphabetical: get_char and getFileName follow hwnd. Sorting them
    // would alter the menu order.
    r.AddBuiltIn("get_char", BI_get_char, 1, G::InputOutput);
    r.AddBuiltIn("getFileName", BI_getFileName, 2, G::InputOutput);
    r.AddBuiltIn("indices", BI_indices, 1, G::Variables);
    r.AddBuiltIn("int", BI_int, 1, G::Math);
    r.AddBuiltIn("join", BI_join, 2, G::Lists);
    r.AddBuiltIn("length", BI_length, 1, G::Strings);
    r.AddBuiltIn("listlen", BI_listlen, 1, G::Lists);
    r.AddBuiltIn("log", BI_log, 1, G::Math);
    r.AddBuiltIn("max", BI_max, 2, G::Math);
    r.AddBuiltIn("mci", BI_mci, 1, G::InputOutput);
    r.AddBuiltIn("min", BI_min, 2, G::Math);
    r.AddBuiltIn("mouse", BI_mouse, 0, G::MiscFunctions);
    // Two arguments, the file name and then the mode, which must be exactly ">", ">>" or "<".
    r.AddBuiltIn("openFile", BI_openFile, 2, G::InputOutput);
    r.AddBuiltIn("penAbove", BI_penAbove, 0, G::PenFunctions);
    r.AddBuiltIn("penBold", BI_penBold, 0, G::PenFunctions);
    r.AddBuiltIn("penDuration", BI_penDuration, 0, G::PenFunctions);
    r.AddBuiltIn("penEnd", BI_penEnd, 0, G::PenFunctions);
    r.AddBuiltIn("penItalic", BI_penItalic, 0, G::PenFunctions);
    // A second name for penBold; penFontItalic and penFontUnderline pair with penItalic and
    // penUnderline in the same way. The other penFont names have handlers of their own.
    r.AddBuiltIn("penFontBold", BI_penBold, 0, G::PenFunctions);
    r.AddBuiltIn("penFontdir", BI_penFontdir, 0, G::PenFunctions);
    r.AddBuiltIn("penFontItalic", BI_penItalic, 0, G::PenFunctions);
    r.AddBuiltIn("penFontname", BI_penFontname, 0, G::PenFunctions);
    r.AddBuiltIn("penFontsize", BI_penFontsize, 0, G::PenFunctions);
    r.AddBuiltIn("penFontUnderline", BI_penUnderline, 0, G::PenFunctions);
    r.AddBuiltIn("penName", BI_penName, 0, G::PenFunctions);
    r.AddBuiltIn("penPicture", BI_penPicture, 0, G::PenFunctions);
    r.AddBuiltIn("penRadius", BI_penRadius, 0, G::PenFunctions);
    r.AddBuiltIn("penSpeed", BI_penSpeed, 0, G::PenFunctions);
    r.AddBuiltIn("penTrail", BI_penTrail, 0, G::PenFunctions);
    r.AddBuiltIn("penUnderline", BI_penUnderline, 0, G::PenFunctions);
    r.AddBuiltIn("penUp", BI_penUp, 0, G::PenFunctions);
    r.AddBuiltIn("penWidth", BI_penWidth, 0, G::PenFunctions);
    r.AddBuiltIn("pop", BI_pop, 1, G::Lists);
    r.AddBuiltIn("push", BI_push, 2, G::Lists);
    r.AddBuiltIn("random", BI_random, 1, G::MiscFunctions);
    r.AddBuiltIn("randomize", BI_randomize, 0, G::MiscFunctions);
    r.AddBuiltIn("readFile", BI_readFile, 1, G::InputOutput);
    r.AddBuiltIn("rgb", BI_rgb, 0, G::State);
    r.AddBuiltIn("round", BI_round, 1, G::Math);
    // The text measures are listed with the strings although their handlers belong to the pen
    // group; sWidth alone of the three takes an argument.
    r.AddBuiltIn("sAscent", BI_sAscent, 0, G::Strings);
    r.AddBuiltIn("sDescent", BI_sDescent, 0, G::Strings);
    r.AddBuiltIn("sWidth", BI_sWidth, 1, G::Strings);
    r.AddBuiltIn("seconds", BI_seconds, 0, G::MiscFunctions);
    r.AddBuiltIn("shift", BI_shift, 1, G::Lists);
    r.AddBuiltIn("sin", BI_sin, 1, G::Math);
    r.AddBuiltIn("split", BI_split, 2, G::Lists);
    r.AddBuiltIn("sprintf", BI_format, kVariadicArity, G::Strings);
    r.AddBuiltIn("sqrt", BI_sqrt, 1, G::Math);
    r.AddBuiltIn("sublist", BI_sublist, 3, G::Lists);
    r.AddBuiltIn("substr", BI_substr, 3, G::Strings);
    r.AddBuiltIn("tan", BI_tan, 1, G::Math);
    // this gives a list of source name and line; this0 and this1 give its elements 0 and 1
    // directly, without building the list.
    r.AddBuiltIn("this", BI_this, 0, G::MiscFunctions);
    r.AddBuiltIn("this0", BI_this0, 0, G::MiscFunctions);
    r.AddBuiltIn("this1", BI_this1, 0, G::MiscFunctions);
    r.AddBuiltIn("type", BI_type, 1, G::Variables);
    r.AddBuiltIn("width", BI_width, 0, G::State);
    r.AddBuiltIn("writeFile", BI_writeFile, 2, G::InputOutput);
    // Differs from writeFile only in flushing after the write; both go through one routine.
    r.AddBuiltIn("writeFileNow", BI_writeFileNow, 2, G::InputOutput);
    r.AddBuiltIn("x", BI_x, 0, G::State);
    r.AddBuiltIn("y", BI_y, 0, G::State);
    // clang-format on
}

} // namespace

// Both halves fill the same registrar, so swapping the calls would change the order in which it
// receives the entries.
void RegisterCommands(SX_CommandRegistrar& registrar) {
    RegisterStatements(registrar);
    RegisterBuiltIns(registrar);
}
