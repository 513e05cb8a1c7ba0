#pragma once
// SX_RunWindowHost: what a RUN window needs from the application around it.

#include "engine/runstate.h"

#include <QRect>
#include <QString>

class SX_RunControl;
class SX_RunThread;
class SX_RunView;
class SX_SoundPlayer;
struct SX_SourceRange;

class SX_RunWindowHost {
public:
    virtual ~SX_RunWindowHost() = default;
    virtual SX_RunThread& runThread() = 0;
    // Where the requests that wait for the run thread are carried out.
    virtual SX_RunControl& runControl() = 0;
    // Asks for [where] to be selected in its edit window once the application is idle.
    virtual void ShowSourceLocation(const SX_SourceRange& where) = 0;
    // The run's own highlight (a pause, a single step, a Debug statement): selected as
    // ShowSourceLocation does, and taken away again by ClearRunLocation.
    virtual void ShowRunLocation(const SX_SourceRange& where) { ShowSourceLocation(where); }
    // Selected as ShowSourceLocation does, for an answer about the drawing: the RUN window
    // asking stays in front and in sight of the edit window.
    virtual void ShowSourceBeside(const SX_SourceRange& where) { ShowSourceLocation(where); }
    // Selects [where] in its edit window if one is open, leaving the focus where it is (the
    // drawing timeline follows its statements).
    virtual void HighlightSource(const SX_SourceRange& /*where*/) {}
    // Shows [text] in the status bar for a while.
    virtual void ShowStatus(const QString& /*text*/) {}
    // The statement a slowed run is at, shown in its edit window if that is open.
    virtual void ShowRunningStatement(const SX_SourceRange& /*where*/) {}
    // The pace new runs start at (the speed control).
    virtual RunPace runPace() const { return RunPace::Full; }
    // The program went on or ended: the run's highlight goes, unless the user has moved the
    // selection meanwhile. An error's selection is not the run's and stays.
    virtual void ClearRunLocation() {}
    // A dialog of the run in [view] closed: the keyboard goes back to the edit view whose
    // program it runs, so the next Go works without a click.
    virtual void ReturnFocus(SX_RunView& /*view*/) {}
    // The run of [view] has ended and the view has taken its variables.
    virtual void RunEnded(SX_RunView& /*view*/) {}
    // A run started, paused, went on or ended: commands follow.
    virtual void RunStateChanged() = 0;
    // Where programs' sounds play; null plays nothing.
    virtual SX_SoundPlayer* soundPlayer() = 0;
    // [frame] (the RUN frame's geometry) moved and shrunk into the free area it may take.
    virtual QRect FitRunFrame(const QRect& frame) { return frame; }
};
