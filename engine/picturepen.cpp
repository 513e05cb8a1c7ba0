// Picture pens: attaching, placing, lifting and turning pictures, their timed motion and its
// composition, and the tracer arrow.
//
// A motion is a series of steps. The first step and each frame change of a multi-frame picture
// happen at once; every other step waits for the millisecond clock to tick and puts the
// picture where the elapsed time says. Waiting sleeps for the tick rather than spinning: the
// position still follows the clock exactly, and the core stays free for the user interface.

#include "engine/picturepen.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/canvas.h"
#include "engine/drawing.h"
#include "engine/pen.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "lang/statement.h"
#include "platform/clock.h"
#include "platform/drawtarget.h"
#include "platform/fonts.h"
#include "platform/frameimage.h"
#include "platform/recorder.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// Work surfaces grow to a step's area and this margin, so they need not grow at every step.
constexpr int kWorkMargin = 20;
// Where the tracer arrow is drawn in its recording, and how long its strokes are.
constexpr SX_Point kArrowAnchor{400, 400};
constexpr double kArrowStroke = 8;
constexpr int kArrowPenWidth = 2;
constexpr SX_Rgb kArrowColour{255, 0, 0};
constexpr SX_Rgb kArrowNameColour{0, 0, 255};
constexpr int kArrowNameTenths = 80;

bool Fail(SX_Graphics& g, RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    SX_RunState& run = g.run();
    RaiseRunError(run, RunText(e, args), run.currentStatement);
    return false;
}

