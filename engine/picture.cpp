// Picture names, frames, records and the store.

#include "engine/picture.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "lang/program.h"
#include "platform/recorder.h"
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The characters of a multi-frame picture's base name.
bool IsBaseNameChar(char c) {
    // Plain char may be signed, in which case the bytes 128 to 159 would compare as negative
    // numbers; the cast makes the range test below work either way.
    const auto u = uint8_t(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (u >= 128 && u <= 159);
}

// A recording reaching further than this from its anchor is cut there: a stray long line in a
// Picture block must not make a frame of gigabytes.
constexpr int kMaxFrameReach = 2048;

// Lets a table value own a share of a record. Dropping the value from the table gives up only that
// share, so a record someone else still holds lives on.
class SX_PictureValue final : public SX_InternalPayload {
public:
    explicit SX_PictureValue(SX_PicturePtr p) : picture(std::move(p)) {}
    SX_PicturePtr picture;
};

// The tag is tested before the static_cast because only values tagged Picture carry this payload.
// The result is a share of its own, so callers may keep it after the lock is released and the
// entry is gone.
SX_PicturePtr PictureOf(SX_Var* value) {
    if (!value || value->tag() != VarTag::Picture) return nullptr;
    return static_cast<SX_PictureValue*>(value->internal())->picture;
}

SX_Image WhiteImage(int width, int height) {
    return SX_Image({width, height}, kRgbWhite);
}

} // namespace

std::optional<SX_PictureName> ParsePictureName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const size_t open = name.find('(');
    if (open == std::string_view::npos) return SX_PictureName{std::string(name)};

    // base(p1,p2,p3), nothing after the ")".
    if (open == 0 || name.back() != ')') return std::nullopt;
    for (char c : name.substr(0, open))
        if (!IsBaseNameChar(c)) return std::nullopt;
    // The base is not empty and the last character is ")", so the length cannot wrap below zero.
    // For "walk(90,1,100)", open is 4 and the size 14, which leaves 8 characters: "90,1,100".
    std::string_view numbers = name.substr(open + 1, name.size() - open - 2);
    int64_t values[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The first two numbers must end at a comma and the third takes all that is left. "a(1,2)"
        // therefore fails on the second pass, where no comma remains.
        const size_t comma = i < 2 ? numbers.find(',') : numbers.size();
        if (comma == std::string_view::npos) return std::nullopt;
        if (!ReadPlainNumber(numbers.substr(0, comma), std::numeric_limits<int32_t>::max(), values[i]))
            return std::nullopt;
        numbers.remove_prefix(i < 2 ? comma + 1 : comma);
    }
    // Time has no upper limit of its own here, only the int32_t maximum handed to the reader
    // above.
    if (values[0] > kMaxDirection || values[1] < 1 || values[1] > kMaxFrameNumber || values[2] < 1)
        return std::nullopt;
    return SX_PictureName{std::string(name.substr(0, open)), true, int32_t(values[0]), int32_t(values[1]),
                          int32_t(values[2])};
}

// Checks nothing, so it can also build a name that ParsePictureName refuses; Rename uses that to
// test a new base.
std::string FrameName(std::string_view base, int32_t direction, int32_t frame, int32_t time) {
    return SX_Format("%s(%ld,%ld,%ld)", {base, direction, frame, time});
}

// ---- frames

SX_Frame::SX_Frame(const SX_Image& onWhite, SX_Point anchor)
    : m_onWhite(onWhite.ConvertedTo(SX_Image::Format::Opaque)), m_ink(m_onWhite), m_anchor(anchor) {}

