/*
 * Runs snippets of the interpreted language through a test session and compares what the session
 * prints with an expected text. Tables of one-line cases feed a single parameterised test. A
 * second parameterised test builds format() calls over a grid of flags, widths, precisions and
 * values, and takes its expected text from snprintf. The remaining tests run whole programs, to
 * show how exec shares variables with its caller and that an argument already read survives a
 * later one that changes its variable. The last test switches the process to a locale with a
 * decimal comma, so it depends on a guard that puts the old locale back.
 */
#include "builtins/builtin_test.h"
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// Empty fixture shared by the tables below. Each table has its own prefix, so a case name has to
// be unique only within its table, as gtest requires.
class StringTable : public testing::TestWithParam<SX_BuiltInCase> {};

TEST_P(StringTable, Evaluates) {
    // A session for each row, so a variable set by one row, such as x in the exec cases, is not
    // left in the session of another.
    SX_EvalSession session;
    // Eval gives printed text: strings come back in quotes and numbers bare, so a result of the
    // wrong type fails even when its characters agree.
    EXPECT_EQ(session.Eval(GetParam().input), GetParam().expected) << GetParam().input;
}

// The text of 1/3 is "0." and 17 digits, hence 19. Position 1.5 rounds away from zero to 2, and
// byte 2 of "hello" is the first "l". Position 5 equals the length and already counts as past the
// end, which gives an empty string, not an error. A length of 2e9 still fits in 32 bits and is cut
// at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    LengthAndSubstr, StringTable,
    testing::Values(SX_BuiltInCase{"length_counts_bytes", "length(\"hello\")", "5"},
                    SX_BuiltInCase{"length_of_number_text", "length(1/3)", "19"},
                    SX_BuiltInCase{"length_of_high_bytes", "length(\"\xe9\xff\")", "2"},
                    SX_BuiltInCase{"substr_middle", "substr(\"hello\", 1, 3)", "\"ell\""},
                    SX_BuiltInCase{"substr_past_end_cut", "substr(\"hello\", 4, 10)", "\"o\""},
                    SX_BuiltInCase{"substr_at_end_empty", "substr(\"hello\", 5, 1)", "\"\""},
                    SX_BuiltInCase{"substr_zero_length_empty", "substr(\"hello\", 1, 0)", "\"\""},
                    SX_BuiltInCase{"substr_negative_position", "substr(\"hello\", -1, 2)",
                                   EvalError(RunErr::SubstrNegative)},
                    SX_BuiltInCase{"substr_negative_length", "substr(\"hello\", 1, -1)",
                                   EvalError(RunErr::SubstrNegative)},
                    SX_BuiltInCase{"substr_position_rounds_half_away", "substr(\"hello\", 1.5, 1)", "\"l\""},
                    SX_BuiltInCase{"substr_huge_position_empty", "substr(\"hello\", 1e9, 1)", "\"\""},
                    SX_BuiltInCase{"substr_huge_length_to_end", "substr(\"hello\", 2, 2e9)", "\"llo\""},
                    SX_BuiltInCase{"substr_of_number", "substr(2.5, 1, 2)", "\".5\""}),
    CaseName);

// The range is checked on the real number before it is truncated: 65.9 becomes 65, but -0.5 is
// refused although it would truncate to 0. A NaN fails both comparisons and is refused too.
// ascii() reads its byte as signed, so 200 comes back as 200 - 256 = -56.
INSTANTIATE_TEST_SUITE_P(
    CharAndAscii, StringTable,
    testing::Values(
        SX_BuiltInCase{"char_65", "char(65)", "\"A\""},
        SX_BuiltInCase{"char_truncates", "char(65.9)", "\"A\""},
        SX_BuiltInCase{"char_zero_is_empty", "char(0)", "\"\""},
        SX_BuiltInCase{"char_256_refused", "char(256)", EvalError(RunErr::CharRange)},
        SX_BuiltInCase{"char_negative_refused", "char(-0.5)", EvalError(RunErr::CharRange)},
        SX_BuiltInCase{"char_not_a_number_refused", "char(log(-1))", EvalError(RunErr::CharRange)},
        SX_BuiltInCase{"ascii_signed_byte", "ascii(char(200))", "-56"},
        SX_BuiltInCase{"ascii_plain", "ascii(\"A\")", "65"},
        SX_BuiltInCase{"ascii_empty_refused", "ascii(\"\")", EvalError(RunErr::AsciiNotOneByte)},
        SX_BuiltInCase{"ascii_two_bytes_refused", "ascii(\"ab\")", EvalError(RunErr::AsciiNotOneByte)}),
    CaseName);

