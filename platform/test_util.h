#pragma once
// Helpers shared by the platform tests.

#include "platform/drawtypes.h"

#include <QImage>

#include <optional>
#include <set>
#include <utility>

// The pixels of [image] that differ from [background], as (x, y) pairs.
inline std::set<std::pair<int, int>> PixelsNot(const QImage& image, SX_Rgb background) {
    std::set<std::pair<int, int>> pixels;
    const QRgb bg = qRgb(background.r, background.g, background.b);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != bg) pixels.insert({x, y});
    return pixels;
}

// The smallest rectangle holding every pixel of [image] that differs from [background].
inline std::optional<SX_Rect> InkRect(const QImage& image, SX_Rgb background) {
    const auto pixels = PixelsNot(image, background);
    if (pixels.empty()) return std::nullopt;
    SX_Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (auto [x, y] : pixels) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
    }
    return box;
}
