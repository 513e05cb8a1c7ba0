#include "lang/fastcall.h"

#include "core/numtext.h"
#include "engine/exec.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/operators.h"
#include "lang/program.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr size_t kMaxParams = 8;
// A function whose fast calls gave up this often for reasons of its own is called the general
// way from then on, so a call that always gives up late costs its work only a few times.
constexpr int kMaxGiveUps = 3;
// Room left below the fast calls for the general ones, which take more stack per call.
constexpr uintptr_t kStackMargin = 64 * 1024;
// Nesting of fast calls when the run knows no stack limit.
constexpr int kMaxDepthWithoutLimit = 2000;

std::atomic<bool> g_enabled{true};

struct FastExpr {
    enum class Op : uint8_t { Number, Param, Name, Unary, Binary, Call };
    Op op = Op::Number;
    NodeKind kind = NodeKind::Number; // the operator of Unary and Binary
    int32_t slot = 0;                 // Param
    double number = 0;                // Number
    const SX_ObjNode* node = nullptr; // Name: the name node; Call: the call node
    std::unique_ptr<FastExpr> left, right;
    std::vector<FastExpr> args; // Call
};

struct FastStatement {
    enum class Kind : uint8_t { Test, Jump, Return, Assign };
    Kind kind = Kind::Jump;
    int32_t target = 0; // Test: where to go when false; Jump: where to go; Assign: the slot
    FastExpr expr;
};

} // namespace

struct SX_FastFunction {
    SX_Program* program = nullptr;
    std::vector<const SX_ObjNode*> params; // the parameters' name nodes, in order
    std::vector<FastStatement> code;
    int giveUps = 0;
};

void SX_FastFunctionDeleter::operator()(SX_FastFunction* fast) const {
    delete fast;
}

void SetFastCallsEnabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

