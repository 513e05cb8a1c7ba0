/*
 * Pins down, pixel by pixel, what the desktop drawing target leaves on an image: lines, arcs,
 * fills, text, block transfers and drawing on a borrowed device. A typical test makes a surface
 * with one background colour, sets pen, brush or colours, draws, and compares every pixel off the
 * background with an expectation reached another way: the walk of WalkLine, a lookup in the
 * pattern, a rectangle, or a picture painted by a plain QPainter. Ink in the background's own
 * colour would go unseen, so the colours drawn differ from it. The unique_ptr owns the surface and
 * the reference beside it merely shortens the calls. Where an SX_QtDrawTarget is used, it lives in
 * an inner block, because its destructor ends the painter before the image is read.
 */
#include "platform/desktop/qtdrawtarget.h"
#include "platform/desktop/qtraster.h"

#include "platform/desktop/test_util.h"
#include "platform/mask.h"
#include "platform/raster.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <set>
#include <string>
#include <vector>

namespace {

// In the pattern tests the roles are fixed: blue is the text colour and so the marked pixels,
// yellow the background colour and so the blank ones, and red the pen's own colour, which must
// then not appear at all.
constexpr SX_Rgb kRed{255, 0, 0};
constexpr SX_Rgb kBlue{0, 0, 255};
constexpr SX_Rgb kYellow{255, 255, 0};
constexpr SX_Rgb kGrey{128, 128, 128};

// No row is a shift of another, so a pattern read from the wrong origin shows.
constexpr SX_Pattern kLopsided{{0xF0, 0x81, 0x3C, 0x00, 0xFF, 0x18, 0x42, 0x07}};

// The set drops order and repeats, so comparisons made with it tell which pixels were touched, not
// how often or in what sequence.
std::set<std::pair<int, int>> AsSet(const std::vector<QPoint>& points) {
    std::set<std::pair<int, int>> set;
    for (QPoint p : points)
        set.insert({p.x(), p.y()});
    return set;
}

// Two colours in the result mean the background plus one ink, which proves that no edge was
// antialiased; smooth text gives more than two.
std::set<QRgb> ColoursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Equal start and end points make Arc draw the whole ellipse. The surface reaches 10 pixels past
// the box, so ink that strays over the right or bottom edge is caught rather than clipped away.
std::set<std::pair<int, int>> FullCircle(SX_Rect box) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({box.right + 10, box.bottom + 10});
    SX_Surface& s = *sOwner;
    s.Arc(box, {box.right, box.top}, {box.right, box.top});
    return PixelsNot(s.image(), kRgbWhite);
}

// ---- lines

TEST(Lines, OnePixelLinesPaintExactlyTheWalkedPixels) {
    // Ends all round a square, so every octant and both diagonals are drawn.
    const SX_Point from{40, 40};
    std::vector<SX_Point> ends;
    // For each i from -12 to 12 this adds a point on the top, bottom, left and right side of the
    // square from 28 to 52 about (40, 40). The corners come twice, which does no harm, and no end
    // equals the start, so every line has ink.
    for (int i = -12; i <= 12; ++i)
        ends.insert(ends.end(), {{28 + 12 + i, 28}, {28 + 12 + i, 52}, {28, 40 + i}, {52, 40 + i}});
    for (SX_Point to : ends) {
        const std::unique_ptr<SX_Surface> sOwner = NewSurface({80, 80});
        SX_Surface& s = *sOwner;
        s.SetLinePen({.width = 1, .colour = kRed});
        s.MoveTo(from);
        s.LineTo(to);
        std::vector<QPoint> walk;
        WalkLine(from, to, walk);
        // The walk is itself the reference here: the test shows that drawing agrees with WalkLine,
        // and says nothing about which pixels the walk ought to choose.
        ASSERT_EQ(PixelsNot(s.image(), kRgbWhite), AsSet(walk)) << "to " << to.x << "," << to.y;
        EXPECT_EQ(ColoursOf(QImageOver(s.image())), (std::set<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0)}));
        EXPECT_EQ(s.position(), to);
    }
}

TEST(Lines, ConsecutiveLinesJoinWithoutGapOrOverlap) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({40, 40});
    SX_Surface& s = *sOwner;
    s.MoveTo({5, 5});
    s.LineTo({20, 5});
    s.LineTo({20, 20});
    EXPECT_NE(s.PixelAt({20, 5}), kRgbWhite);  // the corner, drawn as the second line's first pixel
    EXPECT_EQ(s.PixelAt({20, 20}), kRgbWhite); // the last end is left out
    // The first line covers x 5 to 19 in row 5 and the second y 5 to 19 in column 20: 15 + 15
    // pixels with none in common. A line that included its end point would give 31 here.
    EXPECT_EQ(PixelsNot(s.image(), kRgbWhite).size(), 30u);
}

