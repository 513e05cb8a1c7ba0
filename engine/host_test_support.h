#pragma once
// Runs program texts in-process with a host that answers dialogs and records sounds, a key
// slot and a clock that tests can act through while the program waits.

#include "builtins/commands.h"
#include "engine/report.h"
#include "engine/run.h"
#include "engine/runstate.h"
#include "engine/test_support.h"
#include "lang/program.h"
#include "platform/clock.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Records in [asked] what the run asked for (dialogs as "form ...", "open ...", "save ...";
// sounds as "play N once|forever", "stop") and answers with what the test put in.
class SX_ScriptedTestHost : public SX_RecordingHost {
public:
    std::vector<std::string> asked;
    SX_RunState* run = nullptr; // the running program, while it runs
    std::optional<std::vector<std::string>> formAnswer;
    std::optional<SX_FormPlace> formMovedTo;
    std::optional<std::string> fileAnswer;
    bool modalDuringForm = false;

    std::optional<std::vector<std::string>>
    AskForm(const std::string& header, const std::vector<std::string>& labels, SX_FormPlace& place) override {
        std::string line =
            "form " + header + " at " + std::to_string(place.x) + "," + std::to_string(place.y) + ":";
        for (const std::string& label : labels)
            line += " " + label;
        asked.push_back(line);
        modalDuringForm = run && run->inModalDialog;
        if (formMovedTo) place = *formMovedTo;
        return formAnswer;
    }
    std::optional<std::string> AskFileName(const std::string& title, FileDialogKind kind,
                                           const std::string& initialFolder) override {
        asked.push_back(std::string(kind == FileDialogKind::Open ? "open " : "save ") + title + " in " +
                        initialFolder);
        if (onFileDialog) onFileDialog();
        return fileAnswer;
    }
    void PlaySound(std::span<const uint8_t> wave, SoundRepeat repeat) override {
        asked.push_back("play " + std::to_string(wave.size()) +
                        (repeat == SoundRepeat::Once ? " once" : " forever"));
        if (onPlay) onPlay();
    }
    void StopSound() override { asked.push_back("stop"); }
    bool SoundAudible() override { return audible && audible(); }

    std::function<void()> onPlay;
    // Called while the file dialog is up, as a user acts meanwhile.
    std::function<void()> onFileDialog;
    // Whether the sound is still heard; never when unset.
    std::function<bool()> audible;
};

// A virtual clock that calls [onSleep] after each sleep, so a test can type a key or post a
// request at a chosen time of a wait.
class SX_ActingClock final : public SX_Clock {
public:
    int64_t NowMs() override { return m_now; }
    void SleepMs(int64_t ms) override {
        if (ms > 0) m_now += ms;
        if (onSleep) onSleep(m_now);
    }
    bool IsVirtual() const override { return true; }
    std::function<void(int64_t nowMs)> onSleep;

private:
    int64_t m_now = 0;
};

struct SX_HostTestSession {
    SX_Environment env{TheCmdTable()};
    SX_ScriptedTestHost host;
    SX_ActingClock clock;
    SX_Preferences prefs;
    SX_InputState input;
    std::unique_ptr<SX_Program> startupCall;
    bool usedInput = false;

    // Compiles and runs [text]; answers the runner's report with the variables.
    std::string Run(std::string_view text, const std::string& source = "/virtual/prog.SX") {
        auto program = MakeProgram(env, source, text, true);
        if (program->status == ProgramStatus::CompileError) return CompileErrorReport(*program, source);
        SX_RunState run(env, host, clock, prefs);
        run.input = &input;
        host.run = &run;
        RunProgramStatements(run, *program, startupCall);
        host.run = nullptr;
        usedInput = run.usedInput;
        int status = 0;
        return RunReport(CollectRunResult(run), source, ReportVariables::Yes, &status);
    }
};
