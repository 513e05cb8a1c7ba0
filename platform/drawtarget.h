#pragma once
// SX_DrawTarget: one painter kept open on a paint device, with the state a drawing context
// carries (line pen, fill brush, font, text and background colours, background mode, current
// position) and the primitives the turtle engine draws with. Surfaces (images) and recorders
// (pictures) are draw targets, so the engine draws without knowing which one it holds.
//
// Lines, arcs and fills are aliased. One-pixel lines are walked here (raster.h): on an image of
// 32-bit pixels a plain one is written straight into its rows, anywhere else its pixels are
// painted as points; wider lines are stroked by Qt with round caps and joins. Patterns are aligned to the
// device: pixel (x, y) takes pattern bit (x % 8, y % 8). Colours of pattern pixels come from the
// text colour (marked) and the background colour (blank); in transparent mode blank pixels are
// left untouched.

#include "platform/drawtypes.h"
#include "platform/fonts.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class QImage;
class QPaintDevice;
class QPicture;
class SX_Mask;
class SX_Recorder;
class SX_SharedImage;
class SX_Surface;

// Font metrics in pixels; height is ascent + descent.
struct SX_TextMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;
    int externalLeading = 0;
};

// What one primitive put on a target, as a watcher sees it once its pixels are there. Points
// and rectangles are the primitive's own arguments.
enum class SX_InkOp : std::uint8_t { Line, Arc, Polygon, Rect, RectColour, Text, Pixels };

struct SX_InkEvent {
    SX_InkOp op = SX_InkOp::Line;
    SX_Point a{};  // Line: from; Arc: start; Text: top-left corner
    SX_Point b{};  // Line: to; Arc: end; Text: advance and height
    SX_Rect box{}; // Arc: the ellipse's box; Rect, RectColour: the rectangle; Pixels: where
    std::span<const SX_Point> points{}; // Polygon
    std::string_view text{};            // Text
    SX_Rgb colour{};                    // RectColour
};

// Watches the primitives of one target (the drawing history of a run).
class SX_InkTap {
public:
    virtual ~SX_InkTap() = default;
    virtual void OnInk(const SX_InkEvent& event) = 0;
};

// How one-pixel lines reach the device: as the walked pixels (exact on images and recordings
// replayed onto them), or as strokes one pixel wide, which stay lines in vector files and on
// printers whose pixels are too many to paint one by one.
enum class SX_LineRendering { Pixels, Strokes };

class SX_DrawTarget {
public:
    // Draws on the borrowed [device] (a printer, a vector file) until destroyed; text is smooth.
    explicit SX_DrawTarget(QPaintDevice& device, SX_LineRendering lines = SX_LineRendering::Pixels);
    virtual ~SX_DrawTarget();
    SX_DrawTarget(const SX_DrawTarget&) = delete;
    SX_DrawTarget& operator=(const SX_DrawTarget&) = delete;

    // Selects the line pen used by LineTo and Arc.
    void SetLinePen(const SX_LinePen& pen);
    // Fills with [colour].
    void SetSolidBrush(SX_Rgb colour);
    // Fills with [pattern] in the text and background colours of the moment of filling.
    void SetPatternBrush(const SX_Pattern& pattern);
    // Makes FillPolygon and FillRect(rect) draw nothing.
    void SetNoBrush();
    // Selects the font of TextOut and the metrics.
    void SetFont(const SX_FontSpec& font);
    // Sets the colour of text and of marked pattern pixels.
    void SetTextColour(SX_Rgb colour);
    // Sets the colour of blank pattern pixels and of the box behind opaque text.
    void SetBackgroundColour(SX_Rgb colour);
    // Sets whether blank pattern pixels and the box behind text are painted.
    void SetBackgroundMode(SX_BackgroundMode mode);

    // Reports every primitive to [tap] (null for none), which must outlive the target or be
    // taken away first.
    void SetInkTap(SX_InkTap* tap) { m_tap = tap; }
    // Grows whenever the state below may have changed, so a watcher compares a number.
    std::uint32_t stateVersion() const { return m_stateVersion; }

    enum class BrushKind { None, Solid, Pattern };
    // The state as last set.
    BrushKind brushKind() const { return m_brushKind; }
    SX_Rgb brushColour() const { return m_brushColour; }
    const SX_Pattern& brushPattern() const { return m_brushPattern; }
    const SX_LinePen& linePen() const { return m_linePen; }
    const SX_FontSpec& font() const { return m_font; }
    SX_Rgb textColour() const { return m_textColour; }
    SX_Rgb backgroundColour() const { return m_backgroundColour; }
    SX_BackgroundMode backgroundMode() const { return m_backgroundMode; }
    // The current position, where the next LineTo starts.
    SX_Point position() const { return m_position; }

