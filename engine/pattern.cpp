// Pattern texts and their cache.

#include "engine/pattern.h"

#include "core/aarray.h"

#include <array>
#include <string>

namespace {

// Turns a text of rows into an 8 x 8 bit pattern and keeps finished patterns in a cache keyed by
// that text. CachedPattern looks in the cache first and calls ParsePattern only on a miss, so a
// repeated text is not parsed again. ParsePattern writes its result only after every check has
// passed, so a refused text leaves the caller's pattern untouched and enters nothing in the cache.
constexpr int kPatternSize = 8;
constexpr char kLineBreak = '\r';

bool DividesPatternSize(size_t n) {
    return n == 1 || n == 2 || n == 4 || n == 8;
}

} // namespace

bool ParsePattern(std::string_view text, SX_Pattern* out, SX_PatternError* error) {
    // Every line is checked as the text is walked, but only the first rows are kept: a long
    // text of line breaks takes no memory of its own.
    std::array<std::string_view, kPatternSize> rows;
    size_t count = 0, width = 0;
    for (std::string_view rest = text;; ++count) {
        const size_t end = rest.find(kLineBreak);
        // Without a further break, end is npos and substr takes all that is left. A trailing break
        // therefore yields an empty last line, which is refused like an empty text.
        const std::string_view line = rest.substr(0, end);
        if (count == 0) width = line.size();
        if (line.empty()) {
            *error = {RunErr::FillPatternEmptyLine, {}};
            return false;
        }
        if (line.size() != width) {
            *error = {RunErr::FillPatternRagged, {int(width), int(count + 1), int(line.size())}};
            return false;
        }
        if (count < rows.size()) rows[count] = line;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // The break skips the loop's own increment, so the last line is counted here.
    ++count;
    if (!DividesPatternSize(count) || !DividesPatternSize(width)) {
        *error = {RunErr::FillPatternSize, {int(count), int(width)}};
        return false;
    }
    SX_Pattern pattern;
    for (int row = 0; row < kPatternSize; ++row) {
        const std::string_view line = rows[size_t(row) % count];
        // Column 0 is the top bit: a single line of a mark and a blank repeats to 0xAA in all
        // eight rows.
        for (int column = 0; column < kPatternSize; ++column)
            if (line[size_t(column) % width] != ' ') pattern.rows[size_t(row)] |= uint8_t(0x80 >> column);
    }
    *out = pattern;
    return true;
}

bool CachedPattern(SX_AArray& cache, std::string_view text, SX_Pattern* out, SX_PatternError* error) {
    // An entry of another kind counts as a miss.
    if (SX_Var* found = cache.Find(text); found && found->tag() == VarTag::Pattern) {
        *out = static_cast<SX_PatternBitmap*>(found->internal())->pattern;
        return true;
    }
    if (!ParsePattern(text, out, error)) return false;
    cache.PutOwned(text, SX_Var::MakeInternal(VarTag::Pattern, std::make_unique<SX_PatternBitmap>(*out)));
    return true;
}
