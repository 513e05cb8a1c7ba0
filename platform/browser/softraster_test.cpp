// The browser's raster compiled natively and drawn against the desktop target: a table of the
// primitives the engine issues, each drawn both ways, and the pixels that differ counted.

#include "platform/browser/test_softsurface.h"

#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr SX_Size kSize{240, 240};
// Star reaches furthest from here, 110 pixels, so to 10 and 230; half of a 10 pixel pen adds 5,
// which still fits the surface.
constexpr SX_Point kCentre{120, 120};
constexpr SX_Rgb kInk{200, 30, 60};
constexpr SX_Rgb kPaper{240, 240, 220};
constexpr SX_Pattern kLopsided{{0xF0, 0x81, 0x3C, 0x00, 0xFF, 0x18, 0x42, 0x07}};

// How far a case may differ from the desktop: a share of the desktop's ink, or a few pixels for
// small shapes. Lines and fills are drawn by the same rules; curves are flattened alike but not
// chord for chord.
struct Bound {
    double share;
    int pixels;
};
constexpr Bound kStraight{0.02, 4};
constexpr Bound kWideCurve{0.10, 24};
constexpr Bound kThinCurve{0.06, 4};

// One drawing and how closely the two surfaces must agree on it. [draw] sees only the common
// target type, so the same calls drive both; it sets its own pen or brush because each surface
// starts new.
struct Case {
    std::string name;
    std::function<void(SX_DrawTarget&)> draw;
    Bound bound = kStraight;
};

// The point at [degrees] counter-clockwise from 3 o'clock. The sine is subtracted because rows
// grow downwards: radius 100 at 90 degrees about the centre gives {120, 20}.
SX_Point Polar(SX_Point centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x + int(std::lround(radius * std::cos(a))),
            centre.y - int(std::lround(radius * std::sin(a)))};
}

void Pen(SX_DrawTarget& t, int width, bool patterned = false) {
    t.SetLinePen(
        {.width = width, .colour = kInk, .pattern = patterned ? std::optional(kLopsided) : std::nullopt});
    // The soft raster inks a patterned line in the pen's colour (PenAt) but a pattern brush in the
    // text colour (BrushAt); here both are the same ink.
    t.SetTextColour(kInk);
}

// Segments from the centre at every 7.5 degrees, each drawn as the engine draws a move: a
// position and a line to the next point.
void Star(SX_DrawTarget& t, int width) {
    Pen(t, width);
    for (int k = 0; k < 48; ++k) {
        // The starts lie 8 to 12 pixels out, which keeps the middle open, and the ends alternate
        // between 60 and 110.
        t.MoveTo(Polar(kCentre, 8 + k % 5, k * 7.5));
        t.LineTo(Polar(kCentre, 60 + 50 * (k % 2), k * 7.5));
    }
}

// Consecutive segments that turn 91 degrees, as a square spiral's moves meet.
void Spiral(SX_DrawTarget& t, int width) {
    Pen(t, width);
    // The exact position is kept in doubles and only the drawn corners are rounded, so rounding
    // errors do not add up over the 70 segments. The first one goes from {120, 120} to {122, 120},
    // as 121.5 rounds up.
    double x = kCentre.x, y = kCentre.y, heading = 0;
    SX_Point at = kCentre;
    for (int i = 1; i <= 70; ++i) {
        x += i * 1.5 * std::cos(heading * std::numbers::pi / 180);
        y -= i * 1.5 * std::sin(heading * std::numbers::pi / 180);
        const SX_Point next{int(std::lround(x)), int(std::lround(y))};
        t.MoveTo(at);
        t.LineTo(next);
        at = next;
        // The extra degree turns each segment a little further off the axes, so the spiral runs
        // through many slopes.
        heading -= 91;
    }
}

// The circle of [radius] about the centre as the engine boxes it, drawn whole.
void Circle(SX_DrawTarget& t, int width, int radius) {
    Pen(t, width);
    // The right and bottom edges are exclusive, hence the + 1: radius 10 gives columns 110 to 130,
    // with the centre in the middle one.
    const SX_Rect box{kCentre.x - radius, kCentre.y - radius, kCentre.x + radius + 1, kCentre.y + radius + 1};
    t.Arc(box, {box.right, kCentre.y}, {box.right, kCentre.y});
}

