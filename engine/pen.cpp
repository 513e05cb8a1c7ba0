// Pens: realizing drawing objects, moves, turns and arcs along the pen's circle.
//
// Pixels are computed from real positions at each move, so a long path does not collect
// rounding errors. Positions far outside the window are clamped before rounding, and lines that
// leave a wide margin around the window are clipped to it: the pixels inside the window stay
// where the true line puts them, and a line to a distant point costs no more than one across
// the window.

#include "engine/pen.h"

#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/picturepen.h"
#include "engine/runstate.h"
#include "platform/drawtarget.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
// Coordinates are clamped here before rounding: far beyond any window, well inside int.
constexpr double kMaxCoordinate = 1 << 20;
// Lines reaching further than this outside the canvas are clipped to it.
constexpr int kClipMargin = 2048;
// Point sizes become tenths of points up to this (a 16-bit font height).
constexpr int kMaxFontTenths = 32767;
// A filling pen follows an arc with polygon points this many pixels apart, a picture pen with
// motions this long.
constexpr double kFillWalkStep = 5;
constexpr double kPictureWalkStep = 15;
// A speed below this would take a moving picture ages: the duration governs instead.
constexpr double kSlowestWalkSpeed = 0.001;
// Turns this close to half a turn (in radians) are half turns: far above the rounding of
// degrees to radians and of headings kept within two turns, far below any turn a program means.
constexpr double kHalfTurnTolerance = 1e-9;

SX_Rect Grown(SX_Rect r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool Inside(SX_Point p, const SX_Rect& r) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Clips the segment a-b to [r] (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(const SX_Rect& r, SX_Point a, SX_Point b, SX_Point* ca, SX_Point* cb) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(a.x - r.left), double(r.right - 1 - a.x), double(a.y - r.top),
                         double(r.bottom - 1 - a.y)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    *ca = {PixelOf(a.x + t0 * dx), PixelOf(a.y + t0 * dy)};
    *cb = {PixelOf(a.x + t1 * dx), PixelOf(a.y + t1 * dy)};
    return true;
}

void DrawLine(SX_Graphics& g, SX_Point from, SX_Point to) {
    const SX_Rect guard = Grown(g.canvasRect(), kClipMargin);
    if (!Inside(from, guard) || !Inside(to, guard)) {
        if (!ClipSegment(guard, from, to, &from, &to)) return;
    }
    g.ForEachDrawTarget([&](SX_DrawTarget& t) {
        t.MoveTo(from);
        t.LineTo(to);
    });
}

SX_FontSpec FontSpecOf(SX_Graphics& g, const SX_Pen& pen) {
    const double whole = std::trunc(std::clamp(pen.fontSize, 0.0, double(kMaxFontTenths)));
    return {.face = pen.fontName.empty() ? g.defaultFace() : pen.fontName,
            .tenthsOfPoints = std::min(kMaxFontTenths, int(whole) * 10),
            .bold = pen.bold,
            .italic = pen.italic,
            .underline = pen.underline,
            .escapement = pen.fontDirection};
}

// The point of the pen's circle at heading [h].
std::pair<double, double> OnCircle(const SX_Pen& pen, double h) {
    const double side = pen.arcLeft ? 1 : -1;
    return {pen.arcCentreX + side * pen.arcRadius * std::sin(h),
            pen.arcCentreY + side * pen.arcRadius * std::cos(h)};
}

} // namespace

// ---- the pen record

SX_Pen::SX_Pen(std::string penName, SX_Point home) {
    name = std::move(penName);
    x = home.x;
    y = home.y;
    lastPoint = home;
}

SX_Pen::~SX_Pen() = default;

void SX_Pen::SetHeading(double radians) {
    heading = std::fmod(radians, 2 * kPi);
    sinHeading = std::sin(heading);
    cosHeading = std::cos(heading);
}

int SX_Pen::WholeDegrees() const {
    double degrees = std::fmod(heading * 180 / kPi, 360.0);
    if (degrees < 0) degrees += 360;
    const int whole = int(std::floor(degrees + 0.5));
    return whole >= 360 ? 0 : whole;
}

int PixelOf(double v) {
    return RoundHalfAway(std::clamp(v, -kMaxCoordinate, kMaxCoordinate));
}

SX_Point PixelPoint(double x, double y) {
    return {PixelOf(x), PixelOf(y)};
}

SX_Pen* PenOf(SX_Var* value) {
    if (!value || value->tag() != VarTag::Pen) return nullptr;
    return static_cast<SX_Pen*>(value->internal());
}

// ---- drawing objects

