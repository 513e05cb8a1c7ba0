#pragma once
// SX_RunThread: the one thread that runs programs, for the life of the application.
//
// The user-interface side posts requests (define pictures, delete pictures, run, evaluate,
// exit) whose records it keeps alive until their completion is signalled; the thread handles
// them one at a time while idle. A running program is steered through its run state's
// request slot and the pause event. The thread never touches a widget: whatever a program
// shows goes through the SX_RunHost of its run request.

#include "engine/report.h"
#include "engine/runstate.h"
#include "platform/event.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

class SX_CanvasSet;
class SX_Clock;
class SX_DrawTarget;
class SX_Environment;
class SX_InkRecord;
class SX_Program;
class SX_SharedImage;
struct SX_Rect;

enum class RunThreadState : int {
    None = 0,
    Idle = 1,
    Running = 2,
    Paused = 3,
    DefiningPicture = 4,
    DeletingPictures = 5,
    Evaluating = 6,
    Exited = 7,
};

// Message codes; fixed numbers.
enum class RunThreadMessage : int {
    DefinePicture = 1125,
    DeletePictures = 1126,
    Run = 1127,
    Evaluate = 1128,
    Exit = 1129,
};

// How a run ended: finished (with or without a run-time error), halted or stopped.
enum class RunOutcome : int { Finished = 0, Halted = 1, Stopped = 2 };

// RTM_RUN. Owned by the RUN document; it lives until the user interface has seen [done] and
// taken the result (then it sets [resultTaken]).
struct SX_RunRequest {
    SX_Program* program = nullptr;
    SX_RunHost* host = nullptr;
    bool printRun = false;
    RunPace pace = RunPace::Full; // print runs go at full speed whatever it says
    SX_Clock* clock = nullptr;    // the run's own clock (an export's frames); null: the thread's
    // What the run draws on: the RUN window's client size, the window image that the run draws
    // on and the window shows while the program runs, and the canvas that the window keeps and
    // repaints from (both white when posted, both of the client size), with the window's flag
    // that the canvas holds the drawing. Without images the run draws on an image of its own
    // and keeps no canvas. A print run draws on printTarget within *printRect instead.
    int clientWidth = 640;
    int clientHeight = 480;
    SX_SharedImage* windowImage = nullptr;
    SX_SharedImage* canvas = nullptr;
    std::atomic<bool>* canvasUpToDate = nullptr;
    SX_DrawTarget* printTarget = nullptr;
    const SX_Rect* printRect = nullptr;
    // Where the run writes its drawing history (not in print runs); null records nothing.
    SX_InkRecord* ink = nullptr;
    SX_Event started;
    SX_Event finished; // print runs
    SX_Event released; // the thread no longer uses the request
    std::atomic<bool> done{false};
    std::atomic<bool> resultTaken{false};
    RunOutcome outcome = RunOutcome::Finished;
    bool usedAnimation = false;
    bool usedInput = false;
    SX_RunResult result;
};

// RTM_DEFINE_PICTURE and RTM_DELETE_PICTURES carry their work as a function of the thread's
// picture store, so the records stay independent of the store's types.
struct SX_PictureTask {
    std::function<bool()> work;
    SX_Event completed;
    bool result = false;
};

// RTM_EVALUATE: the thread makes a run state over [variables] (a new empty table when null),
// signals [ready] with [run] set, and does the tasks posted to it (PostTask) until [done].
struct SX_EvaluateRequest {
    SX_RunHost* host = nullptr;
    SX_AArray* variables = nullptr;
    SX_RunState* run = nullptr;
    SX_Event ready;
    SX_Event done;
};

class SX_RunThread {
public:
    SX_RunThread(SX_Environment& env, SX_Clock& clock, const SX_Preferences& prefs);
    ~SX_RunThread(); // stops the thread if it still runs

    // Starts the thread (with the large stack the recursion guard relies on). With a
    // [fileFolder] (a folder's descriptor, kept open while the thread runs) every file that its
    // runs open is confined to that folder (ConfineFilesTo).
    void Start(int fileFolder = -1);
    RunThreadState state() const { return m_state.load(std::memory_order_acquire); }
    // A run is in progress: running or paused.
    bool RunInProgress() const;

