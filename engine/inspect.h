#pragma once
// What the inspector shows of a run that is paused or has ended: the variables of the global
// scope and of every active call, the chain of calls, and the pens. Read on whichever thread
// holds the run (the paused program's, or an evaluation's), never while the program runs.

#include "engine/runhost_iface.h"
#include "platform/drawtypes.h"

#include <cstdint>
#include <string>
#include <vector>

class SX_AArray;
class SX_RunState;

// Where a row is: its scope in the inspection (0 the globals), its row there, and below that
// at each level the position among the elements (a list's index, an associative array's key
// in sorted order, a long string's piece).
using SX_InspectPath = std::vector<int64_t>;

// One variable, element, key or piece of a long string. Its name and value are previews, as
// the Expression Evaluator shows them but cut after about kInspectPreview bytes, so a big value
// is never copied whole.
struct SX_InspectRow {
    std::string name;
    std::string value;
    // For an indirect parameter: the variable or element it stands for, and whose it is.
    std::string standsFor;
    SX_InspectPath path;
    // The first of the elements, keys or pieces; the rest come a page at a time from
    // InspectPage, from position [next] on. A list's holes have no row.
    std::vector<SX_InspectRow> children;
    int64_t next = 0;
    int64_t size = 0; // positions below the row: elements, keys or pieces
};

// The globals, or the parameters and locals of one active call.
struct SX_InspectScope {
    std::string title;
    std::vector<SX_InspectRow> rows;
};

struct SX_InspectCall {
    std::string function;
    SX_SourceRange caller; // the calling statement (its line among them)
};

struct SX_InspectPen {
    std::string name;
    double x = 0; // user coordinates: from the centre, y up
    double y = 0;
    double heading = 0; // degrees, 0 .. 360
    SX_Rgb colour;
    int width = 1;
    bool down = true;
    std::string font;
    std::string picture;
};

struct SX_Inspection {
    // The globals first, then the active calls, innermost first.
    std::vector<SX_InspectScope> scopes;
    // The active calls, innermost first.
    std::vector<SX_InspectCall> calls;
    std::vector<SX_InspectPen> pens;
};

// Positions in one page of a row's elements.
inline constexpr int kInspectElements = 200;
// About the most bytes of a row's name or value; a string longer than that is shown in pieces
// of kInspectPiece characters.
inline constexpr size_t kInspectPreview = 256;
inline constexpr size_t kInspectPiece = 100;
// An inspection lists the first page of each row's elements, and of theirs, breadth first,
// until it holds this many rows; the others are fetched when they are opened.
inline constexpr size_t kInspectRows = 1000;

// Everything [run] holds now: its scope as the calls have bound it, its calls and its pens.
SX_Inspection Inspect(SX_RunState& run);
// The rows of a variable table on its own, as a finished run leaves it.
std::vector<SX_InspectRow> InspectTable(SX_AArray& table);

// The rows of the positions from [from] on, a page of them, below the row at [path] of what
// Inspect(run) shows; none when the path names nothing now.
struct SX_InspectPage {
    std::vector<SX_InspectRow> rows;
    int64_t next = 0; // where the page after this one starts
    int64_t size = 0;
};
SX_InspectPage InspectPage(SX_RunState& run, const SX_InspectPath& path, int64_t from);
