// Calls of user functions: values and errors, what stays bound however a call ends, indirect
// parameters through several calls, exec() inside a running function, deep recursion.

#include "builtins/commands.h"
#include "engine/host_test_support.h"
#include "engine/inspect.h"
#include "engine/stack.h"

#include "core/messages.h"
#include "core/sanitized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::string RTE(RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return OneLine(SX_Format(RunTimeErrorText(e), args));
}
std::string CE(CompileErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return OneLine(SX_Format(CompileErrorText(e), args));
}
// The message of an error met in code that exec() ran.
std::string InExec(const std::string& message) {
    return RunText(RunErr::InExec, {message});
}
std::string Error(const std::string& message, int line) {
    return "outcome: error\nmessage: " + message + "\nline: " + std::to_string(line) + "\n";
}
const std::string kFinished = "outcome: finished\n";
const std::string kStopped = "outcome: stopped\n";

// What the user interface does when the run first waits on its clock (a Pause statement).
enum class AtFirstWait { Nothing, Stop, Pause };

// What a run left: the runner's report (after an error its variables are those at the error),
// and the state once the run is over, before anything tidies it up.
struct Ended {
    std::string report;
    std::string variables; // every bound name, one "name = value" line each
    size_t bindings = 0;
    size_t calls = 0;
    size_t inspectedScopes = 0;
};

// Goes on at once after a pause, noting how many calls the inspector saw then.
class InspectingHost final : public SX_RecordingHost {
public:
    SX_RunState* run = nullptr;
    std::vector<size_t> callsWhenPaused;
    void OnPaused(SX_Event& resume) override {
        if (run) callsWhenPaused.push_back(Inspect(*run).calls.size());
        SX_RecordingHost::OnPaused(resume);
    }
};

// Runs programs in one environment, keeping hold of the run until its state has been read.
struct CallSession {
    SX_Environment env{TheCmdTable()};
    InspectingHost host;
    SX_ActingClock clock;
    SX_Preferences prefs;
    std::unique_ptr<SX_Program> startupCall;
    AtFirstWait atFirstWait = AtFirstWait::Nothing;
    std::function<void(SX_RunState&)> beforeRun;

    Ended Run(std::string_view text) {
        const std::string source = "/virtual/prog.SX";
        auto program = MakeProgram(env, source, text, true);
        Ended e;
        if (program->status == ProgramStatus::CompileError) {
            e.report = CompileErrorReport(*program, source);
            return e;
        }
        SX_RunState run(env, host, clock, prefs);
        bool acted = false;
        clock.onSleep = [&](int64_t) {
            if (std::exchange(acted, true)) return;
            if (atFirstWait == AtFirstWait::Stop) (void)run.requests.Post({UiRequestKind::Stop, nullptr});
            if (atFirstWait == AtFirstWait::Pause)
                (void)run.requests.Post({UiRequestKind::Pause, std::make_shared<SX_Event>()});
        };
        host.run = &run;
        if (beforeRun) beforeRun(run);
        RunProgramStatements(run, *program, startupCall);
        clock.onSleep = nullptr;
        host.run = nullptr;

        e.bindings = run.bindings.size();
        e.calls = run.calls.size();
        e.inspectedScopes = Inspect(run).scopes.size();
        SX_RunResult now;
        now.variables = run.CopyScope();
        int status = 0;
        e.variables = RunReport(now, source, ReportVariables::Yes, &status).substr(kFinished.size());
        e.report = RunReport(CollectRunResult(run), source, ReportVariables::Yes, &status);
        return e;
    }
};

// The checks every run ends with: no binding and no call is left over, and the inspector sees
// the globals alone.
void ExpectNothingLeftOver(const Ended& e) {
    EXPECT_EQ(e.bindings, 0u);
    EXPECT_EQ(e.calls, 0u);
    EXPECT_EQ(e.inspectedScopes, 1u);
}

struct CallCase {
    const char* name;
    const char* program;
    std::string report;
    // The variables after the run; null when the run finished, whose report lists them.
    const char* after = nullptr;
    AtFirstWait atFirstWait = AtFirstWait::Nothing;
};

std::string CaseName(const testing::TestParamInfo<CallCase>& info) {
    return info.param.name;
}
void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.name;
}

