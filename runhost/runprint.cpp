// Printing the RUN window: the placement of Print Screen, the Run Window Print dialog and the
// print and preview commands.

#include "runhost/runprint.h"
#include "platform/desktop/language.h"

#include "core/messages.h"
#include "core/numtext.h"
#include "platform/desktop/qtdrawtarget.h"
#include "platform/desktop/qtimage.h"
#include "platform/sharedimage.h"
#include "runhost/runview.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The picture's place on the page: this far from the left and the top, and the margins the
// pixels per millimetre leave out.
constexpr int kLeftMm = 5;
constexpr int kTopMm = 10;
constexpr int kWidthMarginMm = 10;
constexpr int kHeightMarginMm = 15;
// The frames around the picture: how many, and how much further out each one lies.
constexpr int kFrames = 3;
constexpr int kFrameStep = 2;

// A divisor of the placement arithmetic; a device that reports less than one unit counts as one
// instead of dividing by zero.
int AtLeastOne(int v) {
    return std::max(v, 1);
}

constexpr const char* kDialogTitle = QT_TRANSLATE_NOOP("SX", "Run Window Print");
constexpr const char* kRerunText = QT_TRANSLATE_NOOP(
    "SX", "Run the SX Program again, this time with width()=%1 and height()=%2, print the results.");

// The scales in the order of SX_RunPrintDialog::m_scales, with their buttons' texts.
struct ScaleRow {
    SX_PrintScale scale;
    const char* text;
};
constexpr ScaleRow kScales[] = {
    {SX_PrintScale::Half, QT_TRANSLATE_NOOP("SX", " 0.5x reduction")},
    {SX_PrintScale::Actual, QT_TRANSLATE_NOOP("SX", "1x (print to scale)")},
    {SX_PrintScale::Double, QT_TRANSLATE_NOOP("SX", "2x magnification")},
    {SX_PrintScale::Fit, QT_TRANSLATE_NOOP("SX", "maximum fit in page")},
};

} // namespace

// Example at 1x: a printer 4960 pixels and 210 mm wide gives 4960 / 200 = 24 pixels per millimetre
// and a screen of 1920 pixels over 344 mm gives 5, so sx is 24 / 5 = 4.8. A canvas 640 pixels wide
// then covers 3072 printer pixels, from left 120 to right 3192.
SX_Rect PrintScreenRect(const SX_PrintMetrics& m, char scale) {
    // 1. Whole pixels per millimetre, each a truncating division.
    const int printerH = m.printerWidth / AtLeastOne(m.printerWidthMm - kWidthMarginMm);
    const int printerV = m.printerHeight / AtLeastOne(m.printerHeightMm - kHeightMarginMm);
    // The screen's values are divisors below, so they are held at one or more after the truncation
    // too. The printer's values may come out as zero, which gives a rectangle without width or
    // height.
    const int screenH = AtLeastOne(m.screenWidth / AtLeastOne(m.screenWidthMm));
    const int screenV = AtLeastOne(m.screenHeight / AtLeastOne(m.screenHeightMm));
    // 2. Printer pixels per screen pixel.
    double sx = double(printerH) / screenH;
    double sy = double(printerV) / screenV;
    switch (scale) {
    case char(SX_PrintScale::Double):
        sx *= 2;
        sy *= 2;
        break;
    case char(SX_PrintScale::Half):
        sx /= 2;
        sy /= 2;
        break;
    case char(SX_PrintScale::Actual):
        break;
    case char(SX_PrintScale::Fit): {
        // 3. As large as the printable area less the margins takes, in millimetres.
        const double widthMm = double(m.clientWidth) / screenH;
        const double heightMm = double(m.clientHeight) / screenV;
        // An empty client area has nothing to fit and would divide by zero, so the 1x factors
        // stand.
        if (widthMm > 0 && heightMm > 0) {
            // Both axes take the smaller factor, which keeps the picture's proportions as they are
            // at 1x. With the numbers above, the width is 640 / 5 = 128 mm and allows 200 / 128 =
            // 1.5625; if the height allows as much, sx becomes 7.5 and the picture 4800 pixels
            // wide.
            const double fit = std::min((m.printerWidthMm - kWidthMarginMm) / widthMm,
                                        (m.printerHeightMm - kHeightMarginMm) / heightMm);
            sx *= fit;
            sy *= fit;
        }
        break;
    }
    default:
        // The cast keeps a character above 0x7F from being sign-extended in the message. If the
        // call returns, the placement goes on at 1x.
        ShowInternalError("SX_RunView::RefreshPane: arg 0x%04X /f print", {int((unsigned char)scale)});
    }
    const int left = RoundHalfAway(printerH * kLeftMm);
    const int top = RoundHalfAway(printerV * kTopMm);
    return {left, top, left + RoundHalfAway(sx * m.clientWidth), top + RoundHalfAway(sy * m.clientHeight)};
}

