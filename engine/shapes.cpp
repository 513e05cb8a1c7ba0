// Areas and curves: Fill blocks, Pattern, Clear and Curve.
//
// A Fill block records every move of its pen in the pen's fill list while the body draws as
// usual; afterwards the polygon of the recorded points is filled (even-odd) and the outline
// is drawn again on top, so the fill never covers the lines that bound it. Fill and Clear
// take the colour of blank pattern pixels from the surface's background colour, which Clear
// sets.

#include "engine/drawing.h"

#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/exec.h"
#include "engine/pattern.h"
#include "engine/pen.h"
#include "engine/picture.h"
#include "engine/picturepen.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"
#include "lang/statement.h"
#include "platform/drawtarget.h"
#include "platform/surface.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Fills the polygon of the fill list's points and draws its outline again; a long outline
// serves requests as it goes.
void FillAndReplay(SX_RunState& run, SX_Graphics& g, SX_Pen& pen, SX_Rgb fillColour, int width, SX_Rgb colour,
                   const std::optional<SX_Pattern>& linePattern) {
    std::vector<SX_Point> polygon;
    for (const SX_FillElement& e : *pen.fillList)
        if (const auto* v = std::get_if<SX_FillVertex>(&e)) polygon.push_back(PixelPoint(v->x, v->y));
    g.ForEachDrawTarget([&](SX_DrawTarget& t) {
        if (pen.fillPattern) {
            // The text colour stays the fill colour until the line pen is made again.
            t.SetTextColour(fillColour);
            t.SetPatternBrush(*pen.fillPattern);
            t.FillPolygon(polygon);
        } else {
            t.SetSolidBrush(fillColour);
            t.FillPolygon(polygon);
            t.SetNoBrush();
        }
    });

    pen.width = width;
    pen.colour = colour;
    pen.linePattern = linePattern;
    Realize(g, pen);
    const bool down = pen.down;
    for (const SX_FillElement& element : *pen.fillList) {
        if (!run.ServeWithinStatement()) break;
        std::visit(
            [&](const auto& e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, SX_FillVertex>) {
                    if (!e.replay) return;
                    pen.down = e.down;
                    MoveTo(g, pen, e.x, e.y);
                } else if constexpr (std::is_same_v<T, SX_FillArc>) {
                    DrawArc(g, pen, e.box, e.start, e.end);
                } else {
                    if constexpr (std::is_same_v<T, SX_FillColour>) pen.colour = e.colour;
                    if constexpr (std::is_same_v<T, SX_FillLinePattern>) pen.linePattern = e.pattern;
                    if constexpr (std::is_same_v<T, SX_FillWidth>) pen.width = e.width;
                    Realize(g, pen);
                }
            },
            element);
    }
    pen.down = down;
}

// Fills [rect] of [t] as Clear does: with [colour], or with [pattern] in [colour] over [previous].
void ClearSurface(SX_DrawTarget& t, const SX_Rect& rect, SX_Rgb colour, SX_Rgb previous,
                  const std::optional<SX_Pattern>& pattern) {
    if (!pattern) {
        t.FillRect(rect, colour);
        t.SetBackgroundColour(colour);
        return;
    }
    t.FillRect(rect, previous);
    t.SetBackgroundColour(previous);
    t.SetTextColour(colour);
    t.SetPatternBrush(*pattern);
    t.FillRect(rect);
}

bool IsPictureOption(const SX_ObjNode& arg) {
    return arg.kind == NodeKind::Equal && arg.left && arg.left->kind == NodeKind::Name &&
           arg.left->text == "picture" && arg.right;
}

// The point of the curve for the variable's [value], in canvas coordinates; false after an error.
bool CurvePoint(SX_RunState& run, const SX_Statement& s, double value, double* x, double* y) {
    AssignNumberTo(run, *s.args[2], value);
    if (!EvalNumber(run, *s.args[0], x) || !EvalNumber(run, *s.args[1], y)) {
        EvalFailed(run, s);
        return false;
    }
    const SX_Point centre = Graphics(run).centre();
    *x = centre.x + *x;
    *y = centre.y - *y;
    return true;
}

