#pragma once
// Texts of the application shell that the message catalogue does not hold, as the interface
// shows them in English: UiText (platform/language.h) gives them in the installed language.

#include <QtGlobal>

inline constexpr const char* kTextVersion = "2.0";
inline constexpr const char* kTextWelcome = QT_TRANSLATE_NOOP("SX", "Welcome to Scribbix!");
// What the About box says under the picture: the version (filled in), what the program is, and
// where its help is.
inline constexpr const char* kTextAboutVersion = QT_TRANSLATE_NOOP("SX", "Scribbix version %1");
inline constexpr const char* kTextAboutDescription =
    QT_TRANSLATE_NOOP("SX", "Write turtle-graphics programs and watch them draw.");
inline constexpr const char* kTextAboutHelp =
    QT_TRANSLATE_NOOP("SX", "Help: the Help menu, or F1 on a word of the program.");
// The name new documents get, numbered from 1.
inline constexpr const char* kTextUntitled = QT_TRANSLATE_NOOP("SX", "Untitled");
// The title of an example opened from File > Examples until it is saved (%1 its name).
inline constexpr const char* kTextExampleTitle = QT_TRANSLATE_NOOP("SX", "%1 (example)");
inline constexpr const char* kTextFileFilter = QT_TRANSLATE_NOOP("SX", "Scribbix Files (*.SX)");
inline constexpr const char* kTextOrganisation = "Brightloom";
inline constexpr const char* kTextApplication = "SX";
// The framework's own texts for documents it cannot open or save, and for closing a modified one.
inline constexpr const char* kTextFailedToOpen = QT_TRANSLATE_NOOP("SX", "Failed to open document.");
inline constexpr const char* kTextFailedToSave = QT_TRANSLATE_NOOP("SX", "Failed to save document.");
inline constexpr const char* kTextAskToSave = QT_TRANSLATE_NOOP("SX", "Save changes to %1?");
// Start-up after an abnormal end: the documents whose changes were kept (%1 their count, %2
// their names, one to a line).
inline constexpr const char* kTextRecoverOffer = QT_TRANSLATE_NOOP(
    "SX", "Scribbix did not end normally last time. These programs had changes that were not saved "
          "(%1):\n\n%2\nOpen them with their changes (Yes), or discard the changes (No)?");
// The title of a recovered document whose file has changed since: it opens beside the file.
inline constexpr const char* kTextRecoveredTitle = QT_TRANSLATE_NOOP("SX", "%1 (recovered)");
// The Memory Limit command's question (%1 the default in megabytes).
inline constexpr const char* kTextMemoryLimitTitle = QT_TRANSLATE_NOOP("SX", "Memory Limit");
inline constexpr const char* kTextMemoryLimitLabel =
    QT_TRANSLATE_NOOP("SX", "Megabytes that a program's strings, lists and associative arrays may take\n"
                            "(0: the default, %1 MB on this computer):");
