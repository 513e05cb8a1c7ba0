// The RUN window in the whole environment: its first size, Cascade and Tile, the margin around
// an enlarged drawing, the resizing percentage and zoom.

#include "app/arrange.h"
#include "app/test_support.h"
#include "editor/editview.h"
#include "platform/sharedimage.h"
#include "runhost/rundoc.h"
#include "runhost/runview.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

// Checks how a RUN window sizes, arranges, scales and scrolls the drawing of a finished run. The
// arranging functions are tested alone, on rectangles from data tables. The other tests each build
// a whole environment, run a one-line program to its end, drive the windows by resizing, menu
// commands or events, and then look at sizes, titles or painted pixels. UpdateCommands comes
// before a triggered command, because a disabled action ignores trigger().
QSize DrawingSize(const SX_RunView& view) {
    return QSize(view.canvas()->size().width, view.canvas()->size().height);
}

// What the view paints, over a ground of [under] that must not show through anywhere.
QImage Painted(SX_RunView& view, const QColor& under) {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(under);
    // Without DrawWindowBackground Qt is not asked to fill the ground first, so a pixel the view
    // leaves unpainted keeps the colour [under].
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

const QColor kHatch(100, 100, 200);

} // namespace

class RunWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Environments come and go between tests. By default the last window to close would tell the
    // application to quit, with tests still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void firstRunWindowShowsItsDrawingWhereThereIsRoom_data();
    void firstRunWindowShowsItsDrawingWhereThereIsRoom();
    void arrangedRects_data();
    void arrangedRects();
    void besideRect_data();
    void besideRect();
    void cascadeAndTileKeepTheRunWindowUsable_data();
    void cascadeAndTileKeepTheRunWindowUsable();
    void marginHidesWhatWasThere_data();
    void marginHidesWhatWasThere();
    void resizingIsMeasuredAgainstTheDrawingShown();
    void zoomChangesOnlyWhatTheWindowShows();
    void saveAsRenamesTheRunWindow();
    void zoomedDrawingPans();
};

void RunWindowTest::firstRunWindowShowsItsDrawingWhereThereIsRoom_data() {
    QTest::addColumn<QSize>("mainWindow");
    QTest::addColumn<bool>("room");
    QTest::newRow("room") << QSize(1400, 1000) << true;
    QTest::newRow("too small") << QSize(600, 450) << false;
}

void RunWindowTest::firstRunWindowShowsItsDrawingWhereThereIsRoom() {
    QFETCH(QSize, mainWindow);
    QFETCH(bool, room);
    Started s;
    s.frame().resize(mainWindow);
    // A window system may apply a new size late, so wait for it before the run picks a size for
    // its window.
    QTRY_COMPARE(s.frame().size(), mainWindow);
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    QVERIFY(run);
    // With room, the view gets its preferred first size. Without, the frame must already lie where
    // FitRect would put it, so fitting it again changes nothing.
    if (room)
        QCOMPARE(run->view().size(), SX_RunView::kFirstClientSize);
    else
        QCOMPARE(run->geometry(), s.frame().FitRect(run->geometry()));
    QCOMPARE(DrawingSize(run->view()), run->view().size());
}

void RunWindowTest::arrangedRects_data() {
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<QSize>>("wanted");
    QTest::addColumn<QList<QRect>>("expected");
    const QRect area(0, 0, 1000, 700);
    // A default QSize is invalid (-1 x -1) and stands here for a window with no size of its own to
    // ask for.
    const QSize none;
    // Two windows need one offset of 30, which leaves 1000 - 30 = 970 by 700 - 30 = 670 for both.
    QTest::newRow("cascade: one step apart, as large as the offsets leave")
        << true << area << QList<QSize>{none, none} << QList<QRect>{{0, 0, 970, 670}, {30, 30, 970, 670}};
    QTest::newRow("cascade: a RUN window gets its drawing's frame")
        << true << area << QList<QSize>{none, QSize(660, 520)}
        << QList<QRect>{{0, 0, 970, 670}, {30, 30, 660, 520}};
    // Four offsets of 30 take 120, leaving only 80 of the width 200 and nothing of the height, so
    // half the area, 100 x 50, applies. A third place would put the bottom edge at 60 + 50 = 110,
    // beyond 100, so the third window starts again at the corner.
    QTest::newRow("cascade: never less than half the area, going round when it runs out")
        << true << QRect(0, 0, 200, 100) << QList<QSize>{none, none, none, none, none}
        << QList<QRect>{
               {0, 0, 100, 50}, {30, 30, 100, 50}, {0, 0, 100, 50}, {30, 30, 100, 50}, {0, 0, 100, 50}};
    QTest::newRow("cascade: a wish larger than the area is cut to it")
        << true << QRect(0, 0, 500, 400) << QList<QSize>{QSize(660, 520)} << QList<QRect>{{0, 0, 500, 400}};
    QTest::newRow("tile: two side by side")
        << false << area << QList<QSize>{none, none} << QList<QRect>{{0, 0, 500, 700}, {500, 0, 500, 700}};
    QTest::newRow("tile: three, the last row shared")
        << false << area << QList<QSize>{none, none, none}
        << QList<QRect>{{0, 0, 500, 350}, {500, 0, 500, 350}, {0, 350, 1000, 350}};
    QTest::newRow("tile: a RUN window keeps to its own cell")
        << false << area << QList<QSize>{none, QSize(660, 520)}
        << QList<QRect>{{0, 0, 500, 700}, {500, 0, 500, 700}};
}

