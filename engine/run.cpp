#include "engine/run.h"

#include "engine/runstate.h"
#include "engine/stack.h"
#include "lang/program.h"

void RunProgramStatements(SX_RunState& run, SX_Program& program) {
    run.stackLimit = CurrentStackLimit();
    if (run.env.FindFunction(kStartupFunction)) {
        auto startup = MakeProgram(run.env, std::nullopt, std::string(kStartupFunction) + "()", true);
        (void)RunFrom(run, *startup, 0);
        if (run.errorStatement && run.errorStatement->owner == startup.get()) run.errorStatement = nullptr;
    }
    if (!run.Raised()) (void)RunFrom(run, program, 0);
}