// The order of the checks in SplitText decides the empty cases. An empty text is shorter than ","
// and is returned whole, as [""]; with an empty separator it is not shorter, and the loop over its
// bytes makes no piece, giving []. In "a--b----c-d" the run of four dashes counts as two
// separators with nothing between them, while the single dash stays in "c-d". The refused join
// names the element by its index from 0, so the nested list is number 1.
INSTANTIATE_TEST_SUITE_P(
    SplitAndJoin, StringTable,
    testing::Values(
        SX_BuiltInCase{"split_simple", "split(\",\", \"a,b\")", "[\"a\", \"b\"]"},
        SX_BuiltInCase{"split_drops_empty_pieces", "split(\",\", \",a,,b,\")", "[\"a\", \"b\"]"},
        SX_BuiltInCase{"split_only_separator", "split(\",\", \",\")", "[]"},
        SX_BuiltInCase{"split_only_separators", "split(\"ab\", \"ababab\")", "[]"},
        SX_BuiltInCase{"split_empty_separator", "split(\"\", \"abc\")", "[\"a\", \"b\", \"c\"]"},
        SX_BuiltInCase{"split_text_shorter_than_separator", "split(\"abc\", \"x\")", "[\"x\"]"},
        SX_BuiltInCase{"split_empty_text", "split(\",\", \"\")", "[\"\"]"},
        SX_BuiltInCase{"split_both_empty", "split(\"\", \"\")", "[]"},
        SX_BuiltInCase{"split_no_separator_found", "split(\",\", \"abc\")", "[\"abc\"]"},
        SX_BuiltInCase{"split_long_separator", "split(\"--\", \"a--b----c-d\")", "[\"a\", \"b\", \"c-d\"]"},
        SX_BuiltInCase{"split_number_text", "split(\".\", 2.5)", "[\"2\", \"5\"]"},
        SX_BuiltInCase{"join_mixed", "join(\"-\", [1, 2.5, \"x\"])", "\"1-2.5-x\""},
        SX_BuiltInCase{"join_general_number_text", "join(\",\", [1/3, 1e100])",
                       "\"0.33333333333333331,1e+100\""},
        SX_BuiltInCase{"join_empty_list", "join(\"-\", [])", "\"\""},
        SX_BuiltInCase{"join_single", "join(\"-\", [\"a\"])", "\"a\""},
        SX_BuiltInCase{"join_nested_list_refused", "join(\"-\", [1, [2], 3])",
                       EvalError(RunErr::JoinElement, {1})},
        SX_BuiltInCase{"join_not_a_list", "join(\"-\", \"abc\")", EvalError(RunErr::NotAList, {"join"})},
        SX_BuiltInCase{"join_of_split", "join(\"+\", split(\",\", \"a,b,c\"))", "\"a+b+c\""}),
    CaseName);

