// The statements of control flow: If/ElsIf/Else, While, Repeat, Break, Return, assignment, call
// statements and Local, and the loops that run blocks.

#include "lang/flow.h"

#include "core/budget.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "lang/eval.h"
#include "lang/program.h"

#include <utility>

void NoteErrorStatement(SX_Interp& in, SX_Statement& s) {
    if (!in.errorStatement) in.errorStatement = &s;
}

Flow AfterStatement(SX_Interp& in, SX_Statement& s, Flow flow) {
    // A Break in code that exec() ran: the statement that called exec() ends the loop.
    const bool broke = std::exchange(in.pendingBreak, false);
    if (in.Raised()) {
        if (s.owner->sourceName && !in.errorDisplayed) NoteErrorStatement(in, s);
        return Flow::Stop;
    }
    return broke && flow == Flow::Next ? Flow::Break : flow;
}

bool BeforeStatement(SX_Interp& in, SX_Statement& statement) {
    if (in.NeedsAttention()) in.BeforeStatement(statement);
    if (!in.Raised()) return true;
    if (statement.owner->sourceName && !in.errorDisplayed) NoteErrorStatement(in, statement);
    return false;
}

namespace {

// The first statement of a block from [first] to [end], or null when it has none.
SX_Statement* BodyStart(SX_Program& program, int first, int end) {
    return first < end ? &program.At(first) : nullptr;
}

// The statements of a block from [body] (see BodyStart) while their index stays below [end];
// inlined into the loops, which find where their body starts once and run it every round.
[[gnu::always_inline]] inline Flow RunBody(SX_Interp& in, SX_Statement* body, int end) {
    SX_BlockDepth depth(in);
    for (SX_Statement* s = body; s && s->index < end; s = s->following) {
        const Flow flow = DoOneLine(in, *s);
        if (flow != Flow::Next) return flow;
    }
    return Flow::Next;
}

} // namespace

Flow RunBlock(SX_Interp& in, SX_Program& program, int first, int end) {
    return RunBody(in, BodyStart(program, first, end), end);
}

Flow RunBlockThroughBreak(SX_Interp& in, SX_Program& program, int first, int end) {
    SX_BlockDepth depth(in);
    bool broke = false;
    for (int index = first; index < end;) {
        SX_Statement& s = program.At(index);
        const Flow flow = DoOneLine(in, s);
        if (flow == Flow::Break)
            broke = true;
        else if (flow != Flow::Next)
            return flow;
        index = s.next;
    }
    return broke ? Flow::Break : Flow::Next;
}

Flow DoBlank(SX_Interp&, SX_Statement&) {
    return Flow::Next;
}

Flow DoIf(SX_Interp& in, SX_Statement& s) {
    double condition;
    if (!EvalNumber(in, *s.first, &condition)) return Flow::Stop;
    SX_Program& program = *s.owner;
    Flow flow = Flow::Next;
    // The condition is its number truncated toward zero: 0.9 is false.
    if (TruthValue(condition)) {
        flow = RunBody(in, BodyStart(program, s.index + 1, s.bodyEnd), s.bodyEnd);
    } else if (s.chainEnd >= 0) {
        SX_Statement& link = program.At(s.bodyEnd);
        if (link.opcode == Opcode::ElsIf) return DoIf(in, link);
        flow = RunBody(in, BodyStart(program, s.bodyEnd + 1, s.chainEnd), s.chainEnd);
    }
    if (flow == Flow::Stop) NoteErrorStatement(in, s);
    return flow;
}

