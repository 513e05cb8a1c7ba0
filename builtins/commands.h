#pragma once
// The language's whole vocabulary: the registration list of every statement (engine) and
// built-in (here), and the command table made from it, which environments are given.

#include "lang/cmdtable.h"

// How many statements and built-ins the registration list holds. Whatever counts them (tests, the
// help menus' item ids) reads these; a test holds them to the list.
inline constexpr int kStatementCount = 32;
inline constexpr int kBuiltInCount = 82;

// Runs the registration list: the statements, then the built-ins, in menu order.
void RegisterCommands(SX_CommandRegistrar& registrar);

// The command table of the registration list, built on first use and never changed afterwards.
const CmdTable& TheCmdTable();
