#pragma once
// A command of the menus, toolbars and accelerators is one row: its text, keys, tips and image,
// when it is enabled and checked, and what it does. Each window registers the rows of the
// commands it owns; the main frame makes one action per row, builds the menus and toolbars
// from the rows' ids, and asks every row again whenever the commands are updated.

#include "app/commands.h"
#include "app/icons.h"

#include <span>

class SX_App;
class SX_MainFrame;
class SX_EditView;
class SX_RunView;

// What the rows look at, taken afresh for each update and each command chosen.
struct SX_CommandContext {
    SX_App& app;
    SX_MainFrame& frame;
    SX_EditView* edit; // the active edit window's view
    SX_RunView* run;   // the active RUN window's view
    SX_RunView* debug; // where the Debug commands go: the RUN window's, or the edit window's run
    bool running;      // a program runs or is paused
    bool editable;     // the active edit window's text may be changed now
    bool selection;    // the active edit window has a selection
    bool drawing;      // the active RUN window shows its canvas
    bool paused;       // the debug target's program waits before a statement
    int pausedLine;    // ... on this line
};

using SX_CommandTest = bool (*)(const SX_CommandContext&);

struct SX_CommandRow {
    SX_Command id;
    const char* text;
    const char* keys = "";            // portable key names, separated by ';'
    const char* tip;                  // the status tip; a line break may add the button's tooltip
    SX_Icon icon = SX_Icon::None;     // its toolbar button's image
    SX_CommandTest enabled = nullptr; // null: always enabled
    SX_CommandTest checked = nullptr; // null: the command has no check mark
    void (*run)(const SX_CommandContext&) = nullptr;
};

// The rows, by the window that owns them: the main frame's (with the application's), the
// edit window's, and the RUN window's (with the Debug commands, which go to a run).
std::span<const SX_CommandRow> FrameCommands();
std::span<const SX_CommandRow> EditCommands();
std::span<const SX_CommandRow> RunCommands();
