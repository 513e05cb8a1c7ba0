#pragma once
// SX_EvalContext: the run state the Expression Evaluator computes in, held for as long as the
// context lives. While a program is paused it is the paused program's own, so its variables
// and the bindings of the call it waits in can be read; while the run thread is idle it is an
// evaluation opened there, which keeps the thread waiting until the context ends.

#include "engine/runhost_iface.h"

#include <memory>

class SX_AArray;
class SX_RunState;
class SX_RunThread;
struct SX_EvaluateRequest;

class SX_EvalContext {
public:
    // An idle evaluation works on [variables] (the last run's, left with their owner), or on
    // a new empty table when null.
    SX_EvalContext(SX_RunThread& thread, SX_AArray* variables);
    ~SX_EvalContext();
    SX_EvalContext(const SX_EvalContext&) = delete;
    SX_EvalContext& operator=(const SX_EvalContext&) = delete;

    // Null while a program runs (or the thread is busy otherwise): nothing may be evaluated.
    SX_RunState* run() const { return m_run; }

private:
    SX_RunThread& m_thread;
    SX_HeadlessHost m_host;
    std::unique_ptr<SX_EvaluateRequest> m_request; // lives until the thread lets go of it
    SX_RunState* m_run = nullptr;
};
