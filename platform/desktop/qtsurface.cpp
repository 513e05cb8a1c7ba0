// Colour surfaces on the desktop: a painter on a QImage over the rows of the surface's SX_Image.
//
// A copy of the surface's image shares its pixels, so before each primitive a surface whose
// pixels are shared makes them its own and opens its painter on the new rows.

#include "platform/desktop/qtdrawtarget.h"
#include "platform/desktop/qtimage.h"
#include "platform/sharedimage.h"
#include "platform/surface.h"

namespace {

class SX_QtSurface final : public SX_QtTarget<SX_Surface> {
public:
    SX_QtSurface(SX_Size size, SX_Rgb fill)
        : SX_QtTarget(m_own), m_own(size, fill), m_pixels(&m_own), m_device(QImageInto(m_own)) {
        WatchSharing(m_pixels);
        Begin(m_device, SX_TextQuality::Smooth);
    }
    explicit SX_QtSurface(SX_SharedImage& shared)
        : SX_QtTarget(shared.pixels()), m_pixels(&shared.pixels()), m_device(QImageInto(shared.pixels())) {
        WatchSharing(m_pixels);
        Begin(m_device, SX_TextQuality::Smooth, &shared);
    }
    // The painter must close before the image it paints goes away.
    ~SX_QtSurface() override { End(); }

private:
    void Reattach() override {
        Close();
        m_device = QImageInto(*m_pixels);
        Open(m_device);
    }

    SX_Image m_own;
    SX_Image* m_pixels;
    QImage m_device;
};

} // namespace

std::unique_ptr<SX_Surface> NewSurface(SX_Size size, SX_Rgb fill) {
    return std::make_unique<SX_QtSurface>(size, fill);
}

std::unique_ptr<SX_Surface> NewSurface(SX_SharedImage& shared) {
    return std::make_unique<SX_QtSurface>(shared);
}
