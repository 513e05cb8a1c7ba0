#pragma once
// The program document file (.SX): a header of record lines, then the program text.
//
// Every record line starts with kRecordMarker and a type character: E, R, W (window
// rectangles), d (one picture frame, two data blocks), S (a sound, one block), z (text checksum
// and version stamp, one block), 3 (attached data, one block). The first line that is no record
// line starts the text, which runs to the end of the file and is kept byte for byte, line ends
// included, so a document loaded and saved again is the same file.
//
// Loading salvages what it can: the first failed record ends the header, what came before it
// stays loaded, and the rest of the file, text included, is dropped with one message.

#include "core/budget.h"
#include "core/codepage.h"
#include "core/messages.h"
#include "docs/datablock.h"
#include "docs/fileio.h"
#include "platform/drawtypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One frame of a picture, as the picture store hands it over and takes it back.
struct SX_PictureRecord {
    std::string name;    // "tree", or "walk(90,1,100)" for one frame of a multi-frame picture
    int32_t anchorX = 0; // the anchor, relative to the bitmap's top-left corner
    int32_t anchorY = 0;
    SX_Rect bounds;             // the frame's bitmap bounds as the store keeps them
    std::vector<uint8_t> image; // the complete .BMP file
    bool operator==(const SX_PictureRecord&) const = default;
};

// A sound: its name and the complete bytes of its wave file.
struct SX_SoundRecord {
    std::string name;
    std::vector<uint8_t> wave;
    bool operator==(const SX_SoundRecord&) const = default;
};

// The version of the program that wrote a file.
struct SX_VersionStamp {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    bool operator==(const SX_VersionStamp&) const = default;
};

// Everything a program document carries. Pictures and sounds are kept in file order; the stores
// that take them replace same-named entries in that order.
struct SX_DocContents {
    std::optional<SX_Rect> editWindow; // the edit frame, in the main frame's usable client area
    std::optional<SX_Rect> runWindow;  // the last place of the RUN window, same coordinates
    std::optional<SX_Rect> mainWindow; // the main window, in screen coordinates
    std::vector<SX_PictureRecord> pictures;
    std::vector<SX_SoundRecord> sounds;
    std::optional<SX_VersionStamp> version;       // of the program that wrote the file
    uint32_t savedChecksum = 0;                   // the text checksum the file carried; 0 for none
    std::optional<std::vector<uint8_t>> attached; // kept as read, written back unchanged
    std::string text;                             // 8-bit bytes, never transcoded
    bool operator==(const SX_DocContents&) const = default;
};

// What loading and saving tell the user. The IDE shows messages in modal boxes and moves a
// progress bar; a missing callback is skipped.
struct SX_DocReporter {
    // Windows message [m] of the catalogue with its placeholders filled: [text].
    std::function<void(WindowsMsg m, const std::string& text)> message;
    // The progress bar's position, 0 to 1000.
    std::function<void(int permille)> progress;
    // A text of this system's own, outside the catalogue: which records a load left out.
    std::function<void(const std::string& text)> notice;
};

// Catalogue indices (section "Windows") that loading reports.

// The version of this program, from the build's product version ("2.0" when it has none).
SX_VersionStamp ProgramVersion();

// Reads a version text as "%ld.%ld.%ld"; missing numbers count as 0.
SX_VersionStamp ParseVersionText(std::string_view text);

// The checksum of a program text: over the bytes 33 to 127 only, so line ends and blanks do
// not count; never 0, which means "no checksum".
uint32_t ComputeTextChecksum(std::string_view text);

enum class SX_ChecksumState { None, Ok, Mismatch };

// How [doc]'s text compares with the checksum its file carried.
SX_ChecksumState TextChecksumState(const SX_DocContents& doc);

// The check the edit view makes when it first shows a loaded text: Windows 63 through
// [reporter] on a mismatch. Clears the saved checksum, so it runs once. False on a mismatch.
bool CheckTextChecksum(SX_DocContents& doc, const SX_DocReporter& reporter);