namespace {

// A loop whose body was all Function definitions runs no statement, so nothing else would
// serve a Stop, nor give the page its turn: the loop does both itself. True when the loop is to end.
bool ServeIfBodyless(SX_Interp& in, SX_Statement& s) {
    if (s.bodyEnd != s.index + 1) return false;
    if (in.watched.load(std::memory_order_relaxed) & SX_Interp::kWatchTurns) in.TakeTurn();
    if (in.requestPending.load(std::memory_order_acquire)) in.ServeRequest(s);
    return in.Raised();
}

// Restores the in-loop flag of the loop around, however the loop ends, and keeps the loop on
// the run's list of loops while it runs.
class LoopScope {
public:
    LoopScope(SX_Interp& in, const SX_Statement& s) : m_in(in), m_saved(std::exchange(in.inLoop, true)) {
        in.loops.Enter(s, std::uint32_t(in.calls.size()));
    }
    ~LoopScope() {
        m_in.loops.Leave();
        m_in.inLoop = m_saved;
    }
    void Pass(const SX_ObjNode* variable = nullptr, double value = 0) { m_in.loops.Pass(variable, value); }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    SX_Interp& m_in;
    bool m_saved;
};

// What a loop does with the flow of one run of its body: true to end the loop, with [result]
// set to what the loop answers.
bool EndsLoop(SX_Interp& in, SX_Statement& s, Flow body, Flow* result) {
    switch (body) {
    case Flow::Next:
        return false;
    case Flow::Break:
        *result = Flow::Next;
        return true;
    case Flow::Stop:
        NoteErrorStatement(in, s);
        [[fallthrough]];
    default:
        *result = body;
        return true;
    }
}

} // namespace

Flow DoWhile(SX_Interp& in, SX_Statement& s) {
    LoopScope loop(in, s);
    double condition;
    // While tests the number itself, not its truncation: While 0.5 loops.
    if (!EvalNumber(in, *s.args[0], &condition)) return Flow::Stop;
    SX_Statement* const body = BodyStart(*s.owner, s.index + 1, s.bodyEnd);
    while (condition != 0.0) {
        if (ServeIfBodyless(in, s)) return Flow::Stop;
        loop.Pass();
        Flow result;
        if (EndsLoop(in, s, RunBody(in, body, s.bodyEnd), &result)) return result;
        if (!EvalNumber(in, *s.first, &condition)) return Flow::Stop;
    }
    return Flow::Next;
}

Flow DoRepeat(SX_Interp& in, SX_Statement& s) {
    LoopScope loop(in, s);
    double from = 1, to = 1e20, step = 1;
    const SX_ObjNode* variable = nullptr;
    const size_t argc = s.args.size();
    if (argc == 1) {
        if (!EvalNumber(in, *s.args[0], &to)) return Flow::Stop;
    } else if (argc >= 3) {
        if (s.args[0]->kind != NodeKind::Name) {
            RaiseRunError(in, RunText(RunErr::RepeatVariableExpected), &s);
            return Flow::Stop;
        }
        variable = s.args[0].get();
        if (!EvalNumber(in, *s.args[1], &from) || !EvalNumber(in, *s.args[2], &to)) return Flow::Stop;
        if (argc == 4 && !EvalNumber(in, *s.args[3], &step)) return Flow::Stop;
        if (step == 0) {
            RaiseRunError(in, RunText(RunErr::RepeatZeroStep), &s);
            return Flow::Stop;
        }
    }
    // The counter runs upwards whatever the sign of the step; the variable follows the step.
    double counter = step > 0 ? from : to;
    const double limit = step > 0 ? to : from, increment = step > 0 ? step : -step;
    double value = from;
    int32_t budget = in.limits.repeatLoopLimit;
    if (variable) AssignNumberTo(in, *variable, from);
    SX_Statement* const body = BodyStart(*s.owner, s.index + 1, s.bodyEnd);
    while (counter <= limit) {
        if (ServeIfBodyless(in, s)) return Flow::Stop;
        if (in.limits.repeatLoopLimitOn && --budget <= 0) {
            RaiseRunError(in, RunText(RunErr::RepeatLimit, {in.limits.repeatLoopLimit}), &s);
            return Flow::Stop;
        }
        // The body's own changes to the variable do not steer the loop.
        if (variable) AssignNumberTo(in, *variable, value);
        loop.Pass(variable, value);
        Flow result;
        if (EndsLoop(in, s, RunBody(in, body, s.bodyEnd), &result)) return result;
        counter += increment;
        value += step;
    }
    return Flow::Next;
}

