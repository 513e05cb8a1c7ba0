// The RUN window's view: starting runs, showing their drawing and taking their end.

#include "runhost/runview.h"

#include "core/aarray.h"
#include "core/messages.h"
#include "platform/postqueue.h"
#include "platform/sharedimage.h"
#include "platform/textcodec.h"
#include "platform/theme.h"
#include "runhost/guihost.h"
#include "runhost/messagebox.h"
#include "runhost/runanimation.h"
#include "runhost/runcontrol.h"
#include "runhost/rundescribe.h"
#include "runhost/rundoc.h"
#include "runhost/runink.h"
#include "runhost/runsource.h"
#include "runhost/runthread.h"
#include "runhost/runwindowhost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <thread>

namespace {

// The MDI frame around [view], or null for a view shown on its own.
QMdiSubWindow* OwnFrame(QWidget* view) {
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame;
    return nullptr;
}

// About 60 looks a second at what the run has drawn.
constexpr int kFrameMs = 16;
constexpr auto kPoll = std::chrono::milliseconds(10);

// The scales Zoom In and Zoom Out step through.
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
// Scales closer than this count as the same step.
constexpr double kZoomSlack = 1e-6;

} // namespace

SX_RunView::SX_RunView(SX_RunDoc& doc, SX_RunWindowHost& host, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_host(host),
      m_runHost(std::make_unique<SX_GuiRunHost>(*this, host, host.soundPlayer())),
      m_ink(new SX_RunInk(*this, host, doc)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Drawing"));
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_hBar, m_vBar}) {
        bar->hide();
        bar->setObjectName(bar == m_hBar ? QStringLiteral("drawingScrollX")
                                         : QStringLiteral("drawingScrollY"));
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    connect(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed, this, qOverload<>(&QWidget::update));
    m_frameTimer.setInterval(kFrameMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &SX_RunView::OnFrameTimer);
    m_surfaceTimer.setInterval(kFrameMs);
    connect(&m_surfaceTimer, &QTimer::timeout, this, &SX_RunView::TakeFinishedSurfaceRun);
}

SX_RunView::~SX_RunView() {
    // Frames refuse to close while a run is in progress; this only happens when the
    // application goes down with one. The run is stopped and its end taken here, letting the
    // event loop run queued work the run thread may wait for meanwhile.
    SX_RunRequest* request = m_doc.m_request ? m_doc.m_request.get() : m_surfaceRequest.get();
    if (!request) return;
    SX_RunThread& thread = m_host.runThread();
    m_host.runControl().Post([&thread] { thread.StopRun(); });
    while (!request->done) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(kPoll);
    }
    thread.ReleaseRun(*request);
    while (!m_host.runControl().Idle())
        std::this_thread::sleep_for(kPoll);
    m_doc.m_request.reset();
    m_surfaceRequest.reset();
    if (SX_RunSource* program = m_doc.source()) program->setRunning(false);
}

bool SX_RunView::RunInProgress() const {
    return m_doc.request() != nullptr || m_surfaceRequest != nullptr;
}

void SX_RunView::SetTitle(MiscMsg title, int percent) {
    const std::string name = m_doc.programName().toStdString();
    const bool resizing = title == MiscMsg::TitleResizing;
    const QString text = resizing ? CatalogueText(title, {name, percent}) : CatalogueText(title, {name});
    // The run's own title comes back once the window no longer shows a resizing.
    if (!resizing) {
        m_runTitle = text;
        m_runTitleMsg = title;
    }
    m_showsResizing = resizing;
    m_percent = percent;
    ShowTitle(text);
}

void SX_RunView::ProgramRenamed() {
    if (!m_runTitleMsg) return;
    const std::string name = m_doc.programName().toStdString();
    m_runTitle = CatalogueText(*m_runTitleMsg, {name});
    // A print or export run shows its own title meanwhile and gives the renamed one back.
    if (m_surfaceRequest) {
        m_titleBeforeSurfaceRun = m_runTitle;
        return;
    }
    if (m_showsResizing)
        SetTitle(MiscMsg::TitleResizing, m_percent);
    else
        ShowTitle(m_runTitle);
}

