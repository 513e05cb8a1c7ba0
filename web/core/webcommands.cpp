// The language's own statements, whose executors need nothing of the drawing engine, in
// help-menu order. The engine's list (builtins/commands.h) takes their place once the engine
// builds for the browser.

#include "web/core/webcommands.h"

#include "lang/cmdtable.h"
#include "lang/flow.h"

void RegisterWebCommands(SX_CommandRegistrar& r) {
    using G = HelpGroup;
    using O = Opcode;
    // clang-format off
    r.AddStatement(O::Break,    "Break", false, "Break", G::ProgramControl, {0}, DoBreak);
    r.AddStatement(O::Else,     "Else", true, "Else", G::ProgramControl, {0}, DoElse);
    r.AddStatement(O::ElsIf,    "ElsIf bool", true, "Elsif", G::ProgramControl, {1}, DoElse);
    r.AddStatement(O::Function, "Function name([arg1, ...])", true, "Function", G::ProgramControl, {1}, DoDeclaration);
    r.AddStatement(O::If,       "If bool", true, "If", G::ProgramControl, {1}, DoIf);
    r.AddStatement(O::Local,    "Local var1[=val1], ...", false, "Local", G::MiscStatements, {1}, DoLocal);
    r.AddStatement(O::Repeat,   "Repeat   |   Repeat n   |   Repeat var, from, to [, step]", true, "Repeat", G::ProgramControl, {0, 1, 3, 4}, DoRepeat);
    r.AddStatement(O::Return,   "Return   |   Return val", false, "Return", G::ProgramControl, {0, 1}, DoReturn);
    r.AddStatement(O::While,    "While condition", true, "While", G::ProgramControl, {1}, DoWhile);
    // clang-format on
}
