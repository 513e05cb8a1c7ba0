/*
 * Carries requests from the user-interface thread to the run thread and serves them between
 * statements. A request enters a slot for one, guarded by a mutex, whose flag the run thread can
 * read without locking. BeforeStatement shows or delays the statement as the pace asks, then
 * ServeRequest peeks at the slot, decides whether the request is due, takes it and acts on it. A
 * pause blocks the run thread there until its event is set. Between BeginEvaluation and
 * EndEvaluation the pace is ignored, statements are counted against a limit, and a Stop or a step
 * stays in the slot for the program.
 */
#include "engine/runstate.h"

#include "core/budget.h"
#include "core/messages.h"
#include "engine/canvas.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

#include <algorithm>
#include <chrono>
#include <utility>

bool SX_UiRequestSlot::Post(SX_UiRequest request) {
    std::lock_guard lock(m_mutex);
    if (m_pending.load(std::memory_order_relaxed)) return false;
    m_request = std::move(request);
    m_pending.store(true, std::memory_order_release);
    // Counts posts and never goes down when a request is taken, so a sleeper can tell a new
    // request from one that was already pending.
    ++m_posts;
    m_posted.notify_all();
    return true;
}

uint64_t SX_UiRequestSlot::Posts() {
    std::lock_guard lock(m_mutex);
    return m_posts;
}

void SX_UiRequestSlot::WaitForPostSince(uint64_t posts, int64_t ms) {
    std::unique_lock lock(m_mutex);
    // A new request ends the wait; one left pending (a step served deeper) does not.
    m_posted.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_posts != posts; });
}

bool SX_UiRequestSlot::Peek(UiRequestKind* kind, bool* step, SX_StepKind* stepKind) {
    std::lock_guard lock(m_mutex);
    if (!m_pending.load(std::memory_order_relaxed)) return false;
    *kind = m_request.kind;
    if (step) *step = m_request.step;
    if (stepKind) *stepKind = m_request.stepKind;
    return true;
}

bool SX_UiRequestSlot::PostOverStep(SX_UiRequest request) {
    std::lock_guard lock(m_mutex);
    // A replaced step leaves the flag set throughout; only the higher post count tells a sleeper
    // that something new has come.
    if (m_pending.load(std::memory_order_relaxed) && !m_request.step) return false;
    m_request = std::move(request);
    m_pending.store(true, std::memory_order_release);
    ++m_posts;
    m_posted.notify_all();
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

void SX_UiRequestSlot::DiscardIf(UiRequestKind kind) {
    // Test and removal share one lock, so a request of another kind posted meanwhile cannot be
    // dropped by mistake. Unlike Discard, this signals no event.
    std::lock_guard lock(m_mutex);
    if (!m_pending.load(std::memory_order_relaxed) || m_request.kind != kind) return;
    m_request = {UiRequestKind::Stop, nullptr};
    m_pending.store(false, std::memory_order_release);
}

std::shared_ptr<SX_Event> SX_PauseEvent::Current() {
    std::lock_guard lock(m_mutex);
    return m_event;
}

std::shared_ptr<SX_Event> SX_PauseEvent::CreateIfNone() {
    std::lock_guard lock(m_mutex);
    if (m_event) return nullptr;
    m_event = std::make_shared<SX_Event>();
    return m_event;
}

std::shared_ptr<SX_Event> SX_PauseEvent::Replace(std::shared_ptr<SX_Event> next) {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_event, std::move(next));
}

void SX_PauseEvent::ForgetIf(const std::shared_ptr<SX_Event>& event) {
    std::lock_guard lock(m_mutex);
    // Compared by identity: an event that Replace has put in since then stays.
    if (m_event == event) m_event.reset();
}

int32_t SX_OpenFiles::Add(std::FILE* file) {
    int32_t handle = m_next++;
    m_files[handle] = file;
    return handle;
}

std::FILE* SX_OpenFiles::Find(int32_t handle) const {
    auto it = m_files.find(handle);
    return it == m_files.end() ? nullptr : it->second;
}

bool SX_OpenFiles::Close(int32_t handle) {
    auto it = m_files.find(handle);
    if (it == m_files.end()) return false;
    std::FILE* file = it->second;
    // The handle goes before the close is tried, so even after a failed fclose CloseAll cannot
    // close the same stream twice.
    m_files.erase(it);
    return std::fclose(file) == 0;
}

