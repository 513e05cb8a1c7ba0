// The entries of literals, names and operators, the typed evaluation helpers, and the messages
// of evaluation failures.
//
// Every operator evaluates its left operand, then its right one unless the left failed; only
// then are the kinds checked, so an operand's own error wins over the operator's. A numeric
// operator takes its operands through their number entries, which answer IsList or IsAArray
// without a message, and reports the kind once both are known.

#include "lang/eval.h"

#include "core/budget.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "lang/flow.h"
#include "lang/linking.h"
#include "lang/operators.h"
#include "lang/parser.h"

#include <algorithm>
#include <utility>
#include <vector>

Outcome NumberOfVar(const SX_Var& v, double* out, const char* where) {
    switch (v.tag()) {
    case VarTag::Number:
        *out = v.number();
        return Outcome::Ok;
    case VarTag::String:
        *out = TextToNumber(v.text());
        return Outcome::Ok;
    case VarTag::List:
        return Outcome::IsList;
    case VarTag::AArray:
        return Outcome::IsAArray;
    default:
        ShowInternalError(where, {int(v.tag())});
    }
}

void doEvalErr(SX_Interp& in, EvalError error, const SX_Statement* statement, std::string_view text) {
    static constexpr struct {
        EvalError error;
        RunErr message;
    } kMessages[] = {{EvalError::UndefinedVariable, RunErr::UndefinedVariable},
                     {EvalError::NotAnAArray, RunErr::NotAnAArray},
                     {EvalError::UndefinedKey, RunErr::UndefinedAArrayElement},
                     {EvalError::AArrayInExpression, RunErr::AArrayInExpression},
                     {EvalError::DivisionByZero, RunErr::DivisionByZero},
                     {EvalError::CallFailed, RunErr::CallFailed},
                     {EvalError::IndirectName, RunErr::IndirectOutsideFunction},
                     {EvalError::Comma, RunErr::IllegalComma},
                     {EvalError::NotAList, RunErr::NotAList},
                     {EvalError::ListInExpression, RunErr::ListInExpression},
                     {EvalError::UndefinedElement, RunErr::UndefinedListElement},
                     {EvalError::AArrayListKey, RunErr::AArrayListIndex},
                     {EvalError::ListListIndex, RunErr::ListListIndex},
                     {EvalError::IndexRange, RunErr::ListIndexRange},
                     {EvalError::AArrayAArrayKey, RunErr::AArrayAArrayIndex},
                     {EvalError::ListAArrayIndex, RunErr::ListAArrayIndex}};
    for (const auto& m : kMessages) {
        if (m.error != error) continue;
        RaiseRunError(in, RunText(m.message, {CutText(text, kMaxNameInMessage)}), statement);
        return;
    }
    ShowInternalError("doEvalErr err stat=%ld", {int(error)});
}

void RecordEvalError(SX_Interp& in, EvalError error, std::string_view text) {
    if (!in.Raised()) doEvalErr(in, error, in.currentStatement, text);
}

bool ReportNotNumber(SX_Interp& in, Outcome outcome) {
    if (outcome == Outcome::IsList)
        RaiseRunError(in, RunText(RunErr::ListInExpression), in.currentStatement);
    else if (outcome == Outcome::IsAArray)
        RaiseRunError(in, RunText(RunErr::AArrayInExpression), in.currentStatement);
    return false;
}

// A node of a kind or shape that has no value, or one no link has reached.
Outcome EvalUnlinked(SX_Interp&, const SX_ObjNode& node, SX_Value&) {
    ShowInternalError("SX_ObjNode::EvalExpr: Type=0x%08lX", {int(node.kind)});
}

Outcome EvalNumberUnlinked(SX_Interp&, const SX_ObjNode& node, double*) {
    ShowInternalError("SX_ObjNode::EvalExpr: Type=0x%08lX", {int(node.kind)});
}

