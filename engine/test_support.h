#pragma once
// Runs program texts in-process for tests, reporting as the headless runner does.

#include "engine/report.h"
#include "engine/run.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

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
    void ShowSource(const SX_SourceRange& where) override { shown.push_back("source @" + std::to_string(where.from)); }
    void OnPaused(SX_Event& resume) override {
        shown.push_back("paused");
        resume.Set();
    }
    void OnResumed() override {}
};

// An environment, a host and a virtual clock that several runs share, as in one session.
struct SX_TestSession {
    SX_Environment env;
    SX_RecordingHost host;
    SX_VirtualClock clock;
    SX_Preferences prefs;
    std::unique_ptr<SX_Program> startupCall;

    // Compiles and runs [text] as the program [source]; answers the runner's report.
    std::string Run(std::string_view text, const std::string& source = "/virtual/prog.SX") {
        auto program = MakeProgram(env, source, text, true);
        if (program->status == ProgramStatus::CompileError) return CompileErrorReport(*program, source);
        SX_RunState run(env, host, clock, prefs);
        RunProgramStatements(run, *program, startupCall);
        int status = 0;
        return RunReport(CollectRunResult(run), source, ReportVariables::Yes, &status);
    }
};