TEST(Lines, PatternedOnePixelLinesTakeTheSurfaceGrid) {
    for (auto mode : {SX_BackgroundMode::Opaque, SX_BackgroundMode::Transparent}) {
        const std::unique_ptr<SX_Surface> sOwner = NewSurface({64, 64}, kGrey);
        SX_Surface& s = *sOwner;
        // With a pattern set the pen's red must never show, since marked pixels take the text
        // colour and blank ones the background colour.
        s.SetLinePen({.width = 1, .colour = kRed, .pattern = kLopsided});
        s.SetTextColour(kBlue);
        s.SetBackgroundColour(kYellow);
        s.SetBackgroundMode(mode);
        std::vector<QPoint> walk;
        // Lines that do not cross, so each pixel shows one line's pattern.
        for (auto [a, b] :
             {std::pair<SX_Point, SX_Point>{{3, 5}, {60, 5}}, {{2, 10}, {30, 60}}, {{60, 60}, {40, 12}}}) {
            s.MoveTo(a);
            s.LineTo(b);
            // WalkLine appends to its output, so after the loop the vector holds the pixels of all
            // three lines.
            WalkLine(a, b, walk);
        }
        for (QPoint p : walk) {
            // The pattern is looked up by surface coordinates, not by distance along the line. A
            // blank pixel is painted yellow in opaque mode and keeps the grey beneath it in
            // transparent mode.
            const SX_Rgb want = kLopsided.marked(p.x(), p.y())      ? kBlue
                                : mode == SX_BackgroundMode::Opaque ? kYellow
                                                                    : kGrey;
            ASSERT_EQ(s.PixelAt({p.x(), p.y()}), want) << p.x() << "," << p.y() << " mode " << int(mode);
        }
        // The check above covers the pixels that should be drawn; this one covers the rest, so
        // that ink beside the lines fails too.
        const auto onLines = AsSet(walk);
        for (auto p : PixelsNot(s.image(), kGrey))
            EXPECT_TRUE(onLines.count(p)) << p.first << "," << p.second;
    }
}

TEST(Lines, PatternedWideLinesAndArcsTakeTheSurfaceGrid) {
    for (auto mode : {SX_BackgroundMode::Opaque, SX_BackgroundMode::Transparent}) {
        const std::unique_ptr<SX_Surface> sOwner = NewSurface({80, 80}, kGrey);
        SX_Surface& s = *sOwner;
        s.SetLinePen({.width = 6, .colour = kRed, .pattern = kLopsided});
        s.SetTextColour(kBlue);
        s.SetBackgroundColour(kYellow);
        s.SetBackgroundMode(mode);
        s.MoveTo({5, 9});
        s.LineTo({70, 30});
        // Start and end lie in the same direction from the centre, so the full ellipse is drawn.
        s.Arc({20, 35, 70, 75}, {0, 0}, {0, 0});
        int marked = 0, blank = 0;
        for (auto [x, y] : PixelsNot(s.image(), kGrey)) {
            const SX_Rgb got = s.PixelAt({x, y});
            // Transparent blank pixels stay grey and are therefore not visited by this loop. Any
            // yellow met here was painted as a blank, which is why the count of blanks must be
            // zero in that mode.
            ASSERT_EQ(got, kLopsided.marked(x, y) ? kBlue : kYellow) << x << "," << y;
            ++(got == kBlue ? marked : blank);
        }
        // The loop would also pass on an empty surface; the minimum counts rule that out.
        EXPECT_GT(marked, 100);
        if (mode == SX_BackgroundMode::Opaque)
            EXPECT_GT(blank, 100);
        else
            EXPECT_EQ(blank, 0);
    }
}

TEST(Lines, WideLinesAreCentredWithRoundCaps) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({60, 60});
    SX_Surface& s = *sOwner;
    s.SetLinePen({.width = 5, .colour = kRed});
    s.MoveTo({20, 30});
    s.LineTo({40, 30});
    auto on = [&](int x, int y) { return s.PixelAt({x, y}) != kRgbWhite; };
    // A width of 5 about row 30 takes two rows on either side, 28 to 32, so rows 27 and 33 must
    // stay white.
    for (int y = 28; y <= 32; ++y)
        EXPECT_TRUE(on(30, y)) << y;
    EXPECT_FALSE(on(30, 27));
    EXPECT_FALSE(on(30, 33));
    // Both ends reach two pixels beyond the end points, on the axis only: the caps are round.
    EXPECT_TRUE(on(18, 30));
    EXPECT_TRUE(on(42, 30));
    EXPECT_FALSE(on(17, 30));
    EXPECT_FALSE(on(43, 30));
    // These two pixels are corners that a square cap would fill and a round one leaves empty.
    EXPECT_FALSE(on(18, 28));
    EXPECT_FALSE(on(42, 32));
    EXPECT_EQ(ColoursOf(QImageOver(s.image())).size(), 2u) << "aliased";
}

