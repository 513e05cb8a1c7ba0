// RIFF WAVE header reading. Chunk sizes come from the file and are never trusted: every read
// is checked against the bytes there are, and a data chunk that claims more is cut.

#include "platform/wave.h"

#include <algorithm>

namespace {

constexpr size_t kRiffHeader = 12; // "RIFF", size, "WAVE"
constexpr size_t kChunkHeader = 8; // id, size
constexpr size_t kMinFormatSize = 16;
constexpr size_t kExtensibleFormatSize = 40;
constexpr size_t kSubFormatOffset = 24; // within an extensible "fmt " chunk

uint16_t Read16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

uint32_t Read32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

bool IdIs(std::span<const uint8_t> b, size_t at, const char (&id)[5]) {
    return std::equal(id, id + 4, b.begin() + ptrdiff_t(at));
}

} // namespace

int64_t SX_WaveInfo::DurationMs() const {
    if (byteRate == 0) return 0;
    return int64_t((uint64_t(dataSize) * 1000 + byteRate - 1) / byteRate);
}

std::optional<SX_WaveInfo> ParseWave(std::span<const uint8_t> bytes) {
    if (bytes.size() < kRiffHeader || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE")) return std::nullopt;
    SX_WaveInfo info;
    bool haveFormat = false;
    size_t at = kRiffHeader;
    while (bytes.size() - at >= kChunkHeader) {
        size_t size = Read32(bytes, at + 4);
        size_t body = at + kChunkHeader;
        size_t available = bytes.size() - body;
        if (IdIs(bytes, at, "fmt ")) {
            if (size < kMinFormatSize || available < kMinFormatSize) return std::nullopt;
            info.formatTag = Read16(bytes, body);
            info.channels = Read16(bytes, body + 2);
            info.sampleRate = Read32(bytes, body + 4);
            info.byteRate = Read32(bytes, body + 8);
            info.blockAlign = Read16(bytes, body + 12);
            info.bitsPerSample = Read16(bytes, body + 14);
            if (info.formatTag == kWaveExtensible && size >= kExtensibleFormatSize &&
                available >= kExtensibleFormatSize)
                info.formatTag = Read16(bytes, body + kSubFormatOffset);
            haveFormat = true;
        } else if (IdIs(bytes, at, "data")) {
            if (!haveFormat) return std::nullopt;
            info.dataOffset = body;
            info.dataSize = std::min(size, available);
            return info;
        }
        if (size >= available) break;
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}
