// The Pen statement: options "name=value", applied in order, the first error ending the
// statement.

#include "engine/drawing.h"

#include "core/messages.h"
#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/pen.h"
#include "engine/picturepen.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/statement.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// A number given as a name becomes text; one beyond this has no sensible text.
constexpr double kLargestNameNumber = 1e97;
// Font names this long or longer are refused.
constexpr size_t kMaxFontName = 255;
// A refused font name is quoted with this many characters.
constexpr size_t kQuotedFontName = 15;
constexpr double kSmallestFontSize = 6;
constexpr int kFullTurnTenths = 3600;

enum class OptionKind { Text, Number, FontName, FontDirection };

// An option's value as given: a number or a text.
struct OptionValue {
    bool isText = false;
    double number = 0;
    std::string text;
};

// The state the option functions share during one statement; DoPen reads the flags after its loop.
// pen() asks for the current pen on each call because name= can select another one midway.
struct PenStatement {
    SX_RunState& run;
    const SX_Statement& s;
    SX_Graphics& g;
    bool first = true;
    bool pictureAttached = false;
    bool trailGiven = false;
    bool fontGiven = false;

    SX_Pen& pen() { return g.currentPen(); }
    // The result is false in every case, so an option function can record its error and stop the
    // statement in one return.
    bool Fail(RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
        RaiseDrawingError(run, s, e, args);
        return false;
    }
    // name=, copy= and picture= change which pen or picture is drawn with.
    bool PenSwitchAllowed(bool fillingMatters) {
        // Recording refuses the switch outright, while filling does so only on request: picture=
        // passes false and stays possible during a fill.
        if (g.recording() || (fillingMatters && pen().filling())) return Fail(RunErr::PenOptionWhileDefining);
        return true;
    }
};

// Convert fills the field that the option's kind calls for and leaves the others at their
// defaults.
struct Converted {
    double number = 0;
    std::string text;
    bool automatic = false; // fontdir="auto"
};

// NaN and infinities fail the range comparisons, so callers can cast an accepted value to int.
bool IsWholeInRange(double v, int low, int high) {
    return v >= low && v <= high && v == std::trunc(v);
}

// The % operator keeps the sign of the dividend, hence the second step: -900 with m 3600 gives
// -900, then 2700.
int PositiveModulo(int32_t v, int m) {
    return ((v % m) + m) % m;
}

bool ApplyName(PenStatement& p, const Converted& v) {
    // Options before name= would have gone to the previously selected pen, so it is accepted only
    // while no option has been applied.
    if (!p.first) return p.Fail(RunErr::NameNotFirst);
    if (!p.PenSwitchAllowed(true)) return false;
    p.g.SelectPen(v.text);
    return true;
}

bool ApplyCopy(PenStatement& p, const Converted& v) {
    if (!p.PenSwitchAllowed(true)) return false;
    SX_Pen* other = p.g.FindPen(v.text);
    if (!other) return p.Fail(RunErr::NoSuchPen, {v.text});
    // The current pen is known not to be filling at this point, so CopyPen refuses only when the
    // other pen is.
    if (!CopyPen(p.g, p.pen(), *other)) return p.Fail(RunErr::CopyNotNow, {v.text});
    return true;
}

bool ApplyRadius(PenStatement& p, const Converted& v) {
    // Written as a negation so that NaN is refused too. Zero is accepted and makes TurnTo turn on
    // the spot instead of along an arc.
    if (!(v.number >= 0)) return p.Fail(RunErr::NegativeRadius);
    p.pen().radius = v.number;
    return true;
}

bool ApplySpeed(PenStatement& p, const Converted& v) {
    if (!(v.number > 0)) return p.Fail(RunErr::AnimationSpeed);
    p.pen().speed = v.number;
    // Speed and duration exclude each other: setting one puts -1 in the other, so the later option
    // wins. WalkPicture takes a duration above 0 as the one that governs.
    p.pen().duration = -1;
    return true;
}

bool ApplyDuration(PenStatement& p, const Converted& v) {
    if (!(v.number > 0)) return p.Fail(RunErr::AnimationSpeed);
    p.pen().duration = v.number;
    p.pen().speed = -1;
    return true;
}

bool ApplyPicture(PenStatement& p, const Converted& v) {
    if (!p.PenSwitchAllowed(false)) return false;
    SX_Pen& pen = p.pen();
    // Naming the picture already in use succeeds without attaching it again, and does not by
    // itself make DoPen start mirroring.
    if (v.text == pen.pictureName) return true;
    if (!AttachPicture(p.g, pen, v.text)) return false;
    p.pictureAttached = !v.text.empty();
    return true;
}