TEST(Lines, WideLinesMeetTheOnePixelLineAtTheirCentre) {
    // The widths are odd because then the same number of pixels lies on both sides of the centre
    // line, which the expected rectangle relies on.
    for (int width : {3, 5, 7}) {
        const std::unique_ptr<SX_Surface> sOwner = NewSurface({80, 80});
        SX_Surface& s = *sOwner;
        s.SetLinePen({.width = width, .colour = kRed});
        s.MoveTo({20, 10});
        s.LineTo({20, 70});
        s.MoveTo({30, 40});
        s.LineTo({70, 40});
        const int half = width / 2;
        // The vertical line sets the left, top and bottom edges and the horizontal one the right
        // edge. With width 5, half is 2 and the ink spans 18 to 72 across and 8 to 72 down, giving
        // {18, 8, 73, 73} because right and bottom are exclusive.
        EXPECT_EQ(InkRect(s.image(), kRgbWhite),
                  (SX_Rect{20 - half, 10 - half, 70 + half + 1, 70 + half + 1}))
            << "width " << width;
    }
}

// Lines as the painter drew all of them before plain one-pixel lines wrote their pixels
// themselves: the walked points painted one by one (a pattern's in its colours, blank ones in
// opaque mode only), wide lines stroked through the pixel centres.
void PaintLineThroughQPainter(QImage& image, const SX_LinePen& pen, SX_BackgroundMode mode, SX_Point from,
                              SX_Point to) {
    // The painter is a local object, so painting on the image has ended by the time the function
    // returns and the caller may compare it.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The limit has to agree with kWideLine in the drawing target, or the reference would stroke
    // lines that the target walks. Wide pens are stroked in their plain colour here, so a wide
    // patterned pen has no reference.
    if (pen.width >= 2) {
        painter.setPen(QPen(QColor(pen.colour.r, pen.colour.g, pen.colour.b), pen.width, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
        return;
    }
    std::vector<QPoint> walk;
    WalkLine(from, to, walk);
    for (QPoint p : walk) {
        SX_Rgb colour = pen.colour;
        if (pen.pattern) {
            const bool marked = pen.pattern->marked(p.x(), p.y());
            if (!marked && mode == SX_BackgroundMode::Transparent) continue;
            // The two colours are built in, so a caller that compares with a target must set blue
            // as its text colour and yellow as its background colour.
            colour = marked ? kBlue : kYellow;
        }
        // The pen width is 1 whatever the line pen says, so a width of 0 also paints one point per
        // walked pixel.
        painter.setPen(QPen(QColor(colour.r, colour.g, colour.b), 1));
        painter.drawPoint(p);
    }
}

// Scans row by row from the top and over the size of the wanted image, so the other one must be at
// least as large. It is used to word a failure; the test's verdict comes from comparing the images
// themselves.
std::string FirstDifference(const QImage& got, const QImage& want) {
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(got.pixel(x, y)) +
                       " instead of " + std::to_string(want.pixel(x, y));
    return "none";
}

// Plain one-pixel lines on images of 32-bit pixels skip the painter; every pixel must stay as the
// painter put it, and lines it cannot draw (patterns, wide pens, other formats) keep the painter.
TEST(Lines, EveryLineLeavesThePixelsThePainterLeft) {
    struct Segment {
        const char* name;
        SX_Point from, to;
    };
    // The image is 40 by 30, so (39, 29) is the last pixel inside and row 30 the first below.
    // Segments with both ends inside take the branch of WriteLinePixels that moves an offset
    // through the rows, the others the branch that tests each pixel. The ties climb 3 rows in 6
    // columns, so every other step falls midway between two rows, and they are drawn in both
    // directions.
    const Segment segments[] = {
        {"length 0", {5, 5}, {5, 5}},
        {"length 1 right", {5, 5}, {6, 5}},
        {"length 1 up-left", {5, 5}, {4, 4}},
        {"octant ENE", {20, 15}, {37, 21}},
        {"octant SSE", {20, 15}, {26, 28}},
        {"octant SSW", {20, 15}, {14, 29}},
        {"octant WSW", {20, 15}, {2, 20}},
        {"octant WNW", {20, 15}, {3, 9}},
        {"octant NNW", {20, 15}, {15, 1}},
        {"octant NNE", {20, 15}, {25, 0}},
        {"octant ESE", {38, 8}, {20, 15}},
        {"ties both ways", {10, 10}, {16, 13}},
        {"ties back", {16, 13}, {10, 10}},
        {"diagonal", {0, 0}, {30, 30}},
        {"last column", {39, 0}, {39, 29}},
        {"last row backwards", {39, 29}, {0, 29}},
        {"through two corners", {-5, -3}, {45, 33}},
        {"out at the right", {30, -10}, {50, 20}},
        {"in from the right", {45, 5}, {20, 5}},
        {"steep across", {12, -30}, {17, 40}},
        {"far off both sides", {-2000, 7}, {2000, 8}},
        {"outside only", {-10, -10}, {-1, -1}},
        {"beyond the bottom", {0, 30}, {39, 30}},
    };
    // The four pens reach the different ways a line is drawn: widths 0 and 1 without a pattern may
    // write the rows directly, the patterned one is painted as points in two colours, and the wide
    // one is stroked.
    const std::pair<const char*, SX_LinePen> pens[] = {
        {"plain", {.width = 1, .colour = {200, 30, 90}}},
        {"width 0", {.width = 0, .colour = {0, 0, 0}}},
        {"patterned", {.width = 1, .colour = kRed, .pattern = kLopsided}},
        {"wide", {.width = 3, .colour = kRed}},
    };
    struct Device {
        const char* name;
        QImage::Format format;
        double pixelRatio;
    };
    // Direct writing needs one of the first three formats and a pixel ratio of 1. The last two
    // devices fail one condition each, so their lines must go through the painter.
    const Device devices[] = {
        {"RGB32", QImage::Format_RGB32, 1},
        {"ARGB32", QImage::Format_ARGB32, 1},
        {"ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied, 1},
        {"RGB888", QImage::Format_RGB888, 1},
        {"RGB32 at pixel ratio 2", QImage::Format_RGB32, 2},
    };
    for (const Device& device : devices)
        for (auto [penName, pen] : pens)
            for (auto mode : {SX_BackgroundMode::Opaque, SX_BackgroundMode::Transparent})
                for (const Segment& segment : segments) {
                    QImage want(40, 30, device.format);
                    want.setDevicePixelRatio(device.pixelRatio);
                    want.fill(QColor(128, 128, 128));
                    // A deep copy, so both images start out equal and painting the reference
                    // leaves this one untouched.
                    QImage got = want.copy();
                    PaintLineThroughQPainter(want, pen, mode, segment.from, segment.to);
                    {
                        // Left at the default line rendering, Pixels; with Strokes a one-pixel
                        // line would never be written into the rows.
                        SX_QtDrawTarget target(got);
                        target.SetLinePen(pen);
                        target.SetTextColour(kBlue);
                        target.SetBackgroundColour(kYellow);
                        target.SetBackgroundMode(mode);
                        target.MoveTo(segment.from);
                        target.LineTo(segment.to);
                    }
                    // Reached after the target's block has closed, when nothing is painting on the
                    // image any more.
                    ASSERT_EQ(got, want)
                        << device.name << ", " << penName << ", mode " << int(mode) << ", " << segment.name
                        << ": first difference at " << FirstDifference(got, want);
                }
}

// ---- arcs

TEST(Arcs, DrawnExtentIsLeftToRightMinusOne) {
    // The second height makes flat ellipses as well as circles: a width of 80 is drawn 80 and 43
    // high. The largest box ends at (85, 87), well within the surface, so overshoot would show. At
    // width 3 the ink must fill columns 5 to 7 and leave column 8 blank.
    for (int w = 3; w <= 80; ++w) {
        for (int h : {w, w / 2 + 3}) {
            const SX_Rect box{5, 7, 5 + w, 7 + h};
            const std::unique_ptr<SX_Surface> sOwner = NewSurface({100, 100});
            SX_Surface& s = *sOwner;
            s.Arc(box, {0, 0}, {0, 0});
            ASSERT_EQ(InkRect(s.image(), kRgbWhite), (SX_Rect{5, 7, 5 + w, 7 + h})) << w << " x " << h;
        }
    }
}

TEST(Arcs, QuarterAndRestMakeTheWholeCircle) {
    const SX_Rect box{10, 10, 50, 50};
    const auto circle = FullCircle(box);
    const std::unique_ptr<SX_Surface> quarterOwner = NewSurface({60, 60});
    SX_Surface& quarter = *quarterOwner;
    const std::unique_ptr<SX_Surface> restOwner = NewSurface({60, 60});
    SX_Surface& rest = *restOwner;
    // Start and end points give directions from the box's centre (30, 30), and the arc runs
    // counter-clockwise from the first to the second. Swapping them therefore yields the
    // complementary part, not the same quarter.
    quarter.Arc(box, {50, 30}, {30, 10}); // right to top, counter-clockwise
    rest.Arc(box, {30, 10}, {50, 30});    // top to right: the other three quarters
    const auto q = PixelsNot(quarter.image(), kRgbWhite);
    const auto r = PixelsNot(rest.image(), kRgbWhite);
    for (auto [x, y] : q) {
        EXPECT_TRUE(circle.count({x, y})) << x << "," << y;
        // One column of tolerance left of the centre, since the quarter ends on the boundary
        // between two columns.
        EXPECT_TRUE(x >= 29 && y <= 30) << "outside the upper right quarter: " << x << "," << y;
    }
    EXPECT_GT(q.size(), 20u);
    // The rest should have about three times the quarter's ink; asking for more than twice leaves
    // room for rounding at the joins.
    EXPECT_GT(r.size(), 2 * q.size());
    std::set<std::pair<int, int>> both = q;
    both.insert(r.begin(), r.end());
    // Equality works both ways: a gap at a join makes the union too small and a stray pixel makes
    // it too large. Pixels drawn by both arcs are allowed.
    EXPECT_EQ(both, circle);
}

TEST(Arcs, LeaveThePositionAlone) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({60, 60});
    SX_Surface& s = *sOwner;
    s.MoveTo({3, 4});
    // LineTo ends by moving the position to its end point; Arc must not, or a line drawn next
    // would start in the wrong place.
    s.Arc({10, 10, 50, 50}, {50, 30}, {30, 10});
    EXPECT_EQ(s.position(), (SX_Point{3, 4}));
}

TEST(Arcs, WideArcsAreAliasedAndSymmetric) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({100, 100});
    SX_Surface& s = *sOwner;
    s.SetLinePen({.width = 5, .colour = kBlue});
    s.Arc({20, 20, 60, 60}, {0, 0}, {0, 0});
    // A one-pixel arc in this box covers 20 to 59. Width 5 adds two pixels on every side, so the
    // ink runs from 18 to 61 and the exclusive edge is 62.
    EXPECT_EQ(InkRect(s.image(), kRgbWhite), (SX_Rect{18, 18, 62, 62}));
    EXPECT_EQ(ColoursOf(QImageOver(s.image())).size(), 2u);
}

// ---- fills

TEST(Fills, PolygonsFillByTheEvenOddRule) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({120, 120});
    SX_Surface& s = *sOwner;
    s.SetSolidBrush(kRed);
    // The vertices are joined in the order of a five-pointed star, so the outline winds twice
    // round the middle. A winding fill would colour the centre; the even-odd rule leaves it empty
    // and fills the five points.
    const SX_Point star[] = {{60, 10}, {90, 100}, {13, 44}, {107, 44}, {30, 100}};
    s.FillPolygon(star);
    EXPECT_EQ(s.PixelAt({60, 60}), kRgbWhite) << "the inner pentagon is crossed twice";
    for (SX_Point tip :
         {SX_Point{60, 25}, SX_Point{25, 47}, SX_Point{95, 47}, SX_Point{37, 90}, SX_Point{83, 90}})
        EXPECT_EQ(s.PixelAt(tip), kRed) << tip.x << "," << tip.y;
    EXPECT_EQ(ColoursOf(QImageOver(s.image())).size(), 2u) << "aliased";
}

