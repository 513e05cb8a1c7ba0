/*
 * Runs programs, picture work and evaluations on one dedicated thread, which takes messages from a
 * queue in the order posted and finishes each before the next. Callers start it once, post a
 * request they own, and block on that request's events until the thread has reached the point they
 * need. While a program is paused or an evaluation is open the thread takes no messages, but
 * serves small tasks from a second queue instead. The current run is published through m_run under
 * m_runMutex, and the pause, step, stop and pace commands reach it there by leaving requests in
 * it. An atomic state tells other threads which of these phases the thread is in.
 */
#include "runhost/runthread.h"

#include "core/messages.h"
#include "core/wholefile.h"
#include "engine/canvas.h"
#include "engine/inkrecord.h"
#include "engine/run.h"
#include "engine/stack.h"
#include "lang/program.h"

#include <chrono>
#include <pthread.h>
#include <thread>

namespace {

// The protocol's polling intervals.
constexpr auto kUiPoll = std::chrono::milliseconds(10);
constexpr auto kRunPoll = std::chrono::milliseconds(5);

// Takes ownership of the heap-allocated function passed as [self] and deletes it once it has
// returned, so it must come from new and be used for one thread only.
void* ThreadEntry(void* self) {
    (*static_cast<std::function<void()>*>(self))();
    delete static_cast<std::function<void()>*>(self);
    return nullptr;
}

} // namespace

// Forwards to the run request's host and keeps the thread's state in step with pauses.
class SX_RunThread::HostAdapter final : public SX_RunHost {
public:
    HostAdapter(SX_RunThread& thread, SX_RunHost& host) : m_thread(thread), m_host(host) {}
    void ShowCompileError(const std::string& message, const SX_SourceRange& where) override {
        m_host.ShowCompileError(message, where);
    }
    void ShowRunError(RunErrorKind kind, const std::string& message, const SX_SourceRange& where) override {
        m_host.ShowRunError(kind, message, where);
    }
    void ShowSource(const SX_SourceRange& where) override { m_host.ShowSource(where); }
    void ShowRunningStatement(const SX_SourceRange& where) override { m_host.ShowRunningStatement(where); }
    // A paused program does evaluations from the moment the user interface sees it paused.
    void OnPaused(SX_Event& resume) override {
        // Tasks are accepted before the state says Paused. In the other order a caller could see
        // Paused, post a task and have it refused.
        m_thread.BeginServingTasks();
        m_thread.m_state.store(RunThreadState::Paused, std::memory_order_release);
        m_host.OnPaused(resume);
    }
    // Blocks the program inside the pause: the thread does posted tasks until ContinueRun,
    // SingleStepRun or StopRun sets [resume].
    void AwaitResume(SX_Event& resume) override { m_thread.ServeTasksUntil(resume); }
    void OnResumed() override {
        m_thread.m_state.store(RunThreadState::Running, std::memory_order_release);
        m_host.OnResumed();
    }
    void RequestRepaint() override { m_host.RequestRepaint(); }
    std::optional<SX_ClientPoint> PointerPosition() override { return m_host.PointerPosition(); }
    std::optional<std::vector<std::string>>
    AskForm(const std::string& header, const std::vector<std::string>& labels, SX_FormPlace& place) override {
        return m_host.AskForm(header, labels, place);
    }
    std::optional<std::string> AskFileName(const std::string& title, FileDialogKind kind,
                                           const std::string& initialFolder) override {
        return m_host.AskFileName(title, kind, initialFolder);
    }
    void CloseDialogs() override { m_host.CloseDialogs(); }
    void BeforeKeyRead(SX_InputState& input) override { m_host.BeforeKeyRead(input); }
    void PlaySound(std::span<const uint8_t> wave, SoundRepeat repeat) override {
        m_host.PlaySound(wave, repeat);
    }
    void StopSound() override { m_host.StopSound(); }
    bool SoundAudible() override { return m_host.SoundAudible(); }

private:
    SX_RunThread& m_thread;
    SX_RunHost& m_host;
};

SX_RunThread::SX_RunThread(SX_Environment& env, SX_Clock& clock, const SX_Preferences& prefs)
    : m_env(env), m_clock(clock), m_prefs(prefs) {}

SX_RunThread::~SX_RunThread() {
    if (m_started && state() != RunThreadState::Exited) StopRunThread();
}

