/*
 * Turns a run of drawings with start times into an animated GIF or WebP, built whole in memory and
 * written to disk only once it is finished. The writer makes each frame opaque, drops one equal to
 * the last and hands the rest to the encoder chosen at construction. A frame's length is known
 * only when the next one comes, so the times are starts, and Finish supplies the end of the last.
 * Frames must have the writer's size and times that do not go back; the first refused or failed
 * frame makes all later calls answer false.
 */
#include "docs/animation.h"

#include "docs/fileio.h"

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

std::optional<SX_AnimationFormat> AnimationFormatOf(const fs::path& file) {
    std::string ext = file.extension().string();
    // The parameter is unsigned because tolower is undefined for a negative char, which a byte
    // outside ASCII can be.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".gif") return SX_AnimationFormat::Gif;
    if (ext == ".webp") return SX_AnimationFormat::WebP;
    return std::nullopt;
}

class SX_AnimationWriter::Encoder {
public:
    virtual ~Encoder() = default;
    // [frame] differs from [previous] (null for the first frame); both opaque, of the writer's size.
    virtual bool Add(const SX_Image& frame, const SX_Image* previous, int64_t ms) = 0;
    // [endMs] is when the last frame stops being shown. [bytes] is changed only when the answer is
    // true.
    virtual bool Finish(int64_t endMs, std::vector<uint8_t>* bytes) = 0;
};

namespace {

// The smallest rectangle holding every pixel where [a] and [b] differ; empty when none does.
SX_Rect ChangedRect(const SX_Image& a, const SX_Image& b) {
    // Both images must have the same size, since only that of [a] is asked.
    const int w = a.width(), h = a.height();
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* pa = a.row(y);
        const uint32_t* pb = b.row(y);
        if (std::memcmp(pa, pb, size_t(w) * 4) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int x = 0;
        // Neither scan needs a bound: memcmp found a difference in this row, so each stops at a
        // differing pixel at the latest.
        while (pa[x] == pb[x])
            ++x;
        left = std::min(left, x);
        x = w - 1;
        while (pa[x] == pb[x])
            --x;
        right = std::max(right, x);
    }
    if (top < 0) return {};
    // Right and bottom lie one past the last changed pixel: a single change at x 3, y 5 gives {3,
    // 5, 4, 6}, one pixel wide and high.
    return {left, top, right + 1, bottom + 1};
}

// ---------------------------------------------------------------- GIF

class GifEncoder final : public SX_AnimationWriter::Encoder {
public:
    GifEncoder(SX_Size size, bool loop) {
        int error = 0;
        m_gif = EGifOpen(&m_bytes, &GifEncoder::Write, &error);
        if (!m_gif) return;
        EGifSetGifVersion(m_gif, true);
        // No global colour table is given, because every frame brings its own.
        m_ok = EGifPutScreenDesc(m_gif, size.width, size.height, 8, 0, nullptr) == GIF_OK;
        if (m_ok && loop) {
            // The application extension that browsers read as "repeat for ever".
            static const GifByteType kNetscape[] = "NETSCAPE2.0";
            // A sub-block number, then the repeat count as 16 bits, low byte first, where 0 means
            // without end.
            static const GifByteType kForever[] = {1, 0, 0};
            m_ok = EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                   EGifPutExtensionBlock(m_gif, 11, kNetscape) == GIF_OK &&
                   EGifPutExtensionBlock(m_gif, 3, kForever) == GIF_OK &&
                   EGifPutExtensionTrailer(m_gif) == GIF_OK;
        }
    }
    ~GifEncoder() override {
        // Reached with a file still open only when Finish did not close it. Closing may still
        // write into m_bytes, which outlives this body.
        if (m_gif) EGifCloseFile(m_gif, nullptr);
    }

    bool Add(const SX_Image& frame, const SX_Image* previous, int64_t ms) override {
        if (!m_ok) return false;
        const SX_Rect rect =
            previous ? ChangedRect(frame, *previous) : SX_Rect{0, 0, frame.width(), frame.height()};
        // The pending frame must go out before Index, which overwrites the rectangle, indices and
        // colours it is made of. Its end is this frame's start: frames at 0 and 40 ms give the
        // first a delay of 4 hundredths.
        if (m_pending && !PutPending(ms)) return false;
        Index(frame, rect);
        m_pending = true;
        m_pendingMs = ms;
        return true;
    }

    bool Finish(int64_t endMs, std::vector<uint8_t>* bytes) override {
        if (!m_ok || (m_pending && !PutPending(endMs))) return false;
        // Closing writes the end of the file through Write, so m_bytes is complete only after it.
        const int closed = EGifCloseFile(m_gif, nullptr);
        m_gif = nullptr;
        if (closed != GIF_OK) return false;
        *bytes = std::move(m_bytes);
        return true;
    }

private:
    static int Write(GifFileType* gif, const GifByteType* data, int length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(gif->UserData);
        bytes->insert(bytes->end(), data, data + length);
        return length;
    }

