// Pictures: the store's records and names, and picture pens as programs move them, looked at in
// the window image and the canvas after runs on a virtual clock.

#include "engine/drawing_test.h"

#include "engine/picture.h"
#include "platform/surface.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kRed = SX_Image::WordOf({255, 0, 0});
constexpr std::uint32_t kBlue = SX_Image::WordOf({0, 0, 255});
constexpr std::uint32_t kBlack = SX_Image::WordOf({0, 0, 0});
constexpr std::uint32_t kWhite = SX_Image::WordOf({255, 255, 255});

// A frame of [size] in one colour, anchored at its centre.
SX_FramePtr SolidFrame(std::uint32_t colour, SX_Size size = {8, 8}) {
    SX_Image image(size, colour);
    return std::make_shared<SX_Frame>(image, SX_Point{size.width / 2, size.height / 2});
}

// ---- the store

TEST(PictureStore, FrameNamesBuildOneSequencePerDirection) {
    SX_PictureStore store;
    ASSERT_TRUE(store.StoreFrame("bird(90,1,100)", SolidFrame(kRed)));
    ASSERT_TRUE(store.StoreFrame("bird(90,2,100)", SolidFrame(kBlue)));
    const SX_PicturePtr bird = store.Find("bird");
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->kind, SX_Picture::Kind::Multi);
    ASSERT_EQ(bird->sequences.size(), 1u);
    EXPECT_EQ(bird->sequences[0].direction, 90);
    ASSERT_EQ(bird->sequences[0].frames.size(), 2u);
    EXPECT_EQ(bird->sequences[0].frames[1].timeMs, 100);
    EXPECT_TRUE(bird->sequences[0].complete());
    EXPECT_EQ(store.Count(), 1);

    std::vector<std::string> names;
    for (const SX_NamedFrame& f : store.Frames())
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"bird(90,1,100)", "bird(90,2,100)"}));
}

TEST(PictureStore, IllegalNamesAreRefused) {
    SX_PictureStore store;
    for (const char* name : {"", "a(1,2)", "a(360,1,1)", "a(0,0,1)", "a(0,1,0)", "a (0,1,1)", "(0,1,1)",
                             "a(0,1,1) ", "a(0,32768,1)", "a(-1,1,1)"})
        EXPECT_FALSE(store.StoreFrame(name, SolidFrame(kRed))) << name;
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(store.StoreFrame("7", SolidFrame(kRed)));
}

TEST(PictureStore, FramesWithGapsMakeAnIncompleteSequence) {
    SX_PictureStore store;
    store.StoreFrame("g(0,1,10)", SolidFrame(kRed));
    store.StoreFrame("g(0,3,10)", SolidFrame(kRed));
    EXPECT_FALSE(store.Find("g")->sequences[0].complete());
    store.StoreFrame("g(0,2,10)", SolidFrame(kRed));
    EXPECT_TRUE(store.Find("g")->sequences[0].complete());
}

TEST(PictureStore, NearestSequenceGoesAroundTheCircleAndFavoursTheFirst) {
    SX_PictureStore store;
    store.StoreFrame("m(0,1,10)", SolidFrame(kRed));
    store.StoreFrame("m(90,1,10)", SolidFrame(kBlue));
    const SX_PicturePtr m = store.Find("m");
    struct Case {
        int degrees;
        size_t sequence;
    };
    for (Case c :
         {Case{60, 1}, Case{45, 0}, Case{30, 0}, Case{135, 1}, Case{315, 0}, Case{200, 1}, Case{359, 0}})
        EXPECT_EQ(m->NearestSequence(c.degrees), c.sequence) << c.degrees;
    EXPECT_THROW(SX_Picture().NearestSequence(0), SX_Exception);
}

TEST(PictureStore, ReplacingAPictureTellsWhoShowsTheOldOne) {
    SX_PictureStore store;
    store.StoreFrame("p", SolidFrame(kRed));
    const SX_PicturePtr first = store.Find("p");
    const SX_Picture* told = nullptr;
    store.onReplaced = [&](const SX_Picture* old, const SX_PicturePtr&) { told = old; };
    store.StoreFrame("p(0,1,5)", SolidFrame(kBlue)); // a single-frame picture gives way to frames
    EXPECT_EQ(told, first.get());
    EXPECT_EQ(store.Find("p")->kind, SX_Picture::Kind::Multi);
    told = nullptr;
    store.StoreFrame("p(90,1,5)", SolidFrame(kBlue)); // added to the same record
    EXPECT_EQ(told, nullptr);
}

