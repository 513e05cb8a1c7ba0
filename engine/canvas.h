#pragma once
// The surfaces a run draws on and the rule that decides where each primitive goes.
//
// A run draws on its current target: the RUN window's image (or a print device, or the
// recorder of a Picture block). While mirroring is on, every primitive is drawn a second time
// on the RUN window's canvas, the persistent copy that the window repaints from; mirroring
// starts when the canvas is first needed and then stays on for the rest of the run. The trail
// surface and the work surfaces belong to the run thread and outlive runs.
//
// Surfaces open lazily, at the first primitive or query that needs one: until then the run has
// drawn nothing, so the window image and the canvas are still as the host made them (both
// white), and starting mirroring or bringing the canvas up to date has nothing to copy. This
// keeps runs that never draw free of fonts and painters.

#include "platform/drawtypes.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class SX_AArray;
class SX_DrawTarget;
class SX_Mask;
class SX_Picture;
class SX_Pen;
class SX_RunState;
class SX_SharedImage;
class SX_Surface;

// Graphics state of the run thread that outlives runs: the trail surface, the work surfaces of
// picture steps and the fill-pattern cache. Only the run thread touches it.
class SX_CanvasSet {
public:
    // Work surfaces start at this size.
    static constexpr SX_Size kFirstWorkSize{128, 128};

    SX_CanvasSet();
    ~SX_CanvasSet();
    SX_CanvasSet(const SX_CanvasSet&) = delete;
    SX_CanvasSet& operator=(const SX_CanvasSet&) = delete;

    // The trail surface, re-created at exactly [client] when it is narrower or lower.
    SX_Surface& EnsureTrail(SX_Size client);
    // The trail surface, or null before the first run that drew.
    SX_Surface* trail() { return m_trail.get(); }

    // Makes the work surfaces exist at the recorded work size (kFirstWorkSize at first).
    void EnsureWorkSurfaces();
    // Re-creates the work surfaces at exactly [size], which becomes the work size.
    void RecreateWorkSurfaces(SX_Size size);
    SX_Size workSize() const { return m_workSize; }
    SX_Surface* colourWork() { return m_colourWork.get(); }
    SX_Mask* maskWork() { return m_maskWork.get(); }

    // Pattern texts and their bitmaps (values of the pattern kind), kept from run to run.
    SX_AArray& patterns() { return *m_patterns; }

private:
    std::unique_ptr<SX_Surface> m_trail;
    std::unique_ptr<SX_Surface> m_colourWork;
    std::unique_ptr<SX_Mask> m_maskWork;
    SX_Size m_workSize{};
    std::unique_ptr<SX_AArray> m_patterns;
};

// What a run draws on, as the run thread receives it from the RUN window or a print job.
struct SX_CanvasBinding {
    // The client area (from 0, 0), or the print rectangle of a print run.
    SX_Rect canvasRect{0, 0, 640, 480};
    // The window image the run draws on; null gives the run an image of its own.
    SX_SharedImage* window = nullptr;
    // The RUN window's canvas; null for none (print runs, runs nobody watches).
    SX_SharedImage* canvas = nullptr;
    // The RUN window's flag that its canvas holds the drawing; may be null.
    std::atomic<bool>* canvasUpToDate = nullptr;
    // A print run draws here instead of on the window; it has no canvas and no trail surface.
    SX_DrawTarget* printTarget = nullptr;
};

// The drawing of one run: canvas geometry, targets, mirroring, the pen table and the current
// pen. Owned by the run state (SX_RunState::graphics).
class SX_Graphics {
public:
    SX_Graphics(SX_RunState& run, SX_CanvasSet& set, const SX_CanvasBinding& binding);
    // A run nobody bound to a window: an image of its own at [client] size and no canvas.
    SX_Graphics(SX_RunState& run, SX_Size client);
    ~SX_Graphics();
    SX_Graphics(const SX_Graphics&) = delete;
    SX_Graphics& operator=(const SX_Graphics&) = delete;

    SX_RunState& run() { return m_run; }
    SX_CanvasSet& set() { return *m_set; }
    bool printRun() const { return m_binding.printTarget != nullptr; }

    // ---- geometry
    const SX_Rect& canvasRect() const { return m_binding.canvasRect; }
    double width() const { return m_binding.canvasRect.width(); }
    double height() const { return m_binding.canvasRect.height(); }
    // The origin of user coordinates and home of new pens; the halves are integer divisions.
    SX_Point centre() const;