void Realize(SX_Graphics& g, SX_Pen& pen, bool force) {
    if (!g.opened()) return; // opening the surfaces realizes the current pen
    const SX_LinePen line{.width = pen.width, .colour = pen.colour, .pattern = pen.linePattern};
    if (force || pen.cache.line != line) {
        g.ForEachObjectTarget([&](SX_DrawTarget& t) {
            t.SetLinePen(line);
            t.SetTextColour(pen.colour);
        });
        pen.cache.line = line;
    }
    const std::pair brush{pen.clearColour, pen.fillPattern};
    if (force || pen.cache.brush != brush) {
        g.ForEachObjectTarget([&](SX_DrawTarget& t) {
            t.SetBackgroundMode(SX_BackgroundMode::Opaque);
            if (pen.fillPattern)
                t.SetPatternBrush(*pen.fillPattern);
            else
                t.SetNoBrush();
        });
        pen.cache.brush = brush;
    }
    const SX_FontSpec font = FontSpecOf(g, pen);
    if (force || pen.cache.font != font) {
        g.ForEachObjectTarget([&](SX_DrawTarget& t) { t.SetFont(font); });
        pen.cache.font = font;
    }
}

// ---- moves

void MoveTo(SX_Graphics& g, SX_Pen& pen, double x, double y, LineRule rule) {
    const SX_Point p = PixelPoint(x, y);
    const bool draw = rule == LineRule::Draw && pen.down;
    if (pen.picturePen) {
        if (draw)
            MovePicture(g, pen, p);
        else
            PlacePicture(g, pen, p);
    } else if (draw) {
        DrawLine(g, pen.lastPoint, p);
    }
    pen.lastPoint = p;
    pen.lastPointDown = draw;
}

void DrawArc(SX_Graphics& g, const SX_Pen& pen, SX_Rect box, SX_Point start, SX_Point end) {
    // An arc whose box misses the window cannot show; huge boxes stay with the raster engine.
    const SX_Rect visible = Grown(g.canvasRect(), std::abs(pen.width) + 2);
    if (box.right < visible.left || box.left > visible.right || box.bottom < visible.top ||
        box.top > visible.bottom)
        return;
    g.ForEachDrawTarget([&](SX_DrawTarget& t) { t.Arc(box, start, end); });
}

namespace {

// A picture pen follows its circle in short motions, its frames following the heading, the
// whole arc taking the pen's duration when it has one.
void WalkPicture(SX_Graphics& g, SX_Pen& pen, double distance, SX_Point from, SX_Point to,
                 const SX_Rect& box) {
    SX_RunState& run = g.run();
    const double speed = pen.speed, duration = pen.duration, radius = pen.arcRadius;
    const PenEnd endCode = pen.endCode;
    if (pen.duration > 0) {
        const double walkSpeed = std::abs(distance) / pen.duration;
        if (walkSpeed >= kSlowestWalkSpeed) {
            pen.speed = walkSpeed;
            pen.duration = -1;
        } else {
            pen.speed = -1;
        }
    }
    const bool down = pen.down;
    pen.endCode = PenEnd::Leave;
    pen.RefreshEndInForce();
    if (down) MoveTo(g, pen, pen.x, pen.y, LineRule::Suppress);
    pen.down = down;
    pen.endCode = endCode;
    pen.RefreshEndInForce();
    const bool trailLine = pen.trailLine && down;
    if (trailLine) DrawTrailArc(g, pen, box, from, to, false);

    const double turn = pen.arcLeft ? distance / pen.arcRadius : -distance / pen.arcRadius;
    const double startHeading = pen.heading;
    const int steps = RoundHalfAway(std::abs(distance) / kPictureWalkStep) + 2;
    for (int i = 0; i <= steps && !run.Raised(); ++i) {
        const double h = startHeading + turn * i / steps;
        const auto [px, py] = OnCircle(pen, h);
        pen.x = px;
        pen.y = py;
        pen.SetHeading(h);
        if (!TurnPicture(g, pen)) break;
        if (down) MoveTo(g, pen, px, py);
        if (!run.ServeWithinStatement()) break;
    }
    if (trailLine) DrawTrailArc(g, pen, box, from, to, true);
    pen.speed = speed;
    pen.duration = duration;
    pen.arcRadius = radius;
    pen.SetHeading(startHeading);
}

} // namespace

