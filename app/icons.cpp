// Toolbar images drawn with QPainter on a 16 x 16 grid.

#include "app/icons.h"

#include "platform/theme.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>

namespace {

// The grid the images are drawn on, and the pixel ratios made for it.
constexpr int kGrid = 16;
// Each ratio gives one image per command: 16, 24 and 32 pixels square.
constexpr std::array<double, 3> kRatios = {1.0, 1.5, 2.0};

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 250);
const QColor kFolder(226, 180, 60);
const QColor kBlue(40, 90, 200);
const QColor kGreen(20, 150, 40);
const QColor kRed(210, 30, 30);
const QColor kPurple(128, 0, 160);
const QColor kCommentGreen(12, 163, 15);

// The width is in grid units, so the painter's scale thickens it: 1.0 is one pixel at ratio 1 and
// two at ratio 2.
QPen Line(const QColor& colour, double width = 1.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Coordinates ending in .5 put a one-unit line in the middle of a grid cell, so at ratio 1 it
// fills one row or column of pixels instead of smearing over two. The painter keeps the ink pen
// and paper brush afterwards, so a caller that needs others must set them again.
void Page(QPainter& p, const QRectF& r) {
    // A sheet with a folded corner.
    const double fold = 3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Line(kInk));
    p.setBrush(kPaper);
    p.drawPath(path);
    // These two strokes draw the crease over the filled sheet. With a right edge at 12.5 and a top
    // at 1.5, they meet at (9.5, 4.5).
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Lines are 2 units apart, leaving a one-unit gap between strokes: a top of 3.5 and a count of 5
// give rows 3.5 to 11.5.
void TextLines(QPainter& p, double left, double right, double top, int count, const QColor& colour) {
    p.setPen(Line(colour));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
}

// Points right. The factor 0.87 is about half the square root of 3, which makes the sides nearly
// equal: size 12 at (3.5, 2) has its tip near (13.9, 8).
void Triangle(QPainter& p, double left, double top, double size, const QColor& colour) {
    QPolygonF t;
    t << QPointF(left, top) << QPointF(left + size * 0.87, top + size / 2) << QPointF(left, top + size);
    p.setPen(Line(colour.darker(140)));
    p.setBrush(colour);
    p.drawPolygon(t);
}

void Letter(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, bool bold,
            int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is in the painter's units rather than points, so the text grows with the grid: 12
    // here becomes 24 device pixels at ratio 2.
    font.setPixelSize(pixels);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Indentation arrows: lines of text with an arrow pointing [right] or left.
void IndentArrows(QPainter& p, bool right) {
    TextLines(p, 8.5, 14.5, 3.5, 5, kInk);
    p.setPen(Line(kBlue, 1.6));
    const double tip = right ? 6.5 : 1.5;
    const double tail = right ? 1.5 : 6.5;
    p.drawLine(QPointF(tail, 7.5), QPointF(tip, 7.5));
    // The barbs start 2.5 units behind the tip, on the tail's side. Both directions give x = 4
    // (6.5 - 2.5 or 1.5 + 2.5).
    const double back = right ? tip - 2.5 : tip + 2.5;
    p.drawLine(QPointF(tip, 7.5), QPointF(back, 5));
    p.drawLine(QPointF(tip, 7.5), QPointF(back, 10));
}

// A curved arrow for Undo ([back]) or Redo: an arc over the middle with its head at one end.
void TurnArrow(QPainter& p, bool back) {
    // The mirroring below changes the painter's transform; saving and restoring keeps it, and the
    // pen and brush set here, from reaching the caller.
    p.save();
    if (!back) {
        // Redo is Undo mirrored.
        p.translate(kGrid, 0);
        // A point is flipped first and then moved, so x becomes 16 - x and 1.5 lands on 14.5. With
        // the two calls swapped, the arrow would fall outside the image.
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(3.5, 7);
    arc.cubicTo(QPointF(6, 3), QPointF(13, 3.5), QPointF(13, 9));
    arc.cubicTo(QPointF(13, 12), QPointF(11, 13.5), QPointF(8.5, 13.5));
    p.setPen(Line(kBlue, 1.8));
    // drawPath fills even an open curve with the current brush, so it is cleared to leave only the
    // stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPolygonF head;
    head << QPointF(1.5, 3) << QPointF(2.5, 9.5) << QPointF(8, 7);
    p.setPen(Line(kBlue.darker(130), 0.8));
    p.setBrush(kBlue);
    p.drawPolygon(head);
    p.restore();
}

// Expects a painter already scaled to the grid. Later shapes cover earlier ones, so the order
// within a case matters, and pen and brush carry over from one call to the next. The switch has no
// default: an enumerator without a case would leave the image transparent.
void Paint(QPainter& p, SX_Icon which) {
    switch (which) {
    case SX_Icon::New:
        Page(p, QRectF(3.5, 1.5, 9, 13));
        break;
    case SX_Icon::Open: {
        p.setPen(Line(kInk));
        p.setBrush(kFolder.darker(115));
        p.drawRect(QRectF(1.5, 4.5, 11, 9));
        QPolygonF flap;
        flap << QPointF(1.5, 13.5) << QPointF(4.5, 7.5) << QPointF(15, 7.5) << QPointF(12.5, 13.5);
        p.setBrush(kFolder);
        p.drawPolygon(flap);
        break;
    }
    case SX_Icon::Save:
        p.setPen(Line(kInk));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case SX_Icon::Cut:
        p.setPen(Line(kInk, 1.2));
        p.drawLine(QPointF(4.5, 1.5), QPointF(10, 10));
        p.drawLine(QPointF(11.5, 1.5), QPointF(6, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(Line(kRed, 1.4));
        p.drawEllipse(QPointF(5, 12.2), 2.3, 2.3);
        p.drawEllipse(QPointF(11, 12.2), 2.3, 2.3);
        break;
    case SX_Icon::Copy:
        Page(p, QRectF(1.5, 1.5, 8, 10));
        // The second sheet is drawn over the first and hides its lower right part; the text lines
        // then go on the front sheet.
        Page(p, QRectF(6.5, 4.5, 8, 10));
        TextLines(p, 8.5, 12.5, 8.5, 3, kBlue);
        break;
    case SX_Icon::Paste:
        p.setPen(Line(kInk));
        p.setBrush(QColor(170, 120, 60));
        p.drawRoundedRect(QRectF(1.5, 2.5, 11, 12), 1, 1);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(4.5, 1.5, 5, 3));
        Page(p, QRectF(7.5, 6.5, 7, 8));
        break;
    case SX_Icon::Undo:
        TurnArrow(p, true);
        break;
    case SX_Icon::Redo:
        TurnArrow(p, false);
        break;
    case SX_Icon::Print:
        Page(p, QRectF(4.5, 1.5, 7, 6));
        p.setPen(Line(kInk));
        p.setBrush(QColor(180, 180, 180));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(Line(kGreen));
        // A point takes its colour from the pen, not the brush, and the round cap makes it a dot
        // one unit across.
        p.drawPoint(QPointF(12.5, 8.5));
        break;
    case SX_Icon::Comment:
        Letter(p, QRectF(0, 0, kGrid, kGrid), QStringLiteral("//"), kCommentGreen, true, 12);
        break;
    case SX_Icon::IndentRight:
        IndentArrows(p, true);
        break;
    case SX_Icon::IndentLeft:
        IndentArrows(p, false);
        break;
    case SX_Icon::Beautify: {
        TextLines(p, 1.5, 9.5, 10.5, 3, kInk);
        // A four-pointed star above the text.
        QPainterPath star;
        const QPointF c(11, 5);
        // Goes clockwise from the top in steps of 45 degrees, with long points at even steps and
        // notches at odd ones. Sine gives x and minus cosine gives y because y grows downwards:
        // step 0 is (11, 0.5), step 1 about (11.9, 4.1), step 2 (15.5, 5).
        for (int i = 0; i < 8; ++i) {
            const double radius = i % 2 == 0 ? 4.5 : 1.3;
            const double angle = i * M_PI / 4;
            const QPointF point(c.x() + radius * std::sin(angle), c.y() - radius * std::cos(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(Line(kPurple.darker(120), 0.8));
        p.setBrush(kPurple);
        p.drawPath(star);
        break;
    }
    case SX_Icon::SoundsPictures:
        p.setPen(Line(kInk));
        p.setBrush(QColor(150, 200, 255));
        p.drawRect(QRectF(1.5, 1.5, 9, 8));
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF{QPointF(1.5, 9.5), QPointF(5, 5), QPointF(8, 8), QPointF(10.5, 9.5)});
        p.setPen(Line(kInk, 1.2));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(10.5, 13.5), 1.8, 1.3);
        p.drawLine(QPointF(12.2, 13.3), QPointF(12.2, 6.5));
        p.drawLine(QPointF(12.2, 6.5), QPointF(14.5, 8));
        break;
    case SX_Icon::PenFont:
        Letter(p, QRectF(0, 0, kGrid, kGrid), QStringLiteral("A"), kBlue, true, 14);
        break;
    case SX_Icon::Color: {
        const std::array<QColor, 4> colours = {kRed, kGreen, kBlue, kFolder};
        p.setPen(Line(kInk));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[size_t(i)]);
            // The remainder picks the column and the quotient the row, so colour 3 starts at (8.5,
            // 8.5). A step of 7 for squares of 6 makes the outlines touch without overlapping.
            p.drawRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6));
        }
        break;
    }
    case SX_Icon::Go:
        Triangle(p, 3.5, 2, 12, kGreen);
        break;
    case SX_Icon::Pause:
        p.setPen(Line(kBlue.darker(140)));
        p.setBrush(kBlue);
        p.drawRect(QRectF(3.5, 2.5, 3, 11));
        p.drawRect(QRectF(9.5, 2.5, 3, 11));
        break;
    case SX_Icon::Stop:
        p.setPen(Line(kRed.darker(140)));
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
        break;
    case SX_Icon::Continue:
        p.setPen(Line(kGreen.darker(140)));
        p.setBrush(kGreen);
        p.drawRect(QRectF(2.5, 2.5, 2.5, 11));
        Triangle(p, 6.5, 2.5, 11, kGreen);
        break;
    case SX_Icon::SingleStep:
        Triangle(p, 1.5, 3.5, 9, kGreen);
        p.setPen(Line(kBlue.darker(140)));
        p.setBrush(kBlue);
        p.drawRect(QRectF(11.5, 3.5, 2.5, 9));
        break;
    case SX_Icon::StepInto:
    case SX_Icon::StepOut: {
        // Single Step's triangle, and an arrow down into the call or up out of it.
        Triangle(p, 1.5, 3.5, 9, kGreen);
        const bool into = which == SX_Icon::StepInto;
        p.setPen(Line(kBlue.darker(140), 1.5));
        p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 13.5));
        // The shaft is the same both ways; only the head moves, to the bottom (13.5) for into or
        // the top (2.5) for out, with its barbs 3 units back.
        const double tip = into ? 13.5 : 2.5;
        const double back = into ? 10.5 : 5.5;
        p.drawLine(QPointF(12.5, tip), QPointF(10, back));
        p.drawLine(QPointF(12.5, tip), QPointF(15, back));
        break;
    }
    case SX_Icon::PenTracer: {
        // The tracer's arrow: the pen's place and heading.
        const QPointF arrow[] = {{2.5, 2.5}, {14, 8}, {2.5, 13.5}, {6, 8}};
        p.setPen(Line(kPurple.darker(130)));
        p.setBrush(kPurple);
        // The fourth point, (6, 8), cuts a notch into the arrow's back edge. The count must match
        // the array's length.
        p.drawPolygon(arrow, 4);
        break;
    }
    case SX_Icon::Evaluate:
        p.setPen(Line(kInk));
        p.setBrush(QColor(230, 230, 210));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        Letter(p, QRectF(1.5, 1.5, 13, 13), QStringLiteral("x="), kInk, true, 8);
        break;
    case SX_Icon::About:
        p.setPen(Line(kBlue.darker(130)));
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        Letter(p, QRectF(1.5, 1.5, 13, 13), QStringLiteral("?"), Qt::white, true, 11);
        break;
    case SX_Icon::None:
        break;
    }
}

