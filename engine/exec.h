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
// For If and ElsIf: the first index after the whole Else/ElsIf chain that follows the body,
// or -1 when none follows; computed once and cached.
int ChainEnd(SX_Statement& statement);

// The statements' half of the registration list: every statement with its executor, in
// help-menu order (statements.cpp).
void RegisterStatements(SX_CommandRegistrar& registrar);

// The executors of control flow (exec.cpp); the drawing statements' are in drawing.h and
// sound.h. Each answers the index of the next statement, or kStopList.
int DoIf(SX_RunState& run, SX_Statement& s);
int DoElse(SX_RunState& run, SX_Statement& s); // Else or ElsIf outside an If chain
int DoWhile(SX_RunState& run, SX_Statement& s);
int DoRepeat(SX_RunState& run, SX_Statement& s);
int DoBreak(SX_RunState& run, SX_Statement& s);
int DoReturn(SX_RunState& run, SX_Statement& s);
int DoHalt(SX_RunState& run, SX_Statement& s);
int DoPause(SX_RunState& run, SX_Statement& s);
int DoDebug(SX_RunState& run, SX_Statement& s);
int DoLocal(SX_RunState& run, SX_Statement& s);
// Function and Library are declarations: the compiler takes them out of the program, so
// reaching one is an internal error.
int DoDeclaration(SX_RunState& run, SX_Statement& s);
