// Cascade and Tile.

#include "app/arrange.h"

#include <algorithm>
#include <cmath>

namespace {

// [r] moved (never shrunk further) so that it lies inside [area] as far as it fits.
QRect KeepInside(QRect r, const QRect& area) {
    r.setSize(r.size().boundedTo(area.size()));
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

} // namespace

std::vector<QRect> CascadeRects(const QRect& area, int step, std::span<const QSize> wanted) {
    const int n = int(wanted.size());
    std::vector<QRect> rects;
    if (n == 0) return rects;
    step = std::max(step, 1);
    const int offsets = (n - 1) * step;
    const QSize base(std::max(area.width() - offsets, area.width() / 2),
                     std::max(area.height() - offsets, area.height() / 2));
    // How many steps down fit before a window of the base size would leave the area.
    const int places = std::max(1, (area.height() - base.height()) / step + 1);
    for (int i = 0; i < n; ++i) {
        const int k = i % places;
        const QSize size = wanted[size_t(i)].isValid() ? wanted[size_t(i)] : base;
        rects.push_back(KeepInside(QRect(area.topLeft() + QPoint(k * step, k * step), size), area));
    }
    return rects;
}

std::vector<QRect> TileRects(const QRect& area, int count) {
    const int n = count;
    std::vector<QRect> rects;
    if (n == 0) return rects;
    const int columns = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        // The last row may hold fewer windows; they share its width.
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        const int column = i % columns;
        const int left = area.width() * column / inRow;
        const int right = area.width() * (column + 1) / inRow;
        const int top = area.height() * row / rows;
        const int bottom = area.height() * (row + 1) / rows;
        rects.emplace_back(area.left() + left, area.top() + top, right - left, bottom - top);
    }
    return rects;
}

QRect BesideRect(const QRect& area, const QRect& fixed, const QRect& moving, const QSize& least) {
    if (!moving.intersects(fixed)) return moving;
    const QRect strips[] = {
        QRect(QPoint(area.left(), area.top()), QPoint(fixed.left() - 1, area.bottom())),
        QRect(QPoint(fixed.right() + 1, area.top()), QPoint(area.right(), area.bottom())),
        QRect(QPoint(area.left(), area.top()), QPoint(area.right(), fixed.top() - 1)),
        QRect(QPoint(area.left(), fixed.bottom() + 1), QPoint(area.right(), area.bottom())),
    };
    // Side by side first: the larger of left and right, then of above and below.
    for (int pair = 0; pair < 4; pair += 2) {
        const QRect* best = nullptr;
        for (const QRect& strip : std::span(strips + pair, 2))
            if (strip.width() >= least.width() && strip.height() >= least.height() &&
                (!best || strip.width() * strip.height() > best->width() * best->height()))
                best = &strip;
        if (best) return *best;
    }
    return moving;
}
