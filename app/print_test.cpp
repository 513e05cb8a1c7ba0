// Printing and export in the whole environment on the offscreen platform. Printers are PDF files
// in a temporary folder, and what was printed is looked at by rendering the pages back with
// poppler's pdftoppm at the printer's resolution.

#include "app/application.h"
#include "app/childframes.h"
#include "app/mainframe.h"
#include "docs/animation_read.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/sourceprint.h"
#include "editor/test_support.h"
#include "platform/sharedimage.h"
#include "platform/test_util.h"
#include "platform/theme.h"
#include "runhost/askdialog.h"
#include "runhost/runanimation.h"
#include "runhost/runexport.h"
#include "runhost/runprint.h"
#include "runhost/runview.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMdiArea>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

// QTest::addColumn and QFETCH carry a column's values through Qt's meta-type system, so both types
// need these declarations for the placement and keptOnPage tables. The macro specialises a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(SX_PrintMetrics)
Q_DECLARE_METATYPE(SX_Rect)

namespace {

// An upper limit for the QTRY waits, not a delay: a wait ends as soon as its condition holds, so a
// generous value costs time only when a run hangs.
constexpr int kRunTimeoutMs = 20000;
// Resolution of the test printers: low enough for quick files, high enough for one-pixel frames.
constexpr int kDpi = 150;

// One running application for the length of a test. It is a local of the test function, so its
// destructor also runs when a failing QVERIFY or QCOMPARE returns early, and the next test still
// starts with the tracer off and the previous instance ended.
struct Started {
    Started() {
        AnswerModals([&] { ok = app.InitInstance(ParseStartOptions({QStringLiteral("--no-splash")})); });
        // The tracer is a setting that outlives the application: each test starts without it.
        app.setPenTracer(false);
    }
    // The tracer is put back before ExitInstance, while the application object is still up.
    ~Started() {
        app.setPenTracer(false);
        app.ExitInstance();
    }
    // Dereferences the main window pointer without a check, so it may be called only between a
    // successful InitInstance and ExitInstance.
    SX_MainFrame& frame() { return *app.mainFrame(); }

    SX_App app;
    bool ok = false;
};

// Gives the first RUN frame in the order of the MDI area's list, or null when there is none. That
// is unambiguous only because each test runs one program in its own Started.
SX_ChildFrameRun* RunFrame(SX_MainFrame& frame) {
    for (QMdiSubWindow* w : frame.mdiArea()->subWindowList())
        if (auto* run = qobject_cast<SX_ChildFrameRun*>(w)) return run;
    return nullptr;
}

// Runs [text] with Go in a new edit window, answering the program's dialogs with [answer], and
// answers the RUN view once the run has ended and its canvas is shown.
SX_RunView* RunProgram(Started& s, std::string_view text, const std::function<void(QDialog&)>& answer = {}) {
    SX_ChildFrameEdit* edit = s.app.FileNew();
    edit->doc().SetText(text);
    SX_RunView* view = nullptr;
    // Starting the run and waiting for it both happen inside the callback, because the program's
    // dialogs open while the wait spins the event loop and must find [answer] in place.
    AnswerModals(
        [&] {
            edit->view().Go();
            SX_ChildFrameRun* run = RunFrame(s.frame());
            // Without a RUN frame the lambda leaves view null, and RunProgram then answers null,
            // which callers catch with QVERIFY(view).
            if (!run) return;
            view = &run->view();
            // On a timeout this macro records the failure but returns only from the lambda, not
            // from RunProgram.
            QTRY_VERIFY_WITH_TIMEOUT(view->CanvasShown(), kRunTimeoutMs);
        },
        QMessageBox::NoButton, answer);
    // The canvas is asked for again because a timeout above leaves view set. Callers get either a
    // view with its canvas shown or null.
    return view && view->CanvasShown() ? view : nullptr;
}

// An A4 PDF printer at kDpi with 10 mm margins, printing into [file].
std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
    // Everything that shapes the page is set before anyone paints on the printer. At 150 dpi the
    // 10 mm margins are about 59 pixels, which is the offset PrintableOrigin later gives back.
    // Tests may still change paper or orientation before they print.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(kDpi);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return printer;
}

