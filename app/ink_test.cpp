// The drawing history in the environment: Ctrl+click and the pointer mode find the statement
// that drew a pixel, Show What This Line Drew outlines a statement's drawing, the timeline
// plays the drawing back, and Check Against Target shows how the drawing differs from a target.

#include "app/commands.h"
#include "app/test_support.h"
#include "editor/editview.h"
#include "platform/sharedimage.h"
#include "runhost/runink.h"
#include "runhost/runview.h"
#include "tools/grading.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <fstream>

namespace {

// The view point that shows pixel [p] of the drawing.
QPoint ViewPointOf(SX_RunView& view, SX_Point p) {
    // Takes the drawing to be centred in the view, unscaled: in a view 800 wide a canvas 640 wide
    // starts at 80, so pixel 370 is at 450.
    const SX_Size size = view.canvas()->size();
    return QPoint((view.width() - size.width) / 2 + p.x, (view.height() - size.height) / 2 + p.y);
}

// Shows the timeline bar of [run] and answers its slider.
QSlider* ShowTimeline(Started& s, SX_ChildFrameRun* run) {
    s.frame().mdiArea()->setActiveSubWindow(run);
    s.frame().UpdateCommands();
    s.frame().action(SX_Command::DrawingTimeline)->trigger();
    return run->view().findChild<QSlider*>(QStringLiteral("timelineSlider"));
}

QString SelectedText(SX_EditView& view) {
    return view.textCursor().selectedText();
}

constexpr std::string_view kTwoSquares = "Function square(size)\r\n"
                                         "  Repeat 4\r\n"
                                         "    Forward size\r\n"
                                         "    Right 90\r\n"
                                         "square(50)\r\n"
                                         "Left 90\r\n"
                                         "square(100)\r\n"
                                         "Print \"hi\"\r\n";

} // namespace

class InkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void ctrlClickSelectsTheStatementAndNamesItsCalls_data();
    void ctrlClickSelectsTheStatementAndNamesItsCalls();
    void aLibraryStrokeOpensTheLibrary();
    void ctrlClickKeepsTheRunWindowInSight();
    void showWhatThisLineDrew();
    void timelinePlaysTheDrawingBack();
    void timelineBarNeverCoversTheDrawing();
    void timelineNamesThePassesAndTheLoopVariables();
    void timelineSpeedPlaysADrawingInAboutFiveSeconds_data();
    void timelineSpeedPlaysADrawingInAboutFiveSeconds();
    void stepsNoLongerKeptAreSaidToBe();
    void checkAgainstTargetShowsWhatDiffers();
    void anUnreadableTargetRunsNothing_data();
    void anUnreadableTargetRunsNothing();
};

void InkTest::ctrlClickSelectsTheStatementAndNamesItsCalls_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("status");
    QTest::newRow("small square")
        << QPoint(370, 265) << "Forward size"
        << QString::fromUtf8(
               "line 3: Forward size \u2014 pass 2 of Repeat on line 2, in square, called from line 5");
    QTest::newRow("large square")
        << QPoint(320, 190) << "Forward size"
        << QString::fromUtf8(
               "line 3: Forward size \u2014 pass 1 of Repeat on line 2, in square, called from line 7");
    QTest::newRow("text") << QPoint(325, 235) << "Print \"hi\""
                          << "line 8: Print \"hi\"";
}

void InkTest::ctrlClickSelectsTheStatementAndNamesItsCalls() {
    QFETCH(QPoint, pixel);
    QFETCH(QString, selected);
    QFETCH(QString, status);
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, kTwoSquares);
    QVERIFY(run);
    SX_EditView& edit = s.frame().editFrames().back()->view();
    QTest::mouseClick(&run->view(), Qt::LeftButton, Qt::ControlModifier,
                      ViewPointOf(run->view(), {pixel.x(), pixel.y()}));
    // The QTRY macros keep the event loop running until the value fits or time runs out, so the
    // click's effects may arrive later.
    QTRY_COMPARE(SelectedText(edit), selected);
    QTRY_COMPARE(s.frame().statusText(), status);
}

