#pragma once
// Calls of user functions that only compute numbers, run without the general call machinery.
//
// A function qualifies when its parameters are plain names and its body holds only If, ElsIf,
// Else, Return of an expression, and assignments to its own parameters, over number literals,
// names, the numeric operators and calls of user functions. Such a call changes nothing outside
// itself: its parameters live in slots on the C++ stack and the scope is never touched.
//
// Because the call leaves no trace, the fast path may give up at any point (a name that does
// not hold a number, a division by zero, a callee that does not qualify, a request of the user
// interface, a run at a slower pace, the nesting or stack limits) and the caller simply makes
// the same call the general way, which then does and reports exactly what it always did.

#include "lang/node.h"

class SX_RunState;

// Makes the call [call] (a user call node) on the fast path: true with its number in [out];
// false when the call must be made the general way (nothing has changed then).
[[nodiscard]] bool TryFastCall(SX_RunState& run, const SX_ObjNode& call, double* out);

// Turns the fast path off and on, for tests that compare it with the general one.
void SetFastCallsEnabled(bool enabled);
