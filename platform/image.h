#pragma once
// SX_Image: the pixels of a picture frame, a copy of a surface or a frame of an animation, kept by
// the interpreter without any toolkit. A pixel is a 32-bit word 0xAARRGGBB, rows top to bottom
// without padding, which is how the desktop's images and a browser's ImageData (after a byte
// swap) lay them out, so a back end wraps them without converting. In an opaque image the alpha
// byte is 0xFF; in one with alpha the colours are premultiplied by it.
//
// Copies share their pixels until one of them is written, so an image is passed and kept by
// value as cheaply as a pointer.

#include "platform/drawtypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class SX_Image {
public:
    enum class Format : std::uint8_t { Opaque, PremultipliedAlpha };

    // The null image: no pixels, size 0 x 0.
    SX_Image() = default;
    // An image of [size] (each side at least 0) filled with [fill].
    SX_Image(SX_Size size, std::uint32_t fill, Format format = Format::Opaque);
    SX_Image(SX_Size size, SX_Rgb fill) : SX_Image(size, WordOf(fill)) {}

    bool isNull() const { return m_pixels == nullptr; }
    // Whether another image holds these pixels too, so that the next write copies them first.
    bool isShared() const { return m_pixels && m_pixels.use_count() > 1; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    SX_Size size() const { return {m_width, m_height}; }
    Format format() const { return m_format; }
    bool hasAlpha() const { return m_format == Format::PremultipliedAlpha; }
    std::size_t sizeInBytes() const { return std::size_t(m_width) * std::size_t(m_height) * 4; }

    // Row [y] (0 <= y < height); the writable one first makes the pixels this image's own.
    const std::uint32_t* row(int y) const { return m_pixels->data() + std::size_t(y) * std::size_t(m_width); }
    std::uint32_t* row(int y) {
        Detach();
        return m_pixels->data() + std::size_t(y) * std::size_t(m_width);
    }
    // All pixels, row after row.
    const std::uint32_t* bits() const { return m_pixels ? m_pixels->data() : nullptr; }
    std::uint32_t* bits() {
        Detach();
        return m_pixels ? m_pixels->data() : nullptr;
    }

    bool contains(SX_Point p) const { return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height; }
    // The pixel at [p], which must lie inside.
    std::uint32_t pixel(SX_Point p) const { return row(p.y)[p.x]; }
    void setPixel(SX_Point p, std::uint32_t word) { row(p.y)[p.x] = word; }
    std::uint32_t pixel(int x, int y) const { return pixel({x, y}); }
    void setPixel(int x, int y, std::uint32_t word) { setPixel({x, y}, word); }
    SX_Rgb rgbAt(SX_Point p) const { return RgbOf(pixel(p)); }

    // Sets every pixel to [word].
    void Fill(std::uint32_t word);
    // A new image of the part of [rect] inside this one (the null image when none is).
    SX_Image Copy(SX_Rect rect) const;
    // The same pixels in [format]: opaque drops the alpha (as if drawn on black), and an opaque
    // image gains an alpha of 0xFF.
    SX_Image ConvertedTo(Format format) const;

    // Same size, format and pixels.
    friend bool operator==(const SX_Image& a, const SX_Image& b);

    static constexpr std::uint32_t WordOf(SX_Rgb c) {
        return 0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
    }
    static constexpr SX_Rgb RgbOf(std::uint32_t word) {
        return {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)};
    }
    static constexpr std::uint8_t AlphaOf(std::uint32_t word) { return std::uint8_t(word >> 24); }

private:
    void Detach();

    std::shared_ptr<std::vector<std::uint32_t>> m_pixels;
    int m_width = 0;
    int m_height = 0;
    Format m_format = Format::Opaque;
};