namespace {

// Both operands of an operator had values, and one of them is not a scalar: a list wins.
Outcome ReportOperands(SX_Interp& in, bool anyList) {
    RecordEvalError(in, anyList ? EvalError::ListInExpression : EvalError::AArrayInExpression);
    return Outcome::Failed;
}

// What a number entry tells of a value that is not a scalar.
Outcome KindOutcome(const SX_Value& v) {
    return v.IsList() ? Outcome::IsList : Outcome::IsAArray;
}

// ---------------------------------------------------------------- literals and names

Outcome EvalNumberLiteral(SX_Interp&, const SX_ObjNode& node, SX_Value& out) {
    out.SetNumber(node.number);
    return Outcome::Ok;
}

// A number literal's number; a string literal keeps the number its text reads as.
Outcome NumberOfLiteral(SX_Interp&, const SX_ObjNode& node, double* out) {
    *out = node.number;
    return Outcome::Ok;
}

Outcome EvalStringLiteral(SX_Interp&, const SX_ObjNode& node, SX_Value& out) {
    out.BorrowText(node.text);
    return Outcome::Ok;
}

[[gnu::noinline]] Outcome EvalNameSlow(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    const SX_Cell& cell = in.Cell(node.symbol);
    switch (cell.state()) {
    case SX_Cell::State::Number:
        out.SetNumber(cell.number());
        return Outcome::Ok;
    case SX_Cell::State::EmptyText:
        out.SetText({});
        return Outcome::Ok;
    case SX_Cell::State::Unbound:
        RecordEvalError(in, EvalError::UndefinedVariable, node.text);
        return Outcome::Failed;
    default:
        out.BorrowVar(*cell.var(), "SX_ObjNode::EvalExpr: Var->Type=%ld");
        return Outcome::Ok;
    }
}

Outcome EvalName(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    const SX_Cell& cell = in.Cell(node.symbol);
    if (cell.IsNumber()) [[likely]] {
        out.SetNumber(cell.number());
        return Outcome::Ok;
    }
    return EvalNameSlow(in, node, out);
}

// A name whose cell keeps no number: the value object's number, a text read as one, or why
// there is none.
[[gnu::noinline]] Outcome NumberOfNameSlow(SX_Interp& in, const SX_ObjNode& node, double* out) {
    const SX_Cell& cell = in.Cell(node.symbol);
    if (!cell.HoldsVar()) {
        if (cell.IsEmptyText()) {
            *out = TextToNumber({});
            return Outcome::Ok;
        }
        RecordEvalError(in, EvalError::UndefinedVariable, node.text);
        return Outcome::Failed;
    }
    return NumberOfVar(*cell.var(), out, "SX_ObjNode::EvalExpr: Var->Type=%ld");
}

// A name's number, read from its cell as operators read it inline (see Operand). Every entry
// here keeps its common case apart from the rest, so that case needs no stack frame.
Outcome NumberOfName(SX_Interp& in, const SX_ObjNode& node, double* out) {
    const SX_Cell& cell = in.Cell(node.symbol);
    if (cell.IsNumber()) [[likely]] {
        *out = cell.number();
        return Outcome::Ok;
    }
    return NumberOfNameSlow(in, node, out);
}

Outcome EvalIndirect(SX_Interp& in, const SX_ObjNode& node, SX_Value&) {
    RecordEvalError(in, EvalError::IndirectName, node.text);
    return Outcome::Failed;
}

Outcome NumberOfIndirect(SX_Interp& in, const SX_ObjNode& node, double*) {
    RecordEvalError(in, EvalError::IndirectName, node.text);
    return Outcome::Failed;
}

// A list or table held by the tree itself (the Expression Evaluator puts values in trees).
Outcome EvalHeldList(SX_Interp&, const SX_ObjNode& node, SX_Value& out) {
    out.BorrowList(node.list.get());
    return Outcome::Ok;
}

Outcome EvalHeldAArray(SX_Interp&, const SX_ObjNode& node, SX_Value& out) {
    out.BorrowAArray(node.aarray.get());
    return Outcome::Ok;
}

Outcome NumberOfHeldList(SX_Interp&, const SX_ObjNode&, double*) {
    return Outcome::IsList;
}

Outcome NumberOfHeldAArray(SX_Interp&, const SX_ObjNode&, double*) {
    return Outcome::IsAArray;
}

// ---------------------------------------------------------------- operators

// The value entry of a node that always gives a number.
Outcome EvalThroughNumber(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    double number;
    const Outcome outcome = node.evalNumber(in, node, &number);
    if (outcome == Outcome::Ok) [[likely]] {
        out.SetNumber(number);
        return Outcome::Ok;
    }
    (void)ReportNotNumber(in, outcome);
    return Outcome::Failed;
}

// The number entry of a node whose value may be of any kind: a text is read as a number.
Outcome NumberThroughValue(SX_Interp& in, const SX_ObjNode& node, double* out) {
    SX_Value v;
    if (node.eval(in, node, v) != Outcome::Ok) return Outcome::Failed;
    if (!v.IsScalar()) return KindOutcome(v);
    *out = v.ScalarNumber();
    return Outcome::Ok;
}

// What linking knows of an operand: a literal (its number is in the node), a name, or anything.
// An operator reads the first kinds itself, as a compiler inlines a constant or a local, and
// only calls the operand's entry for anything else, or when what it finds is not a number.
// An element (a direct element) is a list element of a named list at an index that is a literal
// or a name.
enum class Shape { Literal, Name, Element, Any };

bool IsDirectElement(const SX_ObjNode& node) {
    return node.kind == NodeKind::ListElement && node.left->kind == NodeKind::Name &&
           (node.right->evalNumber == &NumberOfLiteral || node.right->evalNumber == &NumberOfName);
}

Shape ShapeOf(const SX_ObjNode& node) {
    if (node.evalNumber == &NumberOfLiteral) return Shape::Literal;
    if (node.evalNumber == &NumberOfName) return Shape::Name;
    if (IsDirectElement(node)) return Shape::Element;
    return Shape::Any;
}

// The list and index of a direct element, when the name holds a list and the index is a number
// in range; false leaves the element to its entry (reading has no effects).
[[gnu::always_inline]] inline bool DirectListPlace(SX_Interp& in, const SX_ObjNode& node,
                                                   const SX_List** list, int32_t* index) {
    const SX_Cell& cell = in.Cell(node.left->symbol);
    if (!cell.HoldsVar() || !cell.var()->IsList()) return false;
    const SX_ObjNode& at = *node.right;
    double number = at.number;
    if (at.evalNumber == &NumberOfName) {
        const SX_Cell& indexCell = in.Cell(at.symbol);
        if (!indexCell.IsNumber()) return false;
        number = indexCell.number();
    }
    if (!(number >= 0 && number <= double(SX_List::kMaxIndex))) return false;
    *list = cell.var()->list();
    *index = RoundHalfAway(number);
    return true;
}

// A direct element's number, when it is one.
[[gnu::always_inline]] inline bool DirectElementNumber(SX_Interp& in, const SX_ObjNode& node, double* out) {
    const SX_List* list;
    int32_t index;
    return DirectListPlace(in, node, &list, &index) && list->NumberAt(index, out);
}

template <Shape S>
[[gnu::always_inline]] inline Outcome Operand(SX_Interp& in, const SX_ObjNode& node, double* out) {
    if constexpr (S == Shape::Literal) {
        *out = node.number;
        return Outcome::Ok;
    } else if constexpr (S == Shape::Name) {
        const SX_Cell& cell = in.Cell(node.symbol);
        if (cell.state() == SX_Cell::State::Number) [[likely]] {
            *out = cell.number();
            return Outcome::Ok;
        }
        return NumberOfName(in, node, out);
    } else if constexpr (S == Shape::Element) {
        if (DirectElementNumber(in, node, out)) [[likely]]
            return Outcome::Ok;
        return node.evalNumber(in, node, out);
    } else {
        return node.evalNumber(in, node, out);
    }
}

// Whether an operand of shape [S] can be read at once: a literal always, a name whose cell
// keeps a number; anything else needs its entry.
template <Shape S>
[[gnu::always_inline]] inline bool DirectOperand(SX_Interp& in, const SX_ObjNode& node, double* out) {
    if constexpr (S == Shape::Literal) {
        *out = node.number;
        return true;
    } else if constexpr (S == Shape::Name) {
        const SX_Cell& cell = in.Cell(node.symbol);
        *out = cell.number();
        return cell.IsNumber();
    } else if constexpr (S == Shape::Element) {
        return DirectElementNumber(in, node, out);
    } else {
        return false;
    }
}

template <NodeKind Op, Shape L, Shape R>
[[gnu::noinline]] Outcome NumberOfArithmeticSlow(SX_Interp& in, const SX_ObjNode& node, double* out) {
    double l, r;
    const Outcome a = Operand<L>(in, *node.left, &l);
    if (a == Outcome::Failed) return Outcome::Failed;
    const Outcome b = Operand<R>(in, *node.right, &r);
    if (b == Outcome::Failed) return Outcome::Failed;
    if (a != Outcome::Ok || b != Outcome::Ok) [[unlikely]]
        return ReportOperands(in, a == Outcome::IsList || b == Outcome::IsList);
    if (ApplyNumberOperator(Op, l, r, out) == ArithStatus::Ok) [[likely]]
        return Outcome::Ok;
    RecordEvalError(in, EvalError::DivisionByZero);
    return Outcome::Failed;
}

// Operands read at once are computed here; everything else, and a division by zero, goes the
// whole way, which reads them again (reading has no effects) and reports what is wrong.
template <NodeKind Op, Shape L, Shape R>
Outcome NumberOfArithmetic(SX_Interp& in, const SX_ObjNode& node, double* out) {
    if constexpr (L != Shape::Any && R != Shape::Any) {
        double l, r;
        if (DirectOperand<L>(in, *node.left, &l) && DirectOperand<R>(in, *node.right, &r) &&
            ApplyNumberOperator(Op, l, r, out) == ArithStatus::Ok) [[likely]]
            return Outcome::Ok;
    }
    return NumberOfArithmeticSlow<Op, L, R>(in, node, out);
}

// Calls [f] with the shape [s] as its template argument: how linking turns what it knows of an
// operand into the entry made for it.
template <typename F> auto WithShape(Shape s, F f) {
    switch (s) {
    case Shape::Literal:
        return f.template operator()<Shape::Literal>();
    case Shape::Name:
        return f.template operator()<Shape::Name>();
    case Shape::Element:
        return f.template operator()<Shape::Element>();
    default:
        return f.template operator()<Shape::Any>();
    }
}

template <NodeKind Op> NumberEntry ArithmeticEntry(const SX_ObjNode& node) {
    return WithShape(ShapeOf(*node.left), [&]<Shape L>() {
        return WithShape(ShapeOf(*node.right),
                         []<Shape R>() -> NumberEntry { return &NumberOfArithmetic<Op, L, R>; });
    });
}

// An assignment whose value is an operator on operands read at once computes and stores it in
// one executor; anything else, and a division by zero, goes the way of every numeric assignment.
template <NodeKind Op, Shape L, Shape R> Flow AssignArithmetic(SX_Interp& in, SX_Statement& s) {
    const SX_ObjNode& expr = *s.second;
    double l, r, number;
    if (DirectOperand<L>(in, *expr.left, &l) && DirectOperand<R>(in, *expr.right, &r) &&
        ApplyNumberOperator(Op, l, r, &number) == ArithStatus::Ok) [[likely]] {
        AssignNumberTo(in, *s.first, number);
        return Flow::Next;
    }
    return DoAssignNumber(in, s);
}

// The executor of an assignment of [expr], an operator [Op]: its own when linking gave [expr]
// the arithmetic entry of operands read at once.
template <NodeKind Op> StatementExecutor AssignmentOf(const SX_ObjNode& expr) {
    return WithShape(ShapeOf(*expr.left), [&]<Shape L>() {
        return WithShape(ShapeOf(*expr.right), [&]<Shape R>() -> StatementExecutor {
            if constexpr (L == Shape::Any || R == Shape::Any)
                return &DoAssignNumber;
            else
                return expr.evalNumber == &NumberOfArithmetic<Op, L, R> ? &AssignArithmetic<Op, L, R>
                                                                        : &DoAssignNumber;
        });
    });
}

template <NodeKind... Ops> StatementExecutor AssignmentOfOneOf(const SX_ObjNode& expr) {
    StatementExecutor executor = &DoAssignNumber;
    (void)((expr.kind == Ops && (executor = AssignmentOf<Ops>(expr), true)) || ...);
    return executor;
}

template <NodeKind Op, Shape S> Outcome NumberOfUnary(SX_Interp& in, const SX_ObjNode& node, double* out) {
    double operand;
    const Outcome a = Operand<S>(in, *node.right, &operand);
    if (a == Outcome::Ok) [[likely]] {
        *out = ApplyUnaryOperator(Op, operand);
        return Outcome::Ok;
    }
    if (a == Outcome::Failed) return Outcome::Failed;
    return ReportOperands(in, a == Outcome::IsList);
}

// Both operands as values, the left one made owned when the right one may run user code that
// changes what it borrowed. False after an operand failed.
bool EvalOperands(SX_Interp& in, const SX_ObjNode& node, SX_Value& left, SX_Value& right) {
    if (!EvalExpr(in, *node.left, left)) return false;
    if (node.right->hasCall) left.MakeOwned();
    return EvalExpr(in, *node.right, right);
}

// Whether a name or a direct element holds a number, and which; nothing is evaluated or
// recorded.
template <Shape S> inline bool PeekNumber(SX_Interp& in, const SX_ObjNode& node, double* out) {
    if constexpr (S == Shape::Name || S == Shape::Element) {
        return DirectOperand<S>(in, node, out);
    } else {
        return false;
    }
}

// A comparison of two operands of unknown kinds: two strings compare as text, any other
// scalars as numbers. Names that hold numbers are compared as they are kept.
template <NodeKind Op>
[[gnu::noinline]] Outcome CompareValues(SX_Interp& in, const SX_ObjNode& node, double* out) {
    double r;
    SX_Value left;
    if (!EvalExpr(in, *node.left, left)) return Outcome::Failed;
    if (left.IsNumber()) {
        // A number on the left makes the comparison numeric: the right side is read as one.
        const Outcome b = node.right->evalNumber(in, *node.right, &r);
        if (b == Outcome::Failed) return Outcome::Failed;
        if (b != Outcome::Ok) return ReportOperands(in, b == Outcome::IsList);
        (void)ApplyNumberOperator(Op, left.number(), r, out);
        return Outcome::Ok;
    }
    if (node.right->hasCall) left.MakeOwned();
    SX_Value right;
    if (!EvalExpr(in, *node.right, right)) return Outcome::Failed;
    if (!left.IsScalar() || !right.IsScalar()) return ReportOperands(in, left.IsList() || right.IsList());
    if (left.IsText() && right.IsText()) {
        const int c = CompareText(left.text(), right.text());
        *out = double(Op == NodeKind::Equal       ? c == 0
                      : Op == NodeKind::NotEqual  ? c != 0
                      : Op == NodeKind::Less      ? c < 0
                      : Op == NodeKind::LessEqual ? c <= 0
                      : Op == NodeKind::Greater   ? c > 0
                                                  : c >= 0);
        return Outcome::Ok;
    }
    (void)ApplyNumberOperator(Op, left.ScalarNumber(), right.ScalarNumber(), out);
    return Outcome::Ok;
}

template <NodeKind Op, Shape L, Shape R>
Outcome NumberOfComparison(SX_Interp& in, const SX_ObjNode& node, double* out) {
    double l, r;
    if (PeekNumber<L>(in, *node.left, &l) && PeekNumber<R>(in, *node.right, &r)) {
        (void)ApplyNumberOperator(Op, l, r, out);
        return Outcome::Ok;
    }
    return CompareValues<Op>(in, node, out);
}

// Only names and direct elements are peeked at: a string literal is no number.
constexpr Shape Peeked(Shape s) {
    return s == Shape::Name || s == Shape::Element ? s : Shape::Any;
}

template <NodeKind Op> NumberEntry ComparisonEntry(const SX_ObjNode& node) {
    return WithShape(ShapeOf(*node.left), [&]<Shape L>() {
        return WithShape(ShapeOf(*node.right), []<Shape R>() -> NumberEntry {
            return &NumberOfComparison<Op, Peeked(L), Peeked(R)>;
        });
    });
}

// [left] and [right] are lists: [left], or a copy of it, with the elements of [right] after its
// own, each moved when [right] is owned and copied otherwise. A hole of [right] arrives as an
// empty string.
void ConcatLists(SX_Value& left, SX_Value& right, SX_Value& out) {
    std::unique_ptr<SX_List> result = left.TakeList();
    const int32_t base = result->Length();
    SX_List& source = *right.list();
    const bool move = right.owned();
    if (result->IsCompact() && source.IsCompact()) {
        result->PushNumbers(source.Numbers());
    } else {
        for (int32_t n = source.Length() - 1; n >= 0; --n) {
            double number;
            if (source.NumberAt(n, &number))
                result->Set(base + n, SX_Var::MakeNumber(number));
            else
                result->Set(base + n, move ? source.Take(n) : source.Get(n)->Copy());
        }
    }
    out.SetList(std::move(result));
}

Outcome EvalConcat(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    SX_Value left, right;
    if (!EvalOperands(in, node, left, right)) return Outcome::Failed;
    if (left.IsList() && right.IsList()) {
        ConcatLists(left, right, out);
        return Outcome::Ok;
    }
    if (!left.IsScalar() || !right.IsScalar()) return ReportOperands(in, left.IsList() || right.IsList());
    // An owned left text is appended to where it is: a chain of "." grows one string. A whole
    // number is written from a buffer of digits, with no text of its own.
    char leftDigits[24], rightDigits[24];
    std::string leftNumber, rightNumber;
    std::string text;
    std::string_view l, r;
    if (left.IsNumber()) {
        l = WholeNumberText(left.number(), leftDigits);
        if (l.empty()) l = leftNumber = ShortNumberText(left.number());
    } else if (left.owned()) {
        text = left.TakeText(); // l stays empty: the left text is already in place
    } else {
        l = left.text();
    }
    if (right.IsNumber()) {
        r = WholeNumberText(right.number(), rightDigits);
        if (r.empty()) r = rightNumber = ShortNumberText(right.number());
    } else {
        r = right.text();
    }
    if (!ReserveText(text, text.size() + l.size() + r.size())) return Outcome::Failed; // over the budget
    text.append(l);
    text.append(r);
    out.SetText(std::move(text));
    return Outcome::Ok;
}

// A comma list where a value is wanted: its parts are evaluated first, as operands are.
Outcome EvalComma(SX_Interp& in, const SX_ObjNode& node, SX_Value&) {
    SX_Value left, right;
    if (node.left) (void)EvalExpr(in, *node.left, left);
    if (!in.Raised() && node.right) (void)EvalExpr(in, *node.right, right);
    RecordEvalError(in, EvalError::Comma);
    return Outcome::Failed;
}

Outcome NumberOfComma(SX_Interp& in, const SX_ObjNode& node, double*) {
    SX_Value unused;
    return EvalComma(in, node, unused);
}

template <NodeKind Op> void LinkArithmetic(SX_ObjNode& node) {
    node.eval = &EvalThroughNumber;
    node.evalNumber = ArithmeticEntry<Op>(node);
    node.numeric = true;
}

template <NodeKind Op> void LinkComparison(SX_ObjNode& node) {
    node.eval = &EvalThroughNumber;
    // A number on either side makes the comparison numeric whatever the other side holds.
    const bool numeric = node.left->numeric || node.right->numeric;
    node.evalNumber = numeric ? ArithmeticEntry<Op>(node) : ComparisonEntry<Op>(node);
    node.numeric = true;
}

template <NodeKind Op> void LinkUnary(SX_ObjNode& node) {
    node.eval = &EvalThroughNumber;
    node.evalNumber =
        WithShape(ShapeOf(*node.right), []<Shape S>() -> NumberEntry { return &NumberOfUnary<Op, S>; });
    node.numeric = true;
}

// ---------------------------------------------------------------- list literals

Outcome EvalListLiteral(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    auto list = std::make_unique<SX_List>();
    // Items are evaluated from the last; the numbers at the end are kept aside (last first)
    // until the first other item, so a list of numbers only is made compact in one go.
    std::vector<double> numbers;
    for (int i = int(node.items.size()) - 1; i >= 0; --i) {
        SX_Value v;
        if (!EvalExpr(in, *node.items[size_t(i)], v)) return Outcome::Failed;
        if (v.IsNumber() && list->Length() == 0) {
            numbers.push_back(v.number());
            continue;
        }
        for (size_t k = 0; k < numbers.size(); ++k)
            list->Set(int32_t(node.items.size() - 1 - k), SX_Var::MakeNumber(numbers[k]));
        numbers.clear();
        list->Set(i, v.TakeVar());
    }
    if (!numbers.empty()) {
        std::reverse(numbers.begin(), numbers.end());
        list->PushNumbers(numbers);
    }
    out.SetList(std::move(list));
    return Outcome::Ok;
}

Outcome NumberOfListLiteral(SX_Interp& in, const SX_ObjNode& node, double*) {
    SX_Value v;
    return EvalListLiteral(in, node, v) == Outcome::Ok ? Outcome::IsList : Outcome::Failed;
}

} // namespace

