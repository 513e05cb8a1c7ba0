#pragma once
// The soft raster on a surface of its own, for native tests and benchmarks: the browser's text
// is not there, so text draws nothing and measures nothing.

#include "platform/browser/softtarget.h"

// A surface drawn by the soft raster.
class SoftSurface final : public SX_Surface {
public:
    SoftSurface(SX_Size size, SX_Rgb fill) : SX_Surface(m_image), m_image(size, fill), m_raster(&m_image) {}

    void LineTo(SX_Point p) override {
        m_raster.Line(*this, position(), p);
        MoveTo(p);
    }
    void Arc(SX_Rect box, SX_Point start, SX_Point end) override { m_raster.Arc(*this, box, start, end); }
    void FillPolygon(std::span<const SX_Point> points) override { m_raster.Polygon(*this, points); }
    void FillRect(SX_Rect rect) override { m_raster.Rect(*this, rect); }
    void FillRect(SX_Rect rect, SX_Rgb colour) override { m_raster.Rect(rect, colour); }
    void TextOut(SX_Point, std::string_view) override {}
    SX_TextMetrics TextMetrics() const override { return {}; }
    SX_Size TextExtent(std::string_view) const override { return {}; }
    void Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect) override {
        m_raster.Stretch(dst, src.image(), srcRect);
    }
    void DrawImage(SX_Point dst, const SX_Image& image) override { m_raster.Image(dst, image); }
    void Flush() override {}

private:
    SX_Image m_image;
    SX_SoftRaster m_raster;
};
