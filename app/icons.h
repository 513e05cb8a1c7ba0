#pragma once
// Toolbar images, painted by code at every device pixel ratio the icon is asked for, with a
// disabled variant in greys.

#include <QIcon>

// The images of the toolbar buttons; a command's row names the one it shows.
enum class SX_Icon {
    None,
    New,
    Open,
    Save,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    Print,
    Comment,
    IndentRight,
    IndentLeft,
    Beautify,
    SoundsPictures,
    PenFont,
    Color,
    Go,
    Pause,
    Stop,
    Continue,
    SingleStep,
    StepInto,
    StepOut,
    PenTracer,
    Evaluate,
    About,
};

// The icon showing [which] on the current theme's ground; a null icon for None.
QIcon CommandIcon(SX_Icon which);

// The application's icon: a turtle's square spiral.
QIcon ApplicationIcon();