// The same image in greys, lighter, for a disabled button.
QImage Greyed(const QImage& image) {
    // This format keeps colour apart from alpha, so each can be changed alone; in the
    // premultiplied format a level above the alpha would be invalid. The conversion also leaves
    // the caller's image untouched.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Maps greys 0 to 255 onto 128 to 255, so black becomes mid grey. Alpha drops to two
            // thirds, 255 to 170, and clear pixels stay clear.
            const int level = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(level, level, level, qAlpha(line[x]) * 2 / 3);
        }
    }
    return grey;
}

} // namespace

// Paints the drawing afresh for each ratio rather than stretching one bitmap, which keeps edges
// sharp. The icon holds finished pixmaps, so it must be made again to follow a change of theme.
QIcon CommandIcon(SX_Icon which) {
    if (which == SX_Icon::None) return {};
    QIcon icon;
    for (double ratio : kRatios) {
        const int pixels = int(std::lround(kGrid * ratio));
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it must be cleared before painting.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read below.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(ratio, ratio);
            Paint(p, which);
        }
        const SX_Theme& theme = SX_Theme::Current();
        QPixmap normal = QPixmap::fromImage(theme.ImageOnGround(image));
        QPixmap disabled = QPixmap::fromImage(theme.ImageOnGround(Greyed(image)));
        // The ratio makes the 32 pixel image count as 16 x 16 at ratio 2. It must be set before
        // addPixmap, since the icon keeps its own copy.
        normal.setDevicePixelRatio(ratio);
        disabled.setDevicePixelRatio(ratio);
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(disabled, QIcon::Disabled);
    }
    return icon;
}

