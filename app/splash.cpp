// The start-up screen.

#include "app/splash.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 260;

const QColor kVersionInk(0, 255, 255);
const QColor kVersionPaper(128, 128, 128);

// A turtle's drawing: a square spiral in changing colours, and the program's name.
QImage PaintPicture(const QString& version) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(20, 30, 90));
    sky.setColorAt(1, QColor(60, 20, 110));
    p.fillRect(image.rect(), sky);

    QPointF at(325, 115);
    double heading = 0;
    for (int step = 1; step < 46; ++step) {
        const double length = step * 2.4;
        const QPointF next(at.x() + length * std::cos(heading), at.y() - length * std::sin(heading));
        p.setPen(QPen(QColor::fromHsv((step * 9) % 360, 200, 255), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, next);
        at = next;
        heading += M_PI / 2 + 0.08;
    }

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(44);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(24, 150, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Scribbix"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(14);
    p.setFont(small);
    p.setPen(QColor(220, 220, 255));
    p.drawText(QRect(26, 205, 380, 24), Qt::AlignLeft,
               QStringLiteral("write a program, run it, watch it draw"));

    // The version in the top right corner, 2 pixels from the edges.
    QFont system(QStringLiteral("DejaVu Sans"));
    system.setPixelSize(13);
    p.setFont(system);
    const QRect box = p.fontMetrics().boundingRect(version).adjusted(-2, 0, 2, 0);
    const QRect where(kWidth - 2 - box.width(), 2, box.width(), box.height());
    p.fillRect(where, kVersionPaper);
    p.setPen(kVersionInk);
    p.drawText(where, Qt::AlignCenter, version);
    return image;
}

} // namespace

SX_StartScreen::SX_StartScreen(const QString& version, int milliseconds, QWidget* over)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(PaintPicture(version)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_picture.size());
    setCursor(Qt::CrossCursor);
    const QRect centre = over && over->isVisible() ? over->frameGeometry() : screen()->availableGeometry();
    move(centre.center() - rect().center());
    if (milliseconds > 0) QTimer::singleShot(milliseconds, this, &QWidget::close);
    qApp->installEventFilter(this);
}

SX_StartScreen::~SX_StartScreen() {
    qApp->removeEventFilter(this);
}

void SX_StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

bool SX_StartScreen::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        close();
        return true;
    default:
        return false;
    }
}
