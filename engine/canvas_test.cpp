// What runs leave on the canvas: lines and their pixels, the window's centre, clipping,
// mirroring, fills and their replay, patterns, Clear, and text placed by its metrics.

#include "builtins/commands.h"
#include "engine/drawing_test.h"

#include "engine/canvas.h"
#include "lang/program.h"
#include "platform/surface.h"

namespace {

// Runs short programs and checks the pixels they leave, by counting colours, probing single points
// and measuring the box around the ink. SX_DrawingSession does this in one call: Draw answers the
// image and leaves the outcome and the variables in report, and the session can be drawn with
// again. The Mirroring fixture and the print test drive a run by hand instead: BeginRunGraphics,
// then statements, then EndRunGraphics. A session without a given size is 200 by 200 with user (0,
// 0) at pixel (100, 100) and y upwards, so user (50, 20) is pixel (150, 80).
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

// ---- lines and coordinates

TEST(Lines, ForwardDrawsFromTheCentreToTheRightLeavingItsEnd) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw("Forward 50\n");
    EXPECT_EQ(session.report, kFinished);
    // Pixels 100 to 149 make up the 50. The pen now stands on 150, which a following line paints
    // as its own first pixel.
    EXPECT_EQ(CountOf(image, kBlack), 50);
    EXPECT_EQ(At(image, 100, 100), kBlack);
    EXPECT_EQ(At(image, 149, 100), kBlack);
    EXPECT_EQ(At(image, 150, 100), kWhite);
}

TEST(Lines, LeftThenForwardContinuesUpwards) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw("Forward 50\nLeft 90\nForward 50\n");
    EXPECT_EQ(CountOf(image, kBlack), 100);
    EXPECT_EQ(At(image, 150, 100), kBlack);
    EXPECT_EQ(At(image, 150, 51), kBlack);
    EXPECT_EQ(At(image, 150, 50), kWhite);
}

TEST(Lines, UpMovesWithoutDrawing) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw("Up\nForward 50\nDown\nForward 10\n");
    EXPECT_EQ(CountOf(image, kBlack), 10);
    EXPECT_EQ(At(image, 150, 100), kBlack);
}

// A pen picked by name draws with its own colour, not with the objects of the pen before it.
TEST(Lines, ASelectedPenDrawsInItsOwnColour) {
    SX_DrawingSession session;
    // The first pen paints 100 to 119 in red, pen B starts at the centre and goes up in black,
    // then the first pen goes on from 120, still red. Both pens paint (100, 100), so the probes
    // lie further along.
    const SX_Image image = session.Draw("Color 1, 0, 0\nForward 20\nPen name=\"B\"\nLeft 90\nForward 20\n"
                                        "Pen name=\"\"\nForward 20\n");
    EXPECT_EQ(At(image, 110, 100), kRed);
    EXPECT_EQ(At(image, 100, 90), kBlack);
    EXPECT_EQ(At(image, 130, 100), kRed);
}

TEST(Lines, ALineToAFarPointIsClippedNotWrapped) {
    SX_DrawingSession session;
    // 40000 is beyond a signed 16-bit coordinate and 1e12 beyond a 32-bit one, so without clipping
    // a line could come back onto the canvas. The second line lies wholly to the right of the
    // window and the third passes x = 0 at about y = -5e11, so neither may add ink.
    const SX_Image image = session.Draw("Forward 40000\nGoto 1e12, 0\nGoto -1e12, -1e12\n");
    EXPECT_EQ(session.report, kFinished);
    // The first line runs from the centre to the right edge and nowhere else.
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(At(image, x, 100), x >= 100 ? kBlack : kWhite) << x;
    // The loop looks at row 100 only; the total shows that no other row was touched.
    EXPECT_EQ(CountOf(image, kBlack), 100);
}

TEST(Lines, WidthIsTruncated) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw("Width 4.9\nForward 50\n");
    const SX_Rect box = InkBox(image);
    EXPECT_EQ(box.height(), 4);
}

// The centre is half the size, rounded down: 201 by 151 gives (100, 75) and 3 by 2 gives (1, 1).
struct CentreCase {
    SX_Size size;
    SX_Point centre;
};

class Centre : public testing::TestWithParam<CentreCase> {};

