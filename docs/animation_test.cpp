// Animations written with giflib and libwebp's encoder, read back with their readers.

#include "docs/animation.h"
#include "docs/animation_read.h"

#include "core/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr SX_Size kSize{64, 48};

// Paints [rect] of [image] in [colour].
void Fill(SX_Image& image, SX_Rect rect, SX_Rgb colour) {
    // Right and bottom are exclusive, and parts outside the picture are clipped.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (image.contains({x, y})) image.setPixel(x, y, SX_Image::WordOf(colour));
}

// A white picture with a red square at [x] and a blue line that grows with [x].
SX_Image Frame(int x) {
    SX_Image image(kSize, kRgbWhite);
    Fill(image, {x, 10, x + 8, 18}, {200, 0, 0});
    // The line is one pixel wide at x 0 and grows by one per step, so neighbouring frames differ
    // and the writer has no reason to merge them.
    Fill(image, {0, 40, x + 1, 42}, {0, 0, 200});
    return image;
}

struct Case {
    SX_AnimationFormat format;
    const char* name;
    int fps;
    int frames;
};

// GoogleTest needs a unique name of letters, digits and underscores for each case; format, rate
// and count together give one, such as Gif_15fps_15.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name) + "_" + std::to_string(info.param.fps) + "fps_" +
           std::to_string(info.param.frames);
}

int64_t FrameMs(int k, int fps) {
    // Rounds the start of frame k to the nearest millisecond, from the beginning each time, so
    // errors do not pile up. At 15 fps frames 1, 2 and 3 start at 67, 133 and 200.
    return (int64_t(k) * 1000 + fps / 2) / fps;
}

// The delay a file holds for a frame from [fromMs] to [toMs]: GIF counts hundredths.
int StoredDelay(SX_AnimationFormat format, int64_t fromMs, int64_t toMs) {
    if (format == SX_AnimationFormat::WebP) return int(toMs - fromMs);
    // Both ends are rounded to hundredths before subtracting, so the delays add up to the rounded
    // total. The starts 0, 67, 133 and 200 become 0, 7, 13 and 20 hundredths, which gives delays
    // of 70, 60 and 70 ms.
    return int((toMs + 5) / 10 - (fromMs + 5) / 10) * 10;
}

// Each case works in its own temporary folder, under a name whose extension makes
// ReadAnimationFile choose the matching reader.
class AnimationFrames : public testing::TestWithParam<Case> {
protected:
    sxtest::TempDir dir;
    fs::path File(SX_AnimationFormat format) const {
        return dir.File(format == SX_AnimationFormat::Gif ? "a.gif" : "a.webp");
    }
};

TEST_P(AnimationFrames, CountDelaysAndPixelsAsWritten) {
    const Case c = GetParam();
    SX_AnimationWriter writer(c.format, kSize, true);
    for (int k = 0; k < c.frames; ++k)
        ASSERT_TRUE(writer.Add(Frame(k), FrameMs(k, c.fps)));
    // The end time is where one more frame would start, so the last delay follows the same rule as
    // the others.
    ASSERT_TRUE(writer.Finish(File(c.format), FrameMs(c.frames, c.fps)));
    std::optional<SX_ReadAnimation> read = ReadAnimationFile(File(c.format));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, kSize);
    EXPECT_TRUE(read->loops);
    // This has to stop the test on a mismatch, because the loop below indexes the frames up to the
    // expected count.
    ASSERT_EQ(int(read->frames.size()), c.frames);
    int total = 0;
    for (int k = 0; k < c.frames; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read->frames[k].delayMs, StoredDelay(c.format, FrameMs(k, c.fps), FrameMs(k + 1, c.fps)));
        EXPECT_EQ(read->frames[k].image, Frame(k));
        total += read->frames[k].delayMs;
    }
    // The rounding of each delay does not add up.
    EXPECT_NEAR(total, c.frames * 1000 / c.fps, 10);
}

// GIF at 10 fps and WebP at 25 fps have even delays of 100 and 40 ms. The other rates do not
// divide a second evenly, so their delays vary: GIF at 30 fps alternates between 30 and 40 ms,
// WebP at 15 fps between 66 and 67.
INSTANTIATE_TEST_SUITE_P(Formats, AnimationFrames,
                         testing::Values(Case{SX_AnimationFormat::Gif, "Gif", 10, 5},
                                         Case{SX_AnimationFormat::Gif, "Gif", 15, 15},
                                         Case{SX_AnimationFormat::Gif, "Gif", 30, 31},
                                         Case{SX_AnimationFormat::WebP, "WebP", 25, 25},
                                         Case{SX_AnimationFormat::WebP, "WebP", 15, 7}),
                         CaseName);

class Animation : public testing::Test {
protected:
    sxtest::TempDir dir;
    fs::path File(const char* name) const { return dir.File(name); }
};