void ForwardAlongCircle(SX_Graphics& g, SX_Pen& pen, double distance) {
    const double r = pen.arcRadius;
    const double turn = pen.arcLeft ? distance / r : -distance / r;
    const double startHeading = pen.heading;
    const double endHeading = startHeading + turn;
    const bool full = std::abs(distance) > 2 * kPi * r;
    const auto [endX, endY] = OnCircle(pen, endHeading);
    const double ri = PixelOf(r) + 1;
    const SX_Rect box{PixelOf(pen.arcCentreX - ri + 0.9), PixelOf(pen.arcCentreY - ri + 0.9),
                      PixelOf(pen.arcCentreX + ri), PixelOf(pen.arcCentreY + ri)};
    const SX_Point start = PixelPoint(pen.x, pen.y);
    const SX_Point end = PixelPoint(endX, endY);
    // The arc primitive runs counter-clockwise, so a pen travelling clockwise has its arc drawn
    // from its new position back to its old one: either way the arc drawn is the one travelled.
    SX_Point from = full ? end : start;
    SX_Point to = end;
    if (pen.arcLeft == (distance < 0)) std::swap(from, to);

    if (pen.filling()) {
        const int steps = RoundHalfAway(std::abs(distance) / kFillWalkStep) + 2;
        for (int i = 0; i <= steps; ++i) {
            const auto [px, py] = OnCircle(pen, startHeading + turn * i / steps);
            pen.Append(SX_FillVertex{px, py, pen.down, false});
        }
    }
    if (pen.picturePen) {
        WalkPicture(g, pen, distance, from, to, box);
    } else if (pen.down && !(std::abs(distance) <= 2 && start == end)) {
        DrawArc(g, pen, box, from, to);
        pen.Append(SX_FillArc{box, from, to});
    }
    // The replay reaches the arc's end without a line: the arc element has drawn the way there.
    pen.Append(SX_FillVertex{endX, endY, false, true});

    pen.x = endX;
    pen.y = endY;
    pen.SetHeading(endHeading);
    if (pen.picturePen) {
        if (g.run().Raised()) return;
        TurnPicture(g, pen);
        if (!pen.down) MoveTo(g, pen, endX, endY, LineRule::Suppress);
    }
    pen.lastPoint = end;
    pen.lastPointDown = pen.down;
}

void TurnTo(SX_Graphics& g, SX_Pen& pen, double heading, TurnKind kind) {
    if (pen.radius > 0 && heading != pen.heading) {
        // The signed turn, brought down to at most half a turn (a large right turn stays large).
        double m = heading + 4 * kPi - pen.heading;
        if (m > kPi) m -= 2 * kPi * std::ceil((m - kPi) / (2 * kPi));
        // A half turn has no short way: Left and Right go the way they were asked (the sign of
        // the turn given), Goto goes left. Rounding must not pick the side, hence the tolerance.
        if (std::abs(std::abs(m) - kPi) <= kHalfTurnTolerance) {
            const bool right = kind == TurnKind::LeftRight && heading < pen.heading;
            m = right ? -std::abs(m) : std::abs(m);
        }
        const bool straight = pen.straight, left = pen.arcLeft;
        const double r = pen.arcRadius, cx = pen.arcCentreX, cy = pen.arcCentreY;
        const double side = m > 0 ? 1 : -1;
        pen.straight = false;
        pen.arcLeft = m > 0;
        pen.arcRadius = pen.radius;
        pen.arcCentreX = pen.x - side * pen.radius * pen.sinHeading;
        pen.arcCentreY = pen.y - side * pen.radius * pen.cosHeading;
        ForwardAlongCircle(g, pen, std::abs(m) * pen.radius);
        pen.straight = straight;
        pen.arcLeft = left;
        pen.arcRadius = r;
        pen.arcCentreX = cx;
        pen.arcCentreY = cy;
        return;
    }
    pen.SetHeading(heading);
    if (g.run().penTracer && pen.pictureName == kArrowPicture) DrawTracerArrow(g, pen);
    if (pen.picturePen) TurnPicture(g, pen);
    if (kind == TurnKind::LeftRight && !pen.straight) {
        const double side = pen.arcLeft ? 1 : -1;
        pen.arcCentreX = pen.x - side * pen.arcRadius * pen.sinHeading;
        pen.arcCentreY = pen.y - side * pen.arcRadius * pen.cosHeading;
    }
}

bool CopyPen(SX_Graphics& g, SX_Pen& pen, const SX_Pen& other) {
    if (pen.filling() || other.filling()) return false;
    if (&pen == &other) return true;
    RemovePicturePen(g, pen);
    std::string name = std::move(pen.name);
    const double radius = pen.radius;
    const bool curveRunning = pen.curveRunning; // a statement's state, not an attribute
    SX_ObjectCache cache = std::move(pen.cache);
    pen.CopyAttributes(other);
    pen.name = std::move(name);
    pen.radius = radius;
    pen.curveRunning = curveRunning;
    pen.cache = std::move(cache);
    pen.cache.font.reset();
    Realize(g, pen);
    pen.lastPoint = PixelPoint(pen.x, pen.y);
    // The pen's own picture pen, for the same picture.
    if (pen.pictureName == kArrowPicture) {
        DrawTracerArrow(g, pen);
    } else if (other.picturePen) {
        pen.picturePen = std::make_unique<SX_PicturePen>(other.picturePen->picture);
        PlacePicture(g, pen, pen.lastPoint);
    }
    return true;
}
