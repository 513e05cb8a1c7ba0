// Canvas geometry, the targets of a run and mirroring.
//
// The engine keeps the surfaces in opaque background mode: blank pattern pixels of fills,
// Clear and patterned lines take the surface's background colour, as patterns always do on the
// classic device. Only Print switches to transparent mode, for the one primitive that must not
// paint a box behind its glyphs.

#include "engine/canvas.h"

#include "core/aarray.h"
#include "core/messages.h"
#include "engine/inkrecord.h"
#include "engine/pen.h"
#include "engine/picture.h"
#include "engine/picturepen.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/mask.h"
#include "platform/sharedimage.h"
#include "platform/surface.h"

namespace {

// The client size of runs that nobody bound to a window.
constexpr SX_Size kUnboundClient{640, 480};

SX_Size SizeOf(const SX_Rect& r) {
    return {r.right, r.bottom};
}

} // namespace

// ---- SX_CanvasSet

SX_CanvasSet::SX_CanvasSet() : m_patterns(std::make_unique<SX_AArray>()) {}

SX_CanvasSet::~SX_CanvasSet() = default;

SX_Surface& SX_CanvasSet::EnsureTrail(SX_Size client) {
    if (!m_trail || m_trail->size().width < client.width || m_trail->size().height < client.height)
        m_trail = NewSurface(client);
    return *m_trail;
}

void SX_CanvasSet::EnsureWorkSurfaces() {
    if (m_workSize.width == 0) m_workSize = kFirstWorkSize;
    const bool small = !m_colourWork || m_colourWork->size().width < m_workSize.width ||
                       m_colourWork->size().height < m_workSize.height;
    if (small) RecreateWorkSurfaces(m_workSize);
}

void SX_CanvasSet::RecreateWorkSurfaces(SX_Size size) {
    m_colourWork = NewSurface(size);
    m_maskWork = std::make_unique<SX_Mask>(size);
    m_workSize = size;
}

// ---- SX_Graphics

SX_Graphics::SX_Graphics(SX_RunState& run, SX_CanvasSet& set, const SX_CanvasBinding& binding)
    : m_run(run), m_set(&set), m_binding(binding), m_pens(std::make_unique<SX_AArray>()) {
    SX_PictureStore& store = PictureStore(m_run.env);
    m_outerRepoint = std::move(store.onReplaced);
    store.onReplaced = [this](const SX_Picture* old, const SX_PicturePtr& now) { Repoint(old, now); };
}

SX_Graphics::SX_Graphics(SX_RunState& run, SX_Size client) : SX_Graphics(run, *new SX_CanvasSet, {}) {
    m_ownSet.reset(m_set);
    m_binding.canvasRect = {0, 0, client.width, client.height};
}

// Pens go before the surfaces, the surfaces before the images they paint.
SX_Graphics::~SX_Graphics() {
    PictureStore(m_run.env).onReplaced = std::move(m_outerRepoint);
    if (m_run.ink && m_window) m_run.ink->End();
    m_current = nullptr;
    m_pens.reset();
    m_canvas.reset();
    m_window.reset();
}

SX_Point SX_Graphics::centre() const {
    const SX_Rect& r = m_binding.canvasRect;
    return {r.left + r.width() / 2, r.top + r.height() / 2};
}

const std::string& SX_Graphics::defaultFace() {
    if (!m_defaultFaceKnown) {
        m_defaultFace = DefaultFixedFace();
        m_defaultFaceKnown = true;
    }
    return m_defaultFace;
}

SX_Pen& SX_Graphics::currentPen() {
    if (!m_current) SelectPen("");
    return *m_current;
}

void SX_Graphics::ForEachPen(const std::function<void(SX_Pen&)>& visit) {
    // Collected first: a visit may make pens (the tracer draws through the current pen).
    std::vector<SX_Pen*> pens;
    m_pens->StartIteration();
    std::string_view key;
    SX_Var* value = nullptr;
    while (m_pens->Next(&key, &value))
        if (SX_Pen* pen = PenOf(value)) pens.push_back(pen);
    for (SX_Pen* pen : pens)
        visit(*pen);
}

