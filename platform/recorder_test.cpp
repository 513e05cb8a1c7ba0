/*
 * Checks a recorder in two ways: the box it reports for what was drawn on it, and the pixels it
 * leaves when replayed onto a surface. Most drawings are functions of a target and an origin, so
 * the same calls can go to a recorder at (0, 0) or straight to a surface at some other point.
 * Expected boxes are written out where the geometry is exact and measured from a surface where pen
 * width or glyph shapes decide them. Each recording is drawn first and queried or replayed
 * afterwards, because a query closes it.
 */
#include "platform/recorder.h"

#include "platform/desktop/test_util.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

constexpr SX_Rgb kRed{255, 0, 0};
constexpr SX_Rgb kBlue{0, 0, 255};
constexpr SX_Rgb kYellow{255, 255, 0};

using Drawing = std::function<void(SX_DrawTarget&, SX_Point)>;

// The box of what [draw] paints on a surface filled with [background], in the inclusive form of
// recordings.
std::optional<SX_InkBox> DirectInk(const Drawing& draw, SX_Rgb background) {
    // The origin lies well inside the surface because a surface cuts off what falls outside it: an
    // arc whose box starts at -20 lands at column 30 and can still be measured.
    const SX_Point at{50, 50};
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({400, 300}, background);
    SX_Surface& s = *sOwner;
    draw(s, at);
    // Only pixels unlike the background are found, so the caller must choose a background that the
    // drawing does not use as ink.
    const auto rect = InkRect(s.image(), background);
    if (!rect) return std::nullopt;
    // InkRect's right and bottom lie one past the ink, hence the extra 1: a last ink column of 110
    // gives a right of 111, and 111 - 1 - 50 = 60 in the drawing's own coordinates.
    return SX_InkBox{rect->left - at.x, rect->top - at.y, rect->right - 1 - at.x, rect->bottom - 1 - at.y};
}

// Draws at (0, 0), so the box needs no shift back before it is compared.
std::optional<SX_InkBox> RecordedInk(const Drawing& draw) {
    const std::unique_ptr<SX_Recorder> recorderOwner = NewRecorder();
    SX_Recorder& recorder = *recorderOwner;
    draw(recorder, {0, 0});
    return recorder.InkBounds();
}