void SX_RunView::ShowTitle(const QString& title) {
    m_title = title;
    emit titleChanged(title);
}

void SX_RunView::CloseWindow() {
    if (QMdiSubWindow* frame = OwnFrame(this)) {
        frame->close();
        return;
    }
    close();
}

// ---- runs

void SX_RunView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_firstShow) return;
    m_firstShow = false;
    // Started once the frame has its final size, so the run draws at the size shown.
    QTimer::singleShot(0, this, &SX_RunView::StartRun);
}

void SX_RunView::StartRun() {
    SX_RunThread& thread = m_host.runThread();
    if (RunInProgress() || thread.state() != RunThreadState::Idle || !m_doc.program()) {
        QApplication::beep();
        return;
    }
    // A frame partly outside the free area is brought back first; the run starts once it has
    // its new size.
    if (QMdiSubWindow* frame = OwnFrame(this); frame && !m_refitted) {
        const QRect fitted = m_host.FitRunFrame(frame->geometry());
        if (fitted != frame->geometry()) {
            m_refitted = true;
            frame->setGeometry(fitted);
            QTimer::singleShot(0, this, &SX_RunView::StartRun);
            return;
        }
    }
    m_refitted = false;
    const QSize area = drawingArea();
    const SX_Size size{std::max(area.width(), 1), std::max(area.height(), 1)};
    // The images are made anew for every run, at the client size.
    m_windowImage = std::make_unique<SX_SharedImage>(size);
    m_canvas = std::make_unique<SX_SharedImage>(size);
    m_canvasUpToDate = false;
    m_resizing = false;
    SetTitle(MiscMsg::TitleRunning);
    if (SX_RunSource* program = m_doc.source()) program->setRunning(true);

    m_doc.m_request = std::make_unique<SX_RunRequest>();
    SX_RunRequest& request = *m_doc.m_request;
    request.program = m_doc.program();
    request.host = m_runHost.get();
    request.clientWidth = size.width;
    request.clientHeight = size.height;
    request.windowImage = m_windowImage.get();
    request.canvas = m_canvas.get();
    request.canvasUpToDate = &m_canvasUpToDate;
    request.ink = m_ink->BeginRun();
    // What the last run drew is gone from the window.
    AnnounceDrawing(*this);
    request.pace = m_host.runPace();
    thread.PostRun(request);
    m_frameTimer.start();
    m_host.RunStateChanged();
    update();
}

void SX_RunView::OnFrameTimer() {
    // Both marks are taken: the run may switch from the window image to the canvas meanwhile.
    const bool windowDrawn = m_windowImage && m_windowImage->TakeDirty();
    const bool canvasDrawn = m_canvas && m_canvas->TakeDirty();
    if (windowDrawn || canvasDrawn) update();
    TakeFinishedRun();
}

void SX_RunView::TakeFinishedRun() {
    SX_RunRequest* request = m_doc.request();
    if (!request || !request->done) return;
    if (SX_RunSource* program = m_doc.source()) program->setRunning(false);
    const char* outcome = "stopped";
    switch (request->outcome) {
    case RunOutcome::Finished:
        outcome = "finished";
        SetTitle(MiscMsg::TitleRan);
        break;
    case RunOutcome::Halted:
        outcome = "halted";
        SetTitle(MiscMsg::TitleHalted);
        break;
    case RunOutcome::Stopped:
        SetTitle(MiscMsg::TitleStopped);
        break;
    default:
        ShowInternalError("SX_RunView::OnDraw: illegal state %ld", {static_cast<int>(request->outcome)});
    }
    if (request->result.variables) m_doc.m_variables = std::move(request->result.variables);
    m_usedInteraction = request->usedAnimation || request->usedInput;
    SX_RunThread& thread = m_host.runThread();
    thread.ReleaseRun(*request);
    m_doc.m_request.reset();
    m_ink->RunEnded(outcome);
    AnnounceDrawing(*this);
    m_resizing = false;
    m_frameTimer.stop();
    // The pause's highlight goes; the one the error dialog asked for comes after it.
    m_host.ClearRunLocation();
    SX_SourceRange where;
    if (thread.TakeHighlight(&where)) m_host.ShowSourceLocation(where);
    m_host.RunEnded(*this);
    m_host.RunStateChanged();
    update();
}

