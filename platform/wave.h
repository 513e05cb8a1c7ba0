#pragma once
// What a WAV file's header says: the sample format and where the samples are. Programs time
// their sounds from it, and the player feeds the samples to the audio device.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Format tags of the "fmt " chunk that the player understands.
inline constexpr uint16_t kWavePcm = 1;
inline constexpr uint16_t kWaveFloat = 3;
inline constexpr uint16_t kWaveExtensible = 0xFFFE;

struct SX_WaveInfo {
    uint16_t formatTag = 0; // the sub-format's tag for an extensible file
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0; // average bytes per second
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    size_t dataOffset = 0; // the samples, within the file
    size_t dataSize = 0;   // cut to the bytes the file really holds

    // The play time, rounded up to whole milliseconds; 0 when the header gives no byte rate.
    int64_t DurationMs() const;
};

// Reads the header of a RIFF WAVE file; nothing when [bytes] is no such file or lacks a "fmt "
// or "data" chunk.
std::optional<SX_WaveInfo> ParseWave(std::span<const uint8_t> bytes);
