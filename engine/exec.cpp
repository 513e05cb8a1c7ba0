// DoOneLine and the statements of control flow: If/ElsIf/Else, While, Repeat, Break, Return,
// Halt, Pause, Debug, assignment, call statements and Local.

#include "engine/exec.h"

#include "core/budget.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

namespace {

bool IsChainLink(const SX_Statement& s) {
    return s.opcode == Opcode::Else || s.opcode == Opcode::ElsIf;
}

// If/ElsIf: the body end and the end of the Else/ElsIf chain that follows it.
void ComputeIfExtents(SX_Statement& s) {
    // The extents are worked out once and kept in the statement, so a loop that meets the same If
    // again does not walk the chain again.
    if (s.chainKnown) return;
    SX_Program& program = *s.owner;
    int end = BodyEnd(s);
    int index = end;
    bool stepped = false;
    // Steps from one body end to the next. With If at 0, ElsIf at 2 and Else at 4, each with a
    // body of one line, the index goes 2, 4, 6 and the chain ends at 6. A link at another
    // indentation belongs to a different If and stops the walk.
    while (index < program.Count() && IsChainLink(program.At(index)) &&
           program.At(index).indentation == s.indentation) {
        index = BodyEnd(program.At(index));
        stepped = true;
    }
    // -1 means that no Else or ElsIf follows; DoIf tests for that.
    s.chainEnd = stepped ? index : -1;
    s.chainKnown = true;
}

// Keeps the first statement noted. An error passes outwards through the blocks, so the innermost
// statement gets here first and the If or loop around it must not replace it.
void NoteErrorStatement(SX_RunState& run, SX_Statement& s) {
    if (!run.errorStatement) run.errorStatement = &s;
}

} // namespace

// Answers -1 when the If has no chain.
int ChainEnd(SX_Statement& s) {
    ComputeIfExtents(s);
    return s.chainEnd;
}

// Runs at most one body of the chain and answers the index behind the whole chain, so the links
// that were not chosen are jumped over.
int DoIf(SX_RunState& run, SX_Statement& s) {
    double condition;
    if (!EvalNumber(run, *s.args[0], &condition)) return kStopList;
    ComputeIfExtents(s);
    SX_Program& program = *s.owner;
    if (TruthValue(condition)) {
        // The answer of RunBlock is not needed: an error is seen through Raised below, and the
        // enclosing block checks for Return and Break itself.
        RunBlock(run, program, s.index + 1, s.bodyEnd);
    } else if (s.chainEnd >= 0) {
        // The chain begins right where the body ends, so this is the first Else or ElsIf.
        SX_Statement& link = program.At(s.bodyEnd);
        // An ElsIf is handled as an If of its own, with extents that cover the rest of the chain.
        // It ends at the same statement, so its answer can be passed on unchanged.
        if (link.opcode == Opcode::ElsIf) return DoIf(run, link);
        RunBlock(run, program, s.bodyEnd + 1, s.chainEnd);
    }
    if (!run.Raised()) return s.chainEnd >= 0 ? s.chainEnd : s.bodyEnd;
    NoteErrorStatement(run, s);
    return kStopList;
}

namespace {

// A loop whose body was all Function definitions runs no statement, so nothing else would
// serve a Stop: the loop serves it itself.
void ServeRequestIfBodyless(SX_RunState& run, SX_Statement& s, int end) {
    if (end == s.index + 1 && run.requests.Pending()) run.ServeRequest(s);
}

} // namespace

// Runs the body through RunBlock and then looks at the flags in the run, which tell why the block
// came back: Break, an error or Return. The old inLoop is restored at the end, so a Break after an
// inner loop still finds the outer one.
int DoWhile(SX_RunState& run, SX_Statement& s) {
    bool savedInLoop = run.inLoop;
    int end = BodyEnd(s);
    run.breakRequested = false;
    run.inLoop = true;
    int result = end;
    double condition;
    // While tests the number itself, not its truncation: While 0.5 loops.
    bool ok = EvalNumber(run, *s.args[0], &condition);
    while (ok && condition != 0.0) {
        ServeRequestIfBodyless(run, s, end);
        RunBlock(run, *s.owner, s.index + 1, end);
        if (run.breakRequested) {
            // The flag is used up here; left set, it would end the enclosing loop too.
            run.breakRequested = false;
            break;
        }
        if (run.Raised()) {
            NoteErrorStatement(run, s);
            result = kStopList;
            break;
        }
        // Nothing more to do for a Return: the enclosing RunBlock sees the same flag and stops.
        if (run.returned) break;
        ok = EvalNumber(run, *s.args[0], &condition);
    }
    if (!ok) result = kStopList;
    run.inLoop = savedInLoop;
    return result;
}

