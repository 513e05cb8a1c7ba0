#pragma once
// Reads an animated GIF or WebP back with the libraries that wrote it (giflib's reader,
// libwebp's demuxer), frame by frame as a viewer shows them; for the tests of the writer and of
// the exports.

#include "platform/image.h"

#include <filesystem>
#include <optional>
#include <vector>

struct SX_ReadFrame {
    SX_Image image; // the whole picture as this frame shows it, opaque
    int delayMs = 0;
    SX_Rect stored; // the rectangle the file holds for it (GIF; the whole picture for WebP)
};

struct SX_ReadAnimation {
    SX_Size size;
    bool loops = false;
    std::vector<SX_ReadFrame> frames;
};

std::optional<SX_ReadAnimation> ReadAnimationFile(const std::filesystem::path& file);
