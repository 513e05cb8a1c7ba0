// Pens, movement, colours, options and queries as programs see them: tables of programs and
// their reports.

#include "engine/drawing_test.h"

#include "builtins/commands.h"
#include "engine/pattern.h"

#include "core/aarray.h"

#include <cmath>
#include <numbers>

namespace {

// Checks programs by what they report, from tables of program and expected text. A Drawing case
// gives the whole report: the finished text with the variables in name order, or a run-time error
// with its line. RadiusTurn works out the end of an arc by geometry and reads the numbers back
// from the report, while PatternText and PatternCache call the pattern functions directly. The
// mouse tests set up the host's pointer and the run's input first. User (0, 0) is the centre, y
// points upwards and headings grow to the left from east.
class Drawing : public testing::TestWithParam<SX_DrawingCase> {};

TEST_P(Drawing, Report) {
    // Each case gets a fresh session, so no pen or background is carried from one row of a table
    // to the next.
    SX_DrawingSession session;
    EXPECT_EQ(session.Run(GetParam().program), GetParam().report) << GetParam().program;
}

// A quarter of a circle of radius 50 is 2 * pi * 50 / 4 = 25 * pi long, so moving along it ends at
// (50, 50) heading 90. A negative radius puts the centre on the right and gives (50, -50) heading
// 270. Headings are brought into one turn: 450 reads 90, and a further Right 900 gives 90 - 900 +
// 1080 = 270. With a pen radius a turn also moves the pen, on the shorter arc: Left 270 becomes a
// right quarter ending at (20, -20).
INSTANTIATE_TEST_SUITE_P(
    CoordinatesAndHeadings, Drawing,
    testing::Values(
        SX_DrawingCase{"start_at_origin_heading_east", "X = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 0\nX = 0\nY = 0\n"},
        SX_DrawingCase{"forward_goes_east", "Forward 100\nX = x()\nY = y()\n",
                       kFinished + "X = 100\nY = 0\n"},
        SX_DrawingCase{"left_then_forward_goes_up",
                       "Forward 100\nLeft 90\nForward 100\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 90\nX = 100\nY = 100\n"},
        SX_DrawingCase{"right_90_reads_270", "Right 90\nD = dir()\n", kFinished + "D = 270\n"},
        SX_DrawingCase{"turns_beyond_a_full_turn", "Left 450\nA = dir()\nRight 900\nB = dir()\n",
                       kFinished + "A = 90\nB = 270\n"},
        SX_DrawingCase{"backward_goes_west", "Backward 30\nX = x()\n", kFinished + "X = -30\n"},
        SX_DrawingCase{"goto_with_direction", "Goto 10, 20, 90\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 90\nX = 10\nY = 20\n"},
        SX_DrawingCase{"goto_origin_returns_to_centre",
                       "Forward 50\nLeft 30\nForward 20\nGoto 0, 0\nX = x()\nY = y()\n",
                       kFinished + "X = 0\nY = 0\n"},
        SX_DrawingCase{"up_and_down_with_coordinates",
                       "Up 5, 6\nA = penUp()\nDown 7, 8, 180\nB = penUp()\nX = x()\nD = dir()\n",
                       kFinished + "A = 1\nB = 0\nD = 180\nX = 7\n"},
        SX_DrawingCase{"dirTo_and_distanceTo",
                       "A = dirTo(0, 10)\nB = distanceTo(3, 4)\nC = dirTo(-1, 0)\nE = dirTo(0, -10)\n",
                       kFinished + "A = 90\nB = 5\nC = 180\nE = 270\n"},
        SX_DrawingCase{"dirTo_from_the_pen", "Goto 10, 10\nA = dirTo(10, 0)\nB = distanceTo(13, 14)\n",
                       kFinished + "A = 270\nB = 5\n"},
        SX_DrawingCase{"circle_left_quarter",
                       "Circle 50\nForward 3.14159265358979 * 25\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 90\nX = 50\nY = 50\n"},
        SX_DrawingCase{"circle_right_quarter",
                       "Circle -50\nForward 3.14159265358979 * 25\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 270\nX = 50\nY = -50\n"},
        SX_DrawingCase{"circle_backward_quarter",
                       "Circle 50\nBackward 3.14159265358979 * 25\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 270\nX = -50\nY = 50\n"},
        SX_DrawingCase{"full_circle_comes_back",
                       "Circle 50\nForward 2 * 3.14159265358979 * 50\nB = distanceTo(0, 0) < 1e-9\n",
                       kFinished + "B = 1\n"},
        SX_DrawingCase{"left_keeps_following_a_circle",
                       "Circle 20\nLeft 90\nForward 3.14159265358979 * 10\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 180\nX = -20\nY = 20\n"},
        SX_DrawingCase{"straight_after_circle", "Circle 50\nStraight\nForward 10\nX = x()\nY = y()\n",
                       kFinished + "X = 10\nY = 0\n"},
        SX_DrawingCase{"radius_left_is_a_quarter_circle",
                       "Pen radius=20\nLeft 90\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 90\nX = 20\nY = 20\n"},
        SX_DrawingCase{"radius_right_is_a_quarter_circle",
                       "Pen radius=20\nRight 90\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 270\nX = 20\nY = -20\n"},
        SX_DrawingCase{"radius_turn_takes_the_short_way",
                       "Pen radius=20\nLeft 270\nX = x()\nY = y()\nD = dir()\n",
                       kFinished + "D = 270\nX = 20\nY = -20\n"},
        SX_DrawingCase{"zero_forward_along_circle_stays", "Circle 30\nForward 0\nX = x()\nD = dir()\n",
                       kFinished + "D = 0\nX = 0\n"}),
    CaseName);

// ---- radius turns: which side of the half circle

struct RadiusTurnCase {
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    const char* name;
    double startHeading;   // degrees, set by Goto before the radius is given
    std::string statement; // the turn, made with radius 10 from the origin
    double arcDegrees;     // the arc expected: positive to the left, negative to the right
};
// GoogleTest finds this by the argument's type and prints the name in messages; without it the
// case would be shown as raw bytes.
void PrintTo(const RadiusTurnCase& c, std::ostream* os) {
    *os << c.name;
}

class RadiusTurn : public testing::TestWithParam<RadiusTurnCase> {};

// Compares the pen's end with the end of the expected arc. The heading alone cannot tell the sides
// apart: from heading 0, a left and a right half turn both read 180, but one ends at (0, 20) and
// the other at (0, -20).
TEST_P(RadiusTurn, EndsOnTheArcAskedFor) {
    const RadiusTurnCase& c = GetParam();
    constexpr double kRadius = 10, kPerDegree = std::numbers::pi / 180;
    SX_DrawingSession session;
    // The starting heading is set before the radius is given, because with a radius a Goto with a
    // direction makes an arc itself and would move the pen off the origin.
    session.Draw("Goto 0, 0, " + std::to_string(c.startHeading) + "\nPen radius=10\n" + c.statement +
                 "\nX = x()\nY = y()\nD = dir()\n");
    // Finds a variable at the start of a report line; the 4 covers the newline and the equals sign
    // with its spaces. A missing name gives NAN, which fails the comparisons below instead of
    // making std::stod throw.
    auto number = [&](const std::string& name) {
        const size_t at = session.report.find("\n" + name + " = ");
        EXPECT_NE(at, std::string::npos) << session.report;
        return at == std::string::npos ? NAN : std::stod(session.report.substr(at + name.size() + 4));
    };
    // The centre lies beside the pen on the side of the arc; the end is the start turned about it.
    const double h = c.startHeading * kPerDegree, m = c.arcDegrees * kPerDegree;
    // The centre is one radius from the pen, at a right angle to the heading: to the left for a
    // positive arc, to the right for a negative one. From heading 0 that is (0, 10) or (0, -10).
    const double side = m > 0 ? 1 : -1;
    const double cx = -side * kRadius * std::sin(h), cy = side * kRadius * std::cos(h);
    // Turns the origin by m about the centre. For Left 90 from heading 30 the centre is (-5, 8.66)
    // and the end is (-5 + 8.66, 8.66 + 5) = (3.66, 13.66).
    const double endX = cx - cx * std::cos(m) + cy * std::sin(m);
    const double endY = cy - cx * std::sin(m) - cy * std::cos(m);
    // Wide enough for rounding in the report, yet far smaller than the 40 units between the ends
    // of a left and a right half turn.
    EXPECT_NEAR(number("X"), endX, 0.01) << session.report;
    EXPECT_NEAR(number("Y"), endY, 0.01) << session.report;
    // Headings that differ by whole turns count as equal. The 720 keeps the argument of fmod
    // positive for these cases, and the half degree, taken off again, keeps a tiny negative error
    // from wrapping to nearly 360. For Right 180 from 0: 180 + 180 + 720.5 = 1080.5, which leaves
    // 0.5 and so an error of 0.
    const double dirError = std::fmod(number("D") - (c.startHeading + c.arcDegrees) + 720.5, 360) - 0.5;
    EXPECT_NEAR(dirError, 0, 1e-6) << session.report;
}

// At exactly half a turn both arcs are equally short, so the statement decides: Left goes left,
// Right goes right, a negative angle swaps them and Goto goes left. Whole turns drop out first, so
// 540 counts as 180. The uneven starting headings matter because rounding can put the difference
// slightly above or below a half turn, as from 22 to 202, and that must not flip the side.
INSTANTIATE_TEST_SUITE_P(
    HalfTurns, RadiusTurn,
    testing::Values(RadiusTurnCase{"left_from_0", 0, "Left 180", 180},
                    RadiusTurnCase{"left_from_22_rounds_above_a_half_turn", 22, "Left 180", 180},
                    RadiusTurnCase{"left_from_90", 90, "Left 180", 180},
                    RadiusTurnCase{"left_from_181", 181, "Left 180", 180},
                    RadiusTurnCase{"left_from_359", 359, "Left 180", 180},
                    RadiusTurnCase{"right_from_0", 0, "Right 180", -180},
                    RadiusTurnCase{"right_from_22", 22, "Right 180", -180},
                    RadiusTurnCase{"right_from_90", 90, "Right 180", -180},
                    RadiusTurnCase{"right_from_181", 181, "Right 180", -180},
                    RadiusTurnCase{"right_from_359", 359, "Right 180", -180},
                    RadiusTurnCase{"left_negative_goes_right", 22, "Left -180", -180},
                    RadiusTurnCase{"right_negative_goes_left", 22, "Right -180", 180},
                    RadiusTurnCase{"right_540_is_a_right_half_turn", 22, "Right 540", -180},
                    RadiusTurnCase{"left_540_is_a_left_half_turn", 90, "Left 540", 180},
                    RadiusTurnCase{"goto_half_turn_goes_left", 0, "Goto 0, 0, 180", 180},
                    RadiusTurnCase{"goto_half_turn_left_despite_rounding", 22, "Goto 0, 0, 202", 180},
                    RadiusTurnCase{"goto_half_turn_back_goes_left", 90, "Goto 0, 0, -90", 180}),
    [](const testing::TestParamInfo<RadiusTurnCase>& info) { return std::string(info.param.name); });

// Turns that are not half turns take the short way, as before.
INSTANTIATE_TEST_SUITE_P(
    OtherTurns, RadiusTurn,
    testing::Values(RadiusTurnCase{"right_just_under_a_half_turn", 22, "Right 179.999", -179.999},
                    RadiusTurnCase{"right_just_over_a_half_turn_goes_left", 22, "Right 180.001", 179.999},
                    RadiusTurnCase{"left_just_over_a_half_turn_goes_right", 0, "Left 180.001", -179.999},
                    RadiusTurnCase{"left_quarter", 30, "Left 90", 90},
                    RadiusTurnCase{"left_270_goes_right", 30, "Left 270", -90},
                    RadiusTurnCase{"goto_short_way_right", 0, "Goto 0, 0, 300", -60}),
    [](const testing::TestParamInfo<RadiusTurnCase>& info) { return std::string(info.param.name); });

// Several values are changed on their way into the pen. Widths lose their fraction towards zero
// and keep 16 bits, so 70000 becomes 70000 - 65536 = 4464. Colours are held as bytes: 0.5 * 255 =
// 127.5 rounds to 128, which reads back as 128 / 255 = 0.50196. A font direction of -90 reads 270,
// and 450.04 reads 90 while 12.5 keeps its fraction. A named pen starts at the centre and keeps
// its own position while another is in use.
INSTANTIATE_TEST_SUITE_P(
    PenState, Drawing,
    testing::Values(
        SX_DrawingCase{"width_truncates", "Width 2.9\nA = penWidth()\nWidth -2.9\nB = penWidth()\n",
                       kFinished + "A = 2\nB = -2\n"},
        SX_DrawingCase{"width_kept_to_16_bits", "Width 70000\nA = penWidth()\n", kFinished + "A = 4464\n"},
        SX_DrawingCase{
            "new_pen_at_centre_and_back",
            "Pen name=\"P\"\nForward 10\nN = penName()\nPen name=\"\"\nM = penName()\nX = x()\nPen "
            "name=\"P\"\nXP = x()\n",
            kFinished + "M = \"\"\nN = \"P\"\nX = 0\nXP = 10\n"},
        SX_DrawingCase{"numeric_pen_name", "Pen name=7\nN = penName()\n", kFinished + "N = \"7\"\n"},
        SX_DrawingCase{"option_names_ignore_case",
                       "Pen NAME=\"q\", Radius=3\nN = penName()\nR = penRadius()\n",
                       kFinished + "N = \"q\"\nR = 3\n"},
        SX_DrawingCase{"colour_from_list_or_numbers",
                       "Color [0.2, \"0.4\", 0.6]\nA = rgb()\nColor 0.2, 0.4, 0.6\nB = rgb()\n",
                       kFinished + "A = [0.2, 0.4, 0.6]\nB = [0.2, 0.4, 0.6]\n"},
        SX_DrawingCase{"colour_rounds_half_away", "Color 0.5, 1, 0\nA = rgb()\n",
                       kFinished + "A = [0.50196, 1, 0]\n"},
        SX_DrawingCase{"clear_sets_background",
                       "A = bg_rgb()\nClear 0, 0, 1\nB = bg_rgb()\nClear\nC = bg_rgb()\n",
                       kFinished + "A = [1, 1, 1]\nB = [0, 0, 1]\nC = [1, 1, 1]\n"},
        SX_DrawingCase{"font_options",
                       "Pen fontsize=14, bold=1, italic=0.5, underline=0, fontdir=90\nS = penFontsize()\nB = "
                       "penBold()\nI = penFontItalic()\nU = penUnderline()\nD = penFontdir()\n",
                       kFinished + "B = 1\nD = 90\nI = 1\nS = 14\nU = 0\n"},
        SX_DrawingCase{"fontdir_auto_and_negative",
                       "Pen fontdir=\"AUTO\"\nA = penFontdir()\nPen fontdir=-90\nB = penFontdir()\nPen "
                       "fontdir=450.04\nC = penFontdir()\nPen fontdir=\"12.5\"\nE = penFontdir()\n",
                       kFinished + "A = \"auto\"\nB = 270\nC = 90\nE = 12.5\n"},
        SX_DrawingCase{"drawing_area_size", "W = width()\nH = height()\n", kFinished + "H = 200\nW = 200\n"},
        SX_DrawingCase{
            "copy_takes_all_but_name_and_radius",
            "Pen name=\"A\"\nColor 1, 0, 0\nWidth 3\nForward 20\nPen radius=5\nPen name=\"B\"\nPen "
            "copy=\"A\"\nW = penWidth()\nC = rgb()\nX = x()\nR = penRadius()\nN = penName()\n",
            kFinished + "C = [1, 0, 0]\nN = \"B\"\nR = 0\nW = 3\nX = 20\n"},
        SX_DrawingCase{"copy_of_default_pen", "Pen name=\"A\"\nPen copy=\"\"\nN = penName()\n",
                       kFinished + "N = \"A\"\n"},
        SX_DrawingCase{"picture_options_are_kept",
                       "Pen speed=100, duration=2, above=0, trail=2, end=0, picture=\"\"\nD = 1\n",
                       kFinished + "D = 1\n"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Errors, Drawing,
    testing::Values(
        SX_DrawingCase{"circle_radius_too_small", "Circle 0.5\n", RunError(1, RunErr::RadiusTooSmall)},
        SX_DrawingCase{"circle_radius_small_negative", "Circle -0.99\n", RunError(1, RunErr::RadiusTooSmall)},
        SX_DrawingCase{"colour_component_above_one", "Color 1.2, 0, 0\n", RunError(1, RunErr::ColourRange)},
        SX_DrawingCase{"colour_component_negative", "Color [0, -0.1, 0]\n", RunError(1, RunErr::ColourRange)},
        SX_DrawingCase{"colour_list_of_four", "Color [1, 0, 0, 0]\n",
                       RunError(1, RunErr::ColourListSize, {4})},
        SX_DrawingCase{"colour_not_a_list", "Color 5\n", RunError(1, RunErr::ColourForm)},
        SX_DrawingCase{"colour_list_among_three", "Color [1], 0, 0\n", RunError(1, RunErr::ColourForm)},
        SX_DrawingCase{"colour_element_not_a_number", "Color [1, [2], 0]\n",
                       RunError(1, RunErr::ListElementNotNumber, {1})},
        SX_DrawingCase{"fill_colour_checked", "Fill 0, 0, 2\n  Forward 10\n",
                       RunError(1, RunErr::ColourRange)},
        SX_DrawingCase{"pen_argument_not_an_assignment", "Pen 5\n", RunError(1, RunErr::PenArgumentForm)},
        SX_DrawingCase{"pen_unknown_option", "Pen colour=1\n",
                       RunError(1, RunErr::UnknownPenOption, {"colour"})},
        SX_DrawingCase{"pen_speed_zero", "Pen speed=0\n", RunError(1, RunErr::AnimationSpeed)},
        SX_DrawingCase{"pen_duration_negative", "Pen duration=-1\n", RunError(1, RunErr::AnimationSpeed)},
        SX_DrawingCase{"pen_trail_fraction", "Pen trail=1.5\n", RunError(1, RunErr::IllegalTrail)},
        SX_DrawingCase{"pen_trail_three", "Pen trail=3\n", RunError(1, RunErr::IllegalTrail)},
        SX_DrawingCase{"pen_end_three", "Pen end=3\n", RunError(1, RunErr::IllegalEnd)},
        SX_DrawingCase{"pen_above_two", "Pen above=2\n", RunError(1, RunErr::IllegalAbove)},
        SX_DrawingCase{"pen_fontsize_five", "Pen fontsize=5\n", RunError(1, RunErr::IllegalFontSize, {5.0})},
        SX_DrawingCase{"pen_fontname_numeric", "Pen fontname=12\n", RunError(1, RunErr::NumericFontName)},
        SX_DrawingCase{"pen_fontname_too_long", "Pen fontname=\"" + std::string(255, 'f') + "\"\n",
                       RunError(1, RunErr::FontNameError, {std::string(15, 'f') + "..."})},
        SX_DrawingCase{"pen_name_not_first", "Pen speed=10, name=\"a\"\n", RunError(1, RunErr::NameNotFirst)},
        SX_DrawingCase{"pen_name_while_filling", "Fill\n  Pen name=\"a\"\n",
                       RunError(2, RunErr::PenOptionWhileDefining)},
        SX_DrawingCase{"pen_copy_while_filling", "Fill\n  Pen copy=\"\"\n",
                       RunError(2, RunErr::PenOptionWhileDefining)},
        SX_DrawingCase{"pen_copy_of_missing_pen", "Pen copy=\"nobody\"\n",
                       RunError(1, RunErr::NoSuchPen, {"nobody"})},
        SX_DrawingCase{"pen_radius_negative", "Pen radius=-1\n", RunError(1, RunErr::NegativeRadius)},
        SX_DrawingCase{"pen_name_number_too_high", "Pen name=1e98\n",
                       RunError(1, RunErr::PictureNumberTooHigh)},
        SX_DrawingCase{"pen_option_list_value", "Pen speed=[1]\n", RunError(1, RunErr::ListInExpression)},
        SX_DrawingCase{"pen_error_keeps_earlier_options", "Pen radius=4, speed=0\n",
                       RunError(1, RunErr::AnimationSpeed)},
        SX_DrawingCase{"pattern_ends_with_line_break", "Pattern \"x \\n x\\n\"\n",
                       RunError(1, RunErr::FillPatternEmptyLine)},
        SX_DrawingCase{"pattern_first_line_empty", "Pattern \"\\nx\"\n",
                       RunError(1, RunErr::FillPatternEmptyLine)},
        SX_DrawingCase{"pattern_second_line_shorter", "Pattern \"xx\\nx\"\n",
                       RunError(1, RunErr::FillPatternRagged, {2, 2, 1})},
        SX_DrawingCase{"pattern_three_columns", "Pattern \"x x\"\n",
                       RunError(1, RunErr::FillPatternSize, {1, 3})},
        SX_DrawingCase{"pattern_three_lines", "Pattern \"x\\nx\\nx\"\n",
                       RunError(1, RunErr::FillPatternSize, {3, 1})},
        SX_DrawingCase{"pattern_31_columns", "Pattern \"x" + std::string(15 * 2, ' ') + "\"\n",
                       RunError(1, RunErr::FillPatternSize, {1, 31})},
        SX_DrawingCase{"fill_in_fill", "Fill\n  Forward 10\n  Fill\n    Forward 10\n",
                       RunError(3, RunErr::NestedFill)},
        SX_DrawingCase{"return_in_fill", "Function f()\n  Fill\n    Return 1\nf()\n",
                       RunError(2, RunErr::ReturnInsideFill)},
        SX_DrawingCase{"curve_step_zero", "Curve t, t, t, 0, 10, 0\n", RunError(1, RunErr::RepeatZeroStep)},
        SX_DrawingCase{"curve_empty_range", "Curve t, t, t, 10, 0\n", RunError(1, RunErr::Obsolete)},
        SX_DrawingCase{"curve_variable_not_a_name", "Curve t, t, 5, 0, 1\n",
                       RunError(1, RunErr::RepeatVariableExpected)},
        SX_DrawingCase{"clear_with_undefined_picture", "Clear picture=\"tree\", 1, 1, 1\n",
                       RunError(1, RunErr::UndefinedPicture, {"tree"})},
        SX_DrawingCase{"print_a_list", "Print [1]\n", RunError(1, RunErr::ListInExpression)}),
    CaseName);

// The arguments are x, y, the variable, its first and last value and an optional step. With 0, 10,
// 5 the variable takes 0, 5 and 10; it keeps 10 afterwards, not the 15 a further step would give,
// and the pen stays at the last point (10, 20). Equal bounds give one point, and a raised pen is
// still up at the end.
INSTANTIATE_TEST_SUITE_P(
    Curves, Drawing,
    testing::Values(SX_DrawingCase{"curve_counts_up", "Curve t, 2 * t, t, 0, 10, 5\nX = x()\nY = y()\n",
                                   kFinished + "X = 10\nY = 20\nt = 10\n"},
                    SX_DrawingCase{"curve_counts_down_with_negative_step",
                                   "Curve t, 0, t, 10, 0, -1\nX = x()\n", kFinished + "X = 0\nt = 0\n"},
                    SX_DrawingCase{"curve_of_one_point", "Curve 3, 4, t, 1, 1\nX = x()\nY = y()\n",
                                   kFinished + "X = 3\nY = 4\nt = 1\n"},
                    SX_DrawingCase{"curve_keeps_pen_up", "Up\nCurve t, 0, t, 0, 5\nU = penUp()\n",
                                   kFinished + "U = 1\nt = 5\n"}),
    CaseName);

// ---- pattern texts

struct PatternCase {
    const char* name;
    // Lines are parted by a carriage return; a line feed is a character of the pattern like
    // others.
    const char* text;
    // The eight rows from the top, one byte each with the leftmost column in the highest bit, so a
    // mark followed by a blank, repeated across, is 0xAA.
    std::array<uint8_t, 8> rows;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class PatternText : public testing::TestWithParam<PatternCase> {};

// Parsing is asserted, not just expected, so rows that were not filled in are never compared, and
// a refusal shows its message.
TEST_P(PatternText, Bitmap) {
    SX_Pattern pattern;
    SX_PatternError error;
    ASSERT_TRUE(ParsePattern(GetParam().text, &pattern, &error)) << RunTimeErrorText(error.message);
    EXPECT_EQ(pattern.rows, GetParam().rows);
}

// Smaller patterns are repeated to fill 8 by 8. Two lines of two characters are repeated four
// times each way, and a single character fills the whole cell. The full-size case has one mark per
// row, moving right, and so pins down the order of both rows and bits.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternText,
    testing::Values(
        PatternCase{"checkerboard", "x \r x", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
        PatternCase{"one_mark_is_solid", "#", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        PatternCase{"one_blank_is_empty", " ", {0, 0, 0, 0, 0, 0, 0, 0}},
        PatternCase{"stripes_repeat_by_rows", "xxxx\r    ", {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}},
        PatternCase{"full_size",
                    "x       \r x      \r  x     \r   x    \r    x   \r     x  \r      x \r       x",
                    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
        PatternCase{"line_feed_is_a_mark", "\n ", {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

// The cache is keyed by the pattern's text, so asking twice must give equal patterns and leave one
// entry.
TEST(PatternCache, SameTextSameEntryAndRefusedTextsStayOut) {
    SX_AArray cache;
    SX_Pattern a, b;
    SX_PatternError error;
    ASSERT_TRUE(CachedPattern(cache, "x \r x", &a, &error));
    ASSERT_TRUE(CachedPattern(cache, "x \r x", &b, &error));
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.Count(), 1);
    // This text ends in a line break and is refused. It must not leave an entry behind, or a later
    // request could find a pattern that was never parsed.
    EXPECT_FALSE(CachedPattern(cache, "x \r", &a, &error));
    EXPECT_EQ(error.message, RunErr::FillPatternEmptyLine);
    EXPECT_EQ(cache.Count(), 1);
}

// ---- the mouse

TEST(Mouse, PointerInUserCoordinatesAndButtons) {
    SX_DrawingSession session;
    // In a 200 by 200 area the centre is pixel (100, 100), so this pointer is 150 - 100 = 50 to
    // the right and 100 - 40 = 60 up. The button value is passed on unchanged.
    session.host.pointer = SX_ClientPoint{150, 40};
    SX_InputState input;
    input.mouseButtons = 2;
    // The run only points to input, which therefore has to live until Run returns.
    session.beforeRun = [&](SX_RunState& run) { run.input = &input; };
    EXPECT_EQ(session.Run("M = mouse()\n"), kFinished + "M = [50, 60, 2]\n");
    // Without a pointer the program sees it at the centre; without input, no buttons.
    session.host.pointer.reset();
    // The hook stays with the session, so it is dropped here; otherwise the next run would still
    // see button value 2.
    session.beforeRun = nullptr;
    EXPECT_EQ(session.Run("M = mouse()\n"), kFinished + "M = [0, 0, 0]\n");
}

// The run is built by hand so that its flag can be read after the statements have finished. No
// input and no graphics are set up for it: calling mouse() is enough to mark the run.
TEST(Mouse, MarksTheRunAsHavingUsedInput) {
    SX_Environment env{TheCmdTable()};
    SX_RecordingHost host;
    SX_VirtualClock clock;
    SX_Preferences prefs;
    // The run is built on the four objects above, so they are declared first and outlive it.
    SX_RunState run(env, host, clock, prefs);
    std::unique_ptr<SX_Program> startup;
    auto program = MakeProgram(env, std::string("/virtual/m.SX"), "m = mouse()\n", true);
    RunProgramStatements(run, *program, startup);
    EXPECT_TRUE(run.usedInput);
}

} // namespace
