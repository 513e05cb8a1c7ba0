/*
 * Checks the line walk and the arc mapping, which are pure arithmetic and need no surface. Lines
 * are tested twice: against pixel lists written out by hand, and against a second implementation
 * that computes each offset directly instead of carrying an error term. Arcs are tested by their
 * angles in 1/16 degree, with a square box for the plain directions and a wide one for the
 * scaling.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A position of the walk as a point.
struct Step {
    int x = 0;
    int y = 0;
    // Together with the unary minus this is all the arithmetic that ForEachLinePixel asks of a
    // position.
    Step& operator+=(Step s) {
        x += s.x;
        y += s.y;
        return *this;
    }
    Step operator-() const { return {-x, -y}; }
};

// Collects the plotted positions in drawing order, so a comparison also catches pixels that are
// right but come in the wrong sequence.
std::vector<SX_Point> Walk(SX_Point from, SX_Point to) {
    std::vector<SX_Point> pixels;
    ForEachLinePixel(from, to, Step{from.x, from.y}, Step{1, 0}, Step{0, 1}, [&](Step at) {
        pixels.push_back({at.x, at.y});
    });
    return pixels;
}

// The nearest pixel to the true line at each step of the major axis, straight from the
// definition: offset = ceil(k * d / D - 1/2), in exact integer arithmetic.
std::vector<SX_Point> ReferenceWalk(SX_Point from, SX_Point to) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    // Equal distances count as x-major, the same choice as in the walk.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int big = xMajor ? dx : dy, small = xMajor ? dy : dx;
    const int steps = std::abs(big);
    std::vector<SX_Point> pixels;
    for (int k = 0; k < steps; ++k) {
        // The formula over a common denominator: k*d/D - 1/2 = (2*k*d - D) / (2*D), with D =
        // steps.
        const long num = 2L * k * small - steps, den = 2L * steps;
        // Integer division truncates towards zero, so rounding up needs den - 1 added for positive
        // numerators, while for negative ones truncation already rounds up. For (0, 0) to (4, 2),
        // k = 1 gives 0 / 8 = 0, so the tie stays up, and k = 2 gives (4 + 7) / 8 = 1.
        const long offset = num >= 0 ? (num + den - 1) / den : -((-num) / den);
        const int along = (big > 0 ? k : -k);
        pixels.push_back(xMajor ? SX_Point{from.x + along, from.y + int(offset)}
                                : SX_Point{from.x + int(offset), from.y + along});
    }
    return pixels;
}

struct WalkCase {
    const char* name;
    SX_Point from, to;
    std::vector<SX_Point> pixels;
};

TEST(WalkLine, FirstPixelInLastOutTiesToSmallerCoordinate) {
    const WalkCase cases[] = {
        {"east", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"west", {3, 0}, {0, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {"south", {0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}}},
        {"north", {0, 3}, {0, 0}, {{0, 3}, {0, 2}, {0, 1}}},
        {"diagonal south-east", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"diagonal north-west", {3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}}},
        {"diagonal north-east", {0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}}},
        {"shallow, no ties", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"slope 1/2 down: ties stay up", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"slope 1/2 back up: ties go up", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"slope -1/2: ties go up", {0, 0}, {4, -2}, {{0, 0}, {1, -1}, {2, -1}, {3, -2}}},
        {"steep 2/1 right: ties stay left", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"steep 2/1 left: ties go left", {0, 0}, {-2, 4}, {{0, 0}, {-1, 1}, {-1, 2}, {-2, 3}}},
        {"single step", {7, 7}, {8, 7}, {{7, 7}}},
        {"zero length draws nothing", {7, 7}, {7, 7}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Walk(c.from, c.to), c.pixels) << c.name;
}

TEST(WalkLine, MatchesTheDefinitionInEveryOctant) {
    // Each start is joined to all 27 x 27 ends around it, covering both axes, exact diagonals and
    // zero length. Starts with negative coordinates would expose rounding that depends on position
    // rather than on the difference.
    for (SX_Point from : {SX_Point{0, 0}, SX_Point{-3, 5}, SX_Point{100, -7}})
        for (int dy = -13; dy <= 13; ++dy)
            for (int dx = -13; dx <= 13; ++dx) {
                const SX_Point to{from.x + dx, from.y + dy};
                ASSERT_EQ(Walk(from, to), ReferenceWalk(from, to)) << "d = " << dx << "," << dy;
            }
}

struct ArcCase {
    const char* name;
    SX_Point start, end;
    int startAngle16, spanAngle16;
};

TEST(MapArc, AnglesRunCounterClockwiseFromStartToEnd) {
    const SX_Rect box{0, 0, 100, 100}; // centre (50, 50)
    const ArcCase cases[] = {
        {"right to top: a quarter", {100, 50}, {50, 0}, 0, 90 * 16},
        {"top to right: three quarters", {50, 0}, {100, 50}, 90 * 16, 270 * 16},
        {"left to right: the lower half", {0, 50}, {100, 50}, 180 * 16, 180 * 16},
        {"same point: full circle", {100, 50}, {100, 50}, 0, 360 * 16},
        {"same ray, other distance: full circle", {60, 40}, {90, 10}, 45 * 16, 360 * 16},
        {"points far outside the box", {1000, 50}, {50, 1000}, 0, 270 * 16},
    };
    for (const auto& c : cases) {
        const SX_ArcAngles arc = MapArc(box, c.start, c.end);
        // The start angle comes from atan2 and may be negative: the leftmost point yields -180
        // degrees, or -2880, which adding 5760 turns into the expected 2880. The span needs no
        // such step, because MapArc already brings it above 0 and up to 360 degrees.
        EXPECT_EQ(arc.startAngle16 < 0 ? arc.startAngle16 + 5760 : arc.startAngle16, c.startAngle16)
            << c.name;
        EXPECT_EQ(arc.spanAngle16, c.spanAngle16) << c.name;
    }
}

TEST(MapArc, EllipseRaysMeetTheEllipseWhereThePointsAim) {
    // In a 200 x 100 box a point on the 45-degree diagonal of the box is 45 degrees round the
    // ellipse, not atan(1/2).
    const SX_ArcAngles arc = MapArc({0, 0, 200, 100}, {200, 0}, {200, 0});
    // The centre is (100, 50), so the point lies 100 right and 50 up; divided by the half sides
    // 100 and 50, both become 1, which is 45 degrees.
    EXPECT_EQ(arc.startAngle16, 45 * 16);
    EXPECT_EQ(arc.left, 0);
    EXPECT_EQ(arc.top, 0);
    EXPECT_EQ(arc.width, 199.5);
    EXPECT_EQ(arc.height, 99.5);
}

} // namespace
