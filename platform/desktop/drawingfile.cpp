// Drawing files in PNG, SVG and PDF.

#include "platform/desktop/drawingfile.h"

#include "platform/desktop/qtdrawtarget.h"
#include "platform/desktop/qtimage.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// Every surface of a run is 96 dpi; the files keep that, so a pixel of the drawing is a pixel.
constexpr int kDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kDpi;

} // namespace

std::optional<SX_DrawingFormat> DrawingFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png") return SX_DrawingFormat::Png;
    if (suffix == u"svg") return SX_DrawingFormat::Svg;
    if (suffix == u"pdf") return SX_DrawingFormat::Pdf;
    return std::nullopt;
}

SX_DrawingFile::SX_DrawingFile(SX_DrawingFormat format, const QString& path, SX_Size size, int scale)
    : m_format(format), m_path(path), m_size(size) {
    // A file left from before must not pass for one this drawing wrote; and a file that cannot
    // be made gets no target (the generators would refuse to be painted).
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return;
    }
    QFile::remove(path);
    QPaintDevice* device = nullptr;
    switch (format) {
    case SX_DrawingFormat::Png:
        m_image = NewQtImage({size.width * std::max(scale, 1), size.height * std::max(scale, 1)}, kRgbWhite);
        // The painter scales what the run draws; the image is saved at its pixels.
        m_image.setDevicePixelRatio(std::max(scale, 1));
        device = &m_image;
        break;
    case SX_DrawingFormat::Svg: {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setFileName(path);
        svg->setResolution(kDpi);
        svg->setSize(QSize(size.width, size.height));
        svg->setViewBox(QRect(0, 0, size.width, size.height));
        svg->setTitle(QFileInfo(path).completeBaseName());
        device = svg.get();
        m_device = std::move(svg);
        break;
    }
    case SX_DrawingFormat::Pdf: {
        auto pdf = std::make_unique<QPdfWriter>(path);
        pdf->setResolution(kDpi);
        const QPageSize page(QSizeF(size.width * kPointsPerPixel, size.height * kPointsPerPixel),
                             QPageSize::Point, QString(), QPageSize::ExactMatch);
        pdf->setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
        pdf->setTitle(QFileInfo(path).completeBaseName());
        device = pdf.get();
        m_device = std::move(pdf);
        break;
    }
    }
    const bool vector = format != SX_DrawingFormat::Png;
    m_target = std::make_unique<SX_QtDrawTarget>(*device, vector ? SX_LineRendering::Strokes
                                                                 : SX_LineRendering::Pixels);
    // The paper of a vector file is white as the canvas is, not transparent.
    if (vector) m_target->FillRect({0, 0, size.width, size.height}, kRgbWhite);
}

SX_DrawingFile::~SX_DrawingFile() = default;

bool SX_DrawingFile::Finish() {
    if (!m_target) return false;
    m_target.reset(); // the generators write their file when the painter ends
    m_device.reset();
    if (m_format == SX_DrawingFormat::Png) {
        m_image.setDevicePixelRatio(1);
        return m_image.save(m_path, "PNG");
    }
    const QFileInfo written(m_path);
    return written.exists() && written.size() > 0;
}
