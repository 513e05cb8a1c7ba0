// The interpreter in the browser: the exports that web/core/sxcore-api.js wraps (its comment is
// the API). A run goes on the page's own thread. Every few milliseconds of work, and at every
// wait, it gives the page its turn (Asyncify unwinds the run to the event loop and rewinds it),
// so the page stays responsive, and Stop, Pause and Step from its buttons reach the run at the
// next statement: no worker, no shared memory, no special headers.

#include "core/aarray.h"
#include "core/budget.h"
#include "engine/report.h"
#include "lang/flow.h"
#include "lang/interp.h"
#include "lang/program.h"
#include "web/core/webcommands.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

// Gives the page its turn for [ms] milliseconds, 0 for what is queued now (web/core/sxcore-lib.js).
extern "C" void sx_js_turn(int32_t ms);

namespace {

// How long a run works before the page gets its turn: well inside one frame, so that typing
// and the buttons answer at once, and the cost of a turn (a few microseconds) is small.
constexpr double kWorkMs = 8;
// Statements between two looks at the clock, which is a call out of WebAssembly.
constexpr int kStatementsPerLook = 256;
// What the run's calls keep free below the deepest one. The browser's own stack for
// WebAssembly's calls (about 1 MB in Chromium, which no page can change) is what a deep
// recursion uses up first, at about 1700 calls of a user function; of the 1 MB stack that
// variables live on, a recursion gets about 1300 calls' worth, so the language's own "out of
// stack space" comes first.
constexpr uintptr_t kStackReserve = uintptr_t(384) << 10;

enum class RunControl : int32_t { Idle = 0, Running = 1, Paused = 2 };

// The program source name the report compares with: the page runs one program, unnamed.
const std::string kSourceName = "program.SX";

const CmdTable& Commands() {
    static const CmdTable table(RegisterWebCommands);
    return table;
}

// The page's pause between two statements, in seconds; 0 runs at full speed.
double g_pace = 0;

// One run: serves the page's requests and yields to it between statements.
class WebRun final : public SX_Interp {
public:
    WebRun(SX_Environment& env, const SX_Limits& limits) : SX_Interp(env, limits) {
        // Every statement comes by BeforeStatement: it counts them towards the next turn.
        requestPending.store(true);
        stackLimit = emscripten_stack_get_end() + kStackReserve;
    }

    void BeforeStatement(const SX_Statement& statement) override {
        ++statementsRun;
        Serve(statement);
    }
    // Inside a long statement, and in a loop whose body ran no statement.
    void ServeRequest(const SX_Statement& statement) override { Serve(statement); }

    // The statements begun so far.
    int64_t statementsRun = 0;
    // The page's requests, set between two turns.
    bool stopRequested = false;
    RunControl control = RunControl::Running;
    void Step() { m_steps = 1; }

private:
    static constexpr double kPausedTurnMs = 10;

    // The page's turn when it is due, its Pause and Step, the pace, and its Stop.
    void Serve(const SX_Statement& statement) {
        if (++m_sinceLook >= kStatementsPerLook) {
            m_sinceLook = 0;
            if (emscripten_get_now() - m_turnEnded >= kWorkMs) GiveTurn();
        }
        while (control == RunControl::Paused && !stopRequested && m_steps == 0)
            GiveTurn(kPausedTurnMs);
        if (m_steps > 0) --m_steps;
        if (g_pace > 0) Wait(g_pace * 1000);
        if (stopRequested) RaiseRunEnd(*this, RunErrorKind::Stopped, &statement);
    }

    // Lets the page run for [ms] (0: what is queued now), then goes on. A build without
    // Asyncify, made only to measure what it costs, never yields.
    void GiveTurn([[maybe_unused]] double ms = 0) {
#if !defined(SX_WEB_NO_YIELD)
        sx_js_turn(int32_t(ms));
#endif
        m_turnEnded = emscripten_get_now();
    }
    // A wait of the run's own, in turns the page can end with Stop.
    void Wait(double ms) {
        const double until = emscripten_get_now() + ms;
        for (double now = emscripten_get_now(); now < until && !stopRequested; now = emscripten_get_now())
            GiveTurn(std::min(until - now, kPausedTurnMs));
    }

