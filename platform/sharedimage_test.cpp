#include "platform/sharedimage.h"

#include "platform/surface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The run thread below fills the image with (v, 255 - v, blue), draws a grey (v, v, v) line over
// it, and fills it again. An image between two primitives therefore holds the fill colour of its
// corner pixel and, only when that fill is the one with blue 40, the matching grey.
bool BetweenPrimitives(const SX_Image& image) {
    const std::uint32_t fill = image.pixel(0, image.height() - 1);
    const SX_Rgb colour = SX_Image::RgbOf(fill);
    const std::uint32_t line = SX_Image::WordOf({colour.r, colour.r, colour.r});
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != fill && !(row[x] == line && colour.b == 40)) return false;
    }
    return true;
}

TEST(SharedImage, DrawingMarksItChanged) {
    SX_SharedImage shared({20, 10});
    EXPECT_EQ(shared.size(), (SX_Size{20, 10}));
    EXPECT_FALSE(shared.TakeDirty());
    const std::unique_ptr<SX_Surface> surfaceOwner = NewSurface(shared);
    SX_Surface& surface = *surfaceOwner;
    surface.FillRect({0, 0, 5, 5}, {255, 0, 0});
    EXPECT_TRUE(shared.TakeDirty());
    EXPECT_FALSE(shared.TakeDirty());
    const SX_Image before = shared.Snapshot();
    surface.FillRect({0, 0, 5, 5}, {0, 0, 255});
    EXPECT_EQ(before.pixel(0, 0), SX_Image::WordOf({255, 0, 0})) << "a snapshot does not change afterwards";
    EXPECT_EQ(shared.Snapshot().pixel(0, 0), SX_Image::WordOf({0, 0, 255}));
    shared.Read([](const SX_Image& image) { EXPECT_EQ(image.pixel(0, 0), SX_Image::WordOf({0, 0, 255})); });
}

// The run thread repaints the whole image while the GUI side copies it as fast as it can: every
// copy must show the result of whole primitives, never part of a fill.
TEST(SharedImage, ReaderSeesOnlyWholePrimitives) {
    SX_SharedImage shared({1024, 768});
    std::atomic<bool> done{false};
    std::jthread runThread([&] {
        const std::unique_ptr<SX_Surface> surfaceOwner = NewSurface(shared);
        SX_Surface& surface = *surfaceOwner;
        for (int i = 0; i < 300; ++i) {
            const auto v = std::uint8_t(i);
            surface.FillRect({0, 0, 1024, 768}, {v, std::uint8_t(255 - v), 40});
            surface.SetLinePen({.width = 3, .colour = {v, v, v}});
            surface.MoveTo({0, 0});
            surface.LineTo({1023, 767});
            surface.FillRect({0, 0, 1024, 768}, {v, std::uint8_t(255 - v), 90});
        }
        surface.Flush();
        done = true;
    });
    int changes = 0, torn = 0;
    do {
        if (shared.TakeDirty()) ++changes;
        if (!BetweenPrimitives(shared.Snapshot())) ++torn;
        shared.Read([&](const SX_Image& image) { torn += !BetweenPrimitives(image); });
    } while (!done && torn == 0);
    runThread.join();
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(shared.TakeDirty() || changes > 0);
    const SX_Image last = shared.Snapshot();
    EXPECT_TRUE(BetweenPrimitives(last));
    EXPECT_EQ(last.pixel(5, 5), SX_Image::WordOf({43, 212, 90})) << "the last fill, 299 = 43 mod 256";
}

} // namespace
