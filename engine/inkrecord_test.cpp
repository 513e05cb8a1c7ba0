// The drawing history: which statement drew a pixel, what a statement drew, and replay.

#include "engine/inkrecord.h"
#include "engine/inkreplay.h"
#include "engine/test_support.h"

#include "platform/sharedimage.h"

#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads in binary so that line ends stay as they are and character positions match the file. A
// file that can't be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs programs with a drawing record, as the environment does.
class Ink : public testing::Test {
protected:
    Ink() {
        // The record is cleared before it is attached, so positions and total() count from the
        // start of the latest run. A test that puts another hook here leaves m_record as it was.
        m_session.beforeRun = [this](SX_RunState& run) {
            m_record.Clear(m_session.clientSize);
            run.ink = &m_record;
        };
    }
    // Keeps the text under the name the run gets, because m_record's reader looks it up by that
    // name for the statement texts.
    std::string Run(const std::string& text, const std::string& source = "/virtual/prog.SX") {
        m_sources[source] = text;
        return m_session.Run(text, source);
    }
    QImage Canvas() const { return m_session.images->canvas().Snapshot(); }
    // The statement line and calling lines of the topmost primitive at [p], or an empty list.
    std::vector<int> LinesAt(SX_Point p) const {
        std::vector<int> lines;
        if (std::optional<size_t> i = m_record.HitTest(p))
            for (std::uint32_t c : m_record.Chain(*i))
                lines.push_back(m_record.statement(m_record.context(c).statement).line);
        return lines;
    }
    std::optional<SX_InkKind> KindAt(SX_Point p) const {
        if (std::optional<size_t> i = m_record.HitTest(p)) return m_record.kind(*i);
        return std::nullopt;
    }

    std::map<std::string, std::string> m_sources;
    // Looks among the texts given to Run first, then on disk, where a library file written by a
    // test is found. An unknown name gives no text.
    SX_InkRecord m_record{[this](const std::string& name) -> std::optional<std::string> {
        auto found = m_sources.find(name);
        if (found != m_sources.end()) return found->second;
        if (fs::exists(name)) return ReadFile(name);
        return std::nullopt;
    }};
    SX_TestSession m_session;
};

// The tests name these lines by number, so an added line shifts what they expect: 3 draws, 5 and 7
// call, 6 only turns and 8 prints. That makes 4 + 4 edges and one text, 9 primitives.
constexpr const char* kTwoSquares = "Function square(size)\n"
                                    "  Repeat 4\n"
                                    "    Forward size\n"
                                    "    Right 90\n"
                                    "square(50)\n"
                                    "Left 90\n"
                                    "square(100)\n"
                                    "Print \"hi\"\n";