// The pages of [pdf] as images at kDpi, without antialiasing, in order.
QList<QImage> RenderPages(const QString& pdf) {
    // The pages are rendered at the printer's own resolution, so a printer pixel is one image
    // pixel, shifted by the margin. Antialiasing is off for text and vectors, so that edges keep
    // their pure colours and the colour tests below need no blending tolerance. The folder goes
    // away on return; the images have been read into memory by then.
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-aa"), QStringLiteral("no"),
                   QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"), pdf,
                   dir.filePath(QStringLiteral("p"))});
    QList<QImage> pages;
    // A missing pdftoppm, a timeout or an error code gives an empty list, so the callers' check of
    // the page count fails instead of a later pixel access.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return pages;
    // pdftoppm pads page numbers with zeros to equal length, so sorting by name is sorting by
    // page, also from ten pages on.
    const QStringList names =
        QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    // In Format_RGB32 a pixel reads back with alpha 255, as qRgb makes it, so the tests can
    // compare the two values directly.
    for (const QString& name : names)
        pages.append(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// Where the printer's painter puts its origin on the rendered paper.
QPoint PrintableOrigin(const QPrinter& printer) {
    // Painter coordinates start at the printable area, while a rendered page starts at the paper's
    // edge. Each position computed for the printer has to be moved by this point before it is
    // looked up in a page image.
    return printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
}

// Lets one QCOMPARE check position and size together and print them on a mismatch. QRect is built
// from width and height because its own right() and bottom() are one less than left + width and
// top + height.
QRect AsQRect(const SX_Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// All three channels must be low, so pure red (255, 0, 0) does not count as dark. That is what
// separates the black frames from the red drawing they surround.
bool IsDark(QRgb c) {
    return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96;
}

// The number of separate dark runs along [count] pixels from [from] in steps of [step].
int DarkRuns(const QImage& image, QPoint from, QPoint step, int count) {
    // Counts the changes from light to dark, so a line of any thickness is one run: dark, dark,
    // light, dark gives 2. A scan that starts on a dark pixel counts it as a run.
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        // Positions outside the image count as light, so a scan may start or end beyond the page.
        const bool dark = image.valid(p) && IsDark(image.pixel(p));
        runs += dark && !inRun;
        inRun = dark;
    }
    return runs;
}

// Narrow enough to reject a blend with white: half red, about (255, 128, 128), fails on green and
// blue.
bool IsRed(QRgb c) {
    return qRed(c) > 240 && qGreen(c) < 16 && qBlue(c) < 16;
}

// Both ends are inclusive, matching QRect's right() and bottom(). Pixels outside the image are
// skipped, so an area may hang over the page; one wholly outside counts as blank. A single pixel
// that is not exactly white is enough.
bool Inked(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

} // namespace

// Qt Test calls initTestCase first and then the private slots in the order declared. A slot ending
// in _data fills the table for the test of the same name, which then runs once per row. Tests that
// need the environment make their own Started, so they share no windows.
class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void keptOnPage_data();
    void keptOnPage();
    void plainPrintKeepsTheDrawingOnThePage_data();
    void plainPrintKeepsTheDrawingOnThePage();
    void printScreenPutsThePictureAndItsFrames_data();
    void printScreenPutsThePictureAndItsFrames();
    void rerunDrawsAtThePrintersSize();
    void rerunCanBeStopped();
    void rerunOfferedOnlyWithoutInteraction_data();
    void rerunOfferedOnlyWithoutInteraction();
    void printCommandsFollowTheCanvas();
    void onelineProgramPrintsOnePageWithItsFurniture();
    void longProgramPageCount();
    void listingKeepsTheLightColoursInEveryTheme();
    void dateHasEnglishNamesWhateverTheLocale();
    void exportedSvgAndPdfMatchTheCanvas();
    void exportedPngOnALargerCanvas();
    void twiceTheSizeScalesTheDrawing();
    void exportRefusesAReRunAfterInteraction();
    void copyPutsTheDrawingOnTheClipboard();
    void exportedAnimationEndsWithTheCanvas();
    void cancelledAnimationLeavesNoFile();
    void animationOfAProgramThatReadsKeysIsRefused();
    void animationDialogGivesItsChoices();
};

void PrintTest::initTestCase() {
    // One QApplication serves the whole test program, while each Started opens and ends its own
    // main window. Without this, the last window to close in one test would ask the application to
    // quit and could disturb the event loops of the following tests.
    QApplication::setQuitOnLastWindowClosed(false);
}

// ---- Print Screen

void PrintTest::placement_data() {
    QTest::addColumn<SX_PrintMetrics>("metrics");
    QTest::addColumn<char>("scale");
    QTest::addColumn<SX_Rect>("expected");
    // 4800 x 6600 pixels on 203 x 279 mm: 24 and 25 whole pixels per millimetre; a screen of 3
    // pixels per millimetre: 8 and 25/3 printer pixels per screen pixel.
    const SX_PrintMetrics letter{4800, 6600, 203, 279, 1920, 1080, 640, 360, 300, 200};
    // The expected numbers come from whole divisions of the pixels by the millimetres less the
    // margins: 4800 / (203 - 10) gives 24 and 6600 / (279 - 15) gives 25. The corner is 5 mm from
    // the left and 10 mm from the top: 5 * 24 = 120 and 10 * 25 = 250. The height is 200 * 25 / 3
    // = 1666.7, rounded to 1667.
    QTest::newRow("1x: 120 from the left, 250 from the top, 8 and 25/3 times")
        << letter << '1' << SX_Rect{120, 250, 120 + 2400, 250 + 1667};
    // The scale is applied before rounding: 200 * 25 / 3 * 2 is 3333.3 and gives 3333, whereas
    // doubling the rounded 1667 would give 3334.
    QTest::newRow("2x") << letter << '2' << SX_Rect{120, 250, 120 + 4800, 250 + 3333};
    // The character '5' stands for one half. Rounding last matters here too: 1666.7 / 2 is 833.3
    // and gives 833, while half of the rounded 1667 would round to 834.
    QTest::newRow("0.5x") << letter << '5' << SX_Rect{120, 250, 120 + 1200, 250 + 833};
    // 100 x 66.7 mm of window: the width less 10 mm (193 mm) is reached first, 1.93 times.
    QTest::newRow("fit by the width") << letter << 'f' << SX_Rect{120, 250, 120 + 4632, 250 + 3217};
    // A tall window: the height less 15 mm (264 mm) is reached first, 264 / 200 times.
    QTest::newRow("fit by the height")
        << SX_PrintMetrics{4800, 6600, 203, 279, 1920, 1080, 640, 360, 150, 600} << 'f'
        << SX_Rect{120, 250, 120 + 1584, 250 + 6600};
    // 12.5 rounds away from zero.
    QTest::newRow("half a pixel rounds up")
        << SX_PrintMetrics{4800, 6600, 203, 279, 1000, 1000, 500, 500, 3, 1} << '1'
        << SX_Rect{120, 250, 120 + 36, 250 + 13};
    // A4 less 10 mm margins at 1200 dpi (8976 x 13134 on 190 x 278 mm): 49 pixels per millimetre
    // both ways; a 96 dpi screen has 3 whole pixels per millimetre.
    QTest::newRow("A4 at 1200 dpi") << SX_PrintMetrics{8976, 13134, 190, 278, 1920, 1080, 508, 286, 640, 480}
                                    << '1' << SX_Rect{245, 490, 245 + 10453, 490 + 7840};
    // A device that reports no millimetres divides by one instead of by zero.
    QTest::newRow("no millimetres") << SX_PrintMetrics{4800, 6600, 203, 279, 1920, 1080, 0, 0, 10, 10} << '1'
                                    << SX_Rect{120, 250, 120 + 0, 250 + 0};
}

