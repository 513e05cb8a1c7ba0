#include "docs/storeops.h"

#include "core/format.h"
#include "docs/scan.h"

#include <limits>

namespace {

// The characters of a multi-frame picture's base name; the same rule as the Picture statement.
bool IsBaseNameChar(char c) {
    uint8_t u = uint8_t(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (u >= 128 && u <= 159);
}

// An extension the import drops: "." and three more characters at the end.
constexpr size_t kExtensionLength = 4;

bool HasExtension(std::string_view name) {
    return name.size() > kExtensionLength && name[name.size() - kExtensionLength] == '.';
}

} // namespace

std::optional<SX_PictureName> ParsePictureName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    size_t open = name.find('(');
    if (open == std::string_view::npos) return SX_PictureName{std::string(name)};

    // base(p1,p2,p3), nothing after the ")".
    if (open == 0 || name.back() != ')') return std::nullopt;
    for (char c : name.substr(0, open))
        if (!IsBaseNameChar(c)) return std::nullopt;
    std::string_view numbers = name.substr(open + 1, name.size() - open - 2);
    int64_t values[3] = {};
    for (int i = 0; i < 3; ++i) {
        size_t comma = i < 2 ? numbers.find(',') : numbers.size();
        if (comma == std::string_view::npos) return std::nullopt;
        if (!ReadPlainNumber(numbers.substr(0, comma), std::numeric_limits<int32_t>::max(), values[i]))
            return std::nullopt;
        numbers.remove_prefix(i < 2 ? comma + 1 : comma);
    }
    if (values[0] > kMaxDirection || values[1] < 1 || values[1] > kMaxFrameNumber || values[2] < 1)
        return std::nullopt;
    return SX_PictureName{std::string(name.substr(0, open)), true, int32_t(values[0]), int32_t(values[1]),
                          int32_t(values[2])};
}

std::string ProposeStoreName(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (HasExtension(name)) name.remove_suffix(kExtensionLength);
    return std::string(name);
}

SX_Anchor ProposeAnchor(int32_t width, int32_t height) {
    return {width / 2, height / 2};
}

std::string FrameExportFileName(std::string_view base, const SX_PictureName& frame) {
    return SX_Format("%s(%ld,%ld,%ld).bmp", {base, frame.direction, frame.frame, frame.time});
}

std::string ExportBase(std::string_view chosenPath) {
    // The file dialog always adds an extension; a path without one is kept whole rather than cut.
    size_t slash = chosenPath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? chosenPath : chosenPath.substr(slash + 1);
    if (HasExtension(name)) chosenPath.remove_suffix(kExtensionLength);
    return std::string(chosenPath);
}

std::vector<const SX_PictureRecord*> FramesOf(const std::vector<SX_PictureRecord>& pictures,
                                              std::string_view base) {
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
        if (parsed && parsed->isFrame) files.push_back(FrameExportFileName(base, *parsed));
    }
    return files;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
