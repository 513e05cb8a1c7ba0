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
        EXPECT_FALSE(read.unmapped);
    }
}

// The first character without a byte is named with its line; every such character reads as "?".
TEST(TextFromOutside, CharactersTheCodePageLacksAreNamedWithTheirLine) {
    struct Case {
        std::string bytes;
        int line;
        char32_t character;
        std::string text;
    };
    const Case cases[] = {
        {"Print \"\xC4\x81\"", 1, 0x0101, "Print \"?\""},
        {"a = 1\r\nb = 2\nPrint \"\xF0\x9F\x90\xA2\" . \"\xC4\x81\"", 3, 0x1F422, "a = 1\r\nb = 2\nPrint \"?\" . \"?\""},
        {"a\rb\r\n\xD0\x96", 3, 0x0416, "a\rb\r\n?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SX_OutsideText read = TextFromOutside(c.bytes);
        ASSERT_TRUE(read.unmapped);
        EXPECT_EQ(read.unmapped->line, c.line);
        EXPECT_EQ(read.unmapped->character, c.character);
        EXPECT_EQ(read.text, c.text);
    }
    EXPECT_EQ(TextFromOutside("\xC4\x81").unmapped->utf8, "\xC4\x81");
}

TEST(WesternCodePage, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(WesternByte(WesternCodePoint((unsigned char)b)), b) << b;
    EXPECT_EQ(WesternCodePoint(0x80), char32_t(0x20AC));
    EXPECT_EQ(WesternByte(0x0101), -1);
}

} // namespace