// Starts the thread and returns only when Loop has left the state None, so the canvases exist and
// messages are served by then. The stack size is set explicitly because programs run on this
// stack, and RunProgram takes its stack limit from it.
void SX_RunThread::Start(int fileFolder) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kRunStackSize);
    // On the heap because the new thread may begin after this function's locals are gone;
    // ThreadEntry deletes it.
    auto* entry = new std::function<void()>([this, fileFolder] {
        ConfineFilesTo(fileFolder);
        Loop();
    });
    int rc = pthread_create(&m_thread, &attr, ThreadEntry, entry);
    pthread_attr_destroy(&attr);
    if (rc != 0) ShowInternalError("SX_RunThread::Start: pthread_create failed %d", {rc});
    m_started = true;
    while (state() == RunThreadState::None)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Also true after a window's program has ended, while its result waits to be taken: Loop keeps the
// state at Paused then, although m_run is already null.
bool SX_RunThread::RunInProgress() const {
    RunThreadState s = state();
    return s == RunThreadState::Running || s == RunThreadState::Paused;
}

// The record holds a bare pointer, so the request must outlive its handling, and its type must be
// the one Loop expects for [code]; std::get throws on a mismatch.
void SX_RunThread::Post(RunThreadMessage code, Record record) {
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back({code, record});
    }
    m_queueChanged.notify_one();
}

// The thread's body: one message at a time until Exit. The canvas set is made and destroyed here,
// on the run thread, and is kept from one run to the next.
void SX_RunThread::Loop() {
    m_surfaces = std::make_unique<SX_CanvasSet>();
    m_state.store(RunThreadState::Idle, std::memory_order_release);
    for (;;) {
        Message message;
        {
            // The lock covers only the taking of the message. Held during the work, it would block
            // each caller of Post for as long as a program runs.
            std::unique_lock lock(m_queueMutex);
            m_queueChanged.wait(lock, [this] { return !m_queue.empty(); });
            message = m_queue.front();
            m_queue.pop_front();
        }
        switch (message.code) {
        case RunThreadMessage::DefinePicture:
        case RunThreadMessage::DeletePictures: {
            auto& task = *std::get<SX_PictureTask*>(message.record);
            m_state.store(message.code == RunThreadMessage::DefinePicture ? RunThreadState::DefiningPicture
                                                                          : RunThreadState::DeletingPictures);
            // The result is stored before the event is set, since the caller's stack holds the
            // task and the caller reads the result as soon as it wakes.
            task.result = task.work();
            task.completed.Set();
            break;
        }
        case RunThreadMessage::Run: {
            auto& request = *std::get<SX_RunRequest*>(message.record);
            m_state.store(RunThreadState::Running, std::memory_order_release);
            request.outcome = RunProgram(request); // signals [started] once the run state exists
            request.done = true;
            // A print run has no window to collect its result, so it signals [finished] and moves
            // on instead of waiting for ReleaseRun.
            if (request.printRun) {
                request.finished.Set();
            } else {
                // The result stays until the RUN window has taken it.
                m_state.store(RunThreadState::Paused, std::memory_order_release);
                // ReleaseRun ends this loop by setting resultTaken. Until then a repaint is asked
                // for about every 5 ms, and no other message is served.
                while (!request.resultTaken) {
                    request.host->RequestRepaint();
                    std::this_thread::sleep_for(kRunPoll);
                }
            }
            // Idle before the request is let go: its owner may post the next run at once.
            m_state.store(RunThreadState::Idle, std::memory_order_release);
            request.released.Set();
            break;
        }
        case RunThreadMessage::Evaluate:
            Evaluate(*std::get<SX_EvaluateRequest*>(message.record));
            break;
        case RunThreadMessage::Exit:
            m_surfaces.reset();
            m_state.store(RunThreadState::Exited, std::memory_order_release);
            return;
        }
        {
            std::lock_guard lock(m_runMutex);
            m_run = nullptr;
        }
        m_state.store(RunThreadState::Idle, std::memory_order_release);
    }
}