// Takes no arguments, a number of passes, or a variable with its range and an optional step. Each
// way out after this point goes through finish, which restores inLoop.
int DoRepeat(SX_RunState& run, SX_Statement& s) {
    bool savedInLoop = run.inLoop;
    int end = BodyEnd(s);
    auto finish = [&](int result) {
        run.inLoop = savedInLoop;
        return result;
    };
    // Without arguments the range is so long that in practice only Break, Return, an error or the
    // loop limit ends the loop.
    double from = 1, to = 1e20, step = 1;
    const SX_ObjNode* variable = nullptr;
    size_t argc = s.args.size();
    if (argc == 1) {
        if (!EvalNumber(run, *s.args[0], &to)) return finish(kStopList);
    } else if (argc >= 3) {
        if (s.args[0]->kind != NodeKind::Name) {
            RaiseRunError(run, RunText(RunErr::RepeatVariableExpected), &s);
            return finish(kStopList);
        }
        variable = s.args[0].get();
        if (!EvalNumber(run, *s.args[1], &from) || !EvalNumber(run, *s.args[2], &to))
            return finish(kStopList);
        if (argc == 4 && !EvalNumber(run, *s.args[3], &step)) return finish(kStopList);
        // A step of zero would never bring the counter to its limit.
        if (step == 0) {
            RaiseRunError(run, RunText(RunErr::RepeatZeroStep), &s);
            return finish(kStopList);
        }
    }
    // The counter always runs upwards, so one test serves both directions. From 10 to 0 with step
    // -1 it goes from 0 to 10 by 1, while value goes from 10 down to 0: eleven passes.
    double counter = step > 0 ? from : to, limit = step > 0 ? to : from, increment = step > 0 ? step : -step;
    double value = from;
    int32_t budget = run.prefs.repeatLoopLimit;
    run.breakRequested = false;
    run.inLoop = true;
    // Sets the variable even when the range is empty and the body does not run.
    if (variable) AssignNumberTo(run, *variable, from);
    int result = end;
    while (counter <= limit) {
        ServeRequestIfBodyless(run, s, end);
        if (run.prefs.repeatLoopLimitOn && --budget <= 0) {
            RaiseRunError(run, RunText(RunErr::RepeatLimit, {run.prefs.repeatLoopLimit}), &s);
            return finish(kStopList);
        }
        // Written again from value before each pass, so a body that changes the variable does not
        // change the number of passes.
        if (variable) AssignNumberTo(run, *variable, value);
        result = RunBlock(run, *s.owner, s.index + 1, end);
        if (run.breakRequested) {
            run.breakRequested = false;
            result = end;
            break;
        }
        if (run.Raised()) {
            NoteErrorStatement(run, s);
            return finish(kStopList);
        }
        if (run.returned) break;
        counter += increment;
        value += step;
    }
    return finish(result);
}