TEST_P(Centre, OddSizesRoundDown) {
    SX_DrawingSession session(GetParam().size);
    const SX_Image image = session.Draw("Forward 1\nW = width()\nH = height()\n");
    const SX_Size size = GetParam().size;
    // The report lists variables by name, so H comes before W although the program sets W first.
    EXPECT_EQ(session.report, kFinished + "H = " + std::to_string(size.height) +
                                  "\nW = " + std::to_string(size.width) + "\n");
    EXPECT_EQ(CountOf(image, kBlack), 1);
    EXPECT_EQ(At(image, GetParam().centre.x, GetParam().centre.y), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Centre,
                         testing::Values(CentreCase{{200, 150}, {100, 75}}, CentreCase{{201, 151}, {100, 75}},
                                         CentreCase{{3, 2}, {1, 1}}, CentreCase{{1, 1}, {0, 0}}));

// ---- mirroring and the canvas

class Mirroring : public testing::Test {
protected:
    Mirroring() : m_run(m_env, m_host, m_clock, m_prefs), m_window({100, 100}), m_canvas({100, 100}) {
        m_binding = {.canvasRect = {0, 0, 100, 100},
                     .window = &m_window,
                     .canvas = &m_canvas,
                     .canvasUpToDate = &m_upToDate};
        BeginRunGraphics(m_run, m_set, m_binding);
    }
    // The surfaces go before the images they paint.
    ~Mirroring() override { EndRunGraphics(m_run); }
    // Runs [text] on the fixture's one run, so a test can draw, change the mirroring and draw on.
    // ASSERT_FALSE needs a void function and on failure leaves only Run; the calling test
    // continues.
    void Run(std::string_view text) {
        auto program = MakeProgram(m_env, std::string("/virtual/m.SX"), text, true);
        RunProgramStatements(m_run, *program, m_startup);
        ASSERT_FALSE(m_run.Raised()) << m_run.errorMessage;
    }
    int Ink(const SX_SharedImage& image) { return CountOf(image.Snapshot(), kBlack); }

    // The order of these members matters: they are built top down, and m_run is built from the
    // environment, host, clock and preferences, so those four must stay above it.
    SX_Environment m_env{TheCmdTable()};
    SX_RecordingHost m_host;
    SX_VirtualClock m_clock;
    SX_Preferences m_prefs;
    SX_RunState m_run;
    SX_CanvasSet m_set;
    SX_SharedImage m_window, m_canvas;
    // Starts true, so a test can see BeginRunGraphics lower it.
    std::atomic<bool> m_upToDate{true};
    SX_CanvasBinding m_binding;
    std::unique_ptr<SX_Program> m_startup;
};

TEST_F(Mirroring, StartsOffAndTheCanvasIsBroughtUpToDateAtTheEnd) {
    EXPECT_FALSE(m_upToDate);
    Run("Forward 30\n");
    EXPECT_FALSE(m_run.mirrorToCanvas);
    EXPECT_EQ(Ink(m_window), 30);
    EXPECT_EQ(Ink(m_canvas), 0);
    // The canvas stays blank until this call copies the window and raises the flag. The fixture's
    // destructor calls EndRunGraphics once more, so a second call on the same run has to be
    // harmless.
    EndRunGraphics(m_run);
    EXPECT_TRUE(m_upToDate);
    EXPECT_EQ(m_canvas.Snapshot(), m_window.Snapshot());
}

TEST_F(Mirroring, StartCopiesTheWindowAndLaterDrawingGoesToBoth) {
    Run("Forward 30\n");
    m_run.startMirroring();
    EXPECT_TRUE(m_run.mirrorToCanvas);
    EXPECT_EQ(Ink(m_canvas), 30);
    // The window marks its canvas up to date once served; from then on only mirroring fills it.
    m_upToDate = true;
    Run("Left 90\nForward 20\nColor 1, 0, 0\nFill\n  Forward 5\n  Left 90\n  Forward 5\n");
    EXPECT_EQ(m_canvas.Snapshot(), m_window.Snapshot());
    EndRunGraphics(m_run);
    EXPECT_EQ(m_canvas.Snapshot(), m_window.Snapshot());
}

TEST_F(Mirroring, PatternBlanksMatchWhenMirroringStartsAfterAClear) {
    Run("Clear 0, 1, 0\n");
    m_run.startMirroring();
    m_upToDate = true;
    // A pattern's blanks take the background colour, here the green set before mirroring began.
    // Copying the pixels is not enough: the canvas must also be given that background, or its
    // blanks would differ from the window's.
    Run("Pattern \"x \\n x\"\nFill 1, 0, 0\n  Forward 20\n  Left 90\n  Forward 20\n  Left 90\n  Forward "
        "20\n");
    EXPECT_EQ(m_canvas.Snapshot(), m_window.Snapshot());
}

TEST_F(Mirroring, AShowRequestServedBeforeAnyDrawingCopiesNothingYetMirrors) {
    // The request waits until the run serves it, before Forward draws. Nothing could be copied by
    // then and the run is not ended here, so the 30 pixels on the canvas come from mirroring
    // alone.
    ASSERT_TRUE(m_run.requests.Post({UiRequestKind::ShowDrawing, nullptr}));
    Run("Forward 30\n");
    EXPECT_TRUE(m_run.mirrorToCanvas);
    EXPECT_EQ(Ink(m_canvas), 30);
}

TEST_F(Mirroring, TrailOptionStartsMirroringAndMarksAnimation) {
    Run("Forward 10\nPen trail=1\n");
    EXPECT_TRUE(m_run.mirrorToCanvas);
    EXPECT_TRUE(m_run.usedAnimation);
    EXPECT_EQ(Ink(m_canvas), 10);
}

TEST_F(Mirroring, DrawingWhileRecordingReachesNeitherWindowNorCanvas) {
    Run("Forward 10\n");
    m_run.startMirroring();
    const std::unique_ptr<SX_Surface> recorderOwner = NewSurface({100, 100});
    SX_Surface& recorder = *recorderOwner;
    Graphics(m_run).BeginRecording(recorder);
    EXPECT_FALSE(m_run.mirrorToCanvas);
    Run("Left 90\nForward 20\n");
    // The recorder is a local of this test and is gone before the fixture's destructor runs, so
    // the recording has to end here.
    Graphics(m_run).EndRecording();
    EXPECT_TRUE(m_run.mirrorToCanvas);
    EXPECT_EQ(CountOf(recorder.image(), kBlack), 20);
    EXPECT_EQ(Ink(m_window), 10);
    EXPECT_EQ(Ink(m_canvas), 10);
}

// A print run draws on the print device within its rectangle and has neither canvas nor trail.
TEST(PrintRun, DrawsOnThePrintDeviceCentredInItsRectangle) {
    SX_Environment env{TheCmdTable()};
    SX_RecordingHost host;
    SX_VirtualClock clock;
    SX_Preferences prefs;
    SX_CanvasSet set;
    const std::unique_ptr<SX_Surface> printerOwner = NewSurface({400, 300});
    SX_Surface& printer = *printerOwner;
    SX_RunState run(env, host, clock, prefs);
    // The rectangle runs from (100, 50) to (300, 250), which is 200 by 200 pixels on a page of 400
    // by 300. Clear must fill exactly that and leave (99, 49), just outside its corner, white.
    BeginRunGraphics(run, set, {.canvasRect = {100, 50, 300, 250}, .printTarget = &printer});
    std::unique_ptr<SX_Program> startup;
    auto program =
        MakeProgram(env, std::string("/virtual/p.SX"), "Forward 10\nw = width()\nClear 0, 0, 1\n", true);
    RunProgramStatements(run, *program, startup);
    EXPECT_FALSE(run.Raised()) << run.errorMessage;
    EndRunGraphics(run);
    EXPECT_EQ(CountOf(printer.image(), kBlue), 200 * 200);
    EXPECT_EQ(At(printer.image(), 99, 49), kWhite);
    EXPECT_EQ(set.trail(), nullptr);
}

TEST(TrailSurface, GrowsToTheClientAndIsKeptAcrossRuns) {
    SX_DrawingSession session({150, 100});
    session.Draw("Forward 1\n");
    ASSERT_NE(session.surfaces.trail(), nullptr);
    EXPECT_EQ(session.surfaces.trail()->size(), (SX_Size{150, 100}));
    const SX_Surface* first = session.surfaces.trail();
    // Smaller both ways, so the 150 by 100 surface still covers the client and the same object is
    // kept.
    session.clientSize = {100, 80};
    session.Draw("Forward 1\n");
    EXPECT_EQ(session.surfaces.trail(), first);
    // Wider but lower: made again at exactly the client size.
    session.clientSize = {200, 50};
    session.Draw("Forward 1\n");
    // The new size is the client's own, not the larger of each side, which would be 200 by 100.
    EXPECT_EQ(session.surfaces.trail()->size(), (SX_Size{200, 50}));
    EXPECT_EQ(session.surfaces.workSize(), SX_CanvasSet::kFirstWorkSize);
}

TEST(TrailSurface, ARunThatDrawsNothingOpensNoSurface) {
    SX_DrawingSession session;
    // Reading the position and setting pen options draw nothing, so the trail surface must not be
    // opened by the start of the run alone.
    session.Draw("X = x()\nPen name=\"a\", fontsize=20\n");
    EXPECT_EQ(session.surfaces.trail(), nullptr);
}

// ---- fills

const char* kSquare =
    "  Forward 40\n  Left 90\n  Forward 40\n  Left 90\n  Forward 40\n  Left 90\n  Forward 40\n";

TEST(Fill, FillsTheSquareAndRedrawsItsOutline) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw(std::string("Fill 1, 0, 0\n") + kSquare);
    EXPECT_EQ(session.report, kFinished);
    EXPECT_EQ(At(image, 120, 80), kRed);
    EXPECT_EQ(At(image, 100, 80), kBlack);
    EXPECT_EQ(At(image, 140, 80), kBlack);
    EXPECT_EQ(At(image, 120, 100), kBlack);
    EXPECT_EQ(At(image, 120, 60), kBlack);
    // Each side paints 40 pixels and leaves its end to the next one, so the outline has 4 * 40 =
    // 160 and no corner counts twice. The inside runs from 101 to 139 across and 61 to 99 down, 39
    // by 39.
    EXPECT_EQ(CountOf(image, kBlack), 160);
    EXPECT_EQ(CountOf(image, kRed), 39 * 39);
}