void InkTest::ctrlClickKeepsTheRunWindowInSight() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, kTwoSquares);
    QVERIFY(run);
    SX_ChildFrameEdit* editFrame = s.frame().editFrames().back();
    // The edit window lies right over the RUN window, which is in front.
    run->move(0, 0);
    editFrame->setGeometry(run->geometry().adjusted(20, 20, 20, 20));
    s.frame().mdiArea()->setActiveSubWindow(run);
    QTest::mouseClick(&run->view(), Qt::LeftButton, Qt::ControlModifier,
                      ViewPointOf(run->view(), {370, 265}));
    QTRY_COMPARE(SelectedText(editFrame->view()), QStringLiteral("Forward size"));
    QTRY_COMPARE(s.frame().mdiArea()->activeSubWindow(), run);
    QVERIFY(!editFrame->geometry().intersects(run->geometry()));
    // The selection is in sight in the edit window.
    QVERIFY(editFrame->view().viewport()->rect().contains(editFrame->view().cursorRect()));
}

void InkTest::aLibraryStrokeOpensTheLibrary() {
    QTemporaryDir dir;
    std::ofstream(QDir(dir.path()).filePath("shapes.SX").toStdString(), std::ios::binary)
        << "// shapes\r\nFunction bar(n)\r\n  Forward n\r\n";
    QDir::setCurrent(dir.path());
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Library \"shapes\"\r\nRight 90\r\nbar(60)\r\n");
    QVERIFY(run);
    // The pointer mode answers a plain click.
    run->view().ink().setWhichMode(true);
    QTest::mouseClick(&run->view(), Qt::LeftButton, {}, ViewPointOf(run->view(), {320, 270}));
    const auto library = [&]() -> SX_ChildFrameEdit* {
        for (SX_ChildFrameEdit* frame : s.frame().editFrames())
            if (frame->doc().sourceName().endsWith(QLatin1String("shapes.SX"))) return frame;
        return nullptr;
    };
    QTRY_VERIFY(library());
    QTRY_COMPARE(SelectedText(library()->view()), QStringLiteral("Forward n"));
    // The RUN window that was asked stays in front.
    QCOMPARE(s.frame().mdiArea()->activeSubWindow(), run);
    QTRY_VERIFY(s.frame().statusText().startsWith(QLatin1String("line 3: Forward n")));
}