namespace {

// "s = s . a . b ..." appends in place when s holds a string, instead of copying s each time:
// the same result, but building a long string costs linear time. The pieces are evaluated
// before s changes, so a piece that reads s sees its old value.
bool AppendInPlace(SX_RunState& run, const SX_ObjNode& target, const SX_ObjNode& expr) {
    // The expression is nested to the left: s . a . b is (s . a) . b. Walking down the left side
    // meets b, then a, then s, so the pieces are stored last first and read backwards below.
    // Answering false leaves the statement to the general path in DoAssign.
    constexpr int kMaxPieces = 8;
    const SX_ObjNode* pieces[kMaxPieces];
    int count = 0;
    const SX_ObjNode* root = &expr;
    for (; root->kind == NodeKind::Concat; root = root->left.get()) {
        // A call in a piece could change s in the meantime, so such expressions, and those with
        // too many pieces, are left to the general path.
        if (count == kMaxPieces || root->right->hasCall) return false;
        pieces[count++] = root->right.get();
    }
    // The leftmost part has to be the variable that is assigned: s = t . a is no append.
    if (count == 0 || root->kind != NodeKind::Name || root->text != target.text) return false;
    SX_AArray::Entry* e = run.scope->FindEntry(target.text, target.hash, target.found);
    if (!e || !e->value || !e->value->IsString()) return false;
    // One piece is appended straight from where it is; several are gathered first.
    SX_Value piece;
    std::string gathered;
    for (int k = count - 1; k >= 0; --k) {
        piece = SX_Value();
        int code = EvalExpr(run, *pieces[k], piece);
        if (code == kEvNumber) {
            piece.SetOwnedText(ShortNumberText(piece.number));
        } else if (!IsString(code)) {
            // Giving up halfway does no harm: s is still unchanged and the pieces contain no
            // calls, so they can be evaluated again.
            return false; // the general path reports what is wrong with the piece
        }
        if (count == 1) break;
        if (!ReserveText(gathered, gathered.size() + piece.text->size())) return true; // over the budget
        gathered += *piece.text;
    }
    const std::string& tail = count == 1 ? *piece.text : gathered;
    // Over the budget the string stays as it is and the run ends with that error. Once room is
    // made, appending the string to itself reads from what stays in place.
    std::string& text = e->value->text();
    const size_t length = tail.size();
    if (ReserveText(text, text.size() + length)) text.append(tail, 0, length);
    return true;
}

// Tries the cheap ways first for a plain name, the append and then the quick number, before the
// general evaluation. Elements of lists and arrays take the second half.
void DoAssign(SX_RunState& run, SX_Statement& s) {
    if (s.args.size() != 2) {
        RaiseRunError(run, RunText(RunErr::IllegalRightOfAssign), &s);
        return;
    }
    const SX_ObjNode& target = *s.args[0];
    const SX_ObjNode& expr = *s.args[1];
    if (target.kind == NodeKind::Name) {
        if (AppendInPlace(run, target, expr)) return;
        if (double number; QuickNumber(run, expr, &number)) {
            AssignNumberTo(run, target, number);
            return;
        }
        SX_Value value;
        int code = EvalExpr(run, expr, value);
        if (!IsSuccess(code)) {
            // Records an empty message if the evaluation recorded none, so that the run stops all
            // the same.
            if (!run.Raised()) RaiseRunError(run, {}, &s);
            return;
        }
        // Looked up only after the evaluation, so that the entry is the one that exists once the
        // expression has done its work. An existing value is changed in place, a new one is handed
        // over to the scope.
        SX_AArray::Entry* e = run.scope->FindEntry(target.text, target.hash, target.found);
        if (e && e->value)
            AssignInPlace(*e->value, code, value);
        else
            run.scope->Put(target.text, target.hash, VarFromValue(code, value).release(), Ownership::Owned,
                           Replace::Destroy);
        return;
    }
    if (target.kind != NodeKind::ListElement && target.kind != NodeKind::AArrayElement)
        ShowInternalError("CompiledLine::DoAssign: illegal Args[0]->Type = 0x%08lX", {int(target.kind)});
    const char* who = target.kind == NodeKind::ListElement ? "setListElement" : "setAArrayElement";
    // A value that calls a function is evaluated first: the call may change the container.
    SX_Value value;
    int code = 0;
    SX_ElementSlot slot;
    bool valueFirst = expr.hasCall;
    if (valueFirst) code = EvalExpr(run, expr, value);
    if (valueFirst && !IsSuccess(code)) {
        if (!run.Raised()) RaiseRunError(run, {}, &s);
        return;
    }
    // Without a call the slot comes first, so a bad container or index is reported before an error
    // in the value.
    if (!ResolveElementSlot(run, target, &slot, who)) {
        if (!run.Raised()) RaiseRunError(run, "???", &s);
        return;
    }
    if (!valueFirst) code = EvalExpr(run, expr, value);
    if (!IsSuccess(code)) {
        if (!run.Raised()) RaiseRunError(run, {}, &s);
        return;
    }
    // A number goes straight into the slot; another value replaces the content of an existing
    // element or becomes a new one.
    if (code == kEvNumber)
        slot.StoreNumber(value.number);
    else if (SX_Var* existing = slot.Find())
        AssignInPlace(*existing, code, value);
    else
        slot.Store(VarFromValue(code, value));
}

// Clearing returnedValue marks the result as a number; a node left there would hide it.
void ReturnNumber(SX_RunState& run, double number) {
    run.returned = true;
    run.returnedNumber = number;
    run.returnedValue.reset();
}

void ReturnNode(SX_RunState& run, NodePtr node) {
    run.returned = true;
    run.returnedValue = std::move(node);
}

} // namespace

