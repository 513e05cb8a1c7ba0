// Whole programs run in-process: control flow, calls and scoping, elements, errors.

#include "builtins/commands.h"
#include "engine/test_support.h"

#include "core/messages.h"
#include "engine/exec.h"
#include "lang/cmdtable.h"
#include "lang/parser.h"

#include <gtest/gtest.h>

namespace {

// One row of the tables below: a program and the whole report expected of it. The name becomes
// part of a test name through CaseName, so it must consist of letters, digits and underscores and
// be unique within its suite.
struct ProgramCase {
    const char* name;
    const char* program;
    // Holds its own string, because rows put the report together from looked-up message texts,
    // line numbers and variable lines.
    std::string report;
};

// The text of a run-time error as a report's message line carries it: the template is filled with
// args and then passed through OneLine. Rows thus name an error and its arguments instead of
// repeating the wording.
std::string RTE(RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return OneLine(SX_Format(RunTimeErrorText(e), args));
}
// The same for the texts of compile errors. These do not always go with CompileError: the row
// undefined_function wraps one in Error, because a call to an unknown function ends with the
// outcome "error" and not "compile-error".
std::string CE(CompileErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return OneLine(SX_Format(CompileErrorText(e), args));
}
// The head of the report of a run that stopped with an error. The variables that have a value at
// that moment follow it, sorted by name, so a row appends them itself; a row that appends nothing
// also checks that no variable is listed.
std::string Error(const std::string& message, int line) {
    return "outcome: error\nmessage: " + message + "\nline: " + std::to_string(line) + "\n";
}
std::string CompileError(const std::string& message, int line) {
    return "outcome: compile-error\nmessage: " + message + "\nline: " + std::to_string(line) + "\n";
}
// The head of the report of a run that reached its end. It has neither a message nor a line, so
// the variables follow the outcome directly.
const std::string kFinished = "outcome: finished\n";

class Programs : public testing::TestWithParam<ProgramCase> {};

TEST_P(Programs, Report) {
    // Each row gets a session of its own. Functions stay defined from one run of a session to the
    // next, so a shared session would let one row's functions reach another row.
    SX_TestSession session;
    // The whole report is compared, so a variable that is unexpectedly left behind fails the row
    // just as a wrong value does. The program is printed on failure, as the row's name alone does
    // not show it.
    EXPECT_EQ(session.Run(GetParam().program), GetParam().report) << GetParam().program;
}

// Makes a row's name the last part of the test's name, as in
// CallsAndScoping/Programs.Report/recursion, so that a single row can be picked with a test
// filter. Without it the rows would be numbered.
std::string CaseName(const testing::TestParamInfo<ProgramCase>& info) {
    return info.param.name;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgramCase. Without it a failing row would be printed as a dump of its bytes.
void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.name;
}

// A parameter displaces the caller's variable only during the call, while a plain assignment in a
// function changes the caller's. An indirect parameter shares the variable or element it is given,
// creating it if needed: g(L[3]) with L unbound yields three empty strings and 9. In
// alias_sees_element_assignment the sharing works both ways: Y reads "new" through X, and X = 5
// then changes L[0]. Indexing an alias to a number gives the alias a new list and leaves V at 5.
// Defaults see the caller's variables: with b = 3, h(a = b, b = 1) binds a to 3, not 1.
INSTANTIATE_TEST_SUITE_P(
    CallsAndScoping, Programs,
    testing::Values(
        ProgramCase{"parameter_rebinds_only_during_call", "A = 5\nFunction f(A)\n  A = 7\nf(1)\n",
                    kFinished + "A = 5\n"},
        ProgramCase{"assignment_without_parameter_is_callers", "A = 5\nFunction f()\n  A = 7\nf()\n",
                    kFinished + "A = 7\n"},
        ProgramCase{"indirect_binds_unbound_variable", "Function g(*X)\n  X = 9\ng(B)\n",
                    kFinished + "B = 9\n"},
        ProgramCase{"indirect_binds_list_element", "Function g(*X)\n  X = 9\ng(L[3])\n",
                    kFinished + "L = [\"\", \"\", \"\", 9]\n"},
        ProgramCase{"indirect_needs_a_variable", "Function g(*X)\n  X = 9\ng(2)\n",
                    Error(RTE(RunErr::IndirectUnbound, {"X"}), 3)},
        ProgramCase{"indirect_needs_an_argument", "Function g(*X)\n  X = 9\ng()\n",
                    Error(RTE(RunErr::IndirectMissing, {"X", "g"}), 3)},
        ProgramCase{"defaults_and_arguments",
                    "Function h(a, b = 10)\n  Return a . \",\" . b\nr1 = h(1)\nr2 = h(1, 2)\n",
                    kFinished + "r1 = \"1,10\"\nr2 = \"1,2\"\n"},
        ProgramCase{"too_many_arguments", "Function h(a, b = 10)\n  Return a\nr = h(1, 2, 3)\n",
                    Error(RTE(RunErr::TooManyParameters, {"h"}), 3)},
        ProgramCase{"default_sees_callers_variable", "b = 3\nFunction h(a = b, b = 1)\n  Return a\nr = h()\n",
                    kFinished + "b = 3\nr = 3\n"},
        ProgramCase{"local_in_loop_unbound_after_return",
                    "Function f()\n  Repeat 2\n    Local t\n    t = 5\nf()\nx = 1\n", kFinished + "x = 1\n"},
        ProgramCase{"local_restores_outer_value", "t = 1\nFunction f()\n  Local t = 2\n  u = t\nf()\n",
                    kFinished + "t = 1\nu = 2\n"},
        ProgramCase{"local_outside_function", "Local x\n", Error(RTE(RunErr::LocalOutsideFunction), 1)},
        ProgramCase{"function_without_return_gives_empty", "Function f()\n  y = 1\ns = \"x\" . f()\n",
                    kFinished + "s = \"x\"\ny = 1\n"},
        ProgramCase{"alias_to_number_gets_new_list", "Function f(*P)\n  P[0] = 1\nV = 5\nf(V)\n",
                    kFinished + "V = 5\n"},
        ProgramCase{"alias_to_list_changes_it", "Function f(*P)\n  P[0] = 1\nV = [0, 0]\nf(V)\n",
                    kFinished + "V = [1, 0]\n"},
        ProgramCase{"alias_outlives_destroyed_container",
                    "Function g(*X)\n  L = 0\n  X = 5\nL[0] = 1\ng(L[0])\n", kFinished + "L = 0\n"},
        ProgramCase{"alias_sees_element_assignment",
                    "Function g(*X)\n  L[0] = \"new\"\n  Y = X\n  X = 5\nL[0] = 1\ng(L[0])\n",
                    kFinished + "L = [5]\nY = \"new\"\n"},
        ProgramCase{
            "recursion",
            "Function fib(n)\n  If n < 2\n    Return n\n  Return fib(n - 1) + fib(n - 2)\nx = fib(15)\n",
            kFinished + "x = 610\n"},
        ProgramCase{"undefined_function", "x = nothing(1)\n",
                    Error(CE(CompileErr::UndefinedFunction, {"nothing"}), 1)},
        ProgramCase{"error_in_function_names_its_statement", "Function f()\n  Return u\nx = f()\n",
                    Error(RTE(RunErr::UndefinedVariable, {"u"}), 2)},
        ProgramCase{"break_in_function_needs_its_own_loop", "Function f()\n  Break\nRepeat 3\n  f()\n",
                    Error(RTE(RunErr::BreakOutsideRepeat), 2)},
        ProgramCase{"return_at_top_level", "Return 1\n", Error(RTE(RunErr::ReturnOutsideFunction), 1)},
        ProgramCase{
            "return_list_and_array",
            "Function f()\n  Return [1, [2]]\nFunction g()\n  A{\"k\"} = 1\n  Return A\nL = f()\nB = g()\nK "
            "= B{\"k\"}\n",
            kFinished +
                "A = 1 elements associative array\nB = 1 elements associative array\nK = 1\nL = [1, [2]]\n"},
        ProgramCase{"call_statement_discards_value", "Function f()\n  n = 1\n  Return 5\nf()\n",
                    kFinished + "n = 1\n"}),
    CaseName);

// The evaluator's shortcuts (numbers computed without intermediate values, list elements read
// in arithmetic, several pieces appended in place) must give what the general path gives,
// errors included.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, Programs,
    testing::Values(
        ProgramCase{"numeric_string_operand", "a = \"3\"\nb = a * 2 + 1\nc = -a + 1\nd = !a\n",
                    kFinished + "a = \"3\"\nb = 7\nc = -2\nd = 0\n"},
        ProgramCase{"undefined_in_numeric_tree", "x = 1 + (2 * u)\n",
                    Error(RTE(RunErr::UndefinedVariable, {"u"}), 1)},
        ProgramCase{"remainder_by_zero_deep", "z = 0.2\nx = 1 + (3 % z)\n",
                    Error(RTE(RunErr::DivisionByZero), 2) + "z = 0.2\n"},
        ProgramCase{"list_elements_in_arithmetic",
                    "L = [1, 2]\nL[4] = 3\nx = L[1] + L[4.4]\ny = L[2] + 1\nz = L[0.5] * 10\n",
                    kFinished + "L = [1, 2, \"\", \"\", 3]\nx = 5\ny = 1\nz = 20\n"},
        ProgramCase{"list_index_range_in_arithmetic", "L = [1]\nx = 1 + L[-1]\n",
                    Error(RTE(RunErr::ListIndexRange, {"L"}), 2) + "L = [1]\n"},
        ProgramCase{"element_of_number_in_arithmetic", "X = 3\ny = 1 + X[0]\n",
                    Error(RTE(RunErr::UndefinedListElement), 2) + "X = []\n"},
        ProgramCase{"string_element_in_arithmetic", "L = [\"4\", 5]\nx = L[0] + L[1]\ny = L[0] . L[1]\n",
                    kFinished + "L = [\"4\", 5]\nx = 9\ny = \"45\"\n"},
        ProgramCase{
            "number_texts",
            "a = -0\ns = a . \";\" . 0 . \";\" . 123456789012 . \";\" . 1e15 . \";\" . -7 . \";\" . 2.5 . "
            "\";\" . 1/3 . \";\" . 0.000001\n",
            kFinished + "a = -0\ns = \"-0;0;123456789012;1000000000000000;-7;2.5;0.33333;0\"\n"},
        ProgramCase{"append_several_pieces", "s = \"a\"\ns = s . 1 . \"b\" . 2.5 . \"c\"\n",
                    kFinished + "s = \"a1b2.5c\"\n"},
        ProgramCase{"append_more_pieces_than_gathered",
                    "s = \"\"\ns = s . 1 . 2 . 3 . 4 . 5 . 6 . 7 . 8 . 9 . 10\n",
                    kFinished + "s = \"12345678910\"\n"},
        ProgramCase{"append_piece_reads_old_value", "s = \"ab\"\ns = s . \"-\" . s\n",
                    kFinished + "s = \"ab-ab\"\n"},
        ProgramCase{"append_to_number", "s = 5\ns = s . 1 . 2\n", kFinished + "s = \"512\"\n"},
        ProgramCase{"append_list_piece_fails", "s = \"a\"\nL = [1]\ns = s . \"b\" . L\n",
                    Error(RTE(RunErr::ListInExpression), 3) + "L = [1]\ns = \"a\"\n"},
        ProgramCase{"append_through_alias", "Function f(*p)\n  p = p . \"x\" . p\ns = \"ab\"\nf(s)\n",
                    kFinished + "s = \"abxab\"\n"},
        ProgramCase{"append_with_call_piece",
                    "Function g()\n  s = \"changed\"\n  Return \"!\"\ns = \"t\"\ns = s . \"-\" . g()\n",
                    kFinished + "s = \"t-!\"\n"}),
    CaseName);

