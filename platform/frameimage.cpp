// Frames ready to draw.
//
// A surface's image is read through a reference: a copy of a QImage that a painter is drawing
// on is a deep copy of all of it.

#include "platform/frameimage.h"

#include "platform/drawtarget.h"
#include "platform/qtconvert.h"
#include "platform/surface.h"

namespace {

// Reads [rect] of [rgb], which is Format_RGB32.
QImage TransparentWhere(const QImage& rgb, const QRect& rect) {
    QImage frame(rect.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(0);
    const QRect inside = rect & rgb.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y - rect.top()));
        for (int x = inside.left(); x <= inside.right(); ++x)
            out[x - rect.left()] = (in[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0u : (in[x] | 0xFF000000u);
    }
    return frame;
}

} // namespace

SX_FrameImage::SX_FrameImage(const QImage& onWhite)
    : m_image(TransparentWhere(onWhite.convertToFormat(QImage::Format_RGB32), onWhite.rect())) {}

SX_FrameImage::SX_FrameImage(const SX_Surface& surface, SX_Rect rect)
    : m_image(TransparentWhere(surface.image(), ToQRect(rect))) {}

bool SX_FrameImage::inkAt(SX_Point p) const {
    if (!m_image.valid(p.x, p.y)) return false;
    return qAlpha(m_image.pixel(p.x, p.y)) != 0;
}

void SX_FrameImage::DrawOn(SX_DrawTarget& target, SX_Point topLeft) const {
    target.DrawImage(topLeft, m_image);
}

void SX_FrameImage::DrawOpaqueOn(SX_DrawTarget& target, SX_Point topLeft) const {
    target.FillRect({topLeft.x, topLeft.y, topLeft.x + m_image.width(), topLeft.y + m_image.height()},
                    kRgbWhite);
    target.DrawImage(topLeft, m_image);
}
