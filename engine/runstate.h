#pragma once
// SX_RunState: one run as the engine sees it: the interpreter's state (SX_Interp, which it
// derives from) and what the run draws with, plays, reads and writes, and the request slot the
// user interface posts into.

#include "core/aarray.h"
#include "engine/runhost_iface.h"
#include "lang/interp.h"
#include "lang/node.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SX_Clock;
class SX_Environment;
class SX_Event;
class SX_Graphics;
class SX_InkRecord;
class SX_Program;
class SX_SoundSession;
class SX_Statement;

// The interpreter's fixed preferences; only tests and sxrun change them.
struct SX_Preferences {
    bool autoIndentation = true;
    bool multipleGraphicsWindows = false;
    bool pictureRedefineDefault = false;
    // The limits a program can run into (call nesting, Repeat rounds).
    SX_Limits limits;
    // Every pen made in a run shows the tracer arrow.
    bool penTracer = false;
    // What a run may grow its values by, in megabytes; 0 gives the default share of the
    // machine's memory.
    int32_t memoryLimitMB = 0;
    int64_t MemoryLimitBytes() const;
};

// How fast a run goes: at full speed, slowed so each statement can be followed in its source,
// or pausing before every statement. The numbers are kept in the settings.
enum class RunPace : int { Full = 0, Fast = 1, Slow = 2, Step = 3 };
// The wait before each statement at [pace], in milliseconds of the run's clock.
int64_t PaceDelayMs(RunPace pace);

// A request of the user interface, served at statement boundaries. EndEvaluation ends the
// evaluation in progress (engine/evaluation.h), which then shows the request's message.
enum class UiRequestKind { Stop = 0, ShowDrawing = 1, Pause = 2, EndEvaluation = 3 };

// Where a step pauses next: Over, at the next statement no deeper than the one it paused before
// (a block or a call runs as one statement); Into, at the very next statement, inside a call
// too; Out, at the first statement after the function it paused in has returned.
enum class SX_StepKind { Over, Into, Out };

struct SX_UiRequest {
    SX_UiRequest(UiRequestKind k, std::shared_ptr<SX_Event> e = nullptr, bool isStep = false,
                 std::string text = {}, SX_StepKind how = SX_StepKind::Over)
        : kind(k), event(std::move(e)), step(isStep), stepKind(how), message(std::move(text)) {}
    UiRequestKind kind;
    std::shared_ptr<SX_Event> event; // for Pause: what the run waits on
    // A Single Step: served only once the run is back at the depth of the statement it paused
    // before, so a block or a call runs as one statement.
    bool step = false;
    SX_StepKind stepKind = SX_StepKind::Over; // for a step: where it pauses
    std::string message;                      // for EndEvaluation
};

// The request slot: filled by the user-interface thread when empty, emptied by the run thread.
// Whether a request is pending is a flag the interpreter reads at every statement boundary.
class SX_UiRequestSlot {
public:
    explicit SX_UiRequestSlot(std::atomic<bool>& pending) : m_pending(pending) {}
    // Posts [request] unless one is pending; false when occupied.
    bool Post(SX_UiRequest request);
    // Cheap check for the run thread's statement boundary.
    bool Pending() const { return m_pending.load(std::memory_order_acquire); }
    // The pending request's kind (valid only while Pending()).
    bool Peek(UiRequestKind* kind, bool* step = nullptr, SX_StepKind* stepKind = nullptr);
    // Posts [request] when the slot is empty or holds a Single Step, which it replaces (a Stop
    // must not wait for a step to finish a loop).
    bool PostOverStep(SX_UiRequest request);
    // Removes and returns the pending request.
    bool Take(SX_UiRequest* request);
    // Drops a pending request, signalling its pause event so no one waits on it.
    void Discard();
    // Drops a pending request of [kind].
    void DiscardIf(UiRequestKind kind);
    // How many requests were ever posted; WaitForPostSince waits up to [ms] milliseconds of real
    // time, ended by a request posted after that count, even one posted before the wait began.
    uint64_t Posts();
    void WaitForPostSince(uint64_t posts, int64_t ms);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    uint64_t m_posts = 0;
    std::atomic<bool>& m_pending;
    SX_UiRequest m_request{UiRequestKind::Stop, nullptr};
};

// The run's pause event: made by Pause (user-interface thread) or the Debug statement (run
// thread), signalled and forgotten by Continue, Single Step and Stop, dropped by the run
// thread when it wakes. At most one exists.
class SX_PauseEvent {
public:
    std::shared_ptr<SX_Event> Current();
    // A new event when none exists; null otherwise.
    std::shared_ptr<SX_Event> CreateIfNone();
    // Makes [next] the pause event and answers the previous one.
    std::shared_ptr<SX_Event> Replace(std::shared_ptr<SX_Event> next);
    // Forgets the event and answers it.
    std::shared_ptr<SX_Event> Forget() { return Replace(nullptr); }
    // Forgets [event] if it is still the pause event.
    void ForgetIf(const std::shared_ptr<SX_Event>& event);

private:
    std::mutex m_mutex;
    std::shared_ptr<SX_Event> m_event;
};

