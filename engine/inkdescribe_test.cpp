// Describe Drawing from plain pieces: the shapes a fill and lines make, and the named colours.

#include "engine/colournames.h"
#include "engine/inkdescribe.h"

#include <gtest/gtest.h>

namespace {

// Feeds hand-made pieces to DescribeDrawing and compares the phrases word for word, then checks
// ColourName against a few colours. Line, Fill and Square build the pieces, so no program has to
// run and no record is needed. The places in the expected texts are relative to this window, whose
// middle is (320, 240).
constexpr SX_Size kWindow{640, 480};

// The kind, the width of 1 and the context 0 are the defaults of SX_InkPiece.
SX_InkPiece Line(SX_Point a, SX_Point b, SX_Rgb colour = kRgbBlack) {
    SX_InkPiece p;
    p.points = {a, b};
    p.colour = colour;
    return p;
}

SX_InkPiece Fill(std::vector<SX_Point> points, SX_Rgb colour, std::uint32_t context) {
    SX_InkPiece p;
    p.kind = SX_InkKind::Fill;
    p.points = std::move(points);
    p.colour = colour;
    p.context = context;
    return p;
}

struct PiecesCase {
    const char* name;
    std::vector<SX_InkPiece> pieces;
    const char* expected;
};

class DescribePieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(DescribePieces, Words) {
    EXPECT_EQ(DescribeDrawing(GetParam().pieces, kWindow), GetParam().expected);
}

// A square of side 100 centred at ([cx], [cy]).
std::vector<SX_Point> Square(int cx, int cy) {
    // Five points, the last equal to the first, so the polygon is closed. Square(320, 240) runs
    // from (270, 190) to (370, 290).
    return {
        {cx - 50, cy - 50}, {cx + 50, cy - 50}, {cx + 50, cy + 50}, {cx - 50, cy + 50}, {cx - 50, cy - 50}};
}

// The lines round that square at the middle, drawn with [context].
std::vector<SX_InkPiece> SquareLines(std::uint32_t context) {
    const std::vector<SX_Point> corners = Square(320, 240);
    std::vector<SX_InkPiece> lines;
    // Each line joins a corner to the next, so the five points give four lines.
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        lines.push_back(Line(corners[i], corners[i + 1]));
        lines.back().context = context;
    }
    return lines;
}

// The numbers follow from the points. The turned rectangle's sides are (80, 60), length 100, and
// (-30, 40), length 50. The straight run goes from x 320 to 420, so its centre is at 370, 50 right
// of the middle.
const PiecesCase kPieces[] = {
    {"fill_from_where_the_pen_stood",
     // The pen stood at (600, 20) when the fill began, then moved up to the square's corner.
     {Fill(
         [] {
             std::vector<SX_Point> points = Square(320, 240);
             // The extra corner lies far outside the square, yet the expected side stays 100 and
             // the centre stays in the middle.
             points.insert(points.begin(), SX_Point{600, 20});
             return points;
         }(),
         {255, 0, 0}, 1)},
     "a filled red square, side 100, centred in the middle"},
    {"outline_drawn_again_is_one",
     [] {
         // The body's lines, the polygon, and the lines again over it with the fill's context.
         std::vector<SX_InkPiece> pieces = SquareLines(0);
         // The fill shares context 7 with the second set of lines, while the first set has context
         // 0. Both sets must end up as one outline.
         pieces.push_back(Fill(Square(320, 240), {0, 0, 255}, 7));
         for (SX_InkPiece& line : SquareLines(7))
             pieces.push_back(line);
         return pieces;
     }(),
     "a filled blue square, side 100, outlined in black, centred in the middle"},
    {"turned_rectangle_longer_side_first",
     {Line({100, 100}, {180, 160}), Line({180, 160}, {150, 200}), Line({150, 200}, {70, 140}),
      Line({70, 140}, {100, 100})},
     "a black rectangle, 100 by 50, top left"},
    {"open_lines_make_a_path",
     {Line({10, 400}, {60, 450}), Line({60, 450}, {110, 400}), Line({110, 400}, {160, 450})},
     "a black path of 3 lines, 150 by 50, bottom left"},
    {"straight_run_is_one_line",
     {Line({320, 240}, {370, 240}), Line({370, 240}, {420, 240})},
     "a black line, length 100, centred 50 right of the middle"},
    {"nothing", {}, "nothing is drawn"},
};

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pieces, DescribePieces, testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DescribeDrawing, ManyThingsAreCounted) {
    std::vector<SX_InkPiece> pieces;
    // The lengths run from 10 to 250, all different, so no two lines merge into one phrase. With 5
    // left over, 20 of the 25 are named.
    for (int i = 0; i < 25; ++i)
        pieces.push_back(Line({10, 10 + 15 * i}, {20 + 10 * i, 10 + 15 * i}));
    const std::string words = DescribeDrawing(pieces, kWindow);
    EXPECT_TRUE(words.ends_with("; and 5 more")) << words;
}

TEST(ColourName, Nearest) {
    const std::pair<SX_Rgb, const char*> kColours[] = {
        {{0, 0, 0}, "black"},          {{255, 255, 255}, "white"},   {{255, 0, 0}, "red"},
        {{140, 204, 255}, "sky blue"}, {{64, 38, 13}, "dark brown"}, {{51, 153, 38}, "green"},
        {{255, 217, 26}, "yellow"},    {{0, 0, 255}, "blue"},
    };
    for (const auto& [rgb, name] : kColours)
        EXPECT_STREQ(ColourName(rgb), name) << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b);
}

} // namespace