    int m_sinceLook = 0;
    int m_steps = 0;
    double m_turnEnded = emscripten_get_now();
};

WebRun* g_run = nullptr;
std::string g_report;

// A program compiled in an environment of its own, as each sxrun starts with one.
struct Compiled {
    SX_Environment env{Commands()};
    std::unique_ptr<SX_Program> program;
};

// Compiles [text] as the page's program; on a compile error, its report is in g_report.
std::unique_ptr<Compiled> Compile(const char* text, int32_t length) {
    auto compiled = std::make_unique<Compiled>();
    compiled->program = MakeProgram(compiled->env, kSourceName, std::string_view(text, size_t(length)), true);
    SX_Program& program = *compiled->program;
    g_report = program.status == ProgramStatus::CompileError ? CompileErrorReport(program, kSourceName)
                                                             : std::string();
    return compiled;
}

} // namespace

extern "C" {

// The report of a compile error of [text] (outcome, message, line, hint), or empty text.
EMSCRIPTEN_KEEPALIVE const char* sx_compile(const char* text, int32_t length) {
    Compile(text, length);
    return g_report.c_str();
}

// Compiles and runs [text]; answers the report (sxrun's, with the variables when [vars]) once
// the run is over. The page gets its turns meanwhile.
EMSCRIPTEN_KEEPALIVE const char* sx_run(const char* text, int32_t length, int32_t vars) {
    if (g_run) return "";
    const auto compiled = Compile(text, length);
    if (compiled->program->status == ProgramStatus::CompileError) return g_report.c_str();
    WebRun run(compiled->env, SX_Limits{});
    g_run = &run;
    {
        // What the page's memory can grow to gives the budget (the desktop's: its physical
        // memory): a program meets the language's own error well before the heap is full.
        SX_MemoryBudget budget(SX_MemoryBudget::DefaultLimit(),
                               [&run](int64_t reached) { RaiseMemoryError(run, reached); });
        RunFrom(run, *compiled->program, 0);
    }
    const SX_RunResult result = CollectRunResult(run, {});
    int status = 0;
    g_report = RunReport(result, kSourceName, vars ? ReportVariables::Yes : ReportVariables::No, &status);
    g_run = nullptr;
    return g_report.c_str();
}

// The length of the report sx_compile or sx_run answered last (a value may hold a 0 byte).
EMSCRIPTEN_KEEPALIVE int32_t sx_report_length() {
    return int32_t(g_report.size());
}

EMSCRIPTEN_KEEPALIVE void sx_stop() {
    if (g_run) g_run->stopRequested = true;
}

EMSCRIPTEN_KEEPALIVE void sx_pause() {
    if (g_run) g_run->control = RunControl::Paused;
}

EMSCRIPTEN_KEEPALIVE void sx_continue() {
    if (g_run) g_run->control = RunControl::Running;
}

// Runs one statement of a paused run.
EMSCRIPTEN_KEEPALIVE void sx_step() {
    if (g_run && g_run->control == RunControl::Paused) g_run->Step();
}

// The pause between two statements, in seconds; 0 runs at full speed.
EMSCRIPTEN_KEEPALIVE void sx_set_pace(double seconds) {
    g_pace = seconds > 0 ? seconds : 0;
}

// The statements the run has begun so far (0 when none runs).
EMSCRIPTEN_KEEPALIVE double sx_statements() {
    return g_run ? double(g_run->statementsRun) : 0;
}

// 0 idle, 1 running, 2 paused.
EMSCRIPTEN_KEEPALIVE int32_t sx_state() {
    return g_run ? int32_t(g_run->control) : int32_t(RunControl::Idle);
}

} // extern "C"
