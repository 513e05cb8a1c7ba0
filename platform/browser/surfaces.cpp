// The browser back end's surfaces and recordings (softtarget.h draws on both), its fonts and its
// clock.

#include "platform/browser/softtarget.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/recorder.h"
#include "platform/sharedimage.h"
#include "platform/surface.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Gives the page its turn for [ms] milliseconds (platform/browser/turns.js).
extern "C" void sx_js_turn(int32_t ms);

namespace {

// A surface with an image of its own.
class SX_BrowserSurface final : public SX_SoftTarget<SX_Surface> {
public:
    // The image is made first and handed to the private constructor, because the base needs it and
    // bases are built before members.
    SX_BrowserSurface(SX_Size size, SX_Rgb fill)
        : SX_BrowserSurface(std::make_unique<SX_Image>(size, fill)) {}

private:
    // The base takes the image's address before the move into m_image. Moving the pointer leaves
    // the image where it is, so that address stays good.
    explicit SX_BrowserSurface(std::unique_ptr<SX_Image> image)
        : SX_SoftTarget<SX_Surface>(image.get(), *image), m_image(std::move(image)) {}
    std::unique_ptr<SX_Image> m_image;
};

// A surface on a shared image; its reader is told after each primitive. The page has one
// thread, so the lock is only held as the desktop's is.
class SX_BrowserSharedSurface final : public SX_SoftTarget<SX_Surface> {
public:
    // Raster and surface both work on the shared image's own pixels, so [shared] must outlive this
    // surface.
    explicit SX_BrowserSharedSurface(SX_SharedImage& shared)
        : SX_SoftTarget<SX_Surface>(&shared.pixels(), shared.pixels()), m_shared(shared) {}

private:
    void Drew() override { m_shared.MarkDirty(); }
    SX_SharedImage& m_shared;
};

// A recording: each primitive with the drawing state of its moment, replayed onto any target.
class SX_BrowserRecorder final : public SX_SoftTarget<SX_Recorder> {
public:
    // With no image, the base calls below paint nothing and only grow the ink box that InkBounds
    // answers.
    SX_BrowserRecorder() : SX_SoftTarget<SX_Recorder>(nullptr) {}

    void LineTo(SX_Point p) override {
        // Recorded before the base call, which moves the position on to [p] and would lose the
        // line's start. The closure keeps that start because a Step holds no position.
        Record([from = position(), p](SX_DrawTarget& t, SX_Point o) {
            t.MoveTo(Moved(from, o));
            t.LineTo(Moved(p, o));
        });
        SX_SoftTarget::LineTo(p);
    }
    void Arc(SX_Rect box, SX_Point start, SX_Point end) override {
        Record([=](SX_DrawTarget& t, SX_Point o) { t.Arc(Moved(box, o), Moved(start, o), Moved(end, o)); });
        SX_SoftTarget::Arc(box, start, end);
    }
    void FillPolygon(std::span<const SX_Point> points) override {
        // The span only borrows the caller's points, so the closure keeps its own. Each replay
        // moves a fresh copy, so another replay with a different offset starts from the recorded
        // points again.
        Record([kept = std::vector<SX_Point>(points.begin(), points.end())](SX_DrawTarget& t, SX_Point o) {
            std::vector<SX_Point> moved(kept);
            for (SX_Point& p : moved)
                p = Moved(p, o);
            t.FillPolygon(moved);
        });
        SX_SoftTarget::FillPolygon(points);
    }
    void FillRect(SX_Rect rect) override {
        Record([=](SX_DrawTarget& t, SX_Point o) { t.FillRect(Moved(rect, o)); });
        SX_SoftTarget::FillRect(rect);
    }
    void FillRect(SX_Rect rect, SX_Rgb colour) override {
        Record([=](SX_DrawTarget& t, SX_Point o) { t.FillRect(Moved(rect, o), colour); });
        SX_SoftTarget::FillRect(rect, colour);
    }
    void TextOut(SX_Point topLeft, std::string_view text) override {
        // Kept as a string, since the characters behind the view may be gone by the replay.
        Record([=, kept = std::string(text)](SX_DrawTarget& t, SX_Point o) {
            t.TextOut(Moved(topLeft, o), kept);
        });
        SX_SoftTarget::TextOut(topLeft, text);
    }
    void Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect) override {
        // The source's pixels of this moment.
        auto copy = std::make_shared<SX_BrowserSurface>(src.size(), kRgbWhite);
        copy->Copy({0, 0}, src, {0, 0, src.size().width, src.size().height});
        // The copy is held by shared_ptr because std::function needs a copyable closure, and a
        // surface owning its image by unique_ptr is not copyable. [srcRect] is not moved: it
        // counts in the source's pixels.
        Record([=](SX_DrawTarget& t, SX_Point o) { t.Stretch(Moved(dst, o), *copy, srcRect); });
        SX_SoftTarget::Stretch(dst, src, srcRect);
    }
    void DrawImage(SX_Point dst, const SX_Image& image) override {
        Record([=, kept = image](SX_DrawTarget& t, SX_Point o) { t.DrawImage(Moved(dst, o), kept); });
        SX_SoftTarget::DrawImage(dst, image);
    }