void RunWindowTest::arrangedRects() {
    QFETCH(bool, cascade);
    QFETCH(QRect, area);
    QFETCH(QList<QSize>, wanted);
    QFETCH(QList<QRect>, expected);
    const std::vector<QSize> sizes(wanted.begin(), wanted.end());
    const std::vector<QRect> rects =
        cascade ? CascadeRects(area, 30, sizes) : TileRects(area, int(sizes.size()));
    QCOMPARE(QList<QRect>(rects.begin(), rects.end()), expected);
}

void RunWindowTest::besideRect_data() {
    QTest::addColumn<QRect>("fixed");
    QTest::addColumn<QRect>("moving");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("apart: stays") << QRect(0, 0, 400, 300) << QRect(500, 0, 300, 300)
                                  << QRect(500, 0, 300, 300);
    // The fixed window spans x from 100 to 500, leaving 100 on the left and 500 on the right. The
    // right strip wins and is filled to its full height.
    QTest::newRow("under: the wider side")
        << QRect(100, 0, 400, 300) << QRect(120, 20, 400, 300) << QRect(500, 0, 500, 700);
    // The strips left and right are 100 wide, short of the 240 asked for. Below there are 700 -
    // 300 = 400 rows, enough for 160, so the whole width there is used.
    QTest::newRow("no side holds it: below")
        << QRect(100, 0, 800, 300) << QRect(120, 20, 400, 300) << QRect(0, 300, 1000, 400);
    QTest::newRow("no room anywhere: stays")
        << QRect(0, 0, 1000, 700) << QRect(20, 20, 400, 300) << QRect(20, 20, 400, 300);
}

void RunWindowTest::besideRect() {
    QFETCH(QRect, fixed);
    QFETCH(QRect, moving);
    QFETCH(QRect, expected);
    QCOMPARE(BesideRect(QRect(0, 0, 1000, 700), fixed, moving, QSize(240, 160)), expected);
}

void RunWindowTest::cascadeAndTileKeepTheRunWindowUsable_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("cascade") << int(SX_Command::WindowCascade);
    QTest::newRow("tile") << int(SX_Command::WindowTile);
}

void RunWindowTest::cascadeAndTileKeepTheRunWindowUsable() {
    QFETCH(int, command);
    Roomy s;
    NewProgram(s.app, "x = 1\r\n");
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    SX_Doc& program = *dynamic_cast<SX_Doc*>(run->doc().source());
    const QSize drawn = DrawingSize(run->view());
    s.frame().UpdateCommands();
    s.frame().action(SX_Command(command))->trigger();
    if (command == int(SX_Command::WindowCascade)) {
        QTRY_VERIFY(run->view().width() >= drawn.width() && run->view().height() >= drawn.height());
    } else {
        // Every window has its own area; the RUN window's drawing is scaled to its tile.
        const QList<QMdiSubWindow*> windows = s.frame().mdiArea()->subWindowList();
        for (QMdiSubWindow* one : windows)
            for (QMdiSubWindow* other : windows)
                QVERIFY(one == other || !one->geometry().intersects(other->geometry()));
        QVERIFY(run->view().width() < drawn.width() || run->view().height() < drawn.height());
        QVERIFY(run->view().fitToWindow());
    }
    for (SX_ChildFrameEdit* edit : s.frame().editFrames())
        QVERIFY(edit->width() >= s.frame().usableArea().width() / 3);
    // What is stored is what the next Go opens: the same usable window.
    QCOMPARE(*program.window(SX_DocWindow::Run), run->geometry());

    // Squeezed to a strip from outside, the frame keeps a usable drawing area.
    run->setGeometry(QRect(run->pos(), QSize(120, 20)));
    QVERIFY(run->view().width() >= SX_RunView::kLeastClientSize.width());
    QVERIFY(run->view().height() >= SX_RunView::kLeastClientSize.height());
}

void RunWindowTest::marginHidesWhatWasThere_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("dragged larger") << 0;
    QTest::newRow("tiled larger") << 1;
    QTest::newRow("zoomed out") << 2;
}

