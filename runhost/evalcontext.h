#pragma once
// SX_EvalContext: where the Expression Evaluator computes, held for as long as the context
// lives. While a program is paused it is the paused program's own run state, so its variables
// and the bindings of the call it waits in can be read; while the run thread is idle it is an
// evaluation opened there, which keeps the thread waiting until the context ends. Either way
// the run thread does the evaluations where it waits, and the user interface goes on meanwhile:
// each evaluation is bounded by statements and memory (engine/evaluation.h) and by time, which
// the context keeps on a thread of its own, and a new one ends the one before.

#include "engine/evaluation.h"
#include "engine/runhost_iface.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class SX_AArray;
class SX_RunState;
class SX_RunThread;
struct SX_EvaluateRequest;

class SX_EvalContext final : public SX_Evaluator {
public:
    // An idle evaluation works on [variables] (the last run's, left with their owner), or on
    // a new empty table when null; [host] answers what it asks (form(), keys), nobody when null.
    SX_EvalContext(SX_RunThread& thread, SX_AArray* variables, const SX_EvalBounds& bounds = {},
                   SX_RunHost* host = nullptr);
    // Ends the evaluation going on and waits for it, then lets the run thread go.
    ~SX_EvalContext() override;
    SX_EvalContext(const SX_EvalContext&) = delete;
    SX_EvalContext& operator=(const SX_EvalContext&) = delete;

    // Null while a program runs (or the thread is busy otherwise): nothing may be evaluated.
    SX_RunState* run() const { return m_run; }

    void Start(const std::string& source) override;
    std::optional<SX_EvalDisplay> Poll() override;
    // Ends the evaluation going on; it shows that it was stopped. Any thread may ask.
    void Stop();

private:
    struct Job;
    using Clock = std::chrono::steady_clock;

    // With the lock held: starts [source] on the run thread.
    void Launch(std::string source);
    // With the lock held: asks the evaluation going on to end, showing [message].
    void EndJob(std::string message);
    // Posts the end asked for until the evaluation has taken it; answers whether one is due.
    bool PostEnd();
    void Watch();

    SX_RunThread& m_thread;
    const SX_EvalBounds m_bounds;
    SX_HeadlessHost m_host;
    std::unique_ptr<SX_EvaluateRequest> m_request; // lives until the thread lets go of it
    SX_RunState* m_run = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<Job> m_job;        // going on, or ended and not yet polled
    std::optional<std::string> m_next; // to start once the job has ended
    bool m_closing = false;
    std::thread m_watch; // ends a job at its time bound; from the first job on
};