// A picture redefined while pens show it: they show the new one. Each tracer arrow is its
// pen's own, whatever the store holds under ">".
void SX_Graphics::Repoint(const SX_Picture* old, const SX_PicturePtr& now) {
    ForEachPen([&](SX_Pen& pen) {
        SX_PicturePen* pp = pen.picturePen.get();
        if (pp && !pp->arrowOwned && pp->picture.get() == old) pp->picture = now;
    });
}

SX_Pen* SX_Graphics::FindPen(std::string_view name) {
    return PenOf(m_pens->Find(name.empty() ? std::string_view(":") : name));
}

SX_Pen& SX_Graphics::SelectPen(std::string_view name) {
    const std::string_view key = name.empty() ? std::string_view(":") : name;
    SX_Pen* pen = FindPen(key);
    if (!pen) {
        auto made = std::make_unique<SX_Pen>(std::string(key), centre());
        pen = made.get();
        m_pens->PutOwned(key, SX_Var::MakeInternal(VarTag::Pen, std::move(made)));
        // The pen that draws a picture being defined never carries the arrow.
        if (m_run.penTracer && !recording()) pen->pictureName = std::string(kArrowPicture);
    }
    // The surfaces still hold the previous pen's objects, which the new pen's cache must say.
    if (m_current && m_current != pen) pen->cache = m_current->cache;
    m_current = pen;
    pen->lastPoint = PixelPoint(pen->x, pen->y);
    // Selecting also makes the pen's own objects, or it would draw with the previous pen's.
    if (m_opened) Realize(*this, *pen);
    if (pen->picturePen) PlacePicture(*this, *pen, pen->lastPoint);
    if (pen->pictureName == kArrowPicture) ArmTracer(*this, *pen);
    return *pen;
}

void SX_Graphics::DiscardPen(std::string_view name) {
    SX_Pen* pen = FindPen(name);
    if (!pen || pen == m_current) return;
    m_pens->Remove(name);
}

void SX_Graphics::Open() {
    if (m_opened) return;
    if (!printRun()) {
        SX_SharedImage* window = m_binding.window;
        if (!window) {
            m_ownWindowImage = std::make_unique<SX_SharedImage>(SizeOf(m_binding.canvasRect));
            window = m_ownWindowImage.get();
        }
        m_window = NewSurface(*window);
        SX_SharedImage* canvas = m_binding.canvas;
        if (!canvas) {
            m_ownCanvasImage = std::make_unique<SX_SharedImage>(SizeOf(m_binding.canvasRect));
            canvas = m_ownCanvasImage.get();
        }
        m_canvas = NewSurface(*canvas);
        if (m_run.ink) m_run.ink->Begin(m_run, *m_window);
        m_set->EnsureTrail(SizeOf(m_binding.canvasRect));
    }
    m_set->EnsureWorkSurfaces();
    m_opened = true;
    auto prepare = [](SX_DrawTarget& t) {
        t.SetBackgroundMode(SX_BackgroundMode::Opaque);
        t.SetBackgroundColour(kRgbWhite);
    };
    prepare(target());
    if (m_canvas) prepare(*m_canvas);
    if (SX_Surface* t = trail()) prepare(*t);
    Realize(*this, currentPen(), true);
}

SX_DrawTarget& SX_Graphics::target() {
    if (!m_opened) Open();
    if (m_recorder) return *m_recorder;
    if (m_binding.printTarget) return *m_binding.printTarget;
    return *m_window;
}

SX_DrawTarget* SX_Graphics::mirrorCanvas() {
    if (!m_opened || m_recorder || !m_run.mirrorToCanvas.load(std::memory_order_relaxed)) return nullptr;
    return m_canvas.get();
}

SX_Surface* SX_Graphics::trail() {
    return m_opened && !printRun() ? m_set->trail() : nullptr;
}

SX_DrawTarget* SX_Graphics::trailTarget() {
    return trail();
}

SX_Surface* SX_Graphics::windowSurface() {
    if (!m_opened) Open();
    return m_window.get();
}

