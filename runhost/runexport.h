#pragma once
// Saving and copying the RUN window's drawing. The canvas itself is saved as a PNG at its size;
// any other size, and the vector formats SVG and PDF, run the program again on a surface of
// that kind and size (never after a run that used interaction, which would not come out the
// same), so that lines stay lines and text stays text.

#include "platform/drawtypes.h"

#include <QDialog>
#include <QString>

#include <functional>

class QRadioButton;
class QSpinBox;
class SX_RunView;

// How large a PNG export is: the canvas's own size, twice that, or a size typed in.
class SX_ExportSizeDialog : public QDialog {
    Q_OBJECT
public:
    // [canvas] is the drawing's size; [rerunAllowed] false leaves only the canvas's own size.
    SX_ExportSizeDialog(SX_Size canvas, bool rerunAllowed, QWidget* parent = nullptr);
    // The size the program draws at, and how many times larger the file is.
    SX_Size size() const;
    int scale() const;

    QRadioButton* canvasSizeButton() const { return m_canvasSize; }
    QRadioButton* doubleButton() const { return m_double; }
    QRadioButton* otherButton() const { return m_other; }
    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }

private:
    SX_Size m_drawingSize;
    QRadioButton* m_canvasSize = nullptr;
    QRadioButton* m_double = nullptr;
    QRadioButton* m_other = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
};

// File > Export Drawing...: asks for a file (the format follows its extension; the folder is
// remembered) and, for PNG, a size; then saves. Messages report what could not be done.
void ExportDrawing(SX_RunView& view);

// Saves [view]'s drawing to [path] in the format its extension names at [size]: the canvas
// itself for a PNG of the canvas's size, else a re-run on the file's surface. [finished] gets
// whether the file was written, at once or when the re-run ends. False when nothing could be
// started (unknown format, a re-run after interaction or while a run is in progress).
// A PNG at [scale] is the re-run at [size] scaled that many times.
bool ExportDrawingTo(SX_RunView& view, const QString& path, SX_Size size, std::function<void(bool)> finished,
                     int scale = 1);

// Edit > Copy: the canvas onto the clipboard as an image.
void CopyDrawing(const SX_RunView& view);
