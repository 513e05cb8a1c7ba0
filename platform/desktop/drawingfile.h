#pragma once
// SX_DrawingFile: a drawing saved by running its program again on the file's own surface, so
// that lines stay lines and text stays text in the vector formats. PNG draws on an image of the
// chosen size; SVG and PDF draw on a generator of that size in pixels at 96 dpi (a PDF page is
// as large as the drawing). Used by sxrun and by the RUN window's Export Drawing.

#include "platform/drawtypes.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class QPaintDevice;
class SX_DrawTarget;

enum class SX_DrawingFormat { Png, Svg, Pdf };

// The format that [path]'s extension names (".png", ".svg", ".pdf", any case), or none.
std::optional<SX_DrawingFormat> DrawingFormatOf(const QString& path);

class SX_DrawingFile {
public:
    // A drawing of [size] pixels to be written to [path] in [format]. A PNG at [scale] is that
    // many times larger, the drawing scaled with it (the run still draws at [size]).
    SX_DrawingFile(SX_DrawingFormat format, const QString& path, SX_Size size, int scale = 1);
    ~SX_DrawingFile();
    SX_DrawingFile(const SX_DrawingFile&) = delete;
    SX_DrawingFile& operator=(const SX_DrawingFile&) = delete;

    SX_Size size() const { return m_size; }
    // Whether the file can be written; when not, there is no target.
    bool ok() const { return m_target != nullptr; }
    // The target a run draws on, white all over to begin with; it belongs to this file until
    // Finish. Lines are strokes on the vector formats and pixels on PNG.
    SX_DrawTarget& target() { return *m_target; }
    // Ends the drawing and writes the file; false when it could not be written.
    bool Finish();

private:
    SX_DrawingFormat m_format;
    QString m_path;
    SX_Size m_size;
    QImage m_image;
    std::unique_ptr<QPaintDevice> m_device;
    std::unique_ptr<SX_DrawTarget> m_target;
};
