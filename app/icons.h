#pragma once
// Toolbar images, painted by code at every device pixel ratio the icon is asked for, with a
// disabled variant in greys.

#include "app/commands.h"

#include <QIcon>

// The icon of [command]'s toolbar button; a null icon for a command without a button.
QIcon CommandIcon(SX_Command command);

// The application's icon: a turtle's square spiral.
QIcon ApplicationIcon();
