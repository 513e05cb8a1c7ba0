/*
 * Checks how font specifications become Qt fonts: the size in pixels, the style flags, the face
 * really drawn and the widths of texts. The expectations on faces and widths are read from the
 * fonts of the machine, so they need the Liberation family installed and a font configuration that
 * substitutes it for the usual names.
 */
#include "platform/desktop/qtfont.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// The expected values follow tenths * 96 / 720 with the fraction dropped: 110 gives 14.67 and so
// 14, 75 gives exactly 10, 74 gives 9.87 and so 9. At 7 the result is 0, which MakeQFont raises to
// 1 because Qt refuses a pixel size of zero.
TEST(Fonts, PointSizesBecomePixelsByTruncation) {
    const struct {
        int tenths, pixels;
    } cases[] = {{110, 14}, {60, 8},   {80, 10}, {100, 13}, {105, 14},
                 {115, 15}, {120, 16}, {75, 10}, {74, 9},   {7, 0}};
    for (auto c : cases)
        EXPECT_EQ(PixelsFromTenths(c.tenths), c.pixels) << c.tenths;
    EXPECT_EQ(
        MakeQFont({.face = "Liberation Mono", .tenthsOfPoints = 110}, SX_TextQuality::Smooth).pixelSize(),
        14);
}

TEST(Fonts, MakeQFontCarriesStyleAndQuality) {
    const QFont smooth =
        MakeQFont({.face = "Arial", .tenthsOfPoints = 120, .bold = true, .italic = true, .underline = true},
                  SX_TextQuality::Smooth);
    EXPECT_EQ(smooth.weight(), QFont::Bold);
    EXPECT_TRUE(smooth.italic());
    EXPECT_TRUE(smooth.underline());
    // The strategy is a set of flags, so the one bit is tested and not the whole value.
    EXPECT_FALSE(smooth.styleStrategy() & QFont::NoAntialias);
    const QFont plain = MakeQFont({.face = "Arial", .tenthsOfPoints = 120}, SX_TextQuality::TwoColour);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_TRUE(plain.styleStrategy() & QFont::NoAntialias);
}

// QFont::family() would only repeat the name asked for; QFontInfo tells which family the system
// chose for it.
TEST(Fonts, NamedFacesResolveToMetricCompatibleOnes) {
    const struct {
        const char* asked;
        const char* drawn;
    } cases[] = {{"Courier New", "Liberation Mono"},
                 {"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"}};
    for (auto c : cases)
        EXPECT_EQ(QFontInfo(MakeQFont({.face = c.asked}, SX_TextQuality::Smooth)).family(),
                  QString::fromLatin1(c.drawn))
            << c.asked;
}

// "Courier Nw" guards against taking the general fallback face for a deliberate substitute: a
// misspelt name resolves to some font too, but to the same one as any unknown name.
TEST(Fonts, ExistenceOfFaces) {
    const struct {
        std::string face;
        bool exists;
    } cases[] = {
        {"Liberation Mono", true},
        {"liberation mono", true}, // face names ignore case
        {"Courier New", true},     // substituted on purpose: exactMatch() says false
        {"Arial", true},
        {DefaultFixedFace(), true},
        {DefaultVariableFace(), true},
        {"No Such Face At All", false},
        {"Courier Nw", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontExists(c.face), c.exists) << "'" << c.face << "'";
}

TEST(Fonts, AdvancesAreWholePixels) {
    // Unhinted, Liberation Mono at 14 pixels advances 8.39 pixels: four characters would measure
    // 34 and not 4 x 8.
    for (const std::string& face : {std::string("Liberation Mono"), DefaultFixedFace()}) {
        const QFontMetrics metrics(MakeQFont({.face = face}, SX_TextQuality::Smooth));
        // Wide and narrow letters measure the same only in a fixed-pitch face, so this checks the
        // pitch along with the rounding.
        EXPECT_EQ(metrics.horizontalAdvance("WWii"), 4 * metrics.horizontalAdvance("i")) << face;
    }
    // This face is proportional, so one letter is repeated; ten of them let a fraction of a pixel
    // per letter add up to a visible difference.
    const QFontMetrics sans(MakeQFont({.face = "Liberation Sans"}, SX_TextQuality::TwoColour));
    EXPECT_EQ(sans.horizontalAdvance("AAAAAAAAAA"), 10 * sans.horizontalAdvance("A"));
}

} // namespace