// Builds the run state, publishes it, runs the statements, then tears down in a fixed order and
// copies out what the request's owner needs. The run state dies on return, so nothing may keep a
// pointer to it past that.
RunOutcome SX_RunThread::RunProgram(SX_RunRequest& request) {
    // Declared before the run state, which refers to it, so that it is destroyed after it.
    HostAdapter host(*this, *request.host);
    auto run = std::make_unique<SX_RunState>(m_env, host, request.clock ? *request.clock : m_clock, m_prefs);
    run->noDelay = request.printRun;
    run->SetPace(request.pace);
    run->input = &m_input;
    m_input.Reset();
    run->stackLimit = CurrentStackLimit();
    {
        // From here the commands from other threads can find this run. They must hold the same
        // mutex while they use it.
        std::lock_guard lock(m_runMutex);
        m_run = run.get();
    }
    SX_CanvasBinding binding;
    // A print run draws on the printer only when both target and rectangle are given; otherwise it
    // is bound like a window run. For a client area of 640 by 400 the canvas rectangle is then {0,
    // 0, 640, 400}.
    if (request.printRun && request.printTarget && request.printRect) {
        binding.canvasRect = *request.printRect;
        binding.printTarget = request.printTarget;
    } else {
        binding.canvasRect = {0, 0, request.clientWidth, request.clientHeight};
        binding.window = request.windowImage;
        binding.canvas = request.canvas;
        binding.canvasUpToDate = request.canvasUpToDate;
        run->ink = request.ink;
        if (request.ink) request.ink->Clear({request.clientWidth, request.clientHeight});
    }
    BeginRunGraphics(*run, *m_surfaces, binding);
    // Wakes PostRun. It comes after m_run is published and the graphics are bound, so the caller
    // can command the run at once.
    request.started.Set();
    if (onRunStart) onRunStart(*run, request);
    try {
        RunProgramStatements(*run, *request.program, m_startupCall);
    } catch (const SX_Exception& e) {
        ShowExceptionError(e);
    }
    // A run-time error counts as Finished, just as a run that raised nothing does. Only the kind
    // Stopped gives Stopped, and whatever else was raised gives Halted.
    const RunOutcome outcome = !run->Raised() || run->errorKind == RunErrorKind::RunTime
                                   ? RunOutcome::Finished
                               : run->errorKind == RunErrorKind::Stopped ? RunOutcome::Stopped
                                                                         : RunOutcome::Halted;
    if (onRunEnd) onRunEnd(*run, request);
    run->CloseOpenFiles();
    EndRunGraphics(*run);
    if (run->sounds) host.StopSound();
    // These flags and the result below are copied because the run state is destroyed when this
    // function returns.
    request.usedAnimation = run->usedAnimation;
    request.usedInput = run->usedInput;
    // A request nobody will serve any more is dropped, and so is the pause event, so Pause and
    // Debug work again in the next run.
    run->requests.Discard();
    run->pauseEvent.Forget();
    request.result = CollectRunResult(*run);
    {
        // Unpublished under the lock before the run state is destroyed: a command holding the
        // mutex finishes with a live run, and a later one finds null.
        std::lock_guard lock(m_runMutex);
        m_run = nullptr;
    }
    return outcome;
}

// Sets up a run state for evaluations and then only serves tasks until [done] is set. It is not
// published in m_run, so pause and stop don't reach it, and request.run is valid only until this
// function returns.
void SX_RunThread::Evaluate(SX_EvaluateRequest& request) {
    m_state.store(RunThreadState::Evaluating, std::memory_order_release);
    auto run = std::make_unique<SX_RunState>(m_env, *request.host, m_clock, m_prefs);
    // The evaluation works on the RUN document's variables, which stay the document's.
    if (request.variables) run->BorrowScope(*request.variables);
    request.run = run.get();
    // Before [ready] is signalled, so that the first task posted after PostEvaluate returns is
    // accepted.
    BeginServingTasks();
    request.ready.Set();
    ServeTasksUntil(request.done);
}

void SX_RunThread::BeginServingTasks() {
    std::lock_guard lock(m_taskMutex);
    m_servingTasks = true;
}

// Does posted tasks on this thread until [event] is set, then does those still queued and closes
// the queue. Tasks run without m_taskMutex held, so further ones can be posted meanwhile.
void SX_RunThread::ServeTasksUntil(SX_Event& event) {
    for (;;) {
        // Looked at first: a task posted before the event was set is still done.
        const bool ending = event.IsSet();
        std::function<void()> task;
        while (TakeTask(ending, &task))
            task();
        if (ending) return;
        std::unique_lock lock(m_taskMutex);
        // Setting [event] doesn't notify this condition, so the wait is limited to 5 ms; that
        // bounds how late the end is noticed.
        m_taskPosted.wait_for(lock, kRunPoll, [this] { return !m_tasks.empty(); });
    }
}

