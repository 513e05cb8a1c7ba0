// Lines per second through the turtle engine: a program draws a spiral of 100000 segments with
// Forward and Right on a 640 x 480 RUN window, once onto the window image only and once
// mirrored into the canvas as well; beside it the same spiral drawn by a plain
// QPainter::drawLine loop on a QImage. Items per second are lines per second.
//
// The square spiral (100000 x Forward i * 0.004, Right 91, segments up to 400 pixels long) on an
// 800 x 600 window is the drawing speed that counts: the mirrored run draws every segment on the
// window and on the canvas, and "per_segment" is the time of one segment, to set beside one
// QPainter::drawLine of the same segment on an image of the surfaces' format.

#include "engine/canvas.h"
#include "engine/test_support.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A spiral: segment i is i x growth long, each followed by a right turn.
struct Spiral {
    int segments;
    double growth;
    double turnDegrees;
    SX_Size client;
};

constexpr Spiral kRound{100000, 0.000115, 2.8647889756541, {640, 480}}; // turns of 0.05 radians
constexpr Spiral kSquare{100000, 0.004, 91, {800, 600}};

std::string SpiralProgram(const Spiral& spiral) {
    return "Repeat i, 1, " + std::to_string(spiral.segments) + "\n  Forward i * " +
           std::to_string(spiral.growth) + "\n  Right " + std::to_string(spiral.turnDegrees) + "\n";
}

void CountSegments(benchmark::State& state, const Spiral& spiral) {
    state.SetItemsProcessed(state.iterations() * spiral.segments);
    state.counters["per_segment"] =
        benchmark::Counter(double(state.iterations()) * spiral.segments,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

enum class Mirror { Off, On };

void RunSpiral(benchmark::State& state, const Spiral& spiral, Mirror mirror) {
    const std::string program = SpiralProgram(spiral);
    const std::string expected = "outcome: finished\ni = " + std::to_string(spiral.segments) + "\n";
    SX_TestSession session;
    session.clientSize = spiral.client;
    if (mirror == Mirror::On) session.beforeRun = [](SX_RunState& run) { run.startMirroring(); };
    for (auto _ : state) {
        const std::string report = session.Run(program);
        if (report != expected) state.SkipWithError(report.c_str());
    }
    CountSegments(state, spiral);
}

// The same turtle path computed in C++, rounded as the engine rounds (halves away from zero), and
// drawn with QPainter::drawLine on one image of the surfaces' format: the drawing only.
void DrawWithQPainter(benchmark::State& state, const Spiral& spiral) {
    std::vector<QPoint> points;
    double x = spiral.client.width / 2, y = spiral.client.height / 2, heading = 0;
    points.push_back({int(x), int(y)});
    for (int i = 1; i <= spiral.segments; ++i) {
        x += i * spiral.growth * std::cos(heading);
        y -= i * spiral.growth * std::sin(heading);
        heading -= spiral.turnDegrees * M_PI / 180;
        points.push_back({int(std::lround(x)), int(std::lround(y))});
    }
    QImage image(spiral.client.width, spiral.client.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    for (auto _ : state)
        for (size_t i = 1; i < points.size(); ++i)
            painter.drawLine(points[i - 1], points[i]);
    CountSegments(state, spiral);
}

void BM_EngineSpiralWindowOnly(benchmark::State& state) {
    RunSpiral(state, kRound, Mirror::Off);
}
BENCHMARK(BM_EngineSpiralWindowOnly)->Unit(benchmark::kMillisecond);

void BM_EngineSpiralMirrored(benchmark::State& state) {
    RunSpiral(state, kRound, Mirror::On);
}
BENCHMARK(BM_EngineSpiralMirrored)->Unit(benchmark::kMillisecond);

void BM_QPainterSpiral(benchmark::State& state) {
    DrawWithQPainter(state, kRound);
}
BENCHMARK(BM_QPainterSpiral)->Unit(benchmark::kMillisecond);

void BM_SquareSpiralEngine(benchmark::State& state) {
    RunSpiral(state, kSquare, Mirror::Off);
}
BENCHMARK(BM_SquareSpiralEngine)->Unit(benchmark::kMillisecond);

void BM_SquareSpiralEngineMirrored(benchmark::State& state) {
    RunSpiral(state, kSquare, Mirror::On);
}
BENCHMARK(BM_SquareSpiralEngineMirrored)->Unit(benchmark::kMillisecond);

void BM_SquareSpiralQPainter(benchmark::State& state) {
    DrawWithQPainter(state, kSquare);
}
BENCHMARK(BM_SquareSpiralQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