void RunWindowTest::marginHidesWhatWasThere() {
    QFETCH(int, how);
    Roomy s;
    // This gives a red drawing. Red is neither hatch, white nor the green ground, so a leftover or
    // unpainted pixel in the margin can be told apart.
    SX_ChildFrameRun* run = RunToEnd(s, "Clear 1, 0, 0\r\n");
    SX_RunView& view = run->view();
    const QSize drawn = DrawingSize(view);
    if (how == 0) run->resize(run->size() + QSize(120, 80));
    if (how == 1) {
        s.frame().mdiArea()->setActiveSubWindow(run);
        s.frame().UpdateCommands();
        s.frame().action(SX_Command::WindowTile)->trigger();
    }
    if (how == 2) view.ZoomOut();
    QTRY_VERIFY(view.width() > drawn.width() || view.zoom() < 1);
    QCOMPARE(DrawingSize(view), drawn);

    const QImage shown = Painted(view, Qt::green);
    // Every pixel of the left margin is the hatch or its ground, never what was there before.
    const int margin = view.zoom() < 1 ? (view.width() - int(drawn.width() * view.zoom())) / 2
                                       : (view.width() - drawn.width()) / 2;
    // Half the spare width lies on each side: a view 120 wider than its drawing gives a margin of
    // 60. The loop stops a column early, because rounding can shift the edge of a scaled drawing.
    QVERIFY(margin > 4);
    int hatch = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < margin - 1; ++x) {
            const QColor c = shown.pixelColor(x, y);
            QVERIFY2(c == kHatch || c == QColor(Qt::white),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c.name())));
            hatch += c == kHatch;
        }
    }
    // A margin of plain white would pass the loop, so this makes sure some hatch was drawn.
    QVERIFY(hatch > 0);
    QCOMPARE(shown.pixelColor(view.width() / 2, view.height() / 2), QColor(Qt::red));
}

void RunWindowTest::resizingIsMeasuredAgainstTheDrawingShown() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    SX_RunView& view = run->view();
    run->showMaximized();
    // Wait for both a drawing of the maximised size and the end of its run, or the sizes and title
    // read later would belong to something unfinished.
    QTRY_VERIFY_WITH_TIMEOUT(DrawingSize(view) == view.size() && RunEnded(s.frame()), kRunTimeoutMs);
    const QSize maximised = DrawingSize(view);
    run->showNormal();
    QTRY_VERIFY(view.size().width() < maximised.width());
    const QSize restored = view.size();
    // Back at its normal size nothing has been resized yet: the title keeps the outcome.
    QTRY_COMPARE(run->windowTitle(), QStringLiteral("<Untitled2> RUN Window - Ran"));
    // A small drag reads as a small change, not as against the maximised drawing.
    run->resize(run->size() + QSize(20, 10));
    const QSize now = view.size();
    // The percentage is of area, not of width. Growing 600 x 400 to 620 x 410 gives 254200 /
    // 240000, or 105.9 per cent, which rounds to 106.
    const int percent = int(std::lround(double(now.width()) * now.height() * 100 /
                                        (double(restored.width()) * restored.height())));
    QTRY_VERIFY2(run->windowTitle().endsWith(QStringLiteral("Resizing %1%").arg(percent)),
                 qPrintable(run->windowTitle()));
    QVERIFY(percent > 100 && percent < 110);
}

void RunWindowTest::zoomChangesOnlyWhatTheWindowShows() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Clear 1, 0, 0\r\n");
    SX_RunView& view = run->view();
    // Kept to show later, by its address, that the view still has the same canvas.
    const SX_SharedImage* canvas = view.canvas();
    const QSize drawn = DrawingSize(view);
    s.frame().mdiArea()->setActiveSubWindow(run);
    s.frame().UpdateCommands();
    QVERIFY(s.frame().action(SX_Command::ZoomFit)->isEnabled());

    // Zoom In: the window shows the middle of the drawing larger.
    s.frame().action(SX_Command::ZoomIn)->trigger();
    QCOMPARE(view.zoom(), 1.5);
    // Fit: larger than the drawing, the window shows it whole and scaled, with no new run.
    s.frame().action(SX_Command::ZoomFit)->trigger();
    // The frame's border must not double with the rest. An outer size of 610 x 440 around a view
    // of 600 x 400 becomes 1220 x 880 less 10 x 40, which leaves exactly 1200 x 800 for the view.
    run->resize(run->size() * 2 - QSize(run->size() - view.size()));
    QTRY_COMPARE(view.size(), drawn * 2);
    QCOMPARE(view.zoom(), 2.0);
    // Gives a new run time to start if the resize set one off, so the checks that follow can
    // notice it.
    QTest::qWait(50);
    QCOMPARE(view.canvas(), canvas);
    QVERIFY(!view.RunInProgress());
    QVERIFY2(!run->windowTitle().contains(QLatin1String("Resizing")), qPrintable(run->windowTitle()));
    const QImage shown = Painted(view, Qt::green);
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
    // The program would see the pointer on its own drawing's pixels.
    const QPointF corner(view.width() - 2, view.height() - 2);
    QMouseEvent move(QEvent::MouseMove, corner, view.mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    // At zoom 2 the point two pixels in from the far edge falls on (2w - 2) / 2 = w - 1, the last
    // column of the drawing.
    QCOMPARE(view.pointerPosition().x, drawn.width() - 1);
    QCOMPARE(view.pointerPosition().y, drawn.height() - 1);
    // Actual Size takes the zoom back.
    s.frame().action(SX_Command::ZoomReset)->trigger();
    QCOMPARE(view.zoom(), 1.0);
    QVERIFY(!view.fitToWindow());
}