// Finding the queue empty and closing it happen under one lock. PostTask checks under the same
// lock, so a task is either accepted and done or refused, but never left behind.
bool SX_RunThread::TakeTask(bool ending, std::function<void()>* task) {
    std::lock_guard lock(m_taskMutex);
    if (m_tasks.empty()) {
        if (ending) m_servingTasks = false;
        return false;
    }
    *task = std::move(m_tasks.front());
    m_tasks.pop_front();
    return true;
}

// False means the thread is not serving tasks and [task] was dropped; the caller must then do the
// work another way.
bool SX_RunThread::PostTask(std::function<void()> task) {
    {
        std::lock_guard lock(m_taskMutex);
        if (!m_servingTasks) return false;
        m_tasks.push_back(std::move(task));
    }
    m_taskPosted.notify_one();
    return true;
}

// Returns when the program is about to run, not when it has ended. The flags are reset before
// posting because the run thread may set [done] at any time afterwards.
void SX_RunThread::PostRun(SX_RunRequest& request) {
    request.done = false;
    request.resultTaken = false;
    Post(RunThreadMessage::Run, &request);
    request.started.Wait();
}

// Lets the thread leave its wait for the result, then blocks until it no longer needs the request.
// Only after this may a window run's request be reused or destroyed.
void SX_RunThread::ReleaseRun(SX_RunRequest& request) {
    request.resultTaken = true;
    request.released.Wait();
}

// The task lives on this stack frame, so the wait is what keeps it valid for the run thread.
// Called on the run thread itself, it would wait for a message that thread can't take.
bool SX_RunThread::PostPictureTask(RunThreadMessage code, std::function<bool()> work) {
    SX_PictureTask task{std::move(work), {}, false};
    Post(code, &task);
    task.completed.Wait();
    return task.result;
}

bool SX_RunThread::RequestDefinePicture(std::function<bool()> work) {
    return PostPictureTask(RunThreadMessage::DefinePicture, std::move(work));
}

// Picks the way that can't block on itself: directly when already on the run thread or when none
// was started, as a task while the thread serves tasks, and otherwise as a picture message, which
// is done after the messages ahead of it.
bool SX_RunThread::OnRunThread(const std::function<bool()>& work) {
    if (m_started && pthread_equal(pthread_self(), m_thread)) return work();
    if (!m_started) return work();
    bool result = false;
    SX_Event finished;
    // The lambda holds references to locals; that works because an accepted task is waited for
    // before this function returns.
    if (PostTask([&] {
            result = work();
            finished.Set();
        })) {
        finished.Wait();
        return result;
    }
    // The thread waits where it serves no message: a message posted now would never be served.
    const RunThreadState s = state();
    if (s == RunThreadState::Evaluating || s == RunThreadState::Paused) return work();
    return RequestDefinePicture(work);
}

bool SX_RunThread::RequestDeletePictures(std::function<bool()> work) {
    return PostPictureTask(RunThreadMessage::DeletePictures, std::move(work));
}

void SX_RunThread::PostEvaluate(SX_EvaluateRequest& request) {
    Post(RunThreadMessage::Evaluate, &request);
    request.ready.Wait();
}

// Polls every 10 ms until the run has taken the pending request or is gone. With [stopOnly] it
// also returns when the pending request is not a stop. The lock is given up between looks, because
// the run thread needs it to clear m_run.
void SX_RunThread::WaitForSlot(bool stopOnly) {
    for (;;) {
        {
            std::lock_guard lock(m_runMutex);
            if (!m_run) return;
            UiRequestKind kind;
            if (!m_run->requests.Peek(&kind)) return;
            if (stopOnly && kind != UiRequestKind::Stop) return;
        }
        std::this_thread::sleep_for(kUiPoll);
    }
}

// The state alone isn't enough: a pause event may already exist while the program is still on its
// way to the statement where it pauses.
bool SX_RunThread::CanPause() {
    if (state() != RunThreadState::Running) return false;
    std::lock_guard lock(m_runMutex);
    return m_run && !m_run->pauseEvent.Current();
}

bool SX_RunThread::CanContinue() {
    if (state() != RunThreadState::Paused) return false;
    std::lock_guard lock(m_runMutex);
    return m_run && m_run->pauseEvent.Current();
}

SX_RunState* SX_RunThread::pausedRun() {
    return CanContinue() ? m_run : nullptr;
}