// ---- runs on other surfaces

bool SX_RunView::StartSurfaceRun(SX_DrawTarget& target, SX_Rect rect,
                                 std::function<void(RunOutcome)> finished) {
    SX_RunThread& thread = m_host.runThread();
    if (RunInProgress() || thread.state() != RunThreadState::Idle || !m_doc.program()) {
        QApplication::beep();
        return false;
    }
    m_titleBeforeSurfaceRun = m_title;
    ShowTitle(CatalogueText(MiscMsg::TitlePrinting, {m_doc.programName().toStdString()}));
    if (SX_RunSource* program = m_doc.source()) program->setRunning(true);
    m_surfaceRect = rect;
    m_surfaceFinished = std::move(finished);
    m_surfaceRequest = std::make_unique<SX_RunRequest>();
    SX_RunRequest& request = *m_surfaceRequest;
    request.program = m_doc.program();
    request.host = m_runHost.get();
    request.printRun = true;
    request.printTarget = &target;
    request.printRect = &m_surfaceRect;
    thread.PostRun(request);
    m_surfaceTimer.start();
    m_host.RunStateChanged();
    return true;
}

void SX_RunView::TakeFinishedSurfaceRun() {
    SX_RunRequest* request = m_surfaceRequest.get();
    if (!request || !request->done) return;
    m_surfaceTimer.stop();
    if (SX_RunSource* program = m_doc.source()) program->setRunning(false);
    const RunOutcome outcome = request->outcome;
    m_usedInteraction = request->usedAnimation || request->usedInput;
    SX_RunThread& thread = m_host.runThread();
    thread.ReleaseRun(*request);
    m_surfaceRequest.reset();
    ShowTitle(m_titleBeforeSurfaceRun);
    SX_SourceRange where;
    if (thread.TakeHighlight(&where)) m_host.ShowSourceLocation(where);
    m_host.RunStateChanged();
    if (auto finished = std::move(m_surfaceFinished)) finished(outcome);
}

// ---- Debug commands

bool SX_RunView::CanPause() const {
    return RunInProgress() && m_host.runThread().CanPause();
}

bool SX_RunView::CanContinue() const {
    return RunInProgress() && m_host.runThread().CanContinue();
}

bool SX_RunView::CanRerun() const {
    return !RunInProgress() && m_host.runThread().state() == RunThreadState::Idle;
}

void SX_RunView::HighlightPausedStatementLater() {
    SX_RunThread& thread = m_host.runThread();
    SX_RunWindowHost* host = &m_host;
    m_host.runControl().Post([&thread, host] {
        while (thread.RequestPending())
            std::this_thread::sleep_for(kPoll);
        SX_SourceRange where;
        if (!thread.PausedAt(&where)) return;
        ApplicationQueue().Post([host, where] { host->ShowSourceLocation(where); });
    });
}

void SX_RunView::Pause() {
    if (!CanPause()) return;
    SX_RunThread& thread = m_host.runThread();
    m_host.runControl().Post([&thread] { thread.PauseRun(); });
    HighlightPausedStatementLater();
}

void SX_RunView::Continue() {
    if (!CanContinue()) return;
    m_host.ClearRunLocation();
    m_host.runThread().ContinueRun();
}

void SX_RunView::Step(SX_StepKind how) {
    if (!CanContinue() || !m_host.runThread().SingleStepRun(how)) return;
    HighlightPausedStatementLater();
}

void SX_RunView::SingleStep() {
    Step(SX_StepKind::Over);
}

void SX_RunView::StepInto() {
    Step(SX_StepKind::Into);
}