// 3e9 wraps to 32 bits: 3000000000 - 4294967296 = -1294967296. "%.f" has precision 0, and 2.5 is
// an exact tie, which goes to the even digit 2. In "%05s" the zero flag has no effect on a string,
// so blanks fill the field. The two undefinedVariable rows show that a value is evaluated only
// when a conversion takes it: a spare one passes unnoticed, a taken one raises the error.
INSTANTIATE_TEST_SUITE_P(
    Format, StringTable,
    testing::Values(
        SX_BuiltInCase{"fixed_width_precision", "format(\"%5.2f\", 3.14159)", "\" 3.14\""},
        SX_BuiltInCase{"d_truncates", "format(\"%d\", 3.99)", "\"3\""},
        SX_BuiltInCase{"d_negative_truncates", "format(\"%d\", -3.99)", "\"-3\""},
        SX_BuiltInCase{"hex", "format(\"%x\", 255)", "\"ff\""},
        SX_BuiltInCase{"hex_of_negative_is_32_bit", "format(\"%X\", -1)", "\"FFFFFFFF\""},
        SX_BuiltInCase{"d_of_3e9_wraps", "format(\"%d\", 3e9)", "\"-1294967296\""},
        SX_BuiltInCase{"u_of_negative", "format(\"%u\", -1)", "\"4294967295\""},
        SX_BuiltInCase{"octal_alternate", "format(\"%#o\", 8)", "\"010\""},
        SX_BuiltInCase{"flags", "format(\"%+d/% d/%05d/%-4d/\", 5, 5, 42, 7)", "\"+5/ 5/00042/7   /\""},
        SX_BuiltInCase{"c_is_a_string", "format(\"%c\", \"hello\")", "\"hello\""},
        SX_BuiltInCase{"c_of_number_is_its_text", "format(\"%c\", 65)", "\"65\""},
        SX_BuiltInCase{"h_size_ignored", "format(\"%hd\", 7)", "\"7\""},
        SX_BuiltInCase{"l_size_ignored", "format(\"%lf/%ls\", 0.5, \"x\")", "\"0.500000/x\""},
        SX_BuiltInCase{"string_width_and_precision",
                       "format(\"[%5s][%-5s][%.2s][%05s]\", \"ab\", \"cd\", \"xyz\", \"e\")",
                       "\"[   ab][cd   ][xy][    e]\""},
        SX_BuiltInCase{"number_as_string", "format(\"%s\", 1/3)", "\"0.33333333333333331\""},
        SX_BuiltInCase{"string_as_number", "format(\"%d\", \"12abc\")", "\"12\""},
        SX_BuiltInCase{"exponent_and_general", "format(\"%e %g %G\", 12345.678, 0.0001, 1e-10)",
                       "\"1.234568e+004 0.0001 1E-010\""},
        SX_BuiltInCase{"infinity", "format(\"%f\", exp(1000))", "\"inf\""},
        SX_BuiltInCase{"star_width", "format(\"%*d\", 5, 42)", "\"   42\""},
        SX_BuiltInCase{"negative_star_width_aligns_left", "format(\"%*d/\", -5, 42)", "\"42   /\""},
        SX_BuiltInCase{"star_precision", "format(\"%.*f\", 2, 3.14159)", "\"3.14\""},
        SX_BuiltInCase{"negative_star_precision_is_none", "format(\"%.*f\", -1, 1.5)", "\"1.500000\""},
        SX_BuiltInCase{"star_width_truncated", "format(\"%*d\", 3.9, 1)", "\"  1\""},
        SX_BuiltInCase{"empty_precision_is_zero", "format(\"%.f\", 2.5)", "\"2\""},
        SX_BuiltInCase{"percent_percent", "format(\"100%% of %d%%\", 5)", "\"100% of 5%\""},
        SX_BuiltInCase{"no_conversion", "format(\"plain\")", "\"plain\""},
        SX_BuiltInCase{"wide_field", "length(format(\"%1000d\", 1))", "1000"},
        SX_BuiltInCase{"long_literal", "length(format(\"" + std::string(600, 'x') + "\"))", "600"},
        SX_BuiltInCase{"extra_values_not_evaluated", "format(\"%d\", 1, undefinedVariable)", "\"1\""},
        SX_BuiltInCase{"taken_value_evaluated", "format(\"%d\", undefinedVariable)",
                       EvalError(RunErr::UndefinedVariable, {"undefinedVariable"})},
        SX_BuiltInCase{"sprintf_same_handler", "sprintf(\"%03d\", 7)", "\"007\""}),
    CaseName);

