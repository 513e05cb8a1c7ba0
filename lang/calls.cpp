// Calls of user functions and built-ins, and Local declarations.
//
// A call evaluates every argument in the caller's bindings first, then binds the parameters:
// each pushes the cell it displaces on the binding stack, so the call's names are found by the
// same one load as any other. The body runs as a statement list; whatever ends it, the call
// puts back every cell its parameters and Locals displaced before it answers.

#include "lang/eval.h"

#include "core/messages.h"
#include "lang/cmdtable.h"
#include "lang/flow.h"
#include "lang/linking.h"
#include "lang/program.h"

#include <memory>
#include <span>
#include <utility>

namespace {

void FailCall(SX_Interp& in, std::string message) {
    if (!in.Raised()) RaiseRunError(in, std::move(message), in.currentStatement);
}

// Keeps a value alive while an alias or a running call refers to it.
class PinGuard {
public:
    explicit PinGuard(SX_Var* v) : m_var(v) { m_var->Pin(); }
    ~PinGuard() { m_var->Unpin(); }
    PinGuard(const PinGuard&) = delete;
    PinGuard& operator=(const PinGuard&) = delete;

private:
    SX_Var* m_var;
};

// Places for the values a call or a Local makes until they are bound: a few on the stack, more
// from the heap. They are written before they are read, so nothing is spent on clearing them.
class ValuePlaces {
public:
    explicit ValuePlaces(size_t count) {
        if (count > kInline) [[unlikely]] {
            m_heap.reset(new SX_Cell[count]);
            m_cells = m_heap.get();
        }
    }
    ValuePlaces(const ValuePlaces&) = delete;
    ValuePlaces& operator=(const ValuePlaces&) = delete;
    SX_Cell& operator[](size_t k) { return m_cells[k]; }
    SX_Cell* data() { return m_cells; }

private:
    static constexpr size_t kInline = 8;
    union Inline {
        Inline() {}
        SX_Cell cells[kInline];
    } m_inline;
    std::unique_ptr<SX_Cell[]> m_heap;
    SX_Cell* m_cells = m_inline.cells;
};

// The value object an indirect parameter aliases: the variable or element itself, made an
// empty string when it does not exist yet.
SX_Var* IndirectTarget(SX_Interp& in, const SX_ObjNode& arg) {
    if (arg.kind == NodeKind::Name) {
        SX_Cell& cell = in.Cell(arg.symbol);
        if (!cell.bound()) cell = SX_Cell::Owning(SX_Var::MakeString({}).release());
        return SX_Interp::Boxed(cell);
    }
    SX_Var* v = nullptr;
    const bool list = arg.kind == NodeKind::ListElement;
    if (!(list ? findListElement(in, arg, false, &v) : findAArrayElement(in, arg, false, &v))) return nullptr;
    if (v) return v;
    SX_ElementSlot slot;
    if (!ResolveElementSlot(in, arg, &slot, list ? "setListElement" : "setAArrayElement")) return nullptr;
    return slot.Store(SX_Var::MakeString({}));
}

// The caller's value an indirect parameter [d] is bound to, pinned; unbound after an error.
[[gnu::noinline]] SX_Cell IndirectArgument(SX_Interp& in, const SX_Param& d, const SX_ObjNode* arg,
                                           const std::string& function) {
    const std::string param = CutText(d.name->text, kMaxNameInMessage);
    if (!arg) {
        FailCall(in, RunText(RunErr::IndirectMissing, {param, CutText(function, kMaxNameInMessage)}));
        return {};
    }
    if (arg->kind != NodeKind::Name && arg->kind != NodeKind::ListElement &&
        arg->kind != NodeKind::AArrayElement) {
        FailCall(in, RunText(RunErr::IndirectUnbound, {param}));
        return {};
    }
    SX_Var* target = IndirectTarget(in, *arg);
    if (!target) return {};
    target->Pin();
    return SX_Cell::Aliasing(target);
}

// Lets go of the first [count] values made for a call that is not made after all.
[[gnu::noinline]] void LetGo(SX_Cell* values, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        if (values[k].IsAlias())
            values[k].var()->Unpin();
        else
            SX_Interp::Rebind(values[k], {});
    }
}

