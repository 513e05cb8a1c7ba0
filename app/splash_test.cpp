// The start-up screen's tile drawing, and how it opens and closes.

#include "app/splash.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <numeric>

namespace {

// A plain window of one colour for the start-up screen to stand over.
std::unique_ptr<QWidget> Backdrop(Qt::GlobalColor colour) {
    auto w = std::make_unique<QWidget>();
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    w->resize(700, 500);
    w->show();
    return w;
}

QColor CentreOf(QWidget& w) {
    return w.grab().toImage().pixelColor(w.width() / 2, w.height() / 2);
}

void PressKey() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(qApp, &press);
}

} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void tileSteps_data();
    void tileSteps();
    void aboutBoxPutsThePictureTogetherOverWhatWasThere();
    void closingGivesTheTilesBackThenGoes();
    void timedScreenClosesByItself();
};

void SplashTest::tileSteps_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the picture (remainders in the last column and row)") << QSize(420, 260);
    QTest::newRow("a multiple of 24") << QSize(480, 240);
    QTest::newRow("tiles of one pixel") << QSize(8, 8);
}

void SplashTest::tileSteps() {
    QFETCH(QSize, size);
    const std::vector<SX_TileStep> steps = TileSteps(size);
    QCOMPARE(steps.size(), size_t(128));
    const int tileW = size.width() / 8;
    const int tileH = size.height() / 8;
    // The first tile drawn is number 6 (column 6, row 0), and number 0 comes last.
    const SX_TileStep& first = steps.front();
    QCOMPARE(first.source, QRect(6 * tileW, 0, tileW / 3, tileH / 3));
    QCOMPARE(first.target, first.source.topLeft() + QPoint(size.width() / 24, size.height() / 24));
    QVERIFY(first.framed);
    QCOMPARE(steps.back().source.topLeft(), QPoint(0, 0));

    // The second pass covers the picture exactly once, each tile in place.
    QRegion covered;
    qint64 area = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps[i].framed, i < 64);
        if (i < 64) continue;
        QCOMPARE(steps[i].target, steps[i].source.topLeft());
        covered += steps[i].source;
        area += qint64(steps[i].source.width()) * steps[i].source.height();
    }
    QCOMPARE(covered, QRegion(QRect(QPoint(0, 0), size)));
    QCOMPARE(area, qint64(size.width()) * size.height());
}

void SplashTest::aboutBoxPutsThePictureTogetherOverWhatWasThere() {
    QImage pictures[2];
    int i = 0;
    for (Qt::GlobalColor colour : {Qt::red, Qt::blue}) {
        auto backdrop = Backdrop(colour);
        auto* about = new SX_StartScreen(QStringLiteral("2.0"), 0, backdrop.get());
        QPointer<SX_StartScreen> alive(about);
        about->show();
        // The tiles start out over what the window covers.
        QCOMPARE(CentreOf(*about), QColor(colour));
        QVERIFY(!about->opened());
        QTRY_VERIFY(about->opened());
        pictures[i++] = about->grab().toImage();
        about->CloseNow();
        QTRY_VERIFY(alive.isNull());
    }
    // Whole at the end, whatever was underneath.
    QCOMPARE(pictures[0], pictures[1]);
}

void SplashTest::closingGivesTheTilesBackThenGoes() {
    auto backdrop = Backdrop(Qt::red);
    auto* about = new SX_StartScreen(QStringLiteral("2.0"), 0, backdrop.get());
    QPointer<SX_StartScreen> alive(about);
    about->show();
    QTRY_VERIFY(about->opened());
    QVERIFY(CentreOf(*about) != QColor(Qt::red));
    // The key closes the screen instead of reaching anything else; the tiles take a while.
    PressKey();
    QVERIFY(alive && alive->closing());
    QVERIFY(alive->isVisible());
    PressKey();
    // Hidden when the last tile is in; deleted only later, so what it showed last can be seen.
    QDeadlineTimer deadline(10000);
    while (alive && alive->isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    QVERIFY(alive && !alive->isVisible());
    QCOMPARE(CentreOf(*alive), QColor(Qt::red));
    QTRY_VERIFY(alive.isNull());
}

void SplashTest::timedScreenClosesByItself() {
    auto backdrop = Backdrop(Qt::red);
    auto* screen = new SX_StartScreen(QStringLiteral("2.0"), 50, backdrop.get());
    QPointer<SX_StartScreen> alive(screen);
    screen->show();
    // No pause between the tiles: the picture is whole when first shown.
    QVERIFY(screen->opened());
    QVERIFY(CentreOf(*screen) != QColor(Qt::red));
    QTRY_VERIFY(alive.isNull());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
