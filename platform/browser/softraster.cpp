#include "platform/browser/softtarget.h"

#include "platform/raster.h"
#include "platform/surface.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// Canvas 2D's text, in a canvas of the page's own that is never shown. The font is given as
// CSS; the text as 8-bit program text, read as Windows-1252 as the desktop reads it.
// clang-format off
EM_JS(void, sx_text_measure, (const char* css, const char* text, int length, int* out), {
  if (!Module.sxTextCanvas) Module.sxTextCanvas = new OffscreenCanvas(1, 1);
  const context = Module.sxTextCanvas.getContext('2d');
  context.font = UTF8ToString(css);
  const string = new TextDecoder('windows-1252').decode(HEAPU8.subarray(text, text + length));
  const m = context.measureText(string.length ? string : 'M');
  HEAP32[(out >> 2) + 0] = Math.round(m.fontBoundingBoxAscent);
  HEAP32[(out >> 2) + 1] = Math.round(m.fontBoundingBoxDescent);
  HEAP32[(out >> 2) + 2] = string.length ? Math.round(m.width) : 0;
});

// Draws the text with its unrotated top-left corner at (x, y) of a canvas of [width] x [height],
// turned by [degrees] counter-clockwise about that corner, and answers the glyphs' coverage
// (one byte a pixel) in [coverage].
EM_JS(void, sx_text_draw, (const char* css, const char* text, int length, int width, int height, int x, int y,
                           double degrees, int ascent, int underline, unsigned char* coverage), {
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d');
  context.font = UTF8ToString(css);
  context.fillStyle = '#000';
  context.translate(x, y);
  context.rotate(-degrees * Math.PI / 180);
  const string = new TextDecoder('windows-1252').decode(HEAPU8.subarray(text, text + length));
  context.textBaseline = 'alphabetic';
  context.fillText(string, 0, ascent);
  if (underline) context.fillRect(0, ascent + 1, Math.round(context.measureText(string).width), 1);
  const pixels = context.getImageData(0, 0, width, height).data;
  for (let i = 0; i < width * height; ++i) HEAPU8[coverage + i] = pixels[i * 4 + 3];
});
// clang-format on

namespace {

std::string Css(const SX_FontSpec& font) {
    std::string css;
    if (font.italic) css += "italic ";
    if (font.bold) css += "bold ";
    css += std::to_string(PixelsFromTenths(font.tenthsOfPoints)) + "px \"";
    for (char c : DrawnFace(font.face))
        if (c != '"' && c != '\\') css += c;
    css += "\", monospace";
    return css;
}

// A position of the line walk (ForEachLinePixel moves it by units and their negatives).
struct Walk {
    int x = 0, y = 0;
    Walk operator-() const { return {-x, -y}; }
    Walk& operator+=(Walk d) {
        x += d.x;
        y += d.y;
        return *this;
    }
};

// Glyph coverage at or above this is the text colour: text is two-colour, so that a
// recording's white stays white and a frame's transparency is exact.
constexpr int kInkCoverage = 128;

} // namespace

SX_TextMetrics BrowserTextMetrics(const SX_FontSpec& font) {
    int out[3] = {};
    sx_text_measure(Css(font).c_str(), "", 0, out);
    return {.ascent = out[0], .descent = out[1], .height = out[0] + out[1], .externalLeading = 0};
}

int BrowserTextAdvance(const SX_FontSpec& font, std::string_view text) {
    int out[3] = {};
    sx_text_measure(Css(font).c_str(), text.data(), int(text.size()), out);
    return out[2];
}

void SX_SoftRaster::Plot(int x, int y, std::uint32_t word) {
    if (m_pixels) {
        if (x >= 0 && y >= 0 && x < m_pixels->width() && y < m_pixels->height()) m_pixels->setPixel(x, y, word);
        return;
    }
    if (!m_box) {
        m_box = SX_InkBox{x, y, x, y};
        return;
    }
    m_box = SX_InkBox{std::min(m_box->left, x), std::min(m_box->top, y), std::max(m_box->right, x),
                      std::max(m_box->bottom, y)};
}

std::optional<std::uint32_t> SX_SoftRaster::PenAt(const SX_DrawTarget& state, int x, int y) const {
    const SX_LinePen& pen = state.linePen();
    if (!pen.pattern || pen.pattern->marked(x, y)) return SX_Image::WordOf(pen.colour);
    if (state.backgroundMode() == SX_BackgroundMode::Opaque) return SX_Image::WordOf(state.backgroundColour());
    return std::nullopt;
}

