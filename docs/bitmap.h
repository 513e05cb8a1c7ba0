#pragma once
// Windows bitmap files (.BMP): the reader for imports and picture records, and the writer for
// exports and saved documents. The reader takes uncompressed bitmaps of 1, 4, 8, 16, 24 and 32
// bits (and the bit-field masks of 16 and 32 bits); everything it cannot prove to lie inside
// the data is a failure, never a read past it.

#include "docs/datablock.h"
#include "docs/fileio.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A bitmap in memory. Width and height are at least 1 and pixels holds width × height values.
struct SX_Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    // Bits per pixel; 8 or fewer make an indexed bitmap. The writer rounds it up to a file depth.
    int bitsPerPixel = 24;
    // The colours of an indexed bitmap as 0x00RRGGBB.
    std::vector<uint32_t> colourTable;
    // Rows from the top: colour-table indices for an indexed bitmap, else 0x00RRGGBB.
    std::vector<uint32_t> pixels;

    // The colour at ([x], [y]) as 0x00RRGGBB; an index outside the colour table is black.
    uint32_t Colour(int32_t x, int32_t y) const;

    bool operator==(const SX_Bitmap&) const = default;
};

// Sides above this are no picture a program moves about, and would overflow the 16-bit
// coordinates of picture motion.
inline constexpr int32_t kMaxBitmapSide = 32767;
// Bounds the memory a small file with a huge header could make the reader take (64 MB).
inline constexpr int64_t kMaxBitmapPixels = int64_t(1) << 24;

// The largest picture or sound file that is imported: no document block holds a larger one.
inline constexpr uint64_t kMaxMediaFileBytes = kMaxBlockBytes;

// Reads a complete .BMP file image; nothing when it is malformed or not supported.
std::optional<SX_Bitmap> ReadBitmap(std::span<const uint8_t> file);

// Reads the .BMP file at [path]; nothing when it cannot be read or is malformed.
std::optional<SX_Bitmap> ReadBitmapFile(const std::string& path);

// The file depth [bitsPerPixel] is written with: the next of 1, 4, 8, 16, 24 and 32.
int FileColourDepth(int bitsPerPixel);

// The .BMP file image of [bitmap]: rows from the bottom, no compression, a colour table only
// for depths of 8 bits or fewer.
std::vector<uint8_t> CreateBMPFile(const SX_Bitmap& bitmap);

// Writes the .BMP file of [bitmap] to [path], replacing it safely.
SX_FileResult CreateBMPFile(const std::string& path, const SX_Bitmap& bitmap);
