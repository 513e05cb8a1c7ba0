#include "runhost/evalcontext.h"

#include "runhost/runthread.h"

#include <chrono>
#include <thread>

namespace {

// The user-interface side's polling interval for the run thread.
constexpr auto kUiPoll = std::chrono::milliseconds(10);

} // namespace

SX_EvalContext::SX_EvalContext(SX_RunThread& thread, SX_AArray* variables) : m_thread(thread) {
    if (thread.state() == RunThreadState::Idle) {
        m_request = std::make_unique<SX_EvaluateRequest>();
        m_request->host = &m_host;
        m_request->variables = variables;
        thread.PostEvaluate(*m_request);
        m_run = m_request->run;
        return;
    }
    m_run = thread.pausedRun();
}

SX_EvalContext::~SX_EvalContext() {
    if (!m_request) return;
    m_request->done.Set();
    // The thread still uses the request and the host until it has closed the evaluation.
    while (m_thread.state() == RunThreadState::Evaluating)
        std::this_thread::sleep_for(kUiPoll);
}
