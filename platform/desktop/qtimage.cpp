// Images between the seam and Qt.

#include "platform/desktop/qtimage.h"

#include <QColor>
#include <QFile>

#include <cstring>

namespace {

// 96 dots per inch in dots per metre, rounded as Qt stores it.
constexpr int kDotsPerMetre = 3780;

// Both formats take four bytes a pixel, so the choice alters only how Qt reads the top byte: as
// premultiplied alpha, or not at all.
QImage::Format QtFormatOf(const SX_Image& image) {
    return image.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

QImage At96Dpi(QImage image) {
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image;
}

} // namespace

QImage NewQtImage(SX_Size size, SX_Rgb fill) {
    QImage image = At96Dpi(QImage(size.width, size.height, QImage::Format_RGB32));
    image.fill(QColor(fill.r, fill.g, fill.b));
    return image;
}

QImage QImageOver(const SX_Image& image) {
    if (image.isNull()) return {};
    // The rows must lie packed without padding, since the stride is given as width times 4: 40
    // bytes for 10 pixels. The const pointer selects the read-only constructor, so Qt copies the
    // pixels before it would write to them.
    return At96Dpi(QImage(reinterpret_cast<const uchar*>(image.bits()), image.width(), image.height(),
                          qsizetype(image.width()) * 4, QtFormatOf(image)));
}

QImage QImageInto(SX_Image& image) {
    if (image.isNull()) return {};
    // The non-const pointer makes Qt paint straight into these rows.
    return At96Dpi(QImage(reinterpret_cast<uchar*>(image.bits()), image.width(), image.height(),
                          qsizetype(image.width()) * 4, QtFormatOf(image)));
}

QImage ToQImage(const SX_Image& image) {
    // The deep copy owns its pixels, so the result may outlive the image.
    return QImageOver(image).copy();
}

SX_Image ImageFromQImage(const QImage& image) {
    if (image.isNull()) return {};
    const bool alpha = image.hasAlphaChannel();
    // Converting first brings any source, palette images included, to four bytes a pixel, which
    // the row copy below relies on.
    const QImage same =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    SX_Image out({same.width(), same.height()}, 0,
                 alpha ? SX_Image::Format::PremultipliedAlpha : SX_Image::Format::Opaque);
    for (int y = 0; y < same.height(); ++y)
        std::memcpy(out.row(y), same.constScanLine(y), std::size_t(same.width()) * 4);
    return out;
}

SX_Image LoadImageFile(const std::filesystem::path& file) {
    // An unreadable file gives a null QImage, which becomes the null image.
    return ImageFromQImage(QImage(QFile::decodeName(file.c_str())));
}

bool SavePng(const SX_Image& image, const std::filesystem::path& file) {
    // A null image gives a null QImage, for which save returns false.
    return QImageOver(image).save(QFile::decodeName(file.c_str()), "PNG");
}
