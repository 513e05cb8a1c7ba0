/*
 * Works out store names, anchors and export file names from paths and records, without touching
 * the disk. An extension here is a dot in the fourth place from the end, so "tree.bmp" loses its
 * ending and "tree.jpeg" keeps it. Multi-frame exports cut the chosen path with ExportBase and
 * append each frame's three numbers.
 */
#include "docs/storeops.h"

#include "core/format.h"
#include "docs/scan.h"

#include <limits>

namespace {

// An extension the import drops: "." and three more characters at the end.
constexpr size_t kExtensionLength = 4;

bool HasExtension(std::string_view name) {
    // The size must exceed four, so ".bmp" alone stays whole and no name is cut to nothing.
    return name.size() > kExtensionLength && name[name.size() - kExtensionLength] == '.';
}

} // namespace

std::string ProposeStoreName(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (HasExtension(name)) name.remove_suffix(kExtensionLength);
    return std::string(name);
}

SX_Anchor ProposeAnchor(int32_t width, int32_t height) {
    // Halves are rounded down: 101 by 51 gives 50, 25.
    return {width / 2, height / 2};
}

std::string FrameExportFileName(std::string_view base, const SX_PictureName& frame) {
    return SX_Format("%s(%ld,%ld,%ld).bmp", {base, frame.direction, frame.frame, frame.time});
}

std::string ExportBase(std::string_view chosenPath) {
    // The file dialog always adds an extension; a path without one is kept whole rather than cut.
    size_t slash = chosenPath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? chosenPath : chosenPath.substr(slash + 1);
    // Only the last path component is tested, so the dot in "/a.b/x" is not taken for an
    // extension.
    if (HasExtension(name)) chosenPath.remove_suffix(kExtensionLength);
    return std::string(chosenPath);
}

std::vector<const SX_PictureRecord*> FramesOf(const std::vector<SX_PictureRecord>& pictures,
                                              std::string_view base) {
    // The pointers refer into [pictures] and hold only while that vector is unchanged.
    std::vector<const SX_PictureRecord*> frames;
    for (const SX_PictureRecord& p : pictures) {
        auto parsed = ParsePictureName(p.name);
        if (parsed && parsed->isFrame && parsed->base == base) frames.push_back(&p);
    }
    return frames;
}

std::vector<std::string> ExportFrameFileNames(std::string_view chosenPath,
                                              const std::vector<const SX_PictureRecord*>& frames) {
    std::string base = ExportBase(chosenPath);
    std::vector<std::string> files;
    for (const SX_PictureRecord* f : frames) {
        auto parsed = ParsePictureName(f->name);
        // Other records are skipped, so the result can be shorter than [frames].
        if (parsed && parsed->isFrame) files.push_back(FrameExportFileName(base, *parsed));
    }
    return files;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 makes the zero byte part of the set; a plain literal would end before
    // it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
