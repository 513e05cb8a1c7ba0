#pragma once
// SX_AnimationExport: a run as an animated GIF or WebP. The program runs again on window
// images of its own with a virtual clock, so it never waits in real time; each time the clock
// passes a frame's time the frame takes the window as it stands, which is what the RUN window
// shows at that moment at the run's pace. The frame after the end shows the finished drawing.
// At a drawing speed (primitives per second), the run goes at full speed and its drawing is
// played back from its record instead, as the Drawing Timeline plays it.
//
// A program that reads the keyboard, the mouse or a form needs someone at the window: unless
// that input is scripted, the export stops the run and writes nothing.

#include "docs/animation.h"
#include "engine/runstate.h"
#include "platform/drawtypes.h"
#include "runhost/runthread.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class SX_Program;

struct SX_AnimationSettings {
    SX_AnimationFormat format = SX_AnimationFormat::Gif;
    int fps = 25;
    RunPace pace = RunPace::Full; // Full, Fast or Slow
    int primitivesPerSecond = 0;  // above 0: the drawing played back at this speed instead
    double scale = 1;             // of the window's size
    bool loop = true;             // else it plays once
    double maxSeconds = 10;       // the length at most
    double wallSeconds = 0;       // above 0: the run is stopped after this much real time
    // What the host answers in place of a user; other input makes the export fail.
    bool keysScripted = false;
    bool dialogsScripted = false;
};

enum class SX_AnimationOutcome { Written, NeedsInput, Cancelled, CannotWrite };

struct SX_AnimationResult {
    SX_AnimationOutcome outcome = SX_AnimationOutcome::Written;
    std::string input; // NeedsInput: what the program reads, "the keyboard", "the mouse", "a form"
    int frames = 0;
    int64_t lengthMs = 0;
};

// Frames per second and scales that an export takes.
inline constexpr int kMinAnimationFps = 1;
inline constexpr int kMaxAnimationFps = 100;
inline constexpr double kMinAnimationScale = 0.1;
inline constexpr double kMaxAnimationScale = 4;
inline constexpr double kMaxAnimationSeconds = 3600;

class SX_AnimationExport {
public:
    // Called about every 20 ms on the exporting thread with the share done (0 to 1); answering
    // false cancels.
    using Progress = std::function<bool(double)>;

    SX_AnimationExport(SX_RunThread& thread, const SX_AnimationSettings& settings);

    // Runs [program] in a window of [client] size with [host] answering what is scripted, and
    // writes [file]. Waits for the end; the run thread must be idle.
    SX_AnimationResult Export(SX_Program& program, SX_RunHost& host, SX_Size client,
                              const std::filesystem::path& file, const Progress& progress = {});

    // The size of the frames for a window of [client] size.
    static SX_Size FrameSize(SX_Size client, double scale);

private:
    SX_RunThread& m_thread;
    SX_AnimationSettings m_settings;
};