class Calls : public testing::TestWithParam<CallCase> {};

TEST_P(Calls, ReportAndWhatStaysBound) {
    const CallCase& c = GetParam();
    CallSession session;
    session.atFirstWait = c.atFirstWait;
    const Ended e = session.Run(c.program);
    EXPECT_EQ(e.report, c.report) << c.program;
    if (c.after) {
        EXPECT_EQ(e.variables, c.after) << c.program;
    } else {
        ASSERT_EQ(c.report.rfind(kFinished, 0), 0u) << "a run that does not finish names what stays";
        EXPECT_EQ(e.variables, c.report.substr(kFinished.size())) << c.program;
    }
    ExpectNothingLeftOver(e);
}

constexpr const char* kFib = "Function fib(n)\n  If n < 2\n    Return n\n  Return fib(n - 1) + fib(n - 2)\n";

INSTANTIATE_TEST_SUITE_P(
    Values, Calls,
    testing::Values(
        CallCase{"recursion",
                 "Function fib(n)\n  If n < 2\n    Return n\n  Return fib(n - 1) + fib(n - 2)\n"
                 "x = fib(20)\n",
                 kFinished + "x = 6765\n"},
        // Truth is the truncated number: 0.5 and -0.7 are false, 1.5 is true.
        CallCase{"elsif_chains_and_truth",
                 "Function sign(x)\n  If x > 0\n    If x > 100\n      Return 2\n    Return 1\n"
                 "  ElsIf x = 0\n    Return 0\n  Else\n    Return -1\n"
                 "Function truth(x)\n  If x\n    Return 1\n  Return 0\n"
                 "a = sign(5) . sign(500) . sign(0) . sign(-3)\n"
                 "b = truth(0.5) . truth(-0.7) . truth(1.5) . truth(-1)\n",
                 kFinished + "a = \"120-1\"\nb = \"0011\"\n"},
        // "%" binds more loosely than "+" and "-" and rounds its operands: f(7, 3) is 27 % 62,
        // f(-2.5, 4) is -7.375 % 10.75, that is -7 % 11.
        CallCase{"operators",
                 "Function f(a, b)\n  Return (a + b) * (a - b) / 2 + a % b - -a + a ^ 2 + (a < b) + (a >= b) "
                 "+ (a = b) + (a != b) + !b + (a <= b) + (a > b)\n"
                 "Function g(a, b)\n  Return (a & b) + (a | 0) * 10\n"
                 "x = f(7, 3)\ny = f(-2.5, 4)\nz = g(1, 0)\n",
                 kFinished + "x = 27\ny = -7\nz = 10\n"},
        // A parameter assigned in the call is the call's own; the caller's variable stays.
        CallCase{"parameter_assignment",
                 "a = 5\nFunction twice(a)\n  a = a * 2\n  Return a + 1\nx = twice(4)\n",
                 kFinished + "a = 5\nx = 9\n"},
        // A name that is not a parameter is the innermost caller's, then the program's.
        CallCase{"names_of_the_callers",
                 "Function inner()\n  Return n * 10 + g\nFunction outer(n)\n  Return inner()\n"
                 "g = 3\nn = 100\nx = outer(4)\ny = inner()\n",
                 kFinished + "g = 3\nn = 100\nx = 43\ny = 1003\n"},
        CallCase{"string_variable_read_as_number", "Function f(x)\n  Return x + s\ns = \"12\"\nx = f(1)\n",
                 kFinished + "s = \"12\"\nx = 13\n"},
        CallCase{"undefined_variable_deep_inside",
                 "Function f(n)\n  If n = 0\n    Return nowhere\n  Return f(n - 1)\nx = f(30)\n",
                 Error(RTE(RunErr::UndefinedVariable, {"nowhere"}), 3) + "n = 0\n", ""},
        CallCase{"division_by_zero_deep_inside",
                 "Function f(n)\n  If n = 0\n    Return 1 / n\n  Return f(n - 1)\nx = f(30)\n",
                 Error(RTE(RunErr::DivisionByZero), 3) + "n = 0\n", ""},
        // The operands of a remainder are rounded: 0.4 is zero.
        CallCase{"remainder_by_zero", "Function f(n)\n  Return 5 % n\nx = f(0.4)\n",
                 Error(RTE(RunErr::DivisionByZero), 2) + "n = 0.4\n", ""},
        CallCase{"running_off_the_end_answers_empty",
                 "Function f(n)\n  If n > 0\n    Return n\nx = f(1) + f(-1)\ny = f(-1) . \"!\"\n",
                 kFinished + "x = 1\ny = \"!\"\n"},
        CallCase{"fewer_arguments", "Function f(a, b)\n  Return a + b\nx = f(1)\n", kFinished + "x = 1\n"},
        CallCase{"more_arguments", "Function f(a)\n  Return a\nx = f(1, 2)\n",
                 Error(RTE(RunErr::TooManyParameters, {"f"}), 3), ""},
        // The later parameter of the same name hides the earlier one; both go at the return.
        CallCase{"repeated_parameter", "Function f(a, a)\n  Return a\nx = f(1, 2)\n", kFinished + "x = 2\n"},
        CallCase{"undefined_callee", "Function f(n)\n  Return g(n)\nx = f(1)\n",
                 Error(CE(CompileErr::UndefinedFunction, {"g"}), 2) + "n = 1\n", ""},
        CallCase{"callee_with_side_effect",
                 "count = 0\nFunction tick(n)\n  count = count + 1\n  Return n\n"
                 "Function f(n)\n  Return tick(n) + tick(n)\nx = f(2)\n",
                 kFinished + "count = 2\nx = 4\n"},
        CallCase{"arguments_that_call",
                 "Function sq(n)\n  Return n * n\nFunction add(a, b)\n  Return a + b\n"
                 "x = add(sq(3), sq(add(1, 1)))\n",
                 kFinished + "x = 13\n"},
        CallCase{"redefined_by_exec",
                 "Function f(n)\n  Return n + 1\nx = f(2)\nr = exec(\"Function f(n)\\n  Return n * 10\")\n"
                 "y = f(2)\n",
                 kFinished + "r = \"\"\nx = 3\ny = 20\n"}),
    CaseName);