SX_Rect Union(const SX_Rect& a, const SX_Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

SX_Rect Intersect(const SX_Rect& a, const SX_Rect& b) {
    SX_Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (r.empty()) return {};
    return r;
}

SX_Point TopLeft(const SX_Rect& r) {
    return {r.left, r.top};
}

SX_Point Minus(SX_Point a, SX_Point b) {
    return {a.x - b.x, a.y - b.y};
}

// A coordinate of a step, kept to 16 bits as the positions of moving pictures are.
int Coordinate16(double v) {
    return std::clamp(RoundHalfAway(std::clamp(v, -1e9, 1e9)), int(INT16_MIN), int(INT16_MAX));
}

// A motion's length in milliseconds: at least 1, and a slow one stays slow (no 32-bit wrap).
int64_t MotionMilliseconds(double ms) {
    constexpr double kLongest = 1e15; // some thirty thousand years
    if (!(ms < kLongest)) return int64_t(kLongest);
    return std::max<int64_t>(1, std::llround(ms));
}

// The box around [p] that a trail line of width [w] can touch.
SX_Rect TrailBoxAround(SX_Point p, int w) {
    return {p.x - w - 1, p.y - w - 1, p.x + w + 2, p.y + w + 2};
}

// Lays the non-white pixels of [rect] of [source] on [target] at [at].
void LayInk(SX_DrawTarget& target, SX_Point at, const SX_Surface& source, const SX_Rect& rect) {
    if (rect.empty()) return;
    target.DrawImage(at, SX_FrameImage(source, rect).image());
}

const SX_Frame& CurrentFrame(const SX_Picture& picture, const SX_PicturePen& pp) {
    const SX_Frame* frame = nullptr;
    if (picture.kind == SX_Picture::Kind::Single) {
        frame = picture.frame.get();
    } else if (picture.kind == SX_Picture::Kind::Multi) {
        if (pp.sequence >= picture.sequences.size()) throw SX_Exception("NCNI");
        const SX_Sequence& s = picture.sequences[pp.sequence];
        if (s.current < 1 || size_t(s.current) > s.frames.size()) throw SX_Exception("MNSI");
        frame = s.frames[size_t(s.current - 1)].frame.get();
    }
    if (!frame) throw SX_Exception("NION");
    return *frame;
}

// One motion of one picture pen.
class Motion {
public:
    Motion(SX_Graphics& g, SX_Pen& pen, SX_PicturePen& pp)
        : m_g(g), m_run(g.run()), m_pen(pen), m_pp(pp), m_window(*g.windowSurface()),
          m_canvas(*g.canvasSurface()) {}

    // Runs the motion to [target], or along [path] when given. False when it ended the run.
    bool Run(SX_Point target, double speed, double duration, const SX_MotionPath* path);
    // Shows the picture again where it stands, in one step.
    void Show();

private:
    bool WaitForTick(int64_t* startMs, int64_t* nextChangeMs);
    bool ServeRequest(int64_t* startMs, int64_t* nextChangeMs, int64_t* pausedMs);
    void Step(SX_Point position, const SX_Rect& previous);
    void ComposeAbove(const SX_Frame& frame, const SX_Rect& area, const SX_Rect& placed,
                      const SX_Rect& trailBox);
    void ComposeBelow(const SX_Frame& frame, const SX_Rect& area, const SX_Rect& placed,
                      const SX_Rect& trailBox);
    void Smear(const SX_Frame& frame, const SX_Rect& area, const SX_Rect& placed);
    void EndTreatment();
    void RestoreColours();
    SX_Surface& Work(const SX_Rect& area);

    SX_Graphics& m_g;
    SX_RunState& m_run;
    SX_Pen& m_pen;
    SX_PicturePen& m_pp;
    SX_Surface& m_window;
    SX_Surface& m_canvas;
    SX_Rect m_lastPlaced; // the frame rectangle of the step before
};

bool Motion::Run(SX_Point target, double speed, double duration, const SX_MotionPath* path) {
    if (!(speed > 0) && !(duration > 0)) throw SX_Exception("NCNI");
    if (!m_pp.shown) throw SX_Exception("VMTN");
    // The tracer arrow crawls only at the paced speeds, where the statements are followed; at
    // full speed it goes straight to where the pen ends, and the run is not slowed.
    if (m_pp.arrowOwned && !path && !m_run.Paced()) {
        Step(target, m_pp.lastAreaValid ? m_pp.lastArea : SX_Rect{});
        EndTreatment();
        RestoreColours();
        return true;
    }
    SX_Clock& clock = m_run.clock;
    const SX_Point start = m_pp.position;
    int64_t total = 1;
    if (!path) {
        const double distance = std::hypot(double(target.x - start.x), double(target.y - start.y));
        total = MotionMilliseconds(speed > 0 ? distance * 1000 / speed : duration * 1000);
    }
    SX_Picture& picture = *m_pp.picture;
    SX_Sequence* sequence = nullptr;
    if (picture.kind == SX_Picture::Kind::Multi) {
        if (m_pp.sequence >= picture.sequences.size()) throw SX_Exception("NCNI");
        sequence = &picture.sequences[m_pp.sequence];
        if (sequence->current < 1 || size_t(sequence->current) > sequence->frames.size())
            sequence->current = 1;
    }
    auto frameTime = [&] { return int64_t(sequence->frames[size_t(sequence->current - 1)].timeMs); };

    int64_t startMs = clock.NowMs();
    int64_t nextChangeMs = sequence ? startMs + frameTime() : std::numeric_limits<int64_t>::max();
    int64_t elapsed = 0;
    bool first = true;
    for (;;) {
        bool fresh = first; // a step of its own: the previous area is what was painted last
        if (!first) {
            const int64_t now = clock.NowMs();
            if (sequence && now >= nextChangeMs) {
                sequence->current = sequence->current % int32_t(sequence->frames.size()) + 1;
                const int64_t lateness = std::max<int64_t>(0, now - nextChangeMs);
                nextChangeMs = now + frameTime() - lateness;
                fresh = true;
            } else {
                if (!WaitForTick(&startMs, &nextChangeMs)) return false;
                elapsed = std::min(clock.NowMs() - startMs, total);
            }
        }
        SX_Point position;
        bool goOn;
        if (path) {
            if (!(*path)(clock.NowMs(), &position, &goOn)) return false;
        } else {
            const double t = double(elapsed) / double(total);
            position = {Coordinate16(start.x + (target.x - start.x) * t),
                        Coordinate16(start.y + (target.y - start.y) * t)};
            goOn = elapsed < total;
        }
        SX_Rect previous = m_lastPlaced;
        if (fresh) previous = m_pp.lastAreaValid ? m_pp.lastArea : SX_Rect{};
        Step(position, previous);
        first = false;
        if (!goOn) break;
        int64_t paused = 0;
        if (!ServeRequest(&startMs, &nextChangeMs, &paused)) return false;
    }
    EndTreatment();
    RestoreColours();
    return true;
}

void Motion::Show() {
    Step(m_pp.position, m_pp.lastAreaValid ? m_pp.lastArea : SX_Rect{});
    EndTreatment();
    RestoreColours();
}

// Serves a pending pause or stop request; false when it ended the run. Time spent paused
// ([pausedMs]) is not time of the motion: the motion's times move on by it.
bool Motion::ServeRequest(int64_t* startMs, int64_t* nextChangeMs, int64_t* pausedMs) {
    *pausedMs = 0;
    if (!m_run.requests.Pending() || !m_run.currentStatement) return true;
    SX_Clock& clock = m_run.clock;
    const int64_t before = clock.NowMs();
    m_run.ServeRequest(*m_run.currentStatement);
    if (m_run.Raised()) return false;
    *pausedMs = clock.NowMs() - before;
    *startMs += *pausedMs;
    if (*nextChangeMs != std::numeric_limits<int64_t>::max()) *nextChangeMs += *pausedMs;
    return true;
}

// Waits until the clock ticks, serving pause and stop requests meanwhile.
bool Motion::WaitForTick(int64_t* startMs, int64_t* nextChangeMs) {
    SX_Clock& clock = m_run.clock;
    const int64_t last = clock.NowMs();
    while (clock.NowMs() == last) {
        int64_t paused = 0;
        if (!ServeRequest(startMs, nextChangeMs, &paused)) return false;
        if (paused > 0) return true;
        clock.SleepMs(1);
    }
    return true;
}

SX_Surface& Motion::Work(const SX_Rect& area) {
    SX_CanvasSet& set = m_g.set();
    set.EnsureWorkSurfaces();
    const SX_Size size = set.workSize();
    if (area.width() > size.width || area.height() > size.height)
        set.RecreateWorkSurfaces({area.width() + kWorkMargin, area.height() + kWorkMargin});
    return *set.colourWork();
}

void Motion::Step(SX_Point position, const SX_Rect& previous) {
    const SX_Frame& frame = CurrentFrame(*m_pp.picture, m_pp);
    const SX_Rect placed = frame.PlacedAt(position);
    SX_Rect area = Union(placed, previous);
    SX_Rect trailBox;
    if (m_pp.trail) {
        trailBox =
            Union(TrailBoxAround(m_pp.position, m_pp.trailWidth), TrailBoxAround(position, m_pp.trailWidth));
        trailBox = Intersect(trailBox, m_pp.clip);
        area = Union(area, trailBox);
    }
    area = Intersect(area, m_pp.clip);
    if (!area.empty()) {
        if (m_pen.endInForce == PenEnd::None)
            Smear(frame, area, placed);
        else if (m_pen.above)
            ComposeAbove(frame, area, placed, trailBox);
        else
            ComposeBelow(frame, area, placed, trailBox);
    }
    m_pp.position = position;
    m_pp.lastArea = area;
    m_pp.lastAreaValid = true;
    m_lastPlaced = placed;
}

void Motion::ComposeAbove(const SX_Frame& frame, const SX_Rect& area, const SX_Rect& placed,
                          const SX_Rect& trailBox) {
    // The trail joins the drawing as far as the picture has come.
    if (m_pp.trail) LayInk(m_canvas, TopLeft(trailBox), *m_pp.trail, trailBox);
    SX_Surface& work = Work(area);
    const SX_Point origin = TopLeft(area);
    work.Copy({0, 0}, m_canvas, area);
    frame.ink().DrawOn(work, Minus(TopLeft(placed), origin));
    m_window.Copy(origin, work, {0, 0, area.width(), area.height()});
}

void Motion::ComposeBelow(const SX_Frame& frame, const SX_Rect& area, const SX_Rect& placed,
                          const SX_Rect& trailBox) {
    SX_Surface& work = Work(area);
    const SX_Point origin = TopLeft(area);
    const SX_Rect workArea{0, 0, area.width(), area.height()};
    work.FillRect(workArea, kRgbWhite);
    if (m_pp.trail) {
        work.Copy(Minus(TopLeft(trailBox), origin), *m_pp.trail, trailBox);
        LayInk(work, {0, 0}, m_canvas, area);
        LayInk(m_canvas, origin, work, workArea);
        frame.ink().DrawOn(work, Minus(TopLeft(placed), origin));
    } else {
        frame.ink().DrawOpaqueOn(work, Minus(TopLeft(placed), origin));
    }
    // The picture shows only where the drawing is white.
    LayInk(work, {0, 0}, m_canvas, area);
    m_window.Copy(origin, work, workArea);
}

void Motion::Smear(const SX_Frame& frame, const SX_Rect& area, const SX_Rect& placed) {
    if (m_pen.above) {
        frame.ink().DrawOn(m_canvas, TopLeft(placed));
        const SX_Rect shown = Intersect(placed, m_pp.clip);
        m_window.Copy(TopLeft(shown), m_canvas, shown);
        return;
    }
    m_canvas.FillRect(area, kRgbWhite);
    frame.ink().DrawOpaqueOn(m_canvas, TopLeft(placed));
    LayInk(m_canvas, TopLeft(area), m_window, area);
    m_window.Copy(TopLeft(area), m_canvas, area);
}

void Motion::EndTreatment() {
    if (!m_pp.lastAreaValid || m_pp.lastArea.empty()) return;
    const SX_Rect& area = m_pp.lastArea;
    switch (m_pen.endInForce) {
    case PenEnd::Erase:
        m_window.Copy(TopLeft(area), m_canvas, area);
        break;
    case PenEnd::Leave:
        break;
    default:
        m_canvas.Copy(TopLeft(area), m_window, area);
        break;
    }
}

void Motion::RestoreColours() {
    auto restore = [&](SX_DrawTarget& t) {
        t.SetBackgroundColour(m_pen.clearColour);
        t.SetTextColour(m_pen.colour);
    };
    restore(m_window);
    restore(m_canvas);
    if (SX_Surface* trail = m_g.trail()) restore(*trail);
}

// A motion needs the window and the canvas; a print run has neither and shows no pictures.
bool CanMove(SX_Graphics& g) {
    return !g.printRun() && g.windowSurface() && g.canvasSurface();
}

// Exposes the statement that moves the picture as the one the run stands at.
class MovingStatement {
public:
    explicit MovingStatement(SX_RunState& run) : m_run(run), m_before(run.pausedAt.load()) {
        if (run.currentStatement) run.pausedAt = run.currentStatement;
    }
    ~MovingStatement() { m_run.pausedAt = m_before; }

private:
    SX_RunState& m_run;
    const SX_Statement* m_before;
};

// Chosen again before every motion too: a later Picture block may have redefined the picture
// or left gaps in its frames.
bool ChooseSequence(SX_Graphics& g, SX_Pen& pen, SX_PicturePen& pp) {
    if (pp.picture->kind != SX_Picture::Kind::Multi) return true;
    const int degrees = pen.WholeDegrees();
    const size_t index = pp.picture->NearestSequence(degrees);
    if (!pp.picture->sequences[index].complete()) return Fail(g, RunErr::FrameGap, {degrees});
    pp.direction = degrees;
    pp.sequence = index;
    return true;
}

} // namespace

