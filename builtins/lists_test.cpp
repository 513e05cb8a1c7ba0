/*
 * Table-driven tests of the list built-ins: a small program goes in, and the report of its outcome
 * and remaining variables must match exactly. Because variables are part of the report, a case
 * checks side effects as well as results, for example that a refused call left its list alone. The
 * groups share one test body and differ in their tables. Several cases fix the order in which
 * arguments are evaluated, by giving two bad arguments or by calling a function that changes the
 * list.
 */
#include "builtins/builtin_test.h"

#include <gtest/gtest.h>

namespace {

// Programs, reported with their variables.
class ListPrograms : public testing::TestWithParam<SX_BuiltInCase> {};

TEST_P(ListPrograms, Report) {
    // A new session for each case, so variables cannot carry over from one program to another.
    SX_EvalSession session;
    // RunError takes the program's line number first, so a case also pins the statement that is
    // blamed. The program text is printed on a mismatch.
    EXPECT_EQ(session.Run(GetParam().input), GetParam().expected) << GetParam().input;
}

// defined asks whether a value exists, so the empty string counts as defined. Both functions judge
// the form of the argument: defined(L[1]) is refused for not being a plain name, and type(sqrt(4))
// is refused without calling sqrt. A missing variable, an index past the end or an absent key
// gives "?", but a negative index is still an error. A hole inside the list gives "S", since it
// reads as the empty string. Indexing the number X must leave it 5.
INSTANTIATE_TEST_SUITE_P(
    DefinedAndType, ListPrograms,
    testing::Values(
        SX_BuiltInCase{"defined_before_and_after", "a = defined(X)\nX = \"\"\nb = defined(X)\n",
                       kFinished + "X = \"\"\na = 0\nb = 1\n"},
        SX_BuiltInCase{"defined_of_element_refused", "L = [1]\na = defined(L[1])\n",
                       RunError(2, RunErr::DefinedArgument) + "L = [1]\n"},
        SX_BuiltInCase{"defined_of_number_refused", "a = defined(5)\n", RunError(1, RunErr::DefinedArgument)},
        SX_BuiltInCase{
            "type_of_each_kind",
            "N = 1\nS = \"s\"\nL = [1, \"x\"]\nA{\"k\"} = [2]\n"
            "t = type(N) . type(S) . type(L) . type(A) . type(L[1]) . type(A{\"k\"}) . type(A{\"k\"}[0]) . "
            "type(U) . type(L[5]) . type(A{\"z\"})\n",
            kFinished + "A = 1 elements associative array\nL = [1, \"x\"]\nN = 1\nS = \"s\"\n"
                        "t = \"NSLASLN???\"\n"},
        SX_BuiltInCase{"type_of_expression_refused", "t = type(5)\n", RunError(1, RunErr::TypeArgument)},
        SX_BuiltInCase{"type_of_call_refused", "t = type(sqrt(4))\n", RunError(1, RunErr::TypeArgument)},
        SX_BuiltInCase{"type_leaves_other_kinds_alone",
                       "X = 5\nt = type(X[0]) . type(X{\"a\"}[1]) . type(U[2])\n",
                       kFinished + "X = 5\nt = \"???\"\n"},
        SX_BuiltInCase{"type_index_error_stands", "L = [1]\nt = type(L[-1])\n",
                       RunError(2, RunErr::ListIndexRange, {"L"}) + "L = [1]\n"},
        SX_BuiltInCase{"type_of_hole_is_string", "L[2] = 1\nt = type(L[1])\n",
                       kFinished + "L = [\"\", \"\", 1]\nt = \"S\"\n"}),
    CaseName);

// hi is the length minus one, so an empty list gives -1. Temporary lists are accepted here because
// nothing is changed: [1, 2, 3] . [4] has length 4. The error text names both hi and listlen,
// whichever was called. Keys sort by byte value, with the number 10 stored as text: "1" is 0x31,
// "B" 0x42, "a" 0x61, "b" 0x62. For an undefined variable, the evaluation's error is reported, not
// the one about the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    LengthsAndIndices, ListPrograms,
    testing::Values(SX_BuiltInCase{"empty_list", "L = []\nh = hi(L)\nn = listlen(L)\n",
                                   kFinished + "L = []\nh = -1\nn = 0\n"},
                    SX_BuiltInCase{"temporary_list", "h = hi([1, 2, 3])\nn = listlen([1, 2, 3] . [4])\n",
                                   kFinished + "h = 2\nn = 4\n"},
                    SX_BuiltInCase{"hi_of_number_refused", "h = hi(5)\n",
                                   RunError(1, RunErr::NotAList, {"hi or listlen"})},
                    SX_BuiltInCase{"listlen_of_string_refused", "S = \"abc\"\nh = listlen(S)\n",
                                   RunError(2, RunErr::NotAList, {"hi or listlen"}) + "S = \"abc\"\n"},
                    SX_BuiltInCase{"undefined_error_stands", "h = hi(U)\n",
                                   RunError(1, RunErr::UndefinedVariable, {"U"})},
                    SX_BuiltInCase{
                        "indices_sorted_by_bytes",
                        "A{\"b\"} = 1\nA{\"a\"} = 2\nA{\"B\"} = 3\nA{10} = 4\nK = indices(A)\n",
                        kFinished + "A = 4 elements associative array\nK = [\"10\", \"B\", \"a\", \"b\"]\n"},
                    SX_BuiltInCase{"indices_of_number_refused", "K = indices(5)\n",
                                   RunError(1, RunErr::NotAnAArray, {"indices"})},
                    SX_BuiltInCase{"indices_of_list_refused", "K = indices([1])\n",
                                   RunError(1, RunErr::NotAnAArray, {"indices"})},
                    SX_BuiltInCase{"indices_of_undefined", "K = indices(U)\n",
                                   RunError(1, RunErr::UndefinedVariable, {"U"})}),
    CaseName);

