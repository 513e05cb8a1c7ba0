#pragma once
// Pixel rules that a toolkit's own primitives do not follow: which pixels make a one-pixel line,
// and how an arc given by a box and two points becomes an ellipse's rectangle and 1/16-degree
// angles.

#include "platform/drawtypes.h"

#include <cstdint>
#include <cstdlib>

// Walks the one-pixel line from [from] towards [to]: [from] is drawn, [to] is left out, and each
// pixel is the nearest to the true line, an exact tie going to the smaller coordinate. [plot] is
// called with the position of each pixel: [start] for [from], then moved by [xUnit] or [yUnit]
// (one pixel right or down) and their negatives, so a position may be a point or an offset into
// an image's rows.
//
// The walk steps along the major axis and tracks the minor offset with an integer error term, so
// ties are decided exactly: the offset o at step k is ceil(k*d/D - 1/2), which rounds an exact half
// towards the smaller coordinate for both signs of the slope.
template <typename Position, typename Plot>
void ForEachLinePixel(SX_Point from, SX_Point to, Position start, Position xUnit, Position yUnit,
                      Plot&& plot) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    const int steps = std::abs(major);
    const Position majorUnit = xMajor ? xUnit : yUnit;
    const Position minorUnit = xMajor ? yUnit : xUnit;
    const Position majorMove = major > 0 ? majorUnit : -majorUnit;
    const Position minorMove = minor > 0 ? minorUnit : -minorUnit;
    const int64_t twiceMinor = 2 * int64_t(std::abs(minor));
    const int64_t twiceSteps = 2 * int64_t(steps);
    // Going towards smaller coordinates, a tie (error exactly 0) already takes the step.
    const int64_t tieTakes = minor < 0 ? 1 : 0;
    int64_t error = -steps;
    Position at = start;
    for (int k = 0; k < steps; ++k) {
        plot(at);
        at += majorMove;
        error += twiceMinor;
        if (error + tieTakes > 0) {
            at += minorMove;
            error -= twiceSteps;
        }
    }
}

// An arc as an aliased painter draws it: the rectangle of its ellipse and its angles.
struct SX_ArcAngles {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int startAngle16 = 0; // 1/16 degree, counter-clockwise from 3 o'clock
    int spanAngle16 = 0;  // 1/16 degree, positive (counter-clockwise), 5760 for a full ellipse
};

// The arc of the ellipse inscribed in [box] that runs counter-clockwise from the ray through
// [start] to the ray through [end]; rays that coincide give the whole ellipse. Drawn with an aliased
// pen, the ellipse covers columns box.left..box.right-1 and rows box.top..box.bottom-1.
SX_ArcAngles MapArc(SX_Rect box, SX_Point start, SX_Point end);
