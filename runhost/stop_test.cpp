// Stop ends a run promptly in every kind of wait and loop: the time from the request to the
// run's end is measured on the real clock for each and printed. The bound is generous, for
// loaded machines; the figures are what to look at.

#include "builtins/commands.h"
#include "runhost/runthread.h"

#include "engine/report.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/test_wave.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Answers form() only when Stop closes it, as a user who never answers.
class DialogHost final : public SX_HeadlessHost {
public:
    std::optional<std::vector<std::string>> AskForm(const std::string&, const std::vector<std::string>&,
                                                    SX_FormPlace&) override {
        std::unique_lock lock(m_mutex);
        m_open = true;
        m_changed.wait(lock, [this] { return !m_open; });
        return std::nullopt;
    }
    void CloseDialogs() override {
        std::lock_guard lock(m_mutex);
        m_open = false;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

struct StopCase {
    const char* kind;
    const char* program;
};

const StopCase kCases[] = {
    {"statements in a tight loop", "x = 0\nWhile 1\n  x = x + 1\n"},
    {"a loop whose body is a function definition", "While 1\n  Function f()\n    x = 1\n"},
    {"Pause", "Pause 100\n"},
    {"a picture motion", "Picture \"dot\"\n  Forward 3\nPen picture=\"dot\", speed=1\nForward 1000\n"},
    {"a timed Curve",
     "Picture \"dot\"\n  Forward 3\nPen picture=\"dot\", duration=100\nCurve t, 0, t, 0, 100\n"},
    {"get_char with a time-out", "k = get_char(100)\nx = 1\n"},
    {"get_char without a time-out, polled", "While 1\n  k = get_char(0)\n"},
    {"a waiting Sound", "Sound \"long\"\n"},
    {"a long Repeat in a function called from exec()",
     "y = 0\nr = exec(\"Function spin()\\n  Repeat\\n    y = y + 1\\nspin()\\n\")\n"},
    {"the run waits for a dialog's answer", "f = form(\"Name?\", [\"name\"])\nx = 1\n"},
    // Long loops inside one statement.
    {"a Curve of many steps", "Curve t*100, t*50, t, 0, 1e7, 1e-3\n"},
    {"a Print of many lines", "t = \"a\\n\"\nRepeat 22\n  t = t . t\nPrint t\n"},
};

class Stop : public testing::TestWithParam<StopCase> {};

TEST_P(Stop, EndsTheRunPromptly) {
    SX_Environment env{TheCmdTable()};
    SX_RealClock clock;
    SX_Preferences prefs;
    DialogHost host;
    PutSound(env.sounds, "long", TestWaveOfMs(100000));
    SX_RunThread thread(env, clock, prefs);
    thread.Start();
    auto program = MakeProgram(env, std::string("/virtual/stop.SX"), GetParam().program, true);
    ASSERT_EQ(program->status, ProgramStatus::Good);
    SX_RunRequest request;
    request.program = program.get();
    request.host = &host;
    thread.PostRun(request);
    // Well into its wait or loop.
    std::this_thread::sleep_for(300ms);
    ASSERT_FALSE(request.done.load());

    // The request is made on a thread of its own, as the IDE's Stop is; the time runs from the
    // moment it is made.
    std::atomic<bool> go{false};
    std::atomic<Clock::rep> asked{0};
    std::thread stopper([&] {
        while (!go)
            std::this_thread::yield();
        asked = Clock::now().time_since_epoch().count();
        thread.StopRun();
    });
    go = true;
    const Clock::time_point limit = Clock::now() + 10s;
    while (!request.done.load() && Clock::now() < limit)
        std::this_thread::sleep_for(50us);
    const Clock::time_point ended = Clock::now();
    stopper.join();
    const double ms =
        std::chrono::duration<double, std::milli>(ended - Clock::time_point(Clock::duration(asked.load())))
            .count();
    std::printf("stop: %-48s %7.2f ms\n", GetParam().kind, ms);
    ASSERT_TRUE(request.done.load());
    EXPECT_EQ(request.outcome, RunOutcome::Stopped) << "stopped by the user";
    EXPECT_LT(ms, 1000.0);
    thread.ReleaseRun(request);
    thread.StopRunThread();
}

INSTANTIATE_TEST_SUITE_P(EveryWait, Stop, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             std::string name;
                             for (const char* c = info.param.kind; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