// Exponents have at least three digits, as the language's own number text writes them.
INSTANTIATE_TEST_SUITE_P(
    FormatExponents, StringTable,
    testing::Values(
        SX_BuiltInCase{"e_large", "format(\"%e\", 12345.678)", "\"1.234568e+004\""},
        SX_BuiltInCase{"e_small", "format(\"%e\", 0.000012345)", "\"1.234500e-005\""},
        SX_BuiltInCase{"e_negative", "format(\"%e\", -1.5e-7)", "\"-1.500000e-007\""},
        SX_BuiltInCase{"e_zero_with_precision", "format(\"%.2e\", 0)", "\"0.00e+000\""},
        SX_BuiltInCase{"e_three_digits_kept", "format(\"%.1e\", 1e100)", "\"1.0e+100\""},
        SX_BuiltInCase{"e_sign_flag", "format(\"%+.1e\", 12345)", "\"+1.2e+004\""},
        SX_BuiltInCase{"e_width_pads_before", "format(\"[%15e]\", 1.5)", "\"[  1.500000e+000]\""},
        SX_BuiltInCase{"e_width_left_aligned", "format(\"[%-15e]\", 1.5)", "\"[1.500000e+000  ]\""},
        SX_BuiltInCase{"e_zeros_after_sign", "format(\"[%016e]\", -1.5)", "\"[-001.500000e+000]\""},
        SX_BuiltInCase{"e_width_already_filled", "format(\"[%12e]\", 1.5)", "\"[1.500000e+000]\""},
        SX_BuiltInCase{"e_star_width", "format(\"[%*.0e]\", -8, 5)", "\"[5e+000  ]\""},
        SX_BuiltInCase{"e_infinity_padded_with_blanks", "format(\"[%06e]\", exp(1000))", "\"[   inf]\""},
        SX_BuiltInCase{"g_small", "format(\"%g\", 0.00001)", "\"1e-005\""},
        SX_BuiltInCase{"g_large", "format(\"%g\", 1e20)", "\"1e+020\""},
        SX_BuiltInCase{"g_negative", "format(\"%g\", -123456789)", "\"-1.23457e+008\""},
        SX_BuiltInCase{"g_zero", "format(\"%g\", 0)", "\"0\""},
        SX_BuiltInCase{"g_without_exponent", "format(\"%g\", 0.0001)", "\"0.0001\""},
        SX_BuiltInCase{"capital_g_large", "format(\"%G\", 1e20)", "\"1E+020\""},
        SX_BuiltInCase{"capital_g_small", "format(\"%.3G\", -0.000012345)", "\"-1.23E-005\""},
        SX_BuiltInCase{"capital_e_still_refused", "format(\"%E\", 1e20)",
                       EvalError(RunErr::FormatIllegal, {"E"})},
        SX_BuiltInCase{"f_unchanged", "format(\"%f\", 1e-5)", "\"0.000010\""},
        SX_BuiltInCase{"s_unchanged_small", "format(\"%s\", 0.00001)", "\"1.0000000000000001e-005\""},
        SX_BuiltInCase{"s_unchanged_large", "format(\"%s\", 1e20)", "\"100000000000000000000\""}),
    CaseName);

// A value for the grid below: how the program writes it, and the number that gives.
struct SX_GridValue {
    // Pasted into the call as an argument, so it has to be valid source text of the language.
    const char* expression;
    // Has to equal the expression's result down to the sign of a zero or NaN, because "f" fields
    // print that sign.
    double number;
};

// What exp(1000) gives, as it overflows a double.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Its sign shows in the output: the grid pairs log(-1) with the negated constant, printed "-nan",
// and -(log(-1)) with the plain one, printed "nan".
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Whole numbers at the 32-bit edges and past them (they wrap), halves and decimal ties that
// round either way, huge and tiny magnitudes, infinities, NaNs of both signs and -0.
const SX_GridValue kGridValues[] = {
    {"0", 0},
    {"1", 1},
    {"-1", -1},
    {"7", 7},
    {"-42", -42},
    {"123456", 123456},
    {"-2147483648", -2147483648.0},
    {"2147483647", 2147483647},
    {"3e9", 3e9},
    {"0.5", 0.5},
    {"-0.5", -0.5},
    {"2.5", 2.5},
    {"0.125", 0.125},
    {"1.005", 1.005},
    {"2.675", 2.675},
    {"1e15", 1e15},
    {"-1e-7", -1e-7},
    {"1e300", 1e300},
    {"exp(1000)", kInfinity},
    {"-exp(1000)", -kInfinity},
    {"log(-1)", -kNaN},
    {"-(log(-1))", kNaN},
    {"-0", -0.0},
};

