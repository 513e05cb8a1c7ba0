#pragma once
// The interface size, for projectors and for eyes that need it larger: menus, toolbars, docks,
// dialogs and the help viewer grow together from 100 to 200 %. The source and the drawing keep
// their own zoom. The size is kept in the settings.

#include <QString>

class QSettings;
class QWidget;

inline constexpr int kMinInterfaceSize = 100;
inline constexpr int kMaxInterfaceSize = 200;
inline constexpr int kInterfaceSizeStep = 25;
// Toolbar images at 100 %.
inline constexpr int kToolBarIconPixels = 16;

// The size [settings] keep, within the range; 100 when none is kept.
int KeptInterfaceSize(QSettings& settings);
void KeepInterfaceSize(QSettings& settings, int percent);

// Makes the application's font [percent] of the desktop's, and the toolbars of [frame] (may be
// null) as much larger.
void ApplyInterfaceSize(int percent, QWidget* frame);

// The scale the help viewer, a program of its own, is started with ("1.5"); empty at 100 %.
QString InterfaceScaleFactor(int percent);

// Asks for a size over [parent], starting from [percent]; the answer, or 0 on Cancel.
int AskInterfaceSize(QWidget* parent, int percent);
