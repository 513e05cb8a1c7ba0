#pragma once
// Animated GIF and WebP files of a run, through giflib and libwebp's animation encoder. Frames
// come in with the time they start showing; a frame equal to the one before only makes that one
// last longer. The file is put together in memory and written only by Finish, so a writer that
// is dropped before (a cancelled export) leaves no file behind.

#include "platform/image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

enum class SX_AnimationFormat { Gif, WebP };

// The format a file name's extension asks for (".gif", ".webp", any case); none for others.
std::optional<SX_AnimationFormat> AnimationFormatOf(const std::filesystem::path& file);

class SX_AnimationWriter {
public:
    // Frames of [size]; [loop] plays the animation again and again, else once.
    SX_AnimationWriter(SX_AnimationFormat format, SX_Size size, bool loop);
    ~SX_AnimationWriter();
    SX_AnimationWriter(const SX_AnimationWriter&) = delete;
    SX_AnimationWriter& operator=(const SX_AnimationWriter&) = delete;

    // Adds [frame] (of the writer's size), shown from [ms] on; times only go forward. False when
    // the encoder failed, and every later call fails too.
    bool Add(const SX_Image& frame, int64_t ms);
    // Ends the last frame at [endMs] and writes the file whole; false when it cannot be written,
    // and then no file is left.
    bool Finish(const std::filesystem::path& file, int64_t endMs);

    // Frames in the file so far: the merged ones count once.
    int frames() const { return m_frames; }

    class Encoder;

private:
    SX_Size m_size;
    std::unique_ptr<Encoder> m_encoder;
    SX_Image m_last; // the last frame added, to merge equal ones
    int64_t m_lastMs = -1;
    int m_frames = 0;
    bool m_failed = false;
};
