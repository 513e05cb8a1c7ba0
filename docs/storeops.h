#pragma once
// The pure logic of importing and exporting pictures and sounds: names, anchors and export file
// names. The dialogs around it and the stores themselves live elsewhere.

#include "docs/docfile.h"
#include "engine/picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name an import proposes for the file at [path]: the file name without its folder, less
// its last four characters when they are "." and a three-letter extension.
std::string ProposeStoreName(std::string_view path);

struct SX_Anchor {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const SX_Anchor&) const = default;
};

// The anchor an import proposes for a bitmap: its centre, rounded down.
SX_Anchor ProposeAnchor(int32_t width, int32_t height);

// The file one frame is exported to: "[base](p1,p2,p3).bmp".
std::string FrameExportFileName(std::string_view base, const SX_PictureName& frame);

// The base that frame files share when a multi-frame picture is exported to [chosenPath]: the
// path without its four-character extension.
std::string ExportBase(std::string_view chosenPath);

// The frames of the multi-frame picture [base] among [pictures], in their order.
std::vector<const SX_PictureRecord*> FramesOf(const std::vector<SX_PictureRecord>& pictures,
                                              std::string_view base);

// The files a multi-frame export to [chosenPath] writes, one for each of [frames], in order.
std::vector<std::string> ExportFrameFileNames(std::string_view chosenPath,
                                              const std::vector<const SX_PictureRecord*>& frames);

// True when [name] is usable as one file name inside a folder: no folder separator, no zero
// byte, and neither "." nor "..", so that a name from a file cannot write elsewhere.
bool IsPlainFileName(std::string_view name);
