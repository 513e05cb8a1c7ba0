// Frames ready to draw.
//
// A surface's image is read through a reference, not copied.

#include "platform/frameimage.h"

#include "platform/drawtarget.h"
#include "platform/surface.h"

#include <algorithm>

namespace {

// [rect] of the opaque [rgb], transparent where white.
SX_Image TransparentWhere(const SX_Image& rgb, SX_Rect rect) {
    SX_Image frame({rect.width(), rect.height()}, 0, SX_Image::Format::PremultipliedAlpha);
    const int left = std::max(rect.left, 0), right = std::min(rect.right, rgb.width());
    const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, rgb.height());
    // The frame's own pixels, written row by row without a check of their sharing in each.
    std::uint32_t* const pixels = frame.bits();
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* in = rgb.row(y);
        std::uint32_t* out = pixels + std::size_t(y - rect.top) * std::size_t(frame.width());
        for (int x = left; x < right; ++x)
            out[x - rect.left] = (in[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0u : (in[x] | 0xFF000000u);
    }
    return frame;
}

} // namespace

SX_FrameImage::SX_FrameImage(const SX_Image& onWhite)
    : m_image(TransparentWhere(onWhite, {0, 0, onWhite.width(), onWhite.height()})) {}

SX_FrameImage::SX_FrameImage(const SX_Surface& surface, SX_Rect rect)
    : m_image(TransparentWhere(surface.image(), rect)) {}

void SX_FrameImage::DrawOn(SX_DrawTarget& target, SX_Point topLeft) const {
    target.DrawImage(topLeft, m_image);
}

void SX_FrameImage::DrawOpaqueOn(SX_DrawTarget& target, SX_Point topLeft) const {
    target.FillRect({topLeft.x, topLeft.y, topLeft.x + m_image.width(), topLeft.y + m_image.height()},
                    kRgbWhite);
    target.DrawImage(topLeft, m_image);
}
