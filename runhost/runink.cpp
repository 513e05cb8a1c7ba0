// The drawing history in the RUN window: lookups, outlines and the timeline.

#include "runhost/runink.h"

#include "core/wholefile.h"
#include "engine/inkreplay.h"
#include "engine/runhost_iface.h"
#include "lang/program.h"
#include "platform/textcodec.h"
#include "platform/theme.h"
#include "runhost/rundoc.h"
#include "runhost/runview.h"
#include "runhost/runwindowhost.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

// Primitives a second at the speeds offered besides the drawing's own (the default).
constexpr int kSpeeds[] = {10, 100, 1000, 10000};
// This makes 25 ticks a second. At 10 primitives a second one tick is worth 0.4 of a primitive, so
// Tick works from elapsed time and not from a count per tick.
constexpr int kTickMs = 40;
// A timeline button's standard image.
constexpr const char* kIconProperty = "standardIcon";
// The default speed plays a whole drawing in about this long, within these bounds.
constexpr double kWholeDrawingSeconds = 5;
constexpr int kLeastDefaultSpeed = 10;
constexpr int kMostDefaultSpeed = 1000;
// Long enough for the edit window to have taken the selection (and opened a library).
constexpr int kStatusDelayMs = 150;

// Statement texts of sources other than the program: library files, read as they are now.
std::optional<std::string> ReadFileText(const std::string& name) {
    std::string text;
    // An empty name or one starting with '>' is not tried as a file; like a failed read, it gives
    // no text.
    if (name.empty() || name.starts_with('>') || !ReadRegularFile(name, kMaxProgramFileBytes, text).ok)
        return std::nullopt;
    return text;
}

} // namespace

// ---- the timeline bar

SX_InkTimeline::SX_InkTimeline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drawingTimeline"));
    setAccessibleName(tr("Drawing Timeline"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto button = [&](QStyle::StandardPixmap icon, const QString& tip, const char* name) {
        auto* b = new QToolButton(this);
        // The icon's number stays with the button so that ShowIcon can draw it again after a theme
        // change, and so that setPlaying can swap play for pause.
        b->setProperty(kIconProperty, int(icon));
        ShowIcon(b);
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        row->addWidget(b);
        return b;
    };
    m_start = button(QStyle::SP_MediaSkipBackward, tr("Back to the start"), "timelineStart");
    m_back = button(QStyle::SP_MediaSeekBackward, tr("One primitive back"), "timelineBack");
    m_playButton = button(QStyle::SP_MediaPlay, tr("Play"), "timelinePlay");
    m_forward = button(QStyle::SP_MediaSeekForward, tr("One primitive forward"), "timelineForward");
    m_end = button(QStyle::SP_MediaSkipForward, tr("To the end"), "timelineEnd");
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("timelineSlider"));
    m_slider->setAccessibleName(tr("Drawing step"));
    row->addWidget(m_slider, 1);
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("timelineSpeed"));
    m_speed->setToolTip(tr("Primitives a second"));
    m_speed->setAccessibleName(tr("Playback speed"));
    // Item 0 is the drawing's own speed. Its text and value are placeholders until setRange fills
    // them in.
    m_speed->addItem(QString(), DefaultSpeed(0));
    for (int speed : kSpeeds)
        m_speed->addItem(tr("%1/s").arg(speed), speed);
    // Played from where it stands at the new speed.
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this] {
        // Without a new start, the time already played would be counted at the new speed: 10
        // seconds at 10/s are 100 primitives, but after a switch to 1000/s they would count as
        // 10000.
        if (playing()) StartPlayClock();
    });
    row->addWidget(m_speed);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("timelineLabel"));
    row->addWidget(m_label);
    connect(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed, this, [this] {
        for (QToolButton* b : {m_start, m_back, m_playButton, m_forward, m_end})
            ShowIcon(b);
    });
    m_play.setInterval(kTickMs);
    connect(&m_play, &QTimer::timeout, this, &SX_InkTimeline::Tick);
    connect(m_start, &QToolButton::clicked, this, [this] { setPosition(m_first); });
    connect(m_end, &QToolButton::clicked, this, [this] { setPosition(m_total); });
    connect(m_back, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(m_forward, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_playButton, &QToolButton::clicked, this, [this] { setPlaying(!playing()); });
    // Buttons, playback and the user's hand all move the slider, so this one handler updates the
    // label and tells the window. Qt calls it just when the value changes; setting the same
    // position again does nothing.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_label->setText(tr("%1 of %2").arg(m_first + size_t(value)).arg(m_total));
        // Moved by hand while playing: play on from there.
        if (playing() && !m_ticking) StartPlayClock();
        emit positionChanged(m_first + size_t(value));
    });
}

