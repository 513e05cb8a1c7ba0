// The run thread's protocol: outcomes, Pause, Continue, Single Step, Stop, requests during a
// run, and the clean-up at the end of every run.

#include "runhost/runthread.h"

#include "core/messages.h"
#include "runhost/evalcontext.h"

#include "builtins/commands.h"
#include "core/list.h"
#include "engine/inspect.h"
#include "engine/report.h"
#include "engine/sound.h"
#include "engine/test_support.h"
#include "lang/eval.h"
#include "lang/parser.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/test_wave.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Polls on the calling thread, at most 2000 times with a sleep of 1 ms between tries, so it gives
// up after two seconds or a little more. The condition reads state that the run thread changes
// meanwhile, so it must go through atomics or locked accessors.
template <typename Condition> bool WaitFor(Condition condition) {
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// A run thread on [Clock] whose runs go to [Host], at a chosen pace.
template <typename Clock, typename Host> class ThreadRig {
public:
    // The thread gets references to the environment, clock and preferences, so those members must
    // stay declared before m_thread: members are built in order of declaration.
    ThreadRig() : m_thread(m_env, m_clock, m_prefs) { m_thread.Start(); }
    // The program and the request are declared after m_thread and so are destroyed before it.
    // Stopping the thread here, before any member goes, keeps it from using either one after that.
    ~ThreadRig() { m_thread.StopRunThread(); }

    // Starts [text] on the run thread; Finish() waits for it and reports.
    void Start(const std::string& text, RunPace pace = RunPace::Full) {
        // Replaces the program and the request of the run before, so that run must have gone
        // through Finish() first. A program that does not parse fails the assertion and leaves
        // Start only, not the test that called it.
        m_program = MakeProgram(m_env, std::string("/virtual/prog.SX"), text, true);
        ASSERT_EQ(m_program->status, ProgramStatus::Good) << text;
        m_request = std::make_unique<SX_RunRequest>();
        m_request->program = m_program.get();
        m_request->host = &m_host;
        m_request->pace = pace;
        m_thread.PostRun(*m_request);
    }
    // An endless program has to be stopped before this is called, since a run that is not done in
    // time fails the wait. The order counts: the result is read while the request still holds it,
    // and ReleaseRun then hands it back and waits until the thread has let go.
    std::string Finish(RunOutcome* outcome = nullptr) {
        EXPECT_TRUE(WaitFor([&] { return m_request->done.load(); }));
        int status = 0;
        std::string report = RunReport(m_request->result, "/virtual/prog.SX", ReportVariables::Yes, &status);
        if (outcome) *outcome = m_request->outcome;
        m_thread.ReleaseRun(*m_request);
        return report;
    }
    std::string Run(const std::string& text, RunOutcome* outcome = nullptr) {
        Start(text);
        return Finish(outcome);
    }
    // The state alone is not enough. Just after a Single Step is posted the thread may still be in
    // the old pause, with the step unserved in the slot; requiring an empty slot first rules that
    // pause out.
    bool WaitUntilPaused() {
        return WaitFor(
            [&] { return !m_thread.RequestPending() && m_thread.state() == RunThreadState::Paused; });
    }
    // Gives the offset of the statement in the source text (where.from), not its line number, or
    // -1 when the run is not paused.
    int PausedLine() {
        SX_SourceRange where;
        if (!m_thread.PausedAt(&where)) return -1;
        return where.from;
    }

    SX_Environment m_env{TheCmdTable()};
    Clock m_clock;
    SX_Preferences m_prefs;
    Host m_host;
    SX_RunThread m_thread;
    std::unique_ptr<SX_Program> m_program;
    std::unique_ptr<SX_RunRequest> m_request;
};

using ProtocolRig = ThreadRig<SX_VirtualClock, SX_WaitingHost>;
class RunThread : public testing::Test, public ProtocolRig {
protected:
    using ProtocolRig::Run; // not the test's own Run
};

TEST_F(RunThread, Outcomes) {
    // Begins with a value that the first run must not give, so the check below shows that the
    // outcome was really written.
    RunOutcome outcome = RunOutcome::Stopped;
    EXPECT_EQ(Run("x = 1\n", &outcome), "outcome: finished\nx = 1\n");
    EXPECT_EQ(outcome, RunOutcome::Finished);
    Run("Halt\n", &outcome);
    EXPECT_EQ(outcome, RunOutcome::Halted);
    Run("x = u\n", &outcome);
    EXPECT_EQ(outcome, RunOutcome::Finished) << "a run-time error counts as finished";
    // How far n gets depends on timing, so only the first 17 characters of the report are
    // compared: "outcome: stopped" and its line end.
    Start("n = 0\nWhile 1\n  n = n + 1\n");
    EXPECT_TRUE(m_thread.StopRun());
    EXPECT_EQ(Finish(&outcome).substr(0, 17), "outcome: stopped\n");
    EXPECT_EQ(outcome, RunOutcome::Stopped);
}

TEST_F(RunThread, StopWhilePausedRunsThePausedStatementOnly) {
    // Debug pauses before the statement that follows it, here y = 2. Stop lets that one statement
    // run and ends the run before z = 3, which is why the report has y but no z.
    Start("x = 1\nDebug\ny = 2\nz = 3\n");
    ASSERT_TRUE(WaitUntilPaused());
    EXPECT_FALSE(m_thread.CanPause()) << "a pause event exists";
    EXPECT_FALSE(m_thread.PauseRun());
    EXPECT_TRUE(m_thread.StopRun());
    EXPECT_EQ(Finish(), "outcome: stopped\nx = 1\ny = 2\n");
}

TEST_F(RunThread, SingleStepRunsOneStatementWithItsBody) {
    // Source offsets: Repeat at 13, "m = 1" at 36, "k = 2" at 42.
    Start("n = \"\"\nDebug\nRepeat 3\n  n = n . \"x\"\nm = 1\nk = 2\n");
    ASSERT_TRUE(WaitUntilPaused());
    EXPECT_EQ(PausedLine(), 13);
    // One step takes the whole Repeat, all three passes, and pauses at the statement after it.
    // That is why n ends as "xxx" though no pause fell inside the loop.
    ASSERT_TRUE(m_thread.SingleStepRun());
    ASSERT_TRUE(WaitUntilPaused());
    EXPECT_EQ(PausedLine(), 36);
    ASSERT_TRUE(m_thread.SingleStepRun());
    ASSERT_TRUE(WaitUntilPaused());
    EXPECT_EQ(PausedLine(), 42);
    EXPECT_TRUE(m_thread.ContinueRun());
    // The report lists the variables by name, not in the order in which the program set them.
    EXPECT_EQ(Finish(), "outcome: finished\nk = 2\nm = 1\nn = \"xxx\"\n");
}

TEST_F(RunThread, StepIntoAndOutOfAFunction) {
    // Source offsets: "a = 1" at 15, "b = 2" at 23, "f()" at 35, "c = 3" at 39.
    const std::string program = "Function f()\n  a = 1\n  b = 2\nDebug\nf()\nc = 3\n";
    // The two lists run in parallel: pausedAt[i] is the source offset expected after steps[i], so
    // they must have the same length.
    struct Case {
        std::vector<SX_StepKind> steps;
        std::vector<int> pausedAt;
    };
    const Case cases[] = {
        {{SX_StepKind::Over}, {39}},                        // the call runs through
        {{SX_StepKind::Into, SX_StepKind::Into}, {15, 23}}, // into the call, then on in it
        {{SX_StepKind::Into, SX_StepKind::Out}, {15, 39}},  // out: after the call
        {{SX_StepKind::Into, SX_StepKind::Over, SX_StepKind::Over}, {15, 23, 39}}, // over, at its depth
    };
    for (const Case& c : cases) {
        Start(program);
        ASSERT_TRUE(WaitUntilPaused());
        EXPECT_EQ(PausedLine(), 35);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            ASSERT_TRUE(m_thread.SingleStepRun(c.steps[i]));
            ASSERT_TRUE(WaitUntilPaused());
            EXPECT_EQ(PausedLine(), c.pausedAt[i]) << "step " << i;
        }
        // Whichever way the steps went, the rest of the program runs from here, so each case ends
        // with the same report.
        EXPECT_TRUE(m_thread.ContinueRun());
        EXPECT_EQ(Finish(), "outcome: finished\na = 1\nb = 2\nc = 3\n");
    }
}