    // Sets the current position to [p] without drawing.
    void MoveTo(SX_Point p);
    // Draws a line from the current position to [p], which is left out for one-pixel lines, and
    // makes [p] the current position.
    void LineTo(SX_Point p);
    // Draws the arc of the ellipse in [box] counter-clockwise from the ray through [start] to the
    // ray through [end] (the whole ellipse when the rays coincide); an empty box draws nothing and
    // the position is unchanged.
    void Arc(SX_Rect box, SX_Point start, SX_Point end);
    // Fills the polygon through [points] with the brush by the even-odd rule, without outline.
    void FillPolygon(std::span<const SX_Point> points);
    // Fills [rect] with the brush.
    void FillRect(SX_Rect rect);
    // Fills [rect] with [colour], whatever the brush.
    void FillRect(SX_Rect rect, SX_Rgb colour);
    // Draws [text] (8-bit) in the text colour with its unrotated top-left corner at [topLeft],
    // turned about that corner by the font's escapement.
    void TextOut(SX_Point topLeft, std::string_view text);
    // The metrics of the selected font.
    SX_TextMetrics TextMetrics() const;
    // The advance width of [text] (8-bit) and the font's height.
    SX_Size TextExtent(std::string_view text) const;

    // Copies [srcRect] of [src] unscaled with its top-left corner at [dst].
    void Copy(SX_Point dst, const SX_Surface& src, SX_Rect srcRect);
    // Copies [srcRect] of [src] scaled onto [dst], nearest pixel.
    void Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect);
    // Copies [srcRect] of [src] to [dst], but only the pixels whose mask bit is set, the mask
    // being read from [maskAt] on; the destination keeps its pixels elsewhere.
    void MaskedCopy(SX_Point dst, const SX_Surface& src, SX_Rect srcRect, const SX_Mask& mask,
                    SX_Point maskAt);
    // Draws [image] with its top-left corner at [dst], blending by its alpha.
    void DrawImage(SX_Point dst, const QImage& image);
    // Makes everything drawn so far visible to readers of a shared image.
    void Flush();

protected:
    // A target that starts drawing when the derived class calls Begin.
    SX_DrawTarget() = default;
    // Opens the painter on [device], under the lock of [shared] when given.
    void Begin(QPaintDevice& device, SX_TextQuality quality, SX_SharedImage* shared = nullptr);
    // Closes the painter; drawing afterwards is an internal error.
    void End();
    // Starts keeping a box that holds everything drawn (used by recordings).
    void TrackInk() { m_trackInk = true; }
    // A box holding everything drawn since TrackInk, possibly larger than the ink.
    QRect inkHint() const { return m_inkHint; }
    // Whether the painter is open (between Begin and End).
    bool active() const { return m_painter.isActive(); }

private:
    friend class SX_Recorder;
    class Scope;

    void NoteInk(const QRect& box);
    void PlayPicture(const QPicture& picture, SX_Point offset, const QRect& inkHint);
    void RefreshLineObjects();
    bool WritesLinePixels() const;
    void WriteLinePixels(SX_Point from, SX_Point to);
    void RefreshBrush();
    void DrawPatternedPoints();
    // Fills [area] with the brush; a pattern goes to an SVG file as an image of its pixels,
    // because SVG generators drop texture brushes.
    void FillArea(const class QPainterPath& area);
    QBrush PatternTexture(const SX_Pattern& pattern) const;

    QPainter m_painter;
    SX_SharedImage* m_shared = nullptr;
    // The rows of the painter's device when it is an image of 32-bit pixels, which plain one-pixel
    // lines write themselves. The painter holds a transform only within TextOut and PlayPicture,
    // and never a clip or another blend, so a pixel written here is the one it would paint.
    struct PixelRows {
        QRgb* pixels = nullptr;
        qsizetype stride = 0; // in pixels
        unsigned width = 0;
        unsigned height = 0;
    };
    PixelRows m_rows;
    SX_LineRendering m_lines = SX_LineRendering::Pixels;
    SX_TextQuality m_quality = SX_TextQuality::Smooth;

    SX_LinePen m_linePen;
    SX_FontSpec m_font{.face = DefaultFixedFace()};
    SX_Rgb m_textColour = kRgbBlack;
    SX_Rgb m_backgroundColour = kRgbWhite;
    SX_BackgroundMode m_backgroundMode = SX_BackgroundMode::Transparent;
    SX_Point m_position;

    BrushKind m_brushKind = BrushKind::Solid;
    SX_Rgb m_brushColour = kRgbWhite;
    SX_Pattern m_brushPattern;

    // Qt objects made from the state above; the flags say when they must be made again.
    bool m_lineStale = true;
    bool m_brushStale = true;
    QPen m_strokePen;   // wide lines and arcs
    QPen m_pointPen;    // one-pixel lines without pattern
    QPen m_markedPen;   // one-pixel patterned lines: marked pixels
    QPen m_blankPen;    // one-pixel patterned lines: blank pixels
    QBrush m_fillBrush; // Qt::NoBrush when filling draws nothing
    QFont m_qfont;
    QFontMetrics m_metrics{QFont()};

    SX_InkTap* m_tap = nullptr;
    std::uint32_t m_stateVersion = 0;
    void Tap(const SX_InkEvent& event) {
        if (m_tap) m_tap->OnInk(event);
    }

    bool m_trackInk = false;
    QRect m_inkHint;

    // Scratch buffers kept to avoid an allocation per primitive.
    std::vector<QPoint> m_points;
    std::vector<QPoint> m_blankPoints;
};
