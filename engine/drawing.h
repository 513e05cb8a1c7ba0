#pragma once
// The executors of the drawing statements (the rows of statements.cpp) and what they share: the
// colour reader of Color, Fill and Clear, and their run-time errors.

#include "core/format.h"
#include "core/messages.h"
#include "lang/interp.h"
#include "lang/node.h"
#include "platform/drawtypes.h"

#include <initializer_list>
#include <span>

class SX_RunState;
class SX_Statement;

// movement.cpp: pens, movement and line drawing.
Flow DoForward(SX_RunState& run, SX_Statement& s);
Flow DoBackward(SX_RunState& run, SX_Statement& s);
Flow DoLeft(SX_RunState& run, SX_Statement& s);
Flow DoRight(SX_RunState& run, SX_Statement& s);
Flow DoCircle(SX_RunState& run, SX_Statement& s);
Flow DoStraight(SX_RunState& run, SX_Statement& s);
Flow DoGoto(SX_RunState& run, SX_Statement& s);
Flow DoUp(SX_RunState& run, SX_Statement& s);
Flow DoDown(SX_RunState& run, SX_Statement& s);
Flow DoWidth(SX_RunState& run, SX_Statement& s);
Flow DoColor(SX_RunState& run, SX_Statement& s);
// penstmt.cpp: the Pen statement and its options.
Flow DoPen(SX_RunState& run, SX_Statement& s);
// shapes.cpp: fills, patterns, the background and curves.
Flow DoFill(SX_RunState& run, SX_Statement& s);
Flow DoPattern(SX_RunState& run, SX_Statement& s);
Flow DoClear(SX_RunState& run, SX_Statement& s);
Flow DoCurve(SX_RunState& run, SX_Statement& s);
// picturestmt.cpp: Picture blocks.
Flow DoPicture(SX_RunState& run, SX_Statement& s);
// text.cpp: Print.
Flow DoPrint(SX_RunState& run, SX_Statement& s);

// Reads a colour from [args]: one list of three numbers, or three numbers, each 0 to 1. False
// after recording the error.
[[nodiscard]] bool ReadColour(SX_RunState& run, const SX_Statement& s, std::span<const NodePtr> args,
                              SX_Rgb* out);

// Ends a statement whose argument failed to evaluate; one that recorded nothing records an
// empty message, so the run cannot go on as if the statement had worked.
Flow EvalFailed(SX_RunState& run, const SX_Statement& s);

// Records Run Time Errors [index] with [args] against [s]; answers the statement's "stop".
Flow RaiseDrawingError(SX_RunState& run, const SX_Statement& s, RunErr e,
                       std::initializer_list<SX_FmtArg> args = {});
