// The drawing state of every target, and what the primitives of all back ends share.
//
// The state that programs set (pens, brush, colours, mode, font) is kept here in our own types;
// a back end makes its own pens and brushes from it lazily (TakeLineChange, TakeBrushChange),
// because pattern colours depend on the text and background colours of the moment of drawing.

#include "platform/drawtarget.h"

#include "platform/image.h"
#include "platform/mask.h"
#include "platform/surface.h"

#include <algorithm>

void SX_DrawTarget::SetLinePen(const SX_LinePen& pen) {
    if (pen == m_linePen) return;
    m_linePen = pen;
    m_lineStale = true;
    ++m_stateVersion;
}

void SX_DrawTarget::SetSolidBrush(SX_Rgb colour) {
    m_brushKind = BrushKind::Solid;
    m_brushColour = colour;
    m_brushStale = true;
    ++m_stateVersion;
}

void SX_DrawTarget::SetPatternBrush(const SX_Pattern& pattern) {
    m_brushKind = BrushKind::Pattern;
    m_brushPattern = pattern;
    m_brushStale = true;
    ++m_stateVersion;
}

void SX_DrawTarget::SetNoBrush() {
    m_brushKind = BrushKind::None;
    m_brushStale = true;
    ++m_stateVersion;
}

void SX_DrawTarget::SetFont(const SX_FontSpec& font) {
    m_font = font;
    ++m_stateVersion;
    FontChanged();
}

void SX_DrawTarget::SetTextColour(SX_Rgb colour) {
    if (colour == m_textColour) return;
    m_textColour = colour;
    m_lineStale = m_brushStale = true;
    ++m_stateVersion;
}

void SX_DrawTarget::SetBackgroundColour(SX_Rgb colour) {
    if (colour == m_backgroundColour) return;
    m_backgroundColour = colour;
    m_lineStale = m_brushStale = true;
    ++m_stateVersion;
}

void SX_DrawTarget::SetBackgroundMode(SX_BackgroundMode mode) {
    if (mode == m_backgroundMode) return;
    m_backgroundMode = mode;
    m_lineStale = m_brushStale = true;
    ++m_stateVersion;
}

// The masked pixels become an image that is opaque under the mask and transparent elsewhere,
// laid on in one blend.
void SX_DrawTarget::MaskedCopy(SX_Point dst, const SX_Surface& src, SX_Rect srcRect, const SX_Mask& mask,
                               SX_Point maskAt) {
    const SX_Image& image = src.image();
    // Only pixels inside the source and under the mask can be taken; clipping moves the
    // destination and the mask along with the source.
    const SX_Size bits = mask.size();
    const int left = std::max({srcRect.left, 0, srcRect.left - maskAt.x});
    const int top = std::max({srcRect.top, 0, srcRect.top - maskAt.y});
    const int right = std::min({srcRect.right, image.width(), srcRect.left - maskAt.x + bits.width});
    const int bottom = std::min({srcRect.bottom, image.height(), srcRect.top - maskAt.y + bits.height});
    if (right <= left || bottom <= top) return;
    const int dx = left - srcRect.left;
    const int dy = top - srcRect.top;
    SX_Image masked({right - left, bottom - top}, 0, SX_Image::Format::PremultipliedAlpha);
    std::uint32_t* const pixels = masked.bits();
    for (int y = 0; y < masked.height(); ++y) {
        const std::uint32_t* in = image.row(top + y) + left;
        const std::uint8_t* maskRow = mask.row(maskAt.y + dy + y);
        std::uint32_t* out = pixels + std::size_t(y) * std::size_t(masked.width());
        for (int x = 0, mx = maskAt.x + dx; x < masked.width(); ++x, ++mx)
            out[x] = (maskRow[mx >> 3] >> (mx & 7)) & 1 ? (in[x] | 0xFF000000u) : 0u;
    }
    DrawImage({dst.x + dx, dst.y + dy}, masked);
}