// Calls rebind names in place and reuse their binding lists: what a call displaced must come
// back however it ends, and the error snapshot shows the innermost bindings.
INSTANTIATE_TEST_SUITE_P(
    CallBindings, Programs,
    testing::Values(
        ProgramCase{"error_in_nested_call_shows_inner_bindings",
                    "n = \"outer\"\nz = 0\nFunction f(n)\n  Return g(n + 1)\nFunction g(n)\n  Local k = n\n  "
                    "Return 1 / z\nx = f(1)\n",
                    Error(RTE(RunErr::DivisionByZero), 7) + "k = 2\nn = 2\nz = 0\n"},
        ProgramCase{"bindings_back_after_nested_calls",
                    "n = \"outer\"\nk = \"k\"\nFunction f(n)\n  Local k = n * 2\n  Return g(k) + n\nFunction "
                    "g(n)\n  Return n + 1\nx = f(1)\n",
                    kFinished + "k = \"k\"\nn = \"outer\"\nx = 4\n"},
        ProgramCase{"error_in_argument_of_nested_call",
                    "Function f(a, b)\n  Return a + b\nx = f(1, f(2, u))\ny = 1\n",
                    Error(RTE(RunErr::UndefinedVariable, {"u"}), 3)},
        ProgramCase{"calls_in_arguments", "Function f(a, b)\n  Return a * 10 + b\nx = f(f(1, 2), f(3, 4))\n",
                    kFinished + "x = 154\n"},
        ProgramCase{"locals_through_recursion",
                    "Function f(n)\n  Local t = n\n  If n > 0\n    f(n - 1)\n  s = s . t\ns = \"\"\nf(3)\n",
                    kFinished + "s = \"0123\"\n"},
        ProgramCase{
            "return_out_of_nested_loops",
            "Function f(k)\n  Repeat i, 1, 10\n    Repeat j, 1, 10\n      If i * j = k\n        Return i . "
            "\"x\" . j\n  Return \"none\"\na = f(6)\nb = f(97)\n",
            kFinished + "a = \"1x6\"\nb = \"none\"\ni = 10\nj = 10\n"},
        ProgramCase{
            "break_after_call_returns_in_loop",
            "Function f(k)\n  Repeat i, 1, 10\n    If i = k\n      Return i\n  Return 0\nn = 0\nRepeat j, 1, "
            "5\n  n = n + f(j)\n  If j = 3\n    Break\n",
            kFinished + "i = 3\nj = 3\nn = 6\n"},
        ProgramCase{
            "break_inside_called_loop_stays_there",
            "Function f()\n  Repeat i, 1, 10\n    If i = 2\n      Break\n  Return i\nn = 0\nRepeat j, 1, "
            "3\n  n = n + f()\n",
            kFinished + "i = 2\nj = 3\nn = 6\n"},
        ProgramCase{
            "indirect_through_two_calls",
            "Function inc(*v)\n  v = v + 1\nFunction twice(*w)\n  inc(w)\n  inc(w)\nc = 1\ntwice(c)\nL = "
            "[5]\ntwice(L[0])\n",
            kFinished + "L = [7]\nc = 3\n"},
        ProgramCase{
            "exec_redefines_running_function",
            "Function f(n)\n  r = exec(\"Function f(n)\\n  Return n * 100\")\n  Return n + 1\na = f(1)\nb = "
            "f(2)\n",
            kFinished + "a = 2\nb = 200\nr = \"\"\n"}),
    CaseName);

