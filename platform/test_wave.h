#pragma once
// Builds WAV files for tests.

#include <cstdint>
#include <string_view>
#include <vector>

struct SX_TestWave {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 8000;
    uint16_t bitsPerSample = 8;
    uint32_t byteRate = 0; // 0: worked out from the fields above
    std::vector<uint8_t> samples;

    static void Put16(std::vector<uint8_t>& b, uint32_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    static void Put32(std::vector<uint8_t>& b, uint32_t v) {
        Put16(b, v & 0xFFFF);
        Put16(b, v >> 16);
    }
    static void PutId(std::vector<uint8_t>& b, std::string_view id) {
        b.insert(b.end(), id.begin(), id.end());
    }

    // A chunk with [id] and [body], padded to an even size.
    static void PutChunk(std::vector<uint8_t>& b, std::string_view id, const std::vector<uint8_t>& body) {
        PutId(b, id);
        Put32(b, uint32_t(body.size()));
        b.insert(b.end(), body.begin(), body.end());
        if (body.size() & 1) b.push_back(0);
    }

    std::vector<uint8_t> FormatChunkBody() const {
        std::vector<uint8_t> fmt;
        uint16_t blockAlign = uint16_t(channels * bitsPerSample / 8);
        Put16(fmt, formatTag);
        Put16(fmt, channels);
        Put32(fmt, sampleRate);
        Put32(fmt, byteRate ? byteRate : sampleRate * blockAlign);
        Put16(fmt, blockAlign);
        Put16(fmt, bitsPerSample);
        return fmt;
    }

    // The whole file; [before] chunks come between "fmt " and "data".
    std::vector<uint8_t> Bytes(const std::vector<std::vector<uint8_t>>& before = {}) const {
        std::vector<uint8_t> body;
        PutId(body, "WAVE");
        PutChunk(body, "fmt ", FormatChunkBody());
        for (const auto& chunk : before)
            body.insert(body.end(), chunk.begin(), chunk.end());
        PutChunk(body, "data", samples);
        std::vector<uint8_t> file;
        PutId(file, "RIFF");
        Put32(file, uint32_t(body.size()));
        file.insert(file.end(), body.begin(), body.end());
        return file;
    }
};

// An 8-bit mono sound of [ms] milliseconds at 8000 samples per second.
inline std::vector<uint8_t> TestWaveOfMs(uint32_t ms) {
    SX_TestWave wave;
    wave.samples.assign(size_t(ms) * 8, 128);
    return wave.Bytes();
}
