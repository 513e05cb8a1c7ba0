// The browser back end's text: Canvas 2D measures and draws the glyphs (softtarget.h says why
// only text goes through the browser).

#include "platform/browser/softtarget.h"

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
        Fill(corners, SX_Image::WordOf(state.backgroundColour()));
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