    void Finish() override { m_finished = true; }
    // Ends the recording first, so that no step can follow once the box is answered.
    std::optional<SX_InkBox> InkBounds() override {
        Finish();
        return raster().inkBox();
    }
    void ReplayOnto(SX_DrawTarget& target, SX_Point offset) override {
        Finish();
        // Steps run in recorded order, so later ones paint over earlier ones. Each sets its own
        // state first, and the target is left with the last step's state.
        for (const Step& step : m_steps) {
            ApplyState(step, target);
            step.draw(target, offset);
        }
    }

private:
    using Draw = std::function<void(SX_DrawTarget&, SX_Point)>;
    // Record fills this by position, so the order of the fields must match its list.
    struct Step {
        SX_LinePen pen;
        BrushKind brush;
        SX_Rgb brushColour;
        SX_Pattern brushPattern;
        SX_FontSpec font;
        SX_Rgb textColour, backgroundColour;
        SX_BackgroundMode mode;
        Draw draw;
    };

    static SX_Point Moved(SX_Point p, SX_Point o) { return {p.x + o.x, p.y + o.y}; }
    // Both corners shift, so the size stays: {1, 2, 4, 6} moved by (10, 20) is {11, 22, 14, 26}.
    static SX_Rect Moved(SX_Rect r, SX_Point o) {
        return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
    }

    void Record(Draw draw) {
        if (m_finished) return;
        m_steps.push_back({linePen(), brushKind(), brushColour(), brushPattern(), font(), textColour(),
                           backgroundColour(), backgroundMode(), std::move(draw)});
    }
    static void ApplyState(const Step& step, SX_DrawTarget& target) {
        target.SetLinePen(step.pen);
        // The kind decides which stored brush field counts; the other is ignored.
        if (step.brush == BrushKind::None)
            target.SetNoBrush();
        else if (step.brush == BrushKind::Solid)
            target.SetSolidBrush(step.brushColour);
        else
            target.SetPatternBrush(step.brushPattern);
        target.SetFont(step.font);
        target.SetTextColour(step.textColour);
        target.SetBackgroundColour(step.backgroundColour);
        target.SetBackgroundMode(step.mode);
    }

    std::vector<Step> m_steps;
    bool m_finished = false;
};

} // namespace

std::unique_ptr<SX_Surface> NewSurface(SX_Size size, SX_Rgb fill) {
    return std::make_unique<SX_BrowserSurface>(size, fill);
}

std::unique_ptr<SX_Surface> NewSurface(SX_SharedImage& shared) {
    return std::make_unique<SX_BrowserSharedSurface>(shared);
}

std::unique_ptr<SX_Recorder> NewRecorder() {
    return std::make_unique<SX_BrowserRecorder>();
}

// The browser's own generic faces stand for the platform's fonts; a face a program names is
// drawn as the browser finds it, falling back to the fixed face.
std::string DefaultFixedFace() {
    return "monospace";
}

std::string DefaultVariableFace() {
    return "sans-serif";
}

// Any name but the empty one passes, since the browser finds a fallback for faces it lacks.
bool FontExists(std::string_view face) {
    return face == DefaultFixedFace() || face == DefaultVariableFace() || !face.empty();
}

std::string DrawnFace(std::string_view face) {
    return face.empty() ? DefaultFixedFace() : std::string(face);
}

// Waits in pieces of at most 10 ms: 25 gives turns of 10, 10 and 5, and zero or less gives none.
// The count goes by the time asked for, not the time measured.
void SX_RealClock::SleepMs(int64_t ms) {
    // The page has its turns meanwhile.
    while (ms > 0) {
        const int64_t piece = std::min<int64_t>(ms, 10);
        sx_js_turn(int32_t(piece));
        ms -= piece;
    }
}