// What the pictures, sounds and attached data of one document may take when loaded, for a
// memory limit of [memoryLimitBytes]: a quarter, as a loaded picture is held in several forms
// at once until the store has its frame.
uint64_t DocumentLoadLimit(int64_t memoryLimitBytes);

// Frame headers hold bounds in canvas coordinates, which are 16-bit, and anchors, which are
// the difference of two of them: nothing a picture can be made of lies further from 0.
inline constexpr int32_t kMaxFrameCoordinate = 65536;
constexpr bool IsFrameCoordinate(int64_t v) {
    return v >= -kMaxFrameCoordinate && v <= kMaxFrameCoordinate;
}

// Why the frame header of [picture] cannot be loaded (its anchor or a corner of its bounds
// beyond kMaxFrameCoordinate), in the system's words; empty when it can.
std::string FrameHeaderProblem(const SX_PictureRecord& picture);

struct SX_LoadOptions {
    SX_VersionStamp running = ProgramVersion(); // compared with the file's stamp
    // The limit of one record's data, and of the data of all the records a load keeps. A
    // record over either is left out, its lines checked but its bytes never made.
    size_t maxBlockBytes = kMaxBlockBytes;
    uint64_t maxDocumentBytes = DocumentLoadLimit(SX_MemoryBudget::DefaultLimit());
    // False for a listing: the bytes of sounds and attached data are checked and measured but
    // not kept, so those records come with empty bytes and count against no limit.
    bool keepOpaqueData = true;
};

enum class SX_LoadStatus {
    Loaded,
    Salvaged,   // a record failed; what came before it is loaded, the rest is dropped
    Unreadable, // the file could not be read at all
};

// A record that took effect, in file order: which kind, and for pictures and sounds its index.
enum class SX_DocItem { EditWindow, RunWindow, MainWindow, Picture, Sound, Version, Attached };
struct SX_LoadedRecord {
    SX_DocItem kind;
    size_t index = 0;
    uint64_t bytes = 0; // the length of a picture's image, a sound's wave or the attached data
    bool operator==(const SX_LoadedRecord&) const = default;
};

struct SX_LoadResult {
    SX_DocContents doc;
    std::vector<SX_LoadedRecord> records;
    SX_LoadStatus status = SX_LoadStatus::Loaded;
    bool readOnly = false; // the file has the read-only attribute
    std::string error;     // the system's text when Unreadable
    // Each record left out for the load's limits or numbers out of range, in the system's
    // words; the records around them are loaded.
    std::vector<std::string> leftOut;
    // A file without a header that was UTF-8 is read into the code page; these are the
    // characters it lacks, each a "?" in the text.
    std::vector<SX_UnmappedCharacter> unmapped;
};

// Loads a document from the bytes of its file, reporting Windows 4, 30 and 64 as they arise,
// and at the end one notice for the records left out.
SX_LoadResult LoadDocument(std::string_view file, const SX_DocReporter& reporter = {},
                           const SX_LoadOptions& options = {});

// Loads the document file at [path].
SX_LoadResult LoadDocumentFile(const std::string& path, const SX_DocReporter& reporter = {},
                               const SX_LoadOptions& options = {});

enum class SX_SaveStatus {
    Saved,
    BadName,     // a picture or sound name that a record line cannot carry or the loader refuses
    BadPicture,  // a picture whose image or frame header the loader could not read back
    TooLarge,    // a block larger than the loader accepts
    WriteFailed, // the sink or the file system failed
};

struct SX_SaveResult {
    SX_SaveStatus status = SX_SaveStatus::Saved;
    std::string detail; // the offending name, or the system's text
};

// Writes [doc] into [sink] in record order: E, R, W, pictures, sounds, z with [version], 3, the
// text. Everything is checked before the first byte goes out.
SX_SaveResult WriteDocument(const SX_DocContents& doc, SX_ByteSink& sink, const SX_DocReporter& reporter = {},
                            const SX_VersionStamp& version = ProgramVersion());

// Saves [doc] to [path] through WriteFileSafely: a failure leaves the old file as it was.
SX_SaveResult SaveDocument(const std::string& path, const SX_DocContents& doc,
                           const SX_DocReporter& reporter = {},
                           const SX_VersionStamp& version = ProgramVersion());