// The C library's text of [spec] for [value], converted as format() converts it for
// [conversion], under the "C" locale.
std::string LibraryText(const std::string& spec, char conversion, double value) {
    // Made once, on the first call, and kept for the calls that follow.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // Switches only the calling thread. The earlier locale is kept so that format() itself does
    // not run under the one chosen here.
    locale_t previous = uselocale(cLocale);
    // Room for the longest text of the grid: 1e300 with precision 20 takes 301 digits, a point, 20
    // more digits and perhaps a sign, 323 characters in all.
    char text[512];
    int n;
    // snprintf is variadic, so the argument's type must match the conversion: double for "f", int
    // for "d" and "i", unsigned for the rest. The integer branches first truncate and wrap as
    // format() does, so -1 under "u" is expected as 4294967295.
    if (conversion == 'f')
        n = std::snprintf(text, sizeof text, spec.c_str(), value);
    else if (conversion == 'd' || conversion == 'i')
        n = std::snprintf(text, sizeof text, spec.c_str(), int(TruncateToInt32(value)));
    else
        n = std::snprintf(text, sizeof text, spec.c_str(), unsigned(uint32_t(TruncateToInt32(value))));
    uselocale(previous);
    // A cut text would make a false expectation, so truncation is reported as well as an error.
    // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(n >= 0 && size_t(n) < sizeof text) << spec;
    return text;
}

// format() makes integer and "f" fields itself; each must be the library's, for every
// combination of flags, widths and precisions over the values above.
class FormatMatchesLibrary : public testing::TestWithParam<char> {};

