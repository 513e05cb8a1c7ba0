#pragma once
// SX_Recorder: a draw target that records what is drawn on it (a picture being defined) and
// replays it onto any target of the same back end at an offset. Text in a recording is
// two-colour, so that white around the glyphs stays white and becomes transparent in the frame
// made from it. The back end makes recorders (NewRecorder).

#include "platform/drawtarget.h"

#include <memory>
#include <optional>

// A box of pixels whose right and bottom are the last column and row inside it.
struct SX_InkBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    friend bool operator==(SX_InkBox, SX_InkBox) = default;
};

class SX_Recorder : public SX_DrawTarget {
public:
    // Closes the recording; drawing afterwards is an internal error. The queries below close it.
    virtual void Finish() = 0;
    // The inclusive box of every pixel the recording paints, in any colour white included;
    // nothing when it paints no pixel.
    virtual std::optional<SX_InkBox> InkBounds() = 0;
    // Draws the recording onto [target], every point moved by [offset].
    virtual void ReplayOnto(SX_DrawTarget& target, SX_Point offset) = 0;
};

// An empty recording, open for drawing (defined by the back end).
std::unique_ptr<SX_Recorder> NewRecorder();