TEST(PictureStore, RenameKeepsMultiFrameNamesUsable) {
    SX_PictureStore store;
    store.StoreFrame("w(0,1,5)", SolidFrame(kRed));
    store.StoreFrame("tree", SolidFrame(kRed));
    EXPECT_FALSE(store.Rename("w", "has blank"));
    EXPECT_FALSE(store.Rename("w", "tree"));
    EXPECT_FALSE(store.Rename("none", "x"));
    EXPECT_TRUE(store.Rename("w", "walk"));
    EXPECT_TRUE(store.Rename("tree", "big tree"));
    std::vector<std::string> names = store.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"big tree", "walk"}));
}

TEST(PictureFrame, KeepsItsOwnWidth) {
    for (const int width : {1, 7, 9, 10, 13, 118}) {
        SCOPED_TRACE(width);
        const SX_FramePtr frame = SolidFrame(kRed, {width, 3});
        EXPECT_EQ(frame->size(), (SX_Size{width, 3}));
        EXPECT_EQ(frame->bounds(), (SX_Rect{0, 0, width, 3}));
        EXPECT_EQ(frame->onWhite().width(), width);
        EXPECT_TRUE(frame->ink().inkAt({width - 1, 1}));
        EXPECT_FALSE(frame->ink().inkAt({width, 1}));
        EXPECT_EQ(frame->PlacedAt({100, 100}), (SX_Rect{100 - width / 2, 99, 100 - width / 2 + width, 102}));
    }
}

// ---- programs

// A red square picture 11 x 11 around its anchor, and a program that moves it.
const std::string kSquare = "Picture \"sq\"\n"
                            "  Color 1, 0, 0\n"
                            "  Width 11\n"
                            "  Forward 1\n"
                            "  Backward 1\n";

TEST(PictureProgram, RecordingMakesTheFrameAroundTheAnchor) {
    SX_DrawingSession session;
    session.Draw(kSquare + "Picture \"line\"\n  Forward 20\n  Goto 0, 0\n");
    EXPECT_EQ(session.report, kFinished);
    const SX_PicturePtr line = PictureStore(session.env).Find("line");
    ASSERT_TRUE(line && line->frame);
    // Twenty-one pixels from the canvas centre to the right; the anchor is the centre again.
    EXPECT_EQ(line->frame->size(), (SX_Size{21, 1}));
    EXPECT_EQ(line->frame->anchor(), (SX_Point{0, 0}));
    // Nothing drawn in a Picture block reaches the window.
    EXPECT_EQ(InkBox(session.images->window().Snapshot()), (SX_Rect{200, 200, 0, 0}));
}

// What the end modes leave behind two moves of 40 pixels: at 40 and at 80 to the right of the
// centre (100, 100), in the window and in the canvas before the run's end copies one into the other.
struct EndCase {
    const char* options;
    std::uint32_t at40;
    std::uint32_t at80;
};

class PictureEnds : public testing::TestWithParam<EndCase> {};

// Marks the canvas up to date, so that the run's end leaves it as the run made it.
void KeepCanvasAsDrawn(SX_DrawingSession& session) {
    session.beforeRun = [&session](SX_RunState&) { session.canvasUpToDate = true; };
}