TEST(Fill, MovesWithThePenUpFillButDrawNoOutline) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw(std::string("Up\nFill 1, 0, 0\n") + kSquare);
    EXPECT_EQ(CountOf(image, kBlack), 0);
    EXPECT_EQ(At(image, 120, 80), kRed);
}

// The arc of a Circle move is filled through its walked polygon and drawn again as an arc,
// without a chord between its ends.
TEST(Fill, AnArcIsReplayedWithoutAChord) {
    SX_DrawingSession session;
    // A quarter of the circle is 2 * pi * 40 / 4 = 20 * pi long, so the arc ends at (40, 40).
    // Straight leaves the circle, and the two Gotos close the quarter disc.
    const SX_Image image = session.Draw("Fill 1, 0, 0\n  Circle 40\n  Forward 3.14159265358979 * 20\n  "
                                        "Straight\n  Goto 0, 40\n  Goto 0, 0\n");
    EXPECT_EQ(session.report, kFinished);
    // The chord from (0, 0) to (40, 40) runs inside the filled quarter disc.
    for (int t = 5; t <= 35; ++t)
        EXPECT_EQ(At(image, 100 + t, 100 - t), kRed) << t;
    // The arc itself is drawn again, passing near 45 degrees from its centre (100, 60).
    int arcInk = 0;
    // The arc crosses 45 degrees at user (28.3, 11.7), near pixel (128, 88). The 5 by 5 block
    // around it allows for rounding.
    for (int y = 86; y <= 90; ++y)
        for (int x = 126; x <= 130; ++x)
            arcInk += At(image, x, y) == kBlack;
    EXPECT_GT(arcInk, 0);
}

