#pragma once
// One expression typed by the user, read and computed in a run's context: what the Expression
// Evaluator and `sxrun --eval` show.

#include <cstdint>
#include <optional>
#include <string>

class SX_RunState;

struct SX_EvalDisplay {
    bool parsed = false;
    std::string interpretation; // the canonical form of the parse tree, when it parsed
    std::string text;           // the value's text, or the error's
    bool error = false;
};

// How far one evaluation may go: what it computes is shown at once, so an expression that runs
// on (an endless loop in exec()) ends with a message instead of holding the user.
struct SX_EvalBounds {
    int64_t statements = 10'000'000;
    int64_t milliseconds = 1000; // kept by whoever waits for the evaluation (SX_Evaluator)
};

// Parses [source] and evaluates it in [run] on the calling thread, within [bounds.statements]
// and a memory budget of its own (the run's limit), so an evaluation that outgrows either
// leaves the program it looks into as it was. An EndEvaluation request (or a Stop) posted to
// the run ends it with the request's message. The run's error record is cleared before and
// after, so an evaluation inside a paused program leaves the program as it was; an empty source
// shows nothing.
SX_EvalDisplay EvaluateForDisplay(SX_RunState& run, const std::string& source,
                                  const SX_EvalBounds& bounds = {});

// Evaluations done elsewhere, one at a time, for a caller that goes on answering its user
// meanwhile: the Expression Evaluator (on the run thread, runhost/evalcontext.h) or a test.
class SX_Evaluator {
public:
    virtual ~SX_Evaluator() = default;
    // Starts evaluating [source]; an evaluation still going on is ended, and what it would have
    // shown is dropped.
    virtual void Start(const std::string& source) = 0;
    // What the evaluation started last shows, once it has ended; nothing before, and nothing
    // again after.
    virtual std::optional<SX_EvalDisplay> Poll() = 0;
    // Polls until there is something to show or [ms] milliseconds have passed.
    std::optional<SX_EvalDisplay> WaitFor(int64_t ms);
};
