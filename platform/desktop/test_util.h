#pragma once
// Helpers shared by the platform tests.

#include "platform/desktop/qtimage.h"
#include "platform/drawtypes.h"

#include <QImage>

#include <cstdlib>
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

// The share of pixels where [expected] and [actual], each averaged over 3 x 3 pixels, differ by
// more than [tolerance] in a channel; 1 for images of different sizes. Antialiasing spreads a
// line's ink over its neighbours without changing how much of it there is, so a drawing and
// its vector copy drawn back agree after averaging.
inline double AntialiasedMismatch(const QImage& expected, const QImage& actual, int tolerance = 40) {
    if (expected.size() != actual.size() || expected.isNull()) return 1;
    auto averaged = [](const QImage& image, int x, int y, int channel) {
        int sum = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!image.valid(x + dx, y + dy)) continue;
                const QRgb c = image.pixel(x + dx, y + dy);
                sum += channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
                ++n;
            }
        return sum / n;
    };
    long missed = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            bool differs = false;
            for (int channel = 0; channel < 3 && !differs; ++channel)
                differs =
                    std::abs(averaged(expected, x, y, channel) - averaged(actual, x, y, channel)) > tolerance;
            missed += differs;
        }
    return double(missed) / (double(expected.width()) * expected.height());
}

// The same for the seam's images.
inline std::set<std::pair<int, int>> PixelsNot(const SX_Image& image, SX_Rgb background) {
    return PixelsNot(QImageOver(image), background);
}
inline std::optional<SX_Rect> InkRect(const SX_Image& image, SX_Rgb background) {
    return InkRect(QImageOver(image), background);
}
