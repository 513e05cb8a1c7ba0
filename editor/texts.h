#pragma once
// Texts of the editor that the message catalogue does not hold.

inline constexpr const char* kTextRunMeUnsaved =
    "You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.";
inline constexpr const char* kTextRunMeSaveFailed = "Could not save the document; //RunMe mode aborted";
// Shown in the status bar when typed or pasted characters had no byte in program text.
inline constexpr const char* kTextCharactersReplaced =
    "Characters that program text cannot hold were replaced by \"?\".";
// Find and Replace.
inline constexpr const char* kTextNotFound = "Cannot find \"%1\".";
inline constexpr const char* kTextWrappedAtEnd = "Passed the end of the program; searched on from the start.";
inline constexpr const char* kTextWrappedAtStart =
    "Passed the start of the program; searched on from the end.";
inline constexpr const char* kTextReplacedOne = "Replaced 1 occurrence.";
inline constexpr const char* kTextReplacedMany = "Replaced %1 occurrences.";
