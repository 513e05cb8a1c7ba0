/*
 * Implements the shared pixel buffer behind images: creation, copy on write, cropping, format
 * change and comparison. Whatever writes pixels goes through Detach first, so other images holding
 * the same buffer keep their contents.
 */
#include "platform/image.h"

#include <algorithm>

// Negative sides become 0. Even an empty size allocates a buffer, so such an image is not null.
SX_Image::SX_Image(SX_Size size, std::uint32_t fill, Format format)
    : m_pixels(std::make_shared<std::vector<std::uint32_t>>(
          std::size_t(std::max(size.width, 0)) * std::size_t(std::max(size.height, 0)), fill)),
      m_width(std::max(size.width, 0)), m_height(std::max(size.height, 0)), m_format(format) {}

void SX_Image::Detach() {
    if (m_pixels && m_pixels.use_count() > 1)
        m_pixels = std::make_shared<std::vector<std::uint32_t>>(*m_pixels);
}

void SX_Image::Fill(std::uint32_t word) {
    if (isNull()) return;
    Detach();
    std::fill(m_pixels->begin(), m_pixels->end(), word);
}

SX_Image SX_Image::Copy(SX_Rect rect) const {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_width);
    const int bottom = std::min(rect.bottom, m_height);
    // Tested before any row is read, since a null image has no buffer to point into.
    if (isNull() || right <= left || bottom <= top) return {};
    SX_Image out({right - left, bottom - top}, 0, m_format);
    for (int y = top; y < bottom; ++y)
        std::copy(row(y) + left, row(y) + right, out.row(y - top));
    return out;
}

SX_Image SX_Image::ConvertedTo(Format format) const {
    if (format == m_format || isNull()) {
        SX_Image same = *this;
        same.m_format = format;
        return same;
    }
    SX_Image out = *this;
    out.m_format = format;
    // Until here out shares its pixels with this image; without the detach the loop would change
    // both.
    out.Detach();
    // Premultiplied colours are already the colours over black; either way only the alpha moves.
    for (std::uint32_t& word : *out.m_pixels)
        word |= 0xFF000000u;
    return out;
}

bool operator==(const SX_Image& a, const SX_Image& b) {
    // A null image and a 0 x 0 image with a buffer have equal sizes but still differ.
    if (a.size() != b.size() || a.m_format != b.m_format || a.isNull() != b.isNull()) return false;
    return a.isNull() || a.m_pixels == b.m_pixels || *a.m_pixels == *b.m_pixels;
}
