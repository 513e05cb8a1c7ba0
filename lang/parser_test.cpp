/*
 * Feeds short expressions to ParseString and compares the outcome with an expected string. Parse
 * turns both outcomes into one string, the canonical rendering or "error: " and the message, so
 * one parameterized test serves every table of cases. Err builds expected messages from
 * CompileErrorText, so the rows pin down which error is chosen and what it quotes, not its
 * wording. Separate tests cover the limits, whose inputs are generated, and node fields that
 * rendering hides.
 */
#include "lang/parser.h"

#include "core/messages.h"
#include "lang/cmdtable.h"

#include <gtest/gtest.h>

namespace {

// The vocabulary the parser is tried with: two built-ins, one of fixed arity and one variadic;
// the parser needs nothing of them but their names and arities.
void TestCommands(SX_CommandRegistrar& r) {
    r.AddBuiltIn("sqrt", nullptr, 1, HelpGroup::Math);
    // Variadic still means at least one argument: format() is expected to be refused with a
    // minimum of 1 and a count of 0.
    r.AddBuiltIn("format", nullptr, kVariadicArity, HelpGroup::Strings);
}

const CmdTable& Commands() {
    static const CmdTable table(TestCommands);
    return table;
}

// This overload hides the global ParseString from ordinary lookup inside the namespace. The call
// below still reaches it by argument-dependent lookup, because CmdTable is a global class.
std::string ParseString(SX_ObjNode& root, std::string_view text) {
    return ParseString(root, text, Commands());
}

std::string Parse(std::string_view text) {
    SX_ObjNode root;
    std::string error = ParseString(root, text);
    return error.empty() ? RenderExpr(root) : "error: " + error;
}

// Must use the same prefix as Parse. [args] fill the message's placeholders, such as the quoted
// "1.2.".
std::string Err(CompileErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return "error: " + SX_Format(CompileErrorText(e), args);
}

// [name] becomes part of the test's name, so it must be unique within its table and hold only
// letters, digits and underscores.
struct Case {
    const char* name;
    std::string text;
    std::string expected;
};

class ParserTable : public testing::TestWithParam<Case> {};

TEST_P(ParserTable, RendersOrRejects) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().expected) << GetParam().text;
}

std::string PrintName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Folding needs two constant operands when an operator is reduced: 2*3+x becomes 6 + x, but in
// x+2+3 the left side is already x + 2. Unary minus is not folded, which lets 4/-0 past the
// compile-time zero check. Powers group from the left: (2^3)^2 is 64, not 512. 7 % 2.5 gives 1
// because the divisor becomes whole first; a fractional remainder would be 2. The space after \xad
// is needed: b is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    PrecedenceAndFolding, ParserTable,
    testing::Values(
        Case{"fold_mul_before_add", "1+2*3", "7"}, Case{"fold_parens", "(1+2)*3", "9"},
        Case{"power_left_assoc", "2^3^2", "64"}, Case{"unary_binds_tightest", "-2^2", "(( - 2) ^ 2)"},
        Case{"remainder_below_plus", "a + b % c", "((a + b) % c)"},
        Case{"comparison_above_equal", "a = b < c", "(a = (b < c))"},
        Case{"concat_below_plus", "1 . 2 + 3", "(1 . 5)"}, Case{"or_loosest", "x = a | b", "((x = a) | b)"},
        Case{"fold_left_only", "x+2+3", "((x + 2) + 3)"}, Case{"fold_prefix", "2*3+x", "(6 + x)"},
        Case{"divide_left_assoc", "8/4/2", "1"}, Case{"no_alternation_check", "1 2 +", "3"},
        Case{"not_binds_operand", "!a = b", "(( ! a) = b)"}, Case{"unary_minus", "-x", "( - x)"},
        Case{"mul_render", "1+2*x", "(1 + (2 * x))"}, Case{"fold_comparisons", "3 > 2 & 1 <= 0", "0"},
        Case{"fold_remainder_rounds", "7 % 2.5", "1"},
        Case{"fold_negative_remainder", "-7 % 3", "(( - 7) % 3)"},
        Case{"string_concat_folds", "\"a\" . \"b\"", "\"ab\""},
        Case{"number_concat_not_folded", "1 . 2", "(1 . 2)"},
        Case{"two_byte_operators", "a<=b", "(a \xb2 b)"},
        Case{"byte_operators", "a\xad b \xb3 c", "((a \xad b) \xb3 c)"},
        Case{"not_equal", "a != b", "(a \xad b)"}, Case{"pi_byte", "\xb9", "3.14159"},
        Case{"division_by_zero_at_run_time_only", "4/-0", "(4 / ( - 0))"},
        Case{"a_div_b_minus_b", "A/(B-B)", "(A / (B - B))"}),
    PrintName);

