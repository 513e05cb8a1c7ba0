#pragma once
// Pixel rules that Qt's own primitives do not follow: which pixels make a one-pixel line, and how
// an arc given by a box and two points becomes Qt's rectangle and 1/16-degree angles.

#include "platform/drawtypes.h"

#include <QPoint>
#include <QRectF>

#include <vector>

// Appends to [out] the pixels of the one-pixel line from [from] towards [to]: [from] is drawn, [to]
// is left out, and each pixel is the nearest to the true line, an exact tie going to the smaller
// coordinate.
void WalkLine(SX_Point from, SX_Point to, std::vector<QPoint>& out);

// An arc as QPainter::drawArc takes it.
struct SX_QtArc {
    QRectF rect;
    int startAngle16 = 0; // 1/16 degree, counter-clockwise from 3 o'clock
    int spanAngle16 = 0;  // 1/16 degree, positive (counter-clockwise), 5760 for a full ellipse
};

// The arc of the ellipse inscribed in [box] that runs counter-clockwise from the ray through
// [start] to the ray through [end]; rays that coincide give the whole ellipse. Drawn with an aliased
// pen, the ellipse covers columns box.left..box.right-1 and rows box.top..box.bottom-1.
SX_QtArc MapArc(SX_Rect box, SX_Point start, SX_Point end);
