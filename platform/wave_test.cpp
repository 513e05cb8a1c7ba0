/*
 * Builds WAV files in memory, both well-formed and damaged, and checks whether ParseWave accepts
 * them and what play time follows. Each builder returns the bytes of one file; the table at the
 * end pairs them with a duration, or with nothing for a refusal, and one parameterized test runs
 * over it. A separate test looks at the format fields, which the duration does not depend on.
 */
#include "platform/wave.h"

#include "platform/test_wave.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct WaveCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::optional<int64_t> durationMs; // nothing: the file is refused
};

std::vector<uint8_t> Pcm16Stereo() {
    SX_TestWave w;
    w.channels = 2;
    w.sampleRate = 44100;
    w.bitsPerSample = 16;
    // 88200 bytes at 4 bytes a frame and 44100 frames a second play for 500 ms.
    w.samples.assign(44100 * 4 / 2, 0); // half a second
    return w.Bytes();
}

std::vector<uint8_t> WithOddChunkFirst() {
    std::vector<uint8_t> list;
    // Three bytes are an odd size, so the parser must step over a padding byte too; otherwise it
    // would look for the next chunk id one byte early.
    SX_TestWave::PutChunk(list, "LIST", {1, 2, 3});
    SX_TestWave w;
    w.samples.assign(320, 128);
    return w.Bytes({list});
}

std::vector<uint8_t> Truncated() {
    std::vector<uint8_t> bytes = TestWaveOfMs(100);
    // The duration follows the bytes present: 400 at 8000 a second is 50 ms, not the claimed 100.
    bytes.resize(bytes.size() - 400); // the data chunk claims 800 bytes, 400 are there
    return bytes;
}

std::vector<uint8_t> Extensible() {
    SX_TestWave w;
    w.formatTag = kWaveExtensible;
    w.bitsPerSample = 16;
    w.samples.assign(1600, 0);
    // Widen "fmt " to 40 bytes with the sub-format tag 1 at offset 24 of its body.
    std::vector<uint8_t> fmt = w.FormatChunkBody();
    // These 2 + 2 + 4 bytes take the 16-byte body to offset 24, where ParseWave reads the
    // sub-format tag.
    SX_TestWave::Put16(fmt, 22);
    SX_TestWave::Put16(fmt, 16);
    SX_TestWave::Put32(fmt, 0);
    SX_TestWave::Put16(fmt, kWavePcm);
    fmt.resize(40, 0);
    std::vector<uint8_t> body;
    SX_TestWave::PutId(body, "WAVE");
    SX_TestWave::PutChunk(body, "fmt ", fmt);
    SX_TestWave::PutChunk(body, "data", w.samples);
    std::vector<uint8_t> file;
    SX_TestWave::PutId(file, "RIFF");
    SX_TestWave::Put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::vector<uint8_t> DataBeforeFormat() {
    std::vector<uint8_t> file;
    SX_TestWave::PutId(file, "RIFF");
    SX_TestWave::Put32(file, 0);
    SX_TestWave::PutId(file, "WAVE");
    // ParseWave stops at a data chunk met before any format, so the valid "fmt " after it does not
    // help.
    SX_TestWave::PutChunk(file, "data", {1, 2});
    SX_TestWave::PutChunk(file, "fmt ", SX_TestWave{}.FormatChunkBody());
    return file;
}

std::vector<uint8_t> ZeroByteRate() {
    SX_TestWave w;
    // The file is still accepted; DurationMs answers 0 instead of dividing by zero.
    w.sampleRate = 0;
    w.samples.assign(100, 0);
    return w.Bytes();
}

std::vector<uint8_t> OneByte() {
    SX_TestWave w;
    // One byte at 8000 a second is 0.125 ms; (1000 + 7999) / 8000 rounds it up to 1.
    w.samples = {128};
    return w.Bytes();
}

std::vector<uint8_t> HugeClaimedChunk() {
    std::vector<uint8_t> file;
    SX_TestWave::PutId(file, "RIFF");
    SX_TestWave::Put32(file, 0);
    SX_TestWave::PutId(file, "WAVE");
    SX_TestWave::PutId(file, "junk");
    // The header ends the file, so no body bytes are available and the parser must stop here;
    // stepping on by the claimed size would put its position past the end.
    SX_TestWave::Put32(file, 0xFFFFFFFF);
    return file;
}

class ParseWaveCases : public testing::TestWithParam<WaveCase> {};

TEST_P(ParseWaveCases, Duration) {
    std::optional<SX_WaveInfo> info = ParseWave(GetParam().bytes);
    ASSERT_EQ(info.has_value(), GetParam().durationMs.has_value());
    if (info) {
        EXPECT_EQ(info->DurationMs(), *GetParam().durationMs);
    }
}

// The 64 bytes of 'x' are long enough for a header, so it is the id check that refuses them; the
// empty file already fails the length check.
INSTANTIATE_TEST_SUITE_P(Files, ParseWaveCases,
                         testing::Values(WaveCase{"pcm8_mono", TestWaveOfMs(250), 250},
                                         WaveCase{"pcm16_stereo", Pcm16Stereo(), 500},
                                         WaveCase{"odd_chunk_before_data", WithOddChunkFirst(), 40},
                                         WaveCase{"truncated_data_cut", Truncated(), 50},
                                         WaveCase{"extensible", Extensible(), 100},
                                         WaveCase{"one_byte_rounds_up", OneByte(), 1},
                                         WaveCase{"no_byte_rate", ZeroByteRate(), 0},
                                         WaveCase{"data_before_format", DataBeforeFormat(), std::nullopt},
                                         WaveCase{"chunk_larger_than_file", HugeClaimedChunk(), std::nullopt},
                                         WaveCase{"not_riff", std::vector<uint8_t>(64, 'x'), std::nullopt},
                                         WaveCase{"empty", {}, std::nullopt}),
                         [](const testing::TestParamInfo<WaveCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(ParseWave, ExtensibleReportsItsSubFormat) {
    std::optional<SX_WaveInfo> info = ParseWave(Extensible());
    ASSERT_TRUE(info);
    // The file's own tag is kWaveExtensible; kWavePcm can only come from the sub-format.
    EXPECT_EQ(info->formatTag, kWavePcm);
    EXPECT_EQ(info->bitsPerSample, 16);
}

} // namespace