bool SX_RunThread::PauseRun() {
    {
        std::lock_guard lock(m_runMutex);
        if (state() != RunThreadState::Running || !m_run) return false;
        std::shared_ptr<SX_Event> event = m_run->pauseEvent.CreateIfNone();
        if (!event) return false;
        if (!m_run->requests.Post({UiRequestKind::Pause, event})) {
            // The request was refused, so its event is withdrawn; left in place, it would make
            // CanPause report false for the rest of the run.
            m_run->pauseEvent.ForgetIf(event);
            return false;
        }
    }
    WaitForSlot(false);
    return true;
}

// The pause event is removed under the lock and set afterwards, so a second call finds none and
// returns false.
bool SX_RunThread::ContinueRun() {
    std::shared_ptr<SX_Event> event;
    {
        std::lock_guard lock(m_runMutex);
        if (!m_run) return false;
        event = m_run->pauseEvent.Forget();
    }
    if (!event) return false;
    event->Set();
    return true;
}

// Lets a paused program go on with its next pause already requested. The request is posted before
// the old event is set; the other way round, the program could run on before the request arrived.
bool SX_RunThread::SingleStepRun(SX_StepKind how) {
    {
        std::lock_guard lock(m_runMutex);
        if (state() != RunThreadState::Paused || !m_run || !m_run->pauseEvent.Current()) return false;
        auto next = std::make_shared<SX_Event>();
        if (!m_run->requests.Post({UiRequestKind::Pause, next, true, {}, how})) return false;
        if (std::shared_ptr<SX_Event> current = m_run->pauseEvent.Replace(next)) current->Set();
    }
    // No wait here: a step over a long loop must leave the user interface free to Stop it.
    return true;
}

bool SX_RunThread::RequestPending() {
    std::lock_guard lock(m_runMutex);
    UiRequestKind kind;
    return m_run && m_run->requests.Peek(&kind);
}

// Posts the stop, wakes the program if it is paused, then waits until the stop has been taken. It
// also returns true when the program has ended but its result has not been taken, where m_run is
// null and there is nothing to post.
bool SX_RunThread::StopRun() {
    if (!RunInProgress()) return false;
    // The stop goes in before a paused program wakes, so it cannot run past the next statement.
    {
        std::lock_guard lock(m_runMutex);
        if (m_run) {
            (void)m_run->requests.PostOverStep({UiRequestKind::Stop, nullptr});
            // A run waiting for a dialog's answer gets Cancel and meets the stop after it.
            m_run->host.CloseDialogs();
        }
    }
    ContinueRun();
    WaitForSlot(true);
    return true;
}

void SX_RunThread::SetPace(RunPace pace) {
    std::lock_guard lock(m_runMutex);
    if (m_run) m_run->SetPace(pace);
}

// Does nothing when no run is in progress, when mirrorToCanvas is already set, or when the request
// is refused; otherwise it waits until the run has taken the request.
void SX_RunThread::RequestShowDrawing() {
    {
        std::lock_guard lock(m_runMutex);
        if (!RunInProgress() || !m_run || m_run->mirrorToCanvas) return;
        if (!m_run->requests.Post({UiRequestKind::ShowDrawing, nullptr})) return;
    }
    WaitForSlot(false);
}

// Writes [where] only when it returns true.
bool SX_RunThread::PausedAt(SX_SourceRange* where) {
    std::lock_guard lock(m_runMutex);
    if (!m_run) return false;
    const SX_Statement* at = m_run->pausedAt;
    if (!at) return false;
    *where = SourceRangeOf(*at);
    return true;
}

// Keeps the first place until it is taken and drops those that come meanwhile. If statements 3, 4
// and 5 are recorded before TakeHighlight is called, it yields 3, and the next one recorded after
// that is kept.
void SX_RunThread::RecordHighlight(const SX_SourceRange& where) {
    std::lock_guard lock(m_highlightMutex);
    if (m_highlightPending) return;
    m_highlight = where;
    m_highlightPending = true;
}

bool SX_RunThread::TakeHighlight(SX_SourceRange* where) {
    std::lock_guard lock(m_highlightMutex);
    if (!m_highlightPending) return false;
    *where = m_highlight;
    m_highlightPending = false;
    return true;
}

// Exit queues behind earlier messages and doesn't stop a program, so the join lasts until the
// current run has ended and, for a window run, its result has been taken. Once the state is
// Exited, a further call returns without joining again.
void SX_RunThread::StopRunThread() {
    if (!m_started || state() == RunThreadState::Exited) return;
    Post(RunThreadMessage::Exit, std::monostate{});
    pthread_join(m_thread, nullptr);
}