// The lambdas run after the loops here have ended, so they capture widths, radii and points by
// value. Cases that name no bound get kStraight.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int width = 1; width <= 10; ++width) {
        cases.push_back({"star w" + std::to_string(width), [=](SX_DrawTarget& t) { Star(t, width); }});
        cases.push_back({"spiral w" + std::to_string(width), [=](SX_DrawTarget& t) { Spiral(t, width); }});
    }
    // Width 1 is left out: SX_SoftRaster::Line walks pixels for it, while wider pens go through
    // Capsule.
    for (int width = 2; width <= 10; ++width)
        cases.push_back({"probe w" + std::to_string(width), [=](SX_DrawTarget& t) {
                             Pen(t, width);
                             t.MoveTo({20, 20});
                             t.LineTo({40, 20});
                             t.MoveTo({20, 40});
                             t.LineTo({20, 60});
                             t.MoveTo({50, 50});
                             t.LineTo({70, 60});
                             // A segment of no length: Capsule returns early for it, so a dot
                             // drawn by the desktop would count as a difference.
                             t.MoveTo({100, 100});
                             t.LineTo({100, 100});
                         }});
    // Small circles with wide pens have no hole: at width 8 and radius 1 the inner semi-axes would
    // be negative, and Arc holds them at 0.
    for (int width : {1, 2, 3, 5, 8})
        for (int radius : {1, 2, 3, 4, 5, 7, 10, 16, 25, 40, 65, 100})
            cases.push_back({"circle w" + std::to_string(width) + " r" + std::to_string(radius),
                             [=](SX_DrawTarget& t) { Circle(t, width, radius); },
                             width > 1 ? kWideCurve : kThinCurve});
    for (int width : {1, 2, 4})
        for (SX_Size box : {SX_Size{60, 20}, SX_Size{21, 90}, SX_Size{151, 40}, SX_Size{8, 3}, SX_Size{2, 2}})
            cases.push_back({"ellipse w" + std::to_string(width) + " " + std::to_string(box.width) + "x" +
                                 std::to_string(box.height),
                             [=](SX_DrawTarget& t) {
                                 Pen(t, width);
                                 // The far edges are reckoned from the near ones so that odd sizes
                                 // keep their full extent: width 21 runs from 110 to 131, where
                                 // adding half to the centre would lose a column.
                                 const SX_Rect r{kCentre.x - box.width / 2, kCentre.y - box.height / 2,
                                                 kCentre.x - box.width / 2 + box.width,
                                                 kCentre.y - box.height / 2 + box.height};
                                 t.Arc(r, {r.right, kCentre.y}, {r.right, kCentre.y});
                             },
                             width > 1 ? kWideCurve : kThinCurve});
    for (int width : {1, 3})
        for (int from = 0; from < 360; from += 50)
            cases.push_back(
                {"arc w" + std::to_string(width) + " from " + std::to_string(from),
                 [=](SX_DrawTarget& t) {
                     Pen(t, width);
                     const SX_Rect r{kCentre.x - 70, kCentre.y - 50, kCentre.x + 71, kCentre.y + 51};
                     // Both points lie outside the box and serve as directions only. The sweep
                     // grows with the start, from 100 degrees at 0 to 216 at 350, where the end,
                     // 566, wraps round to 206.
                     t.Arc(r, Polar(kCentre, 90, from), Polar(kCentre, 90, from + 100 + from / 3));
                 },
                 width > 1 ? kWideCurve : kThinCurve});
    // Corners 144 degrees apart make a five-pointed star whose edges cross; under the even-odd
    // rule its inner pentagon stays empty.
    const std::vector<SX_Point> star = {Polar(kCentre, 100, 90), Polar(kCentre, 100, 234),
                                        Polar(kCentre, 100, 18), Polar(kCentre, 100, 162),
                                        Polar(kCentre, 100, 306)};
    // Forty corners with radii from 30 to 109, going round more than twice, so the outline crosses
    // itself many times and a row can hold several spans.
    std::vector<SX_Point> wobbly;
    for (int k = 0; k < 40; ++k)
        wobbly.push_back(Polar(kCentre, 30 + (k * 37) % 80, k * 23.7));
    // Less than two pixels high at its blunt end and tapering to nothing, so a small shift of an
    // edge decides whether a pixel's centre is inside.
    const std::vector<SX_Point> sliver = {{10, 10}, {230, 40}, {11, 12}};
    for (const auto& [name, points] :
         {std::pair{"star", star}, std::pair{"wobbly", wobbly}, std::pair{"sliver", sliver}}) {
        cases.push_back({std::string("fill ") + name, [points](SX_DrawTarget& t) {
                             t.SetSolidBrush(kInk);
                             t.FillPolygon(points);
                         }});
        cases.push_back({std::string("pattern fill ") + name, [points](SX_DrawTarget& t) {
                             t.SetTextColour(kInk);
                             t.SetBackgroundColour({0, 90, 200});
                             // Opaque mode paints the pattern's unmarked pixels too, in a colour
                             // unlike the paper, so they count as ink in the test.
                             t.SetBackgroundMode(SX_BackgroundMode::Opaque);
                             t.SetPatternBrush(kLopsided);
                             t.FillPolygon(points);
                         }});
    }
    for (int width : {1, 4})
        cases.push_back({"pattern star w" + std::to_string(width), [=](SX_DrawTarget& t) {
                             Pen(t, width, true);
                             for (int k = 0; k < 24; ++k) {
                                 // All the lines share the centre. The pattern is looked up by
                                 // surface position, not by distance along the line, so
                                 // overlapping lines agree on which pixels are marked.
                                 t.MoveTo(kCentre);
                                 t.LineTo(Polar(kCentre, 100, k * 15));
                             }
                         }});
    return cases;
}

