#pragma once
// SX_RunState: the state of one run. It holds the variable scope, the single error record
// (the first error wins; the raised flag never goes back within a run), the call machinery's
// bindings and flags, and the request slot the user interface posts into.

#include "core/aarray.h"
#include "engine/runhost_iface.h"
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
    bool callNestingLimitOn = false;
    int32_t callNestingLimit = 100;
    bool repeatLoopLimitOn = false;
    int32_t repeatLoopLimit = 1;
    // Every pen made in a run shows the tracer arrow.
    bool penTracer = false;
    // What a run may grow its values by, in megabytes; 0 gives the default share of the
    // machine's memory.
    int32_t memoryLimitMB = 0;
    int64_t MemoryLimitBytes() const;
};

// One name bound by a call or a Local, with what it displaced.
struct SX_SavedBinding {
    std::string name;
    uint32_t hash = 0;
    SX_Var* previous = nullptr; // null when the name was unbound
    bool previousWasAlias = false;
    SX_Var* newValue = nullptr;
    bool indirect = false;       // newValue is the caller's value, pinned for the call
    SX_AArray::EntryCache bound; // the scope entry the binding went into, found again on return
};

// One active call of a user function: what the inspector and the drawing record show of the
// call chain. The bindings are those the call made (its parameters, then its Locals).
struct SX_CallFrame {
    const std::string* function = nullptr; // the called name, owned by the calling node
    const SX_Statement* caller = nullptr;  // the statement that made the call
    std::vector<SX_SavedBinding>* bindings = nullptr;
};

// How fast a run goes: at full speed, slowed so each statement can be followed in its source,
// or pausing before every statement. The numbers are kept in the settings.
enum class RunPace : int { Full = 0, Fast = 1, Slow = 2, Step = 3 };
// The wait before each statement at [pace], in milliseconds of the run's clock.
int64_t PaceDelayMs(RunPace pace);

// A request of the user interface, served at statement boundaries.
enum class UiRequestKind { Stop = 0, ShowDrawing = 1, Pause = 2 };

struct SX_UiRequest {
    UiRequestKind kind;
    std::shared_ptr<SX_Event> event; // for Pause: what the run waits on
    // A Single Step: served only once the run is back at the depth of the statement it paused
    // before, so a block or a call runs as one statement.
    bool step = false;
};

// The request slot: filled by the user-interface thread when empty, emptied by the run thread.
class SX_UiRequestSlot {
public:
    // Posts [request] unless one is pending; false when occupied.
    bool Post(SX_UiRequest request);
    // Cheap check for the run thread's statement boundary.
    bool Pending() const { return m_pending.load(std::memory_order_acquire); }
    // The pending request's kind (valid only while Pending()).
    bool Peek(UiRequestKind* kind, bool* step = nullptr);
    // Posts [request] when the slot is empty or holds a Single Step, which it replaces (a Stop
    // must not wait for a step to finish a loop).
    bool PostOverStep(SX_UiRequest request);
    // Removes and returns the pending request.
    bool Take(SX_UiRequest* request);
    // Drops a pending request, signalling its pause event so no one waits on it.
    void Discard();
    // How many requests were ever posted; WaitForPostSince waits up to [ms] milliseconds of real
    // time, ended by a request posted after that count, even one posted before the wait began.
    uint64_t Posts();
    void WaitForPostSince(uint64_t posts, int64_t ms);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    uint64_t m_posts = 0;
    std::atomic<bool> m_pending{false};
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

// How a statement asks to be run next: an index of its list, or kStopList.
inline constexpr int kStopList = -1;

class SX_RunState {
public:
    SX_RunState(SX_Environment& env, SX_RunHost& host, SX_Clock& clock, const SX_Preferences& prefs);
    ~SX_RunState();

    SX_Environment& env;
    SX_RunHost& host;
    SX_Clock& clock;
    const SX_Preferences& prefs;

