// Line drawing throughput: the platform layer's one-pixel lines (walked and painted as points)
// on one surface and mirrored into a second one that is shared with a reader, against a plain
// QPainter::drawLine loop on a QImage. Each iteration draws a spiral of 100000 segments on
// 640 x 480; the items per second are lines per second. Then the block transfers of picture
// steps, per 200 x 50 block.

#include "platform/frameimage.h"
#include "platform/mask.h"
#include "platform/sharedimage.h"
#include "platform/surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kSegments = 100000;
constexpr SX_Size kSize{640, 480};

// Points of a spiral from the centre to near the edge; segments are 1 to 12 pixels long.
const std::vector<SX_Point>& Spiral() {
    static const std::vector<SX_Point> points = [] {
        std::vector<SX_Point> p;
        for (int i = 0; i <= kSegments; ++i) {
            const double a = i * 0.05, r = 1 + 234.0 * i / kSegments;
            p.push_back({int(std::lround(320 + r * std::cos(a))), int(std::lround(240 - r * std::sin(a)))});
        }
        return p;
    }();
    return points;
}

// The spiral drawn on a surface of its own with lines [width] pixels wide.
void LayerSpiral(benchmark::State& state, int width) {
    const auto& points = Spiral();
    const std::unique_ptr<SX_Surface> surfaceOwner = NewSurface(kSize);
    SX_Surface& surface = *surfaceOwner;
    surface.SetLinePen({.width = width, .colour = {200, 0, 0}});
    for (auto _ : state) {
        surface.MoveTo(points[0]);
        for (int i = 1; i <= kSegments; ++i)
            surface.LineTo(points[size_t(i)]);
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void BM_LayerLines(benchmark::State& state) {
    LayerSpiral(state, 1);
}
BENCHMARK(BM_LayerLines)->Unit(benchmark::kMillisecond);

// The window surface shares its image with the GUI (a lock per primitive); the canvas mirrors it.
void BM_LayerLinesMirrored(benchmark::State& state) {
    const auto& points = Spiral();
    SX_SharedImage windowImage(kSize);
    const std::unique_ptr<SX_Surface> windowOwner = NewSurface(windowImage);
    SX_Surface& window = *windowOwner;
    const std::unique_ptr<SX_Surface> canvasOwner = NewSurface(kSize);
    SX_Surface& canvas = *canvasOwner;
    for (SX_Surface* s : {&window, &canvas})
        s->SetLinePen({.width = 1, .colour = {200, 0, 0}});
    for (auto _ : state) {
        window.MoveTo(points[0]);
        canvas.MoveTo(points[0]);
        for (int i = 1; i <= kSegments; ++i) {
            window.LineTo(points[size_t(i)]);
            canvas.LineTo(points[size_t(i)]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_LayerLinesMirrored)->Unit(benchmark::kMillisecond);

void BM_LayerWideLines(benchmark::State& state) {
    LayerSpiral(state, 3);
}
BENCHMARK(BM_LayerWideLines)->Unit(benchmark::kMillisecond);

// The spiral drawn by QPainter::drawLine on a plain image with [pen].
void QPainterSpiral(benchmark::State& state, const QPen& pen) {
    std::vector<QPoint> points;
    for (SX_Point p : Spiral())
        points.push_back({p.x, p.y});
    QImage image(kSize.width, kSize.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(pen);
    for (auto _ : state)
        for (int i = 1; i <= kSegments; ++i)
            painter.drawLine(points[size_t(i - 1)], points[size_t(i)]);
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void BM_QPainterDrawLine(benchmark::State& state) {
    QPainterSpiral(state, QPen(QColor(200, 0, 0), 1));
}
BENCHMARK(BM_QPainterDrawLine)->Unit(benchmark::kMillisecond);

void BM_QPainterWideDrawLine(benchmark::State& state) {
    QPainterSpiral(state, QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
BENCHMARK(BM_QPainterWideDrawLine)->Unit(benchmark::kMillisecond);

// Block transfers of a 200 x 50 picture-sized area, as a picture step makes them.
void BM_CopyBlock(benchmark::State& state) {
    const std::unique_ptr<SX_Surface> canvasOwner = NewSurface(kSize);
    SX_Surface& canvas = *canvasOwner;
    const std::unique_ptr<SX_Surface> windowOwner = NewSurface(kSize);
    SX_Surface& window = *windowOwner;
    for (auto _ : state)
        window.Copy({100, 100}, canvas, {300, 200, 500, 250});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyBlock);

void BM_FrameLaid(benchmark::State& state) {
    const std::unique_ptr<SX_Surface> pictureOwner = NewSurface({200, 50});
    SX_Surface& picture = *pictureOwner;
    picture.SetSolidBrush({0, 0, 200});
    const SX_Point shape[] = {{0, 25}, {100, 0}, {199, 25}, {100, 49}};
    picture.FillPolygon(shape);
    const SX_FrameImage frame(picture, {0, 0, 200, 50});
    const std::unique_ptr<SX_Surface> windowOwner = NewSurface(kSize);
    SX_Surface& window = *windowOwner;
    for (auto _ : state)
        frame.DrawOn(window, {100, 100});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameLaid);

void BM_NonWhiteLaidThroughMask(benchmark::State& state) {
    const std::unique_ptr<SX_Surface> canvasOwner = NewSurface(kSize);
    SX_Surface& canvas = *canvasOwner;
    const std::unique_ptr<SX_Surface> windowOwner = NewSurface(kSize);
    SX_Surface& window = *windowOwner;
    canvas.SetSolidBrush({0, 0, 200});
    const SX_Point shape[] = {{300, 225}, {400, 200}, {499, 225}, {400, 249}};
    canvas.FillPolygon(shape);
    for (auto _ : state) {
        const SX_Mask mask = SX_Mask::NonWhite(canvas, {300, 200, 500, 250});
        window.MaskedCopy({100, 100}, canvas, {300, 200, 500, 250}, mask, {0, 0});
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NonWhiteLaidThroughMask);

void BM_NonWhiteLaidAsFrame(benchmark::State& state) {
    const std::unique_ptr<SX_Surface> canvasOwner = NewSurface(kSize);
    SX_Surface& canvas = *canvasOwner;
    const std::unique_ptr<SX_Surface> windowOwner = NewSurface(kSize);
    SX_Surface& window = *windowOwner;
    canvas.SetSolidBrush({0, 0, 200});
    const SX_Point shape[] = {{300, 225}, {400, 200}, {499, 225}, {400, 249}};
    canvas.FillPolygon(shape);
    for (auto _ : state)
        SX_FrameImage(canvas, {300, 200, 500, 250}).DrawOn(window, {100, 100});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NonWhiteLaidAsFrame);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
