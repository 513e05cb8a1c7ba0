#pragma once
// SX_RunInk: what a RUN window does with the drawing history of its last run. It hands the
// run its record, answers "which statement drew this?" for a pixel (Ctrl+click, or the pointer
// mode with its tooltip), outlines what a statement drew, and plays the drawing back on the
// timeline bar at the foot of the window. Everything here works on a finished run only: the run
// thread writes the record until the run ends.

#include "engine/inkrecord.h"
#include "runhost/rungrade.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QSlider;
class QToolButton;
class SX_InkReplay;
class SX_RunDoc;
class SX_RunView;
class SX_RunWindowHost;
struct SX_SourceRange;

// The bar under the drawing: go to start, step back, play or pause, step forward, go to end,
// the position slider, the speed and where it stands.
class SX_InkTimeline : public QWidget {
    Q_OBJECT
public:
    explicit SX_InkTimeline(QWidget* parent);
    // The speed a timeline of [primitives] starts at, in primitives a second: the whole drawing
    // in about five seconds, neither crawling nor flashing by.
    static int DefaultSpeed(size_t primitives);
    // The speed chosen, in primitives a second.
    int speed() const;
    // Shows positions [first]..[total] at [position]: the record's kept steps, after the
    // picture of those it no longer keeps.
    void setRange(size_t first, size_t total, size_t position);
    size_t position() const;
    void setPosition(size_t position);
    bool playing() const { return m_play.isActive(); }
    void setPlaying(bool playing);
    void setStatus(const QString& text);

signals:
    void positionChanged(size_t position);

private:
    // Shows [button]'s standard image on the theme's ground.
    void ShowIcon(QToolButton* button);
    void Step(long long by);
    void Tick();
    void StartPlayClock();

    QToolButton* m_start;
    QToolButton* m_back;
    QToolButton* m_playButton;
    QToolButton* m_forward;
    QToolButton* m_end;
    QSlider* m_slider;
    QComboBox* m_speed;
    QLabel* m_label;
    QTimer m_play;
    QElapsedTimer m_playClock; // since playing started at m_playFrom
    size_t m_playFrom = 0;
    bool m_ticking = false;
    // The slider counts from m_first, so that its int holds the position however long the run.
    size_t m_first = 0;
    size_t m_total = 0;
};

class SX_RunInk : public QObject {
    Q_OBJECT
public:
    // How long an outline stays.
    static constexpr int kOutlineMs = 1500;

    SX_RunInk(SX_RunView& view, SX_RunWindowHost& host, SX_RunDoc& doc);
    ~SX_RunInk() override;

    // The record for a run starting in the window (null when recording is off); the timeline,
    // outline and replay of the last run go.
    SX_InkRecord* BeginRun();
    // The run has ended with [outcome] ("finished", "halted", "stopped"): the record may be read.
    void RunEnded(const std::string& outcome);
    // Compares the run just started, or the next one to start, with [target] when it ends: the
    // overlay shows what differs,
    // a click on an extra stroke selects its statement, the status bar gives the summary.
    void CheckAgainst(SX_GradeTarget target);
    const SX_RunGrade& grade() const { return m_grade; }
    const SX_InkRecord& record() const { return m_record; }
    // The record's ceiling for the runs to come (tests).
    void setCeiling(size_t bytes) { m_record.setCeiling(bytes); }
    // The record holds a finished run of the window.
    bool ready() const { return m_ready; }

    // The primitive under [pixel] of the drawing, its description, and its statement selected in
    // its edit window and named in the status bar; false when nothing drew there.
    bool ShowWhichStatement(SX_Point pixel);
    // Outlines what the statement(s) of [sourceName] with characters in [from, to] drew in the
    // last run, for a moment; false when they drew nothing.
    bool ShowDrawnBy(const std::string& sourceName, int from, int to);
    // The pointer mode "Which statement drew this?": a click answers, hovering shows a tooltip.
    bool whichMode() const { return m_whichMode; }
    void setWhichMode(bool on);
    // The timeline bar.
    bool timelineShown() const;
    void setTimelineShown(bool shown);

    // The image to show instead of the canvas (a timeline position short of the end), or null.
    const QImage* replayImage() const;
    // Paints the outline and the current primitive's mark over the drawing placed at [place]
    // (the drawing's pixels scaled into it).
    void Paint(QPainter& painter, const QRect& place, QSize imageSize) const;
    // A mouse event over the view, at [pixel] of the drawing (none outside it); true when taken.
    bool MousePress(QMouseEvent* e, std::optional<SX_Point> pixel);
    void MouseMove(QMouseEvent* e, std::optional<SX_Point> pixel);
    // Keeps the timeline bar at the foot of the view.
    void Layout();

private:
    void ShowPosition(size_t position);
    // The tooltip of primitive [at]: its description, and the values of its loops' variables
    // on a line of their own.
    QString TipOf(size_t at) const;
    // What the status says of a pixel that only steps no longer kept drew.
    QString CoarseText() const;
    SX_SourceRange RangeOf(std::uint32_t statement) const;
    // Selects the statement that drew the record's primitive [at] and names it in the status bar.
    void ShowStatementOf(size_t at);

    SX_RunView& m_view;
    SX_RunWindowHost& m_host;
    SX_RunDoc& m_doc;
    SX_InkRecord m_record;
    bool m_ready = false;
    bool m_whichMode = false;
    // Stops and waits for the thread that prepares the replay.
    void StopPreparing();

    std::unique_ptr<SX_InkReplay> m_replay;
    // The replay prepared by a thread of its own once a run has ended: it draws every primitive
    // once, keeping the snapshots, so that every position shows at once afterwards.
    std::unique_ptr<SX_InkReplay> m_prepared;
    std::thread m_preparer;
    std::atomic<bool> m_stopPreparing{false};
    std::atomic<bool> m_prepareDone{false};
    QImage m_replayImage;
    bool m_replaying = false;
    std::optional<size_t> m_current; // the timeline's primitive, marked on the drawing
    QPointer<SX_InkTimeline> m_timeline;
    std::vector<size_t> m_outline;
    QTimer m_outlineTimer;
    std::optional<size_t> m_hovered;
    bool m_hoveredCoarse = false;
    SX_RunGrade m_grade;
    std::optional<SX_GradeTarget> m_nextTarget; // for a run not started yet
};