// However a call ends, the globals its parameters and Locals hid have their values back and the
// names bound only inside it are unbound. After an error the report lists the variables as they
// were at the error.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, Calls,
    testing::Values(
        CallCase{"run_time_error",
                 "a = \"ga\"\nb = \"gb\"\nz = 0\nFunction g(a)\n  Local b = 2, t = 3\n  Return a / z\n"
                 "Function f(a)\n  Local u = 1\n  Return g(a + 1)\nx = f(1)\n",
                 Error(RTE(RunErr::DivisionByZero), 6) + "a = 2\nb = 2\nt = 3\nu = 1\nz = 0\n",
                 "a = \"ga\"\nb = \"gb\"\nz = 0\n"},
        // The second value fails before any name of the Local is bound.
        CallCase{"error_in_a_local_value",
                 "p = \"gp\"\nFunction f(a)\n  Local p = 1, q = nowhere\n  Return 1\nx = f(1)\n",
                 Error(RTE(RunErr::UndefinedVariable, {"nowhere"}), 3) + "a = 1\np = \"gp\"\n",
                 "p = \"gp\"\n"},
        CallCase{
            "error_in_a_later_argument",
            "a = \"ga\"\nFunction f(a, b)\n  Return a\nFunction g(a)\n  Return f(a, nowhere)\nx = g(1)\n",
            Error(RTE(RunErr::UndefinedVariable, {"nowhere"}), 5) + "a = 1\n", "a = \"ga\"\n"},
        CallCase{"break_in_a_loop_of_the_call",
                 "i = \"gi\"\nt = \"gt\"\nFunction f(i)\n  Repeat k, 1, 10\n    Local t = k\n    If k = 3\n"
                 "      Break\n  Return t\nn = 0\nRepeat j, 1, 2\n  n = n + f(j)\n",
                 kFinished + "i = \"gi\"\nj = 2\nk = 3\nn = 6\nt = \"gt\"\n"},
        // A Break in code exec() ran ends the loop around the exec() call.
        CallCase{"break_by_exec_in_a_loop_of_the_call",
                 "t = \"gt\"\nFunction f()\n  Repeat i, 1, 5\n    Local t = i\n"
                 "    r = exec(\"If t = 2\\n  Break\")\n  Return t\nx = f()\n",
                 kFinished + "i = 2\nr = \"\"\nt = \"gt\"\nx = 2\n"},
        CallCase{
            "return_out_of_nested_loops",
            "a = \"ga\"\nFunction f(a)\n  Repeat 5\n    Local t = a\n    While 1\n      Local u = t + 1\n"
            "      Repeat 3\n        Return u\nx = f(1) + f(10)\n",
            kFinished + "a = \"ga\"\nx = 13\n"},
        CallCase{
            "halt",
            "a = \"ga\"\nFunction g(a)\n  Local t = a\n  Halt \"out\"\nFunction f(a)\n  g(a + 1)\nf(1)\n",
            "outcome: halted\nmessage: out\nline: 4\na = 2\nt = 2\n", "a = \"ga\"\n"},
        CallCase{
            "stop",
            "a = \"ga\"\nFunction g(a)\n  Local t = a\n  Pause 1\n  x = 1\nFunction f(a)\n  g(a + 1)\nf(1)\n",
            kStopped + "a = 2\nt = 2\n", "a = \"ga\"\n", AtFirstWait::Stop},
        CallCase{"stop_thirty_calls_deep",
                 "n = \"gn\"\nc = 0\nFunction f(n)\n  Local t = n\n  c = c + 1\n"
                 "  If n = 0\n    Pause 1\n  f(n - 1)\nf(29)\n",
                 kStopped + "c = 30\nn = 0\nt = 0\n", "c = 30\nn = \"gn\"\n", AtFirstWait::Stop},
        CallCase{"error_thirty_calls_deep",
                 "n = \"gn\"\nt = \"gt\"\nFunction f(n)\n  Local t = n * 2, u = n\n"
                 "  If n = 0\n    Return nowhere\n  Return f(n - 1)\nx = f(29)\n",
                 Error(RTE(RunErr::UndefinedVariable, {"nowhere"}), 6) + "n = 0\nt = 0\nu = 0\n",
                 "n = \"gn\"\nt = \"gt\"\n"},
        // Code run by exec() inside the call fails: the call's names go all the same.
        CallCase{"error_inside_exec",
                 "a = \"ga\"\nz = 0\nFunction f(a)\n  Local t = 1\n"
                 "  r = exec(\"Local v = 2\\nw = 1 / z\")\nf(1)\n",
                 Error(OneLine(InExec(RunText(RunErr::DivisionByZero))), 5) + "a = 1\nt = 1\nv = 2\nz = 0\n",
                 "a = \"ga\"\nz = 0\n"}),
    CaseName);