// Runs the user function [call] names. True with its value in in.returned.
[[gnu::always_inline]] inline bool CallUserFunction(SX_Interp& in, const SX_ObjNode& call) {
    if (in.Raised()) return false;
    const std::string& name = call.text;
    SX_Var* fnVar = call.called;
    if (call.calledVersion != in.env.functionsVersion) [[unlikely]] {
        SX_AArray::Entry* fnEntry = in.env.functions.FindEntry(name, call.hash, call.found);
        fnVar = fnEntry ? fnEntry->value : nullptr;
        call.called = fnVar;
        call.calledVersion = in.env.functionsVersion;
    }
    if (!fnVar) {
        FailCall(in, CompileText(CompileErr::UndefinedFunction, {CutText(name, kMaxNameInMessage)}));
        return false;
    }
    if (in.limits.callNestingLimitOn && in.callDepth() >= in.limits.callNestingLimit) {
        FailCall(in, RunText(RunErr::CallNestingLimit, {in.callDepth(), CutText(name, kMaxNameInMessage)}));
        return false;
    }
    if (!StackAvailable(in)) return false;
    SX_Level level(in.nesting);
    // A redefinition during the call (exec) must not free the statements being run.
    PinGuard keepFunction(fnVar);
    auto& program = *static_cast<SX_Program*>(fnVar->internal());
    const std::vector<SX_Param>& params = program.params;
    const size_t paramCount = params.size();
    const size_t argCount = call.items.size();
    if (argCount > paramCount) {
        FailCall(in, RunText(RunErr::TooManyParameters, {CutText(name, kMaxNameInMessage)}));
        return false;
    }

    // 1. Every argument, in the caller's bindings.
    ValuePlaces values(paramCount);
    for (size_t i = 0; i < paramCount; ++i) {
        const SX_Param& d = params[i];
        const SX_ObjNode* arg = i < argCount ? call.items[i].get() : nullptr;
        SX_Cell value;
        double number;
        if (d.indirect)
            value = IndirectArgument(in, d, arg, name);
        else if (!arg && !d.defaultExpr)
            value = SX_Cell::EmptyText();
        else if (const SX_ObjNode& given = arg ? *arg : *d.defaultExpr; !given.numeric)
            value = EvalToCell(in, given);
        else if (EvalNumber(in, given, &number))
            value = SX_Cell::OfNumber(number);
        if (!value.bound() || in.Raised()) [[unlikely]] {
            if (value.bound()) values[i++] = value;
            LetGo(values.data(), i);
            return false;
        }
        values[i] = value;
    }

    // 2. The bindings, the frame, the body; 3. everything put back.
    const size_t mark = in.bindings.size();
    for (size_t i = 0; i < paramCount; ++i)
        in.Bind(params[i].symbol, values[i]);
    const SX_Statement* caller = in.currentStatement;
    in.calls.Push(&name, caller, uint32_t(mark));
    const bool inLoop = std::exchange(in.inLoop, false);
    const RunEnd end = RunStatements(in, program, 1);
    in.inLoop = inLoop;
    in.calls.Pop();
    // Later errors of the calling expression belong to the calling statement.
    in.currentStatement = caller;
    in.UnwindTo(mark);
    if (in.Raised()) return false;
    if (end != RunEnd::Returned) in.returned.SetText({}); // ran off its end: the empty string
    return true;
}

Outcome EvalUserCall(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    if (!CallUserFunction(in, node)) return Outcome::Failed;
    if (in.returned.IsNumber())
        out.SetNumber(in.returned.number());
    else
        out = std::move(in.returned);
    return Outcome::Ok;
}

Outcome NumberOfUserCall(SX_Interp& in, const SX_ObjNode& node, double* out) {
    if (!CallUserFunction(in, node)) return Outcome::Failed;
    SX_Value& v = in.returned;
    switch (v.kind()) {
    case ValueKind::Number:
        *out = v.number();
        return Outcome::Ok;
    case ValueKind::Text:
        *out = v.ScalarNumber();
        v.Clear();
        return Outcome::Ok;
    default: {
        const Outcome kind = v.IsList() ? Outcome::IsList : Outcome::IsAArray;
        v.Clear();
        return kind;
    }
    }
}

bool CallBuiltIn(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    if (in.Raised()) return false;
    const SX_BuiltIn& builtIn = *node.builtin;
    if (!builtIn.handler) {
        FailCall(in,
                 SX_Format("the built-in function %s() is not available in this version", {builtIn.name}));
        return false;
    }
    return builtIn.handler(in, builtIn, node.items, out) && !in.Raised();
}

Outcome EvalBuiltInCall(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    return CallBuiltIn(in, node, out) ? Outcome::Ok : Outcome::Failed;
}

Outcome NumberOfBuiltInCall(SX_Interp& in, const SX_ObjNode& node, double* out) {
    SX_Value v;
    if (!CallBuiltIn(in, node, v)) return Outcome::Failed;
    if (v.IsScalar()) {
        *out = v.ScalarNumber();
        return Outcome::Ok;
    }
    return v.IsList() ? Outcome::IsList : Outcome::IsAArray;
}

} // namespace

void DeclareLocals(SX_Interp& in, std::span<const SX_Param> declared) {
    if (in.calls.empty()) {
        FailCall(in, RunText(RunErr::LocalOutsideFunction));
        return;
    }
    // Every value first, in the bindings as they are; then the names, until the call returns.
    ValuePlaces values(declared.size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const SX_Param& d = declared[i];
        const SX_Cell value = d.defaultExpr ? EvalToCell(in, *d.defaultExpr) : SX_Cell::EmptyText();
        if (!value.bound() || in.Raised()) [[unlikely]] {
            if (value.bound()) values[i++] = value;
            LetGo(values.data(), i);
            return;
        }
        values[i] = value;
    }
    for (size_t i = 0; i < declared.size(); ++i)
        in.Bind(declared[i].symbol, values[i]);
}

void LinkCall(SX_ObjNode& node) {
    switch (node.kind) {
    case NodeKind::UserCall:
        node.eval = &EvalUserCall;
        node.evalNumber = &NumberOfUserCall;
        return;
    case NodeKind::BuiltInCall:
        node.eval = &EvalBuiltInCall;
        node.evalNumber = &NumberOfBuiltInCall;
        return;
    default:
        return; // a Local declaration is no value
    }
}

void doFCallLocal(SX_Interp& in, const SX_ObjNode& node) {
    if (in.Raised()) return;
    switch (node.kind) {
    case NodeKind::BuiltInCall: {
        SX_Value unused;
        (void)CallBuiltIn(in, node, unused);
        return;
    }
    case NodeKind::UserCall:
        if (CallUserFunction(in, node)) in.returned.Clear();
        return;
    case NodeKind::LocalDecl: {
        std::vector<SX_Param> declared;
        for (const NodePtr& item : node.items)
            declared.push_back(ReadParam(*item));
        DeclareLocals(in, declared);
        return;
    }
    default:
        ShowInternalError("ParseTreeNode::doFCallLocal: Type=0x%08lX", {int(node.kind)});
    }
}
