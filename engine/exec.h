#pragma once
// Statement execution: DoOneLine runs one statement and answers the index of the next one of
// its list (kStopList to stop running the list). Block statements run their bodies through
// RunBlock, so a nested program runs as nested calls. Errors are never thrown: they go into
// the run state's record, and every loop checks it after each statement.

#include "lang/cmdtable.h"

class SX_Program;
class SX_RunState;
class SX_Statement;

int DoOneLine(SX_RunState& run, SX_Statement& statement);

enum class BreakRule { Obey, Ignore };

// Runs [program] from [first] while the index stays below [end]; stops at an error, a pending
// return value and (unless told to ignore it) a Break. Answers where it stopped.
int RunBlock(SX_RunState& run, SX_Program& program, int first, int end,
             BreakRule breakRule = BreakRule::Obey);

// The first index after [statement]'s body, computed once and cached.
int BodyEnd(SX_Statement& statement);

// Executes a drawing statement and answers the next index. The engine's drawing modules
// provide them; a missing one means the statement is not part of this build.
using StatementExecutor = int (*)(SX_RunState& run, SX_Statement& statement);
StatementExecutor FindStatementExecutor(Opcode opcode);
