#include "platform/surface.h"

#include "platform/sharedimage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr SX_Rgb kRed{255, 0, 0};

// A copy of a surface's pixels is taken in no time and keeps its moment: the surface draws on
// in pixels of its own, its own and a shared one alike.
TEST(Surface, ACopyOfItsImageKeepsItsMoment) {
    SX_SharedImage shared({8, 8});
    const std::unique_ptr<SX_Surface> own = NewSurface({8, 8});
    const std::unique_ptr<SX_Surface> onShared = NewSurface(shared);
    for (SX_Surface* surface : {own.get(), onShared.get()}) {
        const SX_Image before = surface->image();
        EXPECT_EQ(before.bits(), surface->image().bits());
        surface->FillRect({0, 0, 4, 4}, kRed);
        EXPECT_EQ(before.rgbAt({1, 1}), kRgbWhite);
        EXPECT_EQ(surface->PixelAt({1, 1}), kRed);
        // Drawing goes on in the surface's pixels, the copy left behind.
        surface->FillRect({4, 4, 8, 8}, kRed);
        EXPECT_EQ(surface->PixelAt({5, 5}), kRed);
        EXPECT_EQ(before.rgbAt({5, 5}), kRgbWhite);
    }
    EXPECT_EQ(shared.Snapshot().rgbAt({5, 5}), kRed);
}

} // namespace