// An indirect parameter stands for the caller's variable or element, also when passed on.
INSTANTIATE_TEST_SUITE_P(
    Indirect, Calls,
    testing::Values(
        CallCase{"passed_on_to_another_indirect",
                 "Function g(*Y)\n  Y = Y . \"g\"\nFunction f(*X)\n  X = X . \"f\"\n  g(X)\n  Return X\n"
                 "A = \"a\"\nr = f(A)\n",
                 kFinished + "A = \"afg\"\nr = \"afg\"\n"},
        CallCase{"three_calls_to_a_list_element",
                 "Function h(*Z)\n  Z = Z * 10\nFunction g(*Y)\n  h(Y)\n  Y = Y + 1\nFunction f(*X)\n  g(X)\n"
                 "L = [1, 2, 3]\nf(L[1])\n",
                 kFinished + "L = [1, 21, 3]\n"},
        CallCase{
            "through_calls_to_an_array_element",
            "Function g(*Y)\n  Y = Y . \"!\"\nFunction f(*X)\n  g(X)\n  g(X)\nM{\"k\"} = \"v\"\nf(M{\"k\"})\n"
            "v = M{\"k\"}\n",
            kFinished + "M = 1 elements associative array\nv = \"v!!\"\n"},
        CallCase{"missing_element_made_by_the_call",
                 "Function g(*Y)\n  Y = 7\nFunction f(*X)\n  g(X)\nf(M{\"k\"}[2])\nv = M{\"k\"}\n",
                 kFinished + "M = 1 elements associative array\nv = [\"\", \"\", 7]\n"},
        CallCase{"unbound_variable_made_through_two_calls",
                 "Function g(*Y)\n  Y = 5\nFunction f(*X)\n  g(X)\nf(B)\n", kFinished + "B = 5\n"},
        // An unbound name passed on inside a call is not the call's: it is made as a global.
        CallCase{"unbound_name_passed_inside_a_call",
                 "Function g(*Y)\n  Y = 5\nFunction f()\n  g(C)\n  Return C\nx = f()\n",
                 kFinished + "C = 5\nx = 5\n"},
        CallCase{"alias_of_a_parameter_of_the_caller",
                 "Function g(*X)\n  X = X + 1\nFunction f(X)\n  g(X)\n  Return X\nX = 10\nr = f(1)\n",
                 kFinished + "X = 10\nr = 2\n"},
        CallCase{"alias_of_a_local_element",
                 "Function g(*Y)\n  Y = \"set\"\nFunction f()\n  Local L = [1, 2]\n  g(L[0])\n  Return L\n"
                 "R = f()\n",
                 kFinished + "R = [\"set\", 2]\n"},
        CallCase{"same_name_as_the_callers_variable", "Function f(*A)\n  A = A + 1\nA = 1\nf(A)\nf(A)\n",
                 kFinished + "A = 3\n"},
        CallCase{
            "passed_on_through_recursion",
            "Function count(*c, k)\n  If k > 0\n    c = c + 1\n    count(c, k - 1)\nc = 0\ncount(c, 50)\n",
            kFinished + "c = 50\n"},
        CallCase{"error_after_assigning_keeps_the_assignment",
                 "z = 0\nFunction g(*Y)\n  Y = 5\n  Return 1 / z\nFunction f(*X)\n  Return g(X)\n"
                 "B = 1\nx = f(B)\n",
                 Error(RTE(RunErr::DivisionByZero), 4) + "B = 5\nX = 5\nY = 5\nz = 0\n", "B = 5\nz = 0\n"}),
    CaseName);