    // The variables: the run's own table, or a table borrowed for an evaluation.
    SX_AArray* scope = nullptr;
    // Evaluates over [table] from now on; it stays its owner's and must outlive the run.
    void BorrowScope(SX_AArray& table) { scope = &table; }
    // Hands over the run's own table and continues with an empty one.
    std::unique_ptr<SX_AArray> TakeOwnScope();

    // The error record.
    bool errorRaised = false;
    RunErrorKind errorKind = RunErrorKind::RunTime;
    std::string errorMessage;
    SX_Statement* errorStatement = nullptr;
    bool errorDisplayed = false;
    bool execErrorRewrapped = false;
    std::unique_ptr<SX_AArray> scopeSnapshot;
    std::string haltMessage;

    // What Return hands to the call machinery: [returned] stays set until RunFrom stops on it. A
    // number is kept as it is; any other value comes in [returnedValue].
    bool returned = false;
    double returnedNumber = 0;
    NodePtr returnedValue; // null when the value is a number

    int callDepth = 0;
    bool inLoop = false;
    bool breakRequested = false;
    bool noDelay = false; // a print run: Pause does not wait
    std::vector<SX_SavedBinding>* currentBindings = nullptr;
    // The active calls, outermost first; callDepth equals its size.
    std::vector<SX_CallFrame> calls;

    const SX_Statement* currentStatement = nullptr;
    // The statement before which the run waits; the user interface reads it while paused.
    std::atomic<const SX_Statement*> pausedAt{nullptr};
    // Nesting of the statement being executed (blocks and calls), and that of the last pause.
    int statementDepth = 0;
    int pausedDepth = 0;
    SX_UiRequestSlot requests;
    SX_PauseEvent pauseEvent;
    // The speed control; the user interface may change it while the program runs.
    std::atomic<RunPace> pace{RunPace::Full};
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

    // Lowest stack address the run may reach before calls fail with "out of stack space".
    uintptr_t stackLimit = 0;

    bool Raised() const { return errorRaised; }
    // The timed waits of statements and built-ins (Pause, a waiting Sound, get_char()): [ms] on
    // the run's clock, cut short when the user interface posts a request, so a Stop or a Pause
    // is served at once. With [postsSeen] (requests.Posts() taken before the caller last looked
    // for requests), a request posted since then ends the wait too.
    void Sleep(int64_t ms) { Sleep(ms, requests.Posts()); }
    void Sleep(int64_t ms, uint64_t postsSeen);
    // Serves the pending user-interface request, if any, before [statement]; a Single Step
    // waits while the run is deeper than where it paused.
    void ServeRequest(const SX_Statement& statement);
    // What comes before [statement] when a request is pending or the pace is below full speed:
    // at Fast and Slow the statement is shown and the run waits (serving requests meanwhile); at
    // Step it pauses there. Then the pending request is served.
    void BeforeStatement(const SX_Statement& statement);
    bool Paced() const { return pace.load(std::memory_order_relaxed) != RunPace::Full; }
    void CloseOpenFiles() { openFiles.CloseAll(); }

private:
    std::unique_ptr<SX_AArray> m_ownScope;
};

// Records a run-time error unless one is recorded: the message, the statement (when none is
// recorded yet) and a snapshot of the scope.
void RaiseRunError(SX_RunState& run, std::string message, const SX_Statement* statement);
// Records that the run's values outgrew its memory budget, having reached [reachedBytes]: a
// run-time error without a scope snapshot, which would take as much again.
void RaiseMemoryError(SX_RunState& run, int64_t reachedBytes);
// Records Halt (kind 1) or Stop (kind 2) with an empty message.
void RaiseRunEnd(SX_RunState& run, RunErrorKind kind, const SX_Statement* statement);

// The source range a statement names, for dialogs and highlight requests: from its first
// character after the indentation to its end, and its first line.
SX_SourceRange SourceRangeOf(const SX_Statement& statement);
