// The browser's soft raster compiled natively against the desktop target, on the primitives
// whose pixels it takes from the desktop's rules: wide lines with round caps and circles one
// and more pixels wide. Items per second are primitives per second.

#include "platform/browser/test_softsurface.h"
#include "platform/surface.h"

#include <QGuiApplication>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr SX_Size kSize{640, 480};

std::unique_ptr<SX_Surface> Target(bool soft) {
    if (soft) return std::make_unique<SoftSurface>(kSize, kRgbWhite);
    return NewSurface(kSize, kRgbWhite);
}

// Segments of 1 to 40 pixels turning about the centre, as a program's moves draw them.
void BM_WideLines(benchmark::State& state) {
    const auto target = Target(state.range(0) != 0);
    target->SetLinePen({.width = int(state.range(1))});
    int i = 0;
    for (auto _ : state) {
        const double a = i * 0.37;
        const int length = 1 + i % 40;
        target->MoveTo({320, 240});
        target->LineTo(
            {320 + int(std::lround(length * std::cos(a))), 240 + int(std::lround(length * std::sin(a)))});
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WideLines)->ArgNames({"soft", "width"})->ArgsProduct({{0, 1}, {2, 5}});

// Whole circles of radius 4 to 100.
void BM_Circles(benchmark::State& state) {
    const auto target = Target(state.range(0) != 0);
    target->SetLinePen({.width = int(state.range(1))});
    int i = 0;
    for (auto _ : state) {
        const int r = 4 + i % 97;
        const SX_Rect box{320 - r, 240 - r, 321 + r, 241 + r};
        target->Arc(box, {box.right, 240}, {box.right, 240});
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Circles)->ArgNames({"soft", "width"})->ArgsProduct({{0, 1}, {1, 2, 5}});

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