SX_Surface* SX_Graphics::canvasSurface() {
    if (!m_opened) Open();
    return m_canvas.get();
}

void SX_Graphics::StartMirroring() {
    if (m_recorder) {
        m_mirrorAfterRecording = true;
        return;
    }
    if (m_run.mirrorToCanvas) return;
    m_run.mirrorToCanvas = true;
    if (!m_opened) return; // nothing drawn yet: the canvas is as white as the window
    Realize(*this, currentPen(), true);
    const SX_Rect& r = m_binding.canvasRect;
    if (!m_canvas || !m_window) return;
    m_canvas->Copy({0, 0}, *m_window, {0, 0, r.width(), r.height()});
    // Blank pattern pixels must come out alike on both: the canvas takes the window's
    // background colour, which a Clear before mirroring has set on the window only.
    m_canvas->SetBackgroundColour(m_window->backgroundColour());
}

void SX_Graphics::FinishRun() {
    m_recorder = nullptr;
    if (!printRun()) {
        std::atomic<bool>* upToDate = m_binding.canvasUpToDate;
        if (!upToDate || !upToDate->load()) {
            m_run.mirrorToCanvas = true;
            const SX_Rect& r = m_binding.canvasRect;
            if (m_opened && m_canvas) m_canvas->Copy({0, 0}, *m_window, {0, 0, r.width(), r.height()});
            if (upToDate) upToDate->store(true);
        }
    }
    if (m_opened) ForEachObjectTarget([](SX_DrawTarget& t) { t.SetLinePen(SX_LinePen{}); });
}

void SX_Graphics::BeginRecording(SX_DrawTarget& recorder) {
    if (m_recorder) ShowInternalError("SX_Graphics::BeginRecording: already recording");
    if (!m_opened) Open();
    m_mirrorBeforeRecording = m_run.mirrorToCanvas;
    m_mirrorAfterRecording = false;
    m_run.mirrorToCanvas = false;
    m_recorder = &recorder;
    recorder.SetBackgroundMode(SX_BackgroundMode::Opaque);
    Realize(*this, currentPen(), true);
}

void SX_Graphics::EndRecording() {
    if (!m_recorder) ShowInternalError("SX_Graphics::EndRecording: not recording");
    m_recorder = nullptr;
    m_run.mirrorToCanvas = m_mirrorBeforeRecording;
    // The pen's objects went to the recorder only; the window may hold older ones.
    Realize(*this, currentPen(), true);
    if (m_mirrorAfterRecording) StartMirroring();
}

// ---- images of a window

int64_t RunImageBytes(SX_Size size) {
    constexpr int kImages = 3, kBytesPerPixel = 4;
    return int64_t(size.width) * size.height * kImages * kBytesPerPixel;
}

SX_WindowImages::SX_WindowImages(SX_Size size)
    : m_window(std::make_unique<SX_SharedImage>(size)), m_canvas(std::make_unique<SX_SharedImage>(size)) {}

SX_WindowImages::~SX_WindowImages() = default;

// ---- run binding

SX_Graphics& Graphics(SX_RunState& run) {
    if (!run.graphics) {
        run.graphics = std::make_unique<SX_Graphics>(run, kUnboundClient);
        run.startMirroring = [&run] { Graphics(run).StartMirroring(); };
    }
    return *run.graphics;
}

void BeginRunGraphics(SX_RunState& run, SX_CanvasSet& set, const SX_CanvasBinding& binding) {
    // Tracer arrows belong to the run that drew them.
    PictureStore(run.env).Remove(kArrowPicture);
    run.graphics = std::make_unique<SX_Graphics>(run, set, binding);
    run.mirrorToCanvas = false;
    if (binding.canvasUpToDate) binding.canvasUpToDate->store(false);
    run.startMirroring = [&run] { Graphics(run).StartMirroring(); };
}

void EndRunGraphics(SX_RunState& run) {
    if (run.graphics) run.graphics->FinishRun();
    run.startMirroring = nullptr;
    run.graphics.reset();
    PictureStore(run.env).Remove(kArrowPicture);
}