    // The pixels of [rect] as indices into a colour table of their own: their exact colours when
    // there are 256 or fewer, else giflib's quantiser picks 256.
    void Index(const SX_Image& frame, const SX_Rect& rect) {
        m_rect = rect;
        const int w = rect.width(), h = rect.height();
        m_indices.resize(size_t(w) * size_t(h));
        m_colours.clear();
        std::unordered_map<uint32_t, uint8_t> index;
        bool many = false;
        for (int y = 0; y < h && !many; ++y) {
            const uint32_t* row = frame.row(rect.top + y) + rect.left;
            uint8_t* out = &m_indices[size_t(y) * size_t(w)];
            uint32_t lastColour = 0;
            uint8_t lastIndex = 0;
            bool haveLast = false;
            for (int x = 0; x < w; ++x) {
                const uint32_t c = row[x] & 0xFFFFFFu;
                // Drawings have long runs of one colour, and these skip the map. haveLast is
                // needed because lastColour starts as 0, which is also black.
                if (!haveLast || c != lastColour) {
                    auto [at, added] = index.try_emplace(c, uint8_t(m_colours.size()));
                    if (added) {
                        // This is the 257th colour. Its index has wrapped to 0 in the map, but the
                        // loops end here and the map is not used again.
                        if (m_colours.size() == 256) {
                            many = true;
                            break;
                        }
                        m_colours.push_back({GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)});
                    }
                    lastColour = c;
                    lastIndex = at->second;
                    haveLast = true;
                }
                out[x] = lastIndex;
            }
        }
        // Replaces the whole table and all indices, so what the loops above left half done does
        // not matter.
        if (many) Quantise(frame, rect);
        // A colour table has a power of two entries, at least two.
        size_t entries = 2;
        // Five colours become 8 entries, the added ones black and used by no pixel; giflib makes
        // no map for any other count.
        while (entries < m_colours.size())
            entries *= 2;
        m_colours.resize(entries, GifColorType{0, 0, 0});
    }

    void Quantise(const SX_Image& frame, const SX_Rect& rect) {
        const size_t n = size_t(rect.width()) * size_t(rect.height());
        std::vector<GifByteType> r(n), g(n), b(n);
        size_t i = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            const uint32_t* row = frame.row(y);
            for (int x = rect.left; x < rect.right; ++x, ++i) {
                r[i] = GifByteType(row[x] >> 16);
                g[i] = GifByteType(row[x] >> 8);
                b[i] = GifByteType(row[x]);
            }
        }
        // Goes in as the number of colours wanted and comes back as the number found.
        int size = 256;
        m_colours.assign(256, GifColorType{0, 0, 0});
        // Index has no answer to give, so a failure here comes out at the next Add or Finish,
        // which look at m_ok first.
        if (GifQuantizeBuffer(unsigned(rect.width()), unsigned(rect.height()), &size, r.data(), g.data(),
                              b.data(), m_indices.data(), m_colours.data()) != GIF_OK)
            m_ok = false;
        m_colours.resize(size_t(std::max(size, 1)));
    }

    // Writes the pending frame, shown until [untilMs], over what the frames before left.
    bool PutPending(int64_t untilMs) {
        m_pending = false;
        GraphicsControlBlock control{};
        // The picture stays on screen for the next frame to draw over, which is why a later frame
        // can hold just its changed rectangle.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        // Delays in hundredths of a second, rounded at both ends so that they add up.
        control.DelayTime = int(std::clamp<int64_t>(Centi(untilMs) - Centi(m_pendingMs), 0, 0xFFFF));
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ColorMapObject* map = GifMakeMapObject(int(m_colours.size()), m_colours.data());
        m_ok = map && EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
               EGifPutImageDesc(m_gif, m_rect.left, m_rect.top, m_rect.width(), m_rect.height(), false,
                                map) == GIF_OK;
        // giflib has taken its own copy with the image descriptor, and a null map is accepted
        // here.
        GifFreeMapObject(map);
        for (int y = 0; m_ok && y < m_rect.height(); ++y)
            m_ok =
                EGifPutLine(m_gif, &m_indices[size_t(y) * size_t(m_rect.width())], m_rect.width()) == GIF_OK;
        return m_ok;
    }

    // Rounds to the nearest hundredth. Starts at 0, 33, 66 and 100 ms become 0, 3, 7 and 10, so
    // the delays are 3, 4 and 3 and add up to 10; rounding each length by itself would give 9.
    static int64_t Centi(int64_t ms) { return (ms + 5) / 10; }

    GifFileType* m_gif = nullptr;
    std::vector<uint8_t> m_bytes;
    bool m_ok = false;
    bool m_pending = false;
    int64_t m_pendingMs = 0;
    // These three describe the pending frame, from Index until PutPending has written it.
    SX_Rect m_rect;
    std::vector<GifByteType> m_indices;
    std::vector<GifColorType> m_colours;
};

// ---------------------------------------------------------------- WebP

