#pragma once
// SX_Pen: a named turtle with its position, heading and drawing attributes, and the operations
// the drawing statements share: realizing the pen's drawing objects on the surfaces, moving
// with or without a line, turning (along an arc when the pen has a radius) and moving along
// the pen's circle.
//
// Positions are canvas pixels (y down) kept as reals; what is drawn is rounded half away from
// zero. Headings are radians, counter-clockwise on the screen, reduced into -2 pi .. 2 pi.

#include "core/var.h"
#include "platform/drawtypes.h"
#include "platform/fonts.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class SX_Graphics;
class SX_PicturePen;

// Elements of a filling pen's fill list; the variant's order is the element kinds 0 to 4.
struct SX_FillVertex {
    double x = 0;
    double y = 0;
    bool down = false;
    bool replay = true; // false for the points of an arc walk, which serve the polygon only
};
struct SX_FillArc {
    SX_Rect box;
    SX_Point start;
    SX_Point end;
};
struct SX_FillColour {
    SX_Rgb colour;
};
struct SX_FillLinePattern {
    std::optional<SX_Pattern> pattern;
};
struct SX_FillWidth {
    int width = 1;
};
using SX_FillElement =
    std::variant<SX_FillVertex, SX_FillArc, SX_FillColour, SX_FillLinePattern, SX_FillWidth>;

// What the objects selected into the surfaces were made from; nothing means not made yet.
struct SX_ObjectCache {
    std::optional<SX_LinePen> line;
    std::optional<std::pair<SX_Rgb, std::optional<SX_Pattern>>> brush; // clear colour, fill pattern
    std::optional<SX_FontSpec> font;
};

// End codes of picture pens: what a move leaves behind. None is in force while a pen smears
// (does not erase behind it). The numbers are the stored codes; Pen end= gives Erase - code.
enum class PenEnd : int { None = 0, LeaveCopy = 1, Leave = 2, Erase = 3 };

// The end code of Pen end=[argument] (0 erase, 1 leave, 2 leave a copy), and back.
inline PenEnd PenEndOfArgument(int argument) {
    return static_cast<PenEnd>(static_cast<int>(PenEnd::Erase) - argument);
}
inline int PenEndArgument(PenEnd end) {
    return static_cast<int>(PenEnd::Erase) - static_cast<int>(end);
}

// What a pen is made of, all but its picture pen; CopyPen copies these.
struct SX_PenAttributes {
    std::string name;

    std::optional<std::vector<SX_FillElement>> fillList; // present while filling
    std::optional<SX_Pattern> fillPattern;
    std::optional<SX_Pattern> linePattern;

    double x = 0;
    double y = 0;
    double heading = 0;
    double sinHeading = 0;
    double cosHeading = 1;
    SX_Point lastPoint;
    bool lastPointDown = true;

    int width = 1; // kept to 16 bits
    bool down = true;
    SX_Rgb colour = kRgbBlack;
    SX_Rgb clearColour = kRgbWhite;

    bool straight = true;
    double radius = 0;
    double arcRadius = 0;
    double arcCentreX = 0;
    double arcCentreY = 0;
    bool arcLeft = true;

    // Picture and animation options; moving pictures use them.
    std::string pictureName;
    double speed = 50;
    double duration = -1;
    bool eraseBehind = true;
    bool trailLine = false;
    PenEnd endCode = PenEnd::Leave;
    PenEnd endInForce = PenEnd::Erase;
    SX_Point anchor;
    bool above = true;

    std::string fontName; // empty: the run's default face
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool fontDirectionAuto = false;
    double fontSize = 11;
    int fontDirection = 0; // tenths of a degree, 0 .. 3599

    bool curveRunning = false;

    SX_ObjectCache cache;
};

class SX_Pen final : public SX_InternalPayload, public SX_PenAttributes {
public:
    SX_Pen(std::string penName, SX_Point home);
    ~SX_Pen() override; // where the picture pen is a complete type
    SX_Pen(const SX_Pen&) = delete;
    SX_Pen& operator=(const SX_Pen&) = delete;

    // Copies every attribute of [other]; the picture pen stays this pen's own.
    void CopyAttributes(const SX_Pen& other) { static_cast<SX_PenAttributes&>(*this) = other; }

    std::unique_ptr<SX_PicturePen> picturePen; // the pen's own, never shared

    bool filling() const { return fillList.has_value(); }
    // Sets the heading (reduced by whole turns) with its sine and cosine.
    void SetHeading(double radians);
    // The end code in force: the end code while the pen erases behind it, else 0.
    void RefreshEndInForce() { endInForce = eraseBehind ? endCode : PenEnd::None; }
    // The heading in whole degrees 0 .. 359, halves rounded up.
    int WholeDegrees() const;
    void Append(SX_FillElement element) {
        if (fillList) fillList->push_back(std::move(element));
    }
};

// The pixel of a canvas coordinate: clamped far outside any window, then rounded half away
// from zero.
int PixelOf(double v);
SX_Point PixelPoint(double x, double y);

// The pen value stored in the pen table, or null for another kind of value.
SX_Pen* PenOf(SX_Var* value);

// Makes the pen's drawing objects (line pen, fill brush, font) on every surface where they differ
// from the pen's cache, or everywhere when [force]d.
void Realize(SX_Graphics& g, SX_Pen& pen, bool force = false);

enum class LineRule { Draw, Suppress };
// Moves the pen's drawing point to (x, y), drawing a line from the last point when the pen is
// down and the line is not suppressed; the pen's own position is the caller's.
void MoveTo(SX_Graphics& g, SX_Pen& pen, double x, double y, LineRule rule = LineRule::Draw);

// Draws the arc of [box] from [start] counter-clockwise to [end] on the drawing targets.
void DrawArc(SX_Graphics& g, const SX_Pen& pen, SX_Rect box, SX_Point start, SX_Point end);

// Moves the pen [distance] along its circle (after Circle), drawing the arc.
void ForwardAlongCircle(SX_Graphics& g, SX_Pen& pen, double distance);

enum class TurnKind { LeftRight, Goto };
// Turns the pen to [heading]; a pen with a radius moves along an arc of that radius instead,
// the short way round. For Left and Right, [heading] is the pen's heading plus the turn asked,
// whose sign picks the side of a half turn.
void TurnTo(SX_Graphics& g, SX_Pen& pen, double heading, TurnKind kind);

// Makes the current pen take every attribute of [other] but its name, radius and drawing
// objects; false when either pen is filling.
bool CopyPen(SX_Graphics& g, SX_Pen& pen, const SX_Pen& other);
