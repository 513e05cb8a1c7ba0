#pragma once
// Conversions between the drawing layer's value types and Qt's, for the platform sources only.

#include "platform/drawtypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>

inline QPoint ToQPoint(SX_Point p) {
    return {p.x, p.y};
}
inline QRect ToQRect(SX_Rect r) {
    return {r.left, r.top, r.width(), r.height()};
}
inline QRgb ToQRgb(SX_Rgb c) {
    return qRgb(c.r, c.g, c.b);
}
inline QColor ToQColor(SX_Rgb c) {
    return {c.r, c.g, c.b};
}
inline SX_Rgb FromQRgb(QRgb c) {
    return {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))};
}