std::optional<std::uint32_t> SX_SoftRaster::BrushAt(const SX_DrawTarget& state, int x, int y) const {
    switch (state.brushKind()) {
    case SX_DrawTarget::BrushKind::None:
        return std::nullopt;
    case SX_DrawTarget::BrushKind::Solid:
        return SX_Image::WordOf(state.brushColour());
    case SX_DrawTarget::BrushKind::Pattern:
        if (state.brushPattern().marked(x, y)) return SX_Image::WordOf(state.textColour());
        if (state.backgroundMode() == SX_BackgroundMode::Opaque) return SX_Image::WordOf(state.backgroundColour());
        return std::nullopt;
    }
    return std::nullopt;
}

void SX_SoftRaster::Disc(const SX_DrawTarget& state, int cx, int cy, int width) {
    // The pixels within half the width of the line's point.
    const int reach = width / 2;
    const int limit = width * width / 4;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= limit)
                if (const auto word = PenAt(state, cx + dx, cy + dy)) Plot(cx + dx, cy + dy, *word);
}

void SX_SoftRaster::Line(const SX_DrawTarget& state, SX_Point from, SX_Point to) {
    const int width = state.linePen().width;
    if (width <= 1) {
        ForEachLinePixel(from, to, Walk{from.x, from.y}, Walk{1, 0}, Walk{0, 1}, [&](Walk at) {
            if (const auto word = PenAt(state, at.x, at.y)) Plot(at.x, at.y, *word);
        });
        return;
    }
    // Round caps and joins: a disc of the pen at every pixel of the line, its end included.
    ForEachLinePixel(from, to, Walk{from.x, from.y}, Walk{1, 0}, Walk{0, 1},
                     [&](Walk at) { Disc(state, at.x, at.y, width); });
    Disc(state, to.x, to.y, width);
}

void SX_SoftRaster::Arc(const SX_DrawTarget& state, SX_Rect box, SX_Point start, SX_Point end) {
    if (box.empty()) return;
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = box.width() / 2.0, ry = box.height() / 2.0;
    // Counter-clockwise on the screen, whose y grows downwards.
    const double a0 = std::atan2(cy - start.y, start.x - cx);
    double a1 = std::atan2(cy - end.y, end.x - cx);
    while (a1 <= a0)
        a1 += 2 * std::numbers::pi;
    const int steps = std::max(8, int((a1 - a0) * std::max(rx, ry)));
    auto point = [&](double a) {
        return SX_Point{int(std::lround(cx + rx * std::cos(a) - 0.5)), int(std::lround(cy - ry * std::sin(a) - 0.5))};
    };
    SX_Point previous = point(a0);
    for (int k = 1; k <= steps; ++k) {
        const SX_Point next = point(a0 + (a1 - a0) * k / steps);
        Line(state, previous, next);
        previous = next;
    }
}

void SX_SoftRaster::Span(const SX_DrawTarget& state, int y, int left, int right) {
    for (int x = left; x < right; ++x)
        if (const auto word = BrushAt(state, x, y)) Plot(x, y, *word);
}

void SX_SoftRaster::Polygon(const SX_DrawTarget& state, std::span<const SX_Point> points) {
    if (points.size() < 3 || state.brushKind() == SX_DrawTarget::BrushKind::None) return;
    int top = points[0].y, bottom = points[0].y;
    for (const SX_Point p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (m_pixels) {
        top = std::max(top, 0);
        bottom = std::min(bottom, m_pixels->height());
    }
    // Even-odd, sampled at the pixels' centres.
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const SX_Point a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            Span(state, y, int(std::ceil(crossings[i] - 0.5)), int(std::ceil(crossings[i + 1] - 0.5)));
    }
}

void SX_SoftRaster::Rect(const SX_DrawTarget& state, SX_Rect rect) {
    for (int y = rect.top; y < rect.bottom; ++y)
        Span(state, y, rect.left, rect.right);
}

void SX_SoftRaster::Rect(SX_Rect rect, SX_Rgb colour) {
    const std::uint32_t word = SX_Image::WordOf(colour);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            Plot(x, y, word);
}