void RunWindowTest::saveAsRenamesTheRunWindow() {
    // Declared before the environment and so destroyed after it: the folder outlives the document
    // saved in it.
    QTemporaryDir dir;
    Roomy s;
    SX_ChildFrameEdit* edit = NewProgram(s.app, "Forward 10\r\n");
    edit->view().Go();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    SX_ChildFrameRun* run = RunFrame(s.frame());
    const QString path = dir.filePath(QStringLiteral("petals.SX"));
    bool saved = false;
    AnswerModals([&] { saved = s.app.SaveDocument(*edit, true); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) { ChooseFile(dialog, path); });
    QVERIFY(saved);
    QCOMPARE(run->windowTitle(), QStringLiteral("<petals.SX> RUN Window - Ran"));
}

void RunWindowTest::zoomedDrawingPans() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    SX_RunView& view = run->view();
    const QSize drawn = DrawingSize(view);
    s.frame().mdiArea()->setActiveSubWindow(run);
    // Found by object name, which ties the test to the names the view gives its scroll bars. A
    // name that differs gives null and stops at the check below.
    auto* across = view.findChild<QScrollBar*>(QStringLiteral("drawingScrollX"));
    auto* down = view.findChild<QScrollBar*>(QStringLiteral("drawingScrollY"));
    QVERIFY(across && down);
    QVERIFY(!across->isVisible() && !down->isVisible());
    view.ZoomIn();
    view.ZoomIn();
    QCOMPARE(view.zoom(), 2.0);
    QVERIFY(across->isVisible() && down->isVisible());
    // Zoomed about the middle: the middle of the drawing is still there.
    const QPointF middle(view.drawingArea().width() / 2.0, view.drawingArea().height() / 2.0);
    // Reads the drawing's pixel under a point of the view. The point has to lie over the drawing,
    // since the result is dereferenced as it is.
    auto at = [&](QPointF p) { return QPoint(view.DrawingPixelAt(p)->x, view.DrawingPixelAt(p)->y); };
    QVERIFY(qAbs(at(middle).x() - drawn.width() / 2) <= 1 && qAbs(at(middle).y() - drawn.height() / 2) <= 1);

    // The wheel scrolls down.
    const QPoint before = at(middle);
    QWheelEvent wheel(middle, view.mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(at(middle).y() > before.y());
    QCOMPARE(at(middle).x(), before.x());

    // Dragging moves the drawing with the pointer: 40 view pixels are 20 of the drawing.
    const QPoint start = at(middle);
    QTest::mousePress(&view, Qt::LeftButton, {}, middle.toPoint());
    // Built by hand so that its button state says the left button is held, as it is during a drag.
    QMouseEvent move(QEvent::MouseMove, middle + QPointF(40, 0), view.mapToGlobal(middle + QPointF(40, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, (middle + QPointF(40, 0)).toPoint());
    // At zoom 2, 40 / 2 = 20. The drawing follows the pointer to the right, so the pixel now at
    // the middle is one from 20 further left.
    QCOMPARE(at(middle).x(), start.x() - 20);

    // Ctrl+wheel zooms about the pointer: the pixel under it stays under it.
    const QPointF pointer(60, 50);
    // The point is well away from the middle, so zooming about the middle instead would bring
    // another pixel under it.
    const QPoint under = at(pointer);
    QWheelEvent zoomIn(pointer, view.mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &zoomIn);
    QCOMPARE(view.zoom(), 3.0);
    QVERIFY(qAbs(at(pointer).x() - under.x()) <= 1 && qAbs(at(pointer).y() - under.y()) <= 1);

    // Actual Size needs no scrolling.
    view.ZoomReset();
    QVERIFY(!across->isVisible() && !down->isVisible());
}

QTEST_MAIN(RunWindowTest)
#include "runwindow_test.moc"
