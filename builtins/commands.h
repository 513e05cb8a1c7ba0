#pragma once
// The language's whole vocabulary: the registration list of every statement (engine) and
// built-in (here), and the command table made from it, which environments are given.

#include "lang/cmdtable.h"

// Runs the registration list: 32 statements, then 82 built-ins, in menu order.
void RegisterCommands(SX_CommandRegistrar& registrar);

// The command table of the registration list, built on first use and never changed afterwards.
const CmdTable& TheCmdTable();
