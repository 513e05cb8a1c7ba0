/*
 * Pins down the exact texts and numbers that the conversions give, mostly as tables of input and
 * expected result run through one loop. The last part compares the portable conversions with the
 * standard library's, both writing and reading, over one list of awkward and random doubles. It is
 * compiled only where the library has to_chars for doubles, since otherwise the functions compared
 * would be the same ones.
 */
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct NumberTextCase {
    double number;
    const char* text;
};

// Five places decide these results: 1.0 / 300000 is about 0.0000033 and rounds to "0", while
// -0.000001 rounds to zero but keeps its sign. 1e20 is too large for the integer shortcut and
// takes the general path to the same kind of text.
TEST(NumberText, ShortForm) {
    const NumberTextCase cases[] = {
        {3, "3"},
        {2.50, "2.5"},
        {1.0 / 3, "0.33333"},
        {1.0 / 300000, "0"},
        {-0.000001, "-0"},
        {100, "100"},
        {0.000004, "0"},
        {123.456789, "123.45679"},
        {-2.5, "-2.5"},
        {1e20, "100000000000000000000"},
        {0.000005, "0.00001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortNumberText(c.number), c.text) << c.number;
}

// The cases sit on both sides of the change of notation: 0.0001 is plain and 0.00001 has an
// exponent, which is padded to three digits. Seventeen digits also show the error of the stored
// double, as in 123.4.
TEST(NumberText, GeneralForm) {
    const NumberTextCase cases[] = {
        {0.1, "0.10000000000000001"},
        {1.0 / 3, "0.33333333333333331"},
        {1e20, "100000000000000000000"},
        {0.0001, "0.0001"},
        {0.00001, "1.0000000000000001e-005"}, // 17 digits, as the rule computes it
        {9.5367431640625e-07, "9.5367431640625e-007"},
        {2, "2"},
        {-2.5, "-2.5"},
        {1e94, "1e+094"},
        {0.0015, "0.0015"},
        {1.5e-5, "1.5e-005"},
        {1e100, "1e+100"},
        {0, "0"},
        {123.4, "123.40000000000001"},
        {-1e-300, "-1e-300"},
        {0.0001 * 3, "0.00030000000000000003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.number), c.text) << c.number;
    // The largest power of ten in plain notation: 94 digits, of which the conversion supplies 17
    // and the padding the rest.
    EXPECT_EQ(GeneralNumberText(1e93), "1" + std::string(93, '0'));
}

TEST(NumberText, NonFiniteNumbersHaveText) {
    EXPECT_EQ(GeneralNumberText(INFINITY), "inf");
    EXPECT_EQ(ShortNumberText(-INFINITY), "-inf");
    EXPECT_EQ(GeneralNumberText(NAN), "nan");
}

// Reading stops at the first character that does not fit, so "12abc" is 12 and "0x10" is the 0
// before the x. Words such as "inf" have no digits and give 0, whereas "1e999" becomes infinity by
// going past the range.
TEST(NumberText, TextToNumberReadsLikeAtof) {
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"12abc", 12},       {"abc", 0},         {" 3", 3},   {"-2.5", -2.5},
        {"+4", 4},           {"1e3", 1000},      {"1e", 1},   {"1e+", 1},
        {".5", 0.5},         {"3.", 3},          {"", 0},     {"-", 0},
        {"\t\n7x", 7},       {"1.5e-3", 0.0015}, {"0x10", 0}, {"inf", 0},
        {"1e999", INFINITY}, {"--1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(c.text), c.number) << c.text;
}

// Half is added away from zero before truncating, so 2147483647.5 becomes 2147483648, one past the
// range, and wraps to INT32_MIN. In the same way 3e9 comes out as 3000000000 - 4294967296 =
// -1294967296.
TEST(NumberText, RoundHalfAwayFromZero) {
    const struct {
        double number;
        int32_t rounded;
    } cases[] = {{2.5, 3},
                 {-2.5, -3},
                 {0.49, 0},
                 {-0.4, 0},
                 {-1.5, -2},
                 {1.4, 1},
                 {NAN, 0},
                 // outside 32 bits: the low 32 bits of the 64-bit truncation
                 {4294967296.0, 0},
                 {3e9, int32_t(3000000000u)},
                 // at the edges of the 32-bit range
                 {2147483647.4, INT32_MAX},
                 {2147483647.5, INT32_MIN},
                 {-2147483648.4, INT32_MIN},
                 {-2147483648.5, INT32_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfAway(c.number), c.rounded) << c.number;
}

// A fraction beyond the last integer is still inside the range: 2147483647.9 truncates to
// INT32_MAX. The infinities are held at the 64-bit limits first, and the low halves of those are
// -1 and 0.
TEST(NumberText, TruncationWrapsOutsideThe32BitRange) {
    const struct {
        double number;
        int32_t truncated;
    } cases[] = {{2147483647.9, INT32_MAX},
                 {2147483648.0, INT32_MIN},
                 {-2147483648.9, INT32_MIN},
                 {-2147483649.0, INT32_MAX},
                 {-0.9, 0},
                 {4294967297.5, 1},
                 {NAN, 0},
                 {INFINITY, -1},
                 {-INFINITY, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToInt32(c.number), c.truncated) << c.number;
}

TEST(NumberText, TruthTruncatesTowardZero) {
    EXPECT_FALSE(TruthValue(0.999));
    EXPECT_FALSE(TruthValue(-0.9));
    EXPECT_FALSE(TruthValue(0.5));
    EXPECT_TRUE(TruthValue(-1));
    EXPECT_TRUE(TruthValue(1.5));
}

// Texts are ordered as bytes, not as numbers or words: "2" comes after "10" because '2' is greater
// than '1'. The byte \xe9 would be negative as a signed char and sort before "z".
TEST(NumberText, CompareTextIsUnsignedBytes) {
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_LT(CompareText("Z", "a"), 0);
    EXPECT_LT(CompareText("", "a"), 0);
    EXPECT_GT(CompareText("2", "10"), 0);
    EXPECT_GT(CompareText("\xe9", "z"), 0);
    EXPECT_EQ(CompareText("same", "same"), 0);
}

#if defined(__cpp_lib_to_chars)
// The conversions that stand in for std::to_chars and std::from_chars where the standard
// library has none for doubles write and read the same bytes, for the precisions the language
// uses and others.
class PortableNumberText : public testing::Test {
protected:
    // Both tests below call this, and the fixed seed gives them the same list, so a failure can be
    // repeated.
    static std::vector<double> Numbers() {
        // Chosen for rounding and range. 0.125 and 2.5 are exact ties at some precisions, and
        // 0.000005 and the double just below it round differently at five places. 9007199254740993
        // is 2^53 + 1, which no double holds. The limits cover the longest text, the smallest
        // normal number and the smallest subnormal one.
        std::vector<double> numbers = {0.0,
                                       -0.0,
                                       0.5,
                                       0.125,
                                       2.5,
                                       0.000005,
                                       0.0000049999999999999996,
                                       1.0 / 3,
                                       123.456789,
                                       1e15,
                                       1e20,
                                       1e22,
                                       1e23,
                                       9007199254740993.0,
                                       std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::min(),
                                       std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::epsilon(),
                                       -2.675,
                                       1.0000000000000002};
        std::mt19937_64 random(20270104);
        std::uniform_real_distribution<double> unit(-1, 1);
        std::uniform_int_distribution<int> scale(-30, 30);
        for (int i = 0; i < 20000; ++i) {
            // Any bit pattern, and numbers of the sizes programs print.
            const double bits = std::bit_cast<double>(random());
            // Random bits can form infinities and NaN, which the text functions handle before they
            // reach these conversions.
            if (std::isfinite(bits)) numbers.push_back(bits);
            // Sizes up to 1e30 with either sign; random bit patterns alone would mostly be far
            // larger or smaller than that.
            numbers.push_back(unit(random) * std::pow(10.0, scale(random)));
        }
        return numbers;
    }
};

TEST_F(PortableNumberText, WritesAsToChars) {
    // The longest fixed text here has a sign, 309 digits, a point and 40 places, 351 characters,
    // so neither side is cut short.
    char expected[1200], written[1200];
    for (const double number : Numbers())
        for (const int digits : {0, 5, 16, 17, 40}) {
            char* end =
                std::to_chars(expected, expected + sizeof expected, number, std::chars_format::fixed, digits)
                    .ptr;
            // to_chars writes no terminating null, so both texts are built from their start and
            // end. ASSERT stops at the first difference instead of reporting thousands.
            ASSERT_EQ(std::string(written, PortableFixedNumberChars(written, written + sizeof written, number,
                                                                    digits)),
                      std::string(expected, end))
                << number << " fixed " << digits;
            end = std::to_chars(expected, expected + sizeof expected, number, std::chars_format::scientific,
                                digits)
                      .ptr;
            ASSERT_EQ(std::string(written, PortableScientificNumberChars(written, written + sizeof written,
                                                                         number, digits)),
                      std::string(expected, end))
                << number << " scientific " << digits;
        }
}

TEST_F(PortableNumberText, ReadsAsFromChars) {
    // Texts at the edges of reading. The two near 2.47e-324 lie just below and just above half the
    // smallest subnormal number, so one reads as 0 and the other as that number. The long one lies
    // just under the point where rounding would give infinity. The last ones have leading zeros, a
    // padded exponent, or nothing on one side of the point.
    std::vector<std::string> texts = {
        "0",
        "1",
        "0.1",
        "1e400",
        "1e-400",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490179775872070"
        "9633028641669288791094655554785194040263065748867150582068190890200070838367627385484581771153176447"
        "5730270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904"
        "174497791.9",
        "9007199254740993",
        "00012.50000e+0002",
        "7.",
        ".5"};
    char buffer[64];
    // DecimalNumber takes no sign, hence fabs. Each number goes in twice: as the shortest text
    // that reads back to it, and with 21 significant digits, more than the 17 that identify a
    // double.
    for (const double number : Numbers()) {
        texts.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number)).ptr);
        texts.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number),
                                                 std::chars_format::scientific, 20)
                                       .ptr);
    }
    for (const std::string& text : texts) {
        const double expected = DecimalNumber(text);
        const double read = PortableDecimalNumber(text);
        // Comparing bits is stricter than ==, which would take 0 and -0 for equal.
        ASSERT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(expected)) << text;
    }
}
#endif

} // namespace
