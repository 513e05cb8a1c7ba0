#include "engine/evaluation.h"

#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/eval.h"
#include "lang/parser.h"
#include "lang/program.h"

SX_EvalDisplay EvaluateForDisplay(SX_RunState& run, const std::string& source) {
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
    SX_VarPtr value = EvalToVar(run, root);
    if (!value || run.Raised()) {
        out.text = run.errorMessage;
        out.error = true;
    } else {
        out.text = ValueDisplayText(*value);
    }
    value.reset();
    run.ClearErrorRecord();
    // What the evaluation bound or replaced belongs to the variables it was given.
    run.SyncBorrowedScope();
    run.stackLimit = runLimit;
    return out;
}