// exec() while a function runs: a redefinition waits for the next call, and a Local belongs to
// the call that ran exec().
INSTANTIATE_TEST_SUITE_P(
    Exec, Calls,
    testing::Values(
        CallCase{"running_body_runs_to_its_end",
                 "Function f(n)\n  s = s . \"old\" . n\n"
                 "  r = exec(\"Function f(n)\\n  s = s . \\\"new\\\" . n\")\n  f(n + 1)\n  Repeat 2\n    s = "
                 "s . \"end\" . n\ns = \"\"\nf(1)\nf(5)\n",
                 kFinished + "r = \"\"\ns = \"old1new2end1end1new5\"\n"},
        CallCase{"redefined_by_a_call_inside_it",
                 "Function g()\n  r = exec(\"Function f(a, b)\\n  Return a * b\")\nFunction f(a)\n  g()\n"
                 "  Return a + 1\nx = f(3)\ny = f(3, 4)\n",
                 kFinished + "r = \"\"\nx = 4\ny = 12\n"},
        CallCase{"local_made_by_exec_is_the_calls",
                 "t = \"gt\"\nFunction f()\n  r = exec(\"Local t = 5, v = 6\")\n  Return t + v\nx = f()\n",
                 kFinished + "r = \"\"\nt = \"gt\"\nx = 11\n"},
        CallCase{
            "locals_made_by_exec_in_a_loop",
            "Function f()\n  Repeat i, 1, 3\n    r = exec(\"Local t = i\")\n    s = s . t\ns = \"\"\nf()\n",
            kFinished + "i = 3\nr = \"\"\ns = \"123\"\n"},
        CallCase{"local_by_exec_outside_a_function", "x = 1\nr = exec(\"Local t\")\n",
                 Error(OneLine(InExec(RunText(RunErr::LocalOutsideFunction))), 2) + "x = 1\n", "x = 1\n"}),
    CaseName);

TEST(CallNestingLimit, FibonacciStopsAtTheLimit) {
    CallSession session;
    session.prefs.limits.callNestingLimitOn = true;
    session.prefs.limits.callNestingLimit = 50;
    const Ended e = session.Run(std::string(kFib) + "x = fib(60)\n");
    EXPECT_EQ(e.report, Error(RTE(RunErr::CallNestingLimit, {50, "fib"}), 4) + "n = 11\n");
    EXPECT_EQ(e.variables, "");
    ExpectNothingLeftOver(e);
}

