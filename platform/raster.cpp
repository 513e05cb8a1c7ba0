// The one-pixel line walk and the arc mapping.
//
// The walk steps along the major axis and tracks the minor offset with an integer error term, so
// ties are decided exactly: the offset o at step k is ceil(k*d/D - 1/2), which rounds an exact half
// towards the smaller coordinate for both signs of the slope.

#include "platform/raster.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

void WalkLine(SX_Point from, SX_Point to, std::vector<QPoint>& out) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    const int steps = std::abs(major);
    if (steps == 0) return;
    const int majorStep = major > 0 ? 1 : -1;
    const int minorStep = minor > 0 ? 1 : -1;
    const int64_t twiceMinor = 2 * int64_t(std::abs(minor));
    const int64_t twiceSteps = 2 * int64_t(steps);
    // Going towards smaller coordinates, a tie (error exactly 0) already takes the step.
    const bool stepOnTie = minor < 0;
    int64_t error = -steps;
    int m = xMajor ? from.x : from.y;
    int n = xMajor ? from.y : from.x;
    out.reserve(out.size() + size_t(steps));
    for (int k = 0; k < steps; ++k) {
        out.push_back(xMajor ? QPoint(m, n) : QPoint(n, m));
        m += majorStep;
        error += twiceMinor;
        if (error > 0 || (stepOnTie && error == 0)) {
            n += minorStep;
            error -= twiceSteps;
        }
    }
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