void InkTest::showWhatThisLineDrew() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, kTwoSquares);
    QVERIFY(run);
    SX_ChildFrameEdit* editFrame = s.frame().editFrames().back();
    s.frame().mdiArea()->setActiveSubWindow(editFrame);
    SX_EditView& edit = editFrame->view();
    struct Case {
        int line;
        QString status;
    } cases[] = {{3, "This line drew 8 primitive(s)"},
                 {8, "This line drew 1 primitive(s)"},
                 {6, "This line drew nothing in the last run"}};
    for (const Case& c : cases) {
        // Blocks count from 0 and the lines in the cases from 1.
        QTextCursor cursor(edit.document()->findBlockByNumber(c.line - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        edit.setTextCursor(cursor);
        // Brings the action up to date with the moved cursor; triggering a disabled action would
        // do nothing.
        s.frame().UpdateCommands();
        QAction* show = s.frame().action(SX_Command::ShowWhatLineDrew);
        QVERIFY(show->isEnabled());
        show->trigger();
        QCOMPARE(s.frame().statusText(), c.status);
    }
}

void InkTest::timelinePlaysTheDrawingBack() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "n = 5\r\nRepeat 40\r\n  Forward n\r\n  n = n + 5\r\n  Right 89\r\n");
    QVERIFY(run);
    SX_RunView& view = run->view();
    QSlider* slider = ShowTimeline(s, run);
    QVERIFY(slider && slider->isVisible());
    const size_t total = view.ink().record().total();
    QCOMPARE(size_t(slider->maximum()), total);
    // The drawing's own speed comes first.
    auto* timeline = view.findChild<SX_InkTimeline*>();
    QCOMPARE(timeline->speed(), SX_InkTimeline::DefaultSpeed(total));
    // Halfway the view shows the replay, which is not the final drawing.
    slider->setValue(int(total / 2));
    const QImage* half = view.ink().replayImage();
    QVERIFY(half);
    QVERIFY(*half != view.canvas()->Snapshot());
    QTRY_VERIFY(s.frame().statusText().startsWith(QLatin1String("line 3: Forward n")));
    // Playing runs to the end, where the window shows its canvas again.
    QElapsedTimer played;
    played.start();
    view.findChild<QToolButton*>(QStringLiteral("timelinePlay"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(size_t(slider->value()), total, 20000);
    // At its pace, not a primitive a tick whatever the speed (a lower bound only: a loaded
    // machine may play late, never early).
    const qint64 least = qint64(total - total / 2) * 1000 / timeline->speed();
    QVERIFY2(played.elapsed() >= least * 3 / 4, qPrintable(QString::number(played.elapsed())));
    QVERIFY(!view.ink().replayImage());
}

// The timeline's tooltip names the passes of the position's primitive, and the values of the
// loops' variables there.
void InkTest::timelineNamesThePassesAndTheLoopVariables() {
    Roomy s;
    SX_ChildFrameRun* run =
        RunToEnd(s, "Repeat i, 1, 3\r\n  Repeat angle, 0, 90, 45\r\n    Forward 10\r\n    Right angle\r\n");
    QVERIFY(run);
    QSlider* slider = ShowTimeline(s, run);
    auto* timeline = run->view().findChild<SX_InkTimeline*>();
    QVERIFY(slider && timeline);
    QCOMPARE(slider->maximum(), 9);
    // Position 8 shows the eighth primitive: the second pass of the inner loop in the third of
    // the outer.
    slider->setValue(8);
    const QString line =
        QString::fromUtf8("line 3: Forward 10 \u2014 pass 2 of Repeat on line 2, pass 3 of Repeat on line 1");
    QCOMPARE(timeline->toolTip(), line + QStringLiteral("\ni = 3, angle = 45"));
    QTRY_COMPARE(s.frame().statusText(), line);
    slider->setValue(1);
    QVERIFY(timeline->toolTip().endsWith(QLatin1String("\ni = 1, angle = 0")));
}

void InkTest::timelineBarNeverCoversTheDrawing() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    QVERIFY(run);
    SX_RunView& view = run->view();
    const SX_SharedImage* canvas = view.canvas();
    const QSize drawn(canvas->size().width, canvas->size().height);
    const QSize frameBefore = run->size();
    s.frame().mdiArea()->setActiveSubWindow(run);
    s.frame().UpdateCommands();
    QAction* timeline = s.frame().action(SX_Command::DrawingTimeline);
    timeline->trigger();
    auto* bar = view.findChild<SX_InkTimeline*>();
    QVERIFY(bar && bar->isVisible());
    // The window grew by the bar; the whole drawing is shown above it, as drawn, with no re-run.
    QTRY_COMPARE(run->size(), frameBefore + QSize(0, bar->height()));
    QCOMPARE(bar->geometry().bottom(), view.height() - 1);
    QCOMPARE(view.drawingArea(), drawn);
    const std::optional<SX_Point> bottomRight = view.DrawingPixelAt(QPointF(view.width() - 1, bar->y() - 1));
    QVERIFY(bottomRight);
    QCOMPARE(bottomRight->x, drawn.width() - 1);
    QCOMPARE(bottomRight->y, drawn.height() - 1);
    QTest::qWait(50);
    QCOMPARE(view.canvas(), canvas);
    QVERIFY2(run->windowTitle().endsWith(QLatin1String(" - Ran")), qPrintable(run->windowTitle()));
    // Hidden, the window gives the room back.
    timeline->trigger();
    QTRY_COMPARE(run->size(), frameBefore);
    QCOMPARE(view.drawingArea(), drawn);
}

void InkTest::timelineSpeedPlaysADrawingInAboutFiveSeconds_data() {
    QTest::addColumn<qulonglong>("primitives");
    QTest::addColumn<int>("speed");
    QTest::newRow("60: 5 s") << 60ull << 12;
    QTest::newRow("2500: 5 s") << 2500ull << 500;
    QTest::newRow("none: the slowest") << 0ull << 10;
    QTest::newRow("12: no slower than 10/s") << 12ull << 10;
    QTest::newRow("100000: no faster than 1000/s") << 100000ull << 1000;
}

