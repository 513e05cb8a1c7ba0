/*
 * Checks that a frame turns exactly the white pixels of a picture transparent, and that drawing it
 * gives the right pixels on another surface. The tests share one small picture, drawn on a fresh
 * white surface, and compare results pixel by pixel with that source or with a masked copy of the
 * same area. The last test covers the mask alone, for a rectangle that reaches past its surface on
 * all four sides.
 */
#include "platform/frameimage.h"

#include "platform/mask.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

constexpr SX_Rgb kRed{255, 0, 0};
constexpr SX_Rgb kGreen{0, 160, 0};
constexpr SX_Rgb kGrey{128, 128, 128};
// One step from white in blue only, so a white test that ignored a low bit or allowed a tolerance
// would lose this pixel.
constexpr SX_Rgb kNearWhite{255, 255, 254};

// A 12 x 8 picture on white: a red bar, a green dot and a pixel that is almost white.
void DrawPicture(SX_Surface& s, SX_Point at) {
    s.FillRect({at.x + 2, at.y + 1, at.x + 10, at.y + 3}, kRed);
    s.FillRect({at.x + 5, at.y + 5, at.x + 6, at.y + 6}, kGreen);
    s.FillRect({at.x + 11, at.y + 7, at.x + 12, at.y + 8}, kNearWhite);
}

TEST(FrameImage, WhiteBecomesTransparentAndNothingElse) {
    const std::unique_ptr<SX_Surface> pictureOwner = NewSurface({12, 8});
    SX_Surface& picture = *pictureOwner;
    DrawPicture(picture, {0, 0});
    const SX_FrameImage frame(picture.image());
    EXPECT_EQ(frame.size(), (SX_Size{12, 8}));
    EXPECT_TRUE(frame.image().hasAlpha());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            // The source surface itself gives the expected answer, so ink must match colour at all
            // 96 pixels, the near-white corner included.
            const SX_Rgb colour = picture.PixelAt({x, y});
            EXPECT_EQ(frame.inkAt({x, y}), colour != kRgbWhite) << x << "," << y;
        }
    // The frame is 12 wide, so x = 12 is the first column outside; reading it unchecked would land
    // in the next row.
    EXPECT_FALSE(frame.inkAt({12, 0}));
    EXPECT_FALSE(frame.inkAt({-1, 2}));
}

TEST(FrameImage, LaysInkOnlyOrEverything) {
    const std::unique_ptr<SX_Surface> pictureOwner = NewSurface({12, 8});
    SX_Surface& picture = *pictureOwner;
    DrawPicture(picture, {0, 0});
    const SX_FrameImage frame(picture.image());
    // Grey occurs nowhere in the picture, so a kept background pixel can be told from a painted
    // white one.
    const std::unique_ptr<SX_Surface> inkOwner = NewSurface({30, 20}, kGrey);
    SX_Surface& ink = *inkOwner;
    const std::unique_ptr<SX_Surface> wholeOwner = NewSurface({30, 20}, kGrey);
    SX_Surface& whole = *wholeOwner;
    frame.DrawOn(ink, {9, 4});
    frame.DrawOpaqueOn(whole, {9, 4});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inFrame = x >= 9 && x < 21 && y >= 4 && y < 12;
            // Outside the frame the source is taken as white, which makes the expected ink result
            // there the untouched grey.
            const SX_Rgb source = inFrame ? picture.PixelAt({x - 9, y - 4}) : kRgbWhite;
            ASSERT_EQ(ink.PixelAt({x, y}), source != kRgbWhite ? source : kGrey) << x << "," << y;
            ASSERT_EQ(whole.PixelAt({x, y}), inFrame ? source : kGrey) << x << "," << y;
        }
}

TEST(FrameImage, CutFromASurfaceAndLaidThroughAMaskAlike) {
    // The frame's fast path and the pixel loop through a mask taken from the surface agree.
    const std::unique_ptr<SX_Surface> canvasOwner = NewSurface({40, 30});
    SX_Surface& canvas = *canvasOwner;
    DrawPicture(canvas, {20, 15});
    const SX_Rect area{18, 14, 34, 25}; // reaches past the picture and past nothing else
    const SX_FrameImage frame(canvas, area);
    const SX_Mask mask = SX_Mask::NonWhite(canvas, area);
    const std::unique_ptr<SX_Surface> viaFrameOwner = NewSurface({30, 20}, kGrey);
    SX_Surface& viaFrame = *viaFrameOwner;
    const std::unique_ptr<SX_Surface> viaMaskOwner = NewSurface({30, 20}, kGrey);
    SX_Surface& viaMask = *viaMaskOwner;
    frame.DrawOn(viaFrame, {3, 2});
    viaMask.MaskedCopy({3, 2}, canvas, area, mask, {0, 0});
    // Image equality covers size, format and each whole word, so the two ways must agree in the
    // alpha byte as well as in the colours.
    EXPECT_EQ(viaFrame.image(), viaMask.image());
    EXPECT_EQ(mask.size(), (SX_Size{16, 11}));
    EXPECT_TRUE(mask.test({4, 2}));  // the red bar's corner at (22, 16)
    EXPECT_FALSE(mask.test({3, 2})); // white just left of it
    EXPECT_TRUE(mask.test({13, 8})); // the near-white pixel at (31, 22) is ink
}

TEST(Mask, PixelsOutsideTheSurfaceCountAsWhite) {
    const std::unique_ptr<SX_Surface> canvasOwner = NewSurface({10, 10}, kRed);
    SX_Surface& canvas = *canvasOwner;
    // The rectangle is 14 x 14 and starts at (-2, -3), so surface pixel (0, 0) is mask pixel (2,
    // 3) and the red 10 x 10 surface fills columns 2 to 11 and rows 3 to 12.
    const SX_Mask mask = SX_Mask::NonWhite(canvas, {-2, -3, 12, 11});
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            const bool inside = x >= 2 && x < 12 && y >= 3 && y < 13;
            ASSERT_EQ(mask.test({x, y}), inside) << x << "," << y;
        }
}

} // namespace