// The start must be an existing index, so an empty list fails even for a count of 0, while the
// count is merely cut at the end. From 1 with count 10 in three elements, last is min(2, 10) = 2,
// giving two elements. A count of 0 puts last before start and the loop copies nothing. In
// huge_count, 2 + 2147483647 - 1 exceeds 32 bits, so the sum needs 64. Both numbers are evaluated
// before the list, so V is reported and not U.
INSTANTIATE_TEST_SUITE_P(
    Sublist, ListPrograms,
    testing::Values(
        SX_BuiltInCase{"count_past_end", "L = [1, 2, 3]\nS = sublist(L, 1, 10)\n",
                       kFinished + "L = [1, 2, 3]\nS = [2, 3]\n"},
        SX_BuiltInCase{"start_past_end", "L = [1, 2, 3]\nS = sublist(L, 3, 1)\n",
                       RunError(2, RunErr::SublistStart, {3}) + "L = [1, 2, 3]\n"},
        SX_BuiltInCase{"negative_start", "S = sublist([1], -1, 1)\n", RunError(1, RunErr::SublistStart, {1})},
        SX_BuiltInCase{"empty_list_always_fails", "S = sublist([], 0, 0)\n",
                       RunError(1, RunErr::SublistStart, {0})},
        SX_BuiltInCase{"negative_count", "S = sublist([1], 0, -1)\n", RunError(1, RunErr::SublistCount)},
        SX_BuiltInCase{"zero_count", "S = sublist([1, 2], 0, 0)\n", kFinished + "S = []\n"},
        SX_BuiltInCase{"start_and_count_truncate", "S = sublist([1, 2, 3], 1.9, 1.9)\n",
                       kFinished + "S = [2]\n"},
        SX_BuiltInCase{"huge_count", "S = sublist([1, 2, 3], 2, 2147483647)\n", kFinished + "S = [3]\n"},
        SX_BuiltInCase{"deep_copy", "L = [[1], 2]\nS = sublist(L, 0, 1)\nL[0][0] = 9\n",
                       kFinished + "L = [[9], 2]\nS = [[1]]\n"},
        SX_BuiltInCase{"hole_copied_as_empty_string", "L[2] = 5\nS = sublist(L, 0, 2)\n",
                       kFinished + "L = [\"\", \"\", 5]\nS = [\"\", \"\"]\n"},
        SX_BuiltInCase{"not_a_list", "S = sublist(\"abc\", 0, 1)\n",
                       RunError(1, RunErr::NotAList, {"sublist"})},
        SX_BuiltInCase{"numbers_before_list", "S = sublist(U, V, 1)\n",
                       RunError(1, RunErr::UndefinedVariable, {"V"})}),
    CaseName);

