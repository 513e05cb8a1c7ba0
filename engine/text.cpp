// Print: text at the pen, along the pen's font direction, one line per carriage return.
//
// Each line is placed by its baseline origin; the drawing layer takes the unrotated top-left
// corner, which lies the ascent away from the origin, perpendicular to the text.

#include "engine/drawing.h"

#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/pen.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/statement.h"
#include "platform/drawtarget.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace {

// Font directions count tenths of a degree, so 1800 of them make pi radians.
constexpr double kRadiansPerTenth = std::numbers::pi / 1800;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The heading in tenths of a degree 0 .. 3600, halves rounded up.
int HeadingTenths(const SX_Pen& pen) {
    double degrees = pen.heading * kDegreesPerRadian;
    // The test is strict, so a heading of exactly 360 gives 3600 and not 0; 359.96 rounds up to
    // 3600 too.
    while (degrees > 360)
        degrees -= 360;
    while (degrees < 0)
        degrees += 360;
    return int(std::floor(degrees * 10 + 0.5));
}

} // namespace

Flow DoPrint(SX_RunState& run, SX_Statement& s) {
    bool move = false;
    if (s.args.size() == 2) {
        double flag;
        if (!EvalNumber(run, *s.args[1], &flag)) {
            if (!run.Raised()) RaiseRunError(run, {}, &s);
            return Flow::Stop;
        }
        move = flag != 0;
    }
    std::string text;
    if (!EvalString(run, *s.args[0], &text)) {
        if (!run.Raised()) RaiseRunError(run, {}, &s);
        return Flow::Stop;
    }
    SX_Graphics& g = Graphics(run);
    SX_Pen& pen = g.currentPen();
    if (pen.fontDirectionAuto) {
        const int direction = HeadingTenths(pen);
        if (direction != pen.fontDirection) {
            pen.fontDirection = direction;
            Realize(g, pen);
        }
    }

    const SX_TextMetrics metrics = g.target().TextMetrics();
    const double a = pen.fontDirection * kRadiansPerTenth;
    const double sinA = std::sin(a), cosA = std::cos(a);
    const int lineHeight = metrics.height + metrics.externalLeading;
    const SX_Point origin = PixelPoint(pen.x, pen.y);
    const SX_Point offset{RoundHalfAway(metrics.ascent * sinA), RoundHalfAway(metrics.ascent * cosA)};
    // Line by line as the text is walked, so a text of many lines takes no more memory and
    // requests are served between its lines.
    SX_Point base = origin;
    std::string_view rest = text, line;
    for (size_t k = 0;; ++k) {
        if (!run.ServeWithinStatement()) return Flow::Stop;
        const size_t end = rest.find('\r');
        line = rest.substr(0, end);
        base = {origin.x + RoundHalfAway(double(k) * lineHeight * sinA),
                origin.y + RoundHalfAway(double(k) * lineHeight * cosA)};
        if (!line.empty()) {
            g.ForEachDrawTarget([&](SX_DrawTarget& t) {
                t.SetBackgroundMode(SX_BackgroundMode::Transparent);
                t.TextOut({base.x - offset.x, base.y - offset.y}, line);
                t.SetBackgroundMode(SX_BackgroundMode::Opaque);
            });
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (move) {
        const int w = g.target().TextExtent(line).width;
        pen.x = base.x + RoundHalfAway(w * cosA);
        pen.y = base.y - RoundHalfAway(w * sinA);
        MoveTo(g, pen, pen.x, pen.y, LineRule::Suppress);
        pen.Append(SX_FillVertex{pen.x, pen.y, false, true});
    }
    return Flow::Next;
}
