#pragma once
// Pictures: named images that programs draw in Picture blocks and that documents and imports
// bring. A picture has one frame, or (multi-frame) sequences of frames, one per heading, that
// cycle with their own display times.
//
// The store is one table for the whole environment. Only the run thread changes it; the
// user-interface thread reads it (saving, listing, export) under the store's lock. Records and
// frames are shared, so a picture pen keeps the record it moves alive even when a later
// definition replaces it in the store.

#include "core/aarray.h"
#include "platform/drawtypes.h"
#include "platform/frameimage.h"
#include "platform/image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SX_Environment;
class SX_Recorder;

// Ranges of a frame name's three numbers.
inline constexpr int32_t kMaxDirection = 359;
inline constexpr int32_t kMaxFrameNumber = 32767;

// A picture name taken apart.
struct SX_PictureName {
    std::string base;      // the picture's name; for a frame, the part before "("
    bool isFrame = false;  // one frame of a multi-frame picture
    int32_t direction = 0; // p1: 0 to 359 degrees
    int32_t frame = 0;     // p2: 1 to 32767
    int32_t time = 0;      // p3: milliseconds, at least 1
    bool operator==(const SX_PictureName&) const = default;
};

// Splits [name]: a name without "(" is a single-frame picture, "base(p1,p2,p3)" one frame of a
// multi-frame picture (the base of letters, digits, "_" and the bytes 128 to 159, no blanks).
// Nothing for any other name, the empty one included.
std::optional<SX_PictureName> ParsePictureName(std::string_view name);

// The full name of one frame: "base(p1,p2,p3)".
std::string FrameName(std::string_view base, int32_t direction, int32_t frame, int32_t time);

// One frame: its image on white (white is transparent), the same image ready to be laid over a
// surface, and where the anchor point lies in it. The image is exactly the frame's rectangle,
// (0, 0, width, height): documents save that rectangle, and placing and centring go by it, so no
// row padding may widen it.
class SX_Frame {
public:
    // [onWhite] becomes opaque.
    SX_Frame(const SX_Image& onWhite, SX_Point anchor);

    SX_Size size() const { return {m_onWhite.width(), m_onWhite.height()}; }
    SX_Rect bounds() const { return {0, 0, m_onWhite.width(), m_onWhite.height()}; }
    SX_Point anchor() const { return m_anchor; }
    const SX_Image& onWhite() const { return m_onWhite; }
    const SX_FrameImage& ink() const { return m_ink; }
    // The frame's rectangle with its anchor on [p].
    SX_Rect PlacedAt(SX_Point p) const {
        return {p.x - m_anchor.x, p.y - m_anchor.y, p.x - m_anchor.x + m_onWhite.width(),
                p.y - m_anchor.y + m_onWhite.height()};
    }

private:
    SX_Image m_onWhite;
    SX_FrameImage m_ink;
    SX_Point m_anchor;
};
using SX_FramePtr = std::shared_ptr<const SX_Frame>;

// The frame of a finished recording, cut to the pixels it paints; [anchor] is in recording
// coordinates. A recording that paints nothing gives one white pixel at the anchor.
SX_FramePtr FrameFromRecording(SX_Recorder& recording, SX_Point anchor);
// The frame of the top-left [width] x [height] pixels of [image], anchor relative to its corner.
SX_FramePtr FrameFromImage(const SX_Image& image, SX_Point anchor, int width, int height);

struct SX_FrameSlot {
    SX_FramePtr frame; // null for a gap
    int32_t timeMs = 0;
};

// The frames shown while a picture heads in one direction.
struct SX_Sequence {
    int32_t direction = 0;
    std::vector<SX_FrameSlot> frames; // frame numbers 1..n
    int32_t current = 1;              // the frame shown, 1..n
    bool complete() const;
};

class SX_Picture {
public:
    enum class Kind { New = 0, Single = 1, Multi = 2 };
    Kind kind = Kind::New;
    SX_FramePtr frame;                  // Single
    std::vector<SX_Sequence> sequences; // Multi, in order of creation

    // The sequence nearest to [degrees] around the circle; the first one wins ties. Throws
    // "GRAB" when there is none.
    size_t NearestSequence(int degrees) const;
    // Puts [frame] into slot [number] of the sequence for [direction] (made when missing).
    void AddFrame(int32_t direction, int32_t number, int32_t timeMs, SX_FramePtr frame);
};
using SX_PicturePtr = std::shared_ptr<SX_Picture>;

// A frame with the name the store lists it under ("tree" or "walk(90,1,100)").
struct SX_NamedFrame {
    std::string name;
    SX_FramePtr frame;
};

class SX_PictureStore {
public:
    SX_PictureStore();
    ~SX_PictureStore();
    SX_PictureStore(const SX_PictureStore&) = delete;
    SX_PictureStore& operator=(const SX_PictureStore&) = delete;

    // Stores [frame] under [name]: a single-frame picture, or one frame of a multi-frame picture
    // (a single-frame picture of that base is replaced). False for an illegal name.
    bool StoreFrame(std::string_view name, SX_FramePtr frame);
    // The picture named [name] (exact text), or null.
    SX_PicturePtr Find(std::string_view name) const;
    bool Remove(std::string_view name);
    // Renames [oldName]; false when it is missing, [newName] is taken or not a usable name.
    bool Rename(std::string_view oldName, std::string_view newName);
    // Every picture's name, in the store's order.
    std::vector<std::string> Names() const;
    // Every frame in the store's order, the frames of a multi-frame picture sequence by sequence.
    std::vector<SX_NamedFrame> Frames() const;
    int32_t Count() const;

    // Told when a record replaces another of the same name, so picture pens can follow; set by
    // the run that moves pictures, on the run thread.
    std::function<void(const SX_Picture* old, const SX_PicturePtr& now)> onReplaced;

private:
    mutable std::mutex m_mutex;
    SX_AArray m_table; // name -> value of the picture kind
};

// The environment's picture store, made on first use.
SX_PictureStore& PictureStore(SX_Environment& env);
