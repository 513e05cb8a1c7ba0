#pragma once
// SX_Surface: a draw target on a colour image (RGB32, 96 dpi), such as the window's picture, the
// canvas and the work surfaces. The image is either its own or an SX_SharedImage that the GUI
// thread shows.

#include "platform/drawtarget.h"

#include <QImage>

class SX_SharedImage;

// A new RGB32 image of [size] filled with [fill], pinned to 96 dpi like every surface, so text
// and recordings measure alike on all of them.
QImage NewSurfaceImage(SX_Size size, SX_Rgb fill);

class SX_Surface : public SX_DrawTarget {
public:
    // A surface with its own image of [size] filled with [fill].
    explicit SX_Surface(SX_Size size, SX_Rgb fill = kRgbWhite);
    // A surface that draws into [shared], which must outlive it; each primitive holds its lock.
    explicit SX_Surface(SX_SharedImage& shared);
    ~SX_Surface() override;

    // The pixels; read them on the drawing thread only (the GUI thread reads a shared image).
    const QImage& image() const { return *m_image; }
    // The size of the image.
    SX_Size size() const { return {m_image->width(), m_image->height()}; }
    // The colour of pixel [p], which must lie inside the image.
    SX_Rgb PixelAt(SX_Point p) const;

private:
    QImage m_own;
    QImage* m_image;
};