    // ---- user-interface side
    // Posts a run and waits until the thread has taken it.
    void PostRun(SX_RunRequest& request);
    // After [done]: hands the result back and waits until the thread lets go of the request.
    void ReleaseRun(SX_RunRequest& request);
    bool RequestDefinePicture(std::function<bool()> work);
    // Runs [work] on the run thread and waits for its answer; at once when called from there.
    // While the thread waits in an open evaluation or a paused program it is a task there; while
    // a finished run waits for its window, the thread touches nothing and the caller does it.
    bool OnRunThread(const std::function<bool()>& work);
    bool RequestDeletePictures(std::function<bool()> work);
    // Opens an evaluation: request.run is the run state to evaluate in (with tasks), until the
    // caller signals request.done.
    void PostEvaluate(SX_EvaluateRequest& request);
    // Has the run thread do [task] where it waits for the user interface: in an open evaluation
    // or a paused program. False, and nothing done, when it waits nowhere.
    bool PostTask(std::function<void()> task);

    bool CanPause();
    bool CanContinue(); // also Single Step
    bool PauseRun();
    bool ContinueRun();
    bool SingleStepRun(SX_StepKind how = SX_StepKind::Over);
    bool StopRun();
    // A request is waiting in the run's slot (a Single Step waits there until it is served).
    bool RequestPending();
    void RequestShowDrawing();
    // The speed control changed: the run in progress, if any, goes on at [pace].
    void SetPace(RunPace pace);
    // The run state of the paused program, in which the user interface may have evaluations
    // done (PostTask) until it lets the program go on; null unless a program waits paused.
    SX_RunState* pausedRun();
    // The statement before which the run is paused, as a source range; false when none.
    bool PausedAt(SX_SourceRange* where);

    // Input typed into the RUN window while a program runs.
    SX_InputState& input() { return m_input; }

    // The pending highlight request made by the error dialog; taken and cleared.
    void RecordHighlight(const SX_SourceRange& where);
    bool TakeHighlight(SX_SourceRange* where);

    // Posts the exit message and waits until the thread has ended.
    void StopRunThread();

    // Where the engine's drawing setup for a run plugs in (canvas, surfaces, pens); called on
    // the run thread at the start and at the end of each run.
    std::function<void(SX_RunState&, SX_RunRequest&)> onRunStart;
    std::function<void(SX_RunState&, SX_RunRequest&)> onRunEnd;

private:
    // A message and its record; Exit carries none.
    using Record = std::variant<std::monostate, SX_PictureTask*, SX_RunRequest*, SX_EvaluateRequest*>;
    struct Message {
        RunThreadMessage code;
        Record record;
    };

    void Post(RunThreadMessage code, Record record);
    // Posts a picture task with [code] and waits for its answer.
    bool PostPictureTask(RunThreadMessage code, std::function<bool()> work);
    void Loop();
    RunOutcome RunProgram(SX_RunRequest& request);
    void Evaluate(SX_EvaluateRequest& request);
    // From now on tasks may be posted; ServeTasksUntil does them until [event] is set (and those
    // posted before it was set), then takes no more.
    void BeginServingTasks();
    void ServeTasksUntil(SX_Event& event);
    // Takes the next task; none, and the serving ended, once [ending] and none is left.
    bool TakeTask(bool ending, std::function<void()>* task);
    // Waits until the slot is empty or the run is gone, polling as the protocol does.
    void WaitForSlot(bool stopOnly);

    class HostAdapter;

    SX_Environment& m_env;
    SX_Clock& m_clock;
    const SX_Preferences& m_prefs;
    std::atomic<RunThreadState> m_state{RunThreadState::None};

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<Message> m_queue;
    bool m_started = false;
    pthread_t m_thread{};

    // The current run state; the user-interface side reads it only under this lock.
    std::mutex m_runMutex;
    SX_RunState* m_run = nullptr;

    // The tasks, and whether the thread does them now (only it changes that).
    std::mutex m_taskMutex;
    std::condition_variable m_taskPosted;
    std::deque<std::function<void()>> m_tasks;
    bool m_servingTasks = false;

    std::mutex m_highlightMutex;
    bool m_highlightPending = false;
    SX_SourceRange m_highlight;

    SX_InputState m_input;
    std::unique_ptr<SX_Program> m_startupCall;
    // The trail and work surfaces and the pattern cache, from the first run to exit.
    std::unique_ptr<SX_CanvasSet> m_surfaces;
};
