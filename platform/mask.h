#pragma once
// SX_Mask: one bit per pixel, set where a masked copy takes the source (SX_DrawTarget::MaskedCopy).
// Frames keep their transparency in SX_FrameImage instead, which draws far faster; laying the
// non-white pixels of a surface is also faster through SX_FrameImage(surface, rect) than through
// a mask, which is for masks that are not simply "not white".

#include "platform/drawtypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SX_Surface;

class SX_Mask {
public:
    // A mask of [size] with no bit set.
    explicit SX_Mask(SX_Size size);
    // The mask of [rect] of [surface] (mask pixel 0,0 is the rect's top-left): set where the
    // pixel is not white; pixels outside the surface count as white.
    static SX_Mask NonWhite(const SX_Surface& surface, SX_Rect rect);

    // The size of the mask.
    SX_Size size() const { return m_size; }
    // Whether the bit of [p] is set; false outside the mask.
    bool test(SX_Point p) const {
        if (p.x < 0 || p.y < 0 || p.x >= m_size.width || p.y >= m_size.height) return false;
        return (row(p.y)[p.x >> 3] >> (p.x & 7)) & 1;
    }
    // Sets or clears the bit of [p], which must lie inside the mask.
    void set(SX_Point p, bool on) {
        std::uint8_t& byte = row(p.y)[p.x >> 3];
        const auto bit = std::uint8_t(1 << (p.x & 7));
        byte = on ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
    }
    // The bits of row [y] (0 <= y < height): bit x & 7 of byte x >> 3.
    const std::uint8_t* row(int y) const { return m_bits.data() + std::size_t(y) * m_stride; }
    std::uint8_t* row(int y) { return m_bits.data() + std::size_t(y) * m_stride; }

private:
    SX_Size m_size;
    std::size_t m_stride = 0; // bytes per row
    std::vector<std::uint8_t> m_bits;
};
