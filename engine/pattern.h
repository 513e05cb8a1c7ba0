#pragma once
// Fill and line patterns written as text: lines separated by carriage returns, a blank for an
// empty pixel and any other character for a marked one, repeated to fill 8 x 8 pixels.

#include "core/messages.h"
#include "core/var.h"
#include "platform/drawtypes.h"

#include <array>
#include <string_view>

class SX_AArray;

// A refused pattern text: the run-time error [message] with its numbers (unused ones 0).
struct SX_PatternError {
    RunErr message = RunErr::FillPatternEmptyLine;
    std::array<int, 3> args{};
};

// Reads [text] into [out]; false with [error] set when its lines are empty, of unequal lengths,
// or not 1, 2, 4 or 8 in number or length.
[[nodiscard]] bool ParsePattern(std::string_view text, SX_Pattern* out, SX_PatternError* error);

// A cached pattern bitmap, the value of the pattern kind.
class SX_PatternBitmap final : public SX_InternalPayload {
public:
    explicit SX_PatternBitmap(const SX_Pattern& p) : pattern(p) {}
    SX_Pattern pattern;
};

// The bitmap of [text] from [cache], parsing and entering it on first use; false with [error]
// set for a refused text (which is not entered).
[[nodiscard]] bool CachedPattern(SX_AArray& cache, std::string_view text, SX_Pattern* out,
                                 SX_PatternError* error);
