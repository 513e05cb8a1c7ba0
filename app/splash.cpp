// The start-up screen.

#include "app/splash.h"

#include "app/texts.h"
#include "platform/desktop/language.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <iterator>

namespace {

// Paints the start-up picture by code and brings it on and off the screen in small tile steps. The
// constructor paints the picture and records what lies behind the window; showing it starts the
// opening tiles. DrawNextTile copies one step at a time from the current source onto m_shown, and
// paintEvent only puts m_shown on the window. A request to close is first refused and starts the
// same steps with the covered background as source; the last one sets m_finished and closes again,
// this time for good.
constexpr int kWidth = 420;
constexpr int kHeight = 260;
// The About box adds a band under the picture for the version, what the program is and where
// its help is.
constexpr int kAboutBand = 72;
const QColor kAboutPaper(16, 18, 52);
const QColor kAboutInk(235, 235, 255);

const QColor kVersionInk(0, 255, 255);
const QColor kVersionPaper(128, 128, 128);

constexpr int kGrid = 8;
// The order the 64 tiles are drawn in: column = number % 8, row = number / 8.
constexpr int kTileOrder[kGrid * kGrid] = {
    6,  32, 8,  29, 62, 27, 16, 21, 38, 35, 51, 56, 23, 12, 34, 55, 10, 1,  22, 11, 37, 2,
    60, 50, 41, 42, 30, 25, 17, 14, 13, 61, 43, 15, 53, 49, 44, 59, 57, 40, 47, 39, 28, 7,
    58, 19, 63, 48, 52, 5,  9,  36, 4,  3,  46, 45, 20, 54, 18, 33, 31, 24, 26, 0,
};
static_assert(std::size(kTileOrder) == kGrid * kGrid);

// Pauses between tiles, from the speeds 384 and 512 (About box) and 128 and 256 (timed): a
// speed above 128 pauses speed / 128 milliseconds.
constexpr int kOpenPauseAboutMs = 3;
// 128 is not above 128, so there is no pause and StartTiles draws the whole picture in one call.
constexpr int kOpenPauseTimedMs = 0;
constexpr int kClosePauseAboutMs = 4;
constexpr int kClosePauseTimedMs = 2;

const QColor kTileFrame(0, 0, 0);

// A turtle's drawing: a square spiral in changing colours, and the program's name; for the
// About box, three lines about the program under it.
QImage PaintPicture(const QString& version, bool about) {
    QImage image(kWidth, kHeight + (about ? kAboutBand : 0), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(20, 30, 90));
    sky.setColorAt(1, QColor(60, 20, 110));
    p.fillRect(image.rect(), sky);

    QPointF at(325, 115);
    double heading = 0;
    // Lengths grow from 2.4 to 45 x 2.4 = 108 pixels. Each turn is a right angle plus 0.08
    // radians, which slowly twists the square; y is subtracted because image rows count downwards.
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
               UiText(QT_TRANSLATE_NOOP("SX", "write a program, run it, watch it draw")));

    if (about) {
        p.fillRect(QRect(0, kHeight, kWidth, kAboutBand), kAboutPaper);
        p.setPen(kAboutInk);
        const QStringList lines = {UiText(kTextAboutVersion).arg(version), UiText(kTextAboutDescription),
                                   UiText(kTextAboutHelp)};
        QFont bold = small;
        bold.setBold(true);
        for (int i = 0; i < lines.size(); ++i) {
            p.setFont(i == 0 ? bold : small);
            p.drawText(QRect(26, kHeight + 6 + 20 * i, kWidth - 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       lines[i]);
        }
    }
    return image;
}

} // namespace

std::vector<SX_TileStep> TileSteps(QSize size) {
    const int w = size.width();
    const int h = size.height();
    // About a third of a tile, which moves the first-pass piece to the middle of its tile. For 420
    // x 260 the tiles are 52 x 32, the pieces 17 x 10 and the shift is (17, 10).
    const QPoint shift(w / 24, h / 24);
    std::vector<SX_TileStep> steps;
    for (bool firstPass : {true, false}) {
        for (int number : kTileOrder) {
            const int column = number % kGrid;
            const int row = number / kGrid;
            // The last column and row take the remainder.
            const int left = column * (w / kGrid);
            const int top = row * (h / kGrid);
            // At width 420 seven tiles of 52 take 364, so the last one is 56 wide.
            const int width = column == kGrid - 1 ? w - left : w / kGrid;
            const int height = row == kGrid - 1 ? h - top : h / kGrid;
            if (firstPass) {
                const QRect third(left, top, width / 3, height / 3);
                steps.push_back({third, third.topLeft() + shift, true});
            } else {
                steps.push_back({QRect(left, top, width, height), QPoint(left, top), false});
            }
        }
    }
    return steps;
}