TEST_F(RunThread, PauseAndStopReachAPictureInTheMiddleOfItsMotion) {
    // At this speed Forward 10 would take days; the motion serves requests at every step.
    // Source offsets: "Forward 10" at 54.
    Start("Picture \"p\"\n  Forward 1\nPen picture=\"p\", speed=0.0001\nForward 10\nn = 1\n");
    // The clock is virtual and moves on with the waits of the motion, so a time past 50 ms shows
    // that Forward 10 is under way when the pause is asked for.
    ASSERT_TRUE(WaitFor([&] { return m_clock.NowMs() > 50; }));
    ASSERT_TRUE(m_thread.PauseRun());
    ASSERT_TRUE(WaitUntilPaused());
    EXPECT_EQ(PausedLine(), 54);
    // Here the paused statement is not completed as an ordinary one would be: the stop breaks off
    // the motion, and n = 1 is not reached, so the report has no variables.
    EXPECT_TRUE(m_thread.StopRun());
    RunOutcome outcome = RunOutcome::Finished;
    EXPECT_EQ(Finish(&outcome), "outcome: stopped\n");
    EXPECT_EQ(outcome, RunOutcome::Stopped);
}

TEST_F(RunThread, StopDuringASteppedLoop) {
    Start("Debug\nRepeat\n  x = 1\ny = 2\n");
    ASSERT_TRUE(WaitUntilPaused());
    ASSERT_TRUE(m_thread.SingleStepRun());
    // The stepped statement is an endless Repeat, so no new pause will come. Seeing Running means
    // that the step was taken and that the Stop meets the loop itself rather than the pause before
    // it.
    ASSERT_TRUE(WaitFor([&] { return m_thread.state() == RunThreadState::Running; }));
    EXPECT_TRUE(m_thread.StopRun()) << "the endless loop still stops";
    EXPECT_EQ(Finish(), "outcome: stopped\nx = 1\n");
}

TEST_F(RunThread, SingleStepAtTheEndFinishesAndPauseWorksNextRun) {
    Start("Debug\nx = 1\n");
    ASSERT_TRUE(WaitUntilPaused());
    // The step runs the last statement and finds none to pause before, so the run finishes. The
    // second run below checks that nothing of this step is left over to disturb a later pause.
    ASSERT_TRUE(m_thread.SingleStepRun());
    EXPECT_EQ(Finish(), "outcome: finished\nx = 1\n");

    Start("n = 0\nWhile 1\n  n = n + 1\n");
    ASSERT_TRUE(WaitFor([&] { return m_thread.CanPause(); }));
    EXPECT_TRUE(m_thread.PauseRun());
    EXPECT_TRUE(WaitUntilPaused());
    // The pause may fall on any statement of the loop, so the test asks only for a valid offset;
    // -1 would mean that there is no pause.
    EXPECT_GE(PausedLine(), 0);
    EXPECT_TRUE(m_thread.StopRun());
    EXPECT_EQ(Finish().substr(0, 17), "outcome: stopped\n");
}

