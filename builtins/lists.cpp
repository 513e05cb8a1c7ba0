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

NodePtr RaiseNotAList(SX_RunState& run, std::string_view who) {
    doEvalErr(run, kEvNotAList, run.currentStatement, who);
    return nullptr;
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
    if (EvalList(run, node, &out->borrowed, &out->owned)) return true;
    RaiseNotAList(run, who);
    return false;
}

// A new node holding a copy of [v]. The element may still be pinned by an alias, so its
// payload is copied rather than taken.
NodePtr NodeFromVar(const SX_Var& v, const char* who) {
    switch (v.tag()) {
    case VarTag::Number:
        return SX_ObjNode::MakeNumber(v.number());
    case VarTag::String:
        return SX_ObjNode::MakeString(v.text());
    case VarTag::List:
        return SX_ObjNode::MakeList(v.list()->Copy());
    case VarTag::AArray:
        return SX_ObjNode::MakeAArray(v.aarray()->Copy());
    default:
        ShowInternalError("%s: SX_Var conversion, type=0x%08lX", {who, int(v.tag())});
    }
}

// ---------------------------------------------------------------- variables

} // namespace

NodePtr BI_defined(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    const SX_ObjNode& name = *args[0];
    if (name.kind != NodeKind::Name) return RaiseBuiltInError(run, RunErr::DefinedArgument);
    SX_AArray::Entry* entry = run.scope->FindEntry(name.text, name.hash, name.found);
    return SX_ObjNode::MakeNumber(entry && entry->value ? 1 : 0);
}

NodePtr BI_type(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    const SX_ObjNode& arg = *args[0];
    SX_Var* v = nullptr;
    if (arg.kind == NodeKind::Name) {
        SX_AArray::Entry* entry = run.scope->FindEntry(arg.text, arg.hash, arg.found);
        v = entry ? entry->value : nullptr;
    } else if (arg.kind == NodeKind::ListElement || arg.kind == NodeKind::AArrayElement) {
        if (!peekElement(run, arg, &v)) return nullptr;
    } else {
        return RaiseBuiltInError(run, RunErr::TypeArgument);
    }
    if (!v) return SX_ObjNode::MakeString("?");
    switch (v->tag()) {
    case VarTag::Number:
        return SX_ObjNode::MakeString("N");
    case VarTag::String:
        return SX_ObjNode::MakeString("S");
    case VarTag::List:
        return SX_ObjNode::MakeString("L");
    case VarTag::AArray:
        return SX_ObjNode::MakeString("A");
    default:
        ShowInternalError("BI_type: theVar->Type=0x%08lX", {int(v->tag())});
    }
}

namespace {

// ---------------------------------------------------------------- reading lists and arrays

// hi and listlen share their message.
constexpr std::string_view kHiOrListlen = "hi or listlen";

} // namespace

NodePtr BI_listlen(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    ListArg list;
    if (!EvalListArg(run, *args[0], kHiOrListlen, &list)) return nullptr;
    return SX_ObjNode::MakeNumber(list.list().Length());
}

NodePtr BI_hi(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args) {
    ListArg list;
    if (!EvalListArg(run, *args[0], kHiOrListlen, &list)) return nullptr;
    return SX_ObjNode::MakeNumber(list.list().Length() - 1);
}

NodePtr BI_indices(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args) {
    SX_Value value;
    int code = EvalExpr(run, *args[0], value);
    if (!IsAArray(code)) {
        if (IsSuccess(code)) doEvalErr(run, kEvNotAnAArray, run.currentStatement, self.name);
        return nullptr;
    }
    auto keys = std::make_unique<SX_List>();
    for (const std::string* key : value.aarray->SortedKeys())
        keys->Push(SX_Var::MakeString(*key));
    return SX_ObjNode::MakeList(std::move(keys));
}

NodePtr BI_sublist(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args) {
    double startValue, countValue;
    ListArg list;
    if (!EvalNumber(run, *args[1], &startValue) || !EvalNumber(run, *args[2], &countValue) ||
        !EvalListArg(run, *args[0], self.name, &list))
        return nullptr;
    int64_t start = TruncateToInt32(startValue), count = TruncateToInt32(countValue);
    const SX_List& source = list.list();
    int32_t n = source.Length();
    if (start < 0 || start > n - 1) return RaiseBuiltInError(run, RunErr::SublistStart, {n});
    if (count < 0) return RaiseBuiltInError(run, RunErr::SublistCount);
    int64_t last = std::min<int64_t>(n - 1, start + count - 1);
    auto result = std::make_unique<SX_List>();
    for (int64_t i = start; i <= last; ++i) {
        // A hole reads as the empty string.
        double number;
        if (source.NumberAt(int32_t(i), &number)) {
            result->PushNumber(number);
            continue;
        }
        const SX_Var* v = source.Peek(int32_t(i));
        result->Push(v ? v->Copy() : SX_Var::MakeString({}));
    }
    return SX_ObjNode::MakeList(std::move(result));
}

namespace {

// ---------------------------------------------------------------- push, pop, shift

} // namespace

NodePtr BI_push(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args) {
    // The value first: it may run code that changes the list. A number needs no value object.
    SX_Value value;
    const int code = EvalExpr(run, *args[1], value);
    SX_VarPtr element = code == kEvNumber ? nullptr : VarFromValue(code, value);
    if (code != kEvNumber && !element) return nullptr;
    ListArg list;
    if (!EvalListArg(run, *args[0], self.name, &list)) return nullptr;
    if (!list.borrowed) return RaiseBuiltInError(run, RunErr::LiteralList, {self.name});
    if (element)
        list.borrowed->Push(std::move(element));
    else
        list.borrowed->PushNumber(value.number);
    return SX_ObjNode::MakeString({});
}

namespace {

enum class ListEnd { Last, First };

NodePtr TakeFromList(SX_RunState& run, const SX_BuiltIn& self, const SX_ObjNode& arg, ListEnd end,
                     const char* who) {
    ListArg list;
    if (!EvalListArg(run, arg, self.name, &list)) return nullptr;
    if (!list.borrowed) return RaiseBuiltInError(run, RunErr::LiteralList, {self.name});
    if (list.borrowed->Length() == 0) return RaiseBuiltInError(run, RunErr::EmptyList, {self.name});
    SX_VarPtr taken = end == ListEnd::Last ? list.borrowed->Pop() : list.borrowed->Shift();
    return NodeFromVar(*taken, who);
}

} // namespace

NodePtr BI_pop(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args) {
    return TakeFromList(run, self, *args[0], ListEnd::Last, "BI_pop");
}

NodePtr BI_shift(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args) {
    return TakeFromList(run, self, *args[0], ListEnd::First, "BI_shift");
}