// Built-in names match by exact case: Sqrt(1, 2) is a user call, so its arity is not checked. A
// comma in a list index makes a chain, L[1, 2] being L[1][2], but in a key it is an error. The
// INTERNAL ERR texts are what RenderExpr prints for a comma list or an indirect name; the parse
// itself succeeds.
INSTANTIATE_TEST_SUITE_P(
    CallsAndElements, ParserTable,
    testing::Values(Case{"user_call", "f(1, 2)", "f(1, 2)"}, Case{"user_call_empty", "g()", "g()"},
                    Case{"builtin_call", "sqrt(4)", "BUILT_IN(4)"},
                    Case{"builtin_arity", "sqrt(1, 2)", Err(CompileErr::BuiltInArity, {"sqrt", 1, 2})},
                    Case{"format_needs_one", "format()", Err(CompileErr::BuiltInArity, {"format", 1, 0})},
                    Case{"format_variadic", "format(\"%d %d\", 1, 2)", "BUILT_IN(\"%d %d\", 1, 2)"},
                    Case{"builtin_names_exact", "Sqrt(1, 2)", "Sqrt(1, 2)"},
                    Case{"list_chain", "L[1, 2]", "L[1][2]"},
                    Case{"nested_elements", "M[1]{\"k\"}[x+1]", "M[1]{\"k\"}[(x + 1)]"},
                    Case{"call_in_index", "L[f(1)]", "L[f(1)]"},
                    Case{"key_comma", "A{1, 2}", Err(CompileErr::CommaInKey)},
                    Case{"empty_key", "A{}", Err(CompileErr::EmptyKey)},
                    Case{"empty_index", "L[]", Err(CompileErr::EmptyListIndex)},
                    Case{"empty_list", "[]", "[]"},
                    Case{"list_literal", "[1, \"a\", [2]]", "[1, \"a\", [2]]"},
                    Case{"bare_braces", "{1}", Err(CompileErr::Braces)},
                    Case{"comma_list", "1,2", "(**INTERNAL ERR 0xCA**)"},
                    Case{"extra_comma", "f(1,,2)", Err(CompileErr::MissingBetweenCommas)},
                    Case{"leading_comma", ",2,3", Err(CompileErr::MissingBetweenCommas)},
                    Case{"parens_after_element", "L[1](2)", Err(CompileErr::ParensAfterElement)},
                    Case{"call_of_call", "f(1)(2)", Err(CompileErr::OperatorMissing)},
                    Case{"indirect", "*X", "(**INTERNAL ERR 0xA2**)"},
                    Case{"indirect_in_call", "f(*X)", "f((**INTERNAL ERR 0xA2**))"}),
    PrintName);

// Number errors quote the literal up to the character that broke it: 1.2.3 is reported as "1.2."
// and 12ab as "12a". An exponent takes no plus sign, so 1e+5 stops at "1e". Divisors are checked
// after folding, when 6-2*3 is already 0; for a remainder, 0.4 counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParserTable,
    testing::Values(Case{"lone_paren", "(", Err(CompileErr::NoMatchingParen)},
                    Case{"close_without_open", "a)", Err(CompileErr::NoOpeningParen)},
                    Case{"unbalanced", "((a)", Err(CompileErr::NoMatchingParen)},
                    Case{"bracket_paren", "[a)", Err(CompileErr::NoMatchingBracket)},
                    Case{"close_bracket", "a]", Err(CompileErr::NoOpeningBracket)},
                    Case{"close_brace", "a}", Err(CompileErr::NoOpeningBrace)},
                    Case{"open_brace", "A{1", Err(CompileErr::NoMatchingBrace)},
                    Case{"div_zero", "A/0", Err(CompileErr::DivisionByZero)},
                    Case{"div_folded_zero", "A/(6-2*3)", Err(CompileErr::DivisionByZero)},
                    Case{"rem_zero", "A%0.4", Err(CompileErr::DivisionByZero)},
                    Case{"fold_div_zero", "1/0", Err(CompileErr::DivisionByZero)},
                    Case{"two_points", "1.2.3", Err(CompileErr::TwoPoints, {"1.2."})},
                    Case{"two_exponents", "1e2e3", Err(CompileErr::TwoExponents, {"1e2e"})},
                    Case{"point_in_exponent", "1e2.5", Err(CompileErr::PointInExponent, {"1e2."})},
                    Case{"letter_after_number", "12ab", Err(CompileErr::NumberEndsWithLetter, {"12a"})},
                    Case{"no_exponent", "1e", Err(CompileErr::NoExponent, {"1e"})},
                    Case{"plus_exponent", "1e+5", Err(CompileErr::NoExponent, {"1e"})},
                    Case{"operator_missing", "1 2", Err(CompileErr::OperatorMissing)},
                    Case{"operand_missing", "1 *", Err(CompileErr::OperandMissing)},
                    Case{"empty_parens", "()", Err(CompileErr::OperatorMissing)},
                    Case{"lone_operator", "+", Err(CompileErr::OperandMissing)},
                    Case{"lone_not", "!", Err(CompileErr::OperandMissing)},
                    Case{"dotdot", "a..b", Err(CompileErr::CannotUnderstandExpression)},
                    Case{"number_then_dots", "1..2", Err(CompileErr::TwoPoints, {"1.."})},
                    Case{"stray_not", "a ! b", Err(CompileErr::CannotUnderstandExpression)},
                    Case{"double_minus", "--x", Err(CompileErr::OperandMissing)},
                    Case{"empty", "", Err(CompileErr::CannotUnderstandLine)},
                    Case{"comment_only", "  // nothing", Err(CompileErr::CannotUnderstandLine)},
                    Case{"bad_char", "a # b", Err(CompileErr::CannotMakeSense)},
                    Case{"backslash", "\\", Err(CompileErr::CannotMakeSense)},
                    Case{"unclosed_string", "\"abc", Err(CompileErr::UnclosedString)},
                    Case{"escape_at_end", "\"abc\\", Err(CompileErr::UnclosedString)},
                    Case{"reduce_short", "* 1 + 2", Err(CompileErr::CannotUnderstandLine)}),
    PrintName);

