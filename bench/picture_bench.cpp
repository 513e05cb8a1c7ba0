// Moving pictures.
//
// BM_PictureSteps64: how many motion steps a second the engine composes for a 64 x 64 picture
// crossing a 640 x 480 RUN window, on virtual time (one step per virtual millisecond, so the
// items are steps).
//
// BM_RealTimeMotion: Forward 100 of a picture pen at speed=100 on the real clock, which takes a
// second. Waiting for each clock tick either sleeps (as the engine does) or spins (a clock whose
// sleep returns at once, so the wait polls the time); the counters give the share of one core
// the process used and how far the motion ran over its second.

#include "builtins/commands.h"
#include "engine/canvas.h"
#include "engine/run.h"
#include "engine/test_support.h"

#include <QGuiApplication>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace {

constexpr SX_Size kClient{640, 480};

const std::string kSquarePicture = "Picture \"box\"\n"
                                   "  Color 0.2, 0.4, 0.8\n"
                                   "  Fill\n"
                                   "    Repeat 4\n"
                                   "      Forward 63\n"
                                   "      Left 90\n"
                                   "  Up\n"
                                   "  Goto 32, 32\n";

// A clock that never sleeps: waiting for its next millisecond polls it.
class SpinningClock final : public SX_Clock {
public:
    int64_t NowMs() override { return m_real.NowMs(); }
    void SleepMs(int64_t) override {}
    bool IsVirtual() const override { return false; }

private:
    SX_RealClock m_real;
};

// Runs [text] as the IDE would, with [clock].
std::string RunWith(SX_Clock& clock, const std::string& text) {
    SX_Environment env{TheCmdTable()};
    SX_RecordingHost host;
    SX_Preferences prefs;
    SX_CanvasSet surfaces;
    SX_WindowImages images(kClient);
    std::atomic<bool> upToDate{false};
    std::unique_ptr<SX_Program> startup;
    auto program = MakeProgram(env, std::string("bench.SX"), text, true);
    SX_RunState run(env, host, clock, prefs);
    BeginRunGraphics(run, surfaces,
                     {.canvasRect = {0, 0, kClient.width, kClient.height},
                      .window = &images.window(),
                      .canvas = &images.canvas(),
                      .canvasUpToDate = &upToDate});
    RunProgramStatements(run, *program, startup);
    EndRunGraphics(run);
    return run.Raised() ? run.errorMessage : std::string();
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_PictureSteps64(benchmark::State& state) {
    // Ten crossings of 500 pixels at a pixel a millisecond: 5000 steps.
    const std::string program = kSquarePicture +
                                "Pen picture=\"box\", speed=1000, end=0\nUp\nGoto -250, 0\nDown\n" +
                                "Repeat 5\n  Forward 500\n  Backward 500\n";
    int64_t steps = 0;
    for (auto _ : state) {
        SX_VirtualClock clock;
        const std::string error = RunWith(clock, program);
        if (!error.empty()) state.SkipWithError(error.c_str());
        steps += clock.NowMs();
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_PictureSteps64)->Unit(benchmark::kMillisecond);

template <typename Clock> void RealTimeMotion(benchmark::State& state) {
    const std::string program = kSquarePicture + "Pen picture=\"box\", speed=100\nForward 100\n";
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        Clock clock;
        const double cpuBefore = CpuSeconds();
        const int64_t before = clock.NowMs();
        const std::string error = RunWith(clock, program);
        if (!error.empty()) state.SkipWithError(error.c_str());
        wall += double(clock.NowMs() - before) / 1000;
        cpu += CpuSeconds() - cpuBefore;
    }
    state.counters["cpu_share"] = cpu / wall;
    state.counters["over_ms"] = (wall / double(state.iterations()) - 1) * 1000;
}

void BM_RealTimeMotionSleeping(benchmark::State& state) {
    RealTimeMotion<SX_RealClock>(state);
}
BENCHMARK(BM_RealTimeMotionSleeping)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RealTimeMotionSpinning(benchmark::State& state) {
    RealTimeMotion<SpinningClock>(state);
}
BENCHMARK(BM_RealTimeMotionSpinning)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