TEST(Fills, PolygonLeavesOutItsRightAndBottomEdges) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({30, 30});
    SX_Surface& s = *sOwner;
    s.SetSolidBrush(kRed);
    const SX_Point square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    s.FillPolygon(square);
    EXPECT_EQ(InkRect(s.image(), kRgbWhite), (SX_Rect{10, 10, 20, 20}));
    // The extent alone would accept a square with holes; 10 by 10 filled pixels must be there.
    EXPECT_EQ(PixelsNot(s.image(), kRgbWhite).size(), 100u);
}

TEST(Fills, PatternsAreAlignedToTheSurfaceInBothModes) {
    // The same area as the rectangle used below. Its corner (3, 5) is not a multiple of the
    // pattern's 8 pixels, so a texture laid from the shape's corner would be out of step with the
    // surface.
    const SX_Point shape[] = {{3, 5}, {29, 5}, {29, 31}, {3, 31}};
    for (auto mode : {SX_BackgroundMode::Opaque, SX_BackgroundMode::Transparent}) {
        for (bool polygon : {false, true}) {
            const std::unique_ptr<SX_Surface> sOwner = NewSurface({40, 40}, kGrey);
            SX_Surface& s = *sOwner;
            s.SetPatternBrush(kLopsided);
            // The colours are those of the moment of filling, not of SetPatternBrush.
            s.SetTextColour(kBlue);
            s.SetBackgroundColour(kYellow);
            s.SetBackgroundMode(mode);
            if (polygon)
                s.FillPolygon(shape);
            else
                s.FillRect({3, 5, 29, 31});
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    // The right and bottom edges are left out for the polygon as for the
                    // rectangle, so one expectation serves both.
                    const bool inside = x >= 3 && x < 29 && y >= 5 && y < 31;
                    const SX_Rgb want = !inside                             ? kGrey
                                        : kLopsided.marked(x, y)            ? kBlue
                                        : mode == SX_BackgroundMode::Opaque ? kYellow
                                                                            : kGrey;
                    ASSERT_EQ(s.PixelAt({x, y}), want) << x << "," << y << (polygon ? " polygon" : " rect");
                }
        }
    }
}