// For one conversion letter this covers 32 flag sets, 4 widths and 6 precisions, 768
// specifications in all. The 23 grid values take 4 calls for each, which makes 3072 calls.
TEST_P(FormatMatchesLibrary, OverFlagsWidthsPrecisionsAndValues) {
    const char conversion = GetParam();
    constexpr std::string_view kFlags = "-+ 0#";
    // Limits the output when a change breaks a whole family of fields.
    constexpr int kMostReported = 20;
    // Must not exceed kMaxFormatValues in the built-in: with a seventh value format() refuses the
    // call before it formats anything.
    constexpr size_t kMostValues = 6;
    // One session serves the whole grid. The calls hold only literals and built-in functions and
    // assign nothing, so no call affects the next.
    SX_EvalSession session;
    int failures = 0;
    // Bit i of the set stands for flag i of kFlags. Set 9, bits 0 and 3, gives "-0", where the
    // left alignment has to win over the zeros.
    for (unsigned set = 0; set < 1u << kFlags.size(); ++set) {
        std::string flags;
        for (size_t i = 0; i < kFlags.size(); ++i)
            if (set & (1u << i)) flags.push_back(kFlags[i]);
        // The empty string leaves the width out. Width 1 is mostly already filled, while 5 and 12
        // leave room for padding.
        for (const char* width : {"", "1", "5", "12"}) {
            for (const char* precision : {"", ".0", ".1", ".3", ".8", ".20"}) {
                // For example "%-+5.3d". An empty precision differs from ".0": without one, "f"
                // writes 6 decimals and a zero flag still pads integers.
                const std::string spec = "%" + flags + width + precision + conversion;
                // As many values as one call takes, each field in brackets.
                for (size_t first = 0; first < std::size(kGridValues); first += kMostValues) {
                    // The expected text opens with a quote because Eval prints strings quoted. The
                    // call is built in two parts, since its format has to be complete before the
                    // first value follows.
                    std::string call = "format(\"", values, expected = "\"";
                    // The minimum ends the last group early: 23 values make three groups of 6 and
                    // one of 5.
                    for (size_t i = first; i < std::min(first + kMostValues, std::size(kGridValues)); ++i) {
                        // The brackets show where a field begins and ends, so misplaced blanks can
                        // be told apart from those of the neighbouring field.
                        call += "[" + spec + "]";
                        values += std::string(", ") + kGridValues[i].expression;
                        expected += "[" + LibraryText(spec, conversion, kGridValues[i].number) + "]";
                    }
                    call += "\"" + values + ")";
                    expected += "\"";
                    const std::string got = session.Eval(call);
                    if (got == expected) continue;
                    // Does not stop the test, so several mismatches can be seen together and their
                    // common flag or width recognised.
                    ADD_FAILURE() << call << " gave " << got << ", the library " << expected;
                    // Leaves all the loops at the twentieth mismatch. The other letters are tests
                    // of their own and still run.
                    if (++failures == kMostReported) return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Conversions, FormatMatchesLibrary,
                         testing::Values('d', 'i', 'o', 'u', 'x', 'X', 'f'),
                         [](const testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

// Beyond the grid: precisions far past the 17 digits a double holds, a wide field, the
// alternate forms at zero and the 32-bit extremes.
INSTANTIATE_TEST_SUITE_P(
    FormatFields, StringTable,
    testing::Values(
        SX_BuiltInCase{"f_exact_digits", "format(\"%.30f\", 0.1)", "\"0.100000000000000005551115123126\""},
        SX_BuiltInCase{"f_long_fraction", "length(format(\"%.100000f\", 1e300))", "100302"},
        SX_BuiltInCase{"f_wide_zero_padded", "length(format(\"%01000f\", -1))", "1000"},
        SX_BuiltInCase{"f_alternate_keeps_point", "format(\"%#.0f/%#5.0f\", 3, -0)", "\"3./  -0.\""},
        SX_BuiltInCase{"f_nan_signs",
                       "format(\"[%+f][% f][%08f][%-6f]\", -(log(-1)), -(log(-1)), log(-1), log(-1))",
                       "\"[+nan][ nan][    -nan][-nan  ]\""},
        SX_BuiltInCase{"zero_with_precision_zero",
                       "format(\"[%.0d][%#.0x][%#.0o][%+.0d][%5.0u]\", 0, 0, 0, 0, 0)",
                       "\"[][][0][+][     ]\""},
        SX_BuiltInCase{"alternate_zero_padded", "format(\"%#010x/%#08o/%#X\", 255, 8, 0)",
                       "\"0x000000ff/00000010/0\""},
        SX_BuiltInCase{"precision_beats_zero_flag", "format(\"[%08.3d][%-+8.5i]\", -7, 42)",
                       "\"[    -007][+00042  ]\""},
        SX_BuiltInCase{"most_negative", "format(\"%d/%x/%o\", -2147483648, -2147483648, -2147483648)",
                       "\"-2147483648/80000000/20000000000\""},
        SX_BuiltInCase{"wide_precision", "length(format(\"%.100000x\", 1))", "100000"}),
    CaseName);

// The count in a too-few-values message includes the format, hence 2 for a format and one value.
// In "%lld" the first "l" is taken as a size and the second is refused as a conversion; in "%1$d"
// the 1 is read as a width and "$" is refused. A "*" width of 3e9 wraps to -1294967296, which asks
// for left alignment with width 1294967296, over the limit. The most negative width is negated in
// 64 bits, so its message can show 2147483648.
INSTANTIATE_TEST_SUITE_P(
    FormatRefusals, StringTable,
    testing::Values(
        SX_BuiltInCase{"too_few_values", "format(\"%d %d\", 1)", EvalError(RunErr::FormatTooFewValues, {2})},
        SX_BuiltInCase{"no_value_for_star", "format(\"%*d\", 5)", EvalError(RunErr::FormatTooFewValues, {2})},
        SX_BuiltInCase{"seven_values", "format(\"%d\", 1, 2, 3, 4, 5, 6, 7)",
                       EvalError(RunErr::FormatTooManyValues, {6})},
        SX_BuiltInCase{"six_values_accepted", "format(\"%d%d%d%d%d%d\", 1, 2, 3, 4, 5, 6)", "\"123456\""},
        SX_BuiltInCase{"capital_e_refused", "format(\"%E\", 1)", EvalError(RunErr::FormatIllegal, {"E"})},
        SX_BuiltInCase{"n_refused", "format(\"%n\", 1)", EvalError(RunErr::FormatIllegal, {"n"})},
        SX_BuiltInCase{"p_refused", "format(\"%p\", 1)", EvalError(RunErr::FormatIllegal, {"p"})},
        SX_BuiltInCase{"a_refused", "format(\"%a\", 1)", EvalError(RunErr::FormatIllegal, {"a"})},
        SX_BuiltInCase{"double_size_refused", "format(\"%lld\", 1)", EvalError(RunErr::FormatIllegal, {"l"})},
        SX_BuiltInCase{"far_size_refused", "format(\"%Fs\", 1)", EvalError(RunErr::FormatIllegal, {"F"})},
        SX_BuiltInCase{"long_double_refused", "format(\"%Lf\", 1)", EvalError(RunErr::FormatIllegal, {"L"})},
        SX_BuiltInCase{"near_size_refused", "format(\"%Nd\", 1)", EvalError(RunErr::FormatIllegal, {"N"})},
        SX_BuiltInCase{"positional_refused", "format(\"%1$d\", 1)", EvalError(RunErr::FormatIllegal, {"$"})},
        SX_BuiltInCase{"percent_at_end", "format(\"50%\")", EvalError(RunErr::FormatIllegal, {""})},
        SX_BuiltInCase{"unfinished_conversion", "format(\"%-5.2\", 1)",
                       EvalError(RunErr::FormatIllegal, {""})},
        SX_BuiltInCase{"flag_then_percent", "format(\"%5%\")", EvalError(RunErr::FormatIllegal, {"%"})},
        SX_BuiltInCase{"refused_before_value_needed", "format(\"%E\")",
                       EvalError(RunErr::FormatIllegal, {"E"})},
        SX_BuiltInCase{"huge_width_refused", "format(\"%99999999999999999999d\", 1)",
                       EvalError(RunErr::FormatIllegal, {"99999999999999999999"})},
        SX_BuiltInCase{"huge_precision_refused", "format(\".%.2000000f\", 1)",
                       EvalError(RunErr::FormatIllegal, {"2000000"})},
        SX_BuiltInCase{"huge_star_width_refused", "format(\"%*d\", 3e9, 1)",
                       EvalError(RunErr::FormatIllegal, {"1294967296"})},
        SX_BuiltInCase{"most_negative_star_width_refused", "format(\"%*d\", -2147483648, 1)",
                       EvalError(RunErr::FormatIllegal, {"2147483648"})},
        SX_BuiltInCase{"refusal_after_taken_value", "format(\"%d %E\", 1, 2)",
                       EvalError(RunErr::FormatIllegal, {"E"})}),
    CaseName);

// The two kinds of failure go different ways. A text that does not compile makes exec return the
// message as an ordinary string, and the run goes on. An error while the text runs is raised in
// the caller, with its message placed inside the InExec one.
INSTANTIATE_TEST_SUITE_P(
    Exec, StringTable,
    testing::Values(
        SX_BuiltInCase{"valid_text_returns_empty", "exec(\"x = 1\")", "\"\""},
        SX_BuiltInCase{"empty_text", "exec(\"\")", "\"\""},
        SX_BuiltInCase{"compile_error_returned", "exec(\"x = (1\")",
                       "\"" + CompileErrorText(CompileErr::NoMatchingParen) + "\""},
        SX_BuiltInCase{"run_time_error_rewrapped", "exec(\"x = zz\")",
                       "error: " +
                           SX_Format(RunTimeErrorText(RunErr::InExec),
                                     {SX_Format(RunTimeErrorText(RunErr::UndefinedVariable), {"zz"})})},
        SX_BuiltInCase{"list_argument_refused", "exec([1])", EvalError(RunErr::ListInExpression)}),
    CaseName);

// A program's variables and functions are reached by exec'd code and the other way round.
TEST(Exec, RunsInTheProgramsScope) {
    SX_EvalSession session;
    // A doubled backslash puts a line break inside the exec'd text, a single one ends a line of
    // the program. The exec'd text reads a and sets b to 2 * 3 = 6; the program then calls the f
    // defined there, and f(6) gives 7.
    EXPECT_EQ(session.Run("a = 2\nr = exec(\"b = a * 3\\nFunction f(x)\\n  Return x + 1\")\nc = f(b)\n"),
              kFinished + "a = 2\nb = 6\nc = 7\nr = \"\"\n");
}

TEST(Exec, RunTimeErrorIsReportedAtTheExecCall) {
    SX_EvalSession session;
    // The inner message fills the InExec message, the same nesting as in the table above.
    std::string message = OneLine(SX_Format(
        RunTimeErrorText(RunErr::InExec), {SX_Format(RunTimeErrorText(RunErr::UndefinedVariable), {"zz"})}));
    // b keeps the value it was given before the failure. r and d are missing from the listing: the
    // assignment from exec did not complete and the next line did not run.
    EXPECT_EQ(session.Run("a = 1\nr = exec(\"b = 2\\nc = zz\")\nd = 4\n"),
              "outcome: error\nmessage: " + message + "\nline: 2\na = 1\nb = 2\n");
}

// A Halt in the exec'd text stops the calling program too, so neither r nor d is listed.
TEST(Exec, HaltInsideEndsTheRun) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("r = exec(\"Halt \\\"bye\\\"\")\nd = 4\n"),
              "outcome: halted\nmessage: bye\nline: 1\n");
}

// The format's variable and a string value may be replaced by code that a later value runs;
// what was read before stays valid.
TEST(Format, ValueThatChangesTheFormatVariable) {
    SX_EvalSession session;
    // The order of evaluation carries this test. The format is copied first, then S is taken for
    // "%s" and appended to the result, and only then does "%d" evaluate g(), which overwrites both
    // variables.
    EXPECT_EQ(session.Run("F = \"%s-%d\"\nS = \"abc\"\nFunction g()\n  F = 0\n  S = 0\n  Return 7\n"
                          "r = format(F, S, g())\n"),
              kFinished + "F = 0\nS = 0\nr = \"abc-7\"\n");
}

// The string is read before the position, and g() empties S while the position is evaluated. The
// result must still come from "hello": 3 bytes from position 1 are "ell".
TEST(Substr, PositionThatChangesTheString) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("S = \"hello\"\nFunction g()\n  S = \"\"\n  Return 1\nr = substr(S, g(), 3)\n"),
              kFinished + "S = \"\"\nr = \"ell\"\n");
}

// The same rule for join: the separator is read first, and evaluating the list then replaces P
// with a number. The "+" read earlier must still stand between the elements.
TEST(Join, ListThatChangesTheSeparator) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("P = \"+\"\nFunction g()\n  P = 0\n  Return [1, 2]\nr = join(P, g())\n"),
              kFinished + "P = 0\nr = \"1+2\"\n");
}