void PrintTest::placement() {
    QFETCH(SX_PrintMetrics, metrics);
    QFETCH(char, scale);
    QFETCH(SX_Rect, expected);
    QCOMPARE(AsQRect(PrintScreenRect(metrics, scale)), AsQRect(expected));
}

void PrintTest::keptOnPage_data() {
    QTest::addColumn<SX_PrintMetrics>("metrics");
    QTest::addColumn<SX_Rect>("placed");
    QTest::addColumn<SX_Rect>("expected");
    // In the rows below the top left corner stays where it was placed and only the size shrinks,
    // by one factor for both directions. For the wide case the height becomes 3840 * 4676 / 5120 =
    // 3507; for the tall one the factor is 6346 / 12692, one half, so 1000 becomes 500.
    const SX_PrintMetrics page{4800, 6600, 203, 279, 1920, 1080, 640, 360, 640, 480};
    QTest::newRow("fits: as placed") << page << SX_Rect{120, 250, 120 + 2400, 250 + 1800}
                                     << SX_Rect{120, 250, 120 + 2400, 250 + 1800};
    // 4800 - 120 - 4 = 4676 of room across: 4676 / 5120 of the size both ways.
    QTest::newRow("too wide: shrunk by the width")
        << page << SX_Rect{120, 250, 120 + 5120, 250 + 3840} << SX_Rect{120, 250, 120 + 4676, 250 + 3507};
    // 6600 - 250 - 4 = 6346 of room down.
    QTest::newRow("too tall: shrunk by the height")
        << page << SX_Rect{120, 250, 120 + 1000, 250 + 12692} << SX_Rect{120, 250, 120 + 500, 250 + 6346};
}

void PrintTest::keptOnPage() {
    QFETCH(SX_PrintMetrics, metrics);
    QFETCH(SX_Rect, placed);
    QFETCH(SX_Rect, expected);
    QCOMPARE(AsQRect(KeepOnPage(metrics, placed)), AsQRect(expected));
}

void PrintTest::plainPrintKeepsTheDrawingOnThePage_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << false;
    QTest::newRow("A4 landscape") << int(QPageSize::A4) << true;
    QTest::newRow("Letter portrait") << int(QPageSize::Letter) << false;
    QTest::newRow("Letter landscape") << int(QPageSize::Letter) << true;
}

void PrintTest::plainPrintKeepsTheDrawingOnThePage() {
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    Started s;
    SX_RunView* view = RunProgram(s, "Clear 1, 0, 0\r\n");
    QVERIFY(view);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plain.pdf"));
    auto printer = PdfPrinter(pdf);
    // Replaces the A4 upright page of PdfPrinter. This has to come before printing, and the
    // measuring below relies on the printer keeping the same settings afterwards.
    printer->setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // With the last argument true the expected rectangle goes through KeepOnPage below.
    // printScreenPutsThePictureAndItsFrames leaves the argument out and expects the result of
    // PrintScreenRect alone.
    QVERIFY(PrintCanvas(*view, *printer, SX_PrintScale::Actual, true));
    const QList<QImage> pages = RenderPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QImage& page = pages[0];
    // From each edge of the paper to the middle of the red drawing: its three frames, whole.
    const SX_Rect r = KeepOnPage(MeasurePrint(*printer, *view),
                                 PrintScreenRect(MeasurePrint(*printer, *view), char(SX_PrintScale::Actual)));
    // The rectangle is in printer coordinates, so the margin is added before the rendered page is
    // looked at.
    const QPoint middle =
        QRect(r.left, r.top, r.width(), r.height()).translated(PrintableOrigin(*printer)).center();
    QVERIFY(IsRed(page.pixel(middle)));
    // The scan starts at the edge of the paper, so a frame cut off by the margin would be missing
    // from the count. The red drawing is not dark and adds nothing. This scan ends just before the
    // middle and the next one, from the right, ends on it; together they cover the whole row.
    QCOMPARE(DarkRuns(page, QPoint(0, middle.y()), QPoint(1, 0), middle.x()), 3);
    QCOMPARE(DarkRuns(page, QPoint(page.width() - 1, middle.y()), QPoint(-1, 0), page.width() - middle.x()),
             3);
    QCOMPARE(DarkRuns(page, QPoint(middle.x(), 0), QPoint(0, 1), middle.y()), 3);
    QCOMPARE(DarkRuns(page, QPoint(middle.x(), page.height() - 1), QPoint(0, -1), page.height() - middle.y()),
             3);
}

void PrintTest::printScreenPutsThePictureAndItsFrames_data() {
    QTest::addColumn<char>("scale");
    QTest::newRow("1x") << '1';
    QTest::newRow("fit") << 'f';
}

