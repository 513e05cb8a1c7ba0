#pragma once
// SX_EditHost: what the edit view needs from the application around it. The application
// implements it; editor tests fake it.

#include <QString>

#include <memory>

class SX_Doc;
class SX_EditView;
class SX_Environment;
class SX_Program;
class SX_RunView;
struct SX_CommandLine;
struct SX_Preferences;
struct SX_SourceRange;

class SX_EditHost {
public:
    virtual ~SX_EditHost() = default;
    // A program runs or is paused: editing, Go and opening files are refused meanwhile.
    virtual bool RunInProgress() const = 0;
    // The function and library tables that compiling fills.
    virtual SX_Environment& environment() = 0;
    virtual const SX_Preferences& preferences() const = 0;
    // Puts [text] into the status bar for [seconds].
    virtual void ShowStatusText(const QString& text, int seconds) = 0;
    // Asks for [where] to be selected in its edit window once the application is idle.
    virtual void ShowSourceLocation(const SX_SourceRange& where) = 0;
    // Go: opens a new RUN window for [view] that runs [program]; answers its view.
    virtual SX_RunView* StartRun(SX_EditView& view, std::unique_ptr<SX_Program> program) = 0;
    // Starts an outside program without waiting for it; a failure to start is not reported.
    virtual void StartDetached(const SX_CommandLine& command) = 0;
    // Saves [doc] under its path without reporting a failure; false when it failed.
    virtual bool SaveQuietly(SX_Doc& doc) = 0;
    // The size of the source font, in points, that every edit view shows (it is zoomed for all).
    virtual int sourceFontPoints() const { return 10; }
};