TEST(Fill, AFillThatFailsFillsNothing) {
    SX_DrawingSession session;
    const SX_Image image = session.Draw(std::string("Fill 1, 0, 0\n") + kSquare + "  Fill\n    Forward 1\n");
    EXPECT_EQ(session.report, RunError(9, RunErr::NestedFill));
    EXPECT_EQ(CountOf(image, kRed), 0);
    EXPECT_EQ(CountOf(image, kBlack), 160);
}

TEST(Fill, ColourChangesInTheBodyAreReplayed) {
    SX_DrawingSession session;
    const SX_Image image =
        session.Draw("Fill 0, 1, 0\n  Forward 40\n  Left 90\n  Color 1, 0, 0\n  Forward 40\n"
                     "  Left 90\n  Forward 40\n  Left 90\n  Color 0, 0, 1\n  Forward 40\n");
    // The inside keeps the colour given to Fill. The outline is drawn again with the colour each
    // move had: black below, red on the right, blue on the left.
    EXPECT_EQ(At(image, 120, 100), kBlack);
    EXPECT_EQ(At(image, 140, 80), kRed);
    EXPECT_EQ(At(image, 100, 80), kBlue);
    EXPECT_EQ(At(image, 120, 80), kGreen);
}

// ---- patterns and Clear