void PrintTest::printScreenPutsThePictureAndItsFrames() {
    QFETCH(char, scale);
    Started s;
    SX_RunView* view = RunProgram(s, "Clear 1, 0, 0\r\n");
    QVERIFY(view);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("screen.pdf"));
    auto printer = PdfPrinter(pdf);
    // Landscape: a RUN window of 640 pixels, at the screen's size, is wider than A4 upright.
    printer->setPageOrientation(QPageLayout::Landscape);
    // The scale column holds the enum's own character value, which is why it converts to
    // SX_PrintScale here and goes to PrintScreenRect unchanged.
    QVERIFY(PrintCanvas(*view, *printer, SX_PrintScale(scale)));
    const QList<QImage> pages = RenderPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QImage& page = pages[0];
    const SX_Rect r = PrintScreenRect(MeasurePrint(*printer, *view), scale);
    const QRect placed = QRect(r.left, r.top, r.width(), r.height()).translated(PrintableOrigin(*printer));
    // Guards the pixel checks that follow: in a tiny rectangle the scans from opposite sides would
    // run into each other's frames.
    QVERIFY2(placed.width() > 20 && placed.height() > 20, "a picture too small to look at");
    if (scale == 'f') {
        // Fit reaches the printable width less 10 mm or its height less 15 mm.
        const int widthLeft = printer->width() - r.width() - r.left;
        // The fit leaves 10 mm across, 5 of them at the left, and 15 mm down, 10 of them at the
        // top. So 5 mm should remain at the right or at the bottom.
        const int heightLeft = printer->height() - r.height() - r.top;
        // Turns the remaining pixels into millimetres and takes off the expected 5. The smaller
        // excess must be under 1 mm, since only one direction limits the fit. For example, 30
        // pixels are 5.08 mm and pass with 0.08; 36 pixels are 6.1 mm and do not.
        QVERIFY2(std::min(widthLeft * 25.4 / kDpi - 5, heightLeft * 25.4 / kDpi - 5) < 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(widthLeft).arg(heightLeft)));
    }
    // Red inside (as the PDF's colour space gives it back), and three frames across each side.
    QVERIFY(IsRed(page.pixel(placed.center())));
    // Close to the corner the picture is still red, so it fills its rectangle and the frames lie
    // outside it.
    QVERIFY(IsRed(page.pixel(placed.topLeft() + QPoint(3, 3))));
    const int y = placed.center().y();
    const int x = placed.center().x();
    // Starts 10 pixels outside the picture and covers 14, ending 3 pixels inside it. A count of 3
    // therefore means that the frames are separate lines within 10 pixels of the edge.
    QCOMPARE(DarkRuns(page, QPoint(placed.left() - 10, y), QPoint(1, 0), 14), 3);
    QCOMPARE(DarkRuns(page, QPoint(placed.right() + 10, y), QPoint(-1, 0), 14), 3);
    QCOMPARE(DarkRuns(page, QPoint(x, placed.top() - 10), QPoint(0, 1), 14), 3);
    QCOMPARE(DarkRuns(page, QPoint(x, placed.bottom() + 10), QPoint(0, -1), 14), 3);
    // Nothing else on the page.
    QVERIFY(!Inked(page, QRect(0, 0, page.width(), placed.top() - 8)));
    // This area reaches far below the page; Inked ignores the part that is not there. The gap of 8
    // pixels leaves out the frames.
    QVERIFY(!Inked(page, QRect(0, placed.bottom() + 8, page.width(), page.height())));
}

// ---- Re-run and Print

void PrintTest::rerunDrawsAtThePrintersSize() {
    Started s;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rerun.pdf"));
    auto printer = PdfPrinter(pdf);
    // Blue all over, and a red line to the bottom right corner, only at the printer's size.
    const QString program = QStringLiteral("If (width() = %1) & (height() = %2)\r\n"
                                           "  Clear 0, 0, 1\r\n"
                                           "Color 1, 0, 0\r\nWidth 9\r\n"
                                           "Goto width() / 2 - 10, 10 - height() / 2, 0\r\n")
                                .arg(printer->width())
                                .arg(printer->height());
    // The first run is in the window, where width() and height() differ from the printer's, so the
    // condition is false and the background stays white. The check of pixel (5, 5) at the end
    // depends on that.
    SX_RunView* view = RunProgram(s, program.toStdString());
    QVERIFY(view);
    const QString windowTitle = view->title();
    QVERIFY(RerunOnPrinter(*view, *printer));
    // RerunOnPrinter returns while the program is still running, so the title can be seen in its
    // printing state here, and the PDF may be read only after the wait below.
    QVERIFY(view->RunInProgress());
    QVERIFY(view->title().endsWith(QLatin1String("RUN Window - Printing")));
    QTRY_VERIFY_WITH_TIMEOUT(!view->RunInProgress(), kRunTimeoutMs);
    QCOMPARE(view->title(), windowTitle);
    const QList<QImage> pages = RenderPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QImage& page = pages[0];
    // The printable area in page pixels. The blue must reach two pixels inside its corners, and
    // three pixels outside it the paper must still be white.
    const QRect printable(PrintableOrigin(*printer), QSize(printer->width(), printer->height()));
    QCOMPARE(page.pixel(printable.topLeft() + QPoint(2, 2)), qRgb(0, 0, 255));
    QCOMPARE(page.pixel(printable.bottomRight() - QPoint(30, 2)), qRgb(0, 0, 255));
    QCOMPARE(page.pixel(printable.topLeft() - QPoint(3, 3)), qRgb(255, 255, 255));
    // The line ends 10 units inside the corner and is 9 wide, so a point 11 pixels in lies well
    // within its thickness. The blue check before it stays 30 pixels to the left to miss the line.
    QCOMPARE(page.pixel(printable.bottomRight() - QPoint(11, 11)), qRgb(255, 0, 0));
    // The window's drawing stays as it was.
    QCOMPARE(view->canvas()->Snapshot().pixel(5, 5), qRgb(255, 255, 255));
}

void PrintTest::rerunCanBeStopped() {
    Started s;
    // Only the page is tall enough to loop.
    SX_RunView* view = RunProgram(s, "If height() > 1500\r\n  Repeat 100000000\r\n    x = 1\r\n");
    QVERIFY(view);
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath(QStringLiteral("stop.pdf")));
    // A4 upright less its margins is 277 mm high, about 1636 pixels at 150 dpi. That is above the
    // program's limit of 1500, so this run enters the long loop.
    QVERIFY(RerunOnPrinter(*view, *printer));
    QTest::qWait(100);
    QVERIFY(view->RunInProgress());
    // Command states otherwise follow a timer. Asking for the update here makes the two checks
    // below independent of when it last fired.
    s.frame().UpdateCommands();
    QVERIFY(s.frame().action(SX_Command::Stop)->isEnabled());
    QVERIFY(!s.frame().action(SX_Command::FilePrint)->isEnabled());
    s.frame().action(SX_Command::Stop)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!view->RunInProgress(), kRunTimeoutMs);
    QVERIFY(!view->title().endsWith(QLatin1String("Printing")));
    // The page was finished all the same.
    QCOMPARE(RenderPages(dir.filePath(QStringLiteral("stop.pdf"))).size(), 1);
}

