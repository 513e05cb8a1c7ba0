#pragma once
// SX_RunHost: the one seam between a running program and whoever shows it. The IDE
// implements it by handing the work to the user-interface thread and waiting for the answer;
// sxrun implements it with its report; tests fake it. Calls come from the run thread.

#include "lang/runerror.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class SX_Event;
class SX_Statement;
struct SX_InputState;

// A pixel of the RUN window's client area.
struct SX_ClientPoint {
    int x = 0;
    int y = 0;
};

// The dialog of getFileName(): Open for reading, Save As for writing.
enum class FileDialogKind { Open, Save };

enum class SoundRepeat { Once, Forever };

// Screen position of the top-left corner of form()'s client area; kNone when never saved.
struct SX_FormPlace {
    static constexpr int32_t kNone = -10000;
    int32_t x = kNone;
    int32_t y = kNone;
};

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
    // The statement about to run, at a pace slow enough to follow: shown, never waited for.
    virtual void ShowRunningStatement(const SX_SourceRange& /*where*/) {}
    // The run is paused until [resume] is set; the host may set it at once (headless runs) or
    // when the user continues.
    virtual void OnPaused(SX_Event& resume) = 0;
    // Waits while paused until [resume] is set; the run thread does the Expression Evaluator's
    // evaluations meanwhile.
    virtual void AwaitResume(SX_Event& resume);
    // The run goes on after a pause.
    virtual void OnResumed() = 0;
    // A finished run waits for its window to take the result: show it again (repaint).
    virtual void RequestRepaint() {}
    // Every few hundred statements of a run that watches for turns (SX_Interp::kWatchTurns),
    // and before any statement that needs attention otherwise: a host whose run shares its
    // thread with the user interface (the browser's page) gives the interface its turn there
    // now and then. [statements]: those begun since the last call.
    virtual void TakeTurn(int32_t /*statements*/) {}
    // Where the mouse pointer is, in the RUN window's client coordinates; nothing for a host
    // without a pointer, whose programs see it at the centre.
    virtual std::optional<SX_ClientPoint> PointerPosition() { return std::nullopt; }

    // The dialogs a program opens itself. A host without them answers Cancel.
    // form(): a dialog titled [header] with one field for each of [labels] (1 to 5); answers
    // one text for each label, or nothing on Cancel. [place] holds the saved position of the
    // dialog and receives where it was when it closed.
    virtual std::optional<std::vector<std::string>> AskForm(const std::string& /*header*/,
                                                            const std::vector<std::string>& /*labels*/,
                                                            SX_FormPlace& /*place*/) {
        return std::nullopt;
    }
    // getFileName(): the full path chosen in a dialog titled [title] that starts in
    // [initialFolder] (empty: the dialog's own choice), or nothing on Cancel.
    virtual std::optional<std::string> AskFileName(const std::string& /*title*/, FileDialogKind /*kind*/,
                                                   const std::string& /*initialFolder*/) {
        return std::nullopt;
    }
    // Stop was asked for: a dialog the run waits on closes as if cancelled. Called on any
    // thread, also when no dialog is open.
    virtual void CloseDialogs() {}
    // get_char() is about to look at the stored key of [input]: a scripted host types its next
    // key here. The IDE's keys arrive from the RUN window instead.
    virtual void BeforeKeyRead(SX_InputState& /*input*/) {}

    // Sounds play on the user-interface side. These calls return at once and never wait for
    // the user-interface thread, which may itself be waiting for the run thread; the run thread
    // times a waiting Sound on its own clock, then waits (within a bound) until it is heard.
    // Plays [wave], a whole WAV file borrowed for the call, ending the sound that was playing.
    virtual void PlaySound(std::span<const uint8_t> /*wave*/, SoundRepeat /*repeat*/) {}
    // Ends the sound that is playing, if any.
    virtual void StopSound() {}
    // The sound asked for last may still be heard: it has not started yet, plays, or its end
    // is still on its way out. A host that plays nothing answers false.
    virtual bool SoundAudible() { return false; }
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