TEST_F(RunThread, ProgramEndingWithDebugFinishesAndDebugWorksAgain) {
    // No statement follows this Debug, so there is nothing to pause before and the run ends by
    // itself. The next run shows that its own Debug still pauses.
    EXPECT_EQ(Run("x = 1\nDebug\n"), "outcome: finished\nx = 1\n");
    Start("Debug\ny = 2\n");
    ASSERT_TRUE(WaitUntilPaused());
    EXPECT_TRUE(m_thread.ContinueRun());
    EXPECT_EQ(Finish(), "outcome: finished\ny = 2\n");
}

TEST_F(RunThread, PictureRequestDuringARunWaitsForTheEnd) {
    Start("Debug\nx = 1\n");
    ASSERT_TRUE(WaitUntilPaused());
    std::atomic<bool> defined{false};
    // RequestDefinePicture blocks until the work is done, and that cannot happen while the program
    // is paused. It needs a thread of its own, because this one has to call ContinueRun to end the
    // wait.
    std::thread poster([&] { defined = m_thread.RequestDefinePicture([] { return true; }); });
    // Gives the poster time to get its request into the queue. Were it slower than this, the check
    // below would still pass, only without testing anything.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(defined) << "handled only once the thread is idle";
    EXPECT_TRUE(m_thread.ContinueRun());
    // Finish also releases the run, after which the thread is idle again and takes the waiting
    // picture request. Joining the poster before the last check makes sure that the answer has
    // arrived.
    Finish();
    poster.join();
    EXPECT_TRUE(defined);
}

TEST_F(RunThread, FilesLeftOpenAreClosedWhateverTheOutcome) {
    std::vector<int> descriptors;
    // Called on the run thread at the start of each run. The test reads the descriptors only after
    // Finish, when that run no longer touches them, so the vector needs no lock.
    m_thread.onRunStart = [&](SX_RunState& run, SX_RunRequest&) {
        descriptors.clear();
        for (int i = 0; i < 3; ++i) {
            std::FILE* f = std::tmpfile();
            descriptors.push_back(fileno(f));
            // From here on the run state has charge of the file; the test keeps just the
            // descriptor number, to ask about it later.
            run.openFiles.Add(f);
        }
    };
    auto allClosed = [&] {
        // fcntl with F_GETFD returns -1 for a descriptor that is not open, so any other answer
        // means that a file outlived its run.
        for (int fd : descriptors)
            if (fcntl(fd, F_GETFD) != -1) return false;
        return true;
    };
    Run("x = 1\n");
    EXPECT_TRUE(allClosed()) << "normal end";
    Run("x = u\n");
    EXPECT_TRUE(allClosed()) << "error";
    Start("While 1\n  x = 1\n");
    m_thread.StopRun();
    Finish();
    EXPECT_TRUE(allClosed()) << "stop";
}

TEST_F(RunThread, StartupFunctionRunsBeforeEveryProgram) {
    // Making the library in the same environment is enough for the runs to find _SX_startup; the
    // test never runs it itself.
    auto library = MakeProgram(m_env, std::string("/virtual/_SX_startup.SX"),
                               "Function _SX_startup()\n  started = 1\n", true);
    ASSERT_EQ(library->status, ProgramStatus::Good);
    EXPECT_EQ(Run("x = started + 1\n"), "outcome: finished\nstarted = 1\nx = 2\n");
    // Variables do not pass from one run to the next: x is gone, and started is 1 again from the
    // startup function before 5 is added, which gives 6.
    EXPECT_EQ(Run("started = started + 5\n"), "outcome: finished\nstarted = 6\n");
}

TEST_F(RunThread, EvaluationUsesTheGivenVariables) {
    SX_AArray variables;
    variables.PutOwned("a", SX_Var::MakeNumber(41));
    SX_EvaluateRequest request;
    request.host = &m_host;
    request.variables = &variables;
    // Returns once the thread has made the run state, so request.run can be used and the state is
    // already Evaluating on the next line.
    m_thread.PostEvaluate(request);
    EXPECT_EQ(m_thread.state(), RunThreadState::Evaluating);
    SX_ObjNode root;
    // ParseString answers with an error text, empty when the expression is good. The parsed tree
    // is then linked to the environment of the run state before it is evaluated, here on the
    // test's own thread while the run thread waits for done.
    ASSERT_EQ(ParseString(root, "a + 1", request.run->env.commands), "");
    LinkExpression(request.run->env, root);
    SX_VarPtr value = EvalToVar(*request.run, root);
    // Signalled before the value is checked, so that a failed evaluation still lets the thread
    // leave the request.
    request.done.Set();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->number(), 42);
    // The request and the table are locals of the test, so it waits until the thread is idle again
    // before they go out of scope.
    EXPECT_TRUE(WaitFor([&] { return m_thread.state() == RunThreadState::Idle; }));
    EXPECT_EQ(variables.Find("a")->number(), 41) << "the table stays the caller's";
}

