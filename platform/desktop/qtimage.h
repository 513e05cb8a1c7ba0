#pragma once
// SX_Image and QImage on the desktop: a QImage over an image's own rows (no copy), and an
// image made from a QImage.

#include "platform/image.h"

#include <QImage>

#include <filesystem>

// A new Format_RGB32 image of [size] filled with [fill], at 96 dpi like every surface, so that
// text and recordings measure alike on all of them.
QImage NewQtImage(SX_Size size, SX_Rgb fill);
// A QImage that reads the rows of [image] in place (Format_RGB32, or Format_ARGB32_Premultiplied
// with alpha), at 96 dpi; it is valid while [image] is neither written nor destroyed.
QImage QImageOver(const SX_Image& image);
// A QImage that writes the rows of [image] in place; [image] must not be copied while it is in use.
QImage QImageInto(SX_Image& image);
// A QImage with a copy of the pixels of [image], at 96 dpi.
QImage ToQImage(const SX_Image& image);
// The pixels of [image] in any format, as an opaque image (or one with premultiplied alpha when
// [image] has alpha).
SX_Image ImageFromQImage(const QImage& image);
// The image in [file] (PNG, BMP and the other formats Qt reads); the null image when none.
SX_Image LoadImageFile(const std::filesystem::path& file);
// Writes [image] to [file] as a PNG; false when it cannot be written.
bool SavePng(const SX_Image& image, const std::filesystem::path& file);