TEST(Fills, NoBrushFillsNothingButAColourFillAlwaysFills) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({20, 20});
    SX_Surface& s = *sOwner;
    s.SetNoBrush();
    s.FillRect({0, 0, 20, 20});
    const SX_Point triangle[] = {{0, 0}, {19, 0}, {0, 19}};
    s.FillPolygon(triangle);
    EXPECT_TRUE(PixelsNot(s.image(), kRgbWhite).empty());
    // The overload with a colour does not consult the brush, so it paints even after SetNoBrush.
    s.FillRect({2, 3, 7, 9}, kRed);
    EXPECT_EQ(InkRect(s.image(), kRgbWhite), (SX_Rect{2, 3, 7, 9}));
}

// ---- text

class Text : public testing::Test {
protected:
    // The owner must be declared before the reference, because members are initialised in the
    // order of declaration and the reference is bound to what the owner holds. GoogleTest builds a
    // new fixture for each test, so no ink carries over.
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({200, 200});
    SX_Surface& s = *sOwner;
    void SetUp() override { s.SetFont({.face = "Liberation Mono", .tenthsOfPoints = 110}); }
};

TEST_F(Text, LiberationMonoAt14PixelsHasItsKnownMetrics) {
    // The exact numbers depend on Liberation Mono being installed; a substituted face may measure
    // differently.
    const SX_TextMetrics m = s.TextMetrics();
    EXPECT_EQ(m.ascent, 12);
    EXPECT_EQ(m.descent, 4);
    EXPECT_EQ(m.height, 16);
    EXPECT_EQ(m.externalLeading, 0);
    EXPECT_EQ(s.TextExtent("A"), (SX_Size{8, 16}));
}