void InkTest::timelineSpeedPlaysADrawingInAboutFiveSeconds() {
    QFETCH(qulonglong, primitives);
    QFETCH(int, speed);
    QCOMPARE(SX_InkTimeline::DefaultSpeed(primitives), speed);
}

// A run past the record's ceiling: the timeline spans the kept steps only, starting at the
// picture of the others, and a pixel only those drew is said to be theirs.
void InkTest::stepsNoLongerKeptAreSaidToBe() {
    Roomy s;
    const std::string_view program = "Up\r\nGoto -300, 200, 0\r\nDown\r\nForward 200\r\n"
                                     "Up\r\nGoto 0, 0, 0\r\nDown\r\n"
                                     "Repeat k, 1, 3000\r\n  Forward 1 + k % 40\r\n  Right 91\r\n";
    SX_ChildFrameRun* run = RunToEnd(s, program);
    QVERIFY(run);
    SX_RunView& view = run->view();
    QCOMPARE(view.ink().record().coarse(), size_t(0));
    view.ink().setCeiling(16 << 10);
    QVERIFY(view.CanRerun());
    view.Rerun();
    const SX_InkRecord& record = view.ink().record();
    QTRY_VERIFY_WITH_TIMEOUT(view.ink().ready() && record.coarse() > 0, kRunTimeoutMs);
    QTRY_VERIFY(RunEnded(s.frame()));
    const size_t coarse = record.coarse();
    QVERIFY(coarse > 1);
    QVERIFY(record.bytes() <= size_t(16 << 10));
    const QString notKept =
        QStringLiteral("One of the first %1 steps drew this; they are no longer kept").arg(coarse);

    // The first line was folded; nothing was drawn below it.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier, ViewPointOf(view, {120, 40}));
    QTRY_COMPARE(s.frame().statusText(), notKept);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier, ViewPointOf(view, {120, 100}));
    QTRY_COMPARE(s.frame().statusText(), QStringLiteral("Nothing was drawn there"));

    s.frame().mdiArea()->setActiveSubWindow(run);
    s.frame().UpdateCommands();
    s.frame().action(SX_Command::DrawingTimeline)->trigger();
    auto* slider = view.findChild<QSlider*>(QStringLiteral("timelineSlider"));
    QVERIFY(slider && slider->isVisible());
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(size_t(slider->maximum()), record.total() - coarse);
    view.findChild<QToolButton*>(QStringLiteral("timelineStart"))->click();
    QCOMPARE(slider->value(), 0);
    QVERIFY(view.ink().replayImage());
    QCOMPARE(*view.ink().replayImage(), record.startImage());
    QTRY_COMPARE(
        s.frame().statusText(),
        QStringLiteral("The first %1 steps are no longer kept, only the picture they left").arg(coarse));
    auto* label = view.findChild<QLabel*>(QStringLiteral("timelineLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("%1 of %2").arg(coarse).arg(record.total()));
    // One step on shows the first kept step.
    view.findChild<QToolButton*>(QStringLiteral("timelineForward"))->click();
    QTRY_VERIFY(s.frame().statusText().startsWith(QLatin1String("line 9: Forward 1 + k % 40")));
}

namespace {

// How many pixels of the view's rendering along column [x] of the drawing, rows [from]..[to],
// are of about [rgb].
int PixelsOfColour(SX_RunView& view, const QImage& shown, int x, int from, int to, unsigned rgb) {
    const QColor want = QColor::fromRgb(QRgb(rgb));
    int count = 0;
    for (int y = from; y <= to; ++y) {
        const QColor c = shown.pixelColor(ViewPointOf(view, {x, y}));
        count += std::abs(c.red() - want.red()) < 60 && std::abs(c.green() - want.green()) < 60 &&
                 std::abs(c.blue() - want.blue()) < 60;
    }
    return count;
}

} // namespace

// The model goes right 100 and down 100; the submission goes right 100 and up 60: the edge going
// down is missing and the one going up extra.
void InkTest::checkAgainstTargetShowsWhatDiffers() {
    Roomy s;
    SX_ChildFrameRun* model = RunToEnd(s, "Forward 100\r\nRight 90\r\nForward 100\r\n");
    QVERIFY(model);
    SX_GradeTarget target;
    QVERIFY(ReadInkRecord(QByteArray::fromStdString(model->view().ink().record().ToJson()), &target.drawing));
    target.drawing.picture = QImage(target.drawing.width, target.drawing.height, QImage::Format_RGB32);
    target.drawing.picture.fill(Qt::white);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("corner.target");
    std::ofstream(path.toStdString(), std::ios::binary) << TargetToJson(target);

    SX_ChildFrameEdit* editFrame = s.frame().editFrames().back();
    s.frame().mdiArea()->setActiveSubWindow(editFrame);
    s.frame().UpdateCommands();
    SX_EditView& edit = editFrame->view();
    editFrame->doc().SetText("Forward 100\r\nLeft 90\r\nForward 60\r\n");
    QAction* check = s.frame().action(SX_Command::CheckAgainstTarget);
    QVERIFY(check->isEnabled());
    AnswerModals([&] { check->trigger(); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) { ChooseFile(dialog, path); });
    QTRY_VERIFY_WITH_TIMEOUT(edit.runView() && edit.runView()->ink().grade().compared(), kRunTimeoutMs);
    SX_RunView& view = *edit.runView();
    QCOMPARE(
        s.frame().statusText(),
        QStringLiteral("Check: 33.3 % (fail at 100 %), 1 of 2 strokes as in the target, 1 missing, 1 extra"));

    // The missing edge dashed in its colour over the white, the extra one over its black ink, the
    // matched one left as it is.
    const QImage shown = view.grab().toImage();
    const int missing = PixelsOfColour(view, shown, 420, 250, 330, SX_RunGrade::kMissingColour);
    QVERIFY2(missing > 40 && missing < 80, qPrintable(QString::number(missing)));
    QCOMPARE(PixelsOfColour(view, shown, 420, 190, 230, SX_RunGrade::kExtraColour), 41);
    QCOMPARE(PixelsOfColour(view, shown, 420, 250, 330, SX_RunGrade::kExtraColour), 0);
    QCOMPARE(PixelsOfColour(view, shown, 420, 190, 230, SX_RunGrade::kMissingColour), 0);
    QCOMPARE(shown.pixelColor(ViewPointOf(view, {370, 240})), QColor(Qt::black));

    // A plain click on the extra edge selects the statement that drew it.
    QTest::mouseClick(&view, Qt::LeftButton, {}, ViewPointOf(view, {421, 210}));
    QTRY_COMPARE(SelectedText(edit), QStringLiteral("Forward 60"));
    QTRY_VERIFY(s.frame().statusText().startsWith(QLatin1String("line 3: Forward 60")));

    // A plain Go shows the drawing alone again.
    edit.Go();
    QTRY_VERIFY_WITH_TIMEOUT(edit.runView() && edit.runView()->ink().ready(), kRunTimeoutMs);
    const QImage plain = edit.runView()->grab().toImage();
    QCOMPARE(PixelsOfColour(*edit.runView(), plain, 420, 190, 330, SX_RunGrade::kMissingColour), 0);
    QCOMPARE(PixelsOfColour(*edit.runView(), plain, 420, 190, 330, SX_RunGrade::kExtraColour), 0);
}

void InkTest::anUnreadableTargetRunsNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short") << QByteArray(R"({"format": "scribbix-target", "version": 1, "wid)")
                               << "not a target file, or cut short";
    QTest::newRow("later version") << QByteArray(R"({"format": "scribbix-target", "version": 9})")
                                   << "a target of version 9";
}

void InkTest::anUnreadableTargetRunsNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("house.target");
    std::ofstream(path.toStdString(), std::ios::binary) << contents.toStdString();
    Roomy s;
    SX_ChildFrameEdit* editFrame = NewProgram(s.app, "Forward 100\r\n");
    bool ran = true;
    const QStringList shown = AnswerModals([&] { ran = editFrame->view().CheckAgainstTarget(path); });
    QVERIFY(!ran);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("Could not read the target house.target: " + reason), qPrintable(shown[0]));
    QVERIFY(shown[0].endsWith(QLatin1String("The program was not run.")));
    QVERIFY(!RunFrame(s.frame()));
}

QTEST_MAIN(InkTest)
#include "ink_test.moc"
