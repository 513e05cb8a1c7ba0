/*
 * Grades a finished run's strokes against a target, paints the differences over the drawing and
 * finds the extra stroke under a click. Compare needs a target set beforehand; it reads the record
 * into m_drawing and the verdict into m_result, from which the summary, the overlay and the
 * picking then work. Indices of missing strokes in the result count in the target's drawing and
 * those of extra strokes in m_drawing, so both must stay unchanged for as long as the result is
 * used.
 */
#include "runhost/rungrade.h"

#include "engine/inkrecord.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// How near a click must come to an extra stroke to pick it, in pixels of the drawing.
constexpr double kPickDistance = 4;

QColor Colour(unsigned rgb) {
    return QColor::fromRgb(QRgb(rgb));
}

// The stroke's outline, or its path, in pixels of the drawing.
QPainterPath PathOf(const SX_GradeStroke& s) {
    QPainterPath path;
    if (s.kind == SX_GradeStroke::Kind::Text) {
        path.addRect(QRectF(QPointF(s.box[0], s.box[1]), QPointF(s.box[2], s.box[3])));
        return path;
    }
    for (size_t i = 0; i < s.points.size(); ++i) {
        // Half a pixel moves the point to its pixel's centre: (10, 20) becomes (10.5, 20.5).
        // ExtraAt shifts the click alike, so the two can be compared.
        const QPointF p(s.points[i].x + 0.5, s.points[i].y + 0.5);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    // Closing adds the edge back to the first point, which Near then measures like the others.
    if (s.kind == SX_GradeStroke::Kind::Fill) path.closeSubpath();
    return path;
}

bool Near(const SX_GradeStroke& s, QPointF p) {
    const QPainterPath path = PathOf(s);
    // Lines and arcs are left out because contains() treats an open path as closed, so a click in
    // the hollow of an arc would count as a hit.
    if (s.kind != SX_GradeStroke::Kind::Line && s.kind != SX_GradeStroke::Kind::Arc && path.contains(p))
        return true;
    for (int i = 0; i + 1 < path.elementCount(); ++i)
        if (SegmentDistance({p.x(), p.y()}, {path.elementAt(i).x, path.elementAt(i).y},
                            {path.elementAt(i + 1).x, path.elementAt(i + 1).y}) <= kPickDistance)
            return true;
    return false;
}

} // namespace

void SX_RunGrade::Clear() {
    m_target.reset();
    m_drawing = {};
    m_result = {};
    m_compared = false;
}

void SX_RunGrade::Compare(const SX_InkRecord& record, const std::string& outcome) {
    if (!m_target) return;
    m_drawing = {};
    m_result = {};
    m_result.run.outcome = outcome;
    // A record that cannot be read is passed on as a null drawing, and the outcome is still graded
    // and marked as compared.
    const bool drew = ReadInkRecord(QByteArray::fromStdString(record.ToJson()), &m_drawing);
    ::Compare(*m_target, drew ? &m_drawing : nullptr, m_target->threshold, &m_result);
    m_compared = true;
}

QString SX_RunGrade::Summary() const {
    int missing = 0;
    for (const SX_GradeProblem& p : m_result.problems)
        missing += p.kind == "missing";
    return QString::asprintf("Check: %.1f %% (%s at %.0f %%), %d of %d strokes as in the target, %d missing, "
                             "%d extra",
                             m_result.score, m_result.pass ? "pass" : "fail", m_result.threshold,
                             m_result.matched, m_result.expected, missing, int(m_result.extraStrokes.size()));
}

void SX_RunGrade::Paint(QPainter& painter, const QRect& place, QSize imageSize) const {
    if (!m_compared || imageSize.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(place.topLeft());
    painter.scale(double(place.width()) / imageSize.width(), double(place.height()) / imageSize.height());
    painter.setBrush(Qt::NoBrush);
    QPen missing(Colour(kMissingColour), 2, Qt::DashLine);
    // Cosmetic pens keep their width on the screen whatever the scale set above.
    missing.setCosmetic(true);
    painter.setPen(missing);
    for (const SX_GradeProblem& p : m_result.problems)
        if (p.kind == "missing" && p.stroke >= 0)
            painter.drawPath(PathOf(m_target->drawing.strokes[size_t(p.stroke)]));
    QPen extra(Colour(kExtraColour), 3, Qt::SolidLine, Qt::RoundCap);
    extra.setCosmetic(true);
    painter.setPen(extra);
    for (int i : m_result.extraStrokes)
        painter.drawPath(PathOf(m_drawing.strokes[size_t(i)]));
    painter.restore();
}

std::optional<size_t> SX_RunGrade::ExtraAt(SX_Point pixel) const {
    if (!m_compared) return std::nullopt;
    const QPointF p(pixel.x + 0.5, pixel.y + 0.5);
    // The last drawn is on top.
    for (auto it = m_result.extraStrokes.rbegin(); it != m_result.extraStrokes.rend(); ++it) {
        const SX_GradeStroke& s = m_drawing.strokes[size_t(*it)];
        // The answer is the stroke's position in the record, not its index here. A stroke with a
        // negative position has none to give, so the search goes on to those beneath it.
        if (s.primitive >= 0 && Near(s, p)) return size_t(s.primitive);
    }
    return std::nullopt;
}