// Input the user-interface thread writes while a program runs: the last character typed and
// the mouse buttons (bit 0 left, bit 1 right). Each is one value read and written whole.
struct SX_InputState {
    std::atomic<int> lastKey{0};
    std::atomic<int> mouseButtons{0};
    void Reset() {
        lastKey = 0;
        mouseButtons = 0;
    }
};

// The files a run has open, by handle. Handles are non-zero and never reused within a run;
// every file still open is closed when the table goes.
class SX_OpenFiles {
public:
    ~SX_OpenFiles() { CloseAll(); }
    int32_t Add(std::FILE* file);
    std::FILE* Find(int32_t handle) const;
    // Closes the file and forgets the handle; false when the close failed.
    bool Close(int32_t handle);
    void CloseAll();
    size_t Count() const { return m_files.size(); }

private:
    std::map<int32_t, std::FILE*> m_files;
    int32_t m_next = 1;
};

class SX_RunState final : public SX_Interp {
public:
    SX_RunState(SX_Environment& env, SX_RunHost& host, SX_Clock& clock, const SX_Preferences& prefs);
    ~SX_RunState() override;

    // The run an executor or a handler of the engine was given.
    static SX_RunState& Of(SX_Interp& in) { return static_cast<SX_RunState&>(in); }

    SX_RunHost& host;
    SX_Clock& clock;
    const SX_Preferences& prefs;

    bool noDelay = false; // a print run: Pause does not wait
    // The statement before which the run waits; the user interface reads it while paused.
    std::atomic<const SX_Statement*> pausedAt{nullptr};
    // The statement depth of the last pause: a Single Step waits until the run is back there.
    int pausedDepth = 0;
    int pausedCallDepth = 0;   // and the calls it was in
    uint64_t pausesServed = 0; // pauses that have ended, so a wait can tell one passed
    SX_UiRequestSlot requests{requestPending};
    SX_PauseEvent pauseEvent;
    // The speed control; the user interface may change it while the program runs.
    void SetPace(RunPace pace);
    RunPace pace() const { return m_pace.load(std::memory_order_relaxed); }
    SX_InputState* input = nullptr; // owned by the run thread; null in tests without input
    SX_OpenFiles openFiles;
    // The run's sound channel and mci() devices (engine/sound.h); made on first use.
    std::unique_ptr<SX_SoundSession> sounds;
    bool usedInput = false;
    // form() shows its dialog: the RUN window repaints without holding the program.
    std::atomic<bool> inModalDialog{false};
    bool usedAnimation = false;
    // The pen tracer of this run: the preference, turned on by a pen that takes the arrow.
    bool penTracer = false;
    // The drawing is mirrored into the RUN window's canvas; read by the user interface.
    std::atomic<bool> mirrorToCanvas{false};
    // Brings the canvas up to date and keeps mirroring (served for show and pause requests).
    std::function<void()> startMirroring;
    // The run's canvas, surfaces and pens (engine/canvas.h); bound by the run thread, or made on
    // first use for runs nobody watches.
    std::unique_ptr<SX_Graphics> graphics;
    // The drawing history this run writes (engine/inkrecord.h); null records nothing.
    SX_InkRecord* ink = nullptr;

    // The timed waits of statements and built-ins (Pause, a waiting Sound, get_char()): [ms] on
    // the run's clock, cut short when the user interface posts a request, so a Stop or a Pause
    // is served at once. With [postsSeen] (requests.Posts() taken before the caller last looked
    // for requests), a request posted since then ends the wait too.
    void Sleep(int64_t ms) { Sleep(ms, requests.Posts()); }
    void Sleep(int64_t ms, uint64_t postsSeen);
    // Serves the pending user-interface request, if any, before [statement]; a Single Step
    // waits while the run is deeper than where it paused.
    void ServeRequest(const SX_Statement& statement) override;
    // Gives the host its turn with the statements begun since the last one.
    void TakeTurn() override {
        host.TakeTurn(StatementsSinceTurn());
        turnCountdown = kStatementsPerTurn;
    }
    // What comes before [statement] when a request is pending or the pace is below full speed:
    // at Fast and Slow the statement is shown and the run waits (serving requests meanwhile); at
    // Step it pauses there. Then the pending request is served.
    void BeforeStatement(const SX_Statement& statement) override;
    void ShowCompileError(const std::string& message, const SX_SourceRange& where) override;
    void ShowRunError(RunErrorKind kind, const std::string& message, const SX_SourceRange& where) override;
    void ForgetStatementsOf(const SX_Program& program) override;
    bool Paced() const { return pace() != RunPace::Full; }
    void CloseOpenFiles() { openFiles.CloseAll(); }

    // An evaluation in the run's context (engine/evaluation.h), until EndEvaluation: it goes at
    // full speed and may run [statements] statements. Meanwhile only its own end is served; a
    // Stop ends it too but is left for the program, and so is a Single Step.
    void BeginEvaluation(int64_t statements);
    void EndEvaluation();
    bool evaluating() const { return m_evaluationLimit > 0; }

private:
    void BeforeEvaluationStatement(const SX_Statement& statement);
    // Ends the evaluation in progress at [statement], showing [message].
    void StopEvaluation(std::string message, const SX_Statement& statement);

    std::atomic<RunPace> m_pace{RunPace::Full};
    int64_t m_evaluationLimit = 0; // 0 while no evaluation goes on
    int64_t m_evaluationStatements = 0;
};
