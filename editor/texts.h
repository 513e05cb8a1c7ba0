#pragma once
// Texts of the editor that the message catalogue does not hold.

#include <QtGlobal>

inline constexpr const char* kTextRunMeUnsaved =
    QT_TRANSLATE_NOOP("SX", "You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.");
// Check Against Target: the file and the reason.
inline constexpr const char* kTextCannotReadTarget =
    QT_TRANSLATE_NOOP("SX", "Could not read the target %1: %2. The program was not run.");
inline constexpr const char* kTextRunMeSaveFailed =
    QT_TRANSLATE_NOOP("SX", "Could not save the document; //RunMe mode aborted");
// Shown in the status bar when typed or pasted characters had no byte in program text.
inline constexpr const char* kTextCharactersReplaced =
    QT_TRANSLATE_NOOP("SX", "Characters that program text cannot hold were replaced by \"?\".");

// A file or a paste with a line longer than an edit window holds.
inline constexpr const char* kTextLineTooLong =
    QT_TRANSLATE_NOOP("SX", "Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.");

// The picture and sound commands.
inline constexpr const char* kTextSomePicturesNotDeleted =
    QT_TRANSLATE_NOOP("SX", "some pictures were not deleted");
inline constexpr const char* kTextRemoveUnusedTitle =
    QT_TRANSLATE_NOOP("SX", "Remove Unused Pictures and Sounds");
inline constexpr const char* kTextRemoveUnusedExplanation = QT_TRANSLATE_NOOP(
    "SX", "These names appear nowhere in the open programs. A name a program computes is not seen: "
          "clear the mark of any you want to keep.");
inline constexpr const char* kTextNothingUnused =
    QT_TRANSLATE_NOOP("SX", "every picture and sound is named in a program");
inline constexpr const char* kTextAnchorExplanation =
    QT_TRANSLATE_NOOP("SX", "The anchor is the point of the picture that is placed at the pen's position. "
                            "It is counted in pixels from the picture's top-left corner.");
// File dialog filters: the text shown, and the files it lets through.
inline constexpr const char* kTextBitmapOpenFilter = QT_TRANSLATE_NOOP("SX", "Bitmap (*.BMP) files");
inline constexpr const char* kTextBitmapSaveFilter = QT_TRANSLATE_NOOP("SX", "Bitmap (*.bmp) files");
inline constexpr const char* kTextSoundOpenFilter = QT_TRANSLATE_NOOP("SX", "Sound (*.WAV) files");
inline constexpr const char* kTextSoundSaveFilter = QT_TRANSLATE_NOOP("SX", "Sound (*.wav) files");
// The framework's texts for an integer field whose content is refused.
inline constexpr const char* kTextEnterInteger = QT_TRANSLATE_NOOP("SX", "Please enter an integer.");
inline constexpr const char* kTextEnterIntegerBetween =
    QT_TRANSLATE_NOOP("SX", "Please enter an integer between %1 and %2.");
// Find and Replace.
inline constexpr const char* kTextNotFound = QT_TRANSLATE_NOOP("SX", "Cannot find \"%1\".");
inline constexpr const char* kTextWrappedAtEnd =
    QT_TRANSLATE_NOOP("SX", "Passed the end of the program; searched on from the start.");
inline constexpr const char* kTextWrappedAtStart =
    QT_TRANSLATE_NOOP("SX", "Passed the start of the program; searched on from the end.");
inline constexpr const char* kTextReplacedOne = QT_TRANSLATE_NOOP("SX", "Replaced 1 occurrence.");
inline constexpr const char* kTextReplacedMany = QT_TRANSLATE_NOOP("SX", "Replaced %1 occurrences.");