// Counts pixels of unequal colour. Alpha is forced to full on both sides, so a difference in that
// byte alone does not count. [b] must be at least as large as [a].
int Differing(const SX_Image& a, const SX_Image& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u);
    return n;
}

// Prints where the drawings differ: D the desktop's ink alone, S the soft raster's alone.
void Dump(const SX_Image& a, const SX_Image& b) {
    const std::uint32_t paper = SX_Image::WordOf(kPaper) | 0xFF000000u;
    // The bounds start inside out, so the first inked pixel sets all four; with no ink in either
    // image the loop below prints nothing.
    int top = a.height(), bottom = 0, left = a.width(), right = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) | 0xFF000000u) != paper || (b.pixel(x, y) | 0xFF000000u) != paper) {
                top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
                right = std::max(right, x);
            }
    for (int y = top; y <= bottom; ++y) {
        std::string line;
        // Rows are cut after 200 columns to keep the lines readable.
        for (int x = left; x <= right && x < left + 200; ++x) {
            const bool da = (a.pixel(x, y) | 0xFF000000u) != paper,
                       db = (b.pixel(x, y) | 0xFF000000u) != paper;
            // '#' means only that both pixels differ from the paper; two different inks, as in a
            // pattern fill, look alike here.
            line += da && db ? '#' : da ? 'D' : db ? 'S' : '.';
        }
        std::printf("%4d %4d %s\n", y, left, line.c_str());
    }
}

TEST(SoftRaster, DrawsThePixelsOfTheDesktop) {
    for (const Case& c : Cases()) {
        const auto desktop = NewSurface(kSize, kPaper);
        SoftSurface soft(kSize, kPaper);
        c.draw(*desktop);
        desktop->Flush();
        c.draw(soft);
        const int differing = Differing(desktop->image(), soft.image());
        // The desktop's drawing is the measure: only its pixels that differ from the paper count
        // as ink.
        int ink = 0;
        for (int y = 0; y < kSize.height; ++y)
            for (int x = 0; x < kSize.width; ++x)
                ink += desktop->PixelAt({x, y}) != kPaper;
        std::printf("%-24s %5d of %5d pixels differ\n", c.name.c_str(), differing, ink);
        // The larger of the two limits holds. Under kStraight, 100 pixels of ink give a share of
        // 2, so 4 may differ; 1000 give 20.
        const int allowed = std::max(c.bound.pixels, int(c.bound.share * ink));
        // EXPECT rather than ASSERT lets the dump and the remaining cases run after a failure.
        EXPECT_LE(differing, allowed) << c.name;
        if (differing > allowed) Dump(desktop->image(), soft.image());
    }
}

} // namespace
