// The one-pixel line walk into a list of points, and the arc mapping.

#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

void WalkLine(SX_Point from, SX_Point to, std::vector<QPoint>& out) {
    out.reserve(out.size() + size_t(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    ForEachLinePixel(from, to, QPoint(from.x, from.y), QPoint(1, 0), QPoint(0, 1),
                     [&](QPoint p) { out.push_back(p); });
}

SX_QtArc MapArc(SX_Rect box, SX_Point start, SX_Point end) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    // Qt's angles are those of the circle before it is stretched into the ellipse, so the rays are
    // measured on the box scaled to a circle; for a square box this is the plain angle.
    const double rx = box.width() > 0 ? box.width() / 2.0 : 1.0;
    const double ry = box.height() > 0 ? box.height() / 2.0 : 1.0;
    auto degrees = [&](SX_Point p) {
        return std::atan2(-(p.y - cy) / ry, (p.x - cx) / rx) * 180 / std::numbers::pi;
    };
    const double a1 = degrees(start);
    double span = std::fmod(degrees(end) - a1, 360.0);
    if (span <= 0) span += 360;
    // The -0.5 brings the aliased outline's right and bottom in by one pixel, to right-1 and bottom-1.
    return {QRectF(box.left, box.top, box.width() - 0.5, box.height() - 0.5), int(std::lround(a1 * 16)),
            int(std::lround(span * 16))};
}
