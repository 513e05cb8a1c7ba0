#pragma once
// SX_RunView: the client area of a RUN window. It starts the run when it is first shown, shows
// what the program draws, takes the finished run and names its outcome in the title, passes
// keys and mouse buttons to the program, and runs the program again on Go (Rerun).
//
// The run draws on two images the view owns: the window image, shown while the program runs,
// and the canvas, which the run brings up to date when it ends (or when asked to mirror) and
// which the view repaints from afterwards. A 16 ms timer repaints while the run has drawn
// something since the last look.

#include "core/messages.h"
#include "platform/drawtypes.h"
#include "runhost/runthread.h"

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QScrollBar;
class SX_GuiRunHost;
class SX_RunInk;
class SX_RunDoc;
class SX_RunWindowHost;
class SX_DrawTarget;
class SX_SharedImage;
struct SX_RunRequest;

class SX_RunView : public QWidget {
    Q_OBJECT
public:
    // The client size a RUN window opens with where there is room, and the least one it keeps:
    // below it there is no drawing left to look at.
    static constexpr QSize kFirstClientSize{640, 480};
    static constexpr QSize kLeastClientSize{160, 120};

    SX_RunView(SX_RunDoc& doc, SX_RunWindowHost& host, QWidget* parent = nullptr);
    // A run still in progress is stopped and waited for.
    ~SX_RunView() override;

    SX_RunDoc& doc() const { return m_doc; }
    SX_RunWindowHost& host() const { return m_host; }
    // A run is in progress in this window (from its start until the view has taken its end), on
    // the window or on another surface.
    bool RunInProgress() const;
    // The canvas holds the finished drawing: what printing and export start from.
    bool CanvasShown() const { return m_canvasUpToDate && !RunInProgress() && m_canvas; }
    // The last run used animation or input (mouse, keys, a form, the pen tracer), so running it
    // again would not make the same drawing: printing and export offer no re-run.
    bool usedInteraction() const { return m_usedInteraction; }
    // The title the frame shows.
    QString title() const { return m_title; }
    // The program document got a new name (Save As): the title names it.
    void ProgramRenamed();

    // Runs the program of the last Go again from the start on [target] within [rect], as a
    // print run: no delays, no canvas, the title "Printing" meanwhile. The user interface stays
    // free, so Stop works. Once the run has ended the title comes back and [finished] is called
    // with the outcome (0 ran, 1 halted, 2 stopped). False, with a beep, when a run is in
    // progress or the run thread is busy.
    bool StartSurfaceRun(SX_DrawTarget& target, SX_Rect rect,
                         std::function<void(RunOutcome outcome)> finished);

    // The Debug and Stop menus.
    bool CanPause() const;
    bool CanContinue() const; // also Single Step
    bool CanRerun() const;
    void Pause();
    void Continue();
    void SingleStep();
    void StepInto();
    void StepOut();
    void Stop();
    void Rerun();

    // Closes the RUN window this view is the client area of.
    void CloseWindow();

    // Zoom for looking at the drawing: it changes what the window shows, never what the program
    // sees (its client size and pointer stay those of the drawing). ZoomIn and ZoomOut step
    // through fixed scales, ZoomReset shows the drawing as drawn, and fit scales it to the window.
    bool CanZoom() const;
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void setFitToWindow(bool fit);
    bool fitToWindow() const { return m_fit; }
    // A strip of [height] at the foot of the view (the timeline bar) that the drawing stays out
    // of: the window grows by it where it can.
    void ReserveBottom(int height);
    // The part of the view the drawing is shown in: all of it above the reserved strip.
    QSize drawingArea() const;

    // The scale the drawing is shown at (1 when not zoomed).
    double zoom() const;

    // The drawing's size (the client size a new window opens with before the first run), and
    // the least client size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Takes the end of the run once the run thread has set its done flag; does nothing before.
    void TakeFinishedRun();

    // The mouse pointer in client coordinates, as the program asks for it.
    SX_Point pointerPosition() const;

    // The images of the current or last run, or null before the first run.
    const SX_SharedImage* windowImage() const { return m_windowImage.get(); }
    const SX_SharedImage* canvas() const { return m_canvas.get(); }