// Changes need a list that is held somewhere: a variable or an element such as A{"q"} or L[0]
// works, a literal is refused. The pushed value is copied before the list grows, so pushing L onto
// itself adds the old [1], and a later change to M does not reach L. Pop and shift return the
// element with its kind kept, and a shifted hole becomes the empty string. The queue case goes [1,
// 2], [2], [2, 3], [3], [], which shows that a push after a shift still lands at the end.
INSTANTIATE_TEST_SUITE_P(
    PushPopShift, ListPrograms,
    testing::Values(
        SX_BuiltInCase{"push_appends", "L = [1]\nr = push(L, \"x\")\n",
                       kFinished + "L = [1, \"x\"]\nr = \"\"\n"},
        SX_BuiltInCase{"push_onto_literal_refused", "r = push([1], 2)\n",
                       RunError(1, RunErr::LiteralList, {"push"})},
        SX_BuiltInCase{"push_onto_string_refused", "S = \"a\"\npush(S, 2)\n",
                       RunError(2, RunErr::NotAList, {"push"}) + "S = \"a\"\n"},
        SX_BuiltInCase{"push_onto_undefined", "push(U, 2)\n", RunError(1, RunErr::UndefinedVariable, {"U"})},
        SX_BuiltInCase{"push_copies_a_list", "L = [1]\nM = [2]\npush(L, M)\nM[0] = 3\n",
                       kFinished + "L = [1, [2]]\nM = [3]\n"},
        SX_BuiltInCase{"push_list_onto_itself", "L = [1]\npush(L, L)\n", kFinished + "L = [1, [1]]\n"},
        SX_BuiltInCase{"push_onto_element", "A{\"q\"} = []\npush(A{\"q\"}, 5)\nn = listlen(A{\"q\"})\n",
                       kFinished + "A = 1 elements associative array\nn = 1\n"},
        SX_BuiltInCase{"push_value_error_first", "L = [1]\npush(L, U)\n",
                       RunError(2, RunErr::UndefinedVariable, {"U"}) + "L = [1]\n"},
        SX_BuiltInCase{"pop_takes_last", "L = [1, 2]\nx = pop(L)\n", kFinished + "L = [1]\nx = 2\n"},
        SX_BuiltInCase{"shift_takes_first", "L = [1, 2]\nx = shift(L)\n", kFinished + "L = [2]\nx = 1\n"},
        SX_BuiltInCase{"pop_keeps_kind", "L = [[1, 2], \"s\"]\na = pop(L)\nb = pop(L)\n",
                       kFinished + "L = []\na = \"s\"\nb = [1, 2]\n"},
        SX_BuiltInCase{"pop_of_empty_refused", "L = []\nx = pop(L)\n",
                       RunError(2, RunErr::EmptyList, {"pop"}) + "L = []\n"},
        SX_BuiltInCase{"shift_of_empty_refused", "L = [1]\nx = shift(L)\ny = shift(L)\n",
                       RunError(3, RunErr::EmptyList, {"shift"}) + "L = []\nx = 1\n"},
        SX_BuiltInCase{"pop_of_string_refused", "S = \"ab\"\nx = pop(S)\n",
                       RunError(2, RunErr::NotAList, {"pop"}) + "S = \"ab\"\n"},
        SX_BuiltInCase{"pop_of_literal_refused", "x = pop([1])\n", RunError(1, RunErr::LiteralList, {"pop"})},
        SX_BuiltInCase{"shift_of_literal_refused", "x = shift([1])\n",
                       RunError(1, RunErr::LiteralList, {"shift"})},
        SX_BuiltInCase{"shift_of_hole", "L[1] = 5\nx = shift(L)\n", kFinished + "L = [5]\nx = \"\"\n"},
        SX_BuiltInCase{"queue_after_shift",
                       "L = [1, 2]\na = shift(L)\npush(L, 3)\nb = shift(L)\nc = shift(L)\n",
                       kFinished + "L = []\na = 1\nb = 2\nc = 3\n"},
        SX_BuiltInCase{"pop_nested_element", "L = [[1, 2]]\nx = pop(L[0])\n",
                       kFinished + "L = [[1]]\nx = 2\n"}),
    CaseName);

// A value that runs code is evaluated before the list is fetched: the push lands in the list
// the variable holds afterwards.
INSTANTIATE_TEST_SUITE_P(
    CodeInArguments, ListPrograms,
    testing::Values(SX_BuiltInCase{"push_value_replaces_the_list",
                                   "L = [1]\nFunction f()\n  L = [7]\n  Return 2\npush(L, f())\n",
                                   kFinished + "L = [7, 2]\n"},
                    SX_BuiltInCase{"push_value_destroys_the_list",
                                   "L = [1]\nFunction f()\n  L = \"gone\"\n  Return 2\npush(L, f())\n",
                                   RunError(5, RunErr::NotAList, {"push"}) + "L = \"gone\"\n"},
                    SX_BuiltInCase{
                        "sublist_count_replaces_the_list",
                        "L = [1, 2, 3]\nFunction f()\n  L = [4, 5]\n  Return 5\nS = sublist(L, 0, f())\n",
                        kFinished + "L = [4, 5]\nS = [4, 5]\n"},
                    SX_BuiltInCase{"pop_via_indirect_parameter",
                                   "L = [1, 2]\nFunction f(*E)\n  x = pop(L)\n  Return E\nr = f(L[1])\n",
                                   kFinished + "L = [1]\nr = 2\nx = 2\n"}),
    CaseName);

} // namespace