// A picture pen that is down follows the curve in time: the variable runs from [from] to [to]
// at the pen's speed (in units of the variable), or in the pen's duration.
Flow FollowCurve(SX_RunState& run, const SX_Statement& s, SX_Pen& pen, double from, double to) {
    if (pen.trailLine) return RaiseDrawingError(run, s, RunErr::CurveTrail);
    SX_Graphics& g = Graphics(run);
    const double speed = pen.duration > 0 ? std::abs(to - from) / pen.duration : pen.speed;
    double value = from;
    if (!CurvePoint(run, s, value, &pen.x, &pen.y)) return Flow::Stop;
    if (!PlacePicture(g, pen, PixelPoint(pen.x, pen.y))) return Flow::Stop;
    const double direction = to >= from ? 1 : -1;
    // Placing lifts a picture left on the window, which takes time of its own.
    std::optional<int64_t> startMs;
    const SX_MotionPath path = [&](int64_t nowMs, SX_Point* position, bool* goOn) {
        // Reckoned from the start, so that many small steps add up to no rounding drift.
        if (!startMs) startMs = nowMs;
        value = from + double(nowMs - *startMs) * speed * 0.001 * direction;
        const bool reached = direction > 0 ? value >= to : value <= to;
        if (reached) value = to;
        if (!CurvePoint(run, s, value, &pen.x, &pen.y)) return false;
        *position = PixelPoint(pen.x, pen.y);
        *goOn = !reached;
        return true;
    };
    FollowPath(g, pen, path);
    pen.lastPoint = PixelPoint(pen.x, pen.y);
    pen.lastPointDown = true;
    return run.Raised() ? Flow::Stop : Flow::Next;
}

} // namespace

Flow DoFill(SX_RunState& run, SX_Statement& s) {
    SX_Graphics& g = Graphics(run);
    // The body cannot change the current pen: name= and copy= are refused while it fills.
    SX_Pen& pen = g.currentPen();
    if (pen.filling()) return RaiseDrawingError(run, s, RunErr::NestedFill);
    SX_Rgb fillColour = pen.colour;
    if (!s.args.empty() && !ReadColour(run, s, s.args, &fillColour)) return Flow::Stop;
    pen.fillList.emplace();
    pen.fillList->push_back(SX_FillVertex{double(PixelOf(pen.x)), double(PixelOf(pen.y)), false, true});
    const int width = pen.width;
    const SX_Rgb colour = pen.colour;
    const std::optional<SX_Pattern> linePattern = pen.linePattern;
    // The body draws the outline: a picture the pen carries waits until the fill is done.
    std::unique_ptr<SX_PicturePen> picturePen = std::move(pen.picturePen);

    const Flow body = RunBlockThroughBreak(run, *s.owner, s.index + 1, s.bodyEnd);
    if (body == Flow::Return && !run.Raised()) RaiseDrawingError(run, s, RunErr::ReturnInsideFill);
    // The fill and its outline drawn again are the Fill statement's drawing, not its body's.
    run.currentStatement = &s;
    if (!run.Raised()) FillAndReplay(run, g, pen, fillColour, width, colour, linePattern);
    pen.fillList.reset();
    pen.picturePen = std::move(picturePen);
    if (pen.picturePen && !run.Raised()) {
        const bool down = pen.down;
        MoveTo(g, pen, pen.x, pen.y, LineRule::Suppress);
        pen.down = down;
    }
    return run.Raised() ? Flow::Stop : body;
}

Flow DoPattern(SX_RunState& run, SX_Statement& s) {
    bool forLines = false;
    if (s.args.size() == 2) {
        double selector;
        if (!EvalNumber(run, *s.args[1], &selector)) return EvalFailed(run, s);
        forLines = selector != 0;
    }
    std::string text;
    if (!EvalString(run, *s.args[0], &text)) return EvalFailed(run, s);
    SX_Graphics& g = Graphics(run);
    std::optional<SX_Pattern> pattern;
    if (!text.empty()) {
        SX_Pattern bitmap;
        SX_PatternError error;
        if (!CachedPattern(g.set().patterns(), text, &bitmap, &error))
            return RaiseDrawingError(run, s, error.message, {error.args[0], error.args[1], error.args[2]});
        pattern = bitmap;
    }
    SX_Pen& pen = g.currentPen();
    if (forLines) {
        pen.linePattern = pattern;
        pen.Append(SX_FillLinePattern{pattern});
    } else {
        pen.fillPattern = pattern;
    }
    Realize(g, pen);
    return Flow::Next;
}

