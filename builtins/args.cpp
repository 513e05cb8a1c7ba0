/*
 * Evaluates built-in arguments left to right, stopping at the first failure, and reports errors
 * through the run state.
 */
#include "builtins/args.h"

#include "core/messages.h"
#include "engine/runstate.h"
#include "lang/eval.h"

#include <algorithm>

bool EvalTextArg(SX_RunState& run, const SX_ObjNode& node, std::span<const NodePtr> later, SX_TextArg* out) {
    if (!EvalText(run, node, &out->m_text, &out->m_owned)) return false;
    bool borrowed = out->m_text != &out->m_owned;
    // Copies before repointing, since m_text is the only link to the variable's string; with no
    // later call it stays borrowed.
    if (borrowed && std::any_of(later.begin(), later.end(), [](const NodePtr& n) { return n->hasCall; })) {
        out->m_owned = *out->m_text;
        out->m_text = &out->m_owned;
    }
    return true;
}

bool EvalNumberArgs(SX_RunState& run, std::span<const NodePtr> args, double* out) {
    // On failure the places before i are already overwritten; empty args succeed.
    for (size_t i = 0; i < args.size(); ++i)
        if (!EvalNumber(run, *args[i], &out[i])) return false;
    return true;
}

NodePtr RaiseBuiltInError(SX_RunState& run, RunErr e, std::initializer_list<SX_FmtArg> args) {
    RaiseRunError(run, RunText(e, args), run.currentStatement);
    return nullptr;
}