SX_FramePtr FrameFromRecording(SX_Recorder& recording, SX_Point anchor) {
    // A recording that paints nothing, or nothing near its anchor, gives one white pixel.
    const auto blank = [] { return std::make_shared<SX_Frame>(WhiteImage(1, 1), SX_Point{0, 0}); };
    const std::optional<SX_InkBox> ink = recording.InkBounds();
    if (!ink) return blank();
    // The four limits are inclusive pixel positions, cut to the reach on each side of the anchor,
    // so a side is at most 2 * 2048 + 1 = 4097 pixels. With the anchor at x = 100 and ink from 90
    // to 5000, left stays 90 and right becomes 2148.
    const int left = std::max(ink->left, anchor.x - kMaxFrameReach);
    const int top = std::max(ink->top, anchor.y - kMaxFrameReach);
    const int right = std::min(ink->right, anchor.x + kMaxFrameReach);
    const int bottom = std::min(ink->bottom, anchor.y + kMaxFrameReach);
    // Cutting can leave nothing: ink from 3000 to 3010 with the anchor at 0 gives left 3000 and
    // right 2048.
    if (right < left || bottom < top) return blank();
    SX_Image image;
    {
        const std::unique_ptr<SX_Surface> surface = NewSurface({right - left + 1, bottom - top + 1});
        // The shift puts the pixel (left, top) at the surface's origin, so the image holds just
        // the cut rectangle.
        recording.ReplayOnto(*surface, {-left, -top});
        image = surface->image();
    }
    // The anchor moves by the same shift. It may lie outside the image: ink from 10 to 20 with the
    // anchor at 0 gives an anchor x of -10.
    return std::make_shared<SX_Frame>(image, SX_Point{anchor.x - left, anchor.y - top});
}

SX_FramePtr FrameFromImage(const SX_Image& image, SX_Point anchor, int width, int height) {
    // The inner max keeps the upper limit from falling below 1, since std::clamp is undefined when
    // its limits cross. For an image 32 wide, a width of 50 becomes 32 and 0 becomes 1.
    width = std::clamp(width, 1, std::max(1, image.width()));
    height = std::clamp(height, 1, std::max(1, image.height()));
    return std::make_shared<SX_Frame>(image.Copy({0, 0, width, height}), anchor);
}

// ---- records

bool SX_Sequence::complete() const {
    return std::all_of(frames.begin(), frames.end(),
                       [](const SX_FrameSlot& s) { return s.frame != nullptr; });
}

size_t SX_Picture::NearestSequence(int degrees) const {
    if (sequences.empty()) throw SX_Exception("GRAB");
    size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < sequences.size(); ++i) {
        const int d = sequences[i].direction - degrees;
        // Takes the shortest way round by also trying the difference one full turn up and down:
        // direction 10 against 350 degrees gives -340, 20 and -700, so the distance is 20. One
        // turn is enough only while [degrees] is itself within about one turn.
        const int distance = std::min({std::abs(d), std::abs(d + 360), std::abs(d - 360)});
        // The strict comparison keeps the earlier sequence on a tie, as with 45 degrees between 0
        // and 90.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void SX_Picture::AddFrame(int32_t direction, int32_t number, int32_t timeMs, SX_FramePtr f) {
    if (kind != Kind::Multi) throw SX_Exception("ONIM");
    // Tested before anything is changed, so a refused number leaves no empty sequence behind.
    if (number < 1) throw SX_Exception("MNSI");
    auto it = std::find_if(sequences.begin(), sequences.end(),
                           [&](const SX_Sequence& s) { return s.direction == direction; });
    // insert returns the new element's iterator, which is needed because growing the vector may
    // invalidate the old one.
    if (it == sequences.end()) it = sequences.insert(sequences.end(), SX_Sequence{direction, {}, 1});
    // Only ever grows. Storing number 3 first leaves slots 1 and 2 with null frames, the gaps that
    // complete() looks for; a number stored again overwrites its slot.
    if (it->frames.size() < size_t(number)) it->frames.resize(size_t(number));
    it->frames[size_t(number - 1)] = {std::move(f), timeMs};
}

// ---- the store

SX_PictureStore::SX_PictureStore() = default;
SX_PictureStore::~SX_PictureStore() = default;