Flow DoClear(SX_RunState& run, SX_Statement& s) {
    std::span<const NodePtr> args = s.args;
    SX_PicturePtr background;
    if (!args.empty() && IsPictureOption(*args[0])) {
        std::string name;
        if (!EvalString(run, *args[0]->right, &name)) return EvalFailed(run, s);
        background = PictureStore(run.env).Find(name);
        if (!background) return RaiseDrawingError(run, s, RunErr::UndefinedPicture, {name});
        if (background->kind != SX_Picture::Kind::Single)
            return RaiseDrawingError(run, s, RunErr::MultiFrameBackground, {name});
        args = args.subspan(1);
    }
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    const SX_Rgb previous = pen.clearColour;
    pen.clearColour = kRgbWhite;
    if ((args.size() == 1 || args.size() == 3) && !ReadColour(run, s, args, &pen.clearColour))
        return Flow::Stop;
    Realize(g, pen);
    const SX_Rect rect = g.canvasRect();
    auto clear = [&](SX_DrawTarget& t) { ClearSurface(t, rect, pen.clearColour, previous, pen.fillPattern); };
    g.ForEachDrawTarget(clear);
    if (SX_Surface* trail = g.trail()) clear(*trail);
    if (background) {
        // The picture's own image, its white included, centred on the canvas.
        const SX_Frame& frame = *background->frame;
        const SX_Point centre = g.centre();
        const SX_Point at{centre.x - frame.size().width / 2, centre.y - frame.size().height / 2};
        g.ForEachDrawTarget([&](SX_DrawTarget& t) { t.DrawImage(at, frame.onWhite()); });
    }
    return Flow::Next;
}

Flow DoCurve(SX_RunState& run, SX_Statement& s) {
    SX_Graphics& g = Graphics(run);
    // The flag belongs to the pen that starts the curve, though the expressions may select another.
    SX_Pen& owner = g.currentPen();
    if (owner.curveRunning) {
        owner.curveRunning = false;
        return RaiseDrawingError(run, s, RunErr::CurveRunning);
    }
    owner.curveRunning = true;
    const PenEnd endInForce = owner.endInForce;
    auto finish = [&](Flow next) {
        owner.curveRunning = false;
        owner.endInForce = endInForce;
        return next;
    };

    const SX_ObjNode& variable = *s.args[2];
    if (variable.kind != NodeKind::Name)
        return finish(RaiseDrawingError(run, s, RunErr::RepeatVariableExpected));
    double from, to, step = 1;
    if (!EvalNumber(run, *s.args[3], &from) || !EvalNumber(run, *s.args[4], &to))
        return finish(EvalFailed(run, s));
    if (s.args.size() == 6 && !EvalNumber(run, *s.args[5], &step)) return finish(EvalFailed(run, s));
    if (step == 0) return finish(RaiseDrawingError(run, s, RunErr::RepeatZeroStep));
    if ((step > 0 && from > to) || (step < 0 && from < to))
        return finish(RaiseDrawingError(run, s, RunErr::Obsolete));

    SX_Pen& pen = g.currentPen();
    if (pen.picturePen && pen.down) return finish(FollowCurve(run, s, pen, from, to));

    // Counted as Repeat counts: a negative step runs the counter from [to] up to [from].
    double counter = step > 0 ? from : to;
    const double limit = step > 0 ? to : from;
    const double increment = step > 0 ? step : -step;
    double value = from;
    for (bool first = true; counter <= limit; first = false, counter += increment, value += step) {
        if (!run.ServeWithinStatement()) return finish(Flow::Stop);
        AssignNumberTo(run, variable, value);
        double x, y;
        if (!EvalNumber(run, *s.args[0], &x) || !EvalNumber(run, *s.args[1], &y))
            return finish(EvalFailed(run, s));
        SX_Pen& pen = g.currentPen();
        const SX_Point centre = g.centre();
        const bool down = pen.down;
        if (first) pen.down = false;
        pen.x = centre.x + x;
        pen.y = centre.y - y;
        pen.Append(SX_FillVertex{pen.x, pen.y, pen.down, true});
        MoveTo(g, pen, pen.x, pen.y);
        pen.down = down;
    }
    return finish(Flow::Next);
}