Flow DoBreak(SX_Interp& in, SX_Statement& s) {
    if (in.inLoop) return Flow::Break;
    RaiseRunError(in, RunText(RunErr::BreakOutsideRepeat), &s);
    return Flow::Stop;
}

Flow DoElse(SX_Interp& in, SX_Statement& s) {
    RaiseRunError(in, RunText(RunErr::ElseWithoutIf), &s);
    return Flow::Stop;
}

Flow DoReturn(SX_Interp& in, SX_Statement& s) {
    if (in.calls.empty()) {
        RaiseRunError(in, RunText(RunErr::ReturnOutsideFunction), &s);
        return Flow::Stop;
    }
    if (s.args.empty()) {
        in.returned.SetText({});
        return Flow::Return;
    }
    const SX_ObjNode& expr = *s.first;
    // A name that holds a number hands it over as it is.
    if (expr.kind == NodeKind::Name) {
        if (const SX_Cell& cell = in.Cell(expr.symbol); cell.IsNumber()) {
            in.returned.SetNumber(cell.number());
            return Flow::Return;
        }
    }
    if (expr.numeric) {
        double number;
        if (!EvalNumber(in, expr, &number)) return Flow::Stop;
        in.returned.SetNumber(number);
        return Flow::Return;
    }
    // The value outlives the call's bindings: a borrowed one is copied. An expression that
    // calls a function may Return into the same place meanwhile, so it goes through its own.
    if (!expr.hasCall) {
        if (!EvalExpr(in, expr, in.returned)) return Flow::Stop;
        in.returned.MakeOwned();
        return Flow::Return;
    }
    SX_Value value;
    if (!EvalExpr(in, expr, value)) return Flow::Stop;
    value.MakeOwned();
    in.returned = std::move(value);
    return Flow::Return;
}

Flow DoLocal(SX_Interp& in, SX_Statement& s) {
    DeclareLocals(in, s.declared);
    return in.Raised() ? Flow::Stop : Flow::Next;
}

Flow DoLocalNumber(SX_Interp& in, SX_Statement& s) {
    const SX_Param& d = s.declared[0];
    if (in.calls.empty()) return DoLocal(in, s); // which reports it
    double number;
    if (!EvalNumber(in, *d.defaultExpr, &number)) return Flow::Stop;
    in.Bind(d.symbol, SX_Cell::OfNumber(number));
    return Flow::Next;
}

Flow DoCallStatement(SX_Interp& in, SX_Statement& s) {
    doFCallLocal(in, *s.args[0]);
    return in.Raised() ? Flow::Stop : Flow::Next;
}

Flow DoDeclaration(SX_Interp&, SX_Statement& s) {
    ShowInternalError("SX_Statement::DoOneLine: declaration op code %ld, srcLineNum=%ld",
                      {int(s.opcode), s.lineNumber});
}

// ---------------------------------------------------------------- assignment

