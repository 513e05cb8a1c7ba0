#pragma once
// SX_Surface: a draw target on a colour image (opaque, 96 dpi), such as the window's picture,
// the canvas and the work surfaces. The image is either its own or an SX_SharedImage that the
// GUI thread shows. The back end makes surfaces (NewSurface) and draws on them.

#include "platform/drawtarget.h"
#include "platform/image.h"

#include <memory>

class SX_SharedImage;

class SX_Surface : public SX_DrawTarget {
public:
    // The pixels as drawn so far; read them on the drawing thread only (the GUI thread reads a
    // shared image). A copy keeps the pixels of its moment: the next primitive draws on pixels
    // of the surface's own.
    const SX_Image& image() const { return *m_image; }
    // The size of the image.
    SX_Size size() const { return m_image->size(); }
    // The colour of pixel [p], which must lie inside the image.
    SX_Rgb PixelAt(SX_Point p) const { return m_image->rgbAt(p); }

protected:
    // A surface that draws on [pixels], which outlive it.
    explicit SX_Surface(SX_Image& pixels) : m_image(&pixels) {}

private:
    SX_Image* m_image;
};

// A surface with its own white image of [size] filled with [fill] (defined by the back end).
std::unique_ptr<SX_Surface> NewSurface(SX_Size size, SX_Rgb fill = kRgbWhite);
// A surface that draws into [shared], which must outlive it; each primitive holds its lock
// (defined by the back end).
std::unique_ptr<SX_Surface> NewSurface(SX_SharedImage& shared);
