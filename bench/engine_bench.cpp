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

constexpr int kSegments = 100000;
constexpr double kGrowth = 0.000115;             // segment i is i x this long
constexpr double kTurnDegrees = 2.8647889756541; // 0.05 radians
constexpr SX_Size kClient{640, 480};

const std::string& SpiralProgram() {
    static const std::string text = "Repeat i, 1, " + std::to_string(kSegments) + "\n  Forward i * " +
                                    std::to_string(kGrowth) + "\n  Right " + std::to_string(kTurnDegrees) +
                                    "\n";
    return text;
}

enum class Mirror { Off, On };

void RunSpiral(benchmark::State& state, Mirror mirror) {
    SX_TestSession session;
    session.clientSize = kClient;
    if (mirror == Mirror::On) session.beforeRun = [](SX_RunState& run) { run.startMirroring(); };
    for (auto _ : state) {
        const std::string report = session.Run(SpiralProgram());
        if (report != "outcome: finished\ni = 100000\n") state.SkipWithError(report.c_str());
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void BM_EngineSpiralWindowOnly(benchmark::State& state) {
    RunSpiral(state, Mirror::Off);
}
BENCHMARK(BM_EngineSpiralWindowOnly)->Unit(benchmark::kMillisecond);

void BM_EngineSpiralMirrored(benchmark::State& state) {
    RunSpiral(state, Mirror::On);
}
BENCHMARK(BM_EngineSpiralMirrored)->Unit(benchmark::kMillisecond);

// The same turtle path, computed in C++ and drawn with QPainter::drawLine.
void BM_QPainterSpiral(benchmark::State& state) {
    std::vector<QPoint> points;
    double x = kClient.width / 2, y = kClient.height / 2, heading = 0;
    points.push_back({int(x), int(y)});
    for (int i = 1; i <= kSegments; ++i) {
        x += i * kGrowth * std::cos(heading);
        y -= i * kGrowth * std::sin(heading);
        heading -= kTurnDegrees * M_PI / 180;
        points.push_back({int(std::lround(x)), int(std::lround(y))});
    }
    QImage image(kClient.width, kClient.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    for (auto _ : state)
        for (int i = 1; i <= kSegments; ++i)
            painter.drawLine(points[size_t(i - 1)], points[size_t(i)]);
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_QPainterSpiral)->Unit(benchmark::kMillisecond);

constexpr int kSquareSegments = 100000;
constexpr double kSquareGrowth = 0.004;
constexpr double kSquareTurnDegrees = 91;
constexpr SX_Size kSquareClient{800, 600};

void SetPerSegment(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kSquareSegments);
    state.counters["per_segment"] =
        benchmark::Counter(double(state.iterations()) * kSquareSegments,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunSquareSpiral(benchmark::State& state, Mirror mirror) {
    const std::string program = "Repeat i, 1, " + std::to_string(kSquareSegments) + "\n  Forward i * " +
                                std::to_string(kSquareGrowth) + "\n  Right " +
                                std::to_string(kSquareTurnDegrees) + "\n";
    SX_TestSession session;
    session.clientSize = kSquareClient;
    if (mirror == Mirror::On) session.beforeRun = [](SX_RunState& run) { run.startMirroring(); };
    const std::string expected = "outcome: finished\ni = " + std::to_string(kSquareSegments) + "\n";
    for (auto _ : state) {
        const std::string report = session.Run(program);
        if (report != expected) state.SkipWithError(report.c_str());
    }
    SetPerSegment(state);
}

void BM_SquareSpiralEngine(benchmark::State& state) {
    RunSquareSpiral(state, Mirror::Off);
}
BENCHMARK(BM_SquareSpiralEngine)->Unit(benchmark::kMillisecond);

void BM_SquareSpiralEngineMirrored(benchmark::State& state) {
    RunSquareSpiral(state, Mirror::On);
}
BENCHMARK(BM_SquareSpiralEngineMirrored)->Unit(benchmark::kMillisecond);

// The pixels of the turtle path, as the engine rounds them (halves away from zero).
std::vector<QPoint> SquareSpiralPoints() {
    std::vector<QPoint> points;
    double x = kSquareClient.width / 2, y = kSquareClient.height / 2, heading = 0;
    points.push_back({int(x), int(y)});
    for (int i = 1; i <= kSquareSegments; ++i) {
        x += i * kSquareGrowth * std::cos(heading);
        y -= i * kSquareGrowth * std::sin(heading);
        heading -= kSquareTurnDegrees * M_PI / 180;
        points.push_back({int(std::lround(x)), int(std::lround(y))});
    }
    return points;
}

// Bare QPainter::drawLine of the same segments on one image, the drawing only.
void BM_SquareSpiralQPainter(benchmark::State& state) {
    const std::vector<QPoint> points = SquareSpiralPoints();
    QImage image(kSquareClient.width, kSquareClient.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    for (auto _ : state)
        for (size_t i = 1; i < points.size(); ++i)
            painter.drawLine(points[i - 1], points[i]);
    SetPerSegment(state);
}
BENCHMARK(BM_SquareSpiralQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