TEST_F(Text, MetricsHangTogether) {
    // Just relations between the measurements are checked, so they can hold whichever face the
    // system supplies for these names.
    for (const char* face : {"Liberation Mono", "Arial", "Times New Roman"}) {
        for (int tenths : {60, 110, 240}) {
            s.SetFont({.face = face, .tenthsOfPoints = tenths});
            const SX_TextMetrics m = s.TextMetrics();
            EXPECT_EQ(m.height, m.ascent + m.descent) << face << " " << tenths;
            EXPECT_GE(m.height, PixelsFromTenths(tenths)) << face << " " << tenths;
            EXPECT_EQ(s.TextExtent("").width, 0);
            EXPECT_EQ(s.TextExtent("ab").height, m.height);
            EXPECT_GT(s.TextExtent("abc").width, s.TextExtent("ab").width);
        }
    }
}

TEST_F(Text, StaysInsideItsBox) {
    s.SetTextColour(kBlue);
    s.TextOut({30, 40}, "Hgjy");
    const SX_Size extent = s.TextExtent("Hgjy");
    const auto ink = InkRect(s.image(), kRgbWhite);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->left, 30);
    EXPECT_GE(ink->top, 40);
    EXPECT_LE(ink->right, 30 + extent.width);
    EXPECT_LE(ink->bottom, 40 + extent.height);
    // The baseline lies at the ascent below the top, so ink further down must come from the tails
    // of g, j and y.
    EXPECT_GT(ink->bottom, 40 + s.TextMetrics().ascent) << "descenders go below the baseline";
    EXPECT_GT(ColoursOf(QImageOver(s.image())).size(), 2u) << "text on a surface is smooth";
}

TEST_F(Text, OpaqueModePaintsTheWholeBox) {
    s.SetBackgroundColour(kYellow);
    s.SetBackgroundMode(SX_BackgroundMode::Opaque);
    s.TextOut({30, 40}, "Hi");
    const SX_Size extent = s.TextExtent("Hi");
    // The filled background, not the glyphs, sets the extent. With 8 by 16 pixel characters the
    // box is {30, 40, 46, 56}, and its last pixel, checked below, is (45, 55).
    EXPECT_EQ(InkRect(s.image(), kRgbWhite), (SX_Rect{30, 40, 30 + extent.width, 40 + extent.height}));
    EXPECT_EQ(s.PixelAt({30, 40}), kYellow);
    EXPECT_EQ(s.PixelAt({29 + extent.width, 39 + extent.height}), kYellow);
}