// ---------------------------------------------------------------- linking

void LinkLiteralOrName(SX_ObjNode& node) {
    switch (node.kind) {
    case NodeKind::Number:
        node.eval = &EvalNumberLiteral;
        node.evalNumber = &NumberOfLiteral;
        node.numeric = true;
        return;
    case NodeKind::String:
        node.number = TextToNumber(node.text);
        node.eval = &EvalStringLiteral;
        node.evalNumber = &NumberOfLiteral;
        return;
    case NodeKind::Name:
        node.eval = &EvalName;
        node.evalNumber = &NumberOfName;
        return;
    case NodeKind::Indirect:
        node.eval = &EvalIndirect;
        node.evalNumber = &NumberOfIndirect;
        return;
    case NodeKind::ListValue:
        node.eval = &EvalHeldList;
        node.evalNumber = &NumberOfHeldList;
        return;
    case NodeKind::AArrayValue:
        node.eval = &EvalHeldAArray;
        node.evalNumber = &NumberOfHeldAArray;
        return;
    default:
        return; // evaluating it is the internal error of the unlinked entries
    }
}

StatementExecutor NumberAssignmentExecutor(const SX_ObjNode& expr) {
    using K = NodeKind;
    return AssignmentOfOneOf<K::Or, K::And, K::Remainder, K::Plus, K::Minus, K::Times, K::Divide, K::Power,
                             K::Equal, K::NotEqual, K::Less, K::LessEqual, K::Greater, K::GreaterEqual>(expr);
}