void SX_RunView::StepOut() {
    Step(SX_StepKind::Out);
}

void SX_RunView::Stop() {
    if (!RunInProgress()) return;
    SX_RunThread& thread = m_host.runThread();
    m_host.runControl().Post([&thread] { thread.StopRun(); });
}

void SX_RunView::Rerun() {
    if (!CanRerun()) return;
    m_resizing = false;
    QTimer::singleShot(1, this, &SX_RunView::StartRun);
}

// ---- painting

QSize SX_RunView::sizeHint() const {
    if (m_canvas) return QSize(m_canvas->size().width, m_canvas->size().height);
    return kFirstClientSize;
}

QSize SX_RunView::minimumSizeHint() const {
    return kLeastClientSize;
}

const SX_SharedImage* SX_RunView::shownImage() const {
    return m_canvasUpToDate ? m_canvas.get() : m_windowImage.get();
}

double SX_RunView::zoom() const {
    const SX_SharedImage* shown = shownImage();
    if (!m_fit || !shown) return m_zoom;
    const SX_Size size = shown->size();
    const QSize area = drawingArea();
    return std::min(double(area.width()) / std::max(size.width, 1),
                    double(area.height()) / std::max(size.height, 1));
}

QSize SX_RunView::drawingArea() const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(std::max(width() - (m_vBar->isVisibleTo(this) ? bar : 0), 1),
                 std::max(height() - m_reservedBottom - (m_hBar->isVisibleTo(this) ? bar : 0), 1));
}

QSize SX_RunView::ScaledSize(QSize imageSize) const {
    if (!Zoomed()) return imageSize;
    const double scale = zoom();
    return QSize(std::max(1, int(std::lround(imageSize.width() * scale))),
                 std::max(1, int(std::lround(imageSize.height() * scale))));
}

void SX_RunView::UpdateScrollBars() {
    const SX_SharedImage* shown = shownImage();
    // Only a zoomed drawing larger than the window scrolls; fit never needs to.
    const QSize scaled =
        shown && Zoomed() && !m_fit ? ScaledSize(QSize(shown->size().width, shown->size().height)) : QSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int w = width();
    const int h = std::max(height() - m_reservedBottom, 1);
    bool horizontal = scaled.width() > w;
    bool vertical = scaled.height() > h;
    // Each bar takes room from the other direction.
    if (horizontal && !vertical) vertical = scaled.height() > h - bar;
    if (vertical && !horizontal) horizontal = scaled.width() > w - bar;
    const int areaW = std::max(w - (vertical ? bar : 0), 1);
    const int areaH = std::max(h - (horizontal ? bar : 0), 1);
    m_hBar->setVisible(horizontal);
    m_vBar->setVisible(vertical);
    m_hBar->setGeometry(0, areaH, areaW, bar);
    m_vBar->setGeometry(areaW, 0, bar, areaH);
    m_hBar->setRange(0, horizontal ? scaled.width() - areaW : 0);
    m_hBar->setPageStep(areaW);
    m_hBar->setSingleStep(std::max(1, areaW / 20));
    m_vBar->setRange(0, vertical ? scaled.height() - areaH : 0);
    m_vBar->setPageStep(areaH);
    m_vBar->setSingleStep(std::max(1, areaH / 20));
}

void SX_RunView::ZoomAbout(double zoom, bool fit, QPointF at, bool middle) {
    const SX_SharedImage* shown = shownImage();
    if (!shown || fit) return SetZoom(zoom, fit);
    const QSize image(shown->size().width, shown->size().height);
    // The drawing's point under [at], as a fraction of the drawing, stays under [at].
    const QRect before = DrawingPlace(image);
    const QPointF fraction((at.x() - before.x()) / before.width(), (at.y() - before.y()) / before.height());
    SetZoom(zoom, fit);
    // The scroll bars may have come or gone, moving the middle.
    if (middle) at = QPointF(drawingArea().width() / 2.0, drawingArea().height() / 2.0);
    const QSize scaled = ScaledSize(image);
    m_hBar->setValue(int(std::lround(fraction.x() * scaled.width() - at.x())));
    m_vBar->setValue(int(std::lround(fraction.y() * scaled.height() - at.y())));
    update();
}

