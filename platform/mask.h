#pragma once
// SX_Mask: one bit per pixel, set where a masked copy takes the source (SX_DrawTarget::MaskedCopy).
// Frames keep their transparency in SX_FrameImage instead, which draws far faster; laying the
// non-white pixels of a surface is also faster through SX_FrameImage(surface, rect) than through
// a mask, which is for masks that are not simply "not white".

#include "platform/drawtypes.h"

#include <QImage>

class SX_Surface;

class SX_Mask {
public:
    // A mask of [size] with no bit set.
    explicit SX_Mask(SX_Size size);
    // The mask of [rect] of [surface] (mask pixel 0,0 is the rect's top-left): set where the
    // pixel is not white; pixels outside the surface count as white.
    static SX_Mask NonWhite(const SX_Surface& surface, SX_Rect rect);

    // The size of the mask.
    SX_Size size() const { return {m_bits.width(), m_bits.height()}; }
    // Whether the bit of [p] is set; false outside the mask.
    bool test(SX_Point p) const {
        if (p.x < 0 || p.y < 0 || p.x >= m_bits.width() || p.y >= m_bits.height()) return false;
        return (m_bits.constScanLine(p.y)[p.x >> 3] >> (p.x & 7)) & 1;
    }
    // Sets or clears the bit of [p], which must lie inside the mask.
    void set(SX_Point p, bool on);

private:
    friend class SX_DrawTarget; // reads whole rows in MaskedCopy

    QImage m_bits; // Format_MonoLSB: bit x & 7 of byte x >> 3
};