void SX_InkTimeline::ShowIcon(QToolButton* button) {
    const auto icon = QStyle::StandardPixmap(button->property(kIconProperty).toInt());
    button->setIcon(
        SX_Theme::Current().IconOnGround(style()->standardIcon(icon), button->iconSize().width()));
}

int SX_InkTimeline::DefaultSpeed(size_t primitives) {
    // 2000 primitives give 400 a second. 20 would give 4, raised to 10; 30000 would give 6000,
    // lowered to 1000, so that drawing plays for 30 seconds.
    const double speed = std::round(double(primitives) / kWholeDrawingSeconds);
    return int(std::clamp(speed, double(kLeastDefaultSpeed), double(kMostDefaultSpeed)));
}

int SX_InkTimeline::speed() const {
    return m_speed->currentData().toInt();
}

void SX_InkTimeline::setRange(size_t first, size_t total, size_t position) {
    m_first = first;
    m_total = total;
    // The differences here are unsigned, so first must not exceed total.
    const int fitted = DefaultSpeed(total - first);
    m_speed->setItemData(0, fitted);
    m_speed->setItemText(0, tr("%1/s").arg(fitted));
    // With the slider's signals blocked, a new range does not reach SX_RunInk as a position to
    // show. The label's text is therefore set by hand below.
    const QSignalBlocker block(m_slider);
    m_slider->setRange(0, int(total - first));
    m_slider->setPageStep(std::max(1, int((total - first) / 20)));
    m_slider->setValue(int(std::clamp(position, first, total) - first));
    m_label->setText(tr("%1 of %2").arg(position).arg(total));
}

size_t SX_InkTimeline::position() const {
    return m_first + size_t(m_slider->value());
}

void SX_InkTimeline::setPosition(size_t position) {
    // With m_first 500 and m_total 800, position 620 is slider value 120, and position 300 is
    // raised to 500, value 0.
    m_slider->setValue(int(std::clamp(position, m_first, m_total) - m_first));
}