// Checks the stored rectangles as well as the composed pictures, since a writer that stored every
// frame whole would still show the right pixels. It also covers the animation that plays once.
TEST_F(Animation, GifFramesAfterTheFirstHoldOnlyWhatChanged) {
    SX_AnimationWriter writer(SX_AnimationFormat::Gif, kSize, false);
    ASSERT_TRUE(writer.Add(Frame(0), 0));
    ASSERT_TRUE(writer.Add(Frame(5), 100));
    ASSERT_TRUE(writer.Finish(File("a.gif"), 200));
    std::optional<SX_ReadAnimation> read = ReadAnimationFile(File("a.gif"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->loops);
    ASSERT_EQ(read->frames.size(), 2u);
    // The first frame has nothing before it to build on, so it is stored whole.
    EXPECT_EQ(read->frames[0].stored, (SX_Rect{0, 0, kSize.width, kSize.height}));
    // The square moved from x 0..7 to 5..12 and the line grew from 1 to 6 pixels.
    EXPECT_EQ(read->frames[1].stored, (SX_Rect{0, 10, 13, 42}));
    // What lies outside the smaller rectangle has to come from the first frame for this to match.
    EXPECT_EQ(read->frames[1].image, Frame(5));
}

// Three equal frames at 0, 100 and 200 ms become one that lasts until the different frame at 300,
// and Finish at 400 leaves 100 ms for that one.
TEST_F(Animation, EqualFramesMakeTheOneBeforeLastLonger) {
    for (const char* name : {"a.gif", "a.webp"}) {
        SCOPED_TRACE(name);
        // The optional can be dereferenced because both names carry a known extension.
        SX_AnimationWriter writer(*AnimationFormatOf(name), kSize, true);
        for (int64_t ms : {0, 100, 200})
            ASSERT_TRUE(writer.Add(Frame(0), ms));
        ASSERT_TRUE(writer.Add(Frame(3), 300));
        EXPECT_EQ(writer.frames(), 2);
        ASSERT_TRUE(writer.Finish(File(name), 400));
        std::optional<SX_ReadAnimation> read = ReadAnimationFile(File(name));
        ASSERT_TRUE(read);
        ASSERT_EQ(read->frames.size(), 2u);
        EXPECT_EQ(read->frames[0].delayMs, 300);
        EXPECT_EQ(read->frames[1].delayMs, 100);
    }
}

// Each of the 64 × 48 pixels has its own colour, 3072 in all, far more than a GIF colour table
// holds. The largest components are 63 * 4 = 252 and 47 * 5 = 235, so none wraps in eight bits.
TEST_F(Animation, GifOfMoreThan256ColoursIsQuantised) {
    SX_Image gradient(kSize, kRgbBlack);
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x)
            gradient.setPixel(x, y, SX_Image::WordOf({std::uint8_t(x * 4), std::uint8_t(y * 5), 128}));
    SX_AnimationWriter writer(SX_AnimationFormat::Gif, kSize, true);
    ASSERT_TRUE(writer.Add(gradient, 0));
    ASSERT_TRUE(writer.Finish(File("a.gif"), 100));
    std::optional<SX_ReadAnimation> read = ReadAnimationFile(File("a.gif"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->frames.size(), 1u);
    // The largest difference of any one component over the whole picture; a single bound is then
    // checked once instead of for every pixel.
    int worst = 0;
    for (int y = 0; y < kSize.height; ++y)
        for (int x = 0; x < kSize.width; ++x) {
            const std::uint32_t a = gradient.pixel(x, y), b = read->frames[0].image.pixel(x, y);
            const SX_Rgb ca = SX_Image::RgbOf(a), cb = SX_Image::RgbOf(b);
            worst = std::max({worst, std::abs(ca.r - cb.r), std::abs(ca.g - cb.g), std::abs(ca.b - cb.b)});
        }
    EXPECT_LE(worst, 32);
}

TEST_F(Animation, NothingIsWrittenUnlessFinishedIntoAFolderThatExists) {
    for (const char* name : {"a.gif", "a.webp"}) {
        SCOPED_TRACE(name);
        {
            // The inner block destroys this writer without Finish, as a cancelled export would.
            SX_AnimationWriter dropped(*AnimationFormatOf(name), kSize, true);
            ASSERT_TRUE(dropped.Add(Frame(0), 0));
        }
        EXPECT_FALSE(fs::exists(File(name)));
        SX_AnimationWriter writer(*AnimationFormatOf(name), kSize, true);
        ASSERT_TRUE(writer.Add(Frame(0), 0));
        // The parent folder does not exist, and the check after Finish makes sure that the failure
        // did not create it.
        const fs::path missing = fs::path(File("missing")) / name;
        EXPECT_FALSE(writer.Finish(missing, 100));
        EXPECT_FALSE(fs::exists(missing.parent_path()));
    }
}

TEST_F(Animation, FormatFollowsTheExtension) {
    EXPECT_EQ(AnimationFormatOf("x/Run.GIF"), SX_AnimationFormat::Gif);
    EXPECT_EQ(AnimationFormatOf("run.webp"), SX_AnimationFormat::WebP);
    EXPECT_EQ(AnimationFormatOf("run.png"), std::nullopt);
    // The extension is a known one here, so the empty result comes from opening the file and not
    // from the choice of format.
    EXPECT_FALSE(ReadAnimationFile(File("none.gif")));
}

} // namespace
