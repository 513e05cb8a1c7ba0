// Environment queries: the time since the environment started, and the statement being
// executed (its source name and line).

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "lang/statement.h"
#include "platform/clock.h"

#include <memory>
#include <string>

bool BI_seconds(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    // The clock starts with the application.
    return ReturnNumber(out, double(run.clock.NowMs()) / 1000.0);
}

namespace {

// The source name of the running statement: empty for code made by exec() and when no
// statement runs.
std::string CurrentSourceName(const SX_RunState& run) {
    const SX_Statement* s = run.currentStatement;
    if (!s || !s->owner || !s->owner->sourceName) return {};
    return *s->owner->sourceName;
}

// The running statement's line number: that of its last physical line (from 1), as a
// continued statement is numbered; 0 when no statement runs.
int CurrentLine(const SX_RunState& run) {
    return run.currentStatement ? run.currentStatement->lineNumber + 1 : 0;
}

} // namespace

bool BI_this(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    auto list = std::make_unique<SX_List>();
    list->Push(SX_Var::MakeString(CurrentSourceName(run)));
    list->Push(SX_Var::MakeNumber(CurrentLine(run)));
    return ReturnList(out, std::move(list));
}

bool BI_this0(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnText(out, CurrentSourceName(run));
}

bool BI_this1(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, CurrentLine(run));
}
