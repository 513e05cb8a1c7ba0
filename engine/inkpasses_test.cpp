// Which time round the loops a primitive was drawn: the passes the record names for it, and the
// values of the loops' variables.

#include "engine/inkrecord.h"
#include "engine/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs small drawing programs through a test session and asks the record which passes each
// primitive was drawn in. Run keeps the program's text and starts it, and the hook set in the
// constructor hands the record to the run. The tests then read Describe and LoopValues by
// position, or count the entries the passes took. They cover single programs with texts written
// out, the sharing of entries, nested loops checked against values worked out in C++, and a record
// made to fold.
class InkPasses : public testing::Test {
protected:
    // The hook clears the record before handing it over, so one fixture can run several programs
    // and positions count from 0 in each.
    InkPasses() {
        m_session.beforeRun = [this](SX_RunState& run) {
            m_record.Clear(m_session.clientSize);
            run.ink = &m_record;
        };
    }
    std::string Run(const std::string& text) {
        // Kept before the run because the record's reader returns m_text, whatever path it is
        // asked for.
        m_text = text;
        return m_session.Run(text, "/virtual/loops.SX");
    }

    std::string m_text;
    SX_InkRecord m_record{[this](const std::string&) -> std::optional<std::string> { return m_text; }};
    SX_TestSession m_session;
};

// The position counts from 0. The values are those of the loops' variables, outermost first, and
// empty when no loop around the primitive has one.
struct Primitive {
    size_t at;
    const char* description;
    const char* values;
};

// The total counts primitives, not statements run: the Forward between Up and Down in the first
// program adds none.
struct Case {
    const char* name;
    const char* program;
    size_t total;
    std::vector<Primitive> primitives;
};

