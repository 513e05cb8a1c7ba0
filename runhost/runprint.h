#pragma once
// Printing the RUN window: Print Screen scales the window's canvas onto the page at a chosen
// scale; Re-run and Print runs the program again with the printer as its drawing surface, at
// the printer's resolution. Print and Print Preview always print the picture at 1x; the Extended
// commands ask first with the Run Window Print dialog.

#include "platform/drawtypes.h"

#include <QDialog>

class QImage;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class SX_RunView;

// Print Screen's scales, by the character that names each.
enum class SX_PrintScale : char { Half = '5', Actual = '1', Double = '2', Fit = 'f' };

// The measurements Print Screen places the picture by, all whole numbers as the devices give them.
struct SX_PrintMetrics {
    int printerWidth = 0; // the printable area, in printer pixels
    int printerHeight = 0;
    int printerWidthMm = 0; // the printable area, in millimetres
    int printerHeightMm = 0;
    int screenWidth = 0; // the screen, in pixels
    int screenHeight = 0;
    int screenWidthMm = 0;
    int screenHeightMm = 0;
    int clientWidth = 0; // the RUN window's client area, in pixels
    int clientHeight = 0;
};

// Where Print Screen puts the picture on the page, in printer pixels: 5 mm from the left and
// 10 mm from the top, the screen's millimetres kept at 1x. [scale] is one of SX_PrintScale's
// characters; any other is an internal error.
SX_Rect PrintScreenRect(const SX_PrintMetrics& m, char scale);

// The measurements of [printer], of the screen [view] is on and of [view]'s client area.
SX_PrintMetrics MeasurePrint(const QPrinter& printer, const QWidget& view);

// Stretches [canvas] into [rect] and frames it three times, each frame 2 pixels further out.
void PaintPrintScreen(QPainter& painter, const QImage& canvas, SX_Rect rect);

// The "Run Window Print" dialog: a scale and Print Screen, or Re-run and Print.
class SX_RunPrintDialog : public QDialog {
    Q_OBJECT
public:
    // Results of exec() besides Rejected.
    static constexpr int kPrintScreen = 1;
    static constexpr int kRerun = 2;

    // The text names the printer's size in pixels; [rerunAllowed] false disables the re-run.
    SX_RunPrintDialog(int printerWidth, int printerHeight, bool rerunAllowed, QWidget* parent = nullptr);

    SX_PrintScale scale() const;
    QRadioButton* scaleButton(SX_PrintScale scale) const;
    QPushButton* printScreenButton() const { return m_printScreen; }
    QPushButton* rerunButton() const { return m_rerun; }
    QLabel* rerunText() const { return m_rerunText; }

private:
    QRadioButton* m_scales[4] = {};
    QPushButton* m_printScreen = nullptr;
    QPushButton* m_rerun = nullptr;
    QLabel* m_rerunText = nullptr;
};

// The RUN window's print commands on the application's printer.
enum class SX_RunPrintCommand { Print, Preview, ExtendedPrint, ExtendedPreview };

// Carries out [command] for [view]: the print dialog (not for a preview), the Run Window Print
// dialog for the extended commands, then the picture or a re-run on [printer]. A re-run goes
// on after this returns; the view's title says "Printing" until it ends.
void PrintRunWindow(SX_RunView& view, QPrinter& printer, SX_RunPrintCommand command);

// [rect] of Print Screen made smaller, keeping its aspect, where it or its frames would run
// off the printable area; unchanged where they fit.
SX_Rect KeepOnPage(const SX_PrintMetrics& m, SX_Rect rect);

// Prints [view]'s canvas on [printer] at [scale] as one page; false when the printer cannot
// be painted. [onPage]: the picture is kept on the page (a plain Print), where the scale
// chosen in the Run Window Print dialog places it as it comes.
bool PrintCanvas(SX_RunView& view, QPrinter& printer, SX_PrintScale scale, bool onPage = false);

// Runs [view]'s program again on [printer] as one page; false (with a beep) when it cannot
// start now. The page is finished when the run ends, stopped or not.
bool RerunOnPrinter(SX_RunView& view, QPrinter& printer);