SX_Rect KeepOnPage(const SX_PrintMetrics& m, SX_Rect rect) {
    // The outermost frame lies this far outside the picture.
    const int out = (kFrames - 1) * kFrameStep;
    const int roomW = m.printerWidth - rect.left - out;
    const int roomH = m.printerHeight - rect.top - out;
    if (rect.width() <= roomW && rect.height() <= roomH) return rect;
    if (rect.width() <= 0 || rect.height() <= 0 || roomW <= 0 || roomH <= 0) return rect;
    const double shrink = std::min(double(roomW) / rect.width(), double(roomH) / rect.height());
    // Truncated, so the shrunk picture never passes the room.
    return {rect.left, rect.top, rect.left + int(rect.width() * shrink),
            rect.top + int(rect.height() * shrink)};
}

SX_PrintMetrics MeasurePrint(const QPrinter& printer, const QWidget& view) {
    SX_PrintMetrics m;
    m.printerWidth = printer.width();
    m.printerHeight = printer.height();
    m.printerWidthMm = printer.widthMM();
    m.printerHeightMm = printer.heightMM();
    if (const QScreen* screen = view.screen()) {
        m.screenWidth = screen->size().width();
        m.screenHeight = screen->size().height();
        m.screenWidthMm = RoundHalfAway(screen->physicalSize().width());
        m.screenHeightMm = RoundHalfAway(screen->physicalSize().height());
    }
    m.clientWidth = view.width();
    m.clientHeight = view.height();
    // The drawing's own size: the window may hold a timeline bar or scroll bars beside it.
    if (const auto* run = qobject_cast<const SX_RunView*>(&view); run && run->canvas()) {
        m.clientWidth = run->canvas()->size().width;
        m.clientHeight = run->canvas()->size().height;
    }
    return m;
}

void PaintPrintScreen(QPainter& painter, const QImage& canvas, SX_Rect rect) {
    // Without smoothing, an enlarged canvas pixel stays a hard-edged block instead of blurring
    // into its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect target(rect.left, rect.top, rect.width(), rect.height());
    painter.drawImage(target, canvas);
    // Each frame is one pixel wide, on the rectangle's outermost pixels.
    for (int i = 0; i < kFrames; ++i) {
        // With i at 0 the frame lies on the picture's own edge, so it has to be drawn after the
        // image; the other two lie 2 and 4 pixels outside it.
        const QRect r = target.adjusted(-i * kFrameStep, -i * kFrameStep, i * kFrameStep, i * kFrameStep);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
        // QRect's bottom() is top + height - 1, the last row still inside: top 240 and height 100
        // give 339. right() counts columns the same way.
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
    }
}

// ---- the Run Window Print dialog

