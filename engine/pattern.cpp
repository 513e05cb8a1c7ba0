// Pattern texts and their cache.

#include "engine/pattern.h"

#include "core/aarray.h"

#include <string>
#include <vector>

namespace {

// Turns a pattern text into an 8 x 8 bitmap, one byte per row, and keeps results in a cache keyed
// by the text. CachedPattern calls ParsePattern only when the cache holds no pattern for the text.
// A refused text leaves the output untouched.
constexpr int kPatternSize = 8;
constexpr char kLineBreak = '\r';

bool DividesPatternSize(size_t n) {
    return n == 1 || n == 2 || n == 4 || n == 8;
}

} // namespace

bool ParsePattern(std::string_view text, SX_Pattern* out, SX_PatternError* error) {
    std::vector<std::string_view> lines;
    // Even an empty text yields one line, so front() below is valid. A trailing break adds an
    // empty line, which is refused.
    for (size_t start = 0;;) {
        const size_t end = text.find(kLineBreak, start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const size_t width = lines.front().size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            *error = {RunErr::FillPatternEmptyLine, {}};
            return false;
        }
        if (lines[i].size() != width) {
            *error = {RunErr::FillPatternRagged, {int(width), int(i + 1), int(lines[i].size())}};
            return false;
        }
    }
    if (!DividesPatternSize(lines.size()) || !DividesPatternSize(width)) {
        *error = {RunErr::FillPatternSize, {int(lines.size()), int(width)}};
        return false;
    }
    SX_Pattern pattern;
    for (int row = 0; row < kPatternSize; ++row) {
        const std::string_view line = lines[size_t(row) % lines.size()];
        // The leftmost pixel is the highest bit. A single line of "x" and a blank marks columns 0,
        // 2, 4 and 6, making each row 0xAA.
        for (int column = 0; column < kPatternSize; ++column)
            if (line[size_t(column) % width] != ' ') pattern.rows[size_t(row)] |= uint8_t(0x80 >> column);
    }
    *out = pattern;
    return true;
}

bool CachedPattern(SX_AArray& cache, std::string_view text, SX_Pattern* out, SX_PatternError* error) {
    // The tag is checked first because the cast below is valid only for a pattern entry.
    if (SX_Var* found = cache.Find(text); found && found->tag() == VarTag::Pattern) {
        *out = static_cast<SX_PatternBitmap*>(found->internal())->pattern;
        return true;
    }
    if (!ParsePattern(text, out, error)) return false;
    cache.PutOwned(text, SX_Var::MakeInternal(VarTag::Pattern, std::make_unique<SX_PatternBitmap>(*out)));
    return true;
}
