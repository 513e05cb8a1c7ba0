#pragma once
// What the inspector shows of a run that is paused or has ended: the variables of the global
// scope and of every active call, the chain of calls, and the pens. Read on whichever thread
// holds the run (the paused program's, or an evaluation's), never while the program runs.

#include "engine/runhost_iface.h"
#include "platform/drawtypes.h"

#include <string>
#include <vector>

class SX_AArray;
class SX_RunState;

// One variable, element or key, with its value as the Expression Evaluator shows it.
struct SX_InspectRow {
    std::string name;
    std::string value;
    // For an indirect parameter: the variable or element it stands for, and whose it is.
    std::string standsFor;
    // The elements of a list (by index) or the keys of an associative array.
    std::vector<SX_InspectRow> children;
    // Elements left out beyond the ones listed.
    int omitted = 0;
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

// The elements listed of one list or associative array; the rest are counted.
inline constexpr int kInspectElements = 200;

// Everything [run] holds now: its scope as the calls have bound it, its calls and its pens.
SX_Inspection Inspect(SX_RunState& run);
// The rows of a variable table on its own, as a finished run leaves it.
std::vector<SX_InspectRow> InspectTable(SX_AArray& table);