// ---- attaching and placing

void RemovePicturePen(SX_Graphics& g, SX_Pen& pen) {
    if (!pen.picturePen) return;
    LiftPicture(g, pen);
    pen.picturePen.reset();
}

bool AttachPicture(SX_Graphics& g, SX_Pen& pen, const std::string& name) {
    if (name == pen.pictureName) return true;
    RemovePicturePen(g, pen);
    pen.pictureName.clear();
    if (name.empty()) return true;
    SX_RunState& run = g.run();
    if (run.prefs.multipleGraphicsWindows) return Fail(g, RunErr::PenPictureMultiWindow);
    if (name == kArrowPicture) {
        pen.pictureName = name;
        ArmTracer(g, pen);
        return !run.Raised();
    }
    SX_PicturePtr picture = PictureStore(run.env).Find(name);
    if (!picture) return Fail(g, RunErr::UndefinedPicture, {name});
    pen.pictureName = name;
    pen.picturePen = std::make_unique<SX_PicturePen>(std::move(picture));
    return true;
}

bool PlacePicture(SX_Graphics& g, SX_Pen& pen, SX_Point p) {
    SX_PicturePen* pp = pen.picturePen.get();
    if (!pp) return true;
    LiftPicture(g, pen);
    if (g.run().Raised()) return false;
    pp->shown = true;
    pp->clip = g.canvasRect();
    pp->position = p;
    return ChooseSequence(g, pen, *pp);
}

