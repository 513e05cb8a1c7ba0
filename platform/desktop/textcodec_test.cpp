/*
 * Checks the conversion between 8-bit text and QString in both directions, on the Western and the
 * Source page. Tables pin single characters to fixed code units, which a round trip alone would
 * not do, since errors that cancel out pass it. The round trips over all 256 bytes show that no
 * two bytes share a character.
 */
#include "platform/desktop/textcodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, BytesMapToTheWesternCodePage) {
    const struct {
        unsigned char byte;
        char16_t unit;
    } cases[] = {{'A', u'A'},    {0x00, 0x0000}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
                 {0x92, 0x2019}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (auto c : cases) {
        // The counted constructor keeps byte 0x00 as a text of length one.
        const QString text = TextToQString(std::string(1, char(c.byte)));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), c.unit) << int(c.byte);
    }
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    EXPECT_EQ(TextFromQString(TextToQString(all)), all);
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Both characters are single UTF-16 units, so each gives one '?'.
    EXPECT_EQ(TextFromQString(QString::fromUtf8("a\u2192b\u4e2d")), "a?b?");
}

TEST(TextCodec, SourcePageShowsTheOperatorBytesAsSymbols) {
    const struct {
        unsigned char byte;
        char16_t unit;
    } cases[] = {{0xAD, 0x2260}, {0xB2, 0x2264}, {0xB3, 0x2265},
                 {0xB9, 0x03C0}, {0xB1, 0x00B1}, {0x80, 0x20AC}};
    for (auto c : cases) {
        const std::string byte(1, char(c.byte));
        const QString text = TextToQString(byte, SX_CodePage::Source);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), c.unit) << int(c.byte);
        EXPECT_EQ(TextFromQString(text, SX_CodePage::Source), byte) << int(c.byte);
    }
}

TEST(TextCodec, SourcePageRoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    // Starts at a wrong count, so the zero below must have been written by the call.
    size_t replaced = 99;
    EXPECT_EQ(TextFromQString(TextToQString(all, SX_CodePage::Source), SX_CodePage::Source, &replaced), all);
    EXPECT_EQ(replaced, 0u);
}

TEST(TextCodec, SourcePageRefusesTheCharactersItsSymbolsDisplace) {
    // Superscript two would read back as "less or equal": it has no byte in the source view.
    size_t replaced = 0;
    // U+00AD gives '?' because byte 0xAD now shows U+2260, which itself converts to 0xAD.
    EXPECT_EQ(TextFromQString(QString::fromUtf8("x\u00b2 \u00ad\u2260"), SX_CodePage::Source, &replaced),
              std::string("x? ?\xad"));
    EXPECT_EQ(replaced, 2u);
}

} // namespace
