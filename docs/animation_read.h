#pragma once
// Reads an animated GIF or WebP back with the libraries that wrote it (giflib's reader,
// libwebp's demuxer), frame by frame as a viewer shows them; for the tests of the writer and of
// the exports.

#include <QImage>
#include <QRect>

#include <filesystem>
#include <optional>
#include <vector>

struct SX_ReadFrame {
    QImage image; // the whole picture as this frame shows it, RGB32
    int delayMs = 0;
    QRect stored; // the rectangle the file holds for it (GIF; the whole picture for WebP)
};

struct SX_ReadAnimation {
    QSize size;
    bool loops = false;
    std::vector<SX_ReadFrame> frames;
};

std::optional<SX_ReadAnimation> ReadAnimationFile(const std::filesystem::path& file);
