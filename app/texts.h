#pragma once
// Texts of the application shell that the message catalogue does not hold.

inline constexpr const char* kTextVersion = "2.0";
inline constexpr const char* kTextWelcome = "Welcome to Scribbix!";
// What the About box says under the picture: the version (filled in), what the program is, and
// where its help is.
inline constexpr const char* kTextAboutVersion = "Scribbix version %1";
inline constexpr const char* kTextAboutDescription = "Write turtle-graphics programs and watch them draw.";
inline constexpr const char* kTextAboutHelp = "Help: the Help menu, or F1 on a word of the program.";
// The name new documents get, numbered from 1.
inline constexpr const char* kTextUntitled = "Untitled";
inline constexpr const char* kTextFileFilter = "Scribbix Files (*.SX)";
inline constexpr const char* kTextOrganisation = "Brightloom";
inline constexpr const char* kTextApplication = "SX";
// The framework's own texts for documents it cannot open or save, and for closing a modified one.
inline constexpr const char* kTextFailedToOpen = "Failed to open document.";
inline constexpr const char* kTextFailedToSave = "Failed to save document.";
inline constexpr const char* kTextAskToSave = "Save changes to %1?";
