/*
 * Runs each math built-in as program text in an evaluation session and compares the printed
 * result, so argument reading, the computation and number formatting are checked together.
 * Expected errors are compared in the same way, as the text that EvalError builds. A table row
 * gets a session of its own. The random tests instead keep one session over several calls, because
 * the generator's state lives there and each draw depends on the ones before it.
 */
#include "builtins/builtin_test.h"

#include <gtest/gtest.h>

namespace {

class MathTable : public testing::TestWithParam<SX_BuiltInCase> {};

TEST_P(MathTable, Evaluates) {
    SX_EvalSession session;
    EXPECT_EQ(session.Eval(GetParam().input), GetParam().expected) << GetParam().input;
}

// The constant that turns degrees into radians is rounded, so cos(90) comes out tiny rather than 0
// and needs a tolerance. The sum of two atan2 calls pins the argument order: with y first it is 45
// + 135 = 180, with x first it would be 45 - 45 = 0. log(-1) yields not-a-number, which fails both
// comparisons of the range test and so raises the same error as 1.0000001.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, MathTable,
    testing::Values(
        SX_BuiltInCase{"sin_30_degrees", "sin(30)", "0.5"},
        SX_BuiltInCase{"cos_90_close_to_zero", "abs(cos(90)) < 1e-15", "1"},
        SX_BuiltInCase{"cos_180", "cos(180)", "-1"}, SX_BuiltInCase{"tan_45", "tan(45)", "1"},
        SX_BuiltInCase{"atan_1", "atan(1)", "45"}, SX_BuiltInCase{"atan_of_huge_is_90", "atan(1e300)", "90"},
        SX_BuiltInCase{"atan2_up", "atan2(1, 0)", "90"}, SX_BuiltInCase{"atan2_left", "atan2(0, -1)", "180"},
        SX_BuiltInCase{"atan2_down", "atan2(-1, 0)", "-90"},
        SX_BuiltInCase{"atan2_first_is_y", "atan2(1, 1) + atan2(1, -1)", "180"},
        SX_BuiltInCase{"acos_minus_1", "acos(-1)", "180"}, SX_BuiltInCase{"asin_1", "asin(1)", "90"},
        SX_BuiltInCase{"asin_just_above_1", "asin(1.0000001)", EvalError(RunErr::ArcOutOfRange, {"asin"})},
        SX_BuiltInCase{"acos_below_minus_1", "acos(-2)", EvalError(RunErr::ArcOutOfRange, {"acos"})},
        SX_BuiltInCase{"asin_not_a_number", "asin(log(-1))", EvalError(RunErr::ArcOutOfRange, {"asin"})},
        SX_BuiltInCase{"sin_of_infinity_is_nan", "sin(exp(1000))", "nan"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(IntegersAndRounding, MathTable,
                         testing::Values(SX_BuiltInCase{"int_truncates_negative", "int(-2.7)", "-2"},
                                         SX_BuiltInCase{"int_truncates_positive", "int(2.7)", "2"},
                                         SX_BuiltInCase{"round_negative_half_away", "round(-2.5)", "-3"},
                                         SX_BuiltInCase{"round_positive_half_away", "round(2.5)", "3"},
                                         SX_BuiltInCase{"round_small_negative_is_zero", "round(-0.4)", "0"},
                                         SX_BuiltInCase{"int_of_3e9_wraps", "int(3e9)", "-1294967296"},
                                         SX_BuiltInCase{"round_of_3e9_wraps", "round(3e9)", "-1294967296"},
                                         SX_BuiltInCase{"int_of_2_pow_31_wraps", "int(2147483648)",
                                                        "-2147483648"},
                                         SX_BuiltInCase{"int_of_not_a_number_is_zero", "int(log(-1))", "0"},
                                         SX_BuiltInCase{"int_reads_string", "int(\"42.9abc\")", "42"}),
                         CaseName);

// log(0) and exp(1000) give infinities as plain results, while sqrt(-1) raises an error. In max(1,
// u) the error comes from evaluating the second argument, before the two are compared.
INSTANTIATE_TEST_SUITE_P(
    Others, MathTable,
    testing::Values(
        SX_BuiltInCase{"abs_negative", "abs(-3.5)", "3.5"}, SX_BuiltInCase{"max_equal", "max(3, 3)", "3"},
        SX_BuiltInCase{"min_equal", "min(3, 3)", "3"}, SX_BuiltInCase{"min_first", "min(2, 5)", "2"},
        SX_BuiltInCase{"max_second", "max(2, 5)", "5"},
        SX_BuiltInCase{"sqrt_negative", "sqrt(-1)", EvalError(RunErr::SqrtNegative)},
        SX_BuiltInCase{"sqrt_zero", "sqrt(0)", "0"}, SX_BuiltInCase{"sqrt_reads_string", "sqrt(\"16\")", "4"},
        SX_BuiltInCase{"log_zero_is_minus_infinity", "log(0)", "-inf"},
        SX_BuiltInCase{"exp_large_is_infinity", "exp(1000)", "inf"},
        SX_BuiltInCase{"exp_1", "exp(1)", "2.71828"},
        SX_BuiltInCase{"list_argument_refused", "sin([1])", EvalError(RunErr::ListInExpression)},
        SX_BuiltInCase{"second_argument_error_stands", "max(1, u)",
                       EvalError(RunErr::UndefinedVariable, {"u"})}),
    CaseName);

// The generator continues the C library's sequence from seed 1: 41, 18467, 6334, ...
TEST(Random, FirstDrawsAfterStartUpFollowTheClassicSequence) {
    // An argument of 32767 cancels the division by 32767, so the raw draws show as integers. From
    // seed 1 the state becomes 1 * 214013 + 2531011 = 2745024, whose upper half is 41.
    SX_EvalSession session;
    EXPECT_EQ(session.Eval("random(32767)"), "41");
    EXPECT_EQ(session.Eval("random(32767)"), "18467");
    EXPECT_EQ(session.Eval("random(32767)"), "6334");
}

// The second program continues with 18467, so starting a run must not reseed the generator. Its
// output lists b without a: the variables start afresh while the random state stays.
TEST(Random, SequenceContinuesAcrossRuns) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("a = random(32767)\n"), kFinished + "a = 41\n");
    EXPECT_EQ(session.Run("b = random(32767)\n"), kFinished + "b = 18467\n");
}

TEST(Random, ScalesToTheRange) {
    SX_EvalSession session;
    // The draws 41, 18467 and 6334 scaled to 0..1, 0..0 and -32767..0.
    EXPECT_EQ(session.Eval("random(1) * 32767"), "41");
    // A range of 0 still uses up the draw 18467; otherwise the next line would give -18467.
    EXPECT_EQ(session.Eval("random(0)"), "0");
    EXPECT_EQ(session.Eval("random(-32767)"), "-6334");
    // The two calls in the expression are separate draws, so each bound is tested on a number of
    // its own.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(session.Eval("random(1) <= 1 & random(1) >= 0"), "1");
}

TEST(Random, RandomizeSeedsFromTheMillisecondClock) {
    SX_EvalSession first, second;
    // srand(0) then rand() gives 38 in the C library.
    EXPECT_EQ(first.Eval("randomize()"), "0");
    // The clock still stands at 0, so the seed is 0 and the state becomes 2531011, whose upper
    // half is 38.
    EXPECT_EQ(first.Eval("random(32767)"), "38");
    first.clock.SleepMs(1234);
    second.clock.SleepMs(1234);
    EXPECT_EQ(first.Eval("randomize()"), "0");
    EXPECT_EQ(second.Eval("randomize()"), "0");
    std::string a = first.Eval("random(32767)"), b = second.Eval("random(32767)");
    // The first session has already drawn and the second has not. Equal results show that
    // randomize() replaces the state instead of mixing into it. Seed 1234 gives 4068, which also
    // differs from 38.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, "38");
}

} // namespace
