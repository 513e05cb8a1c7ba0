// The built-ins' half of the registration list: every built-in function with its handler, in
// help-menu order. RegisterCommands runs the statements' half (engine) first.

#include "builtins/handlers.h"

#include "builtins/commands.h"

#include "engine/exec.h"
#include "engine/runstate.h"

namespace {

// The command table hands a handler the interpreter; the built-ins are written against the
// engine's run, which it is. Of() is only a cast, and F is called directly.
template <bool (*F)(SX_RunState&, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value&)>
bool Handler(SX_Interp& in, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    // F is a template argument, so each built-in gets its own plain function with the signature
    // the table stores, and no extra data is needed to remember which F to call. The argument
    // nodes are passed on unevaluated, and F's answer goes back unchanged, so a false still means
    // that F has recorded an error.
    return F(SX_RunState::Of(in), self, args, out);
}

// Each row binds a script name to its handler, its number of arguments and its help group. The
// number is a contract with the handler: BI_form reads args[0] and args[1] by index, so its row
// has to say 2. When a handler starts to read another argument, change its row in the same step.
// Two rows may share a handler, which gives one function two script names.
void RegisterBuiltIns(SX_CommandRegistrar& r) {
    using G = HelpGroup;
    // clang-format off
    r.AddBuiltIn("abs", Handler<BI_abs>, 1, G::Math);
    r.AddBuiltIn("acos", Handler<BI_acos>, 1, G::Math);
    r.AddBuiltIn("ascii", Handler<BI_ascii>, 1, G::Strings);
    r.AddBuiltIn("asin", Handler<BI_asin>, 1, G::Math);
    r.AddBuiltIn("atan", Handler<BI_atan>, 1, G::Math);
    r.AddBuiltIn("atan2", Handler<BI_atan2>, 2, G::Math);
    r.AddBuiltIn("bg_rgb", Handler<BI_bg_rgb>, 0, G::State);
    r.AddBuiltIn("char", Handler<BI_char>, 1, G::Strings);
    r.AddBuiltIn("closeFile", Handler<BI_closeFile>, 1, G::InputOutput);
    r.AddBuiltIn("cos", Handler<BI_cos>, 1, G::Math);
    r.AddBuiltIn("defined", Handler<BI_defined>, 1, G::Variables);
    r.AddBuiltIn("dir", Handler<BI_dir>, 0, G::State);
    r.AddBuiltIn("dirTo", Handler<BI_dirTo>, 2, G::State);
    r.AddBuiltIn("distanceTo", Handler<BI_distanceTo>, 2, G::State);
    r.AddBuiltIn("exec", Handler<BI_exec>, 1, G::MiscFunctions);
    r.AddBuiltIn("exp", Handler<BI_exp>, 1, G::Math);
    r.AddBuiltIn("form", Handler<BI_form>, 2, G::MiscFunctions);
    // kVariadicArity stands in place of a fixed count. The sprintf row further down binds the same
    // handler with the same arity, so keep the two alike.
    r.AddBuiltIn("format", Handler<BI_format>, kVariadicArity, G::Strings);
    // hdc shares the handler of hwnd. That handler ignores all its inputs and returns 0, so the
    // two names can't differ in result.
    r.AddBuiltIn("hdc", Handler<BI_hwnd>, 0, G::InputOutput);
    r.AddBuiltIn("height", Handler<BI_height>, 0, G::State);
    r.AddBuiltIn("hi", Handler<BI_hi>, 1, G::Lists);
    r.AddBuiltIn("hwnd", Handler<BI_hwnd>, 0, G::InputOutput);
    // The argument is a wait in seconds. The handler looks for a key before it checks the time, so
    // get_char(0) still takes a key that is already stored, while a negative number gives empty
    // text without a look. Between looks it sleeps 10 ms at most.
    r.AddBuiltIn("get_char", Handler<BI_get_char>, 1, G::InputOutput);
    // The title comes first and the direction second: nonzero asks for a file to open, zero for
    // one to save.
    r.AddBuiltIn("getFileName", Handler<BI_getFileName>, 2, G::InputOutput);
    r.AddBuiltIn("indices", Handler<BI_indices>, 1, G::Variables);
    r.AddBuiltIn("int", Handler<BI_int>, 1, G::Math);
    r.AddBuiltIn("join", Handler<BI_join>, 2, G::Lists);
    r.AddBuiltIn("length", Handler<BI_length>, 1, G::Strings);
    r.AddBuiltIn("listlen", Handler<BI_listlen>, 1, G::Lists);
    r.AddBuiltIn("log", Handler<BI_log>, 1, G::Math);
    r.AddBuiltIn("max", Handler<BI_max>, 2, G::Math);
    r.AddBuiltIn("mci", Handler<BI_mci>, 1, G::InputOutput);
    r.AddBuiltIn("min", Handler<BI_min>, 2, G::Math);
    r.AddBuiltIn("mouse", Handler<BI_mouse>, 0, G::MiscFunctions);
    r.AddBuiltIn("openFile", Handler<BI_openFile>, 2, G::InputOutput);
    r.AddBuiltIn("penAbove", Handler<BI_penAbove>, 0, G::PenFunctions);
    r.AddBuiltIn("penBold", Handler<BI_penBold>, 0, G::PenFunctions);
    r.AddBuiltIn("penDuration", Handler<BI_penDuration>, 0, G::PenFunctions);
    r.AddBuiltIn("penEnd", Handler<BI_penEnd>, 0, G::PenFunctions);
    r.AddBuiltIn("penItalic", Handler<BI_penItalic>, 0, G::PenFunctions);
    // Second name for penBold. A change to BI_penBold shows under both names, as it does for the
    // italic and underline pairs.
    r.AddBuiltIn("penFontBold", Handler<BI_penBold>, 0, G::PenFunctions);
    r.AddBuiltIn("penFontdir", Handler<BI_penFontdir>, 0, G::PenFunctions);
    r.AddBuiltIn("penFontItalic", Handler<BI_penItalic>, 0, G::PenFunctions);
    r.AddBuiltIn("penFontname", Handler<BI_penFontname>, 0, G::PenFunctions);
    r.AddBuiltIn("penFontsize", Handler<BI_penFontsize>, 0, G::PenFunctions);
    r.AddBuiltIn("penFontUnderline", Handler<BI_penUnderline>, 0, G::PenFunctions);
    r.AddBuiltIn("penName", Handler<BI_penName>, 0, G::PenFunctions);
    r.AddBuiltIn("penPicture", Handler<BI_penPicture>, 0, G::PenFunctions);
    r.AddBuiltIn("penRadius", Handler<BI_penRadius>, 0, G::PenFunctions);
    r.AddBuiltIn("penSpeed", Handler<BI_penSpeed>, 0, G::PenFunctions);
    r.AddBuiltIn("penTrail", Handler<BI_penTrail>, 0, G::PenFunctions);
    r.AddBuiltIn("penUnderline", Handler<BI_penUnderline>, 0, G::PenFunctions);
    r.AddBuiltIn("penUp", Handler<BI_penUp>, 0, G::PenFunctions);
    r.AddBuiltIn("penWidth", Handler<BI_penWidth>, 0, G::PenFunctions);
    r.AddBuiltIn("pop", Handler<BI_pop>, 1, G::Lists);
    r.AddBuiltIn("push", Handler<BI_push>, 2, G::Lists);
    r.AddBuiltIn("random", Handler<BI_random>, 1, G::MiscFunctions);
    r.AddBuiltIn("randomize", Handler<BI_randomize>, 0, G::MiscFunctions);
    r.AddBuiltIn("readFile", Handler<BI_readFile>, 1, G::InputOutput);
    r.AddBuiltIn("rgb", Handler<BI_rgb>, 0, G::State);
    r.AddBuiltIn("round", Handler<BI_round>, 1, G::Math);
    r.AddBuiltIn("sAscent", Handler<BI_sAscent>, 0, G::Strings);
    r.AddBuiltIn("sDescent", Handler<BI_sDescent>, 0, G::Strings);
    r.AddBuiltIn("sWidth", Handler<BI_sWidth>, 1, G::Strings);
    r.AddBuiltIn("seconds", Handler<BI_seconds>, 0, G::MiscFunctions);
    r.AddBuiltIn("shift", Handler<BI_shift>, 1, G::Lists);
    r.AddBuiltIn("sin", Handler<BI_sin>, 1, G::Math);
    r.AddBuiltIn("split", Handler<BI_split>, 2, G::Lists);
    r.AddBuiltIn("sprintf", Handler<BI_format>, kVariadicArity, G::Strings);
    r.AddBuiltIn("sqrt", Handler<BI_sqrt>, 1, G::Math);
    // sublist and substr have the largest fixed count in the list, 3.
    r.AddBuiltIn("sublist", Handler<BI_sublist>, 3, G::Lists);
    r.AddBuiltIn("substr", Handler<BI_substr>, 3, G::Strings);
    r.AddBuiltIn("tan", Handler<BI_tan>, 1, G::Math);
    r.AddBuiltIn("this", Handler<BI_this>, 0, G::MiscFunctions);
    r.AddBuiltIn("this0", Handler<BI_this0>, 0, G::MiscFunctions);
    r.AddBuiltIn("this1", Handler<BI_this1>, 0, G::MiscFunctions);
    r.AddBuiltIn("type", Handler<BI_type>, 1, G::Variables);
    r.AddBuiltIn("width", Handler<BI_width>, 0, G::State);
    r.AddBuiltIn("writeFile", Handler<BI_writeFile>, 2, G::InputOutput);
    r.AddBuiltIn("writeFileNow", Handler<BI_writeFileNow>, 2, G::InputOutput);
    r.AddBuiltIn("x", Handler<BI_x>, 0, G::State);
    r.AddBuiltIn("y", Handler<BI_y>, 0, G::State);
    // clang-format on
}

} // namespace

// Unlike RegisterBuiltIns, this has external linkage, so other sources can call it. Both halves
// fill the same registrar. A new built-in needs a declaration in handlers.h, a definition and a
// row in RegisterBuiltIns, but no change here.
void RegisterCommands(SX_CommandRegistrar& registrar) {
    RegisterStatements(registrar);
    RegisterBuiltIns(registrar);
}
