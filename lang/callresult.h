#pragma once
// The number node a user function's Return hands to its caller, and its reuse: a call that
// returns a number then allocates no node.

#include "lang/node.h"

// A number node, reusing the current thread's spare one when there is one.
NodePtr NumberResult(double number);
// Gives back a result node its caller has read; only a bare number node is kept.
void RecycleResult(NodePtr node);
