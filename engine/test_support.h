#pragma once
// Runs program texts in-process for tests, reporting as the headless runner does.

#include "builtins/commands.h"
#include "engine/canvas.h"
#include "engine/report.h"
#include "engine/run.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A host that records what a run asked to show and goes on at once after a pause.
class SX_RecordingHost : public SX_RunHost {
public:
    std::vector<std::string> shown;
    void ShowCompileError(const std::string& message, const SX_SourceRange&) override {
        shown.push_back("compile error: " + message);
    }
    void ShowRunError(RunErrorKind, const std::string& message, const SX_SourceRange& where) override {
        shown.push_back("run error: " + message + " @" + std::to_string(where.from));
    }
    void ShowSource(const SX_SourceRange& where) override {
        shown.push_back("source @" + std::to_string(where.from));
    }
    void OnPaused(SX_Event& resume) override {
        shown.push_back("paused");
        resume.Set();
    }
    void OnResumed() override {}
    // The mouse pointer in client coordinates; none by default.
    std::optional<SX_ClientPoint> pointer;
    std::optional<SX_ClientPoint> PointerPosition() override { return pointer; }
};

// A host whose pauses wait for the test, as the environment's do for the user.
class SX_WaitingHost final : public SX_RunHost {
public:
    void ShowCompileError(const std::string&, const SX_SourceRange&) override {}
    void ShowRunError(RunErrorKind, const std::string&, const SX_SourceRange&) override {}
    void ShowSource(const SX_SourceRange&) override {}
    void OnPaused(SX_Event&) override {}
    void OnResumed() override {}
};

// An environment, a host and a virtual clock that several runs share, as in one session.
struct SX_TestSession {
    SX_Environment env{TheCmdTable()};
    SX_RecordingHost host;
    SX_VirtualClock clock;
    SX_Preferences prefs;
    std::unique_ptr<SX_Program> startupCall;

    // The RUN window of the runs: its client size, and after each run its window image and the
    // canvas it keeps. The trail and work surfaces last as long as the session, as on the run
    // thread.
    SX_Size clientSize{640, 480};
    SX_CanvasSet surfaces;
    std::unique_ptr<SX_WindowImages> images;
    std::atomic<bool> canvasUpToDate{false};
    // Called once the run's graphics are bound, before the program runs.
    std::function<void(SX_RunState&)> beforeRun;

    // Compiles and runs [text] as the program [source]; answers the runner's report.
    std::string Run(std::string_view text, const std::string& source = "/virtual/prog.SX") {
        auto program = MakeProgram(env, source, text, true);
        if (program->status == ProgramStatus::CompileError) return CompileErrorReport(*program, source);
        SX_RunState run(env, host, clock, prefs);
        images = std::make_unique<SX_WindowImages>(clientSize);
        SX_CanvasBinding binding{.canvasRect = {0, 0, clientSize.width, clientSize.height},
                                 .window = &images->window(),
                                 .canvas = &images->canvas(),
                                 .canvasUpToDate = &canvasUpToDate};
        BeginRunGraphics(run, surfaces, binding);
        if (beforeRun) beforeRun(run);
        RunProgramStatements(run, *program, startupCall);
        EndRunGraphics(run);
        int status = 0;
        return RunReport(CollectRunResult(run), source, ReportVariables::Yes, &status);
    }
};
