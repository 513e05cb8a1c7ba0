// Functions that only compute numbers give the same report whether their calls take the fast
// path or the general one: values, errors and their lines, and what stays bound afterwards.

#include "engine/test_support.h"

#include "lang/fastcall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

struct FastCase {
    const char* name;
    const char* program;
    const char* report; // checked on the fast path; null when only the agreement is checked
};

std::string RunWithFastCalls(bool enabled, std::string_view program, SX_Preferences prefs = {}) {
    SetFastCallsEnabled(enabled);
    SX_TestSession session;
    session.prefs = prefs;
    std::string report = session.Run(program);
    SetFastCallsEnabled(true);
    return report;
}

class FastCalls : public testing::TestWithParam<FastCase> {};

TEST_P(FastCalls, AgreeWithTheGeneralPath) {
    const FastCase& c = GetParam();
    const std::string fast = RunWithFastCalls(true, c.program);
    EXPECT_EQ(fast, RunWithFastCalls(false, c.program)) << c.program;
    if (c.report) {
        EXPECT_EQ(fast, c.report) << c.program;
    }
}

std::string CaseName(const testing::TestParamInfo<FastCase>& info) {
    return info.param.name;
}
void PrintTo(const FastCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kFib = "Function fib(n)\n  If n < 2\n    Return n\n  Return fib(n - 1) + fib(n - 2)\n";

INSTANTIATE_TEST_SUITE_P(
    Values, FastCalls,
    testing::Values(
        FastCase{"recursion",
                 "Function fib(n)\n  If n < 2\n    Return n\n  Return fib(n - 1) + fib(n - 2)\n"
                 "x = fib(20)\n",
                 "outcome: finished\nx = 6765\n"},
        // Truth is the truncated number: 0.5 and -0.7 are false, 1.5 is true.
        FastCase{"elsif_chains_and_truth",
                 "Function sign(x)\n  If x > 0\n    If x > 100\n      Return 2\n    Return 1\n"
                 "  ElsIf x = 0\n    Return 0\n  Else\n    Return -1\n"
                 "Function truth(x)\n  If x\n    Return 1\n  Return 0\n"
                 "a = sign(5) . sign(500) . sign(0) . sign(-3)\n"
                 "b = truth(0.5) . truth(-0.7) . truth(1.5) . truth(-1)\n",
                 "outcome: finished\na = \"120-1\"\nb = \"0011\"\n"},
        FastCase{"operators",
                 "Function f(a, b)\n  Return (a + b) * (a - b) / 2 + a % b - -a + a ^ 2 + (a < b) + (a >= b) "
                 "+ (a = b) + (a != b) + !b + (a <= b) + (a > b)\n"
                 "Function g(a, b)\n  Return (a & b) + (a | 0) * 10\n"
                 "x = f(7, 3)\ny = f(-2.5, 4)\nz = g(1, 0)\n",
                 nullptr},
        // A parameter assigned in the call is the call's own; the caller's variable stays.
        FastCase{"parameter_assignment",
                 "a = 5\nFunction twice(a)\n  a = a * 2\n  Return a + 1\nx = twice(4)\n",
                 "outcome: finished\na = 5\nx = 9\n"},
        // Dynamic scoping: a name that is not a parameter is the innermost caller's, then the
        // program's.
        FastCase{"names_of_the_callers",
                 "Function inner()\n  Return n * 10 + g\nFunction outer(n)\n  Return inner()\n"
                 "g = 3\nn = 100\nx = outer(4)\ny = inner()\n",
                 "outcome: finished\ng = 3\nn = 100\nx = 43\ny = 1003\n"},
        FastCase{"string_variable_read_as_number", "Function f(x)\n  Return x + s\ns = \"12\"\nx = f(1)\n",
                 "outcome: finished\ns = \"12\"\nx = 13\n"},
        FastCase{"undefined_variable_deep_inside",
                 "Function f(n)\n  If n = 0\n    Return nowhere\n  Return f(n - 1)\nx = f(30)\n", nullptr},
        FastCase{"division_by_zero_deep_inside",
                 "Function f(n)\n  If n = 0\n    Return 1 / n\n  Return f(n - 1)\nx = f(30)\n", nullptr},
        FastCase{"remainder_by_zero", "Function f(n)\n  Return 5 % n\nx = f(0.4)\n", nullptr},
        FastCase{"running_off_the_end_answers_empty",
                 "Function f(n)\n  If n > 0\n    Return n\nx = f(1) + f(-1)\ny = f(-1) . \"!\"\n",
                 "outcome: finished\nx = 1\ny = \"!\"\n"},
        FastCase{"fewer_arguments", "Function f(a, b)\n  Return a + b\nx = f(1)\n",
                 "outcome: finished\nx = 1\n"},
        FastCase{"more_arguments", "Function f(a)\n  Return a\nx = f(1, 2)\n", nullptr},
        FastCase{"repeated_parameter", "Function f(a, a)\n  Return a\nx = f(1, 2)\n", nullptr},
        FastCase{"undefined_callee", "Function f(n)\n  Return g(n)\nx = f(1)\n", nullptr},
        // A callee that changes a variable of the program takes the general path.
        FastCase{"callee_with_side_effect",
                 "count = 0\nFunction tick(n)\n  count = count + 1\n  Return n\n"
                 "Function f(n)\n  Return tick(n) + tick(n)\nx = f(2)\n",
                 "outcome: finished\ncount = 2\nx = 4\n"},
        FastCase{"arguments_that_call",
                 "Function sq(n)\n  Return n * n\nFunction add(a, b)\n  Return a + b\n"
                 "x = add(sq(3), sq(add(1, 1)))\n",
                 "outcome: finished\nx = 13\n"},
        FastCase{"redefined_by_exec",
                 "Function f(n)\n  Return n + 1\nx = f(2)\nr = exec(\"Function f(n)\\n  Return n * 10\")\n"
                 "y = f(2)\n",
                 "outcome: finished\nr = \"\"\nx = 3\ny = 20\n"},
        FastCase{"endless_recursion", "Function f(n)\n  Return f(n + 1)\nx = f(1)\n", nullptr}),
    CaseName);

TEST(FastCallsWithPreferences, NestingLimitIsReportedAsBefore) {
    SX_Preferences prefs;
    prefs.callNestingLimitOn = true;
    prefs.callNestingLimit = 50;
    const std::string program = std::string(kFib) + "x = fib(60)\n";
    const std::string fast = RunWithFastCalls(true, program, prefs);
    EXPECT_EQ(fast, RunWithFastCalls(false, program, prefs));
    EXPECT_EQ(fast.rfind("outcome: error\n", 0), 0u) << fast;
}

// Step by step, the run pauses at the statements inside a call, as the general path does.
TEST(FastCallsWithPace, StepByStepPausesInsideTheCall) {
    SX_TestSession session;
    session.beforeRun = [](SX_RunState& run) { run.pace = RunPace::Step; };
    const std::string program = "Function sq(n)\n  Return n * n\nx = sq(3)\n";
    EXPECT_EQ(session.Run(program), "outcome: finished\nx = 9\n");
    const std::string inside = "source @" + std::to_string(program.find("Return"));
    EXPECT_NE(std::find(session.host.shown.begin(), session.host.shown.end(), inside),
              session.host.shown.end())
        << testing::PrintToString(session.host.shown);
}

// A Stop that arrives while a long fast call runs is served as soon as it arrives.
TEST(FastCallsWithRequests, StopDuringALongCallStopsTheRun) {
    SX_TestSession session;
    std::thread stopper;
    session.beforeRun = [&stopper](SX_RunState& run) {
        stopper = std::thread([&run] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            (void)run.requests.Post({UiRequestKind::Stop, nullptr});
        });
    };
    // Some minutes of work on either path.
    const std::string report = session.Run(std::string(kFib) + "x = fib(50)\n");
    stopper.join();
    EXPECT_EQ(report.rfind("outcome: stopped\n", 0), 0u) << report;
}

} // namespace
