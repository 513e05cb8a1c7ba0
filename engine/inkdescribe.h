#pragma once
// Describe Drawing: what a drawing holds, in plain words, for a learner who cannot see it.
//
// The record's primitives become pieces (plain geometry and colour); pieces become shapes: a
// fill's polygon with the outline its statement drew round it, a run of lines that comes back
// to its start, a circle, a text. Shapes alike in form and size merge into one phrase ("12
// squares, side 80, ..."), and each phrase says where in the window it stands and, where that
// is simple, what it stands on or under. Whatever a full Clear wiped is left out.
//
// The words are program text (the Western code page), as the program's own texts in them are.

#include "engine/inkrecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One primitive as the description reads it.
struct SX_InkPiece {
    SX_InkKind kind = SX_InkKind::Line;
    std::vector<SX_Point> points; // Line: its ends; Arc: its start and end; Fill: its polygon
    SX_Rect box{};                // Arc: the ellipse's box; Text, Clear, Picture: the bounds
    SX_Rgb colour{};
    int width = 1;             // Line, Arc: the pen's
    bool patterned = false;    // Fill: with a pattern brush
    std::string text;          // Text: its characters
    std::uint32_t context = 0; // the statement and calls that drew it
};

// The last [most] kept primitives of [record], in drawing order.
std::vector<SX_InkPiece> InkPieces(const SX_InkRecord& record, size_t most);

// What [pieces] drawn in a window of [canvas] show, phrases separated by "; ".
std::string DescribeDrawing(std::span<const SX_InkPiece> pieces, SX_Size canvas);
// The same of [record]'s latest primitives, saying so when they are not all it drew.
std::string DescribeDrawing(const SX_InkRecord& record);