TEST_F(RunThread, PictureWorkDuringAnEvaluationIsDoneOnTheRunThread) {
    // An evaluated exec() may load a library with pictures, on the run thread; work the user
    // interface asks for meanwhile is done there as well, between evaluations.
    std::thread::id runThread;
    // With the thread idle, the work is done there as a request of its own. OnRunThread returns
    // only after the work has run, so runThread can be read without a lock.
    EXPECT_TRUE(m_thread.OnRunThread([&] {
        runThread = std::this_thread::get_id();
        return true;
    }));
    EXPECT_NE(runThread, std::this_thread::get_id());
    SX_EvaluateRequest request;
    request.host = &m_host;
    m_thread.PostEvaluate(request);
    std::thread::id worker;
    // This time the thread is held by the open evaluation and does the work as a task there. It
    // must be the same thread as before, which comparing the two ids shows.
    EXPECT_TRUE(m_thread.OnRunThread([&] {
        worker = std::this_thread::get_id();
        return true;
    }));
    EXPECT_EQ(worker, runThread);
    request.done.Set();
    ASSERT_TRUE(WaitFor([&] { return m_thread.state() == RunThreadState::Idle; }));
}

// Evaluations as the Expression Evaluator has them done, on a run thread of the real clock.
class Evaluations : public testing::Test, public ThreadRig<SX_RealClock, SX_WaitingHost> {
protected:
    // What [context] shows for [source], waiting as long as need be.
    static SX_EvalDisplay Evaluate(SX_EvalContext& context, const std::string& source) {
        context.Start(source);
        std::optional<SX_EvalDisplay> shown;
        // WaitFor gives nothing while the evaluation is still going on, so this asks again every
        // 20 ms. There is no limit here: the bounds of the context or a Stop must end the
        // evaluation.
        while (!(shown = context.WaitFor(20))) {
        }
        return *shown;
    }
};

struct BoundCase {
    const char* name;
    const char* source;
    SX_EvalBounds bounds;
    int memoryLimitMB; // 0: the default
    // Compared as a prefix of the text shown, so it may be cut short but must match from the first
    // character.
    std::string message;
};
// GoogleTest finds this overload by the type of its argument and uses it to print the parameter,
// so a failure shows the name of the case.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluationBound : public Evaluations, public testing::WithParamInterface<BoundCase> {};

// Each bound ends a runaway evaluation with its own message, and the next evaluation in the
// same context goes as usual.
TEST_P(EvaluationBound, EndsTheEvaluationWithItsMessage) {
    const BoundCase& c = GetParam();
    // Set before the context is made, so that the evaluation starts under this limit. Each case
    // gets a fresh fixture with its own preferences, so the limit does not reach the others.
    m_prefs.memoryLimitMB = c.memoryLimitMB;
    SX_EvalContext context(m_thread, nullptr, c.bounds);
    ASSERT_TRUE(context.run());
    const SX_EvalDisplay shown = Evaluate(context, c.source);
    EXPECT_TRUE(shown.error);
    EXPECT_EQ(shown.text.substr(0, c.message.size()), c.message);
    // The same context must still work after the bound was hit, with no error carried over;
    // joining two one-element lists is enough to show it.
    const SX_EvalDisplay next = Evaluate(context, "[1] . [2]");
    EXPECT_EQ(next.text, "[1, 2]");
    EXPECT_FALSE(next.error);
}

SX_EvalBounds Bounds(int64_t statements, int64_t milliseconds) {
    SX_EvalBounds bounds;
    bounds.statements = statements;
    bounds.milliseconds = milliseconds;
    return bounds;
}