class WebPEncoder final : public SX_AnimationWriter::Encoder {
public:
    WebPEncoder(SX_Size size, bool loop) : m_size(size) {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options)) return;
        // For WebP 0 repeats without end and 1 plays once.
        options.anim_params.loop_count = loop ? 0 : 1;
        m_encoder = WebPAnimEncoderNew(size.width, size.height, &options);
        // Lossless, so the last frame is the drawing to the pixel; the fastest method, since
        // drawings compress well whatever the effort.
        m_ok = m_encoder && WebPConfigInit(&m_config);
        // Set after WebPConfigInit, which would put its defaults over them. With lossless on,
        // quality is a measure of effort and costs no detail.
        m_config.lossless = 1;
        m_config.method = 0;
        m_config.quality = 10;
    }
    ~WebPEncoder() override {
        if (m_encoder) WebPAnimEncoderDelete(m_encoder);
    }

    // The previous frame is not needed, as libwebp's animation encoder finds the changed part
    // itself.
    bool Add(const SX_Image& frame, const SX_Image*, int64_t ms) override {
        if (!m_ok) return false;
        WebPPicture picture;
        if (!WebPPictureInit(&picture)) return m_ok = false;
        // Must be set before WebPPictureAlloc, which decides by it whether to allocate the argb
        // pixels.
        picture.use_argb = 1;
        picture.width = m_size.width;
        picture.height = m_size.height;
        if (!WebPPictureAlloc(&picture)) return m_ok = false;
        for (int y = 0; y < picture.height; ++y) {
            // The stride counts pixels, not bytes, and may be larger than the width.
            auto* out = picture.argb + size_t(y) * size_t(picture.argb_stride);
            const uint32_t* in = frame.row(y);
            for (int x = 0; x < picture.width; ++x)
                out[x] = in[x] | 0xFF000000u;
        }
        m_ok = WebPAnimEncoderAdd(m_encoder, &picture, int(ms), &m_config) != 0;
        WebPPictureFree(&picture);
        return m_ok;
    }

    bool Finish(int64_t endMs, std::vector<uint8_t>* bytes) override {
        // A null frame marks the end time; without it libwebp would have to estimate how long the
        // last frame lasts.
        if (!m_ok || !WebPAnimEncoderAdd(m_encoder, nullptr, int(endMs), nullptr)) return false;
        WebPData data;
        WebPDataInit(&data);
        if (!WebPAnimEncoderAssemble(m_encoder, &data)) return false;
        bytes->assign(data.bytes, data.bytes + data.size);
        WebPDataClear(&data);
        return true;
    }

private:
    SX_Size m_size;
    WebPAnimEncoder* m_encoder = nullptr;
    WebPConfig m_config{};
    bool m_ok = false;
};

} // namespace

SX_AnimationWriter::SX_AnimationWriter(SX_AnimationFormat format, SX_Size size, bool loop) : m_size(size) {
    if (format == SX_AnimationFormat::Gif)
        m_encoder = std::make_unique<GifEncoder>(size, loop);
    else
        m_encoder = std::make_unique<WebPEncoder>(size, loop);
}

// Defined here, where Encoder is a complete type, as deleting the encoder requires.
SX_AnimationWriter::~SX_AnimationWriter() = default;

bool SX_AnimationWriter::Add(const SX_Image& frame, int64_t ms) {
    if (m_failed || frame.size() != m_size || ms < m_lastMs) return !(m_failed = true);
    const SX_Image rgb = frame.ConvertedTo(SX_Image::Format::Opaque);
    // The repeat counts as a success but leaves m_lastMs alone, so the frame before is just shown
    // longer: equal frames at 0 and 40 and a new one at 80 give one frame of 80 ms.
    if (!m_last.isNull() && rgb == m_last) return true;
    if (!m_encoder->Add(rgb, m_last.isNull() ? nullptr : &m_last, ms)) return !(m_failed = true);
    // Into pixels of the writer's own, kept from frame to frame: sharing the caller's would have
    // a surface still drawing on them copy them all at its next primitive.
    if (m_last.isNull() || m_last.isShared())
        m_last = rgb.Copy({0, 0, m_size.width, m_size.height});
    else
        std::copy(rgb.bits(), rgb.bits() + std::size_t(m_size.width) * std::size_t(m_size.height),
                  m_last.bits());
    m_lastMs = ms;
    ++m_frames;
    return true;
}

bool SX_AnimationWriter::Finish(const fs::path& file, int64_t endMs) {
    std::vector<uint8_t> bytes;
    // The end is put at least 1 ms after the last frame's start: with that at 80, an endMs of 50
    // becomes 81. Without any frame there is nothing to write, and no file is touched.
    if (m_failed || m_frames == 0 || !m_encoder->Finish(std::max(endMs, m_lastMs + 1), &bytes)) return false;
    return WriteFileBytes(file.string(), {reinterpret_cast<const char*>(bytes.data()), bytes.size()}).ok;
}
