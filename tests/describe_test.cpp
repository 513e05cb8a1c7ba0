// sxrun --describe: the drawing of examples and small programs in words, as a screen reader
// reads it in the RUN window.

#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// One program and the words expected for it. Exactly one of example and program is set; when
// example is set, program is not read.
struct DescribeCase {
    const char* name;
    const char* example;  // a file of examples/, or null
    const char* program;  // else this program
    const char* expected; // the "drawing:" line
};

// Positions in the words are measured from the middle, where the pen starts, heading right. For
// filled_triangle, three sides of 120 with left turns span 0 to 120 across and 0 to about 104 up,
// so the centre is 60 right and 52 above. In square_circle_text the square runs from -100 to 0
// across and from 50 down to -50, so it is centred 50 left.
const DescribeCase kCases[] = {
    {"house", "house.SX", nullptr,
     "a brick red background; a filled sky blue rectangle, 640 by 360, across the top three quarters; a "
     "filled green rectangle, 640 by 120, across the bottom quarter; a filled yellow circle, radius 30, "
     "outlined in orange, top right; a filled beige rectangle, 260 by 170, patterned, outlined in dark "
     "brown, "
     "centred 65 below the middle; a filled dark brown triangle, 300 by 110, patterned, centred 75 above the "
     "middle; a filled brown rectangle, 50 by 95, outlined in dark brown, on the beige rectangle, at the "
     "bottom; 2 filled light blue squares, side 50, outlined in dark brown, on the beige rectangle, side by "
     "side, centred 55 below the middle; 4 dark brown lines, length 50, on the light blue squares, centred "
     "55 "
     "below the middle; the text 'Scribbix Lane 1' in white, under the beige rectangle, at the bottom"},
    {"squares", "hello.SX", nullptr,
     "12 squares, side 80, in 7 colours from blue to red, forming a star around the middle; the text 'Hello "
     "from Scribbix!' in red, under the squares, at the bottom"},
    {"square_circle_text", nullptr,
     "Color 1, 0, 0\nUp\nGoto -100, 50, 0\nDown\nRepeat 4\n  Forward 100\n  Right 90\n"
     "Up\nGoto 200, 150, 0\nDown\nColor 1, 0.85, 0.1\nFill 1, 0.85, 0.1\n  Circle 25\n"
     "  Forward 2 * 3.14159265358979 * 25\n  Straight\n"
     "Color 0, 0, 0\nUp\nGoto -50, -100, 0\nPrint \"Scribbix Lane 1\"\n",
     "a red square, side 100, centred 50 left of the middle; a filled yellow circle, radius 25, top right; "
     "the text 'Scribbix Lane 1' in black, under the red square, at the bottom"},
    {"lines_star", nullptr, "Color 0, 0, 1\nRepeat 12\n  Forward 40\n  Up\n  Goto 0, 0\n  Down\n  Right 30\n",
     "12 blue lines, length 40, forming a star around the middle"},
    {"five_points", nullptr, "Color 0, 0.5, 0\nRepeat 5\n  Forward 100\n  Right 144\n",
     "a green 5-pointed star, side 100, centred 50 right of and 12 below the middle"},
    {"filled_triangle", nullptr, "Fill 1, 0, 0\n  Repeat 3\n    Forward 120\n    Left 120\n",
     "a filled red triangle, side 120, outlined in black, centred 60 right of and 52 above the middle"},
    {"circle", nullptr, "Circle 50\nForward 2 * 3.14159265 * 50\n",
     "a black circle, radius 50, centred 50 above the middle"},
    {"square_stays_closed_when_a_side_is_drawn_again", nullptr,
     "Repeat 4\n  Forward 100\n  Left 90\nLeft 90\nForward 100\nRight 30\nForward 100\nRight 120\nForward "
     "100\n",
     "a black square, side 100, centred 50 right of and 50 above the middle; a black path of 2 lines, 100 by "
     "87, at "
     "the top"},
    {"clear_wipes", nullptr, "Forward 50\nClear 0, 0, 1\n", "a blue background"},
    {"nothing", nullptr, "x = 1\n", "nothing is drawn"},
};

// Gives each test a folder for its program file. The process id in the name keeps test processes
// running at the same time out of each other's folder.
class Describe : public testing::TestWithParam<DescribeCase> {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("sx_describe_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_P(Describe, DrawingInWords) {
    const DescribeCase& c = GetParam();
    // The empty string stands in for a null example, which must not reach the path; the path it
    // makes is replaced just below.
    fs::path program = fs::path(SX_TEST_SOURCE_DIR) / "examples" / (c.example ? c.example : "");
    if (!c.example) {
        program = m_dir / "program.SX";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before sxrun reads the file. Binary mode keeps the newlines as written.
        std::ofstream(program, std::ios::binary) << c.program;
    }
    int status = -1;
    const std::string out =
        RunCommand(std::string(SX_TEST_BIN_DIR "/sxrun --describe ") + Quote(program.string()), &status);
    EXPECT_EQ(status, 0);
    // The whole output is compared, so an extra line or a missing final newline fails as well.
    EXPECT_EQ(out, std::string("outcome: finished\ndrawing: ") + c.expected + "\n");
}

// The case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Programs, Describe, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