// Bars split a literal into texts and expressions, concatenated from the left; an evaluator with
// no text around it leaves just its value, so "|3+4|" is the number 7. An escaped bar stays text
// and needs no partner. A number cannot begin with a point, so .5 lacks an operand.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndStrings, ParserTable,
    testing::Values(Case{"exponent", "1e5", "100000"}, Case{"negative_exponent", "1.5e-3", "0.0015"},
                    Case{"point_exponent", "3.e2", "300"}, Case{"capital_e", "12E4", "120000"},
                    Case{"leading_point", ".5", Err(CompileErr::OperandMissing)},
                    Case{"escapes_round_trip", "\"say \\\"hi\\\" \\\\ \\| x\"",
                         "\"say \\\"hi\\\" \\\\ \\| x\""},
                    Case{"newline_escape", "\"a\\nb\"", "\"a\\nb\""},
                    Case{"evaluator_becomes_number", "\"|3+4|\"", "7"},
                    Case{"evaluators", "\"x=|x|, y=|y+1|\"", "(((\"x=\" . x) . \", y=\") . (y + 1))"},
                    Case{"evaluator_odd", "\"a|b\"", Err(CompileErr::OddBars)},
                    Case{"escaped_bar_is_text", "\"a\\|b\"", "\"a\\|b\""},
                    Case{"empty_evaluator", "\"||\"", Err(CompileErr::OperatorMissing)}),
    PrintName);

TEST(Parser, BarLimits) {
    // Bars alternately open and close an evaluator: two steps give one evaluator holding 1, then
    // the text 1.
    auto withBars = [](int bars) {
        std::string s = "\"";
        for (int i = 0; i < bars; ++i)
            s += "|1";
        return s + "\"";
    };
    EXPECT_EQ(Parse(withBars(28)).rfind("error", 0), std::string::npos) << "14 evaluators are accepted";
    // 29 bars are within kMaxEvaluatorBars but leave one unpaired; 30 are paired but over the
    // limit, so 28 is the largest usable count.
    EXPECT_EQ(Parse(withBars(29)), Err(CompileErr::OddBars));
    EXPECT_EQ(Parse(withBars(30)), Err(CompileErr::TooManyBars));
}

TEST(Parser, TokenLimit) {
    // [n] must be odd: the text starts with one token and grows by two.
    auto tokens = [](int n) { // n tokens: 1+1+...+1
        std::string s = "1";
        for (int i = 1; i < n; i += 2)
            s += "+1";
        return s;
    };
    EXPECT_EQ(Parse(tokens(199)), "100");
    EXPECT_EQ(Parse(tokens(201)), Err(CompileErr::TooManyTokens));
    // Makes exactly 200 tokens, which tokens() cannot. Adjacent names would also lack an operator,
    // so the row shows which error wins.
    std::string names = "a";
    for (int i = 1; i < 200; ++i)
        names += " a";
    EXPECT_EQ(Parse(names), Err(CompileErr::TooManyTokens))
        << "the 200th token is refused before any other check";
}

TEST(Parser, NumberLengthLimit) {
    EXPECT_EQ(Parse(std::string(95, '1')).rfind("error", 0), std::string::npos);
    EXPECT_EQ(Parse(std::string(96, '1')), Err(CompileErr::NumberTooLong));
}

// The ASSERTs end the test before items is indexed in a tree of another shape.
TEST(Parser, TreeShapes) {
    SX_ObjNode root;
    ASSERT_EQ(ParseString(root, "f(a, b = 2, *c)"), "");
    ASSERT_EQ(root.kind, NodeKind::UserCall);
    ASSERT_EQ(root.items.size(), 3u);
    EXPECT_EQ(root.items[1]->kind, NodeKind::Equal);
    EXPECT_EQ(root.items[2]->kind, NodeKind::Indirect);
    EXPECT_EQ(root.items[2]->text, "c");

    SX_ObjNode pi;
    ASSERT_EQ(ParseString(pi, "\xb9"), "");
    // Rendering shows this value only as 3.14159, so the full double is compared here.
    EXPECT_EQ(pi.number, 3.141592653589793);

    SX_ObjNode name;
    ASSERT_EQ(ParseString(name, "_x\x85y9"), "");
    EXPECT_EQ(name.kind, NodeKind::Name);
    // The hash kept in the node must equal what SX_AArray computes for the same bytes.
    EXPECT_EQ(name.hash, SX_AArray::Hash("_x\x85y9"));
}

} // namespace
