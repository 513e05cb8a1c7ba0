#pragma once
// Data blocks: binary data (bitmaps, wave files, the version stamp) carried inside the header of
// a program document as printable record lines.
//
// A block is a header line "b <length> <checksum>" and data lines of at most 20 four-character
// groups. Each group carries 24 bits, six to a character ('0' + value). A group whose first
// character is 116 or more starts a run token of three groups: L bytes made by repeating the
// first P (1 to 4) bytes at the start of the run. The decoder trusts nothing in the lines: it
// never writes past the block's length and never reads past a line.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The four bytes that open every record line: "//*" and the control character 02.
inline constexpr std::string_view kRecordMarker{"//*\x02", 4};

// Reads lines from a byte buffer. A line ends at LF; one CR right before the LF is not part of
// it. A last line without LF is still a line.
class SX_LineReader {
public:
    explicit SX_LineReader(std::string_view data) : m_data(data) {}

    // Reads the next [line]; false at the end of the data.
    bool Next(std::string_view& line);

    // Offset of the line read last, and of the next one.
    size_t lineStart() const { return m_lineStart; }
    size_t position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_data.size(); }

private:
    std::string_view m_data;
    size_t m_pos = 0;
    size_t m_lineStart = 0;
};

// One step of the block checksum: shift left, fill the low bit with the inverse of the bit
// shifted out, then fold the byte into the low eight bits.
constexpr uint32_t ChecksumStep(uint32_t c, uint8_t x) {
    return ((c << 1) | (int32_t(c) >= 0 ? 1u : 0u)) ^ x;
}

// The checksum of a block's bytes, starting from 0.
uint32_t BlockChecksum(std::span<const uint8_t> data);

// Progress of one block: called with the bytes of the block done so far, at most once per
// kProgressStep bytes.
using SX_BlockProgress = std::function<void(uint64_t bytesDone)>;
inline constexpr uint64_t kProgressStep = 3000;

// The largest block the reader accepts: more than any picture or sound a program carries, and a
// damaged length must not make the loader reserve gigabytes.
inline constexpr size_t kMaxBlockBytes = size_t(1) << 27;

// Appends [data] to [out] as a block header line and its data lines, each ended by CR LF.
void EncodeDataBlock(std::span<const uint8_t> data, std::string& out, const SX_BlockProgress& progress = {});

enum class SX_BlockResult {
    Ok,
    MissingLine, // the data ended before the block did
    BadHeader,   // the header line is not "b <length> <checksum>"
    TooLarge,    // the length exceeds the reader's limit
    BadLine,     // a data line of the wrong shape or with a character outside the code
    BadRun,      // a run start with P above 4, or one while a run is pending
    BadChecksum,
    NoMemory, // the block is sound, but memory ran out for its bytes
};

// Reads one block in two steps: the header line, so that the caller knows the block's length
// before a byte is made, then the data lines, whose bytes are kept or only checked.
class SX_BlockReader {
public:
    explicit SX_BlockReader(SX_LineReader& lines) : m_lines(lines) {}

    SX_BlockResult ReadHeader();
    // The length the header gives.
    size_t length() const { return m_length; }

    // Reads the data lines into [out] (replacing its content). [out] holds exactly the block's
    // bytes when the answer is Ok; otherwise it holds whatever was decoded. When memory runs
    // out, the lines are still read to the block's end and checked, and [out] is left empty.
    SX_BlockResult ReadData(std::vector<uint8_t>& out, const SX_BlockProgress& progress = {});
    // Reads and checks the data lines, checksum included, without keeping a byte: a block of
    // any length takes no more memory than its lines.
    SX_BlockResult SkipData(const SX_BlockProgress& progress = {});

private:
    SX_BlockResult ReadLines(std::vector<uint8_t>* out, const SX_BlockProgress& progress);

    SX_LineReader& m_lines;
    size_t m_length = 0;
    uint32_t m_checksum = 0;
};

// Reads one block from [lines] into [out] (replacing its content): a length over [maxBytes] is
// TooLarge before any data line is read.
SX_BlockResult DecodeDataBlock(SX_LineReader& lines, std::vector<uint8_t>& out,
                               size_t maxBytes = kMaxBlockBytes, const SX_BlockProgress& progress = {});