TEST(Pattern, CheckerboardFillTakesTheBackgroundForBlanks) {
    SX_DrawingSession session;
    const SX_Image image =
        session.Draw(std::string("Clear 0, 1, 0\nPattern \"x \\n x\"\nUp\nFill 1, 0, 0\n") + kSquare);
    // Marks fall where x + y is even, counted from the canvas's corner and not from the shape. The
    // loops stay inside the square's sides, clear of its edges.
    for (int y = 62; y < 98; ++y)
        for (int x = 102; x < 138; ++x)
            ASSERT_EQ(At(image, x, y), (x + y) % 2 == 0 ? kRed : kGreen) << x << "," << y;
}

TEST(Pattern, EmptyTextRemovesThePattern) {
    SX_DrawingSession session;
    const SX_Image image =
        session.Draw(std::string("Pattern \"x \\n x\"\nPattern \"\"\nUp\nFill 1, 0, 0\n") + kSquare);
    EXPECT_EQ(At(image, 120, 80), kRed);
    EXPECT_EQ(At(image, 121, 80), kRed);
}

TEST(Clear, PaintsTheWholeCanvas) {
    SX_DrawingSession session({60, 40});
    const SX_Image image = session.Draw("Forward 10\nClear 0, 0, 1\n");
    EXPECT_EQ(CountOf(image, kBlue), 60 * 40);
}

TEST(Clear, WithAPatternOverThePreviousClearColour) {
    SX_DrawingSession session({16, 16});
    // The marks take the new blue and the blanks the red of the Clear before, although bg_rgb
    // reports blue afterwards. So the old background must still be at hand while the pattern is
    // painted.
    const SX_Image image = session.Draw("Clear 1, 0, 0\nPattern \"x \\n x\"\nClear 0, 0, 1\nB = bg_rgb()\n");
    EXPECT_EQ(session.report, kFinished + "B = [0, 0, 1]\n");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(At(image, x, y), (x + y) % 2 == 0 ? kBlue : kRed) << x << "," << y;
}

// After a patterned Clear the text colour stays the clear colour until the line pen is made again.
TEST(Clear, PatternedClearLeavesTheTextColourUntilTheLinePenChanges) {
    SX_DrawingSession session;
    // The plain Clear before Print wipes the canvas to white, so blue pixels can only come from
    // the letter. The second program differs just by its Color statements.
    const SX_Image before = session.Draw(
        "Pen fontsize=40, bold=1\nPattern \"#\"\nClear 0, 0, 1\nPattern \"\"\nClear\nPrint \"W\"\n");
    EXPECT_GT(CountOf(before, kBlue), 0);
    const SX_Image after = session.Draw("Pen fontsize=40, bold=1\nPattern \"#\"\nClear 0, 0, 1\nPattern "
                                        "\"\"\nClear\nColor 0, 0, 0\nColor 1, 0, 0\n"
                                        "Print \"W\"\n");
    EXPECT_EQ(CountOf(after, kBlue), 0);
    EXPECT_GT(CountOf(after, kRed), 0);
}

// ---- text, through metrics and positions