TEST_F(InkPasses, EachPrimitiveNamesItsPassOfEveryLoopAroundIt) {
    // Positions follow from the loops. In the nested case each outer pass draws 2 + 1 primitives,
    // so position 4 is the second inner pass of outer pass 2. In the recursive one spin(10) draws
    // 2, spin(20) draws 2 * (1 + 2) = 6 and spin(40) draws 2 * (1 + 6) = 14, so position 7 starts
    // the outermost second pass. The \x97 is the long dash in the Western code page.
    const Case cases[] = {
        {"a loop in a function",
         "Function square(size)\n"
         "  Repeat 4\n"
         "    Right 90\n"
         "    Forward 50\n"
         "Up\n"
         "Forward 10\n"
         "Down\n"
         "// the square\n"
         "square(50)\n",
         4,
         {{2, "line 4: Forward 50 \x97 pass 3 of Repeat on line 2, in square, called from line 9", ""}}},
        {"nested loops, a primitive after the inner one",
         "Repeat i, 1, 3\n"
         "  Repeat 2\n"
         "    Forward 5\n"
         "  Forward 7\n",
         9,
         {{0, "line 3: Forward 5 \x97 pass 1 of Repeat on line 2, pass 1 of Repeat on line 1", "i = 1"},
          {4, "line 3: Forward 5 \x97 pass 2 of Repeat on line 2, pass 2 of Repeat on line 1", "i = 2"},
          {5, "line 4: Forward 7 \x97 pass 2 of Repeat on line 1", "i = 2"},
          {8, "line 4: Forward 7 \x97 pass 3 of Repeat on line 1", "i = 3"}}},
        {"passes that draw nothing",
         "n = 0\n"
         "While n < 6\n"
         "  n = n + 1\n"
         "  If n % 2 = 0\n"
         "    Forward 10\n"
         "    Right 72\n",
         3,
         {{0, "line 5: Forward 10 \x97 pass 2 of While on line 2", ""},
          {2, "line 5: Forward 10 \x97 pass 6 of While on line 2", ""}}},
        {"inner passes that draw nothing now and then",
         "Repeat row, 1, 3\n"
         "  Repeat col, 1, 3\n"
         "    If col <= row\n"
         "      Forward 4\n"
         "  Right 10\n",
         6,
         {{0, "line 4: Forward 4 \x97 pass 1 of Repeat on line 2, pass 1 of Repeat on line 1",
           "row = 1, col = 1"},
          {2, "line 4: Forward 4 \x97 pass 2 of Repeat on line 2, pass 2 of Repeat on line 1",
           "row = 2, col = 2"},
          {5, "line 4: Forward 4 \x97 pass 3 of Repeat on line 2, pass 3 of Repeat on line 1",
           "row = 3, col = 3"}}},
        {"a loop broken out of",
         "Repeat k, 1, 10\n"
         "  Forward 10\n"
         "  If k = 3\n"
         "    Break\n"
         "  Right 30\n"
         "Forward 20\n",
         4,
         {{2, "line 2: Forward 10 \x97 pass 3 of Repeat on line 1", "k = 3"}, {3, "line 6: Forward 20", ""}}},
        {"a function with a loop called twice, its variable stepping",
         "Function star(n)\n"
         "  Repeat a, 0, 180, 45\n"
         "    Forward n\n"
         "    Back n\n"
         "star(40)\n"
         "Right 10\n"
         "star(80)\n",
         20,
         {{3, "line 4: Back n \x97 pass 2 of Repeat on line 2, in star, called from line 5", "a = 45"},
          {12, "line 3: Forward n \x97 pass 2 of Repeat on line 2, in star, called from line 7", "a = 45"},
          {19, "line 4: Back n \x97 pass 5 of Repeat on line 2, in star, called from line 7", "a = 180"}}},
        {"a loop whose body calls a function with a loop",
         "Function dash(n)\n"
         "  Repeat 3\n"
         "    Forward n\n"
         "Repeat turn, 10, 30, 10\n"
         "  Right turn\n"
         "  dash(turn)\n",
         9,
         {{7,
           "line 3: Forward n \x97 pass 2 of Repeat on line 2, in dash, called from line 6, pass 3 of "
           "Repeat on line 4",
           "turn = 30"}}},
        {"a recursive function",
         "Function spin(n)\n"
         "  Repeat 2\n"
         "    Forward n\n"
         "    If n > 10\n"
         "      spin(n / 2)\n"
         "spin(40)\n",
         14,
         {{4,
           "line 3: Forward n \x97 pass 2 of Repeat on line 2, in spin, called from line 5 in spin, pass 1 "
           "of "
           "Repeat on line 2, called from line 6",
           ""},
          {7, "line 3: Forward n \x97 pass 2 of Repeat on line 2, in spin, called from line 6", ""}}},
        {"no loop", "Forward 10\n", 1, {{0, "line 1: Forward 10", ""}}},
    };
    for (const Case& c : cases) {
        // The first 18 characters are the outcome line with its line break. A program that stopped
        // early would make the positions below meaningless, so the test ends here.
        ASSERT_EQ(Run(c.program).substr(0, 18), "outcome: finished\n") << c.name;
        ASSERT_EQ(m_record.total(), c.total) << c.name;
        for (const Primitive& p : c.primitives) {
            EXPECT_EQ(m_record.Describe(p.at), p.description) << c.name << ", primitive " << p.at;
            EXPECT_EQ(m_record.LoopValues(p.at), p.values) << c.name << ", primitive " << p.at;
        }
    }
}

// Passes that follow a pattern share an entry, however many there are: a loop's passes, and a
// loop run again and again inside another.
TEST_F(InkPasses, RegularPassesTakeOneEntry) {
    // The second program takes one run for the outer loop and one for the inner, repeated 300
    // times. In the third, the middle loop has drawing loops inside it and cannot be a repeat: 1
    // outer run, 50 middle and 50 inner, each inner one repeated 4 times, make 101.
    struct {
        const char* program;
        size_t runs;
    } cases[] = {
        {"Repeat i, 1, 5000\n  Forward 1\n  Right 1\n", 1},
        {"Repeat 300\n  Repeat side, 1, 4\n    Forward 20\n    Right 90\n  Right 7\n", 2},
        {"Repeat 50\n  Repeat 4\n    Repeat 3\n      Forward 2\n    Right 90\n", 101},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.program).substr(0, 18), "outcome: finished\n") << c.program;
        EXPECT_EQ(m_record.passRuns(), c.runs) << c.program;
    }
    // The record still holds the last program, with 50 * 4 * 3 = 600 primitives, so this is
    // position 599, the final pass of all three loops.
    EXPECT_EQ(
        m_record.Describe(m_record.total() - 1),
        "line 4: Forward 2 \x97 pass 3 of Repeat on line 3, pass 4 of Repeat on line 2, pass 50 of Repeat on "
        "line 1");
}