TEST_F(Text, EscapementTurnsTheTextAboutItsTopLeftCorner) {
    struct Case {
        int escapement;
        SX_Rect within; // relative to the corner, for extent w and height h filled in below
    };
    const SX_Size e = s.TextExtent("Hgjy");
    // Escapement counts tenths of a degree counter-clockwise. For a text 32 wide and 16 high, 900
    // turns the box to x 0 to 16 and y -32 to 1 about the corner; with the slack, the ink at (100,
    // 100) must lie within 99 to 117 across and 67 to 102 down.
    const Case cases[] = {
        {900, {0, -e.width, e.height, 1}},        // runs upwards, top to the left
        {1800, {-e.width, -e.height, 1, 1}},      // upside down, to the left
        {2700, {-e.height, 0, 1, e.width}},       // runs downwards
        {3600 + 900, {0, -e.width, e.height, 1}}, // whole turns do not count
    };
    for (const auto& c : cases) {
        const std::unique_ptr<SX_Surface> tOwner = NewSurface({200, 200});
        SX_Surface& t = *tOwner;
        t.SetFont({.face = "Liberation Mono", .tenthsOfPoints = 110, .escapement = c.escapement});
        t.TextOut({100, 100}, "Hgjy");
        const auto ink = InkRect(t.image(), kRgbWhite);
        ASSERT_TRUE(ink) << c.escapement;
        // One pixel of slack for the rasterisation of the turned glyphs.
        EXPECT_GE(ink->left, 100 + c.within.left - 1) << c.escapement;
        EXPECT_GE(ink->top, 100 + c.within.top - 1) << c.escapement;
        EXPECT_LE(ink->right, 100 + c.within.right + 1) << c.escapement;
        EXPECT_LE(ink->bottom, 100 + c.within.bottom + 1) << c.escapement;
        // A few specks near the corner would satisfy the four limits; the longer side must show
        // that a good part of the text was drawn.
        EXPECT_GT(std::max(ink->width(), ink->height()), e.width / 2) << c.escapement;
    }
}

// ---- block transfers

// Gives every pixel of [s] its own colour.
void Number(SX_Surface& s) {
    // On the 20 by 20 surfaces used here the largest product is 19 * 9 = 171, so nothing wraps.
    // The constant blue of 77 keeps every pixel different from the white and grey backgrounds, so
    // each copied pixel can be told from an untouched one.
    for (int y = 0; y < s.size().height; ++y)
        for (int x = 0; x < s.size().width; ++x)
            s.FillRect({x, y, x + 1, y + 1}, {std::uint8_t(x * 9), std::uint8_t(y * 9), 77});
}

TEST(Transfers, CopyAndStretchMovePixelsUnchanged) {
    const std::unique_ptr<SX_Surface> srcOwner = NewSurface({20, 20});
    SX_Surface& src = *srcOwner;
    Number(src);
    const std::unique_ptr<SX_Surface> dstOwner = NewSurface({60, 60});
    SX_Surface& dst = *dstOwner;
    // The source rectangle is 10 by 6, so the copy must fill {30, 35, 40, 41} and nothing else.
    dst.Copy({30, 35}, src, {2, 3, 12, 9});
    EXPECT_EQ(InkRect(dst.image(), kRgbWhite), (SX_Rect{30, 35, 40, 41}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(dst.PixelAt({30 + x, 35 + y}), src.PixelAt({2 + x, 3 + y}));

    const std::unique_ptr<SX_Surface> bigOwner = NewSurface({60, 60});

    SX_Surface& big = *bigOwner;
    big.Stretch({0, 0, 20, 12}, src, {2, 3, 12, 9});
    // The rectangle is doubled both ways, so each source pixel becomes a 2 by 2 block without
    // blending: (5, 7) must show source (4, 6).
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(big.PixelAt({x, y}), src.PixelAt({2 + x / 2, 3 + y / 2})) << x << "," << y;
}

TEST(Transfers, CopyWithinOneSurfaceReadsBeforeWriting) {
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({20, 20});
    SX_Surface& s = *sOwner;
    Number(s);
    // Keeps the old pixels for the comparison. It must stay unchanged while the surface goes on
    // drawing, even if the two share their rows at first.
    const SX_Image before = s.image();
    // Source and destination overlap, shifted by one pixel right and down. Copying in place from
    // the top left would read pixels already overwritten and smear the first ones across the
    // surface.
    s.Copy({1, 1}, s, {0, 0, 19, 19});
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 20; ++x)
            ASSERT_EQ(s.image().pixel(x, y), before.pixel(x - 1, y - 1)) << x << "," << y;
}

TEST(Transfers, MaskedCopyTakesTheSourceOnlyWhereTheMaskIsSet) {
    const std::unique_ptr<SX_Surface> srcOwner = NewSurface({20, 20});
    SX_Surface& src = *srcOwner;
    Number(src);
    SX_Mask mask({12, 12});
    // Sets one pixel in four of each row, shifted from row to row, so a mask read from the wrong
    // origin shows.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            mask.set({x, y}, (x * 3 + y) % 4 == 0);
    const std::unique_ptr<SX_Surface> dstOwner = NewSurface({40, 40}, kGrey);
    SX_Surface& dst = *dstOwner;
    // The source rectangle sticks out of the source by 3 pixels left and 2 above.
    dst.MaskedCopy({10, 10}, src, {-3, -2, 7, 8}, mask, {1, 0});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int sx = x - 10 - 3, sy = y - 10 - 2; // source pixel under (x, y)
            const bool inRect = x >= 10 && x < 20 && y >= 10 && y < 20;
            // The mask is read from its own origin (1, 0). For example (15, 12) lies over source
            // (2, 0) and mask (6, 2), which is set because 6 * 3 + 2 = 20, so it takes the source.
            // Columns 10 to 12 and rows 10 and 11 have no source beneath them and stay grey.
            const bool take = inRect && sx >= 0 && sy >= 0 && mask.test({x - 10 + 1, y - 10});
            ASSERT_EQ(dst.PixelAt({x, y}), take ? src.PixelAt({sx, sy}) : kGrey) << x << "," << y;
        }
}