// Each case keeps the other bounds so wide that only its own can strike: 1000 statements against
// 600 seconds, 200 ms against a billion statements. In the memory case s doubles on each pass, so
// from two characters it has 2^24 after 23 passes, too much for 16 MB. Its message comes wrapped
// in the one for exec and is cut to 40 characters, which suits the comparison by prefix.
INSTANTIATE_TEST_SUITE_P(
    Each, EvaluationBound,
    testing::Values(BoundCase{"statements", "exec(\"Repeat\\n  x = 1\")", Bounds(1000, 600'000), 0,
                              RunText(RunErr::EvaluationStatements, {1000})},
                    BoundCase{"time", "exec(\"Repeat\\n  Pause 0.01\")", Bounds(1'000'000'000, 200), 0,
                              RunText(RunErr::EvaluationTime, {200})},
                    BoundCase{"memory", "exec(\"s = \\\"ab\\\"\\nRepeat\\n  s = s . s\")",
                              Bounds(1'000'000'000, 600'000), 16,
                              RunText(RunErr::InExec, {RunText(RunErr::OutOfMemory).substr(0, 40)})}),
    [](const testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

TEST_F(Evaluations, StopEndsTheEvaluationFromAnyThread) {
    // Bounds wide enough that neither can end the evaluation during the test, so the message must
    // come from the Stop.
    SX_EvalContext context(m_thread, nullptr, Bounds(1'000'000'000, 600'000));
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        context.Stop();
    });
    const SX_EvalDisplay shown = Evaluate(context, "exec(\"Repeat\\n  Pause 0.01\")");
    stopper.join();
    EXPECT_EQ(shown.text, RunText(RunErr::EvaluationStopped));
}

// A Stop of the paused program ends the evaluation going on inside it, and then the program,
// before its next statement.
TEST_F(Evaluations, StopOfThePausedProgramEndsItsEvaluationThenTheProgram) {
    Start("x = 1\nDebug\ny = 2\nz = 3\n");
    ASSERT_TRUE(WaitUntilPaused());
    SX_EvalContext context(m_thread, nullptr, Bounds(1'000'000'000, 600'000));
    ASSERT_TRUE(context.run());
    context.Start("exec(\"Repeat\\n  Pause 0.01\")");
    // Nothing to show after 100 ms means that the evaluation is still looping inside the paused
    // program when the Stop is asked for.
    EXPECT_FALSE(context.WaitFor(100));
    EXPECT_TRUE(m_thread.StopRun());
    std::optional<SX_EvalDisplay> shown = context.WaitFor(60'000);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, RunText(RunErr::EvaluationStopped));
    // As with any stop at a pause, the paused statement y = 2 still runs, and z = 3 does not.
    EXPECT_EQ(Finish(), "outcome: stopped\nx = 1\ny = 2\n");
}

// Records the dialogs, keys and sounds that reach the run request's host.
class AskingHost final : public SX_RunHost {
public:
    // Filled on the run thread without a lock; the test reads and clears it only between runs,
    // after ReleaseRun.
    std::vector<std::string> calls;
    void ShowCompileError(const std::string&, const SX_SourceRange&) override {}
    void ShowRunError(RunErrorKind, const std::string&, const SX_SourceRange&) override {}
    void ShowSource(const SX_SourceRange&) override {}
    // Resumes at once, so a pause would not hold up a run with this host.
    void OnPaused(SX_Event& resume) override { resume.Set(); }
    void OnResumed() override {}
    std::optional<std::vector<std::string>> AskForm(const std::string&, const std::vector<std::string>&,
                                                    SX_FormPlace&) override {
        calls.push_back("form");
        return std::vector<std::string>{"Ann"};
    }
    std::optional<std::string> AskFileName(const std::string&, FileDialogKind, const std::string&) override {
        calls.push_back("file");
        return "/virtual/x.txt";
    }
    // Puts a key into the input state just before the program reads one, so get_char(0) finds "k"
    // though nobody types.
    void BeforeKeyRead(SX_InputState& input) override {
        calls.push_back("key");
        input.lastKey = 'k';
    }
    void PlaySound(std::span<const uint8_t>, SoundRepeat) override { calls.push_back("play"); }
    void StopSound() override { calls.push_back("stop"); }
};

TEST(RunThreadHost, DialogsKeysAndSoundsReachTheRequestsHostAndSoundsStopAtTheEnd) {
    SX_Environment env{TheCmdTable()};
    SX_VirtualClock clock;
    SX_Preferences prefs;
    AskingHost host;
    PutSound(env.sounds, "s", TestWaveOfMs(50));
    SX_RunThread thread(env, clock, prefs);
    thread.Start();
    // The program and the request live only as long as this call. ReleaseRun must therefore come
    // last: once it returns, the thread no longer uses them.
    auto run = [&](const std::string& text) {
        auto program = MakeProgram(env, std::string("/virtual/prog.SX"), text, true);
        SX_RunRequest request;
        request.program = program.get();
        request.host = &host;
        thread.PostRun(request);
        EXPECT_TRUE(WaitFor([&] { return request.done.load(); }));
        int status = 0;
        std::string report = RunReport(request.result, "/virtual/prog.SX", ReportVariables::Yes, &status);
        // True for both programs run here, since each of them asks for something: a form, a file
        // name or a key.
        EXPECT_TRUE(request.usedInput);
        thread.ReleaseRun(request);
        return report;
    };
    EXPECT_EQ(run("f = form(\"h\", [\"a\"])\nn = getFileName(\"t\", 1)\nk = get_char(0)\nSound \"s\", 2\n"),
              "outcome: finished\nf = [\"Ann\"]\nk = \"k\"\nn = \"/virtual/x.txt\"\n");
    // The program does not ask for "stop" itself; it comes from the end of the run, because a
    // sound was played.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"form", "file", "key", "play", "stop"}));
    host.calls.clear();
    run("k = get_char(0)\n");
    EXPECT_EQ(host.calls, std::vector<std::string>{"key"}) << "no sound, nothing to stop";
    thread.StopRunThread();
}

// The rows of an inspection, one line each: children indented, an indirect parameter's
// variable after an arrow.
void AddRows(std::vector<std::string>& out, const std::vector<SX_InspectRow>& rows,
             const std::string& indent) {
    // Each row is followed directly by its children, two spaces further in, before the next row of
    // the same level.
    for (const SX_InspectRow& row : rows) {
        out.push_back(indent + row.name + " = " + row.value +
                      (row.standsFor.empty() ? "" : " -> " + row.standsFor));
        AddRows(out, row.children, indent + "  ");
    }
}

TEST_F(RunThread, InspectionOfAProgramPausedTwoCallsDeep) {
    // The pause falls before u = u + e, inside inner. There u stands for t, which stands for
    // total, and e stands for xs[0], so the inspection can follow both chains.
    Start("total = 5\n"
          "items = [1, \"two\", [3]]\n"
          "Function outer(*t, xs)\n"
          "  Local k = 2\n"
          "  inner(t, xs[0])\n"
          "Function inner(*u, *e)\n"
          "  Debug\n"
          "  u = u + e\n"
          "outer(total, items)\n");
    ASSERT_TRUE(WaitUntilPaused());
    // The run state may be looked at only while the program waits paused, so the inspection is
    // finished before ContinueRun.
    SX_RunState* run = m_thread.pausedRun();
    ASSERT_TRUE(run);
    const SX_Inspection seen = Inspect(*run);
    std::vector<std::string> lines;
    for (const SX_InspectScope& scope : seen.scopes) {
        lines.push_back(scope.title + ":");
        AddRows(lines, scope.rows, "  ");
    }
    // Scopes come as the globals first, then the calls from the innermost outwards. The globals
    // are sorted by name, while a function's variables keep their order: parameters, then locals.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Globals:",
                         "  items = [1, \"two\", [3]]",
                         "    [0] = 1",
                         "    [1] = \"two\"",
                         "    [2] = [3]",
                         "      [0] = 3",
                         "  total = 5",
                         "inner:",
                         "  u = 5 -> t in outer",
                         "  e = 1 -> xs[0] in outer",
                         "outer:",
                         "  t = 5 -> total",
                         "  xs = [1, \"two\", [3]]",
                         "    [0] = 1",
                         "    [1] = \"two\"",
                         "    [2] = [3]",
                         "      [0] = 3",
                         "  k = 2",
                     }));
    ASSERT_EQ(seen.calls.size(), 2u);
    EXPECT_EQ(seen.calls[0].function, "inner");
    EXPECT_EQ(seen.calls[0].caller.line, 5);
    EXPECT_EQ(seen.calls[1].function, "outer");
    EXPECT_EQ(seen.calls[1].caller.line, 9);
    EXPECT_TRUE(m_thread.ContinueRun());
    // The addition goes through both indirect parameters, so total becomes 5 + 1 = 6, while items
    // keeps its elements.
    EXPECT_EQ(Finish(), "outcome: finished\nitems = [1, \"two\", [3]]\ntotal = 6\n");
}