namespace {

// ---------------------------------------------------------------- compiling

int ParamSlot(const SX_FastFunction& fn, const SX_ObjNode& name) {
    for (size_t k = 0; k < fn.params.size(); ++k)
        if (fn.params[k]->text == name.text) return int(k);
    return -1;
}

bool CompileExpr(const SX_FastFunction& fn, const SX_ObjNode& node, FastExpr* out) {
    switch (node.kind) {
    case NodeKind::Number:
        out->op = FastExpr::Op::Number;
        out->number = node.number;
        return true;
    case NodeKind::Name:
        out->slot = ParamSlot(fn, node);
        out->op = out->slot >= 0 ? FastExpr::Op::Param : FastExpr::Op::Name;
        out->node = &node;
        return true;
    case NodeKind::Not:
    case NodeKind::Negate:
        if (node.left || !node.right) return false;
        out->op = FastExpr::Op::Unary;
        out->kind = node.kind;
        out->right = std::make_unique<FastExpr>();
        return CompileExpr(fn, *node.right, out->right.get());
    case NodeKind::UserCall:
        if (node.items.size() > kMaxParams) return false;
        out->op = FastExpr::Op::Call;
        out->node = &node;
        out->args.resize(node.items.size());
        for (size_t k = 0; k < node.items.size(); ++k)
            if (!CompileExpr(fn, *node.items[k], &out->args[k])) return false;
        return true;
    default:
        if (!IsBinaryOperator(node.kind) || node.kind == NodeKind::Concat || !node.left || !node.right)
            return false;
        out->op = FastExpr::Op::Binary;
        out->kind = node.kind;
        out->left = std::make_unique<FastExpr>();
        out->right = std::make_unique<FastExpr>();
        return CompileExpr(fn, *node.left, out->left.get()) && CompileExpr(fn, *node.right, out->right.get());
    }
}

int CompileIf(SX_FastFunction& fn, SX_Statement& s);

// The statements [first, end) of the body, laid out as the general executors walk them.
bool CompileBlock(SX_FastFunction& fn, int first, int end) {
    SX_Program& program = *fn.program;
    for (int i = first; i < end;) {
        SX_Statement& s = program.At(i);
        switch (s.opcode) {
        case Opcode::Blank:
            ++i;
            break;
        case Opcode::Return: {
            if (s.args.size() != 1) return false;
            FastStatement& st = fn.code.emplace_back();
            st.kind = FastStatement::Kind::Return;
            if (!CompileExpr(fn, *s.args[0], &st.expr)) return false;
            ++i;
            break;
        }
        case Opcode::Assign: {
            // Only a parameter: any other name would outlive the call.
            if (s.args.size() != 2 || s.args[0]->kind != NodeKind::Name) return false;
            int slot = ParamSlot(fn, *s.args[0]);
            if (slot < 0) return false;
            FastStatement& st = fn.code.emplace_back();
            st.kind = FastStatement::Kind::Assign;
            st.target = slot;
            if (!CompileExpr(fn, *s.args[1], &st.expr)) return false;
            ++i;
            break;
        }
        case Opcode::If:
            i = CompileIf(fn, s);
            if (i < 0) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

// An If or ElsIf with its body and the rest of its chain; answers the index after the chain
// (as DoIf does), or -1.
int CompileIf(SX_FastFunction& fn, SX_Statement& s) {
    if (s.args.size() != 1) return -1;
    const int bodyEnd = BodyEnd(s);
    const int chainEnd = ChainEnd(s);
    const size_t test = fn.code.size();
    {
        FastStatement& st = fn.code.emplace_back();
        st.kind = FastStatement::Kind::Test;
        if (!CompileExpr(fn, *s.args[0], &st.expr)) return -1;
    }
    if (!CompileBlock(fn, s.index + 1, bodyEnd)) return -1;
    if (chainEnd < 0) {
        fn.code[test].target = int32_t(fn.code.size());
        return bodyEnd;
    }
    const size_t jump = fn.code.size();
    fn.code.emplace_back().kind = FastStatement::Kind::Jump;
    fn.code[test].target = int32_t(fn.code.size());
    SX_Statement& link = fn.program->At(bodyEnd);
    if (link.opcode == Opcode::ElsIf) {
        if (CompileIf(fn, link) < 0) return -1;
    } else if (!CompileBlock(fn, bodyEnd + 1, chainEnd)) {
        return -1;
    }
    fn.code[jump].target = int32_t(fn.code.size());
    return chainEnd;
}

std::unique_ptr<SX_FastFunction, SX_FastFunctionDeleter> Compile(SX_Program& program) {
    std::unique_ptr<SX_FastFunction, SX_FastFunctionDeleter> fn(new SX_FastFunction);
    fn->program = &program;
    if (program.Count() < 1 || program.At(0).args.empty()) return nullptr;
    const auto& params = program.At(0).args[0]->items;
    if (params.size() > kMaxParams) return nullptr;
    for (const NodePtr& param : params) {
        // Plain names only, each once (a repeated name would shadow its first binding).
        if (param->kind != NodeKind::Name || ParamSlot(*fn, *param) >= 0) return nullptr;
        fn->params.push_back(param.get());
    }
    if (!CompileBlock(*fn, 1, program.Count())) return nullptr;
    return fn;
}

SX_FastFunction* FastFormOf(SX_Program& program) {
    if (!program.fastChecked) {
        program.fastChecked = true;
        program.fast = Compile(program);
    }
    return program.fast.get();
}

SX_Program* CalledProgram(SX_RunState& run, const SX_ObjNode& call) {
    SX_AArray::Entry* entry = run.env.functions.FindEntry(call.text, call.hash, call.found);
    if (!entry || !entry->value) return nullptr;
    return static_cast<SX_Program*>(entry->value->internal());
}

// ---------------------------------------------------------------- running

// One active fast call: its function and its parameters' values.
struct Frame {
    const SX_FastFunction* fn;
    double* slots;
    const Frame* caller;
};

enum class GiveUp { No, Request, Other };

class FastRunner {
public:
    explicit FastRunner(SX_RunState& run) : m_run(run) {
        m_stackFloor = run.stackLimit ? run.stackLimit + kStackMargin : 0;
        m_maxDepth = run.stackLimit ? INT32_MAX : kMaxDepthWithoutLimit;
        if (run.prefs.callNestingLimitOn)
            m_maxDepth = std::min(m_maxDepth, run.prefs.callNestingLimit - run.callDepth);
    }

    GiveUp reason = GiveUp::No;

    bool Run(SX_FastFunction& fn, double* slots, const Frame* caller, double* out) {
        // The general path serves requests and the slower paces (not kept by a print run) before
        // every statement.
        if (m_run.requests.Pending() || (m_run.Paced() && !m_run.noDelay)) return Fail(GiveUp::Request);
        if (m_depth >= m_maxDepth || reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < m_stackFloor)
            return Fail(GiveUp::Other);
        fn.program->status = ProgramStatus::Good; // as a general run of the body leaves it
        const Frame frame{&fn, slots, caller};
        ++m_depth;
        bool ok = Body(frame, out);
        --m_depth;
        return ok;
    }

private:
    bool Fail(GiveUp why) {
        reason = why;
        return false;
    }

    bool Body(const Frame& frame, double* out) {
        const std::vector<FastStatement>& code = frame.fn->code;
        size_t pc = 0;
        while (pc < code.size()) {
            const FastStatement& st = code[pc];
            double value;
            switch (st.kind) {
            case FastStatement::Kind::Test:
                if (!Operand(st.expr, frame, &value)) return false;
                pc = TruthValue(value) ? pc + 1 : size_t(st.target);
                break;
            case FastStatement::Kind::Jump:
                pc = size_t(st.target);
                break;
            case FastStatement::Kind::Return:
                return Operand(st.expr, frame, out);
            case FastStatement::Kind::Assign:
                if (!Operand(st.expr, frame, &value)) return false;
                frame.slots[st.target] = value;
                ++pc;
                break;
            }
        }
        return Fail(GiveUp::Other); // ran off its end: the call answers the empty string
    }

    // Operands are mostly parameters and literals: those are read without another call.
    bool Operand(const FastExpr& e, const Frame& frame, double* out) {
        if (e.op == FastExpr::Op::Param) {
            *out = frame.slots[e.slot];
            return true;
        }
        if (e.op == FastExpr::Op::Number) {
            *out = e.number;
            return true;
        }
        return Eval(e, frame, out);
    }

    bool Eval(const FastExpr& e, const Frame& frame, double* out) {
        switch (e.op) {
        case FastExpr::Op::Number:
            *out = e.number;
            return true;
        case FastExpr::Op::Param:
            *out = frame.slots[e.slot];
            return true;
        case FastExpr::Op::Name:
            return ReadName(*e.node, frame, out);
        case FastExpr::Op::Unary: {
            double v;
            if (!Operand(*e.right, frame, &v)) return false;
            *out = ApplyUnaryOperator(e.kind, v);
            return true;
        }
        case FastExpr::Op::Binary: {
            double l, r;
            if (!Operand(*e.left, frame, &l) || !Operand(*e.right, frame, &r)) return false;
            if (ApplyNumberOperator(e.kind, l, r, out) == ArithStatus::Ok) return true;
            return Fail(GiveUp::Other); // division by zero: the general path reports it
        }
        case FastExpr::Op::Call:
            return Call(e, frame, out);
        }
        return Fail(GiveUp::Other);
    }

    [[gnu::noinline]] bool Call(const FastExpr& e, const Frame& frame, double* out) {
        SX_Program* program = CalledProgram(m_run, *e.node);
        SX_FastFunction* fn = program ? FastFormOf(*program) : nullptr;
        if (!fn || fn->params.size() != e.args.size()) return Fail(GiveUp::Other);
        double slots[kMaxParams];
        for (size_t k = 0; k < e.args.size(); ++k)
            if (!Operand(e.args[k], frame, &slots[k])) return false;
        return Run(*fn, slots, &frame, out);
    }

    // A name that is not a parameter of the running function: dynamic scoping finds it among
    // the parameters of the fast calls below, innermost first, and then in the scope.
    [[gnu::noinline]] bool ReadName(const SX_ObjNode& name, const Frame& frame, double* out) {
        for (const Frame* f = frame.caller; f; f = f->caller) {
            int slot = ParamSlot(*f->fn, name);
            if (slot >= 0) {
                *out = f->slots[slot];
                return true;
            }
        }
        return QuickNumber(m_run, name, out) || Fail(GiveUp::Other);
    }

    SX_RunState& m_run;
    uintptr_t m_stackFloor = 0;
    int m_maxDepth = 0;
    int m_depth = 0;
};

} // namespace

bool TryFastCall(SX_RunState& run, const SX_ObjNode& call, double* out) {
    if (!g_enabled.load(std::memory_order_relaxed)) return false;
    SX_Program* program = CalledProgram(run, call);
    SX_FastFunction* fn = program ? FastFormOf(*program) : nullptr;
    if (!fn || fn->params.size() != call.items.size()) return false;
    double slots[kMaxParams];
    for (size_t k = 0; k < call.items.size(); ++k)
        if (!QuickNumber(run, *call.items[k], &slots[k])) return false;
    FastRunner runner(run);
    if (runner.Run(*fn, slots, nullptr, out)) return true;
    // No fast call is running any more, so the form may go.
    if (runner.reason == GiveUp::Other && ++fn->giveUps >= kMaxGiveUps) program->fast.reset();
    return false;
}