// Two strings compare as text, a string and a number as numbers: "2" > "10" gives 1, but "2" > 10
// gives 0. Text that is no number counts as 0, so "abc" + 1 is 1. The remainder works on whole
// numbers, so a divisor of 0.4 counts as 0 and fails, and -7 % 3 keeps the left side's sign,
// giving -1. The bar evaluates both sides even when the first is 1. The last two rows guard values
// against change while in use: L = L[0] replaces the list that holds the new value, and in s . g()
// the left side keeps "text" although g sets s to 5.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Programs,
    testing::Values(
        ProgramCase{"list_concatenation", "L = [1, 2] . [3]\nM = L . L\n",
                    kFinished + "L = [1, 2, 3]\nM = [1, 2, 3, 1, 2, 3]\n"},
        ProgramCase{"concat_keeps_left_holes_fills_right", "A[2] = 1\nB[1] = 2\nC = A . B\n",
                    kFinished + "A = [\"\", \"\", 1]\nB = [\"\", 2]\nC = [\"\", \"\", 1, \"\", 2]\n"},
        ProgramCase{"list_with_string", "L = [1] . \"a\"\n", Error(RTE(RunErr::ListInExpression), 1)},
        ProgramCase{"array_with_string", "A{1} = 2\nB = A . \"a\"\n",
                    Error(RTE(RunErr::AArrayInExpression), 2) + "A = 1 elements associative array\n"},
        ProgramCase{"scalar_rules",
                    "a = (\"10\" = 10)\nb = \"abc\" + 1\nc = 7 % 2.5\nd = -7 % 3\ne = \"x\" . 1/3\n",
                    kFinished + "a = 1\nb = 1\nc = 1\nd = -1\ne = \"x0.33333\"\n"},
        ProgramCase{"string_comparison", "a = \"2\" > \"10\"\nb = \"2\" > 10\nc = \"B\" < \"a\"\n",
                    kFinished + "a = 1\nb = 0\nc = 1\n"},
        ProgramCase{"remainder_by_zero_at_run_time", "d = 0.4\nx = 7 % d\n",
                    Error(RTE(RunErr::DivisionByZero), 2) + "d = 0.4\n"},
        ProgramCase{"division_by_zero", "z = 0\nx = 1 / z\n",
                    Error(RTE(RunErr::DivisionByZero), 2) + "z = 0\n"},
        ProgramCase{"or_evaluates_both_sides", "y = (1 | x)\n",
                    Error(RTE(RunErr::UndefinedVariable, {"x"}), 1)},
        ProgramCase{"undefined_in_list_literal", "L = [1, u]\n",
                    Error(RTE(RunErr::UndefinedVariable, {"u"}), 1)},
        ProgramCase{"comma_list_as_value", "x = (1, 2)\n", Error(RTE(RunErr::IllegalComma), 1)},
        ProgramCase{"indirect_name_as_value", "Function f(v)\n  Return v\nx = f(*y)\n",
                    Error(RTE(RunErr::IndirectOutsideFunction, {"y"}), 3)},
        ProgramCase{"self_assignment_from_part", "L = [[1, 2], 3]\nL = L[0]\ns = \"abc\"\ns = s . s\n",
                    kFinished + "L = [1, 2]\ns = \"abcabc\"\n"},
        ProgramCase{"concat_right_side_changes_left",
                    "Function g()\n  s = 5\n  Return \"!\"\ns = \"text\"\nt = s . g()\n",
                    kFinished + "s = 5\nt = \"text!\"\n"}),
    CaseName);

