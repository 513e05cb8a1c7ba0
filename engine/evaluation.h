#pragma once
// One expression typed by the user, read and computed in a run's context: what the Expression
// Evaluator and `sxrun --eval` show.

#include <string>

class SX_RunState;

struct SX_EvalDisplay {
    bool parsed = false;
    std::string interpretation; // the canonical form of the parse tree, when it parsed
    std::string text;           // the value's text, or the error's
    bool error = false;
};

// Parses [source] and evaluates it in [run] on the calling thread. The run's error record is
// cleared before and after, so an evaluation inside a paused program leaves the program as it
// was; an empty source shows nothing.
SX_EvalDisplay EvaluateForDisplay(SX_RunState& run, const std::string& source);