void LiftPicture(SX_Graphics& g, SX_Pen& pen) {
    SX_PicturePen* pp = pen.picturePen.get();
    if (!pp || !pp->shown) return;
    // Only a picture that was drawn and stays between moves is on the window to be erased.
    if (pen.endInForce == PenEnd::Leave && pp->lastAreaValid && CanMove(g) && ChooseSequence(g, pen, *pp)) {
        pen.endInForce = PenEnd::Erase;
        pp->trail = nullptr;
        MovingStatement moving(g.run());
        Motion(g, pen, *pp).Run(pp->position, pen.speed, pen.duration, nullptr);
        pen.RefreshEndInForce();
    }
    pp->shown = false;
    pp->lastAreaValid = false;
}

bool TurnPicture(SX_Graphics& g, SX_Pen& pen) {
    SX_PicturePen* pp = pen.picturePen.get();
    if (!pp) return true;
    return ChooseSequence(g, pen, *pp);
}

namespace {

// Calls [draw] with the trail surface, its line in white for the time of [erase].
template <typename Draw> void OnTrail(SX_Graphics& g, const SX_Pen& pen, bool erase, Draw&& draw) {
    SX_Surface* trail = g.trail();
    if (!trail) return;
    if (erase) trail->SetLinePen({.width = pen.width, .colour = kRgbWhite});
    draw(*trail);
    if (erase) trail->SetLinePen({.width = pen.width, .colour = pen.colour, .pattern = pen.linePattern});
}

} // namespace

