// sxrun --eval: an expression is evaluated as the Expression Evaluator does it, and one that
// runs on without end stops at its bounds, or at --timeout, with the message that says which.

#include "core/messages.h"
#include "engine/evaluation.h"
#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct EvalCase {
    const char* name;
    const char* options;
    const char* expression;
    std::string output;
    int status;
    std::string otherwise = {}; // another output it may end with
};
void PrintTo(const EvalCase& c, std::ostream* os) {
    *os << c.name;
}

const SX_EvalBounds kBounds;

class SxrunEval : public testing::TestWithParam<EvalCase> {};

TEST_P(SxrunEval, EndsWithWhatItShows) {
    const EvalCase& c = GetParam();
    // A guard for the suite: before the bounds, an endless evaluation never ended.
    const std::string command = "timeout 120 '" + (fs::path(SX_TEST_BIN_DIR) / "sxrun").string() + "' " +
                                c.options + " --eval '" + c.expression + "' 2>&1";
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    const std::string output = RunCommand(command, &status);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (output != c.otherwise) {
        EXPECT_EQ(output, c.output) << command;
    }
    EXPECT_EQ(status, c.status);
    // About a second at most; generous for a loaded machine.
    EXPECT_LT(seconds, 30.0);
}

const std::string kLoop = R"(interpretation: BUILT_IN("Repeat\n  x = 1"))"
                          "\n";
const std::string kWait = R"(interpretation: BUILT_IN("Repeat\n  Pause 0.05"))"
                          "\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SxrunEval,
    testing::Values(
        EvalCase{"a_value", "", "1+2*3", "interpretation: 7\nvalue: 7\n", 0},
        // Ten million statements take a tenth of a second, or longer than the time bound in a
        // slow build (a sanitizer's).
        EvalCase{"endless_loop_meets_a_bound", "--timeout 3", R"(exec("Repeat\n  x = 1"))",
                 kLoop + "error: " + RunText(RunErr::EvaluationStatements, {kBounds.statements}) + "\n", 3,
                 kLoop + "error: " + RunText(RunErr::EvaluationTime, {kBounds.milliseconds}) + "\n"},
        EvalCase{"endless_wait_meets_the_time", "--timeout 3", R"(exec("Repeat\n  Pause 0.05"))",
                 kWait + "error: " + RunText(RunErr::EvaluationTime, {kBounds.milliseconds}) + "\n", 3},
        EvalCase{"timeout_stops_it_before", "--timeout 0.3", R"(exec("Repeat\n  Pause 0.05"))",
                 kWait + "error: " + RunText(RunErr::EvaluationStopped) + "\n", 3}),
    [](const testing::TestParamInfo<EvalCase>& info) { return info.param.name; });

} // namespace