bool ApplyAbove(PenStatement& p, const Converted& v) {
    if (v.number != 0 && v.number != 1) return p.Fail(RunErr::IllegalAbove);
    p.pen().above = v.number == 1;
    return true;
}

bool ApplyTrail(PenStatement& p, const Converted& v) {
    if (!IsWholeInRange(v.number, 0, 2)) return p.Fail(RunErr::IllegalTrail);
    SX_Pen& pen = p.pen();
    const int mode = int(v.number);
    // Mode 0 erases without a line, 1 erases and draws the trail line, and 2 does not erase, which
    // makes RefreshEndInForce put PenEnd::None in force whatever end= said.
    pen.eraseBehind = mode != 2;
    pen.trailLine = mode == 1;
    // Each trail=1 wipes the whole trail surface to white, so lines from an earlier trail do not
    // remain on it.
    if (mode == 1) {
        (void)p.g.target(); // opens the surfaces, the trail surface among them
        if (SX_Surface* trail = p.g.trail())
            trail->FillRect({0, 0, trail->size().width, trail->size().height}, kRgbWhite);
    }
    p.trailGiven = true;
    return true;
}

bool ApplyEnd(PenStatement& p, const Converted& v) {
    if (!IsWholeInRange(v.number, 0, 2)) return p.Fail(RunErr::IllegalEnd);
    // The stored codes run opposite to the argument: end=0 becomes Erase (3) and end=2 becomes
    // LeaveCopy (1). The range check above keeps the result within the enumerators.
    p.pen().endCode = PenEndOfArgument(int(v.number));
    return true;
}

bool ApplyFontSize(PenStatement& p, const Converted& v) {
    // Only the lower limit is enforced here; FontSpecOf caps large sizes and drops fractions, so
    // 11.9 is stored as given but drawn as 110 tenths.
    if (!(v.number >= kSmallestFontSize)) return p.Fail(RunErr::IllegalFontSize, {v.number});
    p.pen().fontSize = v.number;
    return true;
}

bool ApplyFontName(PenStatement& p, const Converted& v) {
    if (v.text.size() >= kMaxFontName)
        return p.Fail(RunErr::FontNameError, {v.text.substr(0, kQuotedFontName) + "..."});
    p.pen().fontName = v.text;
    return true;
}

bool ApplyFontDirection(PenStatement& p, const Converted& v) {
    SX_Pen& pen = p.pen();
    if (v.automatic) {
        // The last numeric direction stays in fontDirection; a later numeric fontdir= replaces it
        // and ends automatic mode.
        pen.fontDirectionAuto = true;
        return true;
    }
    // Negative angles are turned into their positive equivalent first: -90 gives 900 tenths, then
    // 3600 - 900 = 2700, thus 270 degrees. A full -360 gives 360 here, which the final modulo
    // reduces to 0.
    double degrees = v.number;
    if (degrees < 0)
        degrees = (kFullTurnTenths - PositiveModulo(RoundHalfAway(-degrees * 10), kFullTurnTenths)) / 10.0;
    pen.fontDirectionAuto = false;
    pen.fontDirection = PositiveModulo(RoundHalfAway(degrees * 10), kFullTurnTenths);
    return true;
}

bool ApplyBold(PenStatement& p, const Converted& v) {
    p.pen().bold = v.number != 0;
    return true;
}

bool ApplyItalic(PenStatement& p, const Converted& v) {
    p.pen().italic = v.number != 0;
    return true;
}

bool ApplyUnderline(PenStatement& p, const Converted& v) {
    p.pen().underline = v.number != 0;
    return true;
}

enum class FontOption { No, Yes };

// A new option needs an apply function and a row in the table below. The kind decides which form
// of the value the function receives, and the font flag whether DoPen realizes the pen afterwards.
struct PenOptionRow {
    std::string_view name; // lower case
    OptionKind kind;
    FontOption font;
    bool (*apply)(PenStatement&, const Converted&);
};

constexpr PenOptionRow kPenOptions[] = {
    {"name", OptionKind::Text, FontOption::No, ApplyName},
    {"copy", OptionKind::Text, FontOption::No, ApplyCopy},
    {"radius", OptionKind::Number, FontOption::No, ApplyRadius},
    {"speed", OptionKind::Number, FontOption::No, ApplySpeed},
    {"duration", OptionKind::Number, FontOption::No, ApplyDuration},
    {"picture", OptionKind::Text, FontOption::No, ApplyPicture},
    {"above", OptionKind::Number, FontOption::No, ApplyAbove},
    {"trail", OptionKind::Number, FontOption::No, ApplyTrail},
    {"end", OptionKind::Number, FontOption::No, ApplyEnd},
    {"fontsize", OptionKind::Number, FontOption::Yes, ApplyFontSize},
    {"fontname", OptionKind::FontName, FontOption::Yes, ApplyFontName},
    {"fontdir", OptionKind::FontDirection, FontOption::Yes, ApplyFontDirection},
    {"bold", OptionKind::Number, FontOption::Yes, ApplyBold},
    {"italic", OptionKind::Number, FontOption::Yes, ApplyItalic},
    {"underline", OptionKind::Number, FontOption::Yes, ApplyUnderline},
};