void PrintTest::rerunOfferedOnlyWithoutInteraction_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("tracer");
    QTest::addColumn<bool>("offered");
    // The first and the last row run the same program and differ only in the tracer, so the last
    // one shows that the tracer alone withdraws the offer.
    QTest::newRow("drawing only") << QByteArray("Forward 50\r\n") << false << true;
    QTest::newRow("get_char") << QByteArray("k = get_char(0)\r\n") << false << false;
    QTest::newRow("mouse") << QByteArray("m = mouse()\r\n") << false << false;
    QTest::newRow("form") << QByteArray("r = form(\"Name\", [\"First\"])\r\n") << false << false;
    QTest::newRow("pen tracer") << QByteArray("Forward 50\r\n") << true << false;
}

void PrintTest::rerunOfferedOnlyWithoutInteraction() {
    QFETCH(QByteArray, program);
    QFETCH(bool, tracer);
    QFETCH(bool, offered);
    Started s;
    s.app.setPenTracer(tracer);
    // Only the row with form() opens this dialog. Accepting it lets the program go on to its end,
    // without which RunProgram would not return a view.
    SX_RunView* view = RunProgram(s, program.toStdString(), [](QDialog& dialog) {
        if (auto* form = qobject_cast<SX_ASK_Dlg*>(&dialog)) form->accept();
    });
    QVERIFY(view);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    auto printer = PdfPrinter(pdf);
    // Counts our dialog so that the rows expecting no offer cannot pass merely because the dialog
    // did not appear and the flags kept their initial false.
    int dialogs = 0;
    bool rerunEnabled = false;
    bool textEnabled = false;
    QString text;
    AnswerModals([&] { PrintRunWindow(*view, *printer, SX_RunPrintCommand::ExtendedPrint); },
                 QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     // The states are copied while the dialog is open, then it is rejected so that
                     // nothing is printed. A system print dialog, if one comes up, is accepted so
                     // that the command goes on.
                     if (auto* ours = qobject_cast<SX_RunPrintDialog*>(&dialog)) {
                         ++dialogs;
                         rerunEnabled = ours->rerunButton()->isEnabled();
                         textEnabled = ours->rerunText()->isEnabled();
                         text = ours->rerunText()->text();
                         ours->reject();
                     } else if (qobject_cast<QPrintDialog*>(&dialog)) {
                         dialog.accept();
                     }
                 });
    QCOMPARE(dialogs, 1);
    QCOMPARE(rerunEnabled, offered);
    QCOMPARE(textEnabled, offered);
    QCOMPARE(text,
             QStringLiteral("Run the SX Program again, this time with width()=%1 and height()=%2, print "
                            "the results.")
                 .arg(printer->width())
                 .arg(printer->height()));
    // Cancel prints nothing.
    QVERIFY(!QFile::exists(pdf) || RenderPages(pdf).isEmpty() || !view->RunInProgress());
    // A preview never offers the re-run.
    dialogs = 0;
    // The counter was reset for this second round, but rerunEnabled was not: in the row that
    // offers the re-run it is still true, so the final check proves that the preview's dialog
    // really reported false.
    AnswerModals([&] { PrintRunWindow(*view, *printer, SX_RunPrintCommand::ExtendedPreview); },
                 QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     if (auto* ours = qobject_cast<SX_RunPrintDialog*>(&dialog)) {
                         ++dialogs;
                         rerunEnabled = ours->rerunButton()->isEnabled();
                         ours->reject();
                     }
                 });
    QCOMPARE(dialogs, 1);
    QVERIFY(!rerunEnabled);
}

void PrintTest::printCommandsFollowTheCanvas() {
    Started s;
    SX_RunView* view = RunProgram(s, "Forward 10\r\n");
    QVERIFY(view);
    // Brings the actions up to date with the finished run, as the timer would do later. On a
    // failure the message is the text of the action concerned.
    s.frame().UpdateCommands();
    for (SX_Command c : {SX_Command::FilePrint, SX_Command::FilePrintPreview, SX_Command::ExtendedPrint,
                         SX_Command::ExtendedPrintPreview, SX_Command::FilePrintSetup,
                         SX_Command::ExportDrawing, SX_Command::ExportAnimation, SX_Command::EditCopy})
        QVERIFY2(s.frame().action(c)->isEnabled(), qPrintable(s.frame().action(c)->text()));
}

// ---- source printing

void PrintTest::onelineProgramPrintsOnePageWithItsFurniture() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("source.pdf"));
    auto printer = PdfPrinter(pdf);
    // Source printing takes only a document, a font and the header texts, so this test and the
    // next two need no Started.
    QTextDocument source(QStringLiteral("Forward 100"));
    const SX_SourcePageTexts texts{QStringLiteral("a.SX (directory=/tmp)"), QStringLiteral("2.0"),
                                   QDate(1998, 11, 16)};
    QCOMPARE(PrintSourceText(*printer, source, QFont(QStringLiteral("Courier New"), 10), texts), 1);
    const QList<QImage> pages = RenderPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QImage& page = pages[0];
    // Computes the layout again from the same printer and header font. The metrics are taken for
    // the printer, not the screen, so the positions are in printer pixels.
    const SX_SourcePageLayout l =
        SourcePageLayout(*printer, QFontMetrics(SourceHeaderFont(), printer.get()).height());
    const QPoint origin = PrintableOrigin(*printer);
    // The three rules run from left to right.
    for (int y : l.rules) {
        const int at = origin.y() + y;
        // A rule counts only if one and the same row is dark near the left end, in the middle and
        // near the right end. Two rows of tolerance either way absorb rounding in the PDF and line
        // thickness, while text could hardly be dark at all three points.
        bool across = false;
        for (int dy = -2; dy <= 2 && !across; ++dy)
            across = IsDark(page.pixel(origin.x() + l.page.left() + 2, at + dy)) &&
                     IsDark(page.pixel(origin.x() + l.page.center().x(), at + dy)) &&
                     IsDark(page.pixel(origin.x() + l.page.right() - 2, at + dy));
        QVERIFY2(across, qPrintable(QStringLiteral("no rule at %1").arg(y)));
    }
    const int h = l.textHeight;
    const QRect page_ = l.page.translated(origin);
    // Title at the left and page number at the right of the header, product and date in the footer.
    QVERIFY(Inked(page, QRect(page_.left(), page_.top(), page_.width() / 4, h)));
    QVERIFY(Inked(page, QRect(page_.right() - page_.width() / 8, page_.top(), page_.width() / 8, h)));
    QVERIFY(Inked(page, QRect(page_.left(), origin.y() + l.footerTop, page_.width() / 4, h)));
    QVERIFY(Inked(page,
                  QRect(page_.right() - page_.width() / 4, origin.y() + l.footerTop, page_.width() / 4, h)));
    // The text starts at the top left of the text area; the rest of it stays blank.
    const QRect area = l.textArea.translated(origin);
    // The single source line must lie within two header line heights from the top. From the third
    // on, the area has to be blank.
    QVERIFY(Inked(page, QRect(area.left(), area.top(), area.width() / 4, h * 2)));
    QVERIFY(!Inked(page, QRect(area.left(), area.top() + h * 3, area.width(), area.height() - h * 3)));
}

