// The drawing context over one open QPainter.
//
// The Qt pens and brushes are made lazily from the state the base class keeps, because pattern
// colours depend on the text and background colours of the moment of drawing. QPainter::setPen
// and setBrush ignore a value equal to the current one, so setting them before every primitive
// costs little and records nothing new in a picture.

#include "platform/desktop/qtdrawtarget.h"

#include "core/budget.h"
#include "core/messages.h"
#include "platform/desktop/qtconvert.h"
#include "platform/desktop/qtfont.h"
#include "platform/desktop/qtimage.h"
#include "platform/desktop/qtraster.h"
#include "platform/desktop/textcodec.h"
#include "platform/raster.h"
#include "platform/recorder.h"
#include "platform/sharedimage.h"
#include "platform/surface.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPicture>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Holds the shared image's lock (when there is one) for one primitive and marks it changed.
template <class Seam> class SX_QtTarget<Seam>::Scope {
public:
    explicit Scope(SX_QtTarget& target) : m_shared(target.m_shared) {
        if (!target.m_open) ShowInternalError("SX_DrawTarget: drawing on a closed target");
        if (m_shared) m_shared->mutex().lock();
        if (target.m_watched && target.m_watched->isShared()) target.Reattach();
    }
    ~Scope() {
        if (!m_shared) return;
        m_shared->MarkDirty();
        m_shared->mutex().unlock();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    SX_SharedImage* m_shared;
};

namespace {

// Widths below this draw one-pixel lines by the walk of raster.cpp.
constexpr int kWideLine = 2;

QRect BoxAround(SX_Point a, SX_Point b, int margin) {
    return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                 QPoint(std::max(a.x, b.x), std::max(a.y, b.y)))
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace

void WalkLine(SX_Point from, SX_Point to, std::vector<QPoint>& out) {
    out.reserve(out.size() + size_t(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    ForEachLinePixel(from, to, QPoint(from.x, from.y), QPoint(1, 0), QPoint(0, 1),
                     [&](QPoint p) { out.push_back(p); });
}

SX_QtDrawTarget::SX_QtDrawTarget(QPaintDevice& device, SX_LineRendering lines) {
    SetLineRendering(lines);
    Begin(device, SX_TextQuality::Smooth);
}

SX_QtPlayer& QtPlayerOf(SX_DrawTarget& target) {
    auto* qt = dynamic_cast<SX_QtPlayer*>(&target);
    if (!qt) ShowInternalError("SX_QtDrawTarget: a target of another back end");
    return *qt;
}

template <class Seam> SX_QtTarget<Seam>::~SX_QtTarget() {
    if (m_open) End();
}

template <class Seam>
void SX_QtTarget<Seam>::Begin(QPaintDevice& device, SX_TextQuality quality, SX_SharedImage* shared) {
    m_shared = shared;
    m_quality = quality;
    {
        std::unique_lock<std::mutex> lock;
        if (m_shared) lock = std::unique_lock(m_shared->mutex());
        Open(device);
    }
    FontChanged();
}

template <class Seam> void SX_QtTarget<Seam>::Close() {
    m_painter.end();
    m_open = false;
    m_rows = {};
}

template <class Seam> void SX_QtTarget<Seam>::Open(QPaintDevice& device) {
    if (!m_painter.begin(&device)) ShowInternalError("SX_DrawTarget::Begin: the device cannot be painted");
    m_open = true;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, m_quality == SX_TextQuality::Smooth);
    m_rows = {};
    if (device.devType() == QInternal::Image) {
        // The rows the painter draws on, as long as it is open: a surface's image wraps pixels
        // the surface makes its own before each primitive (BeforeDrawing).
        auto& image = static_cast<QImage&>(device);
        const QImage::Format format = image.format();
        const bool argb = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                          format == QImage::Format_ARGB32_Premultiplied;
        if (argb && image.devicePixelRatio() == 1)
            m_rows = {.pixels = reinterpret_cast<QRgb*>(image.bits()),
                      .stride = image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                      .width = unsigned(image.width()),
                      .height = unsigned(image.height())};
    }
}

template <class Seam> void SX_QtTarget<Seam>::End() {
    std::unique_lock<std::mutex> lock;
    if (m_shared) lock = std::unique_lock(m_shared->mutex());
    m_painter.end();
    m_open = false;
    m_rows = {};
}

// ---- state

template <class Seam> void SX_QtTarget<Seam>::FontChanged() {
    m_qfont = MakeQFont(font(), m_quality);
    m_metrics = QFontMetrics(m_qfont, m_painter.device());
}

// A texture made of the pattern in the current colours. Blank pixels are painted in opaque mode
// and fully transparent otherwise, so the blend leaves the destination as it was.
template <class Seam> QBrush SX_QtTarget<Seam>::PatternTexture(const SX_Pattern& pattern) const {
    const bool opaque = backgroundMode() == SX_BackgroundMode::Opaque;
    QImage texture(8, 8, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const QRgb marked = ToQRgb(textColour());
    const QRgb blank = opaque ? ToQRgb(backgroundColour()) : 0;
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<QRgb*>(texture.scanLine(y));
        for (int x = 0; x < 8; ++x)
            row[x] = pattern.marked(x, y) ? marked : blank;
    }
    return QBrush(texture);
}

template <class Seam> void SX_QtTarget<Seam>::RefreshLineObjects() {
    const int width = std::max(1, linePen().width);
    const QBrush ink =
        linePen().pattern ? PatternTexture(*linePen().pattern) : QBrush(ToQColor(linePen().colour));
    // A round cap on a one-pixel arc would add a pixel beyond its end, outside the ellipse.
    m_strokePen =
        QPen(ink, width, Qt::SolidLine, width < kWideLine ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    m_pointPen = QPen(ToQColor(linePen().colour), 1);
    m_markedPen = QPen(ToQColor(textColour()), 1);
    m_blankPen = QPen(ToQColor(backgroundColour()), 1);
}

template <class Seam> void SX_QtTarget<Seam>::RefreshBrush() {
    switch (brushKind()) {
    case BrushKind::None:
        m_fillBrush = QBrush();
        break;
    case BrushKind::Solid:
        m_fillBrush = QBrush(ToQColor(brushColour()));
        break;
    case BrushKind::Pattern:
        m_fillBrush = PatternTexture(brushPattern());
        break;
    }
}

template <class Seam> void SX_QtTarget<Seam>::NoteInk(const QRect& box) {
    if (!m_trackInk) return;
    m_inkHint |= box;
    // A recording grows with every primitive (a one-pixel line by a point per pixel); a refusal
    // ends the run, whose Picture block then stops drawing.
    constexpr int kPrimitiveBytes = 64, kPointBytes = 8;
    (void)ChargeGrowth(size_t(kPrimitiveBytes + kPointBytes * std::max(box.width(), box.height())));
}

// ---- lines, arcs and fills

// The walked pixels take the pattern's colours one by one; blank pixels only in opaque mode.
template <class Seam> void SX_QtTarget<Seam>::DrawPatternedPoints() {
    const SX_Pattern& pattern = *linePen().pattern;
    m_blankPoints.clear();
    auto blanks = std::stable_partition(m_points.begin(), m_points.end(),
                                        [&](QPoint p) { return pattern.marked(p.x(), p.y()); });
    m_blankPoints.assign(blanks, m_points.end());
    m_points.erase(blanks, m_points.end());
    m_painter.setPen(m_markedPen);
    m_painter.drawPoints(m_points.data(), int(m_points.size()));
    if (backgroundMode() == SX_BackgroundMode::Opaque) {
        m_painter.setPen(m_blankPen);
        m_painter.drawPoints(m_blankPoints.data(), int(m_blankPoints.size()));
    }
}

// Whether a plain one-pixel line may skip the painter, which would put each walked point on
// exactly its pixel in the pen's opaque colour.
template <class Seam> bool SX_QtTarget<Seam>::WritesLinePixels() const {
    return m_rows.pixels && !linePen().pattern && m_lines == SX_LineRendering::Pixels;
}

// The walked pixels straight into the image's rows, those outside it left out as the painter
// leaves them.
template <class Seam> void SX_QtTarget<Seam>::WriteLinePixels(SX_Point from, SX_Point to) {
    const PixelRows rows = m_rows;
    const QRgb ink = ToQRgb(linePen().colour);
    auto inside = [&](int x, int y) { return unsigned(x) < rows.width && unsigned(y) < rows.height; };
    if (inside(from.x, from.y) && inside(to.x, to.y)) {
        // The image is convex: every pixel between two inside it is inside too, so the walk moves
        // an offset into the rows.
        ForEachLinePixel(from, to, from.y * rows.stride + from.x, qsizetype(1), rows.stride,
                         [&](qsizetype at) { rows.pixels[at] = ink; });
    } else {
        ForEachLinePixel(from, to, QPoint(from.x, from.y), QPoint(1, 0), QPoint(0, 1), [&](QPoint at) {
            if (inside(at.x(), at.y())) rows.pixels[at.y() * rows.stride + at.x()] = ink;
        });
    }
}

template <class Seam> void SX_QtTarget<Seam>::LineTo(SX_Point p) {
    Scope scope(*this);
    if (TakeLineChange()) RefreshLineObjects();
    int inkMargin = 0;
    if (linePen().width < kWideLine && m_lines == SX_LineRendering::Strokes) {
        // The stroke covers the walked pixels: from the first pixel's near edge to the last
        // one's far edge, the end point left out as the walk leaves it out.
        const double dx = p.x - position().x, dy = p.y - position().y;
        const double length = std::hypot(dx, dy);
        if (length > 0) {
            const double ux = dx / length / 2, uy = dy / length / 2;
            m_painter.setPen(m_strokePen);
            m_painter.drawLine(QPointF(position().x + 0.5 - ux, position().y + 0.5 - uy),
                               QPointF(p.x + 0.5 - ux, p.y + 0.5 - uy));
        }
        inkMargin = 1;
    } else if (linePen().width < kWideLine) {
        if (WritesLinePixels()) {
            WriteLinePixels(position(), p);
        } else {
            m_points.clear();
            WalkLine(position(), p, m_points);
            if (linePen().pattern) {
                DrawPatternedPoints();
            } else {
                m_painter.setPen(m_pointPen);
                m_painter.drawPoints(m_points.data(), int(m_points.size()));
            }
        }
    } else {
        // Through pixel centres, so that odd widths lie evenly about the one-pixel line.
        m_painter.setPen(m_strokePen);
        m_painter.drawLine(QPointF(position().x + 0.5, position().y + 0.5), QPointF(p.x + 0.5, p.y + 0.5));
        inkMargin = linePen().width + 1;
    }
    if (m_trackInk) NoteInk(BoxAround(position(), p, inkMargin));
    Tap({.op = SX_InkOp::Line, .a = position(), .b = p});
    MoveTo(p);
}

template <class Seam> void SX_QtTarget<Seam>::Arc(SX_Rect box, SX_Point start, SX_Point end) {
    Scope scope(*this);
    if (box.empty()) return;
    if (TakeLineChange()) RefreshLineObjects();
    const SX_ArcAngles arc = MapArc(box, start, end);
    m_painter.setPen(m_strokePen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawArc(QRectF(arc.left, arc.top, arc.width, arc.height), arc.startAngle16, arc.spanAngle16);
    const int margin = std::max(1, linePen().width) + 1;
    NoteInk(ToQRect(box).adjusted(-margin, -margin, margin, margin));
    Tap({.op = SX_InkOp::Arc, .a = start, .b = end, .box = box});
}

template <class Seam> void SX_QtTarget<Seam>::FillPolygon(std::span<const SX_Point> points) {
    Scope scope(*this);
    if (TakeBrushChange()) RefreshBrush();
    if (points.size() < 3 || m_fillBrush.style() == Qt::NoBrush) return;
    m_points.clear();
    for (SX_Point p : points)
        m_points.push_back(ToQPoint(p));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_fillBrush);
    if (m_lines == SX_LineRendering::Strokes) {
        // Pen paths out and back along a line enclose nothing, so on pixels they fill nothing;
        // a vector renderer would show them as hairlines. Only the area they enclose is kept.
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(m_points.begin(), m_points.end()))));
        path.closeSubpath();
        FillArea(path.simplified());
    } else {
        m_painter.drawPolygon(m_points.data(), int(m_points.size()), Qt::OddEvenFill);
    }
    if (m_trackInk) {
        QRect box(m_points.front(), m_points.front());
        for (QPoint p : m_points)
            box |= QRect(p, p);
        NoteInk(box);
    }
    Tap({.op = SX_InkOp::Polygon, .points = points});
}

template <class Seam> void SX_QtTarget<Seam>::FillRect(SX_Rect rect) {
    Scope scope(*this);
    if (TakeBrushChange()) RefreshBrush();
    if (rect.empty() || m_fillBrush.style() == Qt::NoBrush) return;
    if (m_lines == SX_LineRendering::Strokes) {
        QPainterPath path;
        path.addRect(ToQRect(rect));
        FillArea(path);
    } else {
        m_painter.fillRect(ToQRect(rect), m_fillBrush);
    }
    NoteInk(ToQRect(rect));
    Tap({.op = SX_InkOp::Rect, .box = rect});
}

template <class Seam> void SX_QtTarget<Seam>::FillArea(const QPainterPath& area) {
    const QPaintEngine* engine = m_painter.paintEngine();
    if (brushKind() != BrushKind::Pattern || !engine || engine->type() != QPaintEngine::SVG) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(m_fillBrush);
        m_painter.drawPath(area);
        return;
    }
    const QRect box = area.boundingRect().toAlignedRect();
    if (box.isEmpty()) return;
    QImage pixels(box.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        // The pattern stays aligned to the target's pixels: the brush origin follows the shift.
        QPainter p(&pixels);
        p.translate(-box.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(m_fillBrush);
        p.drawPath(area);
    }
    m_painter.drawImage(box.topLeft(), pixels);
}

template <class Seam> void SX_QtTarget<Seam>::FillRect(SX_Rect rect, SX_Rgb colour) {
    Scope scope(*this);
    if (rect.empty()) return;
    m_painter.fillRect(ToQRect(rect), ToQColor(colour));
    NoteInk(ToQRect(rect));
    Tap({.op = SX_InkOp::RectColour, .box = rect, .colour = colour});
}

// ---- text

template <class Seam> void SX_QtTarget<Seam>::TextOut(SX_Point topLeft, std::string_view text) {
    Scope scope(*this);
    if (text.empty()) return;
    const QString qtext = TextToQString(text);
    const int escapement = font().escapement % 3600;
    QPoint origin = ToQPoint(topLeft);
    if (escapement != 0) {
        m_painter.setTransform(QTransform::fromTranslate(topLeft.x, topLeft.y).rotate(-escapement / 10.0));
        origin = QPoint(0, 0);
    }
    const int advance = m_metrics.horizontalAdvance(qtext);
    if (backgroundMode() == SX_BackgroundMode::Opaque)
        m_painter.fillRect(QRect(origin, QSize(advance, m_metrics.height())), ToQColor(backgroundColour()));
    m_painter.setPen(ToQColor(textColour()));
    m_painter.setFont(m_qfont);
    m_painter.drawText(origin.x(), origin.y() + m_metrics.ascent(), qtext);
    if (escapement != 0) m_painter.resetTransform();
    // Any turn of the text stays within its length plus its height of the corner (italics and
    // overhangs included).
    const int reach = advance + 2 * m_metrics.height();
    NoteInk(QRect(topLeft.x - reach, topLeft.y - reach, 2 * reach + 1, 2 * reach + 1));
    Tap({.op = SX_InkOp::Text, .a = topLeft, .b = {advance, m_metrics.height()}, .text = text});
}

template <class Seam> SX_TextMetrics SX_QtTarget<Seam>::TextMetrics() const {
    return {m_metrics.ascent(), m_metrics.descent(), m_metrics.height(), m_metrics.leading()};
}

template <class Seam> SX_Size SX_QtTarget<Seam>::TextExtent(std::string_view text) const {
    return {m_metrics.horizontalAdvance(TextToQString(text)), m_metrics.height()};
}

// ---- block transfers

template <class Seam> void SX_QtTarget<Seam>::Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect) {
    Scope scope(*this);
    if (dst.empty() || srcRect.empty()) return;
    const QImage image = QImageOver(src.image());
    if (static_cast<const SX_DrawTarget*>(&src) == static_cast<const SX_DrawTarget*>(this)) {
        // Overlapping source and destination: read the source before any pixel changes.
        m_painter.drawImage(ToQRect(dst), image.copy(ToQRect(srcRect)));
    } else {
        m_painter.drawImage(ToQRect(dst), image, ToQRect(srcRect));
    }
    NoteInk(ToQRect(dst));
    Tap({.op = SX_InkOp::Pixels, .box = dst});
}

