#pragma once
// Value types of the drawing layer: pixel points, sizes and rectangles, 24-bit colours and 8x8
// two-colour patterns. A rectangle's right and bottom are exclusive, as on every surface here.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// A pixel position; x grows to the right, y downwards.
struct SX_Point {
    int x = 0;
    int y = 0;
    friend bool operator==(SX_Point, SX_Point) = default;
};

// A width and height in pixels.
struct SX_Size {
    int width = 0;
    int height = 0;
    friend bool operator==(SX_Size, SX_Size) = default;
};

// Pixels left..right-1 by top..bottom-1. The extents saturate: corners from a file may lie
// further apart than an int reaches.
struct SX_Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return Extent(left, right); }
    int height() const { return Extent(top, bottom); }
    bool empty() const { return right <= left || bottom <= top; }
    friend bool operator==(SX_Rect, SX_Rect) = default;

private:
    static int Extent(int from, int to) {
        const std::int64_t d = std::int64_t(to) - from;
        return int(
            std::clamp<std::int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

// A 24-bit colour.
struct SX_Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(SX_Rgb, SX_Rgb) = default;
};

inline constexpr SX_Rgb kRgbBlack{0, 0, 0};
inline constexpr SX_Rgb kRgbWhite{255, 255, 255};

// The colour of components [r], [g], [b] given from 0 to 1: each v x 255 rounded half away from zero.
inline SX_Rgb RgbFromUnit(double r, double g, double b) {
    auto component = [](double v) { return std::uint8_t(std::lround(v * 255)); };
    return {component(r), component(g), component(b)};
}

// An 8x8 pattern: bit (0x80 >> x) of rows[y] set marks pixel (x, y), drawn in the foreground colour.
struct SX_Pattern {
    std::array<std::uint8_t, 8> rows{};
    bool marked(int x, int y) const { return (rows[size_t(y & 7)] & (0x80 >> (x & 7))) != 0; }
    friend bool operator==(const SX_Pattern&, const SX_Pattern&) = default;
};

// The line pen: width in pixels (below 2 draws one-pixel lines) and a colour, or a pattern whose
// marked pixels take the target's text colour and whose blank ones its background colour.
struct SX_LinePen {
    int width = 1;
    SX_Rgb colour = kRgbBlack;
    std::optional<SX_Pattern> pattern{};
    friend bool operator==(const SX_LinePen&, const SX_LinePen&) = default;
};

// Whether blank pattern pixels and the box behind text are painted in the background colour.
enum class SX_BackgroundMode { Transparent, Opaque };