TEST(Inspect, AFinishedRunsTableShowsItsGlobalsSortedWithTheirElements) {
    SX_AArray table;
    table.PutOwned("b", SX_Var::MakeNumber(2));
    auto keys = std::make_unique<SX_AArray>();
    // Put in as y, then x, to show that the keys of an inner table are sorted too, not only the
    // globals.
    keys->PutOwned("y", SX_Var::MakeString("why"));
    keys->PutOwned("x", SX_Var::MakeNumber(1));
    table.PutOwned("a", SX_Var::MakeAArray(std::move(keys)));
    std::vector<std::string> lines;
    AddRows(lines, InspectTable(table), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"a = " + ValueDisplayText(*table.Find("a")), "  {\"x\"} = 1",
                                               "  {\"y\"} = \"why\"", "b = 2"}));
}

TEST(Inspect, AListOfNumbersIsShownWithoutGivingEachAValueObject) {
    SX_AArray table;
    auto numbers = std::make_unique<SX_List>();
    numbers->PushNumber(1.5);
    numbers->PushNumber(-2);
    // The table takes over the list next, but the object itself stays where it is, so this
    // reference still reaches it for the last check.
    const SX_List& list = *numbers;
    table.PutOwned("n", SX_Var::MakeList(std::move(numbers)));
    std::vector<std::string> lines;
    AddRows(lines, InspectTable(table), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"n = [1.5, -2]", "  [0] = 1.5", "  [1] = -2"}));
    // Looking at the numbers must not change how the list stores them.
    EXPECT_TRUE(list.IsCompact());
}

// "name = value" of each row.
std::vector<std::string> RowLines(const std::vector<SX_InspectRow>& rows) {
    std::vector<std::string> lines;
    for (const SX_InspectRow& row : rows)
        lines.push_back(row.name + " = " + row.value);
    return lines;
}

TEST_F(RunThread, PagesOfAPausedProgramsValuesComeByTheirPaths) {
    // Gives t 450 entries from k1000 to k1449, keys of equal length so that sorting keeps them in
    // number order. In l element n has the value n, and s grows from 10 characters to 320 by five
    // doublings. Sorted, the globals are i, l, s and t, with the indexes 0 to 3 used in the paths
    // below.
    Start("Repeat i, 1000, 1449\n"
          "  t{\"k\" . i} = [i, \"e\" . i]\n"
          "l = [0]\n"
          "Repeat i, 1, 449\n"
          "  push(l, i)\n"
          "s = \"0123456789\"\n"
          "Repeat 5\n"
          "  s = s . s\n"
          "Debug\n"
          "i = 0\n");
    ASSERT_TRUE(WaitUntilPaused());
    ASSERT_TRUE(m_thread.pausedRun());
    SX_RunState& run = *m_thread.pausedRun();
    const SX_Inspection seen = Inspect(run);
    const std::vector<SX_InspectRow>& globals = seen.scopes.at(0).rows;
    ASSERT_EQ(globals.size(), 4u);
    const SX_InspectRow& l = globals[1];
    // A path leads from the scope to the row and on to its elements: scope 0 is the globals, row 1
    // is l.
    EXPECT_EQ(l.path, (SX_InspectPath{0, 1}));
    EXPECT_EQ(l.children.size(), size_t(kInspectElements));
    EXPECT_EQ(l.next, kInspectElements);
    EXPECT_EQ(l.size, 450);
    std::string digits;
    for (int k = 0; k < 32; ++k)
        digits += "0123456789";
    const SX_InspectRow& s = globals[2];
    // The opening quote counts towards the preview, which leaves room for one digit less.
    EXPECT_EQ(s.value, "\"" + digits.substr(0, kInspectPreview - 1) + "... (320 characters)");
    // A long string counts its size in pieces of 100 characters: 320 make three full pieces and
    // one of 20. A page from piece 2 therefore holds 200..299 and 300..319.
    EXPECT_EQ(s.size, 4);

    SX_InspectPage page = InspectPage(run, l.path, 400);
    EXPECT_EQ(page.rows.size(), 50u);
    EXPECT_EQ(page.rows.front().name + " = " + page.rows.front().value, "[400] = 400");
    // The last step of the path is the index in the whole list, not the place on this page.
    EXPECT_EQ(page.rows.back().path, (SX_InspectPath{0, 1, 449}));
    // When next equals size there are no more pages: 400 + 50 rows = 450.
    EXPECT_EQ(page.next, 450);
    EXPECT_EQ(page.size, 450);

    page = InspectPage(run, {0, 3}, 200);
    ASSERT_EQ(page.rows.size(), size_t(kInspectElements));
    // Row 50 of a page that begins at 200 is element 250, whose key is k1250.
    EXPECT_EQ(page.rows[50].name + " = " + page.rows[50].value, "{\"k1250\"} = [1250, \"e1250\"]");
    EXPECT_EQ(RowLines(page.rows[50].children), (std::vector<std::string>{"[0] = 1250", "[1] = \"e1250\""}));
    EXPECT_EQ(page.next, 400);
    EXPECT_EQ(RowLines(InspectPage(run, page.rows[50].path, 1).rows),
              std::vector<std::string>{"[1] = \"e1250\""});

    // A string past the preview comes in pieces.
    EXPECT_EQ(RowLines(InspectPage(run, s.path, 2).rows),
              (std::vector<std::string>{"200..299 = \"" + digits.substr(0, 100) + "\"",
                                        "300..319 = \"" + digits.substr(0, 20) + "\""}));

    // Paths that name nothing.
    for (const SX_InspectPath& nowhere : {SX_InspectPath{0, 4}, SX_InspectPath{1, 0}, SX_InspectPath{0, 0, 0},
                                          SX_InspectPath{0, 1, 3}, SX_InspectPath{0}})
        EXPECT_TRUE(InspectPage(run, nowhere, 0).rows.empty()) << testing::PrintToString(nowhere);
    // Starting exactly at the end, 450 of 450, is allowed and gives an empty page.
    EXPECT_TRUE(InspectPage(run, l.path, 450).rows.empty());
    EXPECT_TRUE(m_thread.ContinueRun());
    Finish();
}

