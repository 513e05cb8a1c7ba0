// One-bit masks.

#include "platform/mask.h"

#include "platform/surface.h"

#include <algorithm>

// Rows are rounded up to whole bytes: width 12 gives (12 + 7) / 8 = 2. The stride is computed from
// the clamped m_size, which must stay declared before it.
SX_Mask::SX_Mask(SX_Size size)
    : m_size{std::max(size.width, 0), std::max(size.height, 0)},
      m_stride((std::size_t(m_size.width) + 7) / 8), m_bits(m_stride * std::size_t(m_size.height), 0) {}

SX_Mask SX_Mask::NonWhite(const SX_Surface& surface, SX_Rect rect) {
    SX_Mask mask({rect.width(), rect.height()});
    const SX_Image& image = surface.image();
    const int left = std::max(rect.left, 0), right = std::min(rect.right, image.width());
    const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, image.height());
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* in = image.row(y);
        std::uint8_t* bits = mask.row(y - rect.top);
        for (int x = left; x < right; ++x) {
            // The alpha byte is ignored. Skipped pixels keep the zero bit the mask began with.
            if ((in[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
            const int mx = x - rect.left;
            // For mx = 13 this is bit 5 of byte 1.
            bits[mx >> 3] |= std::uint8_t(1 << (mx & 7));
        }
    }
    return mask;
}
