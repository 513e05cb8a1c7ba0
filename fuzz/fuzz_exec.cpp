// exec() of any text inside a run: it compiles and runs, or returns a compile message, or
// records a run-time error; it never crashes. Loops are bounded by the repeat limit and by a
// Stop that a watchdog posts when a run takes too long, as the user interface would; values
// by a memory budget well below the fuzzer's own memory limit.

#include "builtins/commands.h"
#include "core/budget.h"
#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/eval.h"
#include "lang/parser.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

// How long one input may run before the watchdog asks it to stop.
constexpr auto kRunTimeLimit = std::chrono::milliseconds(25);
// Retry interval while the request slot is taken (a pause of Debug).
constexpr auto kRetryInterval = std::chrono::milliseconds(10);

// Posts Stop into the armed run once its time is up; lives until the process ends.
class Watchdog {
public:
    Watchdog() {
        std::thread([this] { Loop(); }).detach();
    }

    void Arm(SX_RunState& run) {
        std::lock_guard lock(m_mutex);
        m_run = &run;
        m_deadline = std::chrono::steady_clock::now() + kRunTimeLimit;
        m_changed.notify_all();
    }
    void Disarm() {
        std::lock_guard lock(m_mutex);
        m_run = nullptr;
    }

private:
    void Loop() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_run) {
                m_changed.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() < m_deadline) {
                m_changed.wait_until(lock, m_deadline);
                continue;
            }
            // The run cannot end while the lock is held: Disarm waits for it.
            if (m_run->requests.Post({UiRequestKind::Stop, nullptr}))
                m_run = nullptr;
            else
                m_deadline = std::chrono::steady_clock::now() + kRetryInterval;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    SX_RunState* m_run = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
};

} // namespace

// Programs draw text, which needs a GUI application; the offscreen platform shows nothing.
// The font machinery is set up here, before any input, so what it keeps for the process is not
// taken for an input's leak.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0 ? (*argv)[0] : nullptr), nullptr};
    static QGuiApplication* app = new QGuiApplication(qtArgc, qtArgv);
    (void)app;
    (void)QFontMetrics(QFont()).ascent();
    return 0;
}

// fontconfig keeps its caches until the process ends, without freeing them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Watchdog* watchdog = new Watchdog;
    static SX_ObjNode* call = [] {
        auto* root = new SX_ObjNode;
        if (!ParseString(*root, "exec(T)", TheCmdTable()).empty()) __builtin_trap();
        return root;
    }();

    // Strings end at the first zero byte.
    const char* text = reinterpret_cast<const char*>(data);
    std::string program(text, strnlen(text, size));

    // A fresh environment each time: functions that one input defines must not leak into the next.
    SX_Environment env{TheCmdTable()};
    SX_HeadlessHost host;
    SX_VirtualClock clock;
    SX_Preferences prefs;
    prefs.limits.repeatLoopLimitOn = true;
    prefs.limits.repeatLoopLimit = 1000;
    prefs.limits.callNestingLimitOn = true;
    prefs.limits.callNestingLimit = 200;
    prefs.memoryLimitMB = 256;
    SX_RunState run(env, host, clock, prefs);
    // Finding the main thread's stack reads the process's memory map: once is enough.
    static const uintptr_t stackLimit = CurrentStackLimit();
    run.stackLimit = stackLimit;
    run.SetGlobal("T", SX_Var::MakeString(std::move(program)));
    // The call is parsed once, and linked to each fresh environment's names.
    LinkExpression(env, *call);

    SX_MemoryBudget budget(prefs.MemoryLimitBytes(),
                           [&run](int64_t reached) { RaiseMemoryError(run, reached); });
    watchdog->Arm(run);
    SX_VarPtr result = EvalToVar(run, *call);
    watchdog->Disarm();
    if (result && !run.Raised()) (void)ValueDisplayText(*result);
    return 0;
}