void SX_InkTimeline::setPlaying(bool playing) {
    // Play pressed at the end starts over. This comes before StartPlayClock, which takes the
    // current position as its starting point.
    if (playing && position() >= m_total) setPosition(m_first);
    if (playing) {
        StartPlayClock();
        m_play.start();
    } else
        m_play.stop();
    m_playButton->setProperty(kIconProperty, int(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    ShowIcon(m_playButton);
    m_playButton->setToolTip(playing ? tr("Pause") : tr("Play"));
    m_playButton->setAccessibleName(m_playButton->toolTip());
}

void SX_InkTimeline::setStatus(const QString& text) {
    setToolTip(text);
}

void SX_InkTimeline::Step(long long by) {
    // Playback stops first, or the next tick would put the slider back where the clock says.
    setPlaying(false);
    // Signed arithmetic lets a step back from 0 become -1 and be raised to m_first; as a size_t it
    // would wrap round and land at the end.
    const long long to =
        std::clamp<long long>((long long)position() + by, (long long)m_first, (long long)m_total);
    setPosition(size_t(to));
}

void SX_InkTimeline::StartPlayClock() {
    // Start position and clock belong together: Tick adds the time on the clock to m_playFrom, so
    // both are renewed at once.
    m_playFrom = position();
    m_playClock.start();
}

void SX_InkTimeline::Tick() {
    // Counted from the clock, so slow speeds keep their pace between ticks and late ticks catch up.
    const size_t played = size_t(double(speed()) * double(m_playClock.elapsed()) / 1000);
    // At 100 a second, 250 ms after starting at position 40, this is 40 + 25 = 65.
    const size_t next = std::min(m_total, m_playFrom + played);
    // Tells the slider's handler that playback made the move. Otherwise it would restart the clock
    // and lose the part of a primitive not yet shown: at 10/s, a step seen after 120 ms would drop
    // 20 ms.
    m_ticking = true;
    setPosition(next);
    m_ticking = false;
    if (next >= m_total) setPlaying(false);
}

// ---- the RUN window's use of the record

SX_RunInk::SX_RunInk(SX_RunView& view, SX_RunWindowHost& host, SX_RunDoc& doc)
    : QObject(&view), m_view(view), m_host(host), m_doc(doc),
      m_record([&doc](const std::string& name) -> std::optional<std::string> {
          const SX_Program* program = doc.program();
          // The program's own text comes from the document, not from disk; other names are read as
          // files. The document is held by reference, so it must outlive the record.
          if (program && program->sourceName && *program->sourceName == name) return doc.programText();
          return ReadFileText(name);
      }) {
    m_outlineTimer.setSingleShot(true);
    connect(&m_outlineTimer, &QTimer::timeout, this, [this] {
        m_outline.clear();
        m_view.update();
    });
}

SX_RunInk::~SX_RunInk() {
    // The thread works on m_record, and destroying a std::thread that is still joinable ends the
    // process.
    StopPreparing();
}

void SX_RunInk::StopPreparing() {
    // KeepSnapshots is given this flag. After the join, m_prepared is touched by this thread alone
    // and can be dropped.
    m_stopPreparing = true;
    if (m_preparer.joinable()) m_preparer.join();
    m_prepared.reset();
}

SX_InkRecord* SX_RunInk::BeginRun() {
    // Must come before the record is handed out, since the preparing thread reads what the new run
    // will write.
    StopPreparing();
    // From here until RunEnded, lookups, painting and mouse handling turn away, because the run
    // thread owns the record.
    m_ready = false;
    m_replay.reset();
    m_replaying = false;
    m_current.reset();
    m_hovered.reset();
    m_hoveredCoarse = false;
    m_outline.clear();
    // Clearing comes before the waiting target is taken over, or it would be wiped at once. The
    // exchange empties m_nextTarget, so a target serves one run.
    m_grade.Clear();
    if (m_nextTarget) m_grade.setTarget(*std::exchange(m_nextTarget, std::nullopt));
    if (m_timeline) {
        m_timeline->setPlaying(false);
        m_timeline->setEnabled(false);
    }
    return &m_record;
}

void SX_RunInk::RunEnded(const std::string& outcome) {
    m_ready = true;
    if (m_grade.active()) {
        m_grade.Compare(m_record, outcome);
        m_host.ShowStatus(m_grade.Summary());
        m_view.update();
    }
    // StopPreparing left the stop flag set, so both flags are reset before the new thread can look
    // at them.
    m_stopPreparing = false;
    m_prepareDone = false;
    // Assigning to a thread that is still joinable would end the process, so each call needs the
    // StopPreparing of a BeginRun before it.
    m_preparer = std::thread([this] {
        auto replay = std::make_unique<SX_InkReplay>(m_record);
        replay->KeepSnapshots(m_stopPreparing);
        m_prepared = std::move(replay);
        // Set last: whoever sees the flag may join without a long wait and find m_prepared filled.
        m_prepareDone = true;
    });
    if (m_timeline) {
        m_timeline->setEnabled(true);
        m_timeline->setRange(m_record.coarse(), m_record.total(), m_record.total());
    }
}

SX_SourceRange SX_RunInk::RangeOf(std::uint32_t statement) const {
    const SX_InkStatement& s = m_record.statement(statement);
    return {s.sourceName, s.from, s.to, s.line};
}

bool SX_RunInk::ShowWhichStatement(SX_Point pixel) {
    if (!m_ready) return false;
    const std::optional<size_t> hit = m_record.HitTest(pixel);
    if (!hit) {
        // A miss among the kept primitives may still be a pixel drawn by steps no longer kept, so
        // the two cases get different messages.
        m_host.ShowStatus(m_record.CoarseAt(pixel) ? CoarseText() : tr("Nothing was drawn there"));
        return false;
    }
    ShowStatementOf(*hit);
    return true;
}

void SX_RunInk::ShowStatementOf(size_t at) {
    const QString text = TextToQString(m_record.Describe(at));
    const std::vector<std::uint32_t> chain = m_record.Chain(at);
    // The front of the chain names the statement to select. With an empty chain the edit window is
    // left alone, while the status text and the outline still appear.
    if (!chain.empty()) m_host.ShowSourceBeside(RangeOf(m_record.context(chain.front()).statement));
    // After the selection, whose caret names its keyword in the status bar too.
    QTimer::singleShot(kStatusDelayMs, this, [this, text] { m_host.ShowStatus(text); });
    m_outline = {at};
    // Starting a running timer begins its time anew, so a new outline gets its full span even when
    // it replaces another.
    m_outlineTimer.start(kOutlineMs);
    m_view.update();
}

void SX_RunInk::CheckAgainst(SX_GradeTarget target) {
    if (m_view.RunInProgress())
        m_grade.setTarget(std::move(target));
    else
        m_nextTarget = std::move(target);
}

bool SX_RunInk::ShowDrawnBy(const std::string& sourceName, int from, int to) {
    if (!m_ready) return false;
    // An empty result also takes away the outline of an earlier lookup.
    m_outline = m_record.DrawnBy(sourceName, from, to);
    m_outlineTimer.start(kOutlineMs);
    m_view.update();
    m_host.ShowStatus(m_outline.empty()
                          ? tr("This line drew nothing in the last run")
                          : tr("This line drew %n primitive(s)", nullptr, int(m_outline.size())));
    return !m_outline.empty();
}

void SX_RunInk::setWhichMode(bool on) {
    m_whichMode = on;
    m_view.setCursor(on ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    if (on) m_host.ShowStatus(tr("Click the drawing to find the statement that drew it"));
}

bool SX_RunInk::timelineShown() const {
    // isVisible() is also false while the window around the bar is hidden, whatever was last
    // chosen.
    return m_timeline && m_timeline->isVisible();
}

void SX_RunInk::setTimelineShown(bool shown) {
    if (!shown) {
        if (m_timeline) m_timeline->hide();
        m_view.ReserveBottom(0);
        // Dropping the replay state brings the canvas back. The bar itself is kept and used again
        // at the next showing.
        m_replaying = false;
        m_current.reset();
        m_view.update();
        return;
    }
    if (!m_timeline) {
        m_timeline = new SX_InkTimeline(&m_view);
        connect(m_timeline, &SX_InkTimeline::positionChanged, this, &SX_RunInk::ShowPosition);
    }
    m_timeline->setEnabled(m_ready);
    if (m_ready)
        m_timeline->setRange(m_record.coarse(), m_record.total(), m_record.total());
    else
        m_timeline->setRange(0, 0, 0);
    m_view.ReserveBottom(m_timeline->sizeHint().height());
    Layout();
    m_timeline->show();
    m_timeline->raise();
}

void SX_RunInk::Layout() {
    if (!m_timeline) return;
    const int height = m_timeline->sizeHint().height();
    m_timeline->setGeometry(0, m_view.height() - height, m_view.width(), height);
}

void SX_RunInk::ShowPosition(size_t position) {
    if (!m_ready) return;
    // Takes over the prepared replay, replacing one made below in the meantime. After the join the
    // thread is no longer joinable, so this happens once a run.
    if (m_prepareDone && m_preparer.joinable()) {
        m_preparer.join();
        m_replay = std::move(m_prepared);
    }
    // Asked before the thread is done: this position is drawn from the start here.
    if (!m_replay) m_replay = std::make_unique<SX_InkReplay>(m_record);
    // At the end position the canvas already holds the whole picture, so no replay image is
    // needed.
    m_replaying = position < m_record.total();
    // The copy has its own pixels, so later work of the replay on its image cannot change what is
    // being shown.
    if (m_replaying) m_replayImage = m_replay->At(position).copy();
    m_current.reset();
    if (position > m_record.coarse()) {
        // A position counts the primitives drawn so far, so the latest is one less: position 5
        // marks primitive 4. At the first kept position no kept primitive is drawn yet and nothing
        // is marked.
        m_current = position - 1;
        const std::vector<std::uint32_t> chain = m_record.Chain(*m_current);
        if (!chain.empty()) m_host.HighlightSource(RangeOf(m_record.context(chain.front()).statement));
        m_host.ShowStatus(TextToQString(m_record.Describe(*m_current)));
        m_timeline->setStatus(TipOf(*m_current));
    } else if (position > 0) {
        m_host.ShowStatus(
            tr("The first %1 steps are no longer kept, only the picture they left").arg(m_record.coarse()));
    }
    m_view.update();
}

QString SX_RunInk::TipOf(size_t at) const {
    QString tip = TextToQString(m_record.Describe(at));
    const std::string values = m_record.LoopValues(at);
    if (!values.empty()) tip += QLatin1Char('\n') + TextToQString(values);
    return tip;
}

QString SX_RunInk::CoarseText() const {
    return tr("One of the first %1 steps drew this; they are no longer kept").arg(m_record.coarse());
}

const QImage* SX_RunInk::replayImage() const {
    // The pointer is to a member whose picture the next ShowPosition may replace, so callers
    // should ask again at each painting.
    return m_replaying && timelineShown() ? &m_replayImage : nullptr;
}

void SX_RunInk::Paint(QPainter& painter, const QRect& place, QSize imageSize) const {
    if (!m_ready || imageSize.isEmpty()) return;
    const double sx = double(place.width()) / imageSize.width();
    const double sy = double(place.height()) / imageSize.height();
    auto mark = [&](size_t i, const QColor& colour) {
        const SX_Rect b = m_record.bounds(i);
        const QRectF r(place.left() + b.left * sx, place.top() + b.top * sy, b.width() * sx, b.height() * sy);
        painter.setPen(QPen(colour, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // A box around a slanted line would take in much that the line did not draw, so a line
        // gets a translucent band along its length.
        if (m_record.at(i).op() == SX_InkOp::Line) {
            const SX_InkPrimitive& p = m_record.at(i);
            // The band is the line's width plus 4, scaled, and at least 4: width 1 gives 10 at
            // scale 2, and at scale 0.5 the 2.5 is raised to 4.
            painter.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 140),
                                std::max(4.0, (m_record.state(i).line.width + 4) * sx), Qt::SolidLine,
                                Qt::RoundCap));
            painter.drawLine(QPointF(place.left() + (p.ax + 0.5) * sx, place.top() + (p.ay + 0.5) * sy),
                             QPointF(place.left() + (p.bx + 0.5) * sx, place.top() + (p.by + 0.5) * sy));
        } else {
            painter.drawRect(r.adjusted(-1, -1, 1, 1));
        }
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (size_t i : m_outline)
        mark(i, QColor(255, 0, 200));
    if (m_current && timelineShown()) mark(*m_current, QColor(0, 160, 255));
    painter.restore();
    // The comparison judges the whole run, so its overlay is left out while an earlier position is
    // shown.
    if (!replayImage()) m_grade.Paint(painter, place, imageSize);
}

bool SX_RunInk::MousePress(QMouseEvent* e, std::optional<SX_Point> pixel) {
    if (!m_ready || e->button() != Qt::LeftButton) return false;
    // An extra stroke answers a plain click, without the pointer mode or Ctrl, and so is tried
    // first. ExtraAt gives a position in the record, which is what ShowStatementOf takes.
    if (const std::optional<size_t> extra = pixel ? m_grade.ExtraAt(*pixel) : std::nullopt) {
        ShowStatementOf(*extra);
        return true;
    }
    if (!m_whichMode && !(e->modifiers() & Qt::ControlModifier)) return false;
    if (pixel)
        ShowWhichStatement(*pixel);
    else
        m_host.ShowStatus(tr("Nothing was drawn there"));
    // The click counts as taken even when nothing was found, because the user was asking about the
    // drawing.
    return true;
}

void SX_RunInk::MouseMove(QMouseEvent* e, std::optional<SX_Point> pixel) {
    if (!m_ready || !m_whichMode) return;
    const std::optional<size_t> hit = pixel ? m_record.HitTest(*pixel) : std::nullopt;
    const bool coarse = !hit && pixel && m_record.CoarseAt(*pixel);
    // Moves within the same primitive stop here, so the description and loop values are not
    // fetched again for each mouse event. The coarse flag is compared too, since both a coarse
    // pixel and an empty one have no hit.
    if (hit == m_hovered && coarse == m_hoveredCoarse) return;
    m_hovered = hit;
    m_hoveredCoarse = coarse;
    if (hit)
        QToolTip::showText(e->globalPosition().toPoint(), TipOf(*hit), &m_view);
    else if (coarse)
        QToolTip::showText(e->globalPosition().toPoint(), CoarseText(), &m_view);
    else
        QToolTip::hideText();
}