// The range of a list index is tested before rounding: -0.4 would round to 0 but is refused, and
// 16777216.5 is refused while 16777216 passes and merely finds no element. The name becomes a list
// before the index is judged, so even a failed access leaves L = [], and X = 3 is lost by reading
// X[0]. Array keys are rounded numbers or text: 1.4 overwrites key 1, -1.5 is stored under -2, and
// "01" is a key of its own, which makes 3 elements. In the last row f() replaces L during the
// indexing, so the element goes into a new list and the old 1 is gone.
INSTANTIATE_TEST_SUITE_P(
    Elements, Programs,
    testing::Values(
        ProgramCase{"holes_read_as_empty_strings", "L[5] = 1\nv = L[2]\nw = L[6]\n",
                    Error(RTE(RunErr::UndefinedListElement), 3) +
                        "L = [\"\", \"\", \"\", \"\", \"\", 1]\nv = \"\"\n"},
        ProgramCase{"index_rounds_half_away", "L[2.5] = 7\nx = L[3]\n",
                    kFinished + "L = [\"\", \"\", \"\", 7]\nx = 7\n"},
        ProgramCase{"negative_index", "L[-0.4] = 1\n",
                    Error(RTE(RunErr::ListIndexRange, {"L"}), 1) + "L = []\n"},
        ProgramCase{"index_too_big", "x = L[16777216.5]\n",
                    Error(RTE(RunErr::ListIndexRange, {"L"}), 1) + "L = []\n"},
        ProgramCase{"largest_index_accepted", "x = L[16777216]\n",
                    Error(RTE(RunErr::UndefinedListElement), 1) + "L = []\n"},
        ProgramCase{"string_index", "L[\"1\"] = 2\n", kFinished + "L = [\"\", 2]\n"},
        ProgramCase{
            "keys_round_and_are_text",
            "A{1} = \"a\"\nA{1.4} = \"b\"\nA{-1.5} = 3\nz = A{-2}\nA{\"01\"} = 5\nw = A{1}\nn = A{\"01\"}\n",
            kFinished + "A = 3 elements associative array\nn = 5\nw = \"b\"\nz = 3\n"},
        ProgramCase{"missing_key", "A{1} = 1\nx = A{2}\n",
                    Error(RTE(RunErr::UndefinedAArrayElement), 2) + "A = 1 elements associative array\n"},
        ProgramCase{"list_as_key", "L = [1]\nA{L} = 1\n",
                    Error(RTE(RunErr::AArrayListIndex, {"A"}), 2) +
                        "A = 0 elements associative array\nL = [1]\n"},
        ProgramCase{"list_as_key_of_element", "M[1]{[1]} = 2\n",
                    Error(RTE(RunErr::AArrayListIndex, {"(array)"}), 1) +
                        "M = [\"\", 0 elements associative array]\n"},
        ProgramCase{"array_as_index", "A{1} = 1\nL[A] = 1\n",
                    Error(RTE(RunErr::ListAArrayIndex, {"L"}), 2) +
                        "A = 1 elements associative array\nL = []\n"},
        ProgramCase{"list_as_index", "L[[1]] = 1\n",
                    Error(RTE(RunErr::ListListIndex, {"L"}), 1) + "L = []\n"},
        ProgramCase{"array_as_key", "B{1} = 1\nA{B} = 1\n",
                    Error(RTE(RunErr::AArrayAArrayIndex, {"A"}), 2) +
                        "A = 0 elements associative array\nB = 1 elements associative array\n"},
        ProgramCase{"reading_element_makes_list", "X = 3\ny = X[0]\n",
                    Error(RTE(RunErr::UndefinedListElement), 2) + "X = []\n"},
        ProgramCase{"nested_creation", "M[1]{\"k\"}[2] = 5\nv = M[1]{\"k\"}\n",
                    kFinished + "M = [\"\", 1 elements associative array]\nv = [\"\", \"\", 5]\n"},
        ProgramCase{"index_with_call_cannot_dangle",
                    "Function f()\n  L = 0\n  Return 1\nL[0] = 1\nL[f()] = 2\n",
                    kFinished + "L = [\"\", 2]\n"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    ControlFlow, Programs,
    testing::Values(
        ProgramCase{"if_truncates_condition", "x = 0\nIf 0.9\n  x = 1\nIf -1\n  y = 2\n",
                    kFinished + "x = 0\ny = 2\n"},
        ProgramCase{"while_tests_the_number", "n = 0\nc = 0.9\nWhile c\n  n = n + 1\n  c = 0\n",
                    kFinished + "c = 0\nn = 1\n"},
        ProgramCase{"elsif_chain",
                    "Function pick(v)\n  If v < 0\n    Return \"neg\"\n  ElsIf v = 0\n    Return \"zero\"\n  "
                    "ElsIf v < 10\n"
                    "    Return \"small\"\n  Else\n    Return \"big\"\na = pick(-1)\nb = pick(0)\nc = "
                    "pick(5)\nd = pick(50)\n",
                    kFinished + "a = \"neg\"\nb = \"zero\"\nc = \"small\"\nd = \"big\"\n"},
        ProgramCase{"if_without_else_skips_body", "x = 1\nIf 0\n  x = 2\n  x = 3\ny = x\n",
                    kFinished + "x = 1\ny = 1\n"},
        ProgramCase{"else_runs_only_its_body", "If 0\n  a = 1\nElse\n  b = 2\nc = 3\n",
                    kFinished + "b = 2\nc = 3\n"},
        ProgramCase{"else_alone", "Else\n  x = 1\n", Error(RTE(RunErr::ElseWithoutIf), 1)},
        ProgramCase{"repeat_counts",
                    "n = 0\nRepeat 0\n  n = n + 1\nRepeat -3\n  n = n + 10\nRepeat 2.5\n  n = n + 100\n",
                    kFinished + "n = 200\n"},
        ProgramCase{"repeat_down", "s = \"\"\nRepeat i, 10, 1, -1\n  s = s . i\n",
                    kFinished + "i = 1\ns = \"10987654321\"\n"},
        ProgramCase{"repeat_wrong_way_runs_none", "n = 0\nRepeat i, 1, 10, -1\n  n = n + 1\n",
                    kFinished + "i = 1\nn = 0\n"},
        ProgramCase{"repeat_variable_keeps_last", "Repeat i, 1, 10\n  i = 100\n", kFinished + "i = 100\n"},
        ProgramCase{"repeat_variable_last_value", "Repeat i, 1, 10\n  x = i\n",
                    kFinished + "i = 10\nx = 10\n"},
        ProgramCase{"repeat_fractional_step", "s = \"\"\nRepeat i, 0, 1, 0.25\n  s = s . i . \" \"\n",
                    kFinished + "i = 1\ns = \"0 0.25 0.5 0.75 1 \"\n"},
        ProgramCase{"repeat_forever_until_break", "n = 0\nRepeat\n  n = n + 1\n  If n = 5\n    Break\n",
                    kFinished + "n = 5\n"},
        ProgramCase{"break_in_if_ends_loop", "Repeat i, 1, 10\n  If i = 3\n    Break\n  last = i\n",
                    kFinished + "i = 3\nlast = 2\n"},
        ProgramCase{"nested_loops_break_inner", "n = 0\nRepeat 3\n  Repeat\n    Break\n  n = n + 1\n",
                    kFinished + "n = 3\n"},
        ProgramCase{"while_break", "n = 0\nWhile 1\n  n = n + 1\n  If n > 2\n    Break\n",
                    kFinished + "n = 3\n"},
        ProgramCase{"break_outside_loop", "Break\n", Error(RTE(RunErr::BreakOutsideRepeat), 1)},
        ProgramCase{"repeat_step_zero", "Repeat i, 1, 2, 0\n  x = 1\n",
                    Error(RTE(RunErr::RepeatZeroStep), 1)},
        ProgramCase{"repeat_needs_variable", "Repeat 1, 2, 3\n  x = 1\n",
                    Error(RTE(RunErr::RepeatVariableExpected), 1)},
        ProgramCase{"pause_must_be_positive", "Pause 0\n", Error(RTE(RunErr::PauseNotPositive), 1)},
        ProgramCase{"pause_waits_on_the_clock", "Pause 0.5\nx = 1\n", kFinished + "x = 1\n"},
        ProgramCase{"halt_with_message", "x = 1\nHalt \"bye\"\ny = 2\n",
                    "outcome: halted\nmessage: bye\nline: 2\nx = 1\n"},
        ProgramCase{"halt_in_function", "Function f()\n  Halt\nx = 1\nf()\n",
                    "outcome: halted\nline: 2\nx = 1\n"},
        ProgramCase{"one_line_blocks", "If 1; a = 1; b = 2\nc = 3\nn = \"\"\nRepeat 2; n = n . \"x\"\n",
                    kFinished + "a = 1\nb = 2\nc = 3\nn = \"xx\"\n"},
        ProgramCase{"semicolon_body_is_first_statement_only", "x = 0\nIf 0; x = 1\nx = x + 5\n",
                    kFinished + "x = 5\n"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    CompileErrors, Programs,
    testing::Values(
        ProgramCase{"compound_without_body", "If 1\nx = 1\n", CompileError(CE(CompileErr::NoBody), 1)},
        ProgramCase{"compound_as_last_line", "x = 1\nWhile x\n", CompileError(CE(CompileErr::NoBody), 2)},
        ProgramCase{"compound_after_semicolon", "Forward 10; If x > 0\n  y = 1\n",
                    CompileError(CE(CompileErr::CompoundAfterSemicolon, {"If"}), 1)},
        ProgramCase{"tab_and_blank_same_depth", " If 1\n\tx = 1\n", CompileError(CE(CompileErr::NoBody), 1)},
        ProgramCase{"argument_count", "x = 1\nForward 1, 2\n",
                    CompileError(CE(CompileErr::ArgumentCount, {"Forward", 2}), 2)},
        ProgramCase{"ambiguous_keyword", "Els\n",
                    CompileError(CE(CompileErr::Ambiguous, {"Elsif", "Else"}), 1)},
        ProgramCase{"unknown_word", "Frobnicate 1\n",
                    CompileError(CE(CompileErr::CannotUnderstand, {"Frobnicate"}), 1)},
        ProgramCase{"long_unknown_word", "Abcdefghijklmnop 1\n",
                    CompileError(CE(CompileErr::CannotUnderstand, {"Abcdefghijklm..."}), 1)},
        ProgramCase{"local_arguments", "Function f()\n  Local x + 1\n",
                    CompileError(CE(CompileErr::LocalArgument), 2)},
        ProgramCase{"local_alone", "Function f()\n  Local\n", CompileError(CE(CompileErr::LocalEmpty), 2)},
        ProgramCase{"constant_statement", "3 = 3\n", CompileError(CE(CompileErr::CannotUnderstandLine), 1)},
        ProgramCase{"assign_to_constant", "3 = x\n", CompileError(CE(CompileErr::NotAnAssignment), 1)},
        ProgramCase{"assign_to_expression", "x + 1 = 2\n", CompileError(CE(CompileErr::NotAnAssignment), 1)},
        ProgramCase{"or_is_not_assignment", "x = a | b\n",
                    CompileError(CE(CompileErr::CannotUnderstandLine), 1)},
        ProgramCase{"keyword_assigned_as_variable", "Forward = 5\n", kFinished + "Forward = 5\n"},
        ProgramCase{"parse_error_line", "x = 1\n\ny = (2\n",
                    CompileError(CE(CompileErr::NoMatchingParen), 3)},
        ProgramCase{"continuation_lines", "x = 1 + \\\n  2\ny = (\\\n3\n",
                    CompileError(CE(CompileErr::NoMatchingParen), 3)},
        ProgramCase{"continued_statement_runs", "x = 1 + \\\n  2 +\\\r\n 3\n", kFinished + "x = 6\n"},
        ProgramCase{"builtin_redefined", "Function sqrt(x)\n  Return 1\n",
                    CompileError(CE(CompileErr::RedefinedBuiltIn), 1)},
        ProgramCase{"function_without_parentheses", "Function f\n  Return 1\n",
                    CompileError(CE(CompileErr::FunctionNoArgList), 1)},
        ProgramCase{"function_constant_parameter", "Function f(1)\n  Return 1\n",
                    CompileError(CE(CompileErr::IllegalFunctionArgument), 1)},
        ProgramCase{"library_in_function", "Function f()\n  Library \"x\"\n",
                    CompileError(CE(CompileErr::LibraryInsideFunction), 2)},
        ProgramCase{"function_in_function", "Function f()\n  Function g()\n    x = 1\n",
                    CompileError(CE(CompileErr::NestedFunction), 2)},
        ProgramCase{"library_name_in_variable", "n = \"lib\"\nLibrary n\n",
                    CompileError(CE(CompileErr::LibraryBadName), 2)},
        ProgramCase{"missing_library", "Library \"no_such_library\"\n",
                    CompileError(CE(CompileErr::LibraryMissing), 1)},
        ProgramCase{"comment_only_program", "   // nothing here\n\n// or here\n", kFinished},
        ProgramCase{"strings_keep_separators", "s = \"a;b//c\"\nt = \"q\\\";x\"\n",
                    kFinished + "s = \"a;b//c\"\nt = \"q\\\";x\"\n"}),
    CaseName);

TEST(ProgramsWithPreferences, RepeatLoopLimit) {
    SX_TestSession session;
    // The switch and the number are separate preferences, so a test of the limit sets both.
    session.prefs.limits.repeatLoopLimitOn = true;
    session.prefs.limits.repeatLoopLimit = 5;
    EXPECT_EQ(session.Run("n = 0\nRepeat\n  n = n + 1\n"),
              Error(RTE(RunErr::RepeatLimit, {5}), 2) + "n = 4\n");
}

TEST(ProgramsWithPreferences, CallNestingLimit) {
    SX_TestSession session;
    session.prefs.limits.callNestingLimitOn = true;
    session.prefs.limits.callNestingLimit = 100;
    // f(1) is the first call, so the hundredth has n = 100 and sets d to 100. The call after it is
    // refused before its parameter is bound, which is why n is not 101. x is absent because its
    // assignment did not complete.
    EXPECT_EQ(session.Run("Function f(n)\n  d = n\n  Return f(n + 1)\nx = f(1)\n"),
              Error(RTE(RunErr::CallNestingLimit, {100, "f"}), 3) + "d = 100\nn = 100\n");
}

// No nesting limit is set here, so what has to end the endless recursion is the guard on the
// thread's stack. It must raise an ordinary run error; were the stack really to run out, the test
// process itself would end.
TEST(ProgramsWithPreferences, DeepRecursionStopsBeforeTheStackEnds) {
    SX_TestSession session;
    std::string report = session.Run("Function f(n)\n  Return f(n + 1)\nx = f(1)\n");
    std::string prefix = "outcome: error\nmessage: Scribbix ran out of stack space.";
    // Only the beginning is compared, since the rest of the report depends on how deep the calls
    // got before the guard stopped them.
    EXPECT_EQ(report.substr(0, prefix.size()), prefix) << report;
}

TEST(ProgramsAcrossRuns, FunctionsStayDefined) {
    SX_TestSession session;
    EXPECT_EQ(session.Run("Function twice(x)\n  Return 2 * x\n"), kFinished);
    // This program does not define twice itself; the result 8 can only come from the function kept
    // from the run before.
    EXPECT_EQ(session.Run("y = twice(4)\n"), kFinished + "y = 8\n");
    // A new definition replaces the kept one within the same run: 3 * 4 gives 12, where the old
    // body would give 8.
    EXPECT_EQ(session.Run("Function twice(x)\n  Return 3 * x\ny = twice(4)\n"), kFinished + "y = 12\n");
}

TEST(ProgramsAcrossRuns, ErrorIsShownOnce) {
    SX_TestSession session;
    // The error arises in f and passes through g and the top-level assignment on its way out.
    // Showing it at each of these levels would give three entries instead of one.
    session.Run("Function f()\n  Return u\nFunction g()\n  Return f()\nx = g()\n");
    // An assertion and not an expectation, because the next check reads the first entry and must
    // not run on an empty list.
    ASSERT_EQ(session.host.shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // template is compared unfilled, which holds as long as its first ten characters contain no
    // placeholder.
    EXPECT_EQ(session.host.shown[0].rfind(
                  "run error: " + RunTimeErrorText(RunErr::UndefinedVariable).substr(0, 10), 0),
              0u);
}

TEST(ProgramsAcrossRuns, DebugPausesAndShowsItsStatement) {
    SX_TestSession session;
    EXPECT_EQ(session.Run("x = 1\nDebug\ny = 2\n"), kFinished + "x = 1\ny = 2\n");
    // "x = 1\n" is 6 characters long, so the Debug statement starts at offset 6. Its source comes
    // before "paused" because DoDebug only posts the pause request and then shows the source
    // itself; the pause is served afterwards. The report above also proves that the run goes on
    // after it, as y gets its value.
    EXPECT_EQ(session.host.shown, (std::vector<std::string>{"source @6", "paused"}));
}

// A list value is listed as the interpretation writes the same literal: its strings escape a
// double quote, a backslash and a bar. A string on its own escapes no bar.
TEST(ValueText, ListsAgreeWithTheInterpretation) {
    // Raw strings pass the backslashes on to the parser of the language unchanged. The first
    // string of the second case thus holds three characters, a double quote, a backslash and a
    // bar, and takes six to write since each of them is escaped.
    const struct {
        const char* name;
        const char* literal;
    } cases[] = {
        {"bar", R"(["a\|b"])"},
        {"quote_backslash_bar", R"(["\"\\\|", 1, [2, "\|"]])"},
        {"line_break", R"(["x\ny"])"},
    };
    for (const auto& c : cases) {
        SX_ObjNode root;
        ASSERT_EQ(ParseString(root, c.literal, TheCmdTable()), "") << c.name;
        SX_TestSession session;
        const std::string report = session.Run(std::string("L = ") + c.literal + "\n");
        // Two independent routes must meet: the literal is parsed and rendered from its tree, and
        // it is also run and listed from the resulting value. The expected text is taken from the
        // first route, so a change to the escaping in just one of them fails here.
        EXPECT_EQ(report, kFinished + "L = " + RenderExpr(root) + "\n") << c.name;
    }
    SX_TestSession session;
    // The literal escapes its bar, so s holds the three characters a, | and b. Listed alone it
    // appears as those three; as an element of L the same value is written with the backslash put
    // back.
    EXPECT_EQ(session.Run("s = \"a\\|b\"\nL = [s]\n"), kFinished + "L = [\"a\\|b\"]\ns = \"a|b\"\n");
}

// Every row of the registration list carries its code: a statement its executor, a built-in
// its handler.
TEST(Completeness, EveryStatementAndBuiltInHasItsCode) {
    // Stands in for the real command table: RegisterCommands hands it the same rows, but it keeps
    // just the names of those without code. Nothing is executed, so no session is needed.
    struct Recorder : SX_CommandRegistrar {
        std::vector<std::string> missing;
        void AddStatement(Opcode, std::string_view, bool, std::string_view keyword, HelpGroup,
                          std::initializer_list<int>, StatementExecutor executor) override {
            // The keyword arrives as a view and is stored as a string of its own, so the list does
            // not depend on how long the row's text lives.
            if (!executor) missing.emplace_back(keyword);
        }
        void AddBuiltIn(std::string_view name, BuiltInHandler handler, int, HelpGroup) override {
            if (!handler) missing.emplace_back(name);
        }
    } recorder;
    RegisterCommands(recorder);
    // Comparing with an empty list, and not merely asking whether this one is empty, makes a
    // failure print the names of the rows that lack their code.
    EXPECT_EQ(recorder.missing, std::vector<std::string>{});
}

// A big value is listed cut, with its length, so the report stays small however big the values grew.
TEST(Report, BigValuesAreListedCutWithTheirLength) {
    SX_TestSession session;
    // Doubling 10 characters 17 times gives 10 * 131072 = 1310720, and 99999 pushes onto [0] give
    // 100000 elements. These are the counts expected at the ends of the cut lines below.
    const std::string report = session.Run("s = \"0123456789\"\nRepeat 17\n  s = s . s\n"
                                           "l = [0]\nRepeat i, 1, 99999\n  push(l, i)\n"
                                           "t = [[1, 2], s]\nsmall = [\"a\\\"b\", [3]]\n");
    std::vector<std::string> lines;
    // Splits at line ends and keeps the pieces without them. Text after the last line end would be
    // dropped, but none is expected, as a report ends with one.
    for (size_t at = 0, end; (end = report.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(report.substr(at, end - at));
    // The outcome and the five variables i, l, s, small and t make six lines. It has to be an
    // assertion because fixed indexes are used from here on; on failure only 200 characters are
    // printed, in case the cutting itself is what broke.
    ASSERT_EQ(lines.size(), 6u) << report.substr(0, 200);
    EXPECT_EQ(lines[0] + " " + lines[1], "outcome: finished i = 99999");
    // The lines of l, s and t, as the variables are sorted.
    const struct {
        size_t line;
        // The count at the end is that of the outermost value: t is cut in the middle of its
        // nested string, yet reports its own 2 elements and not the characters of s.
        std::string start, end;
    } cut[] = {{2, "l = [0, 1, 2, ", "... (100000 elements)"},
               {3, "s = \"0123456789", "... (1310720 characters)"},
               {5, "t = [[1, 2], \"0123456789", "... (2 elements)"}};
    for (const auto& c : cut) {
        const std::string& line = lines[c.line];
        EXPECT_TRUE(line.starts_with(c.start) && line.ends_with(c.end)) << line.substr(0, 100);
        // The 40 characters beyond the preview leave room for the variable's name and the closing
        // count. The longest ending here, that of s, takes 24 of them.
        EXPECT_LE(line.size(), kReportPreview + 40);
    }
    // A value that fits the preview is listed whole and without a count, with the quote inside its
    // string escaped.
    EXPECT_EQ(lines[4], "small = [\"a\\\"b\", [3]]");
}

} // namespace