void SX_RunView::ReserveBottom(int height) {
    const int grow = height - m_reservedBottom;
    if (grow == 0) return;
    m_reservedBottom = height;
    UpdateScrollBars();
    // The window grows by the strip where there is room, so the drawing keeps its size; a
    // maximised window shows the drawing above it.
    QWidget* frame = OwnFrame(this);
    if (frame && !(frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        const QWidget* area = frame->parentWidget();
        const int room = area ? area->height() - frame->geometry().bottom() - 1 : grow;
        if (grow < 0 || room >= grow) {
            frame->resize(frame->width(), frame->height() + grow);
        } else {
            frame->setGeometry(frame->x(), std::max(0, frame->y() - (grow - room)), frame->width(),
                               frame->height() + grow);
        }
    }
    update();
}

QRect SX_RunView::DrawingPlace(QSize imageSize) const {
    const QSize size = ScaledSize(imageSize);
    // Centred in the drawing area (the halves truncated toward zero on either side), or where
    // the scroll bars have taken it.
    const QSize area = drawingArea();
    const int x = m_hBar->isVisibleTo(this) ? -m_hBar->value() : (area.width() - size.width()) / 2;
    const int y = m_vBar->isVisibleTo(this) ? -m_vBar->value() : (area.height() - size.height()) / 2;
    return QRect(QPoint(x, y), size);
}

void SX_RunView::paintEvent(QPaintEvent*) {
    // The drawing shown may have changed size since (a run ended).
    UpdateScrollBars();
    QPainter painter(this);
    const SX_SharedImage* shown = shownImage();
    if (!shown) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const bool margin = m_resizing || Zoomed();
    bool grown = false;
    const QImage* replay = m_ink->replayImage();
    auto paintImage = [&](const QImage& image) {
        const QRect place = DrawingPlace(image.size());
        const bool shortOfArea = !place.contains(QRect(QPoint(), drawingArea()));
        if (shortOfArea || m_reservedBottom > 0) {
            // The margin, in the theme's colours: the ground first, as the hatch leaves gaps and
            // nothing shown before may stay in them. A window grown beyond its drawing shows the
            // ground alone until the new run draws.
            const SX_Theme& theme = SX_Theme::Current();
            painter.fillRect(rect(), theme.colour(SX_ThemeRole::MarginGround));
            if (margin)
                painter.fillRect(rect(),
                                 QBrush(theme.colour(SX_ThemeRole::MarginHatch), Qt::DiagCrossPattern));
            grown = !margin && shortOfArea;
        }
        if (place.size() == image.size()) {
            painter.drawImage(place.topLeft(), image);
        } else {
            // Shrunk drawings are smoothed; enlarged ones keep their pixels sharp.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, place.width() < image.width());
            painter.drawImage(place, image);
        }
        m_ink->Paint(painter, place, image.size());
    };
    if (replay)
        paintImage(*replay);
    else
        shown->Read(paintImage);
    // Grown beyond the drawing other than by dragging (maximised): the program runs again at
    // the new size.
    if (grown && !RunInProgress()) RunAtNewSizeLater();
    if (m_resizing && !Zoomed()) {
        const SX_Size size = shown->size();
        const QSize base = m_resizeBase.isEmpty() ? QSize(size.width, size.height) : m_resizeBase;
        const int percent = int(std::lround(double(drawingArea().width()) * drawingArea().height() * 100 /
                                            (double(base.width()) * base.height())));
        // At 100% nothing has been resized yet (the window came back to its normal size): the
        // title keeps the run's outcome.
        if (percent != 100) {
            SetTitle(MiscMsg::TitleResizing, percent);
            return;
        }
    }
    if (m_showsResizing) {
        m_showsResizing = false;
        ShowTitle(m_runTitle);
    }
}

void SX_RunView::RunAtNewSizeLater() {
    if (m_newSizeRunPending) return;
    m_newSizeRunPending = true;
    QTimer::singleShot(0, this, [this] {
        m_newSizeRunPending = false;
        // Unless a run started meanwhile; a busy run thread beeps.
        if (!RunInProgress()) StartRun();
    });
}

void SX_RunView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    m_ink->Layout();
    UpdateScrollBars();
    const QWidget* frame = window() == this ? this : parentWidget();
    const bool normalSize = frame && !(frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    const bool resizing = normalSize && !RunInProgress() && m_canvas != nullptr;
    if (resizing && !m_resizing) {
        // The percentage is measured against the part of the drawing the window showed: before
        // a drag, or at the normal size the window came back to from maximised or minimised.
        const QSize shown = m_normalSize && e->oldSize().isValid() ? e->oldSize() : e->size();
        m_resizeBase = shown.boundedTo(QSize(m_canvas->size().width, m_canvas->size().height));
    }
    m_resizing = resizing;
    m_normalSize = normalSize;
}

// ---- zoom

bool SX_RunView::CanZoom() const {
    return shownImage() != nullptr;
}

void SX_RunView::SetZoom(double zoom, bool fit) {
    m_zoom = zoom;
    m_fit = fit;
    UpdateScrollBars();
    update();
}

void SX_RunView::ZoomStep(double zoom) {
    // Keys zoom about the middle of what the window shows.
    const QSize area = drawingArea();
    ZoomAbout(zoom, false, QPointF(area.width() / 2.0, area.height() / 2.0), true);
}

double SX_RunView::NextZoom(double now, int direction) {
    if (direction > 0) {
        for (double step : kZoomSteps)
            if (step > now + kZoomSlack) return step;
        return std::max(now, kZoomSteps[std::size(kZoomSteps) - 1]);
    }
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < now - kZoomSlack) return *it;
    return std::min(now, kZoomSteps[0]);
}

