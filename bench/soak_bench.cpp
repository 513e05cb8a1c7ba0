// Soak: long use in one process stays flat. The animated examples run again and again for an
// hour of virtual time each, and a drawing program runs a thousand times; the process's
// resident memory and the heap in use are printed after the first minute (or the first runs)
// and at the end. The run thread's surfaces, stores, tables and pens must be reused or freed.
//
// soak_bench [HOURS]: HOURS of virtual time for each animation (default 1).

#include "bench/soak_support.h"
#include "builtins/commands.h"
#include "engine/runhost_iface.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "runhost/runthread.h"
#include "tools/runwindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int64_t kMinuteMs = 60 * 1000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int kDrawingRuns = 1000;
// Runs after which the drawing soak takes its first measure: caches and surfaces are made.
constexpr int kDrawingWarmRuns = 10;
// Growth of the resident memory beyond this fails the soak (its exit status is 1).
constexpr double kMaxGrowthMB = 8;
bool s_grew = false;

struct Memory {
    double residentMB = 0;
    double heapMB = 0;
};

Memory Measure() {
    return {ResidentMB(), HeapMB()};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs programs one after the other on one run thread, as sxrun does.
class Soak {
public:
    Soak() : m_thread(m_env, m_clock, m_prefs) { m_thread.Start(); }
    ~Soak() { m_thread.StopRunThread(); }

    std::unique_ptr<SX_Program> Compile(const std::string& example) {
        const std::string path = std::string(SX_SOURCE_DIR) + "/examples/" + example;
        auto program = MakeProgram(m_env, path, ReadFile(path), true);
        if (program->status != ProgramStatus::Good) {
            std::fprintf(stderr, "soak_bench: %s does not compile\n", path.c_str());
            std::exit(1);
        }
        return program;
    }

    void Run(SX_Program& program) {
        SX_RunRequest request;
        request.program = &program;
        request.host = &m_host;
        SX_HeadlessWindow window(640, 480);
        window.Bind(request);
        m_thread.PostRun(request);
        while (!request.done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (request.result.raised && request.result.kind == RunErrorKind::RunTime) {
            std::fprintf(stderr, "soak_bench: run-time error: %s\n", request.result.message.c_str());
            std::exit(1);
        }
        m_thread.ReleaseRun(request);
    }

    int64_t NowMs() { return m_clock.NowMs(); }

private:
    SX_Environment m_env{TheCmdTable()};
    SX_VirtualClock m_clock;
    SX_Preferences m_prefs;
    SX_HeadlessHost m_host;
    SX_RunThread m_thread;
};

void Report(const char* what, const Memory& first, const Memory& last, const char* firstLabel,
            double seconds) {
    std::printf("%-22s resident %8.1f MB after %-12s %8.1f MB at the end (%+6.1f MB); heap %7.1f -> %7.1f MB "
                "(%+6.1f MB); %6.1f s\n",
                what, first.residentMB, firstLabel, last.residentMB, last.residentMB - first.residentMB,
                first.heapMB, last.heapMB, last.heapMB - first.heapMB, seconds);
    std::fflush(stdout);
    if (last.residentMB - first.residentMB > kMaxGrowthMB) s_grew = true;
}

void Animation(const char* example, double hours) {
    Soak soak;
    auto program = soak.Compile(example);
    const auto start = std::chrono::steady_clock::now();
    Memory first;
    bool measured = false;
    int runs = 0;
    const auto end = int64_t(hours * double(kHourMs));
    while (soak.NowMs() < end) {
        soak.Run(*program);
        ++runs;
        if (!measured && soak.NowMs() >= kMinuteMs) {
            first = Measure();
            measured = true;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(example, first, Measure(), "a minute", seconds);
    std::printf("%-22s %d runs, %.1f virtual minutes\n", "", runs, double(soak.NowMs()) / kMinuteMs);
}

void Drawing(const char* example) {
    Soak soak;
    auto program = soak.Compile(example);
    const auto start = std::chrono::steady_clock::now();
    Memory first;
    for (int run = 1; run <= kDrawingRuns; ++run) {
        soak.Run(*program);
        if (run == kDrawingWarmRuns) first = Measure();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(example, first, Measure(), "10 runs", seconds);
}

} // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 1.0;
    SX_SoakApp app(argv[0]);
    std::printf("soak: %.2f virtual hour(s) of each animation, %d runs of a drawing\n", hours, kDrawingRuns);
    Animation("bouncing_ball.SX", hours);
    Animation("walking.SX", hours);
    Drawing("house.SX");
    return s_grew ? 1 : 0;
}