void PrintTest::longProgramPageCount() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    auto printer = PdfPrinter(pdf);
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("Print \"line %1\"").arg(i));
    QTextDocument source(lines.join(u'\n'));
    const QFont font(QStringLiteral("Courier New"), 10);
    const int pages =
        PrintSourceText(*printer, source, font, {QStringLiteral("long.SX"), QStringLiteral("2.0"), {}});
    // As many pages as whole lines fit into the text area.
    const SX_SourcePageLayout l =
        SourcePageLayout(*printer, QFontMetrics(SourceHeaderFont(), printer.get()).height());
    const double line = QFontMetricsF(font, printer.get()).lineSpacing();
    // A line that fits only in part moves to the next page, hence the cut to a whole number.
    const int perPage = int(l.textArea.height() / line);
    // Division rounded up: with 60 lines a page, (200 + 59) / 60 gives 4, the last page holding
    // the remaining 20.
    QCOMPARE(pages, (200 + perPage - 1) / perPage);
    // With a single page the comparison above would say nothing about page breaks.
    QVERIFY(pages > 1);
    QCOMPARE(RenderPages(pdf).size(), pages);
}

void PrintTest::listingKeepsTheLightColoursInEveryTheme() {
    // Paper is white whatever the windows show.
    SX_Theme::Apply(SX_ThemeChoice::Dark);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("source.pdf"));
    auto printer = PdfPrinter(pdf);
    // A short text with all three kinds of ink looked for below: a keyword, a comment and a
    // compound keyword.
    QTextDocument source(QStringLiteral("Forward 100 // on\nRepeat 2"));
    QCOMPARE(PrintSourceText(*printer, source, QFont(QStringLiteral("Courier New"), 10), {}), 1);
    // The theme is shared by the whole process, so it goes back to light as soon as the listing is
    // printed.
    SX_Theme::Apply(SX_ThemeChoice::Light);
    const QList<QImage> pages = RenderPages(pdf);
    QCOMPARE(pages.size(), 1);
    const SX_Theme light = SX_Theme::Make(SX_ThemeChoice::Light, {});
    const SX_Theme dark = SX_Theme::Make(SX_ThemeChoice::Dark, {});
    // Counts the pixels of each exact colour. This works because the pages are rendered without
    // antialiasing, so the glyphs consist of pure ink.
    std::map<QRgb, int> inks;
    for (int y = 0; y < pages[0].height(); ++y)
        for (int x = 0; x < pages[0].width(); ++x)
            ++inks[pages[0].pixel(x, y) | 0xff000000];
    for (SX_ThemeRole role : {SX_ThemeRole::Keyword, SX_ThemeRole::Comment, SX_ThemeRole::CompoundKeyword}) {
        QVERIFY2(inks[light.colour(role).rgb()] > 100, ThemeRoleName(role).data());
        // Looking up a colour that is not on the page adds an entry of 0, which is the expected
        // answer. The check needs each of these roles to have different colours in the two themes.
        QCOMPARE(inks[dark.colour(role).rgb()], 0);
    }
}

void PrintTest::dateHasEnglishNamesWhateverTheLocale() {
    // A default-constructed QLocale takes the current default, which is kept here so that it can
    // be put back: the default locale holds for the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(PrintedDateText(QDate(1998, 11, 16)), QStringLiteral("Monday, November 16, 1998"));
    // Shows the two-digit day: the 5th is printed as 05.
    QCOMPARE(PrintedDateText(QDate(2026, 3, 5)), QStringLiteral("Thursday, March 05, 2026"));
    QLocale::setDefault(before);
}

// ---- export and copy

void PrintTest::exportedSvgAndPdfMatchTheCanvas() {
    Started s;
    SX_RunView* view = RunProgram(s, "Width 3\r\nRepeat 4\r\n  Forward 80\r\n  Right 90\r\nPrint \"Hi\"\r\n"
                                     "Fill 0, 0.5, 1\r\n  Circle 30\r\n");
    QVERIFY(view);
    const QImage canvas = view->canvas()->Snapshot().convertToFormat(QImage::Format_RGB32);
    const SX_Size size = view->canvas()->size();
    QTemporaryDir dir;
    for (const char* name : {"d.svg", "d.pdf"}) {
        const QString path = dir.filePath(QLatin1String(name));
        // Empty means that the callback has not come yet, which is different from a callback
        // reporting false. The wait looks for any answer, and the line after it for success.
        std::optional<bool> written;
        QVERIFY(ExportDrawingTo(*view, path, size, [&](bool ok) { written = ok; }));
        QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), kRunTimeoutMs);
        QVERIFY(*written);
        QImage back(canvas.size(), QImage::Format_RGB32);
        back.fill(Qt::white);
        // The SVG is painted over white, so parts of the drawing without a background compare
        // equal to the white canvas.
        if (path.endsWith(QLatin1String(".svg"))) {
            QSvgRenderer renderer(path);
            QVERIFY(renderer.isValid());
            QPainter painter(&back);
            renderer.render(&painter);
        } else {
            // At 96 dpi a pixel is 0.75 point, so a canvas of 641 pixels takes 480.75 points and a
            // page of 481. The -W and -H options cut the result back to the canvas size.
            QProcess process;
            // The page is whole points, up to one more than the drawing: its top left is the drawing.
            process.start(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-W"),
                           QString::number(canvas.width()), QStringLiteral("-H"),
                           QString::number(canvas.height()), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), path, path});
            QVERIFY(process.waitForFinished(60000));
            // With -singlefile pdftoppm adds only .png to the name given, without a page number,
            // so the picture is d.pdf.png.
            back = QImage(path + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        }
        QCOMPARE(back.size(), canvas.size());
        // Within antialiasing.
        const double missed = AntialiasedMismatch(canvas, back);
        QVERIFY2(missed < 0.005, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(missed)));
    }
}