void SX_RunView::ZoomIn() {
    ZoomStep(NextZoom(zoom(), 1));
}

void SX_RunView::ZoomOut() {
    ZoomStep(NextZoom(zoom(), -1));
}

void SX_RunView::ZoomReset() {
    SetZoom(1.0, false);
}

void SX_RunView::setFitToWindow(bool fit) {
    SetZoom(m_zoom, fit);
}

// ---- input for the running program

void SX_RunView::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (!RunInProgress() || text.isEmpty()) return QWidget::keyPressEvent(e);
    const std::string bytes = TextFromQString(text.left(1));
    m_host.runThread().input().lastKey = int((unsigned char)bytes[0]);
}

void SX_RunView::StoreMouseButtons(QMouseEvent* e) {
    // Bit 0 the left button, bit 1 the right one.
    if (RunInProgress()) m_host.runThread().input().mouseButtons = int(e->buttons()) & 3;
    StorePointer(e->position());
}

void SX_RunView::StorePointer(QPointF at) {
    // A zoomed window still gives the program the pixel of its drawing.
    const SX_SharedImage* shown = shownImage();
    if (Zoomed() && shown) {
        const SX_Size size = shown->size();
        const QRect place = DrawingPlace(QSize(size.width, size.height));
        at = QPointF((at.x() - place.x()) * size.width / place.width(),
                     (at.y() - place.y()) * size.height / place.height());
    }
    m_pointerX = int(std::floor(at.x()));
    m_pointerY = int(std::floor(at.y()));
}

bool SX_RunView::Scrolls() const {
    return m_hBar->isVisibleTo(this) || m_vBar->isVisibleTo(this);
}

void SX_RunView::mousePressEvent(QMouseEvent* e) {
    if (!RunInProgress() && m_ink->MousePress(e, DrawingPixelAt(e->position()))) return;
    // A scrolling drawing is dragged with the middle button, or the left one once the run is
    // over (while it runs the left button is the program's).
    const bool drag = e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && !RunInProgress());
    if (drag && Scrolls()) {
        m_dragFrom = e->position();
        m_dragScroll = QPoint(m_hBar->value(), m_vBar->value());
        setCursor(Qt::ClosedHandCursor);
    }
    StoreMouseButtons(e);
}

