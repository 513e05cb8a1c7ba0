#pragma once
// Helpers for the tests of docs/: small bitmaps and whole-file reads and writes; the temporary
// folder comes from core/test_files.h.

#include "core/test_files.h"
#include "docs/bitmap.h"
#include "docs/datablock.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace sxtest {

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
inline std::vector<uint8_t> AsBytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A bitmap whose pixels all differ from their neighbours; indexed ones get a full colour table.
inline SX_Bitmap MakeBitmap(int32_t width, int32_t height, int bits) {
    SX_Bitmap b;
    b.width = width;
    b.height = height;
    b.bitsPerPixel = bits;
    if (bits <= 8) {
        for (uint32_t i = 0; i < (1u << bits); ++i)
            b.colourTable.push_back((i * 0x3B1D7u) & 0xFFFFFF);
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // A step right adds 7 and a step down adds 13. Both are odd, so the index below
            // changes even with one bit per pixel.
            uint32_t v = uint32_t(x * 7 + y * 13);
            if (bits <= 8)
                b.pixels.push_back(v % (1u << bits));
            else if (bits == 16)
                b.pixels.push_back((v * 0x080408u) & 0xF8F8F8); // exact in five bits
            else
                b.pixels.push_back((v * 0x1F3A5Bu) & 0xFFFFFF);
        }
    }
    return b;
}

// A data block of [n] zero bytes as one run token, however large [n]: the stuff of
// decompression bombs. [n] is a multiple of 64, so the block checksum is 0 (32 zero bytes
// turn a checksum of 0 into all ones, 32 more back into 0).
inline std::string ZeroBlock(uint32_t n) {
    if (n % 64 != 0) std::abort();
    auto group = [](char first, uint32_t v) {
        return std::string{first, char('0' + (v >> 12 & 63)), char('0' + (v >> 6 & 63)),
                           char('0' + (v & 63))};
    };
    // A run start with P = 1 and the low 16 bits of n, the pattern's bytes, the high 16 bits.
    const std::string run = group(char(115 + 1), n & 0xFFFF) + "0000" + group('0', n >> 16);
    return std::string(kRecordMarker) + "b " + std::to_string(n) + " 00000000\r\n" +
           std::string(kRecordMarker) + "+" + run + "\r\n";
}

// A decompression bomb: [count] sounds "boom0", "boom1"..., each a run of [each] zero bytes,
// then [text].
inline std::string SoundBomb(int count, uint32_t each, std::string_view text) {
    std::string file;
    for (int i = 0; i < count; ++i)
        file += std::string(kRecordMarker) + "Sboom" + std::to_string(i) + "\r\n" + ZeroBlock(each);
    return file + std::string(text);
}

inline std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes)
        b = uint8_t(gen());
    return bytes;
}

} // namespace sxtest
