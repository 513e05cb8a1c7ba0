// Movement, turning and line drawing: Forward, Backward, Left, Right, Circle, Straight, Goto,
// Up, Down, Width and Color, and the colour reader that Fill and Clear share.

#include "engine/drawing.h"

#include "core/list.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/pen.h"
#include "engine/picturepen.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/statement.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// Carries out the statements that move, turn and set up the current pen. A handler evaluates its
// arguments, changes the pen, hands it to the drawing functions and returns Flow::Next, or raises
// an error and returns Flow::Stop. Arguments come before any change, so a failed one leaves the
// pen as it was, except that Up and Down switch the pen first. Programs give degrees and a y that
// grows upwards, while the pen keeps radians and a canvas y that grows downwards.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr size_t kColourComponents = 3;

Flow Next(const SX_Statement&) {
    return Flow::Next;
}

Flow Advance(SX_RunState& run, SX_Statement& s, double sign) {
    double distance;
    if (!EvalNumber(run, *s.args[0], &distance)) return EvalFailed(run, s);
    distance *= sign;
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    // After Circle the distance is an arc length handed to ForwardAlongCircle; the straight steps
    // below don't apply then.
    if (!pen.straight) {
        ForwardAlongCircle(g, pen, distance);
        return Next(s);
    }
    pen.x += distance * pen.cosHeading;
    // Subtracted because canvas y grows downwards: with a heading of 90 degrees, Forward 10 lowers
    // pen.y by 10.
    pen.y -= distance * pen.sinHeading;
    MoveTo(g, pen, pen.x, pen.y);
    pen.Append(SX_FillVertex{pen.x, pen.y, pen.down, true});
    return Next(s);
}

Flow Turn(SX_RunState& run, SX_Statement& s, double sign) {
    double degrees;
    if (!EvalNumber(run, *s.args[0], &degrees)) return EvalFailed(run, s);
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    // The angle is added to the present heading, so Left 90 adds half of pi and Right 90 takes it
    // away.
    TurnTo(g, pen, pen.heading + sign * degrees * kRadiansPerDegree, TurnKind::LeftRight);
    return Next(s);
}

// Goto x, y [, direction], also the coordinates of Up and Down.
Flow GotoWith(SX_RunState& run, SX_Statement& s) {
    // Room for x, y and a direction, so callers must pass two or three arguments. Up and Down
    // without any must not come here, as the first two values would be read unset.
    double values[3];
    const size_t count = s.args.size();
    for (size_t i = 0; i < count; ++i)
        if (!EvalNumber(run, *s.args[i], &values[i])) return EvalFailed(run, s);
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    const SX_Point centre = g.centre();
    pen.x = centre.x + values[0];
    // With the centre at 320, 240, Goto 100, 50 puts the pen at 420, 190.
    pen.y = centre.y - values[1];
    // Unlike Turn, this sets the heading outright instead of adding to it.
    if (count == 3) TurnTo(g, pen, values[2] * kRadiansPerDegree, TurnKind::Goto);
    pen.Append(SX_FillVertex{pen.x, pen.y, pen.down, true});
    MoveTo(g, pen, pen.x, pen.y);
    return Next(s);
}

// A colour component given as an argument: a number, or a string read as one.
bool ReadComponent(SX_RunState& run, const SX_Statement& s, const SX_ObjNode& node, double* out) {
    SX_Value v;
    if (EvalExpr(run, node, v) && v.IsScalar()) {
        *out = v.ScalarNumber();
        return true;
    }
    RaiseDrawingError(run, s, RunErr::ColourForm);
    return false;
}

} // namespace

Flow EvalFailed(SX_RunState& run, const SX_Statement& s) {
    // An error already raised while evaluating is kept, as it says more than the general one
    // raised here.
    if (!run.Raised()) RaiseRunError(run, {}, &s);
    return Flow::Stop;
}

Flow RaiseDrawingError(SX_RunState& run, const SX_Statement& s, RunErr e,
                       std::initializer_list<SX_FmtArg> args) {
    RaiseRunError(run, RunText(e, args), &s);
    return Flow::Stop;
}