void LinkOperator(SX_ObjNode& node) {
    using K = NodeKind;
    const bool binary = node.left && node.right;
    switch (node.kind) {
    case K::CommaList:
        node.eval = &EvalComma;
        node.evalNumber = &NumberOfComma;
        return;
    case K::Concat:
        if (!binary) break;
        node.eval = &EvalConcat;
        node.evalNumber = &NumberThroughValue;
        return;
    case K::Not:
        if (node.left || !node.right) break;
        return LinkUnary<K::Not>(node);
    case K::Negate:
        if (node.left || !node.right) break;
        return LinkUnary<K::Negate>(node);
    default:
        if (!binary) break;
        switch (node.kind) {
        case K::Or:
            return LinkArithmetic<K::Or>(node);
        case K::And:
            return LinkArithmetic<K::And>(node);
        case K::Remainder:
            return LinkArithmetic<K::Remainder>(node);
        case K::Plus:
            return LinkArithmetic<K::Plus>(node);
        case K::Minus:
            return LinkArithmetic<K::Minus>(node);
        case K::Times:
            return LinkArithmetic<K::Times>(node);
        case K::Divide:
            return LinkArithmetic<K::Divide>(node);
        case K::Power:
            return LinkArithmetic<K::Power>(node);
        case K::Equal:
            return LinkComparison<K::Equal>(node);
        case K::NotEqual:
            return LinkComparison<K::NotEqual>(node);
        case K::Less:
            return LinkComparison<K::Less>(node);
        case K::LessEqual:
            return LinkComparison<K::LessEqual>(node);
        case K::Greater:
            return LinkComparison<K::Greater>(node);
        case K::GreaterEqual:
            return LinkComparison<K::GreaterEqual>(node);
        default:
            break;
        }
    }
    // Any other shape keeps the unlinked entries: evaluating it is an internal error.
}

