/*
 * Parses one expression, evaluates it against the variables of a run and returns its text or its
 * error. EvaluateForDisplay works on the calling thread and brackets the evaluation with a
 * statement bound, a memory budget and a temporary stack limit, none of which outlives the call.
 * WaitFor is a polling loop over Poll, for evaluations done elsewhere.
 */
#include "engine/evaluation.h"

#include "core/budget.h"
#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/eval.h"
#include "lang/parser.h"
#include "lang/program.h"

#include <chrono>
#include <thread>

namespace {

// Bounds the evaluation in [run] for as long as it lives.
class EvaluationScope {
public:
    EvaluationScope(SX_RunState& run, int64_t statements)
        : m_run(run), m_budget(run.prefs.MemoryLimitBytes(),
                               [&run](int64_t reached) { RaiseMemoryError(run, reached); }) {
        m_run.BeginEvaluation(statements);
    }
    ~EvaluationScope() { m_run.EndEvaluation(); }
    EvaluationScope(const EvaluationScope&) = delete;
    EvaluationScope& operator=(const EvaluationScope&) = delete;

private:
    SX_RunState& m_run;
    SX_MemoryBudget m_budget;
};

} // namespace

SX_EvalDisplay EvaluateForDisplay(SX_RunState& run, const std::string& source, const SX_EvalBounds& bounds) {
    SX_EvalDisplay out;
    if (source.empty()) return out;
    SX_ObjNode root;
    if (std::string error = ParseString(root, source, run.env.commands); !error.empty()) {
        out.text = std::move(error);
        out.error = true;
        return out;
    }
    out.parsed = true;
    out.interpretation = RenderExpr(root);
    LinkExpression(run.env, root);

    // The recursion guard must measure the stack of the thread that evaluates.
    const uintptr_t runLimit = run.stackLimit;
    run.stackLimit = CurrentStackLimit();
    run.ClearErrorRecord();
    {
        // The inner block sets the order of the ends: the value is destroyed first, then the bound
        // and the budget, and only then is the error record cleared. The message must therefore be
        // copied into out before the block closes.
        EvaluationScope bounded(run, bounds.statements);
        SX_VarPtr value = EvalToVar(run, root);
        if (!value || run.Raised()) {
            out.text = run.errorMessage;
            out.error = true;
        } else {
            out.text = ValueDisplayText(*value);
        }
    }
    run.ClearErrorRecord();
    // What the evaluation bound or replaced belongs to the variables it was given.
    run.SyncBorrowedScope();
    run.stackLimit = runLimit;
    return out;
}

std::optional<SX_EvalDisplay> SX_Evaluator::WaitFor(int64_t ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Polling comes before the deadline test, so even a wait of 0 ms looks once for a finished
        // evaluation.
        if (std::optional<SX_EvalDisplay> shown = Poll()) return shown;
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