TEST(Inspect, ElementsAreListedBreadthFirstUntilTheInspectionIsFull) {
    SX_AArray table;
    auto outer = std::make_unique<SX_List>();
    for (int i = 0; i < 300; ++i) {
        auto inner = std::make_unique<SX_List>();
        for (int j = 0; j < 300; ++j)
            inner->PushNumber(j);
        outer->Push(SX_Var::MakeList(std::move(inner)));
    }
    table.PutOwned("big", SX_Var::MakeList(std::move(outer)));
    table.PutOwned("small", SX_Var::MakeList(std::make_unique<SX_List>()));
    const std::vector<SX_InspectRow> rows = InspectTable(table);
    ASSERT_EQ(rows.size(), 2u);
    const SX_InspectRow& big = rows[0];
    EXPECT_EQ(big.children.size(), size_t(kInspectElements));
    EXPECT_EQ(big.next, kInspectElements);
    EXPECT_EQ(big.size, 300);
    // 2 variables and a page of big's elements, then theirs until the inspection is full.
    size_t listed = 2 + big.children.size(), opened = 0;
    for (const SX_InspectRow& element : big.children) {
        EXPECT_EQ(element.size, 300);
        // The extra 24 characters leave room for what follows a preview that was cut.
        EXPECT_LE(element.value.size(), kInspectPreview + 24) << element.value;
        if (element.children.empty()) continue;
        ++opened;
        listed += element.children.size();
    }
    EXPECT_EQ(opened, 4u);
    // 2 variables and 200 elements of big make 202 rows; each opened element adds a page of 200,
    // so 202 + 4 * 200 = 1002. The limit is looked at between pages, not within one, so the last
    // page is still listed whole.
    EXPECT_EQ(listed, 1002u);
    EXPECT_TRUE(big.children[4].children.empty()) << "listed when opened";
}

// Records the statements a paced run shows, and lets its pauses wait for the test.
class PacedHost final : public SX_RunHost {
public:
    void ShowCompileError(const std::string&, const SX_SourceRange&) override {}
    void ShowRunError(RunErrorKind, const std::string&, const SX_SourceRange&) override {}
    void ShowSource(const SX_SourceRange& where) override { Note("source", where); }
    void ShowRunningStatement(const SX_SourceRange& where) override { Note("run", where); }
    // Leaves the event unset, so the program stays paused until the test continues or stops it.
    void OnPaused(SX_Event&) override {}
    void OnResumed() override {}
    // Returns a copy made under the lock, since the run thread may add to the list while the test
    // looks at it.
    std::vector<std::string> Seen() {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }
    size_t Count() {
        std::lock_guard lock(m_mutex);
        return m_seen.size();
    }

private:
    void Note(const char* what, const SX_SourceRange& where) {
        std::lock_guard lock(m_mutex);
        m_seen.push_back(std::string(what) + " " + std::to_string(where.line));
    }
    std::mutex m_mutex;
    std::vector<std::string> m_seen;
};

template <typename Clock> using PacedRun = ThreadRig<Clock, PacedHost>;

const char* const kThreeStatementLoop = "Repeat 2\n  a = 1\n  b = a + 1\n  c = b + 1\n";

