// List, array and variable built-ins: defined, type, listlen, hi, indices, sublist, and the
// stack and queue operations push, pop and shift.
//
// defined() and type() look at the argument expression instead of evaluating it, and change
// nothing. push, pop and shift change a list stored in a variable: its borrowed value is
// fetched last, after every other argument, so no user code runs while it is held.

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/eval.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

bool RaiseNotAList(SX_RunState& run, std::string_view who) {
    doEvalErr(run, EvalError::NotAList, run.currentStatement, who);
    return false;
}

// A list argument: borrowed from a variable or element, or temporary.
struct ListArg {
    SX_List* borrowed = nullptr;
    std::unique_ptr<SX_List> owned;
    SX_List& list() const { return borrowed ? *borrowed : *owned; }
};

// Evaluates [node] as a list; anything else records Run Time Errors 79 naming [who], unless
// the evaluation recorded its own error.
bool EvalListArg(SX_RunState& run, const SX_ObjNode& node, std::string_view who, ListArg* out) {
    return EvalList(run, node, &out->borrowed, &out->owned) || RaiseNotAList(run, who);
}

// Answers a copy of [v]. The element may still be pinned by an alias, so its payload is
// copied rather than taken.
[[nodiscard]] bool ReturnCopyOf(SX_Value& out, const SX_Var& v, const char* who) {
    switch (v.tag()) {
    case VarTag::Number:
        return ReturnNumber(out, v.number());
    case VarTag::String:
        return ReturnText(out, v.text());
    case VarTag::List:
        return ReturnList(out, v.list()->Copy());
    case VarTag::AArray:
        return ReturnAArray(out, v.aarray()->Copy());
    default:
        ShowInternalError("%s: SX_Var conversion, type=0x%08lX", {who, int(v.tag())});
    }
}

// ---------------------------------------------------------------- variables

} // namespace

bool BI_defined(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    const SX_ObjNode& name = *args[0];
    if (name.kind != NodeKind::Name) return RaiseBuiltInError(run, RunErr::DefinedArgument);
    return ReturnNumber(out, run.Cell(name.symbol).bound() ? 1 : 0);
}

bool BI_type(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    const SX_ObjNode& arg = *args[0];
    SX_Var* v = nullptr;
    if (arg.kind == NodeKind::Name) {
        // A value kept in its cell needs no value object to be told apart.
        const SX_Cell& cell = run.Cell(arg.symbol);
        if (cell.IsNumber()) return ReturnText(out, "N");
        if (cell.IsEmptyText()) return ReturnText(out, "S");
        v = run.ValueOf(arg.symbol);
    } else if (arg.kind == NodeKind::ListElement || arg.kind == NodeKind::AArrayElement) {
        if (!peekElement(run, arg, &v)) return false;
    } else {
        return RaiseBuiltInError(run, RunErr::TypeArgument);
    }
    if (!v) return ReturnText(out, "?");
    switch (v->tag()) {
    case VarTag::Number:
        return ReturnText(out, "N");
    case VarTag::String:
        return ReturnText(out, "S");
    case VarTag::List:
        return ReturnText(out, "L");
    case VarTag::AArray:
        return ReturnText(out, "A");
    default:
        ShowInternalError("BI_type: theVar->Type=0x%08lX", {int(v->tag())});
    }
}

namespace {

// ---------------------------------------------------------------- reading lists and arrays

// hi and listlen share their message.
constexpr std::string_view kHiOrListlen = "hi or listlen";

} // namespace

bool BI_listlen(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    ListArg list;
    if (!EvalListArg(run, *args[0], kHiOrListlen, &list)) return false;
    return ReturnNumber(out, list.list().Length());
}

bool BI_hi(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    ListArg list;
    if (!EvalListArg(run, *args[0], kHiOrListlen, &list)) return false;
    return ReturnNumber(out, list.list().Length() - 1);
}

bool BI_indices(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    SX_Value value;
    if (!EvalExpr(run, *args[0], value)) return false;
    if (!value.IsAArray()) {
        doEvalErr(run, EvalError::NotAnAArray, run.currentStatement, self.name);
        return false;
    }
    auto keys = std::make_unique<SX_List>();
    for (const std::string* key : value.aarray()->SortedKeys()) {
        if (!run.ServeWithinStatement()) return false;
        keys->Push(SX_Var::MakeString(*key));
    }
    return ReturnList(out, std::move(keys));
}

bool BI_sublist(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    double startValue, countValue;
    ListArg list;
    if (!EvalNumber(run, *args[1], &startValue) || !EvalNumber(run, *args[2], &countValue) ||
        !EvalListArg(run, *args[0], self.name, &list))
        return false;
    int64_t start = TruncateToInt32(startValue), count = TruncateToInt32(countValue);
    const SX_List& source = list.list();
    int32_t n = source.Length();
    if (start < 0 || start > n - 1) return RaiseBuiltInError(run, RunErr::SublistStart, {n});
    if (count < 0) return RaiseBuiltInError(run, RunErr::SublistCount);
    int64_t last = std::min<int64_t>(n - 1, start + count - 1);
    auto result = std::make_unique<SX_List>();
    for (int64_t i = start; i <= last; ++i) {
        if (!run.ServeWithinStatement()) return false;
        // A hole reads as the empty string.
        double number;
        if (source.NumberAt(int32_t(i), &number)) {
            result->PushNumber(number);
            continue;
        }
        const SX_Var* v = source.Peek(int32_t(i));
        result->Push(v ? v->Copy() : SX_Var::MakeString({}));
    }
    return ReturnList(out, std::move(result));
}

namespace {

// ---------------------------------------------------------------- push, pop, shift

} // namespace

bool BI_push(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    // The value first: it may run code that changes the list. It is taken over before the list
    // is fetched, so a value borrowed from the list itself is copied; a number needs no value
    // object.
    SX_Value value;
    if (!EvalExpr(run, *args[1], value)) return false;
    SX_VarPtr element = value.IsNumber() ? nullptr : value.TakeVar();
    ListArg list;
    if (!EvalListArg(run, *args[0], self.name, &list)) return false;
    if (!list.borrowed) return RaiseBuiltInError(run, RunErr::LiteralList, {self.name});
    if (element)
        list.borrowed->Push(std::move(element));
    else
        list.borrowed->PushNumber(value.number());
    return ReturnText(out, {});
}

namespace {

enum class ListEnd { Last, First };

[[nodiscard]] bool TakeFromList(SX_RunState& run, const SX_BuiltIn& self, const SX_ObjNode& arg, ListEnd end,
                                const char* who, SX_Value& out) {
    ListArg list;
    if (!EvalListArg(run, arg, self.name, &list)) return false;
    if (!list.borrowed) return RaiseBuiltInError(run, RunErr::LiteralList, {self.name});
    if (list.borrowed->Length() == 0) return RaiseBuiltInError(run, RunErr::EmptyList, {self.name});
    SX_VarPtr taken = end == ListEnd::Last ? list.borrowed->Pop() : list.borrowed->Shift();
    return ReturnCopyOf(out, *taken, who);
}

} // namespace

bool BI_pop(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    return TakeFromList(run, self, *args[0], ListEnd::Last, "BI_pop", out);
}

bool BI_shift(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    return TakeFromList(run, self, *args[0], ListEnd::First, "BI_shift", out);
}