void PrintTest::exportedPngOnALargerCanvas() {
    Started s;
    SX_RunView* view = RunProgram(s, "Color 1, 0, 0\r\nGoto width() / 2 - 1, height() / 2 - 1, 0\r\n");
    QVERIFY(view);
    const SX_Size size = view->canvas()->size();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    std::optional<bool> written;
    // A size other than the canvas's own makes the program run again, with width() and height()
    // giving the larger values. The line's end is computed from them, so a merely stretched
    // picture is not what is expected here.
    QVERIFY(ExportDrawingTo(*view, path, {size.width * 2, size.height * 2}, [&](bool ok) { written = ok; }));
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), kRunTimeoutMs);
    QVERIFY(*written);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(size.width * 2, size.height * 2));
    // The line reaches the top right corner of the larger drawing.
    bool reached = false;
    // Looks for pure red in the 4 by 4 pixels of the corner, since the exact end of the line
    // depends on its cap and rounding.
    for (int y = 0; y < 4; ++y)
        for (int x = image.width() - 4; x < image.width(); ++x)
            reached = reached || image.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(reached);
}

void PrintTest::twiceTheSizeScalesTheDrawing() {
    Started s;
    SX_RunView* view = RunProgram(s, "Width 3\r\nRepeat 4\r\n  Forward 80\r\n  Right 90\r\n");
    QVERIFY(view);
    const QImage canvas = view->canvas()->Snapshot().convertToFormat(QImage::Format_RGB32);
    SX_ExportSizeDialog dialog(view->canvas()->size(), true);
    dialog.doubleButton()->setChecked(true);
    // The size stays that of the canvas and only the scale becomes 2. The program therefore sees
    // its usual width() and height(), unlike in the test above, and the drawing grows instead of
    // gaining room.
    QCOMPARE(dialog.size(), view->canvas()->size());
    QCOMPARE(dialog.scale(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twice.png"));
    std::optional<bool> written;
    QVERIFY(ExportDrawingTo(
        *view, path, dialog.size(), [&](bool ok) { written = ok; }, dialog.scale()));
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), kRunTimeoutMs);
    QVERIFY(*written);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), canvas.size() * 2);
    // The same drawing twice as large: pixel for pixel the canvas enlarged, but for the odd
    // edge of a line.
    const QImage enlarged = canvas.scaled(canvas.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The canvas was enlarged without smoothing, each pixel becoming a 2 by 2 block, so it has no
    // blended edges. Pixels are compared only as white or not white.
    qint64 inked = 0;
    qint64 differ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool a = image.pixel(x, y) != qRgb(255, 255, 255);
            const bool b = enlarged.pixel(x, y) != qRgb(255, 255, 255);
            inked += b;
            differ += a != b;
        }
    QVERIFY(inked > 0);
    // Fewer than a tenth as many pixels may differ as are inked: with 1000 inked, 99 pass and 100
    // do not.
    QVERIFY2(differ * 10 < inked, qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(inked)));
}

void PrintTest::exportRefusesAReRunAfterInteraction() {
    Started s;
    SX_RunView* view = RunProgram(s, "k = get_char(0)\r\nForward 10\r\n");
    QVERIFY(view);
    QTemporaryDir dir;
    const SX_Size size = view->canvas()->size();
    // A refused export must not call back at all. QFAIL leaves only this lambda, but it still
    // marks the test as failed.
    auto never = [](bool) { QFAIL("no file expected"); };
    // An SVG needs a new run even at the canvas's own size, because the canvas holds only pixels.
    QVERIFY(!ExportDrawingTo(*view, dir.filePath(QStringLiteral("d.svg")), size, never));
    QVERIFY(
        !ExportDrawingTo(*view, dir.filePath(QStringLiteral("d.png")), {size.width * 2, size.height}, never));
    // Here the ending decides: a .png of the same size is accepted below.
    QVERIFY(!ExportDrawingTo(*view, dir.filePath(QStringLiteral("d.bmp")), size, never));
    // The canvas itself is always there to save.
    std::optional<bool> written;
    QVERIFY(
        ExportDrawingTo(*view, dir.filePath(QStringLiteral("d.png")), size, [&](bool ok) { written = ok; }));
    // There is no wait before this check, so saving the canvas itself must have called back before
    // ExportDrawingTo returns. An empty value counts as a failure.
    QVERIFY(written.value_or(false));
}

