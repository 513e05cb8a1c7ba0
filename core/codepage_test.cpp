#include "core/codepage.h"

#include <gtest/gtest.h>

namespace {

struct OutsideCase {
    const char* name;
    std::string bytes;
    std::string text; // what the program reads
    bool utf8;
};

TEST(TextFromOutside, Utf8BecomesTheCodePageAndEverythingElseStays) {
    const OutsideCase cases[] = {
        {"ascii", "Print \"hi\"\r\n", "Print \"hi\"\r\n", false},
        {"utf8_accent", "Print \"caf\xC3\xA9\"\n", "Print \"caf\xE9\"\n", true},
        {"utf8_high_block", "Print \"\xE2\x82\xAC \xE2\x80\x9C\"", "Print \"\x80 \x93\"", true},
        {"utf8_operators", "If a \xE2\x89\xA0 b\n  x = \xCF\x80", "If a \xAD b\n  x = \xB9", true},
        {"byte_order_mark", "\xEF\xBB\xBFPrint 1", "Print 1", true},
        {"code_page_bytes", "Print \"caf\xE9\"", "Print \"caf\xE9\"", false},
        {"code_page_that_starts_like_utf8", "\xC3\xA9t\xE9", "\xC3\xA9t\xE9", false},
        {"overlong_is_not_utf8", "a \xC0\xAF b", "a \xC0\xAF b", false},
        {"surrogate_is_not_utf8", "a \xED\xA0\x80 b", "a \xED\xA0\x80 b", false},
        {"cut_sequence_is_not_utf8", "a \xE2\x82", "a \xE2\x82", false},
        {"empty", "", "", false},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SX_OutsideText read = TextFromOutside(c.bytes);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.utf8, c.utf8);
        EXPECT_TRUE(read.unmapped.empty());
    }
}

// Characters without a byte read as "?", each named with where it stands.
TEST(TextFromOutside, CharactersTheCodePageLacksAreNamedWithTheirPlace) {
    struct Case {
        std::string bytes;
        std::string text;
        std::vector<SX_UnmappedCharacter> unmapped;
    };
    const Case cases[] = {
        {"Print \"\xC4\x81\"", "Print \"?\"", {{7, 1, 0x0101}}},
        {"a = 1\r\nb = 2\nPrint \"\xF0\x9F\x90\xA2\" . \"\xC4\x81\"",
         "a = 1\r\nb = 2\nPrint \"?\" . \"?\"",
         {{20, 3, 0x1F422}, {26, 3, 0x0101}}},
        {"a\rb\r\n\xD0\x96", "a\rb\r\n?", {{5, 3, 0x0416}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SX_OutsideText read = TextFromOutside(c.bytes);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.unmapped, c.unmapped);
    }
}

TEST(WesternCodePage, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(WesternByte(WesternCodePoint((unsigned char)b)), b) << b;
    EXPECT_EQ(WesternCodePoint(0x80), char32_t(0x20AC));
    EXPECT_EQ(WesternByte(0x0101), -1);
}

TEST(WesternCodePage, Utf8TakesOneToThreeBytesACharacter) {
    EXPECT_EQ(Utf8FromWestern("A\xE9\x80"), "A\xC3\xA9\xE2\x82\xAC");
    // Decoding it again gives the bytes back.
    EXPECT_EQ(TextFromOutside(Utf8FromWestern("x\xE9\x80")).text, "x\xE9\x80");
}

} // namespace