namespace {

// A number element is read as it is kept; another element of a list that holds value objects
// is borrowed where it is. A hole, and anything out of the way, go the whole way.
Outcome EvalDirectListElement(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    const SX_List* list;
    int32_t index;
    if (DirectListPlace(in, node, &list, &index)) [[likely]] {
        double number;
        if (list->NumberAt(index, &number)) {
            out.SetNumber(number);
            return Outcome::Ok;
        }
        if (const SX_Var* v = list->IsCompact() ? nullptr : list->Peek(index)) {
            out.BorrowVar(*v, "SX_ObjNode::EvalExpr: Var->Type=0x%08lX");
            return Outcome::Ok;
        }
    }
    return EvalListElement(in, node, out);
}

Outcome NumberOfDirectListElement(SX_Interp& in, const SX_ObjNode& node, double* out) {
    if (DirectElementNumber(in, node, out)) [[likely]]
        return Outcome::Ok;
    return NumberOfListElement(in, node, out);
}

} // namespace

void LinkDirectElement(SX_ObjNode& node) {
    if (!IsDirectElement(node)) return;
    node.eval = &EvalDirectListElement;
    node.evalNumber = &NumberOfDirectListElement;
}

void LinkListLiteral(SX_ObjNode& node) {
    node.eval = &EvalListLiteral;
    node.evalNumber = &NumberOfListLiteral;
}