void DrawTrailLine(SX_Graphics& g, SX_Pen& pen, SX_Point from, SX_Point to, bool erase) {
    OnTrail(g, pen, erase, [&](SX_Surface& trail) {
        trail.MoveTo(from);
        trail.LineTo(to);
    });
}

void DrawTrailArc(SX_Graphics& g, SX_Pen& pen, const SX_Rect& box, SX_Point from, SX_Point to, bool erase) {
    OnTrail(g, pen, erase, [&](SX_Surface& trail) { trail.Arc(box, from, to); });
}

bool MovePicture(SX_Graphics& g, SX_Pen& pen, SX_Point target) {
    SX_PicturePen* pp = pen.picturePen.get();
    if (!pp || !CanMove(g)) return true;
    if (pen.lastPointDown && target == pen.lastPoint && pen.speed > 0) return true;
    if (!pp->shown && !PlacePicture(g, pen, pen.lastPoint)) return false;
    if (!ChooseSequence(g, pen, *pp)) return false;
    const bool trailLine = pen.trailLine && pen.straight;
    const SX_Point from = pen.lastPoint;
    if (trailLine) {
        DrawTrailLine(g, pen, from, target, false);
        pp->trail = g.trail();
        pp->trailWidth = pen.width;
    }
    MovingStatement moving(g.run());
    const bool ok = Motion(g, pen, *pp).Run(target, pen.speed, pen.duration, nullptr);
    pp->trail = nullptr;
    if (trailLine) DrawTrailLine(g, pen, from, target, true);
    return ok;
}

