/*
 * Checks that images behave as independent values although copies share pixels, that cropping
 * clips to the image, and that conversion leaves its source alone.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <utility>

TEST(Image, CopiesShareUntilWritten) {
    SX_Image a({3, 2}, kRgbWhite);
    const SX_Image b = a;
    // The const view matters: the writable bits() would detach a first, and the two pointers would
    // differ.
    EXPECT_EQ(std::as_const(a).bits(), b.bits());
    a.setPixel({1, 1}, SX_Image::WordOf({10, 20, 30}));
    EXPECT_EQ(a.rgbAt({1, 1}), (SX_Rgb{10, 20, 30}));
    EXPECT_EQ(b.rgbAt({1, 1}), kRgbWhite);
    EXPECT_NE(a, b);
}

TEST(Image, CopyKeepsOnlyThePartInside) {
    SX_Image a({4, 4}, kRgbBlack);
    a.setPixel({3, 3}, SX_Image::WordOf(kRgbWhite));
    struct Case {
        SX_Rect rect;
        SX_Size size;
    };
    for (const Case& c :
         {Case{{2, 2, 10, 10}, {2, 2}}, Case{{-5, 0, 1, 1}, {1, 1}}, Case{{4, 4, 9, 9}, {0, 0}}}) {
        const SX_Image part = a.Copy(c.rect);
        EXPECT_EQ(part.size(), c.size);
    }
    // Cropping moves the origin to (2, 2), so the white pixel at (3, 3) is found at (1, 1).
    EXPECT_EQ(a.Copy({2, 2, 10, 10}).rgbAt({1, 1}), kRgbWhite);
    EXPECT_TRUE(a.Copy({4, 4, 9, 9}).isNull());
}

TEST(Image, ConvertingToOpaqueSetsTheAlpha) {
    SX_Image a({1, 1}, 0x00000000u, SX_Image::Format::PremultipliedAlpha);
    const SX_Image opaque = a.ConvertedTo(SX_Image::Format::Opaque);
    EXPECT_EQ(opaque.pixel({0, 0}), 0xFF000000u);
    EXPECT_EQ(a.pixel({0, 0}), 0u);
    EXPECT_FALSE(opaque.hasAlpha());
}