// Selects a locale with a decimal comma for its lifetime: an installed one, or else one that
// localedef makes from the sources of Debian's locales package in a folder of its own, found
// through LOCPATH, so no system locale need be generated.
class CommaLocale {
public:
    // Leaves m_name null when no locale could be selected or made; the caller has to check name()
    // before relying on the comma.
    CommaLocale() {
        // A null locale only asks for the current one. The answer is copied into m_saved at once,
        // because later setlocale calls may overwrite the string it points to.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_saved = previous ? previous : "C";
        if (Select()) return;
        // mkdtemp needs the six X's at the end and replaces them in place, so the path has to be a
        // writable string.
        std::string folder = (std::filesystem::temp_directory_path() / "sx-locale-XXXXXX").string();
        if (!mkdtemp(folder.data())) return;
        m_folder = folder;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + m_folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        // The C library looks for locales in the folder LOCPATH names, so the variable must be set
        // before the second Select() can find the new one.
        if (std::system(command.c_str()) == 0 && setenv("LOCPATH", m_folder.c_str(), 1) == 0) Select();
    }
    // Restores the locale first, then withdraws LOCPATH and deletes the folder it named. An empty
    // m_folder means that neither was set up.
    ~CommaLocale() {
        std::setlocale(LC_ALL, m_saved.c_str());
        if (m_folder.empty()) return;
        unsetenv("LOCPATH");
        // With an error code remove_all reports a failed deletion instead of throwing, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    // A copy would restore the locale and delete the folder a second time.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Null when no locale with a decimal comma was selected.
    const char* name() const { return m_name; }

private:
    bool Select() {
        // Installed names vary between systems, so several spellings are tried. setlocale returns
        // null for a name it does not know and leaves the locale as it was, so a failed try does
        // no harm.
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_name = name;
                return true;
            }
        }
        return false;
    }

    std::string m_saved;
    // Empty unless the constructor made a folder, which the destructor then has to remove.
    std::string m_folder;
    // Points to one of the literals in Select(), so it needs no storage of its own.
    const char* m_name = nullptr;
};

// The toolkit may set the process locale from the environment; a decimal comma must not
// reach format()'s numbers.
TEST(Format, NumbersIgnoreTheProcessLocale) {
    // Declared before the session, so the comma locale is in force for the session's whole life.
    CommaLocale comma;
    if (!comma.name()) GTEST_SKIP() << "no locale with a decimal comma, and localedef could not make one";
    // Checks that the C library really writes a comma here; without that the comparison below
    // would pass and prove nothing.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << comma.name();
    SX_EvalSession session;
    // Covers both ways a number is made: "%5.2f" is built by format() itself, "%e" and "%g" go
    // through snprintf under CLocaleScope.
    EXPECT_EQ(session.Eval("format(\"%5.2f/%e/%g\", 3.14159, 1.5, 2.5)"), "\" 3.14/1.500000e+000/2.5\"");
}

} // namespace