    // The drawing history of the last run and what the window does with it.
    SX_RunInk& ink() { return *m_ink; }
    const SX_RunInk& ink() const { return *m_ink; }
    // The pixel of the drawing shown at [at] (view coordinates), or none outside the drawing.
    std::optional<SX_Point> DrawingPixelAt(QPointF at) const;

signals:
    void titleChanged(const QString& title);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void StartRun();
    void Step(SX_StepKind how);
    // Starts a run at the window's size once the current paint is over (once however often asked).
    void RunAtNewSizeLater();
    void OnFrameTimer();
    void SetTitle(MiscMsg title, int percent = 0);
    void ShowTitle(const QString& title);
    // Takes the end of a surface run once the run thread has set its done flag.
    void TakeFinishedSurfaceRun();
    // Where the drawing of [imageSize] stands in the window and at what scale.
    QRect DrawingPlace(QSize imageSize) const;
    bool Zoomed() const { return m_fit || m_zoom != 1.0; }
    void SetZoom(double zoom, bool fit);
    // Zooms keeping the drawing's point under [at] (view coordinates) where it is, or, for
    // [middle], in the middle of the window.
    void ZoomAbout(double zoom, bool fit, QPointF at, bool middle = false);
    void ZoomStep(double zoom);
    // The zoom step after [now] in [direction] (above 0: in).
    static double NextZoom(double now, int direction);
    // The drawing of [imageSize] at the zoom.
    QSize ScaledSize(QSize imageSize) const;
    // Scroll bars where the zoomed drawing is larger than the window.
    void UpdateScrollBars();
    bool Scrolls() const;
    // The image the window shows: the canvas once it holds the drawing, else the window image.
    const SX_SharedImage* shownImage() const;
    // Keeps [at] (client coordinates) as the pointer the program sees.
    void StorePointer(QPointF at);
    void StoreMouseButtons(QMouseEvent* e);
    // Highlights the statement the run is paused before, once the run has taken the pause.
    void HighlightPausedStatementLater();

    SX_RunDoc& m_doc;
    SX_RunWindowHost& m_host;
    std::unique_ptr<SX_GuiRunHost> m_runHost;
    std::unique_ptr<SX_SharedImage> m_windowImage;
    std::unique_ptr<SX_SharedImage> m_canvas;
    std::atomic<bool> m_canvasUpToDate{false};
    QTimer m_frameTimer;
    bool m_firstShow = true;
    bool m_refitted = false; // the frame was fitted for the run about to start
    // Resized to a normal size after a run: the old drawing is shown centred.
    bool m_resizing = false;
    // What "Resizing N%" is measured against: the part of the drawing the window showed when
    // the resizing began.
    QSize m_resizeBase;
    // The last size was the frame's normal (restored) size.
    bool m_normalSize = true;
    double m_zoom = 1.0;
    int m_reservedBottom = 0;
    QScrollBar* m_hBar; // children of the view
    QScrollBar* m_vBar;
    std::optional<QPointF> m_dragFrom; // a drag that pans, from here
    QPoint m_dragScroll;               // the scroll bars' values when it began
    bool m_fit = false;
    QString m_runTitle;                   // the title the run gave the window
    std::optional<MiscMsg> m_runTitleMsg; // what m_runTitle says, once the run gave one
    bool m_showsResizing = false;         // the title shows a resizing meanwhile
    int m_percent = 0;                    // the resizing the title shows
    bool m_newSizeRunPending = false;
    bool m_usedInteraction = false;
    QString m_title;
    // A run on a surface other than the window (printing, export), with its rectangle.
    std::unique_ptr<SX_RunRequest> m_surfaceRequest;
    SX_Rect m_surfaceRect;
    std::function<void(RunOutcome)> m_surfaceFinished;
    QString m_titleBeforeSurfaceRun;
    QTimer m_surfaceTimer;
    SX_RunInk* m_ink; // a child of the view
    std::atomic<int> m_pointerX{0};
    std::atomic<int> m_pointerY{0};
};
