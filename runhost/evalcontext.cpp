#include "runhost/evalcontext.h"

#include "core/messages.h"
#include "engine/runstate.h"
#include "runhost/runthread.h"

#include <utility>

namespace {

// The user-interface side's polling interval for the run thread.
constexpr auto kUiPoll = std::chrono::milliseconds(10);

} // namespace

struct SX_EvalContext::Job {
    std::string source;
    Clock::time_point deadline;
    SX_EvalDisplay shown;
    bool done = false;                     // written on the run thread, under the lock
    std::optional<std::string> endMessage; // the end asked for
    bool endPosted = false;
};

SX_EvalContext::SX_EvalContext(SX_RunThread& thread, SX_AArray* variables, const SX_EvalBounds& bounds,
                               SX_RunHost* host)
    : m_thread(thread), m_bounds(bounds) {
    if (thread.state() == RunThreadState::Idle) {
        m_request = std::make_unique<SX_EvaluateRequest>();
        m_request->host = host ? host : &m_host;
        m_request->variables = variables;
        thread.PostEvaluate(*m_request);
        m_run = m_request->run;
    } else {
        m_run = thread.pausedRun();
    }
}

SX_EvalContext::~SX_EvalContext() {
    {
        std::unique_lock lock(m_mutex);
        m_next.reset();
        if (m_job) EndJob(RunText(RunErr::EvaluationStopped));
        // The run thread still uses the job and this context until the job has ended.
        m_changed.wait(lock, [this] { return !m_job || m_job->done; });
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_watch.joinable()) m_watch.join();
    if (!m_request) return;
    m_request->done.Set();
    // The thread still uses the request and the host until it has closed the evaluation.
    while (m_thread.state() == RunThreadState::Evaluating)
        std::this_thread::sleep_for(kUiPoll);
}

void SX_EvalContext::Start(const std::string& source) {
    std::lock_guard lock(m_mutex);
    if (m_job && !m_job->done) {
        // What the job would show is not wanted any more.
        m_next = source;
        EndJob(RunText(RunErr::EvaluationStopped));
        return;
    }
    Launch(source);
}

std::optional<SX_EvalDisplay> SX_EvalContext::Poll() {
    std::lock_guard lock(m_mutex);
    if (!m_job || !m_job->done) return std::nullopt;
    if (m_next) {
        Launch(*std::exchange(m_next, std::nullopt));
        return std::nullopt;
    }
    SX_EvalDisplay shown = std::move(m_job->shown);
    m_job.reset();
    return shown;
}

void SX_EvalContext::Stop() {
    std::lock_guard lock(m_mutex);
    if (m_job) EndJob(RunText(RunErr::EvaluationStopped));
}

void SX_EvalContext::Launch(std::string source) {
    auto job = std::make_shared<Job>();
    job->source = std::move(source);
    job->deadline = Clock::now() + std::chrono::milliseconds(m_bounds.milliseconds);
    m_job = job;
    if (!m_watch.joinable()) m_watch = std::thread([this] { Watch(); });
    SX_RunState* run = m_run;
    const bool posted = run && m_thread.PostTask([this, job, run] {
        SX_EvalDisplay shown = EvaluateForDisplay(*run, job->source, m_bounds);
        std::lock_guard lock(m_mutex);
        // An end asked for too late stays no longer than the job.
        run->requests.DiscardIf(UiRequestKind::EndEvaluation);
        job->shown = std::move(shown);
        job->done = true;
        // Told with the lock held: once the job is seen done, the context may go at once.
        m_changed.notify_all();
    });
    if (!posted) job->done = true; // shows nothing
    m_changed.notify_all();
}

void SX_EvalContext::EndJob(std::string message) {
    if (m_job->done || m_job->endMessage) return;
    m_job->endMessage = std::move(message);
    // A program's dialog (form()) that the evaluation waits on closes as if cancelled.
    m_run->host.CloseDialogs();
    PostEnd();
}

bool SX_EvalContext::PostEnd() {
    Job& job = *m_job;
    if (job.done || !job.endMessage) return false;
    if (!job.endPosted)
        job.endPosted = m_run->requests.Post({UiRequestKind::EndEvaluation, nullptr, false, *job.endMessage});
    // A request of the program in the slot (its Stop) is served first; this one is asked again.
    return !job.endPosted;
}

void SX_EvalContext::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_closing) {
        if (!m_job || m_job->done) {
            m_changed.wait(lock);
            continue;
        }
        if (Clock::now() >= m_job->deadline) EndJob(RunText(RunErr::EvaluationTime, {m_bounds.milliseconds}));
        if (PostEnd())
            m_changed.wait_for(lock, kUiPoll);
        else if (m_job->endMessage)
            m_changed.wait(lock); // until the job has ended
        else
            // A copy: wait_until holds what it is given, and the job may go while it waits.
            m_changed.wait_until(lock, Clock::time_point(m_job->deadline));
    }
}
