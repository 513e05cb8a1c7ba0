#pragma once
// Running one program in a run state: the startup call, then the program itself.

#include <memory>

class SX_Program;
class SX_RunState;

// Name of the function that every run calls first when the startup library defines it.
inline constexpr const char* kStartupFunction = "_SX_startup";

// Runs [program] from its first statement after the startup call, on the current thread
// (which should have a large stack; see engine/stack.h). [startupCall] keeps the compiled
// startup call from run to run; it is compiled the first time it is needed.
void RunProgramStatements(SX_RunState& run, SX_Program& program, std::unique_ptr<SX_Program>& startupCall);
