#include "docs/animation_read.h"

#include "docs/animation.h"

#include <QFile>

#include <gif_lib.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::optional<SX_ReadAnimation> ReadGif(const fs::path& file) {
    int error = 0;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpenFileName(file.c_str(), &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) return std::nullopt;
    SX_ReadAnimation out;
    out.size = QSize(gif->SWidth, gif->SHeight);
    QImage screen(out.size, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
                out.loops = true;
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        const GifImageDesc& d = image.ImageDesc;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map) return std::nullopt;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == control.TransparentColor || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                screen.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        out.frames.push_back(
            {screen.copy(), control.DelayTime * 10, QRect(d.Left, d.Top, d.Width, d.Height)});
    }
    return out;
}

std::optional<SX_ReadAnimation> ReadWebP(const fs::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = in.readAll();
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(WebPAnimDecoderNew(&data, &options),
                                                                         WebPAnimDecoderDelete);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return std::nullopt;
    SX_ReadAnimation out;
    out.size = QSize(int(info.canvas_width), int(info.canvas_height));
    out.loops = info.loop_count == 0;
    int before = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp)) return std::nullopt;
        QImage frame(pixels, out.size.width(), out.size.height(), out.size.width() * 4,
                     QImage::Format_ARGB32);
        out.frames.push_back(
            {frame.convertToFormat(QImage::Format_RGB32), timestamp - before, QRect({}, out.size)});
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
