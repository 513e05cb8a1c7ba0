#pragma once
// Texts of the application shell that the message catalogue does not hold.

inline constexpr const char* kTextVersion = "2.0";
inline constexpr const char* kTextWelcome = "Welcome to Scribbix!";
// The name new documents get, numbered from 1.
inline constexpr const char* kTextUntitled = "Untitled";
inline constexpr const char* kTextFileFilter = "Scribbix Files (*.SX)";
inline constexpr const char* kTextOrganisation = "Brightloom";
inline constexpr const char* kTextApplication = "SX";
// The framework's own texts for documents it cannot open or save, and for closing a modified one.
inline constexpr const char* kTextFailedToOpen = "Failed to open document.";
inline constexpr const char* kTextFailedToSave = "Failed to save document.";
inline constexpr const char* kTextAskToSave = "Save changes to %1?";