// Only stores the result and sets run.returned; the blocks and loops around it see the flag and
// unwind. The index answered after an error does not matter, since DoOneLine and RunBlock check
// Raised.
int DoReturn(SX_RunState& run, SX_Statement& s) {
    if (run.callDepth < 1) {
        RaiseRunError(run, RunText(RunErr::ReturnOutsideFunction), &s);
        return s.index + 1;
    }
    if (s.args.empty()) {
        // A bare Return gives the empty string.
        ReturnNode(run, SX_ObjNode::MakeString({}));
        return s.index + 1;
    }
    if (double number; QuickNumber(run, *s.args[0], &number)) {
        ReturnNumber(run, number);
        return s.index + 1;
    }
    SX_Value value;
    int code = EvalExpr(run, *s.args[0], value);
    switch (code) {
    case kEvNumber:
        ReturnNumber(run, value.number);
        break;
    // Borrowed text still belongs to its holder and is copied, while owned text can be moved.
    // Lists and arrays are first made owned, so both of their forms can be moved.
    case kEvStringBorrowed:
        ReturnNode(run, SX_ObjNode::MakeString(*value.text));
        break;
    case kEvStringOwned:
        ReturnNode(run, SX_ObjNode::MakeString(std::move(value.ownedText)));
        break;
    case kEvListBorrowed:
    case kEvListOwned:
        value.MakeOwned(code);
        ReturnNode(run, SX_ObjNode::MakeList(std::move(value.ownedList)));
        break;
    case kEvAArrayBorrowed:
    case kEvAArrayOwned:
        value.MakeOwned(code);
        ReturnNode(run, SX_ObjNode::MakeAArray(std::move(value.ownedAArray)));
        break;
    default:
        break;
    }
    return s.index + 1;
}

int DoHalt(SX_RunState& run, SX_Statement& s) {
    // If the message cannot be evaluated, that error stands and the Halt is not raised.
    if (!s.args.empty() && !EvalString(run, *s.args[0], &run.haltMessage)) return s.index + 1;
    RaiseRunEnd(run, RunErrorKind::Halt, &s);
    return s.index + 1;
}

int DoPause(SX_RunState& run, SX_Statement& s) {
    double seconds;
    if (!EvalNumber(run, *s.args[0], &seconds)) return s.index + 1;
    // Written as a negation so that a NaN is refused as well.
    if (!(seconds > 0)) {
        RaiseRunError(run, RunText(RunErr::PauseNotPositive), &s);
        return s.index + 1;
    }
    // Comes after the check, so a wrong argument is an error even when delays are off.
    if (run.noDelay) return s.index + 1;
    // The end is fixed once, so the time spent serving requests counts as part of the pause.
    int64_t end = run.clock.NowMs() + RoundHalfAway(seconds * 1000);
    for (int64_t now = run.clock.NowMs(); now < end; now = run.clock.NowMs()) {
        if (run.requests.Pending()) {
            run.ServeRequest(s);
            if (run.Raised()) return s.index + 1;
        }
        int64_t remaining = end - now;
        // Sleeps in short pieces so that requests are served soon. Far from the end 30 ms cannot
        // overshoot; in the last 60 ms steps of at most 5 ms hit the end more closely.
        run.Sleep(remaining <= 60 ? std::min<int64_t>(5, remaining) : 30);
    }
    return s.index + 1;
}