    // ---- pens
    // The current pen; the default pen ":" is made and selected on first use.
    SX_Pen& currentPen();
    // The pen named [name] ("" means ":"), or null.
    SX_Pen* FindPen(std::string_view name);
    // Selects the pen named [name] ("" means ":"), making it with the defaults when missing.
    SX_Pen& SelectPen(std::string_view name);
    // Forgets the pen named [name] unless it is the current one.
    void DiscardPen(std::string_view name);
    // Calls [visit] with every pen of the run.
    void ForEachPen(const std::function<void(SX_Pen&)>& visit);
    // The face of the font every new pen starts with.
    const std::string& defaultFace();

    // ---- targets
    // Whether a surface has been opened (anything drawn or measured) in this run.
    bool opened() const { return m_opened; }
    // The current target: the recorder of a Picture block, else the print device or the window.
    SX_DrawTarget& target();
    // The canvas while mirroring (and not recording), else null.
    SX_DrawTarget* mirrorCanvas();
    // The trail surface, except in a print run (and before the surfaces are open).
    SX_Surface* trail();
    SX_DrawTarget* trailTarget();
    // The window's and the canvas's surfaces for composing moving pictures: null in a print run.
    // A run nobody bound to a window has a canvas of its own.
    SX_Surface* windowSurface();
    SX_Surface* canvasSurface();
    // Calls [draw] on the current target and, while mirroring, on the canvas.
    template <typename Draw> void ForEachDrawTarget(Draw&& draw) {
        draw(target());
        if (SX_DrawTarget* canvas = mirrorCanvas()) draw(*canvas);
    }
    // Calls [select] on every target a pen's drawing objects go to: the drawing targets and the
    // trail surface.
    template <typename Select> void ForEachObjectTarget(Select&& select) {
        ForEachDrawTarget(select);
        if (SX_DrawTarget* t = trailTarget()) select(*t);
    }

    // ---- mirroring and the canvas
    // Turns mirroring on once: re-selects the pen's objects everywhere and copies the window
    // into the canvas. Deferred to the end of a Picture block that is being recorded.
    void StartMirroring();
    // At the end of a run: copies the window into the canvas unless it is up to date, marks it up
    // to date, and selects the default line pen back into the surfaces.
    void FinishRun();

    // ---- recording (Picture blocks)
    // Makes [recorder] the current target, with mirroring off, until EndRecording.
    void BeginRecording(SX_DrawTarget& recorder);
    // Goes back to the previous target and mirroring, and re-selects the current pen's objects.
    void EndRecording();
    bool recording() const { return m_recorder != nullptr; }

private:
    void Open();
    void Repoint(const SX_Picture* old, const std::shared_ptr<SX_Picture>& now);

    SX_RunState& m_run;
    std::unique_ptr<SX_CanvasSet> m_ownSet;
    SX_CanvasSet* m_set;
    SX_CanvasBinding m_binding;
    std::unique_ptr<SX_SharedImage> m_ownWindowImage;
    std::unique_ptr<SX_SharedImage> m_ownCanvasImage;
    // The picture store's hook before this run set its own (an evaluation nests in a run).
    std::function<void(const SX_Picture*, const std::shared_ptr<SX_Picture>&)> m_outerRepoint;

    bool m_opened = false;
    std::unique_ptr<SX_Surface> m_window;
    std::unique_ptr<SX_Surface> m_canvas;

    SX_DrawTarget* m_recorder = nullptr;
    bool m_mirrorBeforeRecording = false;
    bool m_mirrorAfterRecording = false;

    std::unique_ptr<SX_AArray> m_pens; // name -> value of the pen kind
    SX_Pen* m_current = nullptr;
    std::string m_defaultFace;
    bool m_defaultFaceKnown = false;
};

// What a run's images take for a client of [size]: the window image, the canvas and the trail,
// 32 bits a pixel each.
int64_t RunImageBytes(SX_Size size);

// The two images of a RUN window, for hosts without one (sxrun, tests): the window image that
// runs draw on and the canvas the window would keep. Both white, of one size.
class SX_WindowImages {
public:
    explicit SX_WindowImages(SX_Size size);
    ~SX_WindowImages();
    SX_SharedImage& window() { return *m_window; }
    SX_SharedImage& canvas() { return *m_canvas; }

private:
    std::unique_ptr<SX_SharedImage> m_window;
    std::unique_ptr<SX_SharedImage> m_canvas;
};

// The run's graphics; a run that was not bound gets graphics of its own at the default size.
SX_Graphics& Graphics(SX_RunState& run);

// Binds [run] to [binding] for the run thread: graphics, and the start-mirroring hook that the
// request slot serves.
void BeginRunGraphics(SX_RunState& run, SX_CanvasSet& set, const SX_CanvasBinding& binding);
// Brings the canvas up to date and releases the run's graphics and pens.
void EndRunGraphics(SX_RunState& run);