TEST_F(Ink, EachEdgeOfASquareFindsItsForwardAndItsCall) {
    ASSERT_EQ(Run(kTwoSquares), "outcome: finished\n");
    // The small square goes east then south from the centre; the large one north then east.
    struct Case {
        const char* name;
        SX_Point at;
        std::vector<int> lines;
    } cases[] = {
        {"small square, right edge", {370, 265}, {3, 5}},
        {"small square, bottom edge", {345, 290}, {3, 5}},
        {"small square, two pixels off its right edge", {372, 270}, {3, 5}},
        {"large square, left edge", {320, 190}, {3, 7}},
        {"large square, top edge", {370, 140}, {3, 7}},
        {"large square's last edge over the small one's first", {345, 240}, {3, 7}},
        {"inside the small square", {345, 265}, {}},
        {"four pixels off an edge", {374, 265}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinesAt(c.at), c.lines) << c.name;
    const std::optional<size_t> edge = m_record.HitTest({370, 265});
    ASSERT_TRUE(edge);
    EXPECT_EQ(m_record.Describe(*edge),
              "line 3: Forward size \x97 pass 2 of Repeat on line 2, in square, called from line 5");
}

TEST_F(Ink, FillOverLinesAndTextAreFoundByTheirStatements) {
    // The line runs from (320, 240) to (420, 240), and the filled square spans x 280 to 360 and y
    // 200 to 280. So (330, 240) lies on both and (400, 240) on the line alone.
    ASSERT_EQ(Run("Width 3\n"
                  "Forward 100\n"
                  "Up\n"
                  "Goto -40, -40, 0\n"
                  "Down\n"
                  "Fill 1, 0, 0\n"
                  "  Repeat 4\n"
                  "    Forward 80\n"
                  "    Left 90\n"
                  "Up\n"
                  "Goto -200, 100, 0\n"
                  "Print \"Hello there\"\n"),
              "outcome: finished\n");
    // The first line runs through the filled square; the fill covers it.
    EXPECT_EQ(KindAt({330, 240}), SX_InkKind::Fill);
    EXPECT_EQ(LinesAt({330, 240}), std::vector<int>{6});
    EXPECT_EQ(KindAt({400, 240}), SX_InkKind::Line);
    EXPECT_EQ(LinesAt({400, 240}), std::vector<int>{2});
    const std::optional<size_t> text = m_record.HitTest({140, 135});
    ASSERT_TRUE(text);
    EXPECT_EQ(m_record.kind(*text), SX_InkKind::Text);
    EXPECT_EQ(m_record.Describe(*text), "line 12: Print \"Hello there\"");
}

TEST_F(Ink, ALibraryFunctionsStrokeNamesTheLibrarysLine) {
    const fs::path dir = fs::temp_directory_path() / ("sx_ink_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the library is complete on disk
    // before Run loads it. main.SX is never written: its text comes from m_sources.
    std::ofstream(dir / "shapes.SX", std::ios::binary) << "// shapes\nFunction bar(n)\n  Forward n\n";
    ASSERT_EQ(Run("Library \"shapes\"\nRight 90\nbar(60)\n", (dir / "main.SX").string()),
              "outcome: finished\n");
    const std::optional<size_t> stroke = m_record.HitTest({320, 270});
    ASSERT_TRUE(stroke);
    const std::vector<std::uint32_t> chain = m_record.Chain(*stroke);
    ASSERT_EQ(chain.size(), 2u);
    const SX_InkStatement& inner = m_record.statement(m_record.context(chain[0]).statement);
    EXPECT_EQ(fs::path(inner.sourceName).filename(), "shapes.SX");
    EXPECT_EQ(inner.line, 3);
    EXPECT_EQ(inner.text, "Forward n");
    const SX_InkStatement& outer = m_record.statement(m_record.context(chain[1]).statement);
    EXPECT_EQ(fs::path(outer.sourceName).filename(), "main.SX");
    EXPECT_EQ(outer.line, 3);
    fs::remove_all(dir);
}

TEST_F(Ink, WhatALineDrewIsExactlyItsStrokes) {
    ASSERT_EQ(Run(kTwoSquares), "outcome: finished\n");
    const std::string text = kTwoSquares;
    auto lineRange = [&](int line) {
        size_t from = 0;
        for (int k = 1; k < line; ++k)
            from = text.find('\n', from) + 1;
        return std::pair{int(from), int(text.find('\n', from))};
    };
    auto drawn = [&](int line) {
        auto [from, to] = lineRange(line);
        return m_record.DrawnBy("/virtual/prog.SX", from, to);
    };
    // Forward size: the eight edges, all lines, and nothing else.
    const std::vector<size_t> forward = drawn(3);
    EXPECT_EQ(forward.size(), 8u);
    for (size_t i : forward)
        EXPECT_EQ(m_record.kind(i), SX_InkKind::Line);
    EXPECT_EQ(forward.size() + drawn(8).size(), m_record.total());
    EXPECT_EQ(drawn(8).size(), 1u);
    EXPECT_TRUE(drawn(6).empty());
    // A call draws through its function's statements, not by itself.
    EXPECT_TRUE(drawn(5).empty());
    EXPECT_TRUE(m_record.DrawnBy("/virtual/other.SX", 0, 1000).empty());
}

// The drawing statements of a straight-line program, each ending at a statement boundary.
constexpr const char* kStraightLine[] = {
    "Forward 100\n",
    "Right 90\nColor 1, 0, 0\nForward 50\n",
    "Width 4\nCircle 30\n",
    "Up\nGoto -100, 50, 0\nDown\nPrint \"Replay\"\n",
    "Pattern \"x x x x \\n x x x x\"\nFill 0, 0, 1\n  Forward 60\n  Right 120\n  Forward 60\n",
    "Width 1\nColor 0, 0.5, 0\nBackward 150\n",
    "Clear 1, 1, 0.8\n",
    "Forward 30\n",
};

TEST_F(Ink, ReplayAfterEachStatementEqualsTheProgramCutThere) {
    std::string whole;
    for (const char* part : kStraightLine)
        whole += part;
    ASSERT_EQ(Run(whole), "outcome: finished\n");
    const SX_InkRecord& full = m_record;
    SX_InkReplay replay(full);
    std::string cut;
    for (const char* part : kStraightLine) {
        cut += part;
        // The cut program records into its own prefix, so m_record and the replay over it stay
        // unchanged. Both programs draw the same primitives up to the cut, which makes
        // prefix.total() the position to compare in the full record. The hook refers to this
        // turn's prefix and is set again before each run.
        SX_InkRecord prefix;
        m_session.beforeRun = [&](SX_RunState& run) {
            prefix.Clear(m_session.clientSize);
            run.ink = &prefix;
        };
        ASSERT_EQ(m_session.Run(cut), "outcome: finished\n");
        EXPECT_EQ(replay.At(prefix.total()), Canvas()) << "cut after: " << part;
    }
    // Every position is drawn, going back as well as forward.
    for (size_t n = full.total() + 1; n-- > 0;)
        EXPECT_FALSE(replay.At(n).isNull());
    // The last cut was the whole program, so the canvas is again the one the full record ends
    // with.
    EXPECT_EQ(replay.At(full.total()), Canvas());
}

// A drawing state the run comes back to is kept once, however often it comes back.
TEST_F(Ink, ADrawingStateIsKeptOnce) {
    ASSERT_EQ(Run("Repeat 1000\n  Forward 1\n  Forward 1\n"), "outcome: finished\n");
    const size_t plain = m_record.bytes();
    ASSERT_EQ(Run("Repeat 1000\n  Color 1, 0, 0\n  Forward 1\n  Color 0, 0, 1\n  Forward 1\n"),
              "outcome: finished\n");
    ASSERT_EQ(m_record.total(), 2000u);
    EXPECT_EQ(&m_record.state(1), &m_record.state(1999));
    EXPECT_EQ(&m_record.state(0), &m_record.state(1998));
    EXPECT_NE(m_record.colour(0), m_record.colour(1));
    EXPECT_LT(m_record.bytes(), plain + 4 * sizeof(SX_InkState));
}

// Every kind of primitive, in changing colours, round by round: [rounds] rounds of ten.
std::string EveryKind(int rounds) {
    return "Picture \"dot\"\n"
           "  Color 0, 0.6, 0\n"
           "  Fill\n"
           "    Circle 3\n"
           "    Forward 19\n"
           "  Straight\n"
           "  Up\n"
           "  Goto 0, 0\n"
           "Pen name=\"smear\", picture=\"dot\", speed=5000, end=1, trail=2\n"
           "Pen name=\"main\"\n"
           "Repeat k, 1, " +
           std::to_string(rounds) +
           "\n"
           "  Color (k % 7) / 7, 0.5, 1 - (k % 5) / 5\n"
           "  Width 1 + (k % 3)\n"
           "  Forward 20 + (k % 13)\n"
           "  Right 47\n"
           "  Circle 4 + (k % 5)\n"
           "  Forward 3\n"
           "  Straight\n"
           "  Print k\n"
           "  Fill 0, 0, 1\n"
           "    Forward 9\n"
           "    Right 120\n"
           "    Forward 9\n"
           "  Pen name=\"smear\"\n"
           "  Forward 15\n"
           "  Right 23\n"
           "  Pen name=\"main\"\n"
           "  If k % 50 = 0\n"
           "    Clear 1, 1, 0.9\n";
}

// A run past the ceiling keeps its last steps within the ceiling; the ones before are folded
// into the start picture, and the kept ones replay to what the program drew up to them.
TEST_F(Ink, PastItsCeilingTheRecordFoldsItsOldestStepsAndStaysWithinIt) {
    constexpr size_t kCeiling = 256 << 10;
    m_record.setCeiling(kCeiling);
    constexpr int kRounds = 1201;
    ASSERT_EQ(Run(EveryKind(kRounds)), "outcome: finished\nk = 1201\n");
    EXPECT_LE(m_record.bytes(), kCeiling);
    ASSERT_GT(m_record.coarse(), m_record.total() / 2);
    const size_t perRound = m_record.total() / kRounds;
    // At least the last half ceiling is kept, and what drew it is known.
    EXPECT_GT(m_record.total() - m_record.coarse(), 20 * perRound);
    EXPECT_EQ(m_record.kind(m_record.total() - 1), SX_InkKind::Picture);
    EXPECT_EQ(m_record.Describe(m_record.total() - 1),
              "line 25: Forward 15 \x97 pass 1201 of Repeat on line 11");
    EXPECT_EQ(m_record.Describe(m_record.coarse()).substr(0, 5), "line ");

    // The kept steps after whole rounds against the program cut there.
    SX_InkReplay replay(m_record);
    const int firstKept = int(m_record.coarse() / perRound) + 2;
    for (int rounds : {kRounds, (firstKept + kRounds) / 2, firstKept + 1, firstKept}) {
        SX_InkRecord cut;
        m_session.beforeRun = [&](SX_RunState& run) {
            cut.Clear(m_session.clientSize);
            run.ink = &cut;
        };
        ASSERT_TRUE(m_session.Run(EveryKind(rounds)).starts_with("outcome: finished")) << rounds;
        ASSERT_GE(cut.total(), m_record.coarse()) << rounds;
        // The steps are numbered as in a record without a ceiling.
        if (rounds == kRounds) {
            EXPECT_EQ(cut.total(), m_record.total());
        }
        EXPECT_EQ(replay.At(cut.total()), Canvas()) << "after round " << rounds;
    }
    // Positions among the folded steps show the start picture.
    EXPECT_EQ(replay.At(0), replay.At(m_record.coarse()));
}

// Runs of every length up to far past the ceiling: the record never passes it.
TEST_F(Ink, NoLengthOfRunPassesTheCeiling) {
    constexpr size_t kCeiling = 24 << 10;
    m_record.setCeiling(kCeiling);
    size_t folded = 0;
    for (int rounds = 10; rounds <= 810; rounds += 40) {
        ASSERT_TRUE(Run(EveryKind(rounds)).starts_with("outcome: finished")) << rounds;
        EXPECT_LE(m_record.bytes(), kCeiling) << rounds << " rounds";
        folded = std::max(folded, m_record.coarse());
    }
    EXPECT_GT(folded, 0u);
}

// Under its ceiling a record is the whole run, whatever the ceiling.
TEST_F(Ink, UnderItsCeilingTheRecordIsTheWholeRun) {
    const std::string program = EveryKind(300);
    ASSERT_TRUE(Run(program).starts_with("outcome: finished"));
    const std::string whole = m_record.ToJson();
    const size_t needs = m_record.bytes();
    ASSERT_EQ(m_record.coarse(), 0u);
    m_record.setCeiling(needs);
    ASSERT_TRUE(Run(program).starts_with("outcome: finished"));
    EXPECT_EQ(m_record.coarse(), 0u);
    EXPECT_EQ(m_record.ToJson(), whole);
    m_record.setCeiling(needs - 1);
    ASSERT_TRUE(Run(program).starts_with("outcome: finished"));
    EXPECT_GT(m_record.coarse(), 0u);
}

// A pixel that only folded steps drew is known as theirs, though no kept step drew it.
TEST_F(Ink, APixelOfFoldedStepsIsKnownAsTheirs) {
    m_record.setCeiling(16 << 10);
    ASSERT_EQ(Run("Up\nGoto -300, 200, 0\nDown\nForward 200\n"
                  "Up\nGoto 0, 0, 0\nDown\n"
                  "Repeat k, 1, 3000\n  Color (k % 3) / 3, 0, 0\n  Forward 1 + k % 40\n  Right 91\n"),
              "outcome: finished\nk = 3000\n");
    ASSERT_GT(m_record.coarse(), 1u);
    struct Case {
        const char* name;
        SX_Point at;
        bool kept, coarse;
    } cases[] = {
        {"on the first line", {120, 40}, false, true},
        {"next to the first line", {120, 42}, false, true},
        {"far from any line", {120, 100}, false, false},
        {"on the last line", {320, 240}, true, false},
    };
    for (const Case& c : cases) {
        const std::optional<size_t> hit = m_record.HitTest(c.at);
        EXPECT_EQ(hit.has_value(), c.kept) << c.name;
        if (!hit) {
            EXPECT_EQ(m_record.CoarseAt(c.at), c.coarse) << c.name;
        }
    }
}

// The snapshots of a long record's replay stay within their budget, and every position still
// shows what it did.
TEST_F(Ink, AReplaysSnapshotsStayWithinTheirBudget) {
    ASSERT_TRUE(Run(EveryKind(1500)).starts_with("outcome: finished"));
    const size_t picture = size_t(m_session.clientSize.width) * size_t(m_session.clientSize.height) * 4;
    SX_InkReplay exact(m_record);
    SX_InkReplay small(m_record, 3 * picture);
    ASSERT_GT(small.snapshotEvery(), SX_InkReplay::kSnapshotEvery);
    const std::atomic<bool> stop{false};
    small.KeepSnapshots(stop);
    EXPECT_LE(small.snapshotBytes(), 3 * picture);
    EXPECT_GT(small.snapshotBytes(), 0u);
    for (size_t n : {m_record.total() / 3, m_record.total(), size_t(1), m_record.total() - 1, size_t(7777)})
        EXPECT_EQ(small.At(n), exact.At(n)) << n;
}

TEST_F(Ink, TheLastPositionOfEveryExampleIsItsCanvas) {
    for (const auto& entry : fs::directory_iterator(fs::path(SX_TEST_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".SX") continue;
        const std::string text = ReadFile(entry.path());
        const std::string report = Run(text, entry.path().string());
        ASSERT_TRUE(report.starts_with("outcome: finished")) << entry.path() << report;
        EXPECT_GT(m_record.total(), 0u) << entry.path();
        // The replay is made after the run and gone before the next one, since the record it
        // refers to must not change under it.
        SX_InkReplay replay(m_record);
        EXPECT_EQ(replay.At(m_record.total()), Canvas()) << entry.path();
        // Back to the middle and forward again.
        replay.At(m_record.total() / 2);
        EXPECT_EQ(replay.At(m_record.total()), Canvas()) << entry.path();
    }
}

} // namespace
