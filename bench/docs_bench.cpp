// Data-block throughput in MB/s: encoding and decoding 1 MB of a typical picture (a drawing on a
// white canvas, where runs pay off) and 1 MB of random bytes (no runs at all).

#include "docs/bitmap.h"
#include "docs/datablock.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kMegabyte = 1000000;

// A 24-bit picture of about 1 MB: white, with filled discs, a few lines and a shaded band.
std::vector<uint8_t> PictureFile() {
    SX_Bitmap b;
    b.width = 512;
    // At 3 bytes a pixel a row takes 1536 bytes, so 1000000 / 1536 + 1 gives 652 rows, or 1001472
    // bytes of pixels, just over the megabyte.
    b.height = int32_t(kMegabyte / (3 * 512)) + 1;
    b.bitsPerPixel = 24;
    b.pixels.assign(size_t(b.width) * size_t(b.height), 0xFFFFFF);
    // Points outside the picture are dropped, so shapes may be moved or enlarged without writing
    // past the pixels.
    auto put = [&](int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < b.width && y < b.height)
            b.pixels[size_t(y) * size_t(b.width) + size_t(x)] = c;
    };
    const struct {
        int cx, cy, r;
        uint32_t colour;
    } discs[] = {{120, 150, 90, 0xCC2020}, {380, 200, 60, 0x2040C0}, {250, 480, 120, 0x20A040}};
    for (const auto& d : discs)
        for (int y = -d.r; y <= d.r; ++y)
            for (int x = -d.r; x <= d.r; ++x)
                if (x * x + y * y <= d.r * d.r) put(d.cx + x, d.cy + y, d.colour);
    for (int i = 0; i < 400; ++i) {
        put(i + 50, i / 2 + 20, 0x000000);
        put(500 - i, i + 100, 0x808000);
    }
    // Red rises by one every second pixel and green by one each row, so neighbouring pixels differ
    // far more often than on the white canvas. The last pixel, x 511 and y 639, is 0xFF2740.
    for (int y = 600; y < 640; ++y)
        for (int x = 0; x < b.width; ++x)
            put(x, y, uint32_t(x / 2) << 16 | uint32_t(y - 600) << 8 | 0x40);
    return CreateBMPFile(b);
}

std::vector<uint8_t> RandomData() {
    // The fixed seed gives the same bytes on every run, so results can be compared.
    std::mt19937 gen(42);
    std::vector<uint8_t> data(kMegabyte);
    for (auto& byte : data)
        byte = uint8_t(gen());
    return data;
}

// Rates are counted in raw bytes for encoding and decoding alike. A ratio above 1 means the
// encoded text is larger than the data.
void SetRate(benchmark::State& state, size_t bytes, size_t encoded) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["MB/s"] =
        benchmark::Counter(double(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["encoded/raw"] = double(encoded) / double(bytes);
}

void BM_EncodeBlock(benchmark::State& state, const std::vector<uint8_t>& data) {
    std::string out;
    for (auto _ : state) {
        // Without this the text of earlier iterations could pile up; after the loop it holds one
        // encoding, whose size SetRate reports.
        out.clear();
        EncodeDataBlock(data, out);
        benchmark::DoNotOptimize(out.data());
    }
    SetRate(state, data.size(), out.size());
}

void BM_DecodeBlock(benchmark::State& state, const std::vector<uint8_t>& data) {
    std::string encoded;
    EncodeDataBlock(data, encoded);
    std::vector<uint8_t> out;
    for (auto _ : state) {
        // A new reader each time starts again from the first line of the encoded text.
        SX_LineReader lines(encoded);
        if (DecodeDataBlock(lines, out) != SX_BlockResult::Ok) state.SkipWithError("block did not decode");
        benchmark::DoNotOptimize(out.data());
    }
    SetRate(state, data.size(), encoded.size());
}

// Built once, before main runs, so making the data is not timed. Encoding and decoding share the
// same two blocks.
const std::vector<uint8_t> s_picture = PictureFile();
const std::vector<uint8_t> s_random = RandomData();

BENCHMARK_CAPTURE(BM_EncodeBlock, picture_1MB, s_picture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeBlock, picture_1MB, s_picture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeBlock, random_1MB, s_random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeBlock, random_1MB, s_random)->Unit(benchmark::kMillisecond);

} // namespace
