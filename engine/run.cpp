/*
 * Sets the stack limit, unless one is set, and the memory budget, then runs the startup call and
 * the program.
 */
#include "engine/run.h"

#include "core/budget.h"
#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/program.h"

void RunProgramStatements(SX_RunState& run, SX_Program& program, std::unique_ptr<SX_Program>& startupCall) {
    if (!run.stackLimit) run.stackLimit = CurrentStackLimit();
    // Declared before the startup call, so the budget spans both runs.
    SX_MemoryBudget budget(run.prefs.MemoryLimitBytes(),
                           [&run](int64_t reached) { RaiseMemoryError(run, reached); });
    if (run.env.FindFunction(kStartupFunction)) {
        if (!startupCall)
            startupCall = MakeProgram(run.env, std::nullopt, std::string(kStartupFunction) + "()", true);
        (void)RunFrom(run, *startupCall, 0);
    }
    // An error in the startup call keeps the program from starting.
    if (!run.Raised()) (void)RunFrom(run, program, 0);
}
