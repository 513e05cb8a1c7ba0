#include "platform/browser/softtarget.h"

#include "platform/raster.h"
#include "platform/surface.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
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
        if (x >= 0 && y >= 0 && x < m_pixels->width() && y < m_pixels->height())
            m_pixels->setPixel(x, y, word);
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
    if (state.backgroundMode() == SX_BackgroundMode::Opaque)
        return SX_Image::WordOf(state.backgroundColour());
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
        if (state.backgroundMode() == SX_BackgroundMode::Opaque)
            return SX_Image::WordOf(state.backgroundColour());
        return std::nullopt;
    }
    return std::nullopt;
}

void SX_SoftRaster::Disc(const SX_DrawTarget& state, int cx, int cy, int width) {
    // The [width] x [width] pixels about the line's point whose centres lie within half the
    // width of it; an even width puts the point at the top left of its middle four, as the
    // desktop's aliased pens do.
    const int low = -((width - 1) / 2), high = width / 2;
    const double centre = width % 2 ? 0 : -0.5, radius = width / 2.0;
    for (int dy = low; dy <= high; ++dy)
        for (int dx = low; dx <= high; ++dx)
            if ((dx + centre) * (dx + centre) + (dy + centre) * (dy + centre) <= radius * radius)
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
    // The stroke's rectangle, half the width to either side of the line through the points'
    // pixels (between the middle two of an even width), and round caps.
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (length > 0) {
        const double shift = width % 2 ? 0.5 : 1;
        const double fx = from.x + shift, fy = from.y + shift, tx = to.x + shift, ty = to.y + shift;
        const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
        const double corners[][2] = {
            {fx + nx, fy + ny}, {tx + nx, ty + ny}, {tx - nx, ty - ny}, {fx - nx, fy - ny}};
        FillShape(corners, [&](int x, int y) { return PenAt(state, x, y); });
    }
    Disc(state, from.x, from.y, width);
    Disc(state, to.x, to.y, width);
}

void SX_SoftRaster::Arc(const SX_DrawTarget& state, SX_Rect box, SX_Point start, SX_Point end) {
    if (box.empty()) return;
    // The angles as the desktop's aliased painter takes them; the outline covers the columns
    // box.left to box.right - 1 and the rows box.top to box.bottom - 1.
    const SX_ArcAngles arc = MapArc(box, start, end);
    const double rx = (box.width() - 1) / 2.0, ry = (box.height() - 1) / 2.0;
    const double cx = box.left + rx, cy = box.top + ry;
    const double a0 = arc.startAngle16 / 16.0 * std::numbers::pi / 180;
    const double a1 = a0 + arc.spanAngle16 / 16.0 * std::numbers::pi / 180;
    const int steps = std::max(8, int((a1 - a0) * std::max(rx, ry)));
    auto point = [&](double a) {
        return SX_Point{int(std::lround(cx + rx * std::cos(a))), int(std::lround(cy - ry * std::sin(a)))};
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

template <typename Points, typename ColourAt>
void SX_SoftRaster::FillShape(const Points& points, ColourAt&& colourAt) {
    const size_t n = std::size(points);
    double top = points[0][1], bottom = points[0][1];
    for (size_t i = 0; i < n; ++i) {
        top = std::min(top, double(points[i][1]));
        bottom = std::max(bottom, double(points[i][1]));
    }
    int first = int(std::floor(top)), last = int(std::ceil(bottom));
    if (m_pixels) {
        first = std::max(first, 0);
        last = std::min(last, m_pixels->height());
    }
    // Even-odd, sampled at the pixels' centres.
    std::vector<double> crossings;
    for (int y = first; y < last; ++y) {
        const double sy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            const double ax = points[i][0], ay = points[i][1];
            const double bx = points[(i + 1) % n][0], by = points[(i + 1) % n][1];
            if ((ay <= sy) != (by <= sy)) crossings.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(std::ceil(crossings[i] - 0.5)); x < int(std::ceil(crossings[i + 1] - 0.5)); ++x)
                if (const auto word = colourAt(x, y)) Plot(x, y, *word);
    }
}

void SX_SoftRaster::Polygon(const SX_DrawTarget& state, std::span<const SX_Point> points) {
    if (points.size() < 3 || state.brushKind() == SX_DrawTarget::BrushKind::None) return;
    std::vector<std::array<int, 2>> corners;
    for (const SX_Point p : points)
        corners.push_back({p.x, p.y});
    FillShape(corners, [&](int x, int y) { return BrushAt(state, x, y); });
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
        // The box behind the text, in the background colour.
        const std::uint32_t word = SX_Image::WordOf(state.backgroundColour());
        std::array<std::array<int, 2>, 4> box;
        for (int i = 0; i < 4; ++i)
            box[size_t(i)] = {corners[i].x, corners[i].y};
        FillShape(box, [word](int, int) { return std::optional<std::uint32_t>(word); });
    }
    std::vector<unsigned char> coverage(size_t(width) * size_t(height));
    const std::string css = Css(font);
    sx_text_draw(css.c_str(), text.data(), int(text.size()), width, height, -left, -top, degrees,
                 metrics.ascent, font.underline ? 1 : 0, coverage.data());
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