// The 101st nested call fails and names the function it calls; 100 calls were made.
TEST(CallNestingLimit, TheCallPastTheLimitFailsNamingTheCallee) {
    CallSession session;
    session.prefs.limits.callNestingLimitOn = true;
    session.prefs.limits.callNestingLimit = 100;
    const Ended e =
        session.Run("c = 0\nFunction g(n)\n  Return f(n)\nFunction f(n)\n  c = c + 1\n  If n < 50\n"
                    "    Return g(n + 1)\n  Return g2(n)\nFunction g2(n)\n  Return f(n)\nx = f(1)\n");
    // f and g alternate up to f(50), the 99th call; it calls g2 as the 100th, and g2's call of f
    // is the 101st.
    EXPECT_EQ(e.report, Error(RTE(RunErr::CallNestingLimit, {100, "f"}), 10) + "c = 50\nn = 50\n");
    EXPECT_EQ(e.variables, "c = 50\n");
    ExpectNothingLeftOver(e);
}

// Calls in loops and blocks count once each, however deep the statements nest.
TEST(CallNestingLimit, CountsCallsNotBlocks) {
    CallSession session;
    session.prefs.limits.callNestingLimitOn = true;
    session.prefs.limits.callNestingLimit = 3;
    const Ended e =
        session.Run("Function f(n)\n  Repeat 2\n    If 1\n      While n < 3\n        Return f(n + 1)\n"
                    "  Return n\nx = f(1)\n");
    EXPECT_EQ(e.report, kFinished + "x = 3\n");
    ExpectNothingLeftOver(e);
}

// The depth at which endless recursion runs out of stack, read from its report.
int OutOfStackDepth(const std::string& report) {
    const std::string message = RTE(RunErr::OutOfStack, {12345});
    const std::string before = message.substr(0, message.find("12345"));
    const size_t at = report.find(before);
    if (at == std::string::npos) return -1;
    return std::stoi(report.substr(at + before.size()));
}

constexpr const char* kEndless = "Function f(n)\n  Return f(n + 1)\nx = f(1)\n";

// Lets the runs of [session] use [bytes] of stack below where they start. A thread may be given
// a larger stack than it asked for (one cached from an earlier thread), so depths compared
// between runs are measured this way.
void LimitStack(CallSession& session, uintptr_t bytes) {
    session.beforeRun = [bytes](SX_RunState& run) {
        run.stackLimit = reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) - bytes;
    };
}

// Runs [program] on a thread of its own, as a run thread does: to the thread's own limit, or
// within [stackBytes].
Ended RunOnRunThread(const char* program, uintptr_t stackBytes = 0) {
    Ended e;
    RunOnLargeStack(
        [&] {
            CallSession session;
            if (stackBytes) LimitStack(session, stackBytes);
            e = session.Run(program);
        },
        size_t(16) << 20);
    return e;
}

TEST(EndlessRecursion, RunsOutOfStackAtAStableDepth) {
    constexpr uintptr_t kStack = uintptr_t(8) << 20;
    Ended first, again;
    RunOnLargeStack(
        [&] {
            CallSession session;
            LimitStack(session, kStack);
            first = session.Run(kEndless);
            again = session.Run(kEndless);
        },
        size_t(16) << 20);
    const int depth = OutOfStackDepth(first.report);
    // Some hundred bytes of stack a call; a sanitizer build takes up to three kilobytes.
    EXPECT_GT(depth, 2500) << first.report;
    EXPECT_EQ(first.report,
              Error(RTE(RunErr::OutOfStack, {depth}), 2) + "n = " + std::to_string(depth) + "\n");
    EXPECT_EQ(first.variables, "");
    ExpectNothingLeftOver(first);
    EXPECT_EQ(again.report, first.report);
    EXPECT_EQ(RunOnRunThread(kEndless, kStack).report, first.report);
}

// The run's stack limit is what ends it: twice the stack, about twice the depth.
TEST(EndlessRecursion, DepthFollowsTheStackLimit) {
    const int one = OutOfStackDepth(RunOnRunThread(kEndless, uintptr_t(4) << 20).report);
    const int two = OutOfStackDepth(RunOnRunThread(kEndless, uintptr_t(8) << 20).report);
    EXPECT_GT(one, 1000);
    EXPECT_NEAR(double(two) / one, 2.0, 0.05) << one << " " << two;
}

