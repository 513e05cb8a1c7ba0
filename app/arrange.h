#pragma once
// Cascade and Tile as plain functions on rectangles. A window may want a size of its own (a RUN
// window its drawing's frame): it gets at least that where the area has room, and is moved back
// into the area when it would stick out.

#include <QRect>
#include <QSize>

#include <span>
#include <vector>

// Cascade: the windows from back to front, each [step] pixels lower and further right than the
// one behind it (starting again at the top left when the area runs out). A window wanting a
// size gets it; the others are as large as the area leaves after the offsets, but never less
// than half of it. [wanted] holds an invalid size for a window without a wish.
std::vector<QRect> CascadeRects(const QRect& area, int step, std::span<const QSize> wanted);

// Tile: [count] windows in a grid of about as many columns as rows that fills the area, the
// last row's windows sharing its whole width. Each has its own cell, whatever it would want:
// a RUN window scales its drawing to fit.
std::vector<QRect> TileRects(const QRect& area, int count);

// Where [moving] goes so that it is not under [fixed]: unchanged if they do not meet, else the
// widest strip of [area] beside [fixed] (left or right, then above or below) that holds [least].
// Unchanged when no strip does.
QRect BesideRect(const QRect& area, const QRect& fixed, const QRect& moving, const QSize& least);
