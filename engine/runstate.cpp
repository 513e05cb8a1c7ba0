#include "engine/runstate.h"

#include "lang/program.h"
#include "platform/event.h"

bool SX_UiRequestSlot::Post(SX_UiRequest request) {
    std::lock_guard lock(m_mutex);
    if (m_pending.load(std::memory_order_relaxed)) return false;
    m_request = std::move(request);
    m_pending.store(true, std::memory_order_release);
    return true;
}

bool SX_UiRequestSlot::Peek(UiRequestKind* kind) {
    std::lock_guard lock(m_mutex);
    if (!m_pending.load(std::memory_order_relaxed)) return false;
    *kind = m_request.kind;
    return true;
}

bool SX_UiRequestSlot::Take(SX_UiRequest* request) {
    std::lock_guard lock(m_mutex);
    if (!m_pending.load(std::memory_order_relaxed)) return false;
    *request = std::move(m_request);
    m_request = {UiRequestKind::Stop, nullptr};
    m_pending.store(false, std::memory_order_release);
    return true;
}

void SX_UiRequestSlot::Discard() {
    SX_UiRequest request{UiRequestKind::Stop, nullptr};
    if (Take(&request) && request.event) request.event->Set();
}

SX_RunState::SX_RunState(SX_Environment& e, SX_RunHost& h, SX_Clock& c, const SX_Preferences& p)
    : env(e), host(h), clock(c), prefs(p), scope(std::make_unique<SX_AArray>()) {}

SX_RunState::~SX_RunState() = default;

void SX_RunState::ServeRequest(const SX_Statement& statement) {
    SX_UiRequest request{UiRequestKind::Stop, nullptr};
    if (!requests.Take(&request)) return;
    switch (request.kind) {
    case UiRequestKind::Stop: RaiseRunEnd(*this, RunErrorKind::Stopped, &statement); return;
    case UiRequestKind::ShowDrawing:
        if (startMirroring) startMirroring();
        return;
    case UiRequestKind::Pause: {
        pausedAt = &statement;
        if (startMirroring) startMirroring();
        if (!request.event) return;
        host.OnPaused(*request.event);
        request.event->Wait();
        if (request.event == debugPauseEvent) debugPauseEvent.reset();
        host.OnResumed();
        pausedAt = nullptr;
        return;
    }
    }
}

void RaiseRunError(SX_RunState& run, std::string message, const SX_Statement* statement) {
    if (run.errorRaised) return;
    run.errorMessage = std::move(message);
    run.errorKind = RunErrorKind::RunTime;
    if (!run.errorStatement) run.errorStatement = const_cast<SX_Statement*>(statement);
    run.errorRaised = true;
    if (!run.scopeSnapshot) run.scopeSnapshot = run.scope->Copy();
}

void RaiseRunEnd(SX_RunState& run, RunErrorKind kind, const SX_Statement* statement) {
    if (run.errorRaised) return;
    RaiseRunError(run, {}, statement);
    run.errorKind = kind;
}

SX_SourceRange SourceRangeOf(const SX_Statement& statement) {
    SX_SourceRange range;
    if (statement.owner && statement.owner->sourceName) range.sourceName = *statement.owner->sourceName;
    range.from = statement.sourceOffset;
    range.to = statement.sourceOffset + statement.sourceLength;
    return range;
}