struct EndlessCase {
    const char* name;
    const char* program;
    int line; // of the failing call; 0 when it may be in either function
};
void PrintTo(const EndlessCase& c, std::ostream* os) {
    *os << c.name;
}

class EndlessRecursionBy : public testing::TestWithParam<EndlessCase> {};

// The stack the ways into recursion get: a few megabytes. ThreadSanitizer keeps a call stack
// of its own beside the thread's, of a fixed length that a deeper recursion would overflow.
constexpr uintptr_t kRecursionStack = uintptr_t(4) << 20;

// The fewest levels any way into recursion reaches there. A sanitizer build's frames are
// several times larger, and vary from run to run.
constexpr int kFewestLevels = kSanitizedBuild ? 500 : 2000;

// Every way into deeper recursion ends in the same error at the run's stack limit, nothing
// left bound.
TEST_P(EndlessRecursionBy, RunsOutOfStack) {
    const EndlessCase& c = GetParam();
    const Ended e = RunOnRunThread(c.program, kRecursionStack);
    const int depth = OutOfStackDepth(e.report);
    EXPECT_GT(depth, kFewestLevels) << e.report;
    const std::string expected =
        "outcome: error\nmessage: " + OneLine(RunText(RunErr::OutOfStack, {depth})) + "\n";
    // Code that exec() ran says so, when it was that code which ran out; exec() itself may
    // be what finds the stack used up.
    const std::string inExec =
        "outcome: error\nmessage: " + OneLine(InExec(RunText(RunErr::OutOfStack, {depth}))) + "\n";
    const bool plain = e.report.rfind(expected, 0) == 0;
    EXPECT_TRUE(plain || e.report.rfind(inExec, 0) == 0) << e.report;
    if (c.line) {
        EXPECT_EQ(e.report.find("line: " + std::to_string(c.line) + "\n"), (plain ? expected : inExec).size())
            << e.report;
    }
    ExpectNothingLeftOver(e);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndlessRecursionBy,
    testing::Values(
        EndlessCase{"return_value", kEndless, 2},
        EndlessCase{"call_statement", "Function f(n)\n  f(n + 1)\nf(1)\n", 2},
        EndlessCase{"inside_blocks",
                    "Function f(n)\n  Repeat 2\n    If 1\n      While 1\n        f(n + 1)\nf(1)\n", 5},
        EndlessCase{"argument_of_a_call", "Function f(n)\n  Return f(f(n + 1))\nx = f(1)\n", 2},
        EndlessCase{"argument_of_a_built_in", "Function f(n)\n  Return abs(f(n + 1))\nx = f(1)\n", 2},
        EndlessCase{"mutual",
                    "Function f(n)\n  Return g(n + 1)\nFunction g(n)\n  Return f(n + 1)\nx = f(1)\n", 0},
        EndlessCase{"through_exec", "Function f(n)\n  r = exec(\"f(n + 1)\")\nf(1)\n", 2},
        EndlessCase{"exec_alone", "s = \"r = exec(s)\"\nr = exec(s)\n", 2},
        EndlessCase{"default_argument", "Function f(a = f())\n  Return a\nx = f()\n", 3}),
    [](const testing::TestParamInfo<EndlessCase>& info) { return info.param.name; });

struct CountedLevels {
    const char* name;
    const char* program; // counts in d what it has entered
    int levelsPerCount;  // calls in progress for each count
};
void PrintTo(const CountedLevels& c, std::ostream* os) {
    *os << c.name;
}

class EndlessRecursionCounted : public testing::TestWithParam<CountedLevels> {};

