#pragma once
// The browser back end's drawing: every primitive is rasterised by our own code onto the
// target's pixels, because the seam's pixel rules are aliased (one-pixel lines as
// ForEachLinePixel walks them, fills without antialiasing) and Canvas 2D antialiases every
// path it strokes or fills. Wider lines and arcs take the desktop painter's pixels: its round
// caps and ellipses as cubic curves, flattened as it flattens them, filled with the pixel
// centres on an edge going to the right and lower side. Only text goes through the browser
// (textcanvas.cpp): Canvas 2D measures and draws the glyphs, and the glyphs' coverage comes
// back as pixels of the text colour.
//
// A target draws into an image, or with none only grows the box of what it would paint (a
// recording's ink bounds).

#include "platform/drawtarget.h"
#include "platform/image.h"
#include "platform/recorder.h"
#include "platform/surface.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class SX_SoftRaster {
public:
    // Draws into [pixels] (clipped to it), or with null only grows the ink box.
    explicit SX_SoftRaster(SX_Image* pixels) : m_pixels(pixels) {}

    void Line(const SX_DrawTarget& state, SX_Point from, SX_Point to);
    void Arc(const SX_DrawTarget& state, SX_Rect box, SX_Point start, SX_Point end);
    void Polygon(const SX_DrawTarget& state, std::span<const SX_Point> points);
    void Rect(const SX_DrawTarget& state, SX_Rect rect);
    void Rect(SX_Rect rect, SX_Rgb colour);
    // Draws [text] and answers its advance width.
    int Text(const SX_DrawTarget& state, SX_Point topLeft, std::string_view text);
    void Stretch(SX_Rect dst, const SX_Image& src, SX_Rect srcRect);
    void Image(SX_Point dst, const SX_Image& image);

    std::optional<SX_InkBox> inkBox() const { return m_box; }

private:
    void Plot(int x, int y, std::uint32_t word);
    // The brush's pixel at (x, y), or none where the brush leaves it.
    std::optional<std::uint32_t> BrushAt(const SX_DrawTarget& state, int x, int y) const;
    std::optional<std::uint32_t> PenAt(const SX_DrawTarget& state, int x, int y) const;
    // The stroke of [half] the pen's width to either side of the segment, with round caps.
    void Capsule(const SX_DrawTarget& state, double x0, double y0, double x1, double y1, double half);
    // Fills the outline in m_outline with the pen.
    void FillOutline(const SX_DrawTarget& state);
    // Draws the chords through m_outline's points one pixel wide.
    void WalkChords(const SX_DrawTarget& state);
    void Span(const SX_DrawTarget& state, int y, int left, int right);
    // Fills the polygon through [corners] with [word].
    void Fill(std::span<const SX_Point> corners, std::uint32_t word);
    // Fills the polygon through [points] (pairs of x and y) by the even-odd rule, sampled at the
    // pixels' centres, with the colours [colourAt] gives.
    template <typename Points, typename ColourAt> void FillShape(const Points& points, ColourAt&& colourAt);

    SX_Image* m_pixels;
    std::vector<std::array<double, 2>> m_outline;
    std::optional<SX_InkBox> m_box;
};

// A draw target on SX_SoftRaster; [Base] is SX_Surface or SX_Recorder's replay target.
template <typename Base> class SX_SoftTarget : public Base {
public:
    template <typename... Args>
    explicit SX_SoftTarget(SX_Image* pixels, Args&&... args)
        : Base(std::forward<Args>(args)...), m_raster(pixels) {}

    void LineTo(SX_Point p) override {
        m_raster.Line(*this, this->position(), p);
        this->Tap({.op = SX_InkOp::Line, .a = this->position(), .b = p});
        this->MoveTo(p);
        Drew();
    }
    void Arc(SX_Rect box, SX_Point start, SX_Point end) override {
        m_raster.Arc(*this, box, start, end);
        this->Tap({.op = SX_InkOp::Arc, .a = start, .b = end, .box = box});
        Drew();
    }
    void FillPolygon(std::span<const SX_Point> points) override {
        m_raster.Polygon(*this, points);
        this->Tap({.op = SX_InkOp::Polygon, .points = points});
        Drew();
    }
    void FillRect(SX_Rect rect) override {
        m_raster.Rect(*this, rect);
        this->Tap({.op = SX_InkOp::Rect, .box = rect});
        Drew();
    }
    void FillRect(SX_Rect rect, SX_Rgb colour) override {
        m_raster.Rect(rect, colour);
        this->Tap({.op = SX_InkOp::RectColour, .box = rect, .colour = colour});
        Drew();
    }
    void TextOut(SX_Point topLeft, std::string_view text) override {
        const int advance = m_raster.Text(*this, topLeft, text);
        this->Tap({.op = SX_InkOp::Text, .a = topLeft, .b = {advance, TextMetrics().height}, .text = text});
        Drew();
    }
    SX_TextMetrics TextMetrics() const override;
    SX_Size TextExtent(std::string_view text) const override;
    void Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect) override {
        m_raster.Stretch(dst, src.image(), srcRect);
        this->Tap({.op = SX_InkOp::Pixels, .box = dst});
        Drew();
    }
    void DrawImage(SX_Point dst, const SX_Image& image) override {
        m_raster.Image(dst, image);
        this->Tap(
            {.op = SX_InkOp::Pixels, .box = {dst.x, dst.y, dst.x + image.width(), dst.y + image.height()}});
        Drew();
    }
    void Flush() override {}

protected:
    // After each primitive (a shared image is marked for its reader).
    virtual void Drew() {}
    SX_SoftRaster& raster() { return m_raster; }

private:
    SX_SoftRaster m_raster;
};

// Font metrics and advance widths, from the browser (textcanvas.cpp).
SX_TextMetrics BrowserTextMetrics(const SX_FontSpec& font);
int BrowserTextAdvance(const SX_FontSpec& font, std::string_view text);

template <typename Base> SX_TextMetrics SX_SoftTarget<Base>::TextMetrics() const {
    return BrowserTextMetrics(this->font());
}

template <typename Base> SX_Size SX_SoftTarget<Base>::TextExtent(std::string_view text) const {
    return {BrowserTextAdvance(this->font(), text), BrowserTextMetrics(this->font()).height};
}