bool ReadColour(SX_RunState& run, const SX_Statement& s, std::span<const NodePtr> args, SX_Rgb* out) {
    double c[kColourComponents];
    if (args.size() == 1) {
        SX_List* borrowed = nullptr;
        std::unique_ptr<SX_List> owned;
        if (!EvalList(run, *args[0], &borrowed, &owned)) {
            RaiseDrawingError(run, s, RunErr::ColourForm);
            return false;
        }
        // An owned list lives only to the end of this block, so its numbers are copied into c
        // before the range check.
        const SX_List& list = borrowed ? *borrowed : *owned;
        if (list.Length() != int32_t(kColourComponents)) {
            RaiseDrawingError(run, s, RunErr::ColourListSize, {list.Length()});
            return false;
        }
        for (size_t i = 0; i < kColourComponents; ++i) {
            // NumberAt gives an element that is at hand as a number; otherwise the element's value
            // object is looked at, and a string is read as a number. A hole has no object and ends
            // in the error.
            if (list.NumberAt(int32_t(i), &c[i])) continue;
            const SX_Var* e = list.Peek(int32_t(i));
            if (e && e->IsNumber())
                c[i] = e->number();
            else if (e && e->IsString())
                c[i] = TextToNumber(e->text());
            else {
                RaiseDrawingError(run, s, RunErr::ListElementNotNumber, {int(i)});
                return false;
            }
        }
    } else if (args.size() == kColourComponents) {
        for (size_t i = 0; i < kColourComponents; ++i)
            if (!ReadComponent(run, s, *args[i], &c[i])) return false;
    } else {
        ShowInternalError("ReadColour: %d arguments", {int(args.size())});
    }
    for (double v : c) {
        // Written as a negation so that a NaN, which fails every comparison, is refused too. The
        // result is stored only after all three components pass.
        if (!(v >= 0 && v <= 1)) {
            RaiseDrawingError(run, s, RunErr::ColourRange);
            return false;
        }
    }
    *out = RgbFromUnit(c[0], c[1], c[2]);
    return true;
}

Flow DoForward(SX_RunState& run, SX_Statement& s) {
    return Advance(run, s, 1);
}

Flow DoBackward(SX_RunState& run, SX_Statement& s) {
    return Advance(run, s, -1);
}

Flow DoLeft(SX_RunState& run, SX_Statement& s) {
    return Turn(run, s, 1);
}

Flow DoRight(SX_RunState& run, SX_Statement& s) {
    return Turn(run, s, -1);
}

Flow DoCircle(SX_RunState& run, SX_Statement& s) {
    double radius;
    if (!EvalNumber(run, *s.args[0], &radius)) return EvalFailed(run, s);
    // The sign only chooses the side, so -50 is accepted; a NaN is refused because the comparison
    // is negated.
    if (!(std::abs(radius) >= 1)) return RaiseDrawingError(run, s, RunErr::RadiusTooSmall);
    SX_Pen& pen = Graphics(run).currentPen();
    pen.straight = false;
    pen.arcLeft = radius > 0;
    pen.arcRadius = std::abs(radius);
    // The centre lies at a right angle to the heading. With heading 0 at 100, 100, a radius of 50
    // puts it at 100, 50, to the pen's left, and -50 at 100, 150, to its right. Nothing is drawn
    // until the pen moves.
    pen.arcCentreX = pen.x - radius * pen.sinHeading;
    pen.arcCentreY = pen.y - radius * pen.cosHeading;
    return Next(s);
}

Flow DoStraight(SX_RunState& run, SX_Statement& s) {
    Graphics(run).currentPen().straight = true;
    return Next(s);
}

Flow DoGoto(SX_RunState& run, SX_Statement& s) {
    return GotoWith(run, s);
}

Flow DoUp(SX_RunState& run, SX_Statement& s) {
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    // Set before any move, so the vertex GotoWith appends is marked as pen up.
    pen.down = false;
    if (pen.picturePen) {
        LiftPicture(g, pen);
        MoveTo(g, pen, pen.x, pen.y);
        // The calls above report failure only through the run, so it is asked before the
        // coordinates are evaluated.
        if (run.Raised()) return Flow::Stop;
    }
    return s.args.empty() ? Next(s) : GotoWith(run, s);
}

Flow DoDown(SX_RunState& run, SX_Statement& s) {
    // The pen is down before the coordinates are applied, so the move to them is made with the pen
    // down.
    Graphics(run).currentPen().down = true;
    return s.args.empty() ? Next(s) : GotoWith(run, s);
}

Flow DoWidth(SX_RunState& run, SX_Statement& s) {
    double width;
    if (!EvalNumber(run, *s.args[0], &width)) return EvalFailed(run, s);
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    // The fraction is dropped, so 2.9 gives a width of 2.
    pen.width = int16_t(TruncateToInt32(width));
    pen.Append(SX_FillWidth{pen.width});
    Realize(g, pen);
    return Next(s);
}

Flow DoColor(SX_RunState& run, SX_Statement& s) {
    SX_Rgb colour;
    // ReadColour has raised its own error by now, so EvalFailed isn't needed.
    if (!ReadColour(run, s, s.args, &colour)) return Flow::Stop;
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    pen.colour = colour;
    pen.Append(SX_FillColour{colour});
    Realize(g, pen);
    return Next(s);
}