TEST(Recorder, InkBoundsAreInclusive) {
    const struct {
        const char* name;
        Drawing draw;
        std::optional<SX_InkBox> box;
    } cases[] = {
        {"horizontal one-pixel line",
         [](SX_DrawTarget& t, SX_Point o) {
             t.MoveTo({o.x + 10, o.y + 20});
             // The end point is not painted: a line from 10 to 30 covers columns 10 to 29.
             t.LineTo({o.x + 30, o.y + 20});
         },
         SX_InkBox{10, 20, 29, 20}},
        {"one pixel",
         [](SX_DrawTarget& t, SX_Point o) {
             t.MoveTo({o.x + 3, o.y + 4});
             // With its end point left out, this diagonal step leaves the single pixel (3, 4).
             t.LineTo({o.x + 4, o.y + 5});
         },
         SX_InkBox{3, 4, 3, 4}},
        {"arc in (0,0,100,100)",
         [](SX_DrawTarget& t, SX_Point o) {
             // Equal start and end points give the whole ellipse, not an empty arc.
             t.Arc({o.x, o.y, o.x + 100, o.y + 100}, {o.x, o.y}, {o.x, o.y});
         },
         SX_InkBox{0, 0, 99, 99}},
        {"white fill",
         [](SX_DrawTarget& t, SX_Point o) {
             // White counts as ink in a recording. A white surface could not show this fill, so
             // the box is written out.
             t.FillRect({o.x + 2, o.y + 3, o.x + 12, o.y + 8}, kRgbWhite);
         },
         SX_InkBox{2, 3, 11, 7}},
        {"negative coordinates",
         [](SX_DrawTarget& t, SX_Point o) {
             // Row -19 is already outside the rectangle, so top and bottom of the box are both
             // -20.
             t.FillRect({o.x - 30, o.y - 20, o.x - 10, o.y - 19}, kRed);
         },
         SX_InkBox{-30, -20, -11, -20}},
        {"nothing drawn", [](SX_DrawTarget&, SX_Point) {}, std::nullopt},
        {"moves only",
         [](SX_DrawTarget& t, SX_Point o) {
             t.MoveTo({o.x + 5, o.y});
             // A line that ends where it starts has only its unpainted end point, so there is no
             // box at all.
             t.LineTo({o.x + 5, o.y});
         },
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordedInk(c.draw), c.box) << c.name;
}

TEST(Recorder, InkBoundsIncludeTextAndWideStrokes) {
    const struct {
        const char* name;
        Drawing draw;
        SX_Rgb background; // of the surface that shows the same drawing directly
    } cases[] = {
        {"text",
         [](SX_DrawTarget& t, SX_Point o) {
             t.SetFont({.face = "Liberation Sans", .tenthsOfPoints = 140});
             t.TextOut({o.x + 7, o.y + 9}, "Tyj");
         },
         kRgbWhite},
        {"turned white text",
         [](SX_DrawTarget& t, SX_Point o) {
             t.SetFont({.face = "Liberation Sans", .tenthsOfPoints = 140, .escapement = 450});
             // White glyphs would not show on a white surface, hence the black background of this
             // case.
             t.SetTextColour(kRgbWhite);
             t.TextOut({o.x, o.y}, "white text");
         },
         kRgbBlack},
        {"wide line and arc",
         [](SX_DrawTarget& t, SX_Point o) {
             t.SetLinePen({.width = 7, .colour = kBlue});
             t.MoveTo({o.x + 10, o.y + 10});
             t.LineTo({o.x + 60, o.y + 30});
             // The wide pen is still set, so the stroke reaches beyond the arc's path and the box
             // has to include that.
             t.Arc({o.x - 20, o.y - 20, o.x + 20, o.y + 20}, {o.x, o.y - 20}, {o.x, o.y + 20});
         },
         kRgbWhite},
    };
    for (const auto& c : cases) {
        const auto recorded = RecordedInk(c.draw);
        const auto direct = DirectInk(c.draw, c.background);
        // Stops the test here, since the comparisons below dereference both boxes.
        ASSERT_TRUE(recorded && direct) << c.name;
        // Text is two-colour in recordings and smooth on surfaces, whose faint edge pixels (of turned
        // glyphs above all) reach a little further.
        EXPECT_NEAR(recorded->left, direct->left, 2) << c.name;
        EXPECT_NEAR(recorded->top, direct->top, 2) << c.name;
        EXPECT_NEAR(recorded->right, direct->right, 2) << c.name;
        EXPECT_NEAR(recorded->bottom, direct->bottom, 2) << c.name;
    }
}

TEST(Recorder, InkFarApartIsFoundAcrossScratchTiles) {
    const std::unique_ptr<SX_Recorder> recorderOwner = NewRecorder();
    SX_Recorder& recorder = *recorderOwner;
    recorder.FillRect({-1500, -700, -1499, -699}, kRed);
    // Two columns by one row, far from the first single pixel: the joint box spans 3602 columns
    // and 2001 rows, almost all of them empty.
    recorder.FillRect({2100, 1300, 2102, 1301}, kRed);
    EXPECT_EQ(recorder.InkBounds(), (SX_InkBox{-1500, -700, 2101, 1300}));
}

// Everything but text, which is smooth on surfaces and two-colour in recordings.
void DrawMixture(SX_DrawTarget& t, SX_Point o) {
    t.SetLinePen({.width = 1, .colour = kRed});
    t.MoveTo({o.x + 5, o.y + 5});
    t.LineTo({o.x + 90, o.y + 37});
    t.LineTo({o.x + 12, o.y + 80});
    t.SetLinePen({.width = 4, .colour = kBlue});
    // Continues from (12, 80), so the current point has to survive the change of pen, in a replay
    // too.
    t.LineTo({o.x + 70, o.y + 75});
    t.Arc({o.x + 20, o.y + 10, o.x + 80, o.y + 50}, {o.x + 80, o.y + 30}, {o.x + 20, o.y + 10});
    t.SetLinePen({.width = 1,
                  .colour = kRed,
                  .pattern = SX_Pattern{{0xAA, 0x55, 0xAA, 0x55, 0xF0, 0x0F, 0xF0, 0x0F}}});
    t.Arc({o.x + 30, o.y + 30, o.x + 61, o.y + 61}, {o.x, o.y}, {o.x, o.y});
    // No text follows, so these colours and the mode can matter only to the patterned drawing.
    t.SetTextColour(kBlue);
    t.SetBackgroundColour(kYellow);
    t.SetBackgroundMode(SX_BackgroundMode::Opaque);
    t.SetPatternBrush({{0xF0, 0x81, 0x3C, 0x00, 0xFF, 0x18, 0x42, 0x07}});
    // The star's edges cross one another, so the result also depends on how the middle of a
    // self-crossing polygon is filled.
    const SX_Point star[] = {{o.x + 50, o.y + 60},
                             {o.x + 70, o.y + 120},
                             {o.x + 20, o.y + 82},
                             {o.x + 80, o.y + 82},
                             {o.x + 30, o.y + 120}};
    t.FillPolygon(star);
    t.SetSolidBrush(kRed);
    // Given no colour, the fill takes the brush set just before.
    t.FillRect({o.x + 100, o.y + 3, o.x + 107, o.y + 9});
}

TEST(Recorder, ReplayAtAnOffsetMatchesDrawingThere) {
    // Patterns follow the recording's origin, so offsets that are whole pattern cells keep them aligned.
    for (SX_Point offset : {SX_Point{0, 0}, SX_Point{40, 24}, SX_Point{-16, 8}}) {
        const std::unique_ptr<SX_Surface> directOwner = NewSurface({200, 160});
        SX_Surface& direct = *directOwner;
        const std::unique_ptr<SX_Surface> replayedOwner = NewSurface({200, 160});
        SX_Surface& replayed = *replayedOwner;
        // At the offset (-16, 8) the first line starts at column -11, so this also compares
        // drawing cut off at the surface's edge.
        DrawMixture(direct, offset);
        const std::unique_ptr<SX_Recorder> recorderOwner = NewRecorder();
        SX_Recorder& recorder = *recorderOwner;
        DrawMixture(recorder, {0, 0});
        recorder.ReplayOnto(replayed, offset);
        ASSERT_EQ(direct.image(), replayed.image()) << offset.x << "," << offset.y;
    }
}

TEST(Recorder, RecordedTextIsTwoColourAndMovesWholeWithTheOffset) {
    const std::unique_ptr<SX_Recorder> recorderOwner = NewRecorder();
    SX_Recorder& recorder = *recorderOwner;
    recorder.SetTextColour(kRed);
    recorder.SetFont({.face = "Liberation Sans", .tenthsOfPoints = 140, .italic = true});
    recorder.TextOut({4, 3}, "Quite smooth?");
    recorder.SetFont({.face = "Liberation Serif", .tenthsOfPoints = 110, .bold = true, .escapement = 300});
    recorder.TextOut({20, 60}, "turned");
    const std::unique_ptr<SX_Surface> at0Owner = NewSurface({220, 100});
    SX_Surface& at0 = *at0Owner;
    const std::unique_ptr<SX_Surface> atOwner = NewSurface({220, 100});
    SX_Surface& at = *atOwner;
    recorder.ReplayOnto(at0, {0, 0});
    // The same recording again, at an offset that is no multiple of 8, so glyphs may not depend on
    // where they land.
    recorder.ReplayOnto(at, {13, 7});
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 220; ++x) {
            // Collected before the skip below, so that every pixel of the unmoved replay is
            // counted.
            colours.insert(at0.image().pixel(x, y));
            // These pixels would come from outside the unmoved replay and have nothing to be
            // compared with.
            if (x < 13 || y < 7) continue;
            ASSERT_EQ(at.image().pixel(x, y), at0.image().pixel(x - 13, y - 7)) << x << "," << y;
        }
    // Smoothed edges would add blends of red and white to the set.
    EXPECT_EQ(colours,
              (std::set<std::uint32_t>{SX_Image::WordOf({255, 255, 255}), SX_Image::WordOf({255, 0, 0})}));
}