// Every primitive of nested loops whose inner loops run alike, grow, change length or draw
// nothing, and whose outer passes draw a step of their own now and then, against the values
// the program gave its variables.
TEST_F(InkPasses, EveryPrimitiveOfNestedLoopsFindsItsValues) {
    // Each limit is given twice, as program text and as a C++ function, and the two must agree.
    // The last one gives 0 passes whenever i is a multiple of 4, so the inner loop then draws
    // nothing.
    struct {
        const char* inner;
        int (*passes)(int i);
    } cases[] = {
        {"4", [](int) { return 4; }},
        {"i", [](int i) { return i; }},
        {"1 + (i % 3)", [](int i) { return 1 + i % 3; }},
        {"(i % 4) * 2", [](int i) { return (i % 4) * 2; }},
    };
    for (const auto& c : cases) {
        const std::string program = std::string("Repeat i, 1, 40\n  Repeat j, 1, ") + c.inner +
                                    "\n    Forward 1\n    Right 2\n  If i % 7 = 0\n    Forward 3\n";
        std::vector<std::string> expected;
        for (int i = 1; i <= 40; ++i) {
            for (int j = 1; j <= c.passes(i); ++j)
                expected.push_back("i = " + std::to_string(i) + ", j = " + std::to_string(j));
            // This primitive comes after the inner loop, so j must not be named, though the
            // position follows directly on the inner run.
            if (i % 7 == 0) expected.push_back("i = " + std::to_string(i));
        }
        ASSERT_EQ(Run(program).substr(0, 18), "outcome: finished\n") << program;
        ASSERT_EQ(m_record.total(), expected.size()) << program;
        // An assertion rather than an expectation, so that one wrong run does not report hundreds
        // of primitives.
        for (size_t at = 0; at < expected.size(); ++at)
            ASSERT_EQ(m_record.LoopValues(at), expected[at]) << program << "primitive " << at;
    }
}

// Past its ceiling the record forgets the passes of the primitives it folds, and names the
// passes of those it keeps as before.
TEST_F(InkPasses, FoldingKeepsThePassesOfTheKeptSteps) {
    constexpr size_t kCeiling = 64 << 10;
    m_record.setCeiling(kCeiling);
    // Inner loops of changing length: an entry for each.
    ASSERT_EQ(
        Run("Repeat i, 1, 6000\n  Repeat j, 1, 1 + (i % 3)\n    Forward 1\n    Right 3\n").substr(0, 18),
        "outcome: finished\n");
    // Shows that the record did fold; without this the checks below could pass with nothing
    // forgotten.
    ASSERT_GT(m_record.coarse(), 0u);
    EXPECT_LE(m_record.bytes(), kCeiling);
    EXPECT_LT(m_record.passRuns(), 6000u);
    // For i = 6000 the limit is 1 + 0 = 1, so the last primitive is in inner pass 1. The one
    // before it belongs to i = 5999, where 1 + 2 = 3 passes end at j = 3.
    EXPECT_EQ(m_record.Describe(m_record.total() - 1),
              "line 3: Forward 1 \x97 pass 1 of Repeat on line 2, pass 6000 of Repeat on line 1");
    EXPECT_EQ(m_record.LoopValues(m_record.total() - 2), "i = 5999, j = 3");
    // Only the start of the text is compared, as the pass found here depends on where the record
    // folded.
    EXPECT_TRUE(m_record.Describe(m_record.coarse()).starts_with("line 3: Forward 1 \x97 pass "));
}

} // namespace