// ---- other devices

TEST(BorrowedDevice, DrawsOnItAndLetsGoWhenDestroyed) {
    QImage page(40, 30, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    {
        SX_QtDrawTarget target(page);
        target.SetLinePen({.width = 1, .colour = kRed});
        target.MoveTo({2, 3});
        target.LineTo({12, 3});
    }
    EXPECT_FALSE(page.paintingActive());
    EXPECT_EQ(page.pixel(2, 3), qRgb(255, 0, 0));
    // The end point is left out, so it keeps the page's full transparency, alpha included.
    EXPECT_EQ(page.pixel(12, 3), 0u);
}

} // namespace

namespace {

// Strokes stand in for the walked pixels on vector devices: straight lines cover exactly the
// same pixels, slanted ones stay within a pixel of them.
TEST(BorrowedDevice, StrokedOnePixelLinesCoverTheWalkedPixels) {
    struct Row {
        const char* name;
        SX_Point from, to;
        bool exact;
    };
    // Strokes along an axis must match the walk exactly; slanted ones are held to the looser
    // checks below.
    const Row rows[] = {
        {"right", {3, 5}, {30, 5}, true},      {"left", {30, 7}, {3, 7}, true},
        {"down", {9, 2}, {9, 28}, true},       {"up", {11, 28}, {11, 2}, true},
        {"diagonal", {2, 2}, {27, 27}, false}, {"shallow", {1, 20}, {33, 11}, false},
    };
    for (const Row& row : rows) {
        std::vector<QPoint> walked;
        WalkLine(row.from, row.to, walked);
        QImage image = NewQtImage({40, 32}, kRgbWhite);
        {
            // The stroke is moved back half a pixel along its direction. Going right from 3 to 30
            // it runs from x 3.0 to 30.0 and covers pixels 3 to 29; going left from 30 to 3 it
            // runs from 31.0 to 4.0 and covers 30 to 4. Both leave out the end point, as the walk
            // does.
            SX_QtDrawTarget target(image, SX_LineRendering::Strokes);
            target.MoveTo(row.from);
            target.LineTo(row.to);
        }
        std::set<std::pair<int, int>> inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) inked.insert({x, y});
        if (row.exact) {
            EXPECT_EQ(inked, AsSet(walked)) << row.name;
            continue;
        }
        const std::set<std::pair<int, int>> walkedSet = AsSet(walked);
        for (auto [x, y] : inked) {
            bool near = false;
            // Accepts ink on a walked pixel or on one of its eight neighbours.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || walkedSet.count({x + dx, y + dy});
            EXPECT_TRUE(near) << row.name << " " << x << "," << y;
        }
        // Nearness alone would accept a stroke with most of its ink gone, so the amount is
        // compared as well: the diagonal walks 25 pixels and the stroke may differ from that by
        // 12.5.
        EXPECT_NEAR(double(inked.size()), double(walked.size()), walked.size() * 0.5) << row.name;
        EXPECT_FALSE(inked.count({row.to.x, row.to.y})) << row.name << ": the end point is left out";
    }
}

} // namespace