SX_RunPrintDialog::SX_RunPrintDialog(int printerWidth, int printerHeight, bool rerunAllowed, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(UiText(kDialogTitle));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* upper = new QGroupBox(this);
    auto* upperLayout = new QHBoxLayout(upper);
    auto* scales = new QVBoxLayout;
    for (size_t i = 0; i < std::size(kScales); ++i) {
        m_scales[i] = new QRadioButton(UiText(kScales[i].text), upper);
        scales->addWidget(m_scales[i]);
    }
    scaleButton(SX_PrintScale::Actual)->setChecked(true);
    upperLayout->addLayout(scales, 1);
    m_printScreen = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Print Screen")), upper);
    m_printScreen->setDefault(true);
    upperLayout->addWidget(m_printScreen, 0, Qt::AlignVCenter);
    layout->addWidget(upper);

    auto* lower = new QGroupBox(this);
    auto* lowerLayout = new QHBoxLayout(lower);
    m_rerunText = new QLabel(UiText(kRerunText).arg(printerWidth).arg(printerHeight), lower);
    m_rerunText->setWordWrap(true);
    lowerLayout->addWidget(m_rerunText, 1);
    m_rerun = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Re-run and Print")), lower);
    lowerLayout->addWidget(m_rerun, 0, Qt::AlignVCenter);
    layout->addWidget(lower);
    m_rerun->setEnabled(rerunAllowed);
    m_rerunText->setEnabled(rerunAllowed);

    auto* cancel = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Cancel")), this);
    layout->addWidget(cancel, 0, Qt::AlignRight);

    connect(m_printScreen, &QPushButton::clicked, this, [this] { done(kPrintScreen); });
    connect(m_rerun, &QPushButton::clicked, this, [this] { done(kRerun); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Null for a scale that has no row in kScales.
QRadioButton* SX_RunPrintDialog::scaleButton(SX_PrintScale scale) const {
    for (size_t i = 0; i < std::size(kScales); ++i)
        if (kScales[i].scale == scale) return m_scales[i];
    return nullptr;
}

SX_PrintScale SX_RunPrintDialog::scale() const {
    for (size_t i = 0; i < std::size(kScales); ++i)
        if (m_scales[i]->isChecked()) return kScales[i].scale;
    return SX_PrintScale::Actual;
}

// ---- the commands

bool PrintCanvas(SX_RunView& view, QPrinter& printer, SX_PrintScale scale, bool onPage) {
    const SX_SharedImage* canvas = view.canvas();
    if (!canvas) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const SX_PrintMetrics m = MeasurePrint(printer, view);
    SX_Rect rect = PrintScreenRect(m, char(scale));
    if (onPage) rect = KeepOnPage(m, rect);
    canvas->Read([&](const SX_Image& image) { PaintPrintScreen(painter, QImageOver(image), rect); });
    return painter.end();
}

bool RerunOnPrinter(SX_RunView& view, QPrinter& printer) {
    // The page belongs to the run until it ends; then the target goes and the job is finished.
    auto page = std::make_shared<std::unique_ptr<SX_DrawTarget>>(
        std::make_unique<SX_QtDrawTarget>(printer, SX_LineRendering::Strokes));
    const SX_Rect rect{0, 0, printer.width(), printer.height()};
    return view.StartSurfaceRun(**page, rect, [page](RunOutcome) { page->reset(); });
}

void PrintRunWindow(SX_RunView& view, QPrinter& printer, SX_RunPrintCommand command) {
    if (!view.CanvasShown()) return;
    const bool preview =
        command == SX_RunPrintCommand::Preview || command == SX_RunPrintCommand::ExtendedPreview;
    const bool extended =
        command == SX_RunPrintCommand::ExtendedPrint || command == SX_RunPrintCommand::ExtendedPreview;
    QWidget* parent = view.window();

    // 1. One page: no ranges to choose.
    printer.setFromTo(0, 0);
    printer.setPrintRange(QPrinter::AllPages);
    if (!preview) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, 1);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted) return;
    }

    // 2. The scale, and whether to run the program again (never in a preview).
    SX_PrintScale scale = SX_PrintScale::Actual;
    bool rerun = false;
    if (extended) {
        SX_RunPrintDialog dialog(printer.width(), printer.height(), !preview && !view.usedInteraction(),
                                 parent);
        const int answer = dialog.exec();
        if (answer != SX_RunPrintDialog::kPrintScreen && answer != SX_RunPrintDialog::kRerun) return;
        scale = dialog.scale();
        rerun = answer == SX_RunPrintDialog::kRerun;
    }

    if (rerun) {
        RerunOnPrinter(view, printer);
        return;
    }
    // A plain Print never loses part of the drawing; the extended one places it as chosen.
    const bool onPage = !extended;
    if (!preview) {
        PrintCanvas(view, printer, scale, onPage);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(view.title());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&view, scale, onPage](QPrinter* p) { PrintCanvas(view, *p, scale, onPage); });
    dialog.exec();
}