bool FollowPath(SX_Graphics& g, SX_Pen& pen, const SX_MotionPath& path) {
    SX_PicturePen* pp = pen.picturePen.get();
    if (!pp || !CanMove(g)) return true;
    if (!ChooseSequence(g, pen, *pp)) return false;
    pp->trail = nullptr;
    MovingStatement moving(g.run());
    return Motion(g, pen, *pp).Run(pp->position, pen.speed, pen.duration, &path);
}

// ---- the tracer

void ArmTracer(SX_Graphics& g, SX_Pen& pen) {
    SX_RunState& run = g.run();
    run.penTracer = true;
    (void)g.target(); // opens the surfaces, the trail surface among them
    if (SX_Surface* trail = g.trail())
        trail->FillRect({0, 0, trail->size().width, trail->size().height}, kRgbWhite);
    pen.eraseBehind = true;
    pen.trailLine = true;
    pen.RefreshEndInForce();
    g.StartMirroring();
    run.usedAnimation = true;
    DrawTracerArrow(g, pen);
}

void DrawTracerArrow(SX_Graphics& g, SX_Pen& pen) {
    if (g.recording()) return;
    const std::unique_ptr<SX_Recorder> recorder = NewRecorder();
    SX_Recorder& recording = *recorder;
    recording.SetBackgroundMode(SX_BackgroundMode::Transparent);
    recording.SetLinePen({.width = kArrowPenWidth, .colour = kArrowColour});
    for (double side : {1.0, -1.0}) {
        const double a = pen.heading + side * 3 * std::numbers::pi / 4;
        recording.MoveTo(kArrowAnchor);
        recording.LineTo({kArrowAnchor.x + RoundHalfAway(kArrowStroke * std::cos(a)),
                          kArrowAnchor.y - RoundHalfAway(kArrowStroke * std::sin(a))});
    }
    if (pen.name != ":") {
        recording.SetFont({.face = DefaultVariableFace(), .tenthsOfPoints = kArrowNameTenths});
        recording.SetTextColour(kArrowNameColour);
        const SX_Size extent = recording.TextExtent(pen.name);
        recording.TextOut({kArrowAnchor.x - extent.width / 2, kArrowAnchor.y - extent.height / 2}, pen.name);
    }
    SX_FramePtr frame = FrameFromRecording(recording, kArrowAnchor);
    SX_PictureStore& store = PictureStore(g.run().env);
    store.StoreFrame(kArrowPicture, frame);
    SX_PicturePtr arrow = store.Find(kArrowPicture);

    if (pen.picturePen && !pen.picturePen->arrowOwned) RemovePicturePen(g, pen);
    if (!pen.picturePen) {
        pen.picturePen = std::make_unique<SX_PicturePen>(std::move(arrow), true);
        MoveTo(g, pen, pen.x, pen.y, LineRule::Suppress);
    } else {
        pen.picturePen->picture = std::move(arrow);
    }
    // The arrow shows at once where the pen stands, turning in place as the pen turns.
    SX_PicturePen& pp = *pen.picturePen;
    if (pp.shown && pen.down && CanMove(g)) Motion(g, pen, pp).Show();
}
