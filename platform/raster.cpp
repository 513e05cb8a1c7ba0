// The arc mapping.

#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

SX_ArcAngles MapArc(SX_Rect box, SX_Point start, SX_Point end) {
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
    return {double(box.left),   double(box.top),           box.width() - 0.5,
            box.height() - 0.5, int(std::lround(a1 * 16)), int(std::lround(span * 16))};
}
