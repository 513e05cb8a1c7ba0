/*
 * Evaluates arguments from left to right, stopping at the first failure, and copies a borrowed
 * text only when a later argument could change it.
 */
#include "builtins/args.h"

#include "core/messages.h"
#include "lang/eval.h"
#include "lang/interp.h"

#include <algorithm>

bool EvalTextArg(SX_Interp& in, const SX_ObjNode& node, std::span<const NodePtr> later, SX_TextArg* out) {
    if (!EvalText(in, node, &out->m_text, &out->m_owned)) return false;
    // EvalText leaves m_text at m_owned or at a text held elsewhere; only the latter can go stale.
    bool borrowed = out->m_text != &out->m_owned;
    if (borrowed && std::any_of(later.begin(), later.end(), [](const NodePtr& n) { return n->hasCall; })) {
        out->m_owned = *out->m_text;
        out->m_text = &out->m_owned;
    }
    return true;
}

bool EvalNumberArgs(SX_Interp& in, std::span<const NodePtr> args, double* out) {
    for (size_t i = 0; i < args.size(); ++i)
        if (!EvalNumber(in, *args[i], &out[i])) return false;
    return true;
}

bool RaiseBuiltInError(SX_Interp& in, RunErr e, std::initializer_list<SX_FmtArg> args) {
    RaiseRunError(in, RunText(e, args), in.currentStatement);
    return false;
}
