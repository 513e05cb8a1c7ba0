#pragma once
// SX_Mask: one bit per pixel, set where a masked copy takes the source (SX_DrawTarget::MaskedCopy).
// Frames keep their transparency in SX_FrameImage instead, which draws far faster; laying the
// non-white pixels of a surface is also faster through SX_FrameImage(surface, rect) than through
// a mask, which is for masks that are not simply "not white".

#include "platform/drawtypes.h"

#include <cstddef>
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
        return m_bits[Index(p)];
    }
    // Sets or clears the bit of [p], which must lie inside the mask.
    void set(SX_Point p, bool on) { m_bits[Index(p)] = on; }

private:
    std::size_t Index(SX_Point p) const {
        return std::size_t(p.y) * std::size_t(m_size.width) + std::size_t(p.x);
    }

    SX_Size m_size;
    std::vector<bool> m_bits; // row after row
};