// Only the ASCII letters A to Z change; other bytes pass through, independent of the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

const PenOptionRow* FindOption(std::string_view name) {
    const std::string lower = Lower(name);
    for (const PenOptionRow& row : kPenOptions)
        if (row.name == lower) return &row;
    return nullptr;
}

// The value of one option, evaluated; false after recording an error.
bool EvalOptionValue(PenStatement& p, const SX_ObjNode& node, OptionValue* out) {
    SX_Value v;
    // A failed evaluation may not have raised an error itself; one is raised here then, so the
    // statement does not stop silently.
    if (!EvalExpr(p.run, node, v)) {
        if (!p.run.Raised()) RaiseRunError(p.run, "???;", &p.s);
        return false;
    }
    if (v.IsNumber()) {
        out->number = v.number();
        return true;
    }
    if (v.IsText()) {
        out->isText = true;
        out->text = v.TakeText();
        return true;
    }
    return p.Fail(v.IsList() ? RunErr::ListInExpression : RunErr::AArrayInExpression);
}

// The value in the form the option takes; false after recording an error.
bool Convert(PenStatement& p, OptionKind kind, const OptionValue& value, Converted* out) {
    switch (kind) {
    case OptionKind::FontName:
        if (!value.isText) return p.Fail(RunErr::NumericFontName);
        out->text = value.text;
        return true;
    case OptionKind::Text:
        if (!value.isText) {
            // Checked before formatting, which would otherwise write out every digit of a huge
            // number.
            if (std::abs(value.number) > kLargestNameNumber) return p.Fail(RunErr::PictureNumberTooHigh);
            out->text = SX_Format("%.0f", {value.number});
        } else {
            out->text = value.text;
        }
        return true;
    case OptionKind::FontDirection:
        // Only the word "auto", in upper or lower case, is special; other texts fall through and
        // are read as numbers.
        if (value.isText && Lower(value.text) == "auto") {
            out->automatic = true;
            return true;
        }
        [[fallthrough]];
    case OptionKind::Number:
        out->number = value.isText ? TextToNumber(value.text) : value.number;
        return true;
    }
    return false;
}

} // namespace

// Each option is evaluated, looked up, converted and applied before the next is touched. When one
// fails, those before it stay in effect, since nothing is rolled back.
Flow DoPen(SX_RunState& run, SX_Statement& s) {
    PenStatement p{run, s, Graphics(run)};
    for (const NodePtr& arg : s.args) {
        if (arg->kind != NodeKind::Equal || !arg->left || arg->left->kind != NodeKind::Name || !arg->right)
            return RaiseDrawingError(run, s, RunErr::PenArgumentForm);
        OptionValue value;
        // The value is evaluated before the name is looked up, so an error in the expression is
        // reported ahead of an unknown option.
        if (!EvalOptionValue(p, *arg->right, &value)) return Flow::Stop;
        const PenOptionRow* option = FindOption(arg->left->text);
        if (!option) return RaiseDrawingError(run, s, RunErr::UnknownPenOption, {arg->left->text});
        Converted converted;
        if (!Convert(p, option->kind, value, &converted) || !option->apply(p, converted)) return Flow::Stop;
        // Both trail= and end= feed the end code in force, and name= or copy= can change the pen's
        // values, so it is derived anew after every option.
        p.pen().RefreshEndInForce();
        p.first = false;
        if (option->font == FontOption::Yes) p.fontGiven = true;
    }
    // Fetched only after the loop, because name= may have changed the current pen.
    SX_Pen& pen = p.pen();
    if (p.pictureAttached || p.trailGiven) {
        p.g.StartMirroring();
        run.usedAnimation = true;
        // Brings an attached picture to the pen's position without a line and sets the last point
        // there, so the next line starts from it.
        MoveTo(p.g, pen, pen.x, pen.y, LineRule::Suppress);
        if (run.Raised()) return Flow::Stop;
    }
    // Fonts cannot fail to be made here: an unknown face falls back as the font mapper decides.
    if (p.fontGiven) Realize(p.g, pen);
    return Flow::Next;
}
