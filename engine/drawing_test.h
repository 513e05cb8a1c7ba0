#pragma once
// What the drawing tests share: a session that keeps the canvas of its last run, report texts
// and pixel helpers.

#include "core/messages.h"
#include "engine/test_support.h"
#include "platform/sharedimage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A session whose runs draw into a RUN window of [size].
struct SX_DrawingSession : SX_TestSession {
    explicit SX_DrawingSession(SX_Size size = {200, 200}) { clientSize = size; }
    // Runs [program]; the canvas as the RUN window shows it afterwards.
    SX_Image Draw(std::string_view program) {
        report = Run(program);
        return images->canvas().Snapshot();
    }
    std::string report;
};

inline const std::string kFinished = "outcome: finished\n";

// The report of a run that stopped with Run Time Errors [index] at [line] (no variables).
inline std::string RunError(int line, RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return "outcome: error\nmessage: " + OneLine(SX_Format(RunTimeErrorText(e), args)) +
           "\nline: " + std::to_string(line) + "\n";
}

// One row of a table: a program and its report.
struct SX_DrawingCase {
    const char* name;
    std::string program;
    std::string report;
};

inline std::string CaseName(const testing::TestParamInfo<SX_DrawingCase>& info) {
    return info.param.name;
}
inline void PrintTo(const SX_DrawingCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::uint32_t Rgb(SX_Rgb c) {
    return SX_Image::WordOf({c.r, c.g, c.b});
}

// The colour of pixel (x, y), without alpha.
inline std::uint32_t At(const SX_Image& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// How many pixels of [image] have [colour].
inline int CountOf(const SX_Image& image, std::uint32_t colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == (colour | 0xFF000000u)) ++n;
    return n;
}

// The smallest rectangle of pixels that are not white; empty when all are.
inline SX_Rect InkBox(const SX_Image& image) {
    SX_Rect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != 0xFFFFFFFFu) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}
