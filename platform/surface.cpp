// Colour surfaces.

#include "platform/surface.h"

#include "platform/qtconvert.h"
#include "platform/sharedimage.h"

namespace {

// 96 dots per inch in dots per metre, rounded as Qt stores it.
constexpr int kDotsPerMetre = 3780;

} // namespace

QImage NewSurfaceImage(SX_Size size, SX_Rgb fill) {
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(ToQColor(fill));
    return image;
}

SX_Surface::SX_Surface(SX_Size size, SX_Rgb fill) : m_own(NewSurfaceImage(size, fill)), m_image(&m_own) {
    Begin(*m_image, SX_TextQuality::Smooth);
}

SX_Surface::SX_Surface(SX_SharedImage& shared) : m_image(&shared.m_image) {
    Begin(*m_image, SX_TextQuality::Smooth, &shared);
}

// The painter must close before the image it paints goes away.
SX_Surface::~SX_Surface() {
    End();
}

SX_Rgb SX_Surface::PixelAt(SX_Point p) const {
    return FromQRgb(m_image->pixel(p.x, p.y));
}
