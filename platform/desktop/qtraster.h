#pragma once
// The one-pixel line walk as the points Qt paints.

#include "platform/raster.h"

#include <QPoint>

#include <vector>

// Appends to [out] the pixels of the one-pixel line from [from] towards [to], in the order of the
// walk.
void WalkLine(SX_Point from, SX_Point to, std::vector<QPoint>& out);
