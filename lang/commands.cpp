// The registration list: every statement and built-in function, in help-menu order.

#include "lang/cmdtable.h"

// Rows run in a fixed order that callers can see: it decides which two keywords an ambiguous
// prefix reports and the order in which built-ins are listed. The counts in braces are the numbers
// of comma-separated arguments the compiler accepts. A true flag marks a compound statement, which
// must be followed by a deeper indented one and may not stand after ";".
void RegisterCommands(SX_CommandRegistrar& r) {
    using G = HelpGroup;
    using O = Opcode;
    // clang-format off
    r.AddStatement(O::Backward, "Backward distance", false, "Backward", G::BasicDrawing, {1});
    r.AddStatement(O::Break,    "Break", false, "Break", G::ProgramControl, {0});
    r.AddStatement(O::Circle,   "Circle radius", false, "Circle", G::BasicDrawing, {1});
    // The five counts cover each form: nothing, a list, picture=P with a list, three colour
    // values, and picture=P with three values.
    r.AddStatement(O::Clear,    "Clear   |   Clear [picture=P,] RGBlist   |   Clear [picture=P,] r, g, b", false, "Clear", G::BasicDrawing, {0, 1, 2, 3, 4});
    // One argument is a list and three are separate values, so two are refused.
    r.AddStatement(O::Color,    "Color RGBlist   |   Color r, g, b", false, "Color", G::BasicDrawing, {1, 3});
    // The optional step makes the difference between five and six.
    r.AddStatement(O::Curve,    "Curve xExpr, yExpr, var, from, to [, step]", false, "Curve", G::AdvancedDrawing, {5, 6});
    r.AddStatement(O::Debug,    "Debug", false, "Debug", G::ProgramControl, {0});
    // A position needs both x and y, so a single argument is refused.
    r.AddStatement(O::Down,     "Down   |   Down x, y   |   Down x, y, direction", false, "Down", G::BasicDrawing, {0, 2, 3});
    r.AddStatement(O::Else,     "Else", true, "Else", G::ProgramControl, {0});
    // The keyword is spelled "Elsif" because typed words are lowered after their first letter;
    // with a capital I, the full word would never match.
    r.AddStatement(O::ElsIf,    "ElsIf bool", true, "Elsif", G::ProgramControl, {1});
    r.AddStatement(O::Fill,     "Fill   |   Fill RGBlist   |   Fill r, g, b", true, "Fill", G::BasicDrawing, {0, 1, 3});
    r.AddStatement(O::Forward,  "Forward distance", false, "Forward", G::BasicDrawing, {1});
    // The whole name(arg1, ...) parses as one call node, so the count stays 1 however many
    // parameters there are.
    r.AddStatement(O::Function, "Function name([arg1, ...])", true, "Function", G::ProgramControl, {1});
    r.AddStatement(O::Goto,     "Goto   |   Goto x, y   |   Goto x, y, direction", false, "Goto", G::BasicDrawing, {2, 3});
    r.AddStatement(O::Halt,     "Halt   |   Halt msg", false, "Halt", G::ProgramControl, {0, 1});
    r.AddStatement(O::If,       "If bool", true, "If", G::ProgramControl, {1});
    r.AddStatement(O::Left,     "Left degrees", false, "Left", G::BasicDrawing, {1});
    // Several arguments pass the count here, but ReadLibrary then demands exactly one string and
    // reports its own error otherwise.
    r.AddStatement(O::Library,  "Library filename", false, "Library", G::MiscStatements, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The compiler packs all declarations into one node and returns before its count check, so
    // "Local a, b, c" compiles despite the 1.
    r.AddStatement(O::Local,    "Local var1[=val1], ...", false, "Local", G::MiscStatements, {1});
    r.AddStatement(O::Pattern,  "Pattern patStr   |   Pattern patStr, fg", false, "Pattern", G::AdvancedDrawing, {1, 2});
    r.AddStatement(O::Pause,    "Pause nSeconds", false, "Pause", G::MiscStatements, {1});
    // Each option is one argument: a bare Pen fails, and so does one with ten options.
    r.AddStatement(O::Pen,      "Pen <many options>", false, "Pen", G::AdvancedDrawing, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    r.AddStatement(O::Picture,  "Picture picName   |   Picture picName, redefine", true, "Picture", G::AdvancedDrawing, {1, 2});
    r.AddStatement(O::Print,    "Print num_or_string [, move]", false, "Print", G::BasicDrawing, {1, 2});
    // Two arguments are refused because a variable needs both from and to; the fourth is the step.
    r.AddStatement(O::Repeat,   "Repeat   |   Repeat n   |   Repeat var, from, to [, step]", true, "Repeat", G::ProgramControl, {0, 1, 3, 4});
    r.AddStatement(O::Return,   "Return   |   Return val", false, "Return", G::ProgramControl, {0, 1});
    r.AddStatement(O::Right,    "Right degrees", false, "Right", G::BasicDrawing, {1});
    r.AddStatement(O::Sound,    "Sound sndName   |   Sound sndName, waitOption", false, "Sound", G::MiscStatements, {1, 2});
    r.AddStatement(O::Straight, "Straight", false, "Straight", G::BasicDrawing, {0});
    r.AddStatement(O::Up,       "Up   |   Up x, y   |   Up x, y, direction", false, "Up", G::BasicDrawing, {0, 2, 3});
    r.AddStatement(O::While,    "While condition", true, "While", G::ProgramControl, {1});
    // Width comes after While, so an ambiguous "W" reports Width first.
    r.AddStatement(O::Width,    "Width width", false, "Width", G::BasicDrawing, {1});

    // A row holds no handler; the loop at the end finds it by the function's name, so the name
    // here must match the one used there.
    struct Fn { const char* name; int arity; HelpGroup group; };
    // The order of these rows is the order of BuiltInsInOrder. The number of rows is checked at
    // compile time below, so a new function also means changing that number, and the test that
    // expects 82.
    static constexpr Fn kBuiltIns[] = {
        {"abs", 1, G::Math}, {"acos", 1, G::Math},
        {"ascii", 1, G::Strings},
        {"asin", 1, G::Math}, {"atan", 1, G::Math}, {"atan2", 2, G::Math},
        {"bg_rgb", 0, G::State},
        {"char", 1, G::Strings},
        {"closeFile", 1, G::InputOutput},
        {"cos", 1, G::Math},
        {"defined", 1, G::Variables},
        {"dir", 0, G::State}, {"dirTo", 2, G::State}, {"distanceTo", 2, G::State},
        {"exec", 1, G::MiscFunctions},
        {"exp", 1, G::Math},
        {"form", 2, G::MiscFunctions},
        {"format", kVariadicArity, G::Strings},
        {"hdc", 0, G::InputOutput},
        {"height", 0, G::State},
        {"hi", 1, G::Lists},
        {"hwnd", 0, G::InputOutput}, {"get_char", 1, G::InputOutput}, {"getFileName", 2, G::InputOutput},
        {"indices", 1, G::Variables},
        {"int", 1, G::Math},
        {"join", 2, G::Lists},
        {"length", 1, G::Strings},
        {"listlen", 1, G::Lists},
        {"log", 1, G::Math}, {"max", 2, G::Math},
        {"mci", 1, G::InputOutput},
        {"min", 2, G::Math},
        {"mouse", 0, G::MiscFunctions},
        {"openFile", 2, G::InputOutput},
        {"penAbove", 0, G::PenFunctions}, {"penBold", 0, G::PenFunctions}, {"penDuration", 0, G::PenFunctions},
        {"penEnd", 0, G::PenFunctions}, {"penItalic", 0, G::PenFunctions}, {"penFontBold", 0, G::PenFunctions},
        {"penFontdir", 0, G::PenFunctions}, {"penFontItalic", 0, G::PenFunctions}, {"penFontname", 0, G::PenFunctions},
        {"penFontsize", 0, G::PenFunctions}, {"penFontUnderline", 0, G::PenFunctions}, {"penName", 0, G::PenFunctions},
        {"penPicture", 0, G::PenFunctions}, {"penRadius", 0, G::PenFunctions}, {"penSpeed", 0, G::PenFunctions},
        {"penTrail", 0, G::PenFunctions}, {"penUnderline", 0, G::PenFunctions}, {"penUp", 0, G::PenFunctions},
        {"penWidth", 0, G::PenFunctions},
        {"pop", 1, G::Lists}, {"push", 2, G::Lists},
        {"random", 1, G::MiscFunctions}, {"randomize", 0, G::MiscFunctions},
        {"readFile", 1, G::InputOutput},
        {"rgb", 0, G::State},
        {"round", 1, G::Math},
        {"sAscent", 0, G::Strings}, {"sDescent", 0, G::Strings}, {"sWidth", 1, G::Strings},
        {"seconds", 0, G::MiscFunctions},
        {"shift", 1, G::Lists},
        {"sin", 1, G::Math},
        {"split", 2, G::Lists},
        {"sprintf", kVariadicArity, G::Strings},
        {"sqrt", 1, G::Math},
        {"sublist", 3, G::Lists},
        {"substr", 3, G::Strings},
        {"tan", 1, G::Math},
        {"this", 0, G::MiscFunctions}, {"this0", 0, G::MiscFunctions}, {"this1", 0, G::MiscFunctions},
        {"type", 1, G::Variables},
        {"width", 0, G::State},
        {"writeFile", 2, G::InputOutput}, {"writeFileNow", 2, G::InputOutput},
        {"x", 0, G::State}, {"y", 0, G::State},
    };
    // clang-format on
    static_assert(std::size(kBuiltIns) == 82, "the language has 82 built-in functions");
    // Built-ins follow all statements, so "abs" is the 33rd name a registrar receives.
    for (const Fn& fn : kBuiltIns)
        r.AddBuiltIn(fn.name, FindBuiltInHandler(fn.name), fn.arity, fn.group);
}