// ---------------------------------------------------------------- typed helpers

bool EvalText(SX_Interp& in, const SX_ObjNode& node, const std::string** out, std::string* owned) {
    SX_Value v;
    if (!EvalExpr(in, node, v)) return false;
    switch (v.kind()) {
    case ValueKind::Number:
        *owned = GeneralNumberText(v.number());
        *out = owned;
        return true;
    case ValueKind::Text:
        if (v.owned()) {
            *owned = v.TakeText();
            *out = owned;
        } else {
            *out = &v.text();
        }
        return true;
    default:
        return ReportNotNumber(in, KindOutcome(v));
    }
}

bool EvalString(SX_Interp& in, const SX_ObjNode& node, std::string* out) {
    const std::string* text = nullptr;
    std::string owned;
    if (!EvalText(in, node, &text, &owned)) return false;
    *out = text == &owned ? std::move(owned) : CopyText(*text);
    return true;
}

bool EvalList(SX_Interp& in, const SX_ObjNode& node, SX_List** borrowed, std::unique_ptr<SX_List>* owned) {
    SX_Value v;
    if (!EvalExpr(in, node, v) || !v.IsList()) return false;
    if (v.owned())
        *owned = v.TakeList();
    else
        *borrowed = v.list();
    return true;
}

SX_VarPtr EvalToVar(SX_Interp& in, const SX_ObjNode& node) {
    if (node.numeric) {
        double number;
        return EvalNumber(in, node, &number) ? SX_Var::MakeNumber(number) : nullptr;
    }
    SX_Value v;
    if (!EvalExpr(in, node, v)) return nullptr;
    return v.TakeVar();
}

