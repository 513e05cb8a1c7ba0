/*
 * Turns one typed expression into the text to show: it is parsed, rendered in canonical form and
 * evaluated in the given run. For the evaluation the run's recursion limit is set to the calling
 * thread's stack and put back afterwards, and the run's error record serves as a scratch area that
 * is cleared on both sides.
 */
#include "engine/evaluation.h"

#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/eval.h"
#include "lang/parser.h"

namespace {

void ClearErrorRecord(SX_RunState& run) {
    run.errorRaised = false;
    run.errorKind = RunErrorKind::RunTime;
    run.errorMessage.clear();
    run.errorStatement = nullptr;
    run.errorDisplayed = false;
    run.execErrorRewrapped = false;
    run.scopeSnapshot.reset();
    run.haltMessage.clear();
}

} // namespace

SX_EvalDisplay EvaluateForDisplay(SX_RunState& run, const std::string& source) {
    SX_EvalDisplay out;
    if (source.empty()) return out;
    SX_ObjNode root;
    if (std::string error = ParseString(root, source); !error.empty()) {
        // A text that does not parse returns here, before the run is touched.
        out.text = std::move(error);
        out.error = true;
        return out;
    }
    out.parsed = true;
    out.interpretation = RenderExpr(root);

    // The recursion guard must measure the stack of the thread that evaluates.
    const uintptr_t runLimit = run.stackLimit;
    run.stackLimit = CurrentStackLimit();
    ClearErrorRecord(run);
    SX_VarPtr value = EvalToVar(run, root);
    if (!value || run.Raised()) {
        // Copied out now, because the second ClearErrorRecord empties the message.
        out.text = run.errorMessage;
        out.error = true;
    } else {
        out.text = ValueDisplayText(*value);
    }
    value.reset();
    ClearErrorRecord(run);
    run.stackLimit = runLimit;
    return out;
}