// The levels the error names are the calls in progress: each counted step of the recursion
// adds its levels, and the one that found the stack used up may have been one level further.
TEST_P(EndlessRecursionCounted, NamesTheLevelsInProgress) {
    const CountedLevels& c = GetParam();
    const Ended e = RunOnRunThread(c.program, kRecursionStack);
    const int depth = OutOfStackDepth(e.report);
    const size_t at = e.report.find("\nd = ");
    ASSERT_NE(at, std::string::npos) << e.report;
    const int counted = std::stoi(e.report.substr(at + 5));
    EXPECT_GT(counted, kFewestLevels / c.levelsPerCount) << e.report;
    EXPECT_GE(depth, counted * c.levelsPerCount) << e.report;
    EXPECT_LE(depth, counted * c.levelsPerCount + 1) << e.report;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndlessRecursionCounted,
    testing::Values(
        CountedLevels{"exec_alone", "d = 0\ns = \"d = d + 1\\nr = exec(s)\"\nr = exec(s)\n", 1},
        CountedLevels{"default_argument",
                      "d = 0\nFunction c()\n  d = d + 1\nFunction f(a = c() . f())\n  Return a\nx = f()\n",
                      1},
        CountedLevels{"function_and_exec", "d = 0\nFunction f()\n  r = exec(\"d = d + 1\\nf()\")\nf()\n", 2}),
    [](const testing::TestParamInfo<CountedLevels>& info) { return info.param.name; });

// A program that counts its calls 200 deep; the pause comes at the 150th.
constexpr const char* kCountedRecursion =
    "count = 0\nFunction f(n)\n  count = count + 1\n  If n = 150\n    %s\n"
    "  If n < 200\n    f(n + 1)\nf(1)\n";

std::string CountedRecursion(const char* atDepth) {
    std::string text = kCountedRecursion;
    text.replace(text.find("%s"), 2, atDepth);
    return text;
}

struct PauseCase {
    const char* name;
    const char* statement; // at depth 150
    AtFirstWait atFirstWait;
};
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseDeepInside : public testing::TestWithParam<PauseCase> {};

// A pause deep in recursion goes on where it was: every call runs once.
TEST_P(PauseDeepInside, ContinuesWithoutRedoingCalls) {
    CallSession session;
    session.atFirstWait = GetParam().atFirstWait;
    const Ended e = session.Run(CountedRecursion(GetParam().statement));
    EXPECT_EQ(e.report, kFinished + "count = 200\n");
    EXPECT_EQ(std::count(session.host.shown.begin(), session.host.shown.end(), "paused"), 1)
        << testing::PrintToString(session.host.shown);
    EXPECT_EQ(session.host.callsWhenPaused, std::vector<size_t>{150});
    ExpectNothingLeftOver(e);
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseDeepInside,
                         testing::Values(PauseCase{"debug_statement", "Debug", AtFirstWait::Nothing},
                                         PauseCase{"pause_request", "Pause 0.1", AtFirstWait::Pause}),
                         [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

// Step by step, the run pauses before every statement, inside calls too, and runs each once.
TEST(PausesInsideCalls, StepByStepThroughRecursion) {
    CallSession session;
    session.beforeRun = [](SX_RunState& run) { run.SetPace(RunPace::Step); };
    const std::string program =
        "count = 0\nFunction f(n)\n  count = count + 1\n  If n < 20\n    f(n + 1)\nf(1)\n";
    const Ended e = session.Run(program);
    EXPECT_EQ(e.report, kFinished + "count = 20\n");
    // count = 0 and f(1), then in each call its three statements, the last call's two.
    EXPECT_EQ(std::count(session.host.shown.begin(), session.host.shown.end(), "paused"), 2 + 20 * 3 - 1);
    const std::string inside = "source @" + std::to_string(program.find("count = count"));
    EXPECT_EQ(std::count(session.host.shown.begin(), session.host.shown.end(), inside), 20);
    ExpectNothingLeftOver(e);
}

// A Stop that arrives while a long call runs is served as soon as it arrives.
TEST(StopInsideCalls, StopDuringALongCallStopsTheRun) {
    CallSession session;
    std::thread stopper;
    session.beforeRun = [&stopper](SX_RunState& run) {
        stopper = std::thread([&run] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            (void)run.requests.Post({UiRequestKind::Stop, nullptr});
        });
    };
    // Some minutes of work.
    const Ended e = session.Run(std::string(kFib) + "x = fib(50)\n");
    stopper.join();
    EXPECT_EQ(e.report.rfind(kStopped, 0), 0u) << e.report;
    EXPECT_EQ(e.variables, "");
    ExpectNothingLeftOver(e);
}

} // namespace