SX_Cell EvalToCellSlow(SX_Interp& in, const SX_ObjNode& node) {
    double number;
    if (node.numeric) return EvalNumber(in, node, &number) ? SX_Cell::OfNumber(number) : SX_Cell{};
    SX_Value v;
    if (!EvalExpr(in, node, v)) return {};
    if (v.IsNumber()) return SX_Cell::OfNumber(v.number());
    if (v.IsText() && v.text().empty()) return SX_Cell::EmptyText();
    return SX_Cell::Owning(v.TakeVar().release());
}

// ---------------------------------------------------------------- display

std::string ValueDisplayText(const SX_Var& value, size_t limit, bool* cut) {
    std::string out;
    bool whole = true;
    switch (value.tag()) {
    case VarTag::Number:
        out += ShortNumberText(value.number());
        break;
    case VarTag::String:
        whole = RenderQuoted(out, value.text(), BarRule::Keep, limit);
        if (!whole) out += "... (" + std::to_string(value.text().size()) + " characters)";
        break;
    case VarTag::List:
        whole = RenderListValue(out, *value.list(), AArrayRule::Plain, limit);
        if (!whole) out += "... (" + std::to_string(value.list()->Length()) + " elements)";
        break;
    case VarTag::AArray:
        out += SX_Format(MiscText(MiscMsg::AArrayElements), {value.aarray()->Count()});
        break;
    default:
        out += "?internal_err?";
        break;
    }
    if (cut) *cut = !whole;
    return out;
}
