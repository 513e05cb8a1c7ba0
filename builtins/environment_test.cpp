/*
 * Drives seconds, this, this0 and this1 through scripts and single expressions and compares the
 * whole result text. A program's expected text is the outcome line followed by its final variables
 * in name order, so a change in any variable fails the test.
 */
#include "builtins/builtin_test.h"

#include <gtest/gtest.h>

namespace {

// Both runs and evaluations read the session's one clock: 1500 ms gives t0 = 1.5, Pause 2 moves it
// to 3.5, and the evaluator then sees 3.500.
TEST(Seconds, CountsFromTheClocksStartAcrossRuns) {
    SX_EvalSession session;
    EXPECT_EQ(session.Eval("seconds()"), "0");
    session.clock.SleepMs(1500);
    EXPECT_EQ(session.Run("t0 = seconds()\nPause 2\nd = seconds() - t0\n"), kFinished + "d = 2\nt0 = 1.5\n");
    EXPECT_EQ(session.Eval("format(\"%.3f\", seconds())"), "\"3.500\"");
}

TEST(This, ReportsTheRunningStatement) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("a = 1\n\nL = this()\nn = this0()\nk = this1()\n", "/virtual/here.SX"),
              kFinished + "L = [\"/virtual/here.SX\", 3]\na = 1\nk = 5\nn = \"/virtual/here.SX\"\n");
}

TEST(This, InsideAFunctionReportsTheFunctionsLine) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("Function f()\n  Return this1()\nk = f()\n"), kFinished + "k = 2\n");
}

// A statement continued over several lines is numbered by its last line; an error report
// still names its first line.
TEST(This, ContinuedStatementReportsItsLastLine) {
    const struct {
        const char* name;
        const char* program;
        const char* expected;
    } cases[] = {
        {"two_lines", "k = 1 + \\\n  this1()\n", "k = 3\n"},
        {"three_lines", "a = 0\nk = this1() + \\\n  0 + \\\n  0\n", "a = 0\nk = 4\n"},
        {"this_list", "L = this() . \\\n  []\n", "L = [\"/virtual/prog.SX\", 2]\n"},
        {"after_a_continued_one", "a = 1 + \\\n  1\nk = this1()\n", "a = 2\nk = 3\n"},
    };
    for (const auto& c : cases) {
        SX_EvalSession session;
        EXPECT_EQ(session.Run(c.program), kFinished + c.expected) << c.name;
    }
    SX_EvalSession session;
    EXPECT_EQ(session.Run("k = 1 + \\\n  undefinedName\n"),
              RunError(1, RunErr::UndefinedVariable, {"undefinedName"}));
}

TEST(This, CodeMadeByExecHasNoSourceName) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("a = 1\nr = exec(\"x = 0\\nn = this0()\\nk = this1()\")\n"),
              kFinished + "a = 1\nk = 3\nn = \"\"\nr = \"\"\nx = 0\n");
}

TEST(This, NothingRunningInTheEvaluator) {
    SX_EvalSession session;
    EXPECT_EQ(session.Eval("this()"), "[\"\", 0]");
    EXPECT_EQ(session.Eval("this1()"), "0");
}

} // namespace