class Text : public testing::Test {
protected:
    // The ink box of [program] and the variables it reports.
    SX_Rect InkOf(std::string_view program) { return InkBox(m_session.Draw(program)); }
    // Reads a variable back from the latest report. The newline in the search keeps a name from
    // matching the tail of a longer one, and the 4 skips that newline and the three characters of
    // the equals sign with its spaces.
    double Number(const std::string& name) {
        const std::string& r = m_session.report;
        const size_t at = r.find("\n" + name + " = ");
        EXPECT_NE(at, std::string::npos) << r;
        return std::stod(r.substr(at + name.size() + 4));
    }
    SX_DrawingSession m_session{{300, 300}};
};

TEST_F(Text, BaselineStartsAtThePen) {
    const SX_Rect box = InkOf("Print \"A\"\nA = sAscent()\nD = sDescent()\n");
    const double ascent = Number("A"), descent = Number("D");
    EXPECT_GE(box.left, 150);
    EXPECT_LE(box.left, 152);
    EXPECT_GE(box.top, 150 - ascent);
    EXPECT_LE(box.bottom, 150 + descent);
    EXPECT_GE(box.bottom, 149); // the glyph sits on the baseline
}

TEST_F(Text, MoveGoesToTheEndOfTheText) {
    (void)InkOf("Print \"AB\", 1\nX = x()\nY = y()\nW = sWidth(\"AB\")\n");
    EXPECT_EQ(Number("X"), Number("W"));
    EXPECT_EQ(Number("Y"), 0);
    EXPECT_GT(Number("W"), 0);
}

TEST_F(Text, NumbersPrintInTheirGeneralForm) {
    (void)InkOf("Print 3.5, 1\nX = x()\nW = sWidth(\"3.5\")\n");
    EXPECT_EQ(Number("X"), Number("W"));
}

TEST_F(Text, SecondLineIsOneLineLower) {
    const SX_Rect first = InkOf("Print \"A\"\n");
    const SX_Rect second = InkOf("Print \"\\nA\", 1\nH = sAscent() + sDescent()\nY = y()\n");
    // Lines are a whole number of pixels apart, so the sum is cut to an integer. The pen's y is
    // its negative because user y points upwards.
    const int lineHeight = int(Number("H"));
    EXPECT_EQ(second.top - first.top, lineHeight);
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(Number("Y"), -lineHeight);
}

TEST_F(Text, TurnedTextPutsTheSecondLineToTheRight) {
    const SX_Rect first = InkOf("Pen fontdir=90\nPrint \"AAAA\"\n");
    EXPECT_GT(first.height(), first.width());
    EXPECT_LE(first.bottom, 151);
    const SX_Rect second = InkOf("Pen fontdir=90\nPrint \"\\nAAAA\"\nH = sAscent() + sDescent()\n");
    // At 90 degrees the step down to the next line becomes a step to the right, so the box moves
    // in x and keeps its top.
    EXPECT_EQ(second.left - first.left, int(Number("H")));
    EXPECT_EQ(second.top, first.top);
}

TEST_F(Text, AutomaticDirectionFollowsTheHeading) {
    const SX_Rect box = InkOf("Pen fontdir=\"auto\"\nLeft 90\nPrint \"AAAA\", 1\nD = penFontdir()\nY = "
                              "y()\nW = sWidth(\"AAAA\")\n");
    EXPECT_GT(box.height(), box.width());
    EXPECT_EQ(Number("Y"), Number("W"));
}

TEST_F(Text, FontSizeChangesTheMetrics) {
    (void)InkOf(
        "A = sAscent() + sDescent()\nPen fontsize=22\nB = sAscent() + sDescent()\nF = penFontsize()\n");
    EXPECT_GT(Number("B"), Number("A"));
}

TEST(FontName, ReportsTheFaceTextIsDrawnWith) {
    SX_DrawingSession session;
    EXPECT_EQ(session.Run("Pen fontname=\"Courier New\"\nF = penFontname()\n"),
              kFinished + "F = \"Courier New\"\n");
    // Which face stands in depends on the system, so only the absence of the made-up name is
    // checked.
    const std::string fallback = session.Run("Pen fontname=\"sx no such face\"\nF = penFontname()\n");
    EXPECT_EQ(fallback.find("sx no such face"), std::string::npos) << fallback;
}

} // namespace
