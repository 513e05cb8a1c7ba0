// The statements' half of the registration list: every statement with its executor, in
// help-menu order. A new statement is one row here and its executor; nothing else changes.

#include "engine/drawing.h"
#include "engine/exec.h"
#include "engine/runstate.h"
#include "engine/sound.h"

namespace {

// The engine's executors take the run they were given back as the engine's own.
template <Flow (*F)(SX_RunState&, SX_Statement&)> Flow Run(SX_Interp& in, SX_Statement& s) {
    // F is a template argument, so every executor gets a plain function of its own that takes
    // SX_Interp&, with nothing captured.
    return F(SX_RunState::Of(in), s);
}

} // namespace

void RegisterStatements(SX_CommandRegistrar& r) {
    using G = HelpGroup;
    using O = Opcode;
    // clang-format off
    r.AddStatement(O::Backward, "Backward distance", false, "Backward", G::BasicDrawing, {1}, Run<DoBackward>);
    r.AddStatement(O::Break,    "Break", false, "Break", G::ProgramControl, {0}, DoBreak);
    r.AddStatement(O::Circle,   "Circle radius", false, "Circle", G::BasicDrawing, {1}, Run<DoCircle>);
    // DoClear takes a leading picture= off first and then reads a colour from 1 or 3 remaining
    // arguments: 2 is a picture with an RGB list, 4 a picture with r, g, b.
    r.AddStatement(O::Clear,    "Clear   |   Clear [picture=P,] RGBlist   |   Clear [picture=P,] r, g, b", false, "Clear", G::BasicDrawing, {0, 1, 2, 3, 4}, Run<DoClear>);
    r.AddStatement(O::Color,    "Color RGBlist   |   Color r, g, b", false, "Color", G::BasicDrawing, {1, 3}, Run<DoColor>);
    // With 5 arguments the step is 1; a sixth replaces it and may be negative, but not zero.
    r.AddStatement(O::Curve,    "Curve xExpr, yExpr, var, from, to [, step]", false, "Curve", G::AdvancedDrawing, {5, 6}, Run<DoCurve>);
    r.AddStatement(O::Debug,    "Debug", false, "Debug", G::ProgramControl, {0}, Run<DoDebug>);
    r.AddStatement(O::Down,     "Down   |   Down x, y   |   Down x, y, direction", false, "Down", G::BasicDrawing, {0, 2, 3}, Run<DoDown>);
    r.AddStatement(O::Else,     "Else", true, "Else", G::ProgramControl, {0}, DoElse);
    // Shares DoElse with the Else row, so that executor meets statements both with and without a
    // condition.
    r.AddStatement(O::ElsIf,    "ElsIf bool", true, "Elsif", G::ProgramControl, {1}, DoElse);
    // With no argument the fill takes the pen's colour as it stands before the body runs.
    r.AddStatement(O::Fill,     "Fill   |   Fill RGBlist   |   Fill r, g, b", true, "Fill", G::BasicDrawing, {0, 1, 3}, Run<DoFill>);
    r.AddStatement(O::Forward,  "Forward distance", false, "Forward", G::BasicDrawing, {1}, Run<DoForward>);
    r.AddStatement(O::Function, "Function name([arg1, ...])", true, "Function", G::ProgramControl, {1}, DoDeclaration);
    r.AddStatement(O::Goto,     "Goto   |   Goto x, y   |   Goto x, y, direction", false, "Goto", G::BasicDrawing, {2, 3}, Run<DoGoto>);
    r.AddStatement(O::Halt,     "Halt   |   Halt msg", false, "Halt", G::ProgramControl, {0, 1}, Run<DoHalt>);
    r.AddStatement(O::If,       "If bool", true, "If", G::ProgramControl, {1}, DoIf);
    r.AddStatement(O::Left,     "Left degrees", false, "Left", G::BasicDrawing, {1}, Run<DoLeft>);
    r.AddStatement(O::Library,  "Library filename", false, "Library", G::MiscStatements, {1, 2, 3, 4, 5, 6, 7, 8, 9}, DoDeclaration);
    r.AddStatement(O::Local,    "Local var1[=val1], ...", false, "Local", G::MiscStatements, {1}, DoLocal);
    // A second argument other than zero sets the pattern for lines instead of fills; an empty
    // patStr removes the one chosen.
    r.AddStatement(O::Pattern,  "Pattern patStr   |   Pattern patStr, fg", false, "Pattern", G::AdvancedDrawing, {1, 2}, Run<DoPattern>);
    r.AddStatement(O::Pause,    "Pause nSeconds", false, "Pause", G::MiscStatements, {1}, Run<DoPause>);
    r.AddStatement(O::Pen,      "Pen <many options>", false, "Pen", G::AdvancedDrawing, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Run<DoPen>);
    r.AddStatement(O::Picture,  "Picture picName   |   Picture picName, redefine", true, "Picture", G::AdvancedDrawing, {1, 2}, Run<DoPicture>);
    r.AddStatement(O::Print,    "Print num_or_string [, move]", false, "Print", G::BasicDrawing, {1, 2}, Run<DoPrint>);
    // There is no form with 2 arguments: a counting variable needs both its from and its to.
    r.AddStatement(O::Repeat,   "Repeat   |   Repeat n   |   Repeat var, from, to [, step]", true, "Repeat", G::ProgramControl, {0, 1, 3, 4}, DoRepeat);
    r.AddStatement(O::Return,   "Return   |   Return val", false, "Return", G::ProgramControl, {0, 1}, DoReturn);
    r.AddStatement(O::Right,    "Right degrees", false, "Right", G::BasicDrawing, {1}, Run<DoRight>);
    // waitOption is 0 to go on at once, 1 to wait for the end or 2 to repeat; left out, it counts
    // as 1.
    r.AddStatement(O::Sound,    "Sound sndName   |   Sound sndName, waitOption", false, "Sound", G::MiscStatements, {1, 2}, Run<DoSound>);
    r.AddStatement(O::Straight, "Straight", false, "Straight", G::BasicDrawing, {0}, Run<DoStraight>);
    r.AddStatement(O::Up,       "Up   |   Up x, y   |   Up x, y, direction", false, "Up", G::BasicDrawing, {0, 2, 3}, Run<DoUp>);
    r.AddStatement(O::While,    "While condition", true, "While", G::ProgramControl, {1}, DoWhile);
    r.AddStatement(O::Width,    "Width width", false, "Width", G::BasicDrawing, {1}, Run<DoWidth>);
    // clang-format on
}