void SX_RunView::wheelEvent(QWheelEvent* e) {
    const QPoint steps = e->angleDelta() / 120;
    if (e->modifiers() & Qt::ControlModifier) {
        if (!CanZoom() || steps.y() == 0) return e->accept();
        // Ctrl+wheel zooms about the pointer, by the steps of Zoom In and Zoom Out.
        const double to = NextZoom(zoom(), steps.y());
        ZoomAbout(to, false, e->position());
        return e->accept();
    }
    if (!Scrolls()) return QWidget::wheelEvent(e);
    // Shift or a sideways wheel scrolls across.
    const bool across = (e->modifiers() & Qt::ShiftModifier) || steps.x() != 0;
    QScrollBar* bar = across ? m_hBar : m_vBar;
    const int by = across && steps.x() != 0 ? steps.x() : steps.y();
    bar->setValue(bar->value() - by * 3 * bar->singleStep());
    update();
    e->accept();
}
void SX_RunView::mouseReleaseEvent(QMouseEvent* e) {
    if (m_dragFrom) {
        m_dragFrom.reset();
        unsetCursor();
    }
    StoreMouseButtons(e);
}
void SX_RunView::mouseDoubleClickEvent(QMouseEvent* e) {
    StoreMouseButtons(e);
}

void SX_RunView::mouseMoveEvent(QMouseEvent* e) {
    if (m_dragFrom) {
        const QPointF moved = e->position() - *m_dragFrom;
        m_hBar->setValue(m_dragScroll.x() - int(std::lround(moved.x())));
        m_vBar->setValue(m_dragScroll.y() - int(std::lround(moved.y())));
        update();
    }
    StorePointer(e->position());
    if (!RunInProgress()) m_ink->MouseMove(e, DrawingPixelAt(e->position()));
}

void SX_RunView::contextMenuEvent(QContextMenuEvent* e) {
    // A running program has the right button to itself.
    if (RunInProgress()) return;
    QMenu menu(this);
    QAction* which = menu.addAction(tr("&Which Statement Drew This?"));
    which->setCheckable(true);
    which->setChecked(m_ink->whichMode());
    QAction* timeline = menu.addAction(tr("Drawing &Timeline"));
    timeline->setCheckable(true);
    timeline->setChecked(m_ink->timelineShown());
    QAction* describe = menu.addAction(tr("Des&cribe Drawing..."));
    which->setEnabled(m_ink->ready());
    timeline->setEnabled(m_ink->ready());
    describe->setEnabled(m_ink->ready());
    menu.addSeparator();
    QAction* animation = menu.addAction(tr("Export &Animation..."));
    animation->setEnabled(CanvasShown());
    QAction* chosen = menu.exec(e->globalPos());
    if (chosen == which) m_ink->setWhichMode(!m_ink->whichMode());
    if (chosen == timeline) m_ink->setTimelineShown(!m_ink->timelineShown());
    if (chosen == describe) ShowDrawingDescription(*this);
    if (chosen == animation) ExportAnimation(*this);
    m_host.RunStateChanged();
}

std::optional<SX_Point> SX_RunView::DrawingPixelAt(QPointF at) const {
    const SX_SharedImage* shown = shownImage();
    if (!shown) return std::nullopt;
    const SX_Size size = shown->size();
    const QRect place = DrawingPlace(QSize(size.width, size.height));
    if (place.isEmpty() || !place.contains(at.toPoint())) return std::nullopt;
    const int x = int(std::floor((at.x() - place.left()) * size.width / place.width()));
    const int y = int(std::floor((at.y() - place.top()) * size.height / place.height()));
    return SX_Point{std::clamp(x, 0, size.width - 1), std::clamp(y, 0, size.height - 1)};
}

SX_Point SX_RunView::pointerPosition() const {
    return {m_pointerX.load(), m_pointerY.load()};
}