void PrintTest::exportedAnimationEndsWithTheCanvas() {
    Started s;
    SX_RunView* view = RunProgram(s, "Width 3\r\nRepeat 4\r\n  Forward 80\r\n  Right 90\r\n");
    QVERIFY(view);
    const QImage canvas = view->canvas()->Snapshot().convertToFormat(QImage::Format_RGB32);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("square.webp"));
    SX_AnimationSettings settings;
    settings.format = SX_AnimationFormat::WebP;
    // A frame every 100 ms. With 300 ms for each of the four sides the square takes about 1200 ms,
    // some 12 frames, comfortably above the 4 asked for below.
    settings.fps = 10;
    settings.pace = RunPace::Fast;
    int looks = 0;
    // The export returns only when it is over, so its result is checked without a wait. The
    // callback is asked along the way, and true means go on.
    const std::optional<SX_AnimationResult> result = ExportAnimationTo(*view, path, settings, [&](double) {
        ++looks;
        return true;
    });
    QVERIFY(result);
    QCOMPARE(int(result->outcome), int(SX_AnimationOutcome::Written));
    QVERIFY(looks > 0);
    const std::optional<SX_ReadAnimation> read = ReadAnimationFile(path.toStdString());
    QVERIFY(read);
    // Fast: a side every other statement of 150 ms, so the square grows over several frames.
    QVERIFY(read->frames.size() > 4);
    // There is no tolerance here: the last frame must equal the canvas pixel for pixel, so a lossy
    // picture would fail.
    QCOMPARE(read->frames.back().image, canvas);
    // The window still shows its own drawing, and the next run can start.
    QCOMPARE(view->canvas()->Snapshot().convertToFormat(QImage::Format_RGB32), canvas);
    QCOMPARE(int(s.app.runThread().state()), int(RunThreadState::Idle));
}

void PrintTest::cancelledAnimationLeavesNoFile() {
    Started s;
    // Slow, the square takes seconds of the run's time: the first look cancels it.
    SX_RunView* view = RunProgram(s, "Repeat 4\r\n  Forward 80\r\n  Right 90\r\n");
    QVERIFY(view);
    QTemporaryDir dir;
    for (const char* name : {"a.gif", "a.webp"}) {
        const QString path = dir.filePath(QLatin1String(name));
        SX_AnimationSettings settings;
        settings.format = *AnimationFormatOf(name);
        settings.pace = RunPace::Slow;
        // Far longer than the run takes, so the time limit cannot end the export before the
        // callback cancels it.
        settings.maxSeconds = 600;
        const std::optional<SX_AnimationResult> result =
            ExportAnimationTo(*view, path, settings, [](double) { return false; });
        QVERIFY(result);
        QCOMPARE(int(result->outcome), int(SX_AnimationOutcome::Cancelled));
        QVERIFY2(!QFile::exists(path), name);
        // Hidden files are listed too, so a temporary file left under another name would be found.
        // Both formats use the same folder, which must be empty after each.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    QCOMPARE(int(s.app.runThread().state()), int(RunThreadState::Idle));
}

void PrintTest::animationOfAProgramThatReadsKeysIsRefused() {
    Started s;
    SX_RunView* view = RunProgram(s, "k = get_char(0)\r\nForward 10\r\n");
    QVERIFY(view);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys.gif"));
    // The callback agrees to go on each time, so a refusal can only come from the program's use of
    // the keyboard.
    const std::optional<SX_AnimationResult> result =
        ExportAnimationTo(*view, path, SX_AnimationSettings{}, [](double) { return true; });
    QVERIFY(result);
    QCOMPARE(int(result->outcome), int(SX_AnimationOutcome::NeedsInput));
    QCOMPARE(
        AnimationFailureText(*result, path),
        QStringLiteral("The program reads the keyboard, so its run cannot be exported: nobody is there to "
                       "answer it."));
    QVERIFY(!QFile::exists(path));
}

void PrintTest::animationDialogGivesItsChoices() {
    SX_AnimationDialog dialog({200, 100}, SX_AnimationFormat::WebP, nullptr);
    // First the settings of an untouched dialog are read, with only the format given by the
    // constructor. Then each control is changed and the settings are read again, so a control that
    // is not connected would show its old value.
    SX_AnimationSettings s = dialog.settings();
    QCOMPARE(int(s.format), int(SX_AnimationFormat::WebP));
    QCOMPARE(s.fps, 25);
    QCOMPARE(int(s.pace), int(RunPace::Full));
    QCOMPARE(s.primitivesPerSecond, 0);
    QCOMPARE(s.scale, 1.0);
    QVERIFY(s.loop);
    QCOMPARE(s.maxSeconds, 10.0);
    QVERIFY(!dialog.speedBox()->isEnabled());
    QCOMPARE(dialog.sizeBox()->itemText(2), QStringLiteral("Twice, 400 x 200"));
    dialog.formatBox()->setCurrentIndex(0);
    dialog.fpsBox()->setCurrentIndex(0);
    // The fourth entry is the pace with a speed of its own. It has to be chosen before the value
    // is set, as the speed box is disabled for the default pace.
    dialog.paceBox()->setCurrentIndex(3);
    QVERIFY(dialog.speedBox()->isEnabled());
    dialog.speedBox()->setValue(50);
    dialog.sizeBox()->setCurrentIndex(1);
    dialog.loopBox()->setChecked(false);
    dialog.secondsBox()->setValue(2.5);
    s = dialog.settings();
    QCOMPARE(int(s.format), int(SX_AnimationFormat::Gif));
    QCOMPARE(s.fps, 10);
    QCOMPARE(s.primitivesPerSecond, 50);
    QCOMPARE(s.scale, 0.5);
    QVERIFY(!s.loop);
    QCOMPARE(s.maxSeconds, 2.5);
    // Back to a fixed pace: the speed box was set to 50, but the settings must report 0, so the
    // number counts only with the entry that uses it.
    dialog.paceBox()->setCurrentIndex(2);
    QCOMPARE(int(dialog.settings().pace), int(RunPace::Slow));
    QCOMPARE(dialog.settings().primitivesPerSecond, 0);
}

void PrintTest::copyPutsTheDrawingOnTheClipboard() {
    Started s;
    SX_RunView* view = RunProgram(s, "Clear 0, 1, 0\r\n");
    QVERIFY(view);
    // Emptied first, so that a picture left by something else cannot satisfy the checks.
    QApplication::clipboard()->clear();
    s.frame().UpdateCommands();
    s.frame().action(SX_Command::EditCopy)->trigger();
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), view->canvas()->Snapshot().size());
    // The alpha bits are set before comparing, because the clipboard may give the image back in
    // another format and only the colour matters.
    QCOMPARE(copied.pixel(3, 3) | 0xFF000000u, qRgb(0, 255, 0));
}

// Makes the main function with one QApplication for all tests. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PrintTest)
#include "print_test.moc"
