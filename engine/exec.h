#pragma once
// The statements' half of the registration list, and the executors of the statements that wait
// or end a run: Halt, Pause and Debug. Control flow is the language's (lang/flow.h); the drawing
// statements' executors are in drawing.h and sound.h.

#include "lang/cmdtable.h"
#include "lang/flow.h"

class SX_RunState;
class SX_Statement;

// Every statement with its executor, in help-menu order (statements.cpp).
void RegisterStatements(SX_CommandRegistrar& registrar);

Flow DoHalt(SX_RunState& run, SX_Statement& s);
Flow DoPause(SX_RunState& run, SX_Statement& s);
Flow DoDebug(SX_RunState& run, SX_Statement& s);