// The constructor tests milliseconds rather than m_about for the picture, because m_picture is
// declared earlier and so initialised before m_about.
SX_StartScreen::SX_StartScreen(const QString& version, int milliseconds, QWidget* over)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(PaintPicture(version, milliseconds == 0)), m_version(version), m_over(over),
      m_about(milliseconds == 0) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(m_picture.size());
    setCursor(Qt::CrossCursor);
    const QRect centre = over && over->isVisible() ? over->frameGeometry() : screen()->availableGeometry();
    move(centre.center() - rect().center());
    // Read before the window covers it; platforms that cannot read the screen give a null image.
    m_desktop = screen()->grabWindow(0, x(), y(), width(), height()).toImage();
    // Needs the size, position and m_desktop set above, and must be ready before the first paint.
    m_shown = Underneath();
    m_tileTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tileTimer, &QTimer::timeout, this, &SX_StartScreen::DrawNextTile);
    // Closing on time goes through the closing tiles too. With this as context, the timer does
    // nothing once the window is gone.
    if (milliseconds > 0) QTimer::singleShot(milliseconds, this, &QWidget::close);
    qApp->installEventFilter(this);
}

SX_StartScreen::~SX_StartScreen() {
    qApp->removeEventFilter(this);
}

// Later layers win: grey where nothing can be read, the desktop picture over it, the main window
// on top. m_over is a QPointer, so a main window already deleted is skipped.
QImage SX_StartScreen::Underneath() const {
    QImage under(size(), QImage::Format_RGB32);
    under.fill(kVersionPaper);
    QPainter p(&under);
    if (!m_desktop.isNull()) p.drawImage(0, 0, m_desktop);
    // The main window as it is now, which the desktop picture may show as it was.
    if (m_over && m_over->isVisible())
        p.drawPixmap(m_over->mapToGlobal(QPoint(0, 0)) - pos(), m_over->grab());
    return under;
}

// Starts over from the first step, so closing may begin while opening tiles are still being drawn.
// Calling start() on a running timer restarts it with the new pause.
void SX_StartScreen::StartTiles(const QImage& source, int pauseMs) {
    m_source = source;
    m_steps = TileSteps(size());
    m_next = 0;
    if (pauseMs > 0) {
        m_tileTimer.start(pauseMs);
        return;
    }
    while (m_next < m_steps.size())
        DrawNextTile();
}

void SX_StartScreen::DrawNextTile() {
    if (m_next >= m_steps.size()) return;
    const SX_TileStep& step = m_steps[m_next++];
    {
        // The enclosing block ends this painter before DrawVersion opens another on the same
        // image.
        QPainter p(&m_shown);
        if (!step.source.isEmpty()) p.drawImage(step.target, m_source, step.source);
        if (step.framed) {
            p.setPen(kTileFrame);
            p.drawRect(QRect(step.target, step.source.size()).adjusted(-1, -1, 0, 0));
        }
    }
    update();
    if (m_next < m_steps.size()) return;
    m_tileTimer.stop();
    if (!m_closing) {
        m_opened = true;
        // The version text goes on after the last opening tile, so no tile of that round can cover
        // it.
        DrawVersion();
        return;
    }
    m_finished = true;
    close();
}

void SX_StartScreen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // m_steps is filled by the first show, so showing the window again does not replay the
    // opening.
    if (m_steps.empty()) StartTiles(m_picture, m_about ? kOpenPauseAboutMs : kOpenPauseTimedMs);
}

void SX_StartScreen::DrawVersion() {
    // In the top right corner, 2 pixels from the edges.
    QPainter p(&m_shown);
    QFont system(QStringLiteral("DejaVu Sans"));
    system.setPixelSize(13);
    p.setFont(system);
    const QRect box = p.fontMetrics().boundingRect(m_version).adjusted(-2, 0, 2, 0);
    const QRect where(width() - 2 - box.width(), 2, box.width(), box.height());
    p.fillRect(where, kVersionPaper);
    p.setPen(kVersionInk);
    p.drawText(where, Qt::AlignCenter, m_version);
    update();
}

void SX_StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_shown);
}

void SX_StartScreen::closeEvent(QCloseEvent* e) {
    if (m_finished) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    // Further requests while closing are dropped, so a second key press does not start the tiles
    // again.
    if (m_closing) return;
    // The picture goes the way it came, giving back what it covers.
    m_closing = true;
    // Underneath() is read again here, so the tiles give back the main window as it looks now.
    StartTiles(Underneath(), m_about ? kClosePauseAboutMs : kClosePauseTimedMs);
}

void SX_StartScreen::CloseNow() {
    m_tileTimer.stop();
    m_finished = true;
    close();
}

// Installed on the application, so it sees events meant for other windows too. Returning true
// keeps the key or click from reaching them, also while the closing tiles run.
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
