// One-bit masks.

#include "platform/mask.h"

#include "platform/qtconvert.h"
#include "platform/surface.h"

SX_Mask::SX_Mask(SX_Size size) : m_bits(size.width, size.height, QImage::Format_MonoLSB) {
    m_bits.fill(0);
}

SX_Mask SX_Mask::NonWhite(const SX_Surface& surface, SX_Rect rect) {
    SX_Mask mask({rect.width(), rect.height()});
    const QImage& image = surface.image();
    // Clipping keeps both scan lines in range; a rect wholly outside the image gives an empty
    // range, so neither loop runs and the mask stays clear.
    const QRect inside = ToQRect(rect) & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* bits = mask.m_bits.scanLine(y - rect.top);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The alpha byte is masked off, so white counts as white whatever its alpha.
            if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
            const int mx = x - rect.left;
            // The layout must match test(): mx = 10 sets bit 2 of byte 1.
            bits[mx >> 3] |= uchar(1 << (mx & 7));
        }
    }
    return mask;
}

void SX_Mask::set(SX_Point p, bool on) {
    uchar& byte = m_bits.scanLine(p.y)[p.x >> 3];
    const uchar bit = uchar(1 << (p.x & 7));
    byte = on ? uchar(byte | bit) : uchar(byte & ~bit);
}