TEST_P(PictureEnds, LeaveWhatTheyPromise) {
    SX_DrawingSession session({300, 200});
    KeepCanvasAsDrawn(session);
    const SX_Image canvas = session.Draw(kSquare + "Pen picture=\"sq\", speed=400, " + GetParam().options +
                                         "\nForward 40\nForward 40\nUp\nGoto -140, 0\n");
    const SX_Image window = session.images->window().Snapshot();
    EXPECT_EQ(session.report, kFinished);
    for (const SX_Image& image : {window, canvas}) {
        EXPECT_EQ(At(image, 190, 100), GetParam().at40) << GetParam().options;
        EXPECT_EQ(At(image, 230, 100), GetParam().at80) << GetParam().options;
        // Between the two ends only a smear leaves pictures.
        EXPECT_EQ(At(image, 210, 100), std::string(GetParam().options) == "trail=2" ? kRed : kWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureEnds,
                         testing::Values(EndCase{"end=0", kWhite, kWhite},
                                         // Up takes a picture that stays off the window.
                                         EndCase{"end=1", kWhite, kWhite}, EndCase{"end=2", kRed, kRed},
                                         EndCase{"trail=2", kRed, kRed}));

TEST(PictureProgram, LeftPictureStaysOnTheWindowUntilTheNextMove) {
    SX_DrawingSession session({300, 200});
    KeepCanvasAsDrawn(session);
    const SX_Image canvas = session.Draw(kSquare + "Pen picture=\"sq\", end=1\nForward 40\n");
    const SX_Image window = session.images->window().Snapshot();
    EXPECT_EQ(At(window, 190, 100), kRed);
    EXPECT_EQ(At(window, 150, 100), kWhite);
    // It is not part of the drawing: a repaint from the canvas would not show it.
    EXPECT_EQ(At(canvas, 190, 100), kWhite);
}

// A black line down through x = 180 and the square coming to rest over it.
TEST(PictureProgram, AbovePicturesCoverTheDrawingAndBelowOnesPassBehindIt) {
    for (int above : {1, 0}) {
        SX_DrawingSession session({300, 200});
        const std::string program =
            kSquare + "Width 3\nUp\nGoto 30, 50\nDown\nGoto 30, -50\nUp\nGoto 0, 0\n" +
            "Pen picture=\"sq\", end=1, speed=300, above=" + std::to_string(above) + "\nDown\nForward 30\n";
        session.Draw(program);
        ASSERT_EQ(session.report, kFinished);
        const SX_Image window = session.images->window().Snapshot();
        EXPECT_EQ(At(window, 180, 100), above ? kRed : kBlack) << above;
        EXPECT_EQ(At(window, 176, 100), kRed) << above;
        EXPECT_EQ(At(window, 180, 60), kBlack) << above;
    }
}

TEST(PictureProgram, TrailModeOneDrawsTheLineBehindThePicture) {
    SX_DrawingSession session({300, 200});
    const SX_Image canvas =
        session.Draw(kSquare + "Pen picture=\"sq\", trail=1, end=0, speed=500\nForward 100\n");
    EXPECT_EQ(session.report, kFinished);
    EXPECT_EQ(At(canvas, 150, 100), kBlack);
    EXPECT_EQ(At(canvas, 199, 100), kBlack);
    EXPECT_EQ(At(canvas, 150, 96), kWhite);
    // The trail surface gives its line back once the move is done.
    EXPECT_EQ(At(session.surfaces.trail()->image(), 150, 100), kWhite);
}

TEST(PictureProgram, MultiFrameSequenceFollowsTheHeading) {
    struct Case {
        int left;
        std::uint32_t colour;
    };
    for (Case c : {Case{60, kBlue}, Case{45, kRed}}) {
        SX_DrawingSession session({300, 200});
        session.Draw("Picture \"m(0,1,10)\"\n  Color 1, 0, 0\n  Width 9\n  Forward 1\n"
                     "Picture \"m(90,1,10)\"\n  Color 0, 0, 1\n  Width 9\n  Forward 1\n"
                     "Pen picture=\"m\", end=1, speed=1000\nLeft " +
                     std::to_string(c.left) + "\nForward 1\n");
        ASSERT_EQ(session.report, kFinished);
        EXPECT_EQ(At(session.images->window().Snapshot(), 151, 99), c.colour) << c.left;
    }
}

TEST(PictureProgram, FramesCycleOnTheirOwnTimes) {
    SX_DrawingSession session({300, 200});
    // Red for 30 ms, blue for 70 ms: a motion of 100 ms ends just as red comes back.
    session.Draw("Picture \"b(0,1,30)\"\n  Color 1, 0, 0\n  Width 9\n  Forward 1\n"
                 "Picture \"b(0,2,70)\"\n  Color 0, 0, 1\n  Width 9\n  Forward 1\n"
                 "Pen picture=\"b\", end=1, duration=0.095\nForward 10\n");
    ASSERT_EQ(session.report, kFinished);
    EXPECT_EQ(At(session.images->window().Snapshot(), 160, 100), kBlue);
    const SX_PicturePtr b = PictureStore(session.env).Find("b");
    EXPECT_EQ(b->sequences[0].current, 2);
}

TEST(PictureProgram, WorkSurfacesGrowToTheFirstStepWithAMargin) {
    SX_DrawingSession session({400, 300});
    session.Draw("Picture \"wide\"\n  Width 9\n  Forward 195\n"
                 "Pen picture=\"wide\", speed=10000\nForward 1\n");
    ASSERT_EQ(session.report, kFinished);
    const SX_Size frame = PictureStore(session.env).Find("wide")->frame->size();
    EXPECT_GT(frame.width, 128);
    EXPECT_EQ(session.surfaces.workSize(), (SX_Size{frame.width + 20, frame.height + 20}));
}

TEST(PictureProgram, ClearWithAPictureCentresItsImage) {
    SX_DrawingSession session({300, 200});
    const SX_Image canvas = session.Draw(kSquare + "Clear picture=\"sq\", 0, 0, 1\n");
    ASSERT_EQ(session.report, kFinished);
    EXPECT_EQ(At(canvas, 150, 100), kRed);
    EXPECT_EQ(At(canvas, 5, 5), kBlue);
}

TEST(PictureProgram, RedefiningAPictureRepointsThePensShowingIt) {
    SX_DrawingSession session({300, 200});
    session.Draw(kSquare + "Pen picture=\"sq\", end=1, speed=1000\nForward 10\n"
                           "Pen name=\"other\"\n"
                           "Picture \"sq\", 1\n  Color 0, 0, 1\n  Width 11\n  Forward 1\n"
                           "Pen name=\"\"\nForward 10\n");
    ASSERT_EQ(session.report, kFinished);
    EXPECT_EQ(At(session.images->window().Snapshot(), 170, 100), kBlue);
}

// The tracer shows the pen's last place and heading; it crawls at 50 pixels a second only at
// the paced speeds.
TEST(PictureProgram, PenTracerShowsTheArrowAndCrawlsOnlyWhenPaced) {
    const struct {
        RunPace pace;
        bool crawls;
    } cases[] = {{RunPace::Full, false}, {RunPace::Fast, true}};
    for (const auto& c : cases) {
        SX_DrawingSession session({300, 200});
        session.prefs.penTracer = true;
        session.beforeRun = [&](SX_RunState& run) { run.SetPace(c.pace); };
        const int64_t before = session.clock.NowMs();
        const SX_Image canvas = session.Draw("Forward 50\n");
        ASSERT_EQ(session.report, kFinished);
        const int64_t took = session.clock.NowMs() - before;
        if (c.crawls)
            EXPECT_GE(took, 1000);
        else
            EXPECT_EQ(took, 0);
        EXPECT_EQ(At(canvas, 175, 100), kBlack);
        // The arrow stands at the line's end, (200, 100), pointing right: its strokes go back
        // to the left of it.
        const SX_Image window = session.images->window().Snapshot();
        EXPECT_GT(CountOf(window, kRed), 6);
        EXPECT_EQ(At(window, 196, 104), kRed);
        EXPECT_EQ(At(window, 196, 96), kRed);
        // The arrow is the run's own.
        EXPECT_FALSE(PictureStore(session.env).Find(">"));
    }
}

TEST(PictureProgram, PenTracerArrowTurnsInPlace) {
    SX_DrawingSession session({200, 200});
    session.prefs.penTracer = true;
    session.Draw("Left 90\n");
    ASSERT_EQ(session.report, kFinished);
    // Heading up, the two strokes run down and out from the centre (100, 100).
    const SX_Image window = session.images->window().Snapshot();
    EXPECT_EQ(At(window, 104, 104), kRed);
    EXPECT_EQ(At(window, 96, 104), kRed);
    EXPECT_EQ(At(window, 96, 96), kWhite);
}

} // namespace
