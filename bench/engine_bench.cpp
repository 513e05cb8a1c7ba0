// Lines per second through the turtle engine: a program draws a spiral of 100000 segments with
// Forward and Right on a 640 x 480 RUN window, once onto the window image only and once
// mirrored into the canvas as well; beside it the same spiral drawn by a plain
// QPainter::drawLine loop on a QImage. Items per second are lines per second.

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

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
