#pragma once
// The platform seam. Everything the interpreter's layers (core, lang, engine, builtins, docs)
// need from the outside world is declared in the headers of platform/ in standard C++ only:
// drawing targets (this file), surfaces and their pixels (surface.h, image.h, sharedimage.h),
// recordings of pictures (recorder.h), frames and masks (frameimage.h, mask.h), fonts (fonts.h),
// the clock (clock.h), settings (settings.h) and the thread primitives (event.h). A back end
// implements them: the desktop's on Qt in platform/desktop/, a browser's in platform/browser/.
// The back end is chosen when a program is linked: the seam declares the factories (NewSurface,
// NewRecorder) and functions (the font queries, the real clock's sleep) that each back end
// library defines, and a program links exactly one of them (SX_PLATFORM_BACKEND, CMakeLists.txt).
// Code of the seam itself calls a back end only through virtual functions, so the seam library
// links nothing of any back end.
//
// SX_DrawTarget: the state a drawing context carries (line pen, fill brush, font, text and
// background colours, background mode, current position), kept here, and the primitives the
// turtle engine draws with, implemented by the back end. Surfaces (images) and recorders
// (pictures) are draw targets, so the engine draws without knowing which one it holds.
//
// Lines, arcs and fills are aliased. One-pixel lines take the pixels of ForEachLinePixel
// (raster.h); wider lines have round caps and joins. Patterns are aligned to the device: pixel
// (x, y) takes pattern bit (x % 8, y % 8). Colours of pattern pixels come from the text colour
// (marked) and the background colour (blank); in transparent mode blank pixels are left
// untouched.

#include "platform/drawtypes.h"
#include "platform/fonts.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

class SX_Image;
class SX_Mask;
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
    virtual ~SX_DrawTarget() = default;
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
    void MoveTo(SX_Point p) { m_position = p; }
    // Draws a line from the current position to [p], which is left out for one-pixel lines, and
    // makes [p] the current position.
    virtual void LineTo(SX_Point p) = 0;
    // Draws the arc of the ellipse in [box] counter-clockwise from the ray through [start] to the
    // ray through [end] (the whole ellipse when the rays coincide); an empty box draws nothing and
    // the position is unchanged.
    virtual void Arc(SX_Rect box, SX_Point start, SX_Point end) = 0;
    // Fills the polygon through [points] with the brush by the even-odd rule, without outline.
    virtual void FillPolygon(std::span<const SX_Point> points) = 0;
    // Fills [rect] with the brush.
    virtual void FillRect(SX_Rect rect) = 0;
    // Fills [rect] with [colour], whatever the brush.
    virtual void FillRect(SX_Rect rect, SX_Rgb colour) = 0;
    // Draws [text] (8-bit) in the text colour with its unrotated top-left corner at [topLeft],
    // turned about that corner by the font's escapement.
    virtual void TextOut(SX_Point topLeft, std::string_view text) = 0;
    // The metrics of the selected font.
    virtual SX_TextMetrics TextMetrics() const = 0;
    // The advance width of [text] (8-bit) and the font's height.
    virtual SX_Size TextExtent(std::string_view text) const = 0;

    // Copies [srcRect] of [src] unscaled with its top-left corner at [dst].
    void Copy(SX_Point dst, const SX_Surface& src, SX_Rect srcRect) {
        Stretch({dst.x, dst.y, dst.x + srcRect.width(), dst.y + srcRect.height()}, src, srcRect);
    }
    // Copies [srcRect] of [src] scaled onto [dst], nearest pixel.
    virtual void Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect) = 0;
    // Copies [srcRect] of [src] to [dst], but only the pixels whose mask bit is set, the mask
    // being read from [maskAt] on; the destination keeps its pixels elsewhere.
    virtual void MaskedCopy(SX_Point dst, const SX_Surface& src, SX_Rect srcRect, const SX_Mask& mask,
                            SX_Point maskAt);
    // Draws [image] with its top-left corner at [dst], blending by its alpha.
    virtual void DrawImage(SX_Point dst, const SX_Image& image) = 0;
    // Makes everything drawn so far visible to readers of a shared image.
    virtual void Flush() = 0;

protected:
    SX_DrawTarget() = default;

    // Called once a setter changed the font; a back end measures with the new one from then on.
    virtual void FontChanged() {}
    // Whether the line pen or the colours its pattern takes changed since the last call.
    bool TakeLineChange() { return std::exchange(m_lineStale, false); }
    // Whether the brush or the colours its pattern takes changed since the last call.
    bool TakeBrushChange() { return std::exchange(m_brushStale, false); }
    // Reports [event] to the tap.
    void Tap(const SX_InkEvent& event) {
        if (m_tap) m_tap->OnInk(event);
    }

private:
    SX_LinePen m_linePen;
    SX_FontSpec m_font{.face = DefaultFixedFace()};
    SX_Rgb m_textColour = kRgbBlack;
    SX_Rgb m_backgroundColour = kRgbWhite;
    SX_BackgroundMode m_backgroundMode = SX_BackgroundMode::Transparent;
    SX_Point m_position;

    BrushKind m_brushKind = BrushKind::Solid;
    SX_Rgb m_brushColour = kRgbWhite;
    SX_Pattern m_brushPattern;

    bool m_lineStale = true;
    bool m_brushStale = true;

    SX_InkTap* m_tap = nullptr;
    std::uint32_t m_stateVersion = 0;
};
