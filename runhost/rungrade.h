#pragma once
// SX_RunGrade: a RUN window's comparison of its last run with a target (Run > Check Against
// Target): the comparison, the overlay that shows it, the strokes a click may pick and the
// summary for the status bar.

#include "platform/drawtypes.h"
#include "tools/grading.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class SX_InkRecord;

class SX_RunGrade {
public:
    // The colours of the overlay: what the target has and the run did not draw, and what the run
    // drew that the target lacks.
    static constexpr unsigned kMissingColour = 0xe00000;
    static constexpr unsigned kExtraColour = 0x0050ff;

    // Compares the run about to start with [target] once it ends.
    void setTarget(SX_GradeTarget target) { m_target = std::move(target); }
    // No comparison any more (a run started without one).
    void Clear();
    bool active() const { return m_target.has_value(); }
    // The run has ended with [outcome] ("finished", "halted", "stopped") and [record] may be
    // read: compares it.
    void Compare(const SX_InkRecord& record, const std::string& outcome);
    bool compared() const { return m_compared; }
    const SX_GradeResult& result() const { return m_result; }
    // "Check: 50.0 % (fail at 100 %): 1 of 2 strokes as in the target, 1 missing, 1 extra".
    QString Summary() const;
    // Paints the overlay over the drawing placed at [place] (its pixels scaled into it).
    void Paint(QPainter& painter, const QRect& place, QSize imageSize) const;
    // The record's position of the extra stroke at [pixel] of the drawing, if one is there.
    std::optional<size_t> ExtraAt(SX_Point pixel) const;

private:
    std::optional<SX_GradeTarget> m_target;
    SX_GradeDrawing m_drawing;
    SX_GradeResult m_result;
    bool m_compared = false;
};
