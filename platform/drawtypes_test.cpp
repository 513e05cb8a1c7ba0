/*
 * Checks the value types against worked numbers: rounding of colour components, the saturating
 * extents of rectangles and the wrapping of pattern cells. Each test compares plain values, so no
 * surface is needed.
 */
#include "platform/drawtypes.h"

#include <gtest/gtest.h>

namespace {

TEST(Rgb, ComponentsRoundHalfAwayFromZero) {
    const struct {
        double unit;
        std::uint8_t byte;
    } cases[] = {{0, 0},    {1, 255},       {0.5, 128},      {0.2, 51},
                 {0.1, 26}, {1.0 / 255, 1}, {0.49 / 255, 0}, {0.998, 254}};
    // Halves show the rounding: 0.5 x 255 = 127.5 gives 128 and 0.1 x 255 = 25.5 gives 26, while
    // 0.998 x 255 = 254.49 stays at 254.
    for (auto c : cases)
        EXPECT_EQ(RgbFromUnit(c.unit, 0, 0).r, c.byte) << c.unit;
    EXPECT_EQ(RgbFromUnit(0.25, 0.5, 0.75), (SX_Rgb{64, 128, 191}));
}

TEST(Rect, ExtentsSaturateForCornersFarApart) {
    // From kMin to kMax is 2^32 - 1, which clamps to kMax; from kMin + 1 to 0 is exactly kMax and
    // needs no clamping.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const struct {
        SX_Rect rect;
        int width, height;
        bool empty;
    } cases[] = {
        {{2, 3, 12, 8}, 10, 5, false},
        {{5, 5, 1, 1}, -4, -4, true},
        {{kMin, kMin, kMax, kMax}, kMax, kMax, false},
        {{kMax, kMax, kMin, kMin}, kMin, kMin, true},
        {{-1, kMin, kMax, 0}, kMax, kMax, false},
        {{kMin + 1, 0, 0, 1}, kMax, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rect.width(), c.width) << c.rect.left << ".." << c.rect.right;
        EXPECT_EQ(c.rect.height(), c.height) << c.rect.top << ".." << c.rect.bottom;
        EXPECT_EQ(c.rect.empty(), c.empty);
    }
}

TEST(Pattern, CellsRepeatEveryEightPixelsInBothDirections) {
    const SX_Pattern p{{0x80, 0, 0, 0, 0, 0, 0, 0x01}};
    EXPECT_TRUE(p.marked(0, 0));
    EXPECT_TRUE(p.marked(8, 16));
    // Masking with 7 wraps negatives too: -8 & 7 is 0 and -1 & 7 is 7.
    EXPECT_TRUE(p.marked(-8, -8));
    EXPECT_TRUE(p.marked(-1, -1)) << "bit 7 of row 7";
    EXPECT_FALSE(p.marked(1, 0));
    EXPECT_FALSE(p.marked(0, 1));
}

} // namespace
