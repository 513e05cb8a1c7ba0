#pragma once
// SX_FrameImage: a picture frame kept ready to draw. The image on white is stored with
// premultiplied alpha, 0 where it was white, so laying it over a surface is one blend (over
// twenty times faster than a copy through a one-bit mask, with the same pixels).

#include "platform/image.h"

class SX_DrawTarget;
class SX_Surface;

class SX_FrameImage {
public:
    // The frame of [onWhite] (opaque, or with alpha taken as drawn on black); its white pixels
    // become transparent.
    explicit SX_FrameImage(const SX_Image& onWhite);
    // The frame of [rect] of [surface]; pixels outside the surface count as white.
    SX_FrameImage(const SX_Surface& surface, SX_Rect rect);

    // The size of the frame.
    SX_Size size() const { return m_image.size(); }
    // Whether the frame has ink (a pixel that is not white) at [p]; false outside the frame.
    bool inkAt(SX_Point p) const { return m_image.contains(p) && SX_Image::AlphaOf(m_image.pixel(p)) != 0; }
    // The transparent image itself.
    const SX_Image& image() const { return m_image; }

    // Lays the frame's ink on [target] with its top-left corner at [topLeft], keeping the rest.
    void DrawOn(SX_DrawTarget& target, SX_Point topLeft) const;
    // Puts the whole frame, white included, on [target] with its top-left corner at [topLeft].
    void DrawOpaqueOn(SX_DrawTarget& target, SX_Point topLeft) const;

private:
    SX_Image m_image;
};