namespace {

// "s = s . a . b ..." appends in place when s holds a string, instead of copying s each time:
// the same result, but building a long string costs linear time. The pieces are evaluated
// before s changes, so a piece that reads s sees its old value. False leaves the assignment to
// the general way, which then reports what is wrong.
bool AppendInPlace(SX_Interp& in, const SX_ObjNode& target, const SX_ObjNode& expr) {
    constexpr int kMaxPieces = 8;
    const SX_ObjNode* pieces[kMaxPieces];
    int count = 0;
    const SX_ObjNode* root = &expr;
    for (; root->kind == NodeKind::Concat; root = root->left.get()) {
        if (count == kMaxPieces || root->right->hasCall) return false;
        pieces[count++] = root->right.get();
    }
    if (count == 0 || root->kind != NodeKind::Name || root->symbol != target.symbol) return false;
    SX_Cell& cell = in.Cell(target.symbol);
    SX_Var* v = cell.HoldsVar() ? cell.var() : nullptr;
    if (!v || !v->IsString()) return false;
    // One piece is appended straight from where it is; several are gathered first.
    SX_Value piece;
    std::string number;
    std::string gathered;
    const std::string* tail = nullptr;
    for (int k = count - 1; k >= 0; --k) {
        // A failure is reported where it was; a piece evaluated again would do nothing new.
        if (!EvalExpr(in, *pieces[k], piece)) return in.Raised();
        if (piece.IsNumber()) {
            number = ShortNumberText(piece.number());
            tail = &number;
        } else if (piece.IsText()) {
            tail = &piece.text();
        } else {
            return false;
        }
        if (count == 1) break;
        if (!ReserveText(gathered, gathered.size() + tail->size())) return true; // over the budget
        gathered += *tail;
    }
    if (count > 1) tail = &gathered;
    // Over the budget the string stays as it is and the run ends with that error. Once room is
    // made, appending the string to itself reads from what stays in place.
    std::string& text = v->text();
    const size_t length = tail->size();
    if (ReserveText(text, text.size() + length)) text.append(*tail, 0, length);
    return true;
}

void AssignElement(SX_Interp& in, SX_Statement& s, const SX_ObjNode& target, const SX_ObjNode& expr) {
    if (target.kind != NodeKind::ListElement && target.kind != NodeKind::AArrayElement)
        ShowInternalError("CompiledLine::DoAssign: illegal Args[0]->Type = 0x%08lX", {int(target.kind)});
    const char* who = target.kind == NodeKind::ListElement ? "setListElement" : "setAArrayElement";
    // A value that calls a function is evaluated first: the call may change the container.
    SX_Value value;
    const bool valueFirst = expr.hasCall;
    if (valueFirst && !EvalExpr(in, expr, value)) {
        if (!in.Raised()) RaiseRunError(in, {}, &s);
        return;
    }
    SX_ElementSlot slot;
    if (!ResolveElementSlot(in, target, &slot, who)) {
        if (!in.Raised()) RaiseRunError(in, "???", &s);
        return;
    }
    if (!valueFirst && !EvalExpr(in, expr, value)) {
        if (!in.Raised()) RaiseRunError(in, {}, &s);
        return;
    }
    if (value.IsNumber())
        slot.StoreNumber(value.number());
    else if (SX_Var* existing = slot.Find())
        value.MoveInto(*existing);
    else
        slot.Store(value.TakeVar());
}

} // namespace

Flow DoAssign(SX_Interp& in, SX_Statement& s) {
    if (s.args.size() != 2) {
        RaiseRunError(in, RunText(RunErr::IllegalRightOfAssign), &s);
        return Flow::Stop;
    }
    const SX_ObjNode& target = *s.args[0];
    if (target.kind != NodeKind::Name) return DoAssignElement(in, s);
    return s.args[1]->numeric ? DoAssignNumber(in, s) : DoAssignName(in, s);
}

Flow DoAssignNumber(SX_Interp& in, SX_Statement& s) {
    double number;
    if (!EvalNumber(in, *s.second, &number)) return Flow::Stop;
    AssignNumberTo(in, *s.first, number);
    return Flow::Next;
}

Flow DoAssignName(SX_Interp& in, SX_Statement& s) {
    const SX_ObjNode& target = *s.first;
    const SX_ObjNode& expr = *s.second;
    if (!AppendInPlace(in, target, expr)) {
        SX_Value value;
        if (EvalExpr(in, expr, value)) {
            // An existing value changes in place, so its aliases see the new value.
            SX_Cell& cell = in.Cell(target.symbol);
            if (cell.HoldsVar())
                value.MoveInto(*cell.var());
            else if (value.IsNumber())
                cell = SX_Cell::OfNumber(value.number());
            else
                cell = SX_Cell::Owning(value.TakeVar().release());
        } else if (!in.Raised()) {
            RaiseRunError(in, {}, &s);
        }
    }
    return in.Raised() ? Flow::Stop : Flow::Next;
}

Flow DoAssignElement(SX_Interp& in, SX_Statement& s) {
    AssignElement(in, s, *s.args[0], *s.args[1]);
    return in.Raised() ? Flow::Stop : Flow::Next;
}
