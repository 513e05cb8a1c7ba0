#pragma once
// SX_Recorder: a draw target that records what is drawn on it (a picture being defined) and
// replays it onto any target at an offset. Text in a recording is two-colour, so that white
// around the glyphs stays white and becomes transparent in the frame made from it.

#include "platform/drawtarget.h"

#include <QPicture>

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
    // An empty recording, open for drawing.
    SX_Recorder();
    ~SX_Recorder() override;

    // Closes the recording; drawing afterwards is an internal error. The queries below close it.
    void Finish();
    // The inclusive box of every pixel the recording paints, in any colour white included;
    // nothing when it paints no pixel.
    std::optional<SX_InkBox> InkBounds();
    // Draws the recording onto [target], every point moved by [offset].
    void ReplayOnto(SX_DrawTarget& target, SX_Point offset);

private:
    QPicture m_picture;
};