// Uses plain pixel sizes with no device pixel ratio, and neither the theme nor a disabled variant.
QIcon ApplicationIcon() {
    QIcon icon;
    for (int pixels : {16, 24, 32, 48, 64}) {
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The cast avoids integer division, which would turn 24 / 16 into 1 instead of 1.5.
        p.scale(pixels / double(kGrid), pixels / double(kGrid));
        p.setPen(Line(QColor(20, 30, 90)));
        p.setBrush(QColor(40, 50, 130));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QPointF at(8, 8);
        double heading = 0;
        // Eight strokes, each 0.8 longer than the last, with a left turn of 90 degrees after each.
        // From (8, 8) the path goes to (8.8, 8), (8.8, 6.4), (6.4, 6.4) and on to (4.8, 11.2),
        // inside the rounded square.
        for (int step = 1; step < 9; ++step) {
            const QPointF next(at.x() + step * 0.8 * std::cos(heading),
                               at.y() - step * 0.8 * std::sin(heading));
            // Hues run from 40 to 320; the remainder would keep them below 360, as fromHsv
            // requires, if more steps were added.
            p.setPen(Line(QColor::fromHsv((step * 40) % 360, 200, 255), 1.2));
            p.drawLine(at, next);
            at = next;
            heading += M_PI / 2;
        }
        // The painter shares the image's scope here, so it is ended by hand before the image is
        // converted.
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