TEST(RunPace, SlowShowsEveryStatementInOrderAndWaitsOnTheClockBeforeEach) {
    PacedRun<SX_VirtualClock> paced;
    paced.Start(kThreeStatementLoop, RunPace::Slow);
    EXPECT_EQ(paced.Finish(), "outcome: finished\na = 1\nb = 2\nc = 3\n");
    EXPECT_EQ(paced.m_host.Seen(),
              (std::vector<std::string>{"run 1", "run 2", "run 3", "run 4", "run 2", "run 3", "run 4"}));
    // Seven statements are shown, the Repeat once and its three statements twice, with one wait
    // before each. On the virtual clock the sum is exact.
    EXPECT_EQ(paced.m_clock.NowMs(), 7 * PaceDelayMs(RunPace::Slow));
    // Full speed shows nothing and never waits.
    paced.Start(kThreeStatementLoop, RunPace::Full);
    paced.Finish();
    // The host keeps its list from the run before, so an unchanged count of 7 means that this run
    // showed nothing.
    EXPECT_EQ(paced.m_host.Count(), 7u);
    EXPECT_EQ(paced.m_clock.NowMs(), 7 * PaceDelayMs(RunPace::Slow));
}

// A Stop posted after the run last looked for requests, but before its wait began, must still
// end the wait (it used to sleep the whole delay when the post fell in between).
TEST(RunPace, ARequestPostedJustBeforeTheWaitEndsIt) {
    std::atomic<bool> pending{false};
    SX_UiRequestSlot slot(pending);
    // The number of posts is read before the post, as a run does before it waits. WaitForPostSince
    // can then tell that one has arrived since and need not wait for another.
    const uint64_t seen = slot.Posts();
    ASSERT_TRUE(slot.Post({UiRequestKind::Stop, nullptr}));
    const auto start = std::chrono::steady_clock::now();
    slot.WaitForPostSince(seen, 20000);
    // A missed post would cost the whole 20 seconds, so 10 seconds tells the two apart even on a
    // slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(RunPace, StopDuringAWaitEndsTheRunAtOnce) {
    PacedRun<SX_RealClock> paced;
    paced.Start("x = 1\ny = 2\n", RunPace::Slow);
    // The statement is shown before its wait, so one entry means that the run is now waiting, with
    // x = 1 not yet done.
    ASSERT_TRUE(WaitFor([&] { return paced.m_host.Count() > 0; }));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(paced.m_thread.StopRun());
    // Waits for done alone, so that the time measured leaves out building the report and releasing
    // the run.
    ASSERT_TRUE(WaitFor([&] { return paced.m_request->done.load(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 50ms);
    EXPECT_EQ(paced.Finish(), "outcome: stopped\n") << "stopped before x = 1 ran";
}

TEST(RunPace, ThePaceChangesWhileTheProgramRuns) {
    PacedRun<SX_RealClock> paced;
    paced.Start("Repeat 100000\n  x = 1\n", RunPace::Slow);
    ASSERT_TRUE(WaitFor([&] { return paced.m_host.Count() > 0; }));
    paced.m_thread.SetPace(RunPace::Full);
    EXPECT_EQ(paced.Finish(), "outcome: finished\nx = 1\n");
    // The new pace may reach the run a little late, after another statement or two were shown, so
    // the count is not exact.
    EXPECT_LE(paced.m_host.Count(), 3u);
}

// Paused in the wait before a statement at a slow pace, each kind of step goes on to a statement
// after it, however soon it is asked for: the wait left over belongs to the pause.
TEST(RunPace, AStepAskedForInThePacedWaitGoesOnToTheNextStatement) {
    for (const SX_StepKind kind : {SX_StepKind::Over, SX_StepKind::Into}) {
        PacedRun<SX_RealClock> paced;
        paced.Start("a = 1\nb = 2\nc = 3\n", RunPace::Slow);
        // The line the run is paused at once no request is on its way, or 0.
        auto pausedLine = [&] {
            SX_SourceRange where;
            const bool paused = WaitFor([&] {
                return !paced.m_thread.RequestPending() && paced.m_thread.CanContinue() &&
                       paced.m_thread.PausedAt(&where);
            });
            return paused ? where.line : 0;
        };
        EXPECT_TRUE(WaitFor([&] { return paced.m_host.Count() > 0; }));
        EXPECT_TRUE(paced.m_thread.PauseRun());
        EXPECT_EQ(pausedLine(), 1);
        EXPECT_TRUE(paced.m_thread.SingleStepRun(kind));
        // The step's pause, not the one it left: wait for the thread to have moved on.
        EXPECT_TRUE(WaitFor([&] {
            SX_SourceRange where;
            return !paced.m_thread.CanContinue() || (paced.m_thread.PausedAt(&where) && where.line != 1);
        }));
        EXPECT_EQ(pausedLine(), 2);
        EXPECT_TRUE(paced.m_thread.StopRun());
        paced.Finish();
    }
}

TEST(RunPace, StepByStepPausesBeforeEveryStatementAlsoInsideCalls) {
    PacedRun<SX_VirtualClock> paced;
    paced.Start("Function f(n)\n  Return n + 1\nx = f(1)\ny = x\n", RunPace::Step);
    std::vector<int> lines;
    for (int i = 0; i < 3; ++i) {
        // ContinueRun goes only as far as the next statement at this pace. The empty slot shows
        // that the last request was served, so the same pause is not counted twice.
        ASSERT_TRUE(
            WaitFor([&] { return !paced.m_thread.RequestPending() && paced.m_thread.CanContinue(); }));
        SX_SourceRange where;
        ASSERT_TRUE(paced.m_thread.PausedAt(&where));
        lines.push_back(where.line);
        EXPECT_TRUE(paced.m_thread.ContinueRun());
    }
    EXPECT_EQ(lines, (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(paced.Finish(), "outcome: finished\nx = 2\ny = 2\n");
    // Pauses reach the host through ShowSource, not ShowRunningStatement, hence "source" in place
    // of "run".
    EXPECT_EQ(paced.m_host.Seen(), (std::vector<std::string>{"source 3", "source 2", "source 4"}));
}

} // namespace
