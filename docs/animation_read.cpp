/*
 * Picks a reader by the file name's extension and turns the animation into whole pictures with
 * their delays. The GIF path lets giflib load everything, then paints each stored rectangle onto
 * one screen that carries over from frame to frame. The WebP path reads the bytes itself and lets
 * libwebp compose each picture, so only the pixel format and the time stamps need converting. Both
 * give up the whole result at the first failure, so a caller gets no half-read animation.
 */
#include "docs/animation_read.h"

#include "core/wholefile.h"
#include "docs/animation.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::optional<SX_ReadAnimation> ReadGif(const fs::path& file) {
    int error = 0;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpenFileName(file.c_str(), &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) return std::nullopt;
    SX_ReadAnimation out;
    out.size = {gif->SWidth, gif->SHeight};
    SX_Image screen(out.size, kRgbBlack);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
                out.loops = true;
        }
        // Without a graphics control block the frame gets delay 0 and giflib's -1 for no
        // transparent colour, which no raster index equals.
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        const GifImageDesc& d = image.ImageDesc;
        // A frame's own colour table wins over the one shared by the file.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map) return std::nullopt;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                // A skipped pixel keeps what earlier frames painted there, so a frame that stores
                // only its changes still gives a whole picture. The second test keeps the lookup
                // below inside the table.
                if (index == control.TransparentColor || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                const SX_Point at{d.Left + x, d.Top + y};
                if (screen.contains(at)) screen.setPixel(at, SX_Image::WordOf({c.Red, c.Green, c.Blue}));
            }
        // GIF counts delays in hundredths of a second, so a stored 7 becomes 70 ms.
        out.frames.push_back(
            {screen, control.DelayTime * 10, SX_Rect{d.Left, d.Top, d.Left + d.Width, d.Top + d.Height}});
    }
    return out;
}

std::optional<SX_ReadAnimation> ReadWebP(const fs::path& file) {
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(file.string(), uint64_t(1) << 30, bytes).ok) return std::nullopt;
    // WebPData only points at the bytes, so they must outlive the decoder; being declared first,
    // they are destroyed last.
    WebPData data{bytes.data(), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(WebPAnimDecoderNew(&data, &options),
                                                                         WebPAnimDecoderDelete);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return std::nullopt;
    SX_ReadAnimation out;
    out.size = {int(info.canvas_width), int(info.canvas_height)};
    // A loop count of 0 means endless in WebP.
    out.loops = info.loop_count == 0;
    // libwebp gives the time a frame ends, so a delay is the difference from the frame before:
    // ends at 300 and 400 give delays of 300 and 100.
    int before = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        // The pixels belong to the decoder and are overwritten by the next call, so they are
        // converted before the loop goes on.
        if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp)) return std::nullopt;
        // BGRA bytes are 0xAARRGGBB words on a little-endian machine; the picture is opaque.
        SX_Image frame(out.size, kRgbBlack);
        for (int y = 0; y < out.size.height; ++y) {
            const uint8_t* in = pixels + size_t(y) * size_t(out.size.width) * 4;
            uint32_t* row = frame.row(y);
            for (int x = 0; x < out.size.width; ++x, in += 4)
                row[x] = 0xFF000000u | uint32_t(in[2]) << 16 | uint32_t(in[1]) << 8 | in[0];
        }
        out.frames.push_back({frame, timestamp - before, SX_Rect{0, 0, out.size.width, out.size.height}});
        before = timestamp;
    }
    return out;
}

} // namespace

std::optional<SX_ReadAnimation> ReadAnimationFile(const fs::path& file) {
    std::optional<SX_AnimationFormat> format = AnimationFormatOf(file);
    if (!format) return std::nullopt;
    return *format == SX_AnimationFormat::Gif ? ReadGif(file) : ReadWebP(file);
}