int DoDebug(SX_RunState& run, SX_Statement& s) {
    std::shared_ptr<SX_Event> event = run.pauseEvent.CreateIfNone();
    // No new event means that a pause is already under way, so nothing is posted.
    if (!event) return s.index + 1;
    if (!run.requests.Post({UiRequestKind::Pause, event})) {
        // The request was not taken, so nobody will serve the event; forgetting it lets a later
        // Debug make a new one.
        run.pauseEvent.ForgetIf(event);
        return s.index + 1;
    }
    run.host.ShowSource(SourceRangeOf(s));
    return s.index + 1;
}

// Only sets the flag: RunBlock stops on it and the loop clears it.
int DoBreak(SX_RunState& run, SX_Statement& s) {
    if (run.inLoop)
        run.breakRequested = true;
    else
        RaiseRunError(run, RunText(RunErr::BreakOutsideRepeat), &s);
    return s.index + 1;
}

// Reached when no If of the same indentation has taken the link into its chain, since DoIf jumps
// over its own links.
int DoElse(SX_RunState& run, SX_Statement& s) {
    RaiseRunError(run, RunText(RunErr::ElseWithoutIf), &s);
    return s.index + 1;
}

// Goes the same way as a call statement.
int DoLocal(SX_RunState& run, SX_Statement& s) {
    doFCallLocal(run, *s.args[0]);
    return s.index + 1;
}

int DoDeclaration(SX_RunState&, SX_Statement& s) {
    ShowInternalError("SX_Statement::DoOneLine: declaration op code %ld, srcLineNum=%ld",
                      {int(s.opcode), s.lineNumber});
}

// The body is the run of following statements that are indented deeper. With indentations 0, 1, 2,
// 1, 0 the body of the first statement ends at index 4. Without a body the answer is the next
// index. A negative bodyEnd means not yet computed.
int BodyEnd(SX_Statement& s) {
    if (s.bodyEnd >= 0) return s.bodyEnd;
    SX_Program& program = *s.owner;
    int index = s.index + 1;
    while (index < program.Count() && program.At(index).indentation > s.indentation)
        ++index;
    s.bodyEnd = index;
    return index;
}

// Each statement answers the index to go on with, which is how If and the loops jump over their
// bodies. The flags are checked after each one, so a Return or an error deep inside ends the
// blocks around it one by one.
int RunBlock(SX_RunState& run, SX_Program& program, int first, int end, BreakRule breakRule) {
    int index = first;
    while (index >= 0 && index < end) {
        index = DoOneLine(run, program.At(index));
        if (run.Raised() || run.returned) break;
        if (breakRule == BreakRule::Obey && run.breakRequested) break;
    }
    return index;
}

int DoOneLine(SX_RunState& run, SX_Statement& s) {
    // Counts nested statements and counts down again on each way out, early returns included.
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(++d) {}
        ~DepthGuard() { --depth; }
    } depth(run.statementDepth);
    run.currentStatement = &s;
    // Served before the statement runs; if that raises something, such as a stop, the statement is
    // skipped.
    if (run.requests.Pending() || run.Paced()) run.BeforeStatement(s);
    if (run.Raised()) return kStopList;
    int next = s.index + 1;
    // The statements without a keyword; every other one runs through its registered executor.
    switch (s.opcode) {
    case Opcode::Blank:
        break;
    case Opcode::Assign:
        DoAssign(run, s);
        break;
    case Opcode::Call:
        doFCallLocal(run, *s.args[0]);
        break;
    default: {
        static const CmdTable& table = TheCmdTable();
        StatementExecutor executor = table.Executor(s.opcode);
        if (!executor)
            ShowInternalError("SX_Statement::DoOneLine: illegal op code %ld, srcLineNum=%ld",
                              {int(s.opcode), s.lineNumber});
        next = executor(run, s);
    }
    }
    if (run.Raised()) {
        // The failing statement is noted only for a program with a source name and an error not
        // yet displayed. Otherwise the next index is answered, and RunBlock still stops because it
        // checks Raised itself.
        if (s.owner->sourceName && !run.errorDisplayed) {
            NoteErrorStatement(run, s);
            return kStopList;
        }
    }
    return next;
}