void SX_OpenFiles::CloseAll() {
    for (auto& [handle, file] : m_files)
        std::fclose(file);
    m_files.clear();
}

// The host, clock and preferences are kept by reference and must outlive the run. The tracer
// setting is copied, so a pen can turn it on for this run without changing the preferences.
SX_RunState::SX_RunState(SX_Environment& e, SX_RunHost& h, SX_Clock& c, const SX_Preferences& p)
    : SX_Interp(e, p.limits), host(h), clock(c), prefs(p), penTracer(p.penTracer) {}

// Defined here because the unique_ptr members need the complete sound and graphics types, which
// the header only declares.
SX_RunState::~SX_RunState() = default;

void SX_RunState::SetPace(RunPace next) {
    m_pace.store(next, std::memory_order_relaxed);
    Watch(kWatchPace, next != RunPace::Full);
}

void SX_RunState::ShowCompileError(const std::string& message, const SX_SourceRange& where) {
    host.ShowCompileError(message, where);
}

void SX_RunState::ShowRunError(RunErrorKind kind, const std::string& message, const SX_SourceRange& where) {
    host.ShowRunError(kind, message, where);
}

void SX_RunState::ForgetStatementsOf(const SX_Program& program) {
    // pausedAt is a bare pointer into a program's statements, so it is cleared before it can
    // dangle; a statement of another program is left alone.
    if (const SX_Statement* at = pausedAt; at && at->owner == &program) pausedAt = nullptr;
}

void SX_RunState::Sleep(int64_t ms, uint64_t postsSeen) {
    if (ms <= 0) return;
    if (clock.IsVirtual()) {
        clock.SleepMs(ms);
    } else if (watched.load(std::memory_order_relaxed) & kWatchTurns) {
        // The user interface shares the run's thread and posts only during the clock's own
        // waits: the wait goes in short pieces, and a request posted meanwhile ends it.
        constexpr int64_t kPieceMs = 10;
        const int64_t end = clock.NowMs() + ms;
        // What is left is read from the clock again after each piece, so a late wake-up does not
        // add up: of 25 ms, a first piece that took 12 leaves 13, not 15.
        for (int64_t left = ms; left > 0 && requests.Posts() == postsSeen; left = end - clock.NowMs())
            clock.SleepMs(std::min(left, kPieceMs));
    } else {
        requests.WaitForPostSince(postsSeen, ms);
    }
}

void SX_RunState::ServeRequest(const SX_Statement& statement) {
    UiRequestKind kind;
    bool step = false;
    SX_StepKind stepKind = SX_StepKind::Over;
    if (!requests.Peek(&kind, &step, &stepKind)) return;
    if (evaluating()) {
        // A Stop ends an evaluation as well, but is left for the program it looks into, and so
        // is a Single Step.
        if (kind == UiRequestKind::Stop) {
            StopEvaluation(RunText(RunErr::EvaluationStopped), statement);
            return;
        }
        if (step) return;
    } else if (step) {
        // After a pause at statement depth 3 and call depth 2, Over is served at statement depth 3
        // or less and Out at call depth 1 or less. Until then the step stays in the slot.
        const bool arrived = stepKind == SX_StepKind::Into  ? true
                             : stepKind == SX_StepKind::Out ? callDepth() < pausedCallDepth
                                                            : statementDepth <= pausedDepth;
        if (!arrived) return;
    }
    // The slot was unlocked after the peek, so a Stop may have replaced a step, or the request may
    // be gone. The request taken here decides, not the kind peeked at.
    SX_UiRequest request{UiRequestKind::Stop, nullptr};
    if (!requests.Take(&request)) return;
    switch (request.kind) {
    case UiRequestKind::Stop:
        RaiseRunEnd(*this, RunErrorKind::Stopped, &statement);
        return;
    case UiRequestKind::ShowDrawing:
        if (startMirroring) startMirroring();
        return;
    case UiRequestKind::Pause: {
        pausedAt = &statement;
        // Both depths outlive the pause, unlike pausedAt: a later step is measured against them.
        pausedDepth = statementDepth;
        pausedCallDepth = callDepth();
        if (startMirroring) startMirroring();
        if (!request.event) return;
        host.OnPaused(*request.event);
        host.AwaitResume(*request.event);
        // Single Step has made a new pause event already; only a spent one is dropped.
        pauseEvent.ForgetIf(request.event);
        host.OnResumed();
        pausedAt = nullptr;
        ++pausesServed;
        return;
    }
    case UiRequestKind::EndEvaluation:
        // Outside an evaluation, one that has ended already.
        if (evaluating()) StopEvaluation(std::move(request.message), statement);
        return;
    }
}

