#pragma once
// Picture pens: a pen that carries a picture moves it across the window instead of drawing
// lines. A move is a timed motion paced on the run's millisecond clock: each step restores the
// area the picture left from the canvas, composes the picture at its new place in the colour
// work surface and copies the result to the window. Only pictures that are to stay in the
// drawing (left as a copy, or smeared) reach the canvas.
//
// The pen tracer is a picture pen too: the arrow ">" drawn for the pen's heading and name.

#include "engine/picture.h"
#include "platform/drawtypes.h"

#include <cstdint>
#include <functional>
#include <string>

class SX_Graphics;
class SX_Pen;
class SX_Surface;

class SX_PicturePen {
public:
    explicit SX_PicturePen(SX_PicturePtr p, bool arrow = false) : arrowOwned(arrow), picture(std::move(p)) {}

    bool shown = false;      // placed on the window, or about to be at the next move
    bool arrowOwned = false; // the tracer arrow
    SX_PicturePtr picture;
    SX_Surface* trail = nullptr; // handed over for a move in trail mode 1
    int trailWidth = 0;
    SX_Rect clip;
    SX_Point position; // the anchor's pixel
    SX_Rect lastArea;  // what the last step painted; the picture lies inside it
    bool lastAreaValid = false;
    int direction = 0; // whole degrees the sequence was chosen for
    size_t sequence = 0;
};

// Where a motion that follows a path (Curve) goes next: false to end the motion with an error
// raised; [goOn] false makes [position] the last one.
using SX_MotionPath = std::function<bool(int64_t nowMs, SX_Point* position, bool* goOn)>;

// Pen picture=[name]: attaches, changes or (empty name) removes the pen's picture. False after
// raising an error.
bool AttachPicture(SX_Graphics& g, SX_Pen& pen, const std::string& name);
// Removes the pen's picture pen, lifting its picture from the window first.
void RemovePicturePen(SX_Graphics& g, SX_Pen& pen);
// Places the pen's picture at [p] without showing it; false after raising an error.
bool PlacePicture(SX_Graphics& g, SX_Pen& pen, SX_Point p);
// Takes the picture off the window (when it stays there between moves) and unplaces it.
void LiftPicture(SX_Graphics& g, SX_Pen& pen);
// Chooses the frames for the pen's new heading; false after raising an error.
bool TurnPicture(SX_Graphics& g, SX_Pen& pen);
// Moves the picture of a pen that is down to [target], taking the pen's speed or duration.
bool MovePicture(SX_Graphics& g, SX_Pen& pen, SX_Point target);
// Moves the picture along [path] at the pace the path sets; the pen must have placed it.
bool FollowPath(SX_Graphics& g, SX_Pen& pen, const SX_MotionPath& path);
// Draws the trail line of a pen in trail mode 1 on the trail surface: in the pen's colour before
// a move, in white after it.
void DrawTrailLine(SX_Graphics& g, SX_Pen& pen, SX_Point from, SX_Point to, bool erase);
// The same for the arc of [box] from [from] to [to] that a pen walking its circle follows.
void DrawTrailArc(SX_Graphics& g, SX_Pen& pen, const SX_Rect& box, SX_Point from, SX_Point to, bool erase);

// The pen tracer: turns it on for the rest of the run and makes [pen] show the arrow.
void ArmTracer(SX_Graphics& g, SX_Pen& pen);
// Draws the arrow for the pen's heading and name and shows it where the pen is.
void DrawTracerArrow(SX_Graphics& g, SX_Pen& pen);

// The tracer arrow's picture name.
inline constexpr std::string_view kArrowPicture = ">";