int SX_SoftRaster::Text(const SX_DrawTarget& state, SX_Point topLeft, std::string_view text) {
    const SX_FontSpec& font = state.font();
    const SX_TextMetrics metrics = BrowserTextMetrics(font);
    const int advance = BrowserTextAdvance(font, text);
    if (text.empty()) return 0;
    const double degrees = font.escapement / 10.0;
    const double a = degrees * std::numbers::pi / 180;
    // The turned box of the text, in which the canvas draws it.
    const double c = std::cos(a), s = std::sin(a);
    const double xs[] = {0, advance * c, metrics.height * s, advance * c + metrics.height * s};
    const double ys[] = {0, -advance * s, metrics.height * c, -advance * s + metrics.height * c};
    const int left = int(std::floor(*std::min_element(xs, xs + 4))) - 2;
    const int top = int(std::floor(*std::min_element(ys, ys + 4))) - 2;
    const int width = int(std::ceil(*std::max_element(xs, xs + 4))) - left + 2;
    const int height = int(std::ceil(*std::max_element(ys, ys + 4))) - top + 2;
    if (state.backgroundMode() == SX_BackgroundMode::Opaque) {
        const SX_Point corners[] = {
            topLeft,
            {topLeft.x + int(std::lround(xs[1])), topLeft.y + int(std::lround(ys[1]))},
            {topLeft.x + int(std::lround(xs[3])), topLeft.y + int(std::lround(ys[3]))},
            {topLeft.x + int(std::lround(xs[2])), topLeft.y + int(std::lround(ys[2]))},
        };
        const SX_Rgb background = state.backgroundColour();
        const std::uint32_t word = SX_Image::WordOf(background);
        // The box behind the text, as a polygon of the background colour.
        std::vector<double> crossings;
        int minY = corners[0].y, maxY = corners[0].y;
        for (const SX_Point p : corners) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        for (int y = minY; y < maxY; ++y) {
            crossings.clear();
            for (int i = 0; i < 4; ++i) {
                const SX_Point p = corners[i], q = corners[(i + 1) % 4];
                if ((p.y <= y + 0.5) != (q.y <= y + 0.5))
                    crossings.push_back(p.x + (y + 0.5 - p.y) * (q.x - p.x) / double(q.y - p.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                for (int x = int(std::ceil(crossings[i] - 0.5)); x < int(std::ceil(crossings[i + 1] - 0.5)); ++x)
                    Plot(x, y, word);
        }
    }
    std::vector<unsigned char> coverage(size_t(width) * size_t(height));
    const std::string css = Css(font);
    sx_text_draw(css.c_str(), text.data(), int(text.size()), width, height, -left, -top, degrees, metrics.ascent,
                 font.underline ? 1 : 0, coverage.data());
    const std::uint32_t ink = SX_Image::WordOf(state.textColour());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (coverage[size_t(y) * size_t(width) + size_t(x)] >= kInkCoverage)
                Plot(topLeft.x + left + x, topLeft.y + top + y, ink);
    return advance;
}

void SX_SoftRaster::Stretch(SX_Rect dst, const SX_Image& src, SX_Rect srcRect) {
    if (dst.empty() || srcRect.empty()) return;
    for (int y = dst.top; y < dst.bottom; ++y) {
        const int sy = srcRect.top + int((int64_t(y - dst.top) * srcRect.height()) / dst.height());
        for (int x = dst.left; x < dst.right; ++x) {
            const int sx = srcRect.left + int((int64_t(x - dst.left) * srcRect.width()) / dst.width());
            if (src.contains({sx, sy})) Plot(x, y, src.pixel(sx, sy) | 0xFF000000u);
        }
    }
}

void SX_SoftRaster::Image(SX_Point dst, const SX_Image& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t word = image.pixel(x, y);
            const int alpha = image.hasAlpha() ? SX_Image::AlphaOf(word) : 255;
            if (alpha == 0) continue;
            const int px = dst.x + x, py = dst.y + y;
            if (alpha == 255 || !m_pixels || !m_pixels->contains({px, py})) {
                Plot(px, py, word | 0xFF000000u);
                continue;
            }
            // Premultiplied: the source's colour plus what its alpha leaves of the destination.
            const std::uint32_t under = m_pixels->pixel(px, py);
            auto channel = [&](int shift) {
                return std::uint32_t(std::min(255, int((word >> shift) & 0xFF) +
                                                       int((under >> shift) & 0xFF) * (255 - alpha) / 255))
                       << shift;
            };
            Plot(px, py, 0xFF000000u | channel(16) | channel(8) | channel(0));
        }
}
