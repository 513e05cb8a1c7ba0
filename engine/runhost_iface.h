#pragma once
// SX_RunHost: the one seam between a running program and whoever shows it. The IDE
// implements it by handing the work to the user-interface thread and waiting for the answer;
// sxrun implements it with its report; tests fake it. Calls come from the run thread.

#include <string>

class SX_Event;
class SX_Statement;

// What a source range names: the program's source name and a character range.
struct SX_SourceRange {
    std::string sourceName;
    int from = 0;
    int to = 0;
};

// Kinds of the error record.
enum class RunErrorKind { RunTime = 0, Halt = 1, Stopped = 2 };

class SX_RunHost {
public:
    virtual ~SX_RunHost() = default;
    // A compile error found while the program runs (or before it): message box, then select.
    virtual void ShowCompileError(const std::string& message, const SX_SourceRange& where) = 0;
    // A run-time error or a Halt message: the error dialog, which may ask for the statement to
    // be shown once the run has ended.
    virtual void ShowRunError(RunErrorKind kind, const std::string& message, const SX_SourceRange& where) = 0;
    // Ask the user interface to select a source range (Debug, pause, single step).
    virtual void ShowSource(const SX_SourceRange& where) = 0;
    // The run is paused until [resume] is set; the host may set it at once (headless runs) or
    // when the user continues.
    virtual void OnPaused(SX_Event& resume) = 0;
    // The run goes on after a pause.
    virtual void OnResumed() = 0;
    // A finished run waits for its window to take the result: show it again (repaint).
    virtual void RequestRepaint() {}
};

// A host for runs nobody watches (the headless runner, fuzzing): nothing is shown, and a
// pause goes on at once, as nobody is there to continue it.
class SX_HeadlessHost : public SX_RunHost {
public:
    void ShowCompileError(const std::string&, const SX_SourceRange&) override {}
    void ShowRunError(RunErrorKind, const std::string&, const SX_SourceRange&) override {}
    void ShowSource(const SX_SourceRange&) override {}
    void OnPaused(SX_Event& resume) override;
    void OnResumed() override {}
};
