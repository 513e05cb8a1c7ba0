// Soak of the drawing record: endless animations run with the record on, as in the RUN window
// (a run thread with the real clock), for a time of the wall clock. Every tenth of it the run
// pauses and the record's bytes and the process's resident memory are printed; after the run
// the replay that the timeline prepares is made, and its snapshots are printed too. The record
// must stay within its ceiling however long the animation runs.
//
// ink_soak_bench runs each animation for 20 s; SX_INK_SOAK_SECONDS sets another time (1200 for
// the 20-minute soak). The exit status is 1 when a record passes its ceiling.

#include "bench/soak_support.h"
#include "builtins/commands.h"
#include "engine/inkrecord.h"
#include "engine/inkreplay.h"
#include "engine/runhost_iface.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "runhost/runthread.h"
#include "tools/runwindow.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kReports = 10;
constexpr double kMB = 1048576.0;
bool s_passed = false;

// Stays paused until the bench lets the run go on, as the environment does.
class PausingHost final : public SX_HeadlessHost {
public:
    void OnPaused(SX_Event&) override {}
};

struct Animation {
    const char* name;
    std::string text;
};

// A scene drawn again each frame: lines and a fill in changing colours, then [rest].
std::string Scene(const char* rest) {
    return std::string("a = 0\n"
                       "Repeat\n"
                       "  Clear 1, 1, 1\n"
                       "  Up\n"
                       "  Goto 0, 0, a\n"
                       "  Down\n"
                       "  Repeat k, 1, 12\n"
                       "    Color k / 12, 0.5, 1 - k / 12\n"
                       "    Forward 150\n"
                       "    Backward 150\n"
                       "    Right 30\n"
                       "  Fill 0.9, 0.6, 0.1\n"
                       "    Circle 20\n"
                       "    Forward 2 * 3.14159265358979 * 20\n"
                       "  Straight\n"
                       "  a = a + 3\n") +
           rest;
}

// What endless animations draw: the scene at 50 frames a second; a picture smeared from place
// to place between short lines of random colours; the scene with a changing text at full
// speed, which reaches the ceiling soon.
const Animation kAnimations[] = {
    {"frames", Scene("  Pause 0.02\n")},
    {"moving picture", "Picture \"ball\"\n"
                       "  Color 0.85, 0.1, 0.1\n"
                       "  Fill\n"
                       "    Circle 6\n"
                       "    Forward 2 * 3.14159265358979 * 6\n"
                       "  Straight\n"
                       "  Up\n"
                       "  Goto 0, 0\n"
                       "Pen name=\"line\"\n"
                       "Pen name=\"ball\", picture=\"ball\", speed=2000, end=1, trail=2\n"
                       "Repeat\n"
                       "  Pen name=\"ball\"\n"
                       "  Goto random(600) - 300, random(440) - 220\n"
                       "  Pen name=\"line\"\n"
                       "  Color random(1), random(1), random(1)\n"
                       "  Forward 4\n"
                       "  Right 23\n"},
    {"full speed", Scene("  Print a\n")},
};

void Soak(const Animation& animation, double seconds) {
    SX_Environment env{TheCmdTable()};
    SX_RealClock clock;
    SX_Preferences prefs;
    PausingHost host;
    SX_RunThread thread(env, clock, prefs);
    thread.Start();
    auto program = MakeProgram(env, std::string("/soak/") + animation.name + ".SX", animation.text, true);
    if (program->status != ProgramStatus::Good) {
        std::fprintf(stderr, "ink_soak_bench: %s does not compile\n", animation.name);
        std::exit(1);
    }
    SX_InkRecord record;
    SX_RunRequest request;
    request.program = program.get();
    request.host = &host;
    request.ink = &record;
    SX_HeadlessWindow window(640, 480);
    window.Bind(request);
    std::printf("%s (ceiling %.0f MB)\n", animation.name, double(record.ceiling()) / kMB);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    thread.PostRun(request);
    size_t peak = 0;
    for (int report = 1; report <= kReports && !request.done; ++report) {
        while (!request.done && elapsed() < report * seconds / kReports)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The run thread writes the record: it is read while the run is paused.
        if (!thread.PauseRun()) break;
        while (thread.state() == RunThreadState::Running)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        peak = std::max(peak, record.bytes());
        std::printf("  %7.1f s  record %6.1f MB  resident %7.1f MB  steps %10zu, %10zu folded\n", elapsed(),
                    double(record.bytes()) / kMB, ResidentMB(), record.total(), record.coarse());
        std::fflush(stdout);
        thread.ContinueRun();
    }
    thread.StopRun();
    while (!request.done)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (request.result.raised && request.result.kind == RunErrorKind::RunTime) {
        std::fprintf(stderr, "ink_soak_bench: run-time error: %s\n", request.result.message.c_str());
        std::exit(1);
    }
    thread.ReleaseRun(request);
    thread.StopRunThread();
    // What the timeline prepares once the run has ended.
    SX_InkReplay replay(record);
    const std::atomic<bool> stop{false};
    replay.KeepSnapshots(stop);
    std::printf(
        "  stopped    record %6.1f MB  resident %7.1f MB  replay snapshots %5.1f MB (one every %zu steps)\n",
        double(record.bytes()) / kMB, ResidentMB(), double(replay.snapshotBytes()) / kMB,
        replay.snapshotEvery());
    std::fflush(stdout);
    if (peak > record.ceiling()) {
        std::printf("  the record passed its ceiling: %.1f MB\n", double(peak) / kMB);
        s_passed = true;
    }
}

} // namespace

int main(int, char** argv) {
    const QByteArray setting = qgetenv("SX_INK_SOAK_SECONDS");
    const double seconds = setting.isEmpty() ? 20.0 : std::atof(setting.constData());
    SX_SoakApp app(argv[0]);
    std::printf("ink soak: each endless animation for %.0f s of the wall clock\n", seconds);
    for (const Animation& animation : kAnimations)
        Soak(animation, seconds);
    return s_passed ? 1 : 0;
}