template <class Seam> void SX_QtTarget<Seam>::DrawImage(SX_Point dst, const SX_Image& image) {
    Scope scope(*this);
    m_painter.drawImage(ToQPoint(dst), QImageOver(image));
    NoteInk(QRect(dst.x, dst.y, image.width(), image.height()));
    Tap({.op = SX_InkOp::Pixels, .box = {dst.x, dst.y, dst.x + image.width(), dst.y + image.height()}});
}

template <class Seam>
void SX_QtTarget<Seam>::PlayPicture(const QPicture& picture, SX_Point offset, const QRect& inkHint) {
    Scope scope(*this);
    m_painter.translate(offset.x, offset.y);
    m_painter.drawPicture(0, 0, picture);
    m_painter.resetTransform();
    NoteInk(inkHint.translated(offset.x, offset.y));
    const QRect at = inkHint.translated(offset.x, offset.y);
    Tap({.op = SX_InkOp::Pixels, .box = {at.left(), at.top(), at.right() + 1, at.bottom() + 1}});
}

// Primitives reach the pixels before they return; what is left is to mark a shared image changed.
template <class Seam> void SX_QtTarget<Seam>::Flush() {
    Scope scope(*this);
}

template class SX_QtTarget<SX_DrawTarget>;
template class SX_QtTarget<SX_Surface>;
template class SX_QtTarget<SX_Recorder>;