TEST(Recorder, RecordedTextKeepsWholePixelAdvances) {
    // Twenty characters of 8 pixels; with the font's fractional advance of 8.39 they would end
    // near 168.
    const std::unique_ptr<SX_Recorder> recorderOwner = NewRecorder();
    SX_Recorder& recorder = *recorderOwner;
    recorder.SetFont({.face = "Liberation Mono"});
    recorder.TextOut({0, 0}, std::string(20, 'W'));
    // Measured while the recording is still open; InkBounds below closes it.
    const int extent = recorder.TextExtent(std::string(20, 'W')).width;
    ASSERT_EQ(extent, 160);
    const auto ink = recorder.InkBounds();
    ASSERT_TRUE(ink);
    // The last W must end in columns 157 to 159: wider advances would push it past 160, narrower
    // ones would end it too early.
    EXPECT_GE(ink->right, extent - 3);
    EXPECT_LT(ink->right, extent);
}

TEST(Recorder, ReplaysMoreThanOnce) {
    const std::unique_ptr<SX_Recorder> recorderOwner = NewRecorder();
    SX_Recorder& recorder = *recorderOwner;
    recorder.FillRect({0, 0, 3, 3}, kRed);
    const std::unique_ptr<SX_Surface> sOwner = NewSurface({20, 20});
    SX_Surface& s = *sOwner;
    recorder.ReplayOnto(s, {1, 1});
    recorder.ReplayOnto(s, {10, 10});
    // Two squares of 3 by 3 pixels, at 1 to 3 and 10 to 12, do not overlap: 9 + 9 = 18.
    EXPECT_EQ(PixelsNot(s.image(), kRgbWhite).size(), 18u);
    // The box stays in the recording's own coordinates, whatever offsets it was replayed at.
    EXPECT_EQ(recorder.InkBounds(), (SX_InkBox{0, 0, 2, 2}));
}

} // namespace