void SX_RunState::BeginEvaluation(int64_t statements) {
    // At least 1, since a limit of 0 is how evaluating() knows that no evaluation goes on.
    m_evaluationLimit = std::max<int64_t>(statements, 1);
    m_evaluationStatements = 0;
    Watch(kWatchEvaluation, true);
}

void SX_RunState::EndEvaluation() {
    m_evaluationLimit = 0;
    Watch(kWatchEvaluation, false);
}

void SX_RunState::StopEvaluation(std::string message, const SX_Statement& statement) {
    // An error already raised keeps its own message.
    if (Raised()) return;
    RaiseRunEnd(*this, RunErrorKind::Stopped, &statement);
    errorMessage = std::move(message);
}

void SX_RunState::BeforeEvaluationStatement(const SX_Statement& statement) {
    // With a limit of 3, statements 1 to 3 pass and the fourth is stopped before it runs.
    if (++m_evaluationStatements > m_evaluationLimit) {
        StopEvaluation(RunText(RunErr::EvaluationStatements, {m_evaluationLimit}), statement);
        return;
    }
    if (requests.Pending()) ServeRequest(statement);
}

int64_t PaceDelayMs(RunPace pace) {
    switch (pace) {
    case RunPace::Fast:
        return 150;
    case RunPace::Slow:
        return 600;
    default:
        return 0;
    }
}

void SX_RunState::BeforeStatement(const SX_Statement& statement) {
    if (watched.load(std::memory_order_relaxed) & kWatchTurns) TakeTurn();
    if (evaluating()) {
        BeforeEvaluationStatement(statement);
        return;
    }
    const RunPace now = noDelay ? RunPace::Full : pace();
    if (now == RunPace::Step) {
        // A pause as Debug makes one, unless a pause or a step is on its way already.
        if (std::shared_ptr<SX_Event> event = pauseEvent.CreateIfNone()) {
            // The pause goes through the slot like one from the user interface and is served at
            // the end of this method. If the slot is taken, the new event must be forgotten, or
            // CreateIfNone would answer null at later statements and they would not pause.
            if (requests.Post({UiRequestKind::Pause, event}))
                host.ShowSource(SourceRangeOf(statement));
            else
                pauseEvent.ForgetIf(event);
        }
    } else if (now != RunPace::Full) {
        host.ShowRunningStatement(SourceRangeOf(statement));
        // Fixed once, so serving a request does not lengthen the wait: at Slow, a drawing request
        // served after 200 ms leaves 400.
        const int64_t end = clock.NowMs() + PaceDelayMs(now);
        for (;;) {
            // Counted before looking: a request posted after the look still ends the wait.
            const uint64_t seen = requests.Posts();
            const uint64_t pauses = pausesServed;
            // A step that is not due yet stays pending; the wait still runs its length, because
            // Sleep watches the post count and not the flag.
            if (requests.Pending()) ServeRequest(statement);
            // The rest of the wait went by in the pause: the statement runs now, so a Single
            // Step asked for in it stops at a later statement, not at this one again.
            if (pausesServed != pauses) return;
            const int64_t left = end - clock.NowMs();
            if (errorRaised || left <= 0) return;
            Sleep(left, seen);
        }
    }
    if (requests.Pending()) ServeRequest(statement);
}

int64_t SX_Preferences::MemoryLimitBytes() const {
    // Widened before the shift: 4096 MB is 4294967296 bytes, too many for 32 bits. Zero and
    // negative settings both give the default.
    return memoryLimitMB > 0 ? int64_t(memoryLimitMB) << 20 : SX_MemoryBudget::DefaultLimit();
}

void SX_RunHost::AwaitResume(SX_Event& resume) {
    resume.Wait();
}

void SX_HeadlessHost::OnPaused(SX_Event& resume) {
    // Set before ServeRequest goes on to AwaitResume, which would otherwise block the run with
    // nobody there to continue it.
    resume.Set();
}
