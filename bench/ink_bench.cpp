// The drawing history on the 100000-segment spiral: a run with and without the record (the
// record's cost is the ratio of the two), the record's size per primitive, the lookup of the
// primitive under a pixel and the time to show a timeline position; and the size per primitive
// of nested loops, whose passes the record keeps too.

#include "engine/canvas.h"
#include "engine/inkrecord.h"
#include "engine/inkreplay.h"
#include "engine/test_support.h"

#include <QGuiApplication>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kSegments = 100000;
constexpr SX_Size kClient{640, 480};

// The spiral of engine_bench: segment i is i x 0.000115 long, turning 0.05 radians.
const std::string& SpiralProgram() {
    static const std::string text =
        "Repeat i, 1, " + std::to_string(kSegments) + "\n  Forward i * 0.000115\n  Right 2.8647889756541\n";
    return text;
}

enum class Record { Off, On };

void RunSpiral(benchmark::State& state, Record record) {
    SX_TestSession session;
    session.clientSize = kClient;
    SX_InkRecord ink;
    if (record == Record::On)
        session.beforeRun = [&](SX_RunState& run) {
            ink.Clear(kClient);
            run.ink = &ink;
        };
    for (auto _ : state) {
        const std::string report = session.Run(SpiralProgram());
        if (report != "outcome: finished\ni = 100000\n") state.SkipWithError(report.c_str());
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
    if (record == Record::On) {
        state.counters["primitives"] = double(ink.total());
        state.counters["bytes_per_primitive"] =
            double(ink.bytes()) / double(std::max<size_t>(1, ink.total()));
    }
}

void BM_InkSpiralNotRecorded(benchmark::State& state) {
    RunSpiral(state, Record::Off);
}
BENCHMARK(BM_InkSpiralNotRecorded)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_InkSpiralRecorded(benchmark::State& state) {
    RunSpiral(state, Record::On);
}
BENCHMARK(BM_InkSpiralRecorded)->Unit(benchmark::kMillisecond)->MinTime(3);

// About 100000 primitives drawn by nested loops: inner loops run alike (squares), inner loops
// growing by a pass each time (a triangle), and short inner loops of changing length.
const char* const kNestedLoops[] = {
    "Repeat 25000\n  Repeat side, 1, 4\n    Forward 30\n    Right 90\n  Right 7\n",
    "Repeat i, 1, 446\n  Repeat j, 1, i\n    Forward 1\n    Right 1\n",
    "Repeat i, 1, 50000\n  Repeat j, 1, 1 + (i % 3)\n    Forward 1\n    Right 3\n",
};

void BM_InkNestedLoopsRecorded(benchmark::State& state) {
    SX_TestSession session;
    session.clientSize = kClient;
    SX_InkRecord ink;
    session.beforeRun = [&](SX_RunState& run) {
        ink.Clear(kClient);
        run.ink = &ink;
    };
    for (auto _ : state) {
        const std::string report = session.Run(kNestedLoops[state.range(0)]);
        if (!report.starts_with("outcome: finished")) state.SkipWithError(report.c_str());
    }
    state.counters["primitives"] = double(ink.total());
    state.counters["bytes_per_primitive"] = double(ink.bytes()) / double(std::max<size_t>(1, ink.total()));
}
BENCHMARK(BM_InkNestedLoopsRecorded)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One recorded spiral for the lookups and the timeline.
const SX_InkRecord& SpiralRecord() {
    static SX_TestSession session;
    static SX_InkRecord ink;
    static bool made = false;
    if (!made) {
        session.clientSize = kClient;
        session.beforeRun = [&](SX_RunState& run) {
            ink.Clear(kClient);
            run.ink = &ink;
        };
        session.Run(SpiralProgram());
        made = true;
    }
    return ink;
}

// The topmost primitive under a random pixel (the worst case is a pixel nothing drew on,
// which looks at every primitive).
void BM_InkLookup(benchmark::State& state) {
    const SX_InkRecord& ink = SpiralRecord();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, kClient.width - 1), y(0, kClient.height - 1);
    size_t found = 0;
    for (auto _ : state) {
        const std::optional<size_t> hit = ink.HitTest({x(random), y(random)});
        found += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["found_share"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_InkLookup)->Unit(benchmark::kMicrosecond);

void BM_InkLookupEmptyCorner(benchmark::State& state) {
    const SX_InkRecord& ink = SpiralRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(ink.HitTest({0, 0}));
}
BENCHMARK(BM_InkLookupEmptyCorner)->Unit(benchmark::kMicrosecond);

// A random timeline position, once the first pass has kept its snapshots.
void BM_InkTimelinePosition(benchmark::State& state) {
    const SX_InkRecord& ink = SpiralRecord();
    SX_InkReplay replay(ink);
    replay.At(ink.total());
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> position(0, ink.total());
    for (auto _ : state)
        benchmark::DoNotOptimize(replay.At(position(random)).constBits());
}
BENCHMARK(BM_InkTimelinePosition)->Unit(benchmark::kMillisecond);

// The first position shown after a run: the far end, drawing every primitive once.
void BM_InkTimelineFirstPass(benchmark::State& state) {
    const SX_InkRecord& ink = SpiralRecord();
    for (auto _ : state) {
        SX_InkReplay replay(ink);
        benchmark::DoNotOptimize(replay.At(ink.total()).constBits());
    }
}
BENCHMARK(BM_InkTimelineFirstPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