bool SX_PictureStore::StoreFrame(std::string_view name, SX_FramePtr frame) {
    const std::optional<SX_PictureName> parsed = ParsePictureName(name);
    if (!parsed) return false;
    // Declared outside the locked block so that both records are still held when the callback
    // runs.
    SX_PicturePtr old, now;
    {
        std::lock_guard lock(m_mutex);
        old = PictureOf(m_table.Find(parsed->base));
        if (!parsed->isFrame) {
            now = std::make_shared<SX_Picture>();
            now->kind = SX_Picture::Kind::Single;
            now->frame = std::move(frame);
        } else if (old && old->kind == SX_Picture::Kind::Multi) {
            // The existing record is changed in place, so those who hold it see the new frame and
            // onReplaced is not called.
            old->AddFrame(parsed->direction, parsed->frame, parsed->time, std::move(frame));
            return true;
        } else {
            // Reached when the base is unknown or names a picture that is not multi-frame. The
            // kind must be set before AddFrame, which throws for any other.
            now = std::make_shared<SX_Picture>();
            now->kind = SX_Picture::Kind::Multi;
            now->AddFrame(parsed->direction, parsed->frame, parsed->time, std::move(frame));
        }
        m_table.PutOwned(parsed->base,
                         SX_Var::MakeInternal(VarTag::Picture, std::make_unique<SX_PictureValue>(now)));
    }
    // Called after the lock is released: a callback that used the store would otherwise lock the
    // same non-recursive mutex twice. [old] keeps the replaced record alive for the call.
    if (old && onReplaced) onReplaced(old.get(), now);
    return true;
}

SX_PicturePtr SX_PictureStore::Find(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    return PictureOf(const_cast<SX_AArray&>(m_table).Find(name));
}

bool SX_PictureStore::Remove(std::string_view name) {
    std::lock_guard lock(m_mutex);
    return m_table.Remove(name);
}

bool SX_PictureStore::Rename(std::string_view oldName, std::string_view newName) {
    std::lock_guard lock(m_mutex);
    const SX_PicturePtr picture = PictureOf(m_table.Find(oldName));
    if (!picture) return false;
    // A multi-frame picture's frames are saved as "name(p1,p2,p3)": its name must stay a base.
    const std::optional<SX_PictureName> parsed = ParsePictureName(newName);
    if (!parsed || parsed->isFrame) return false;
    // A trial frame name tests the characters of the new base. "big tree" will do for a single
    // frame, but "big tree(0,1,1)" does not parse because of the blank.
    if (picture->kind == SX_Picture::Kind::Multi &&
        !ParsePictureName(FrameName(newName, 0, 1, 1)).has_value())
        return false;
    return m_table.Rename(oldName, newName);
}

std::vector<std::string> SX_PictureStore::Names() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    auto& table = const_cast<SX_AArray&>(m_table);
    // The position of the iteration is kept in the table itself, so even this read must hold the
    // lock until the loop ends.
    table.StartIteration();
    std::string_view key;
    SX_Var* value = nullptr;
    while (table.Next(&key, &value))
        names.emplace_back(key);
    return names;
}

std::vector<SX_NamedFrame> SX_PictureStore::Frames() const {
    std::lock_guard lock(m_mutex);
    std::vector<SX_NamedFrame> frames;
    auto& table = const_cast<SX_AArray&>(m_table);
    table.StartIteration();
    std::string_view key;
    SX_Var* value = nullptr;
    while (table.Next(&key, &value)) {
        const SX_PicturePtr picture = PictureOf(value);
        if (!picture) continue;
        switch (picture->kind) {
        case SX_Picture::Kind::Single:
            frames.push_back({std::string(key), picture->frame});
            break;
        case SX_Picture::Kind::Multi:
            // Gaps are left out but the numbers are not closed up: with slots 1 and 3 filled, the
            // names carry 1 and 3, so storing them again rebuilds the same slots.
            for (const SX_Sequence& s : picture->sequences)
                for (size_t i = 0; i < s.frames.size(); ++i)
                    if (s.frames[i].frame)
                        frames.push_back({FrameName(key, s.direction, int32_t(i + 1), s.frames[i].timeMs),
                                          s.frames[i].frame});
            break;
        case SX_Picture::Kind::New:
            // StoreFrame sets the kind before it puts a record in the table, so a New one here
            // means a broken record.
            throw SX_Exception("NION");
        }
    }
    return frames;
}

int32_t SX_PictureStore::Count() const {
    std::lock_guard lock(m_mutex);
    return m_table.Count();
}

SX_PictureStore& PictureStore(SX_Environment& env) {
    // The flag belongs to the environment, so each environment gets one store, and a second thread
    // arriving during the first call waits until it is made.
    std::call_once(env.pictureStoreMade, [&env] { env.pictureStore = std::make_shared<SX_PictureStore>(); });
    return *env.pictureStore;
}
