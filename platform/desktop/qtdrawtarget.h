#pragma once
// SX_QtDrawTarget: the desktop's draw target, one QPainter kept open on a paint device. The
// surfaces and recorders of the desktop are made of it, and so are the targets on a printer or
// a vector file, which draw on a device they borrow.
//
// One-pixel lines are walked here (raster.h): on an image of 32-bit pixels a plain one is
// written straight into its rows, anywhere else its pixels are painted as points; wider lines
// are stroked by Qt with round caps and joins.

#include "platform/drawtarget.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

class QPaintDevice;
class QPicture;
class SX_SharedImage;

class SX_QtDrawTarget : public virtual SX_DrawTarget {
public:
    // Draws on the borrowed [device] (a printer, a vector file) until destroyed; text is smooth.
    explicit SX_QtDrawTarget(QPaintDevice& device, SX_LineRendering lines = SX_LineRendering::Pixels);
    ~SX_QtDrawTarget() override;

    void LineTo(SX_Point p) override;
    void Arc(SX_Rect box, SX_Point start, SX_Point end) override;
    void FillPolygon(std::span<const SX_Point> points) override;
    void FillRect(SX_Rect rect) override;
    void FillRect(SX_Rect rect, SX_Rgb colour) override;
    void TextOut(SX_Point topLeft, std::string_view text) override;
    SX_TextMetrics TextMetrics() const override;
    SX_Size TextExtent(std::string_view text) const override;
    void Stretch(SX_Rect dst, const SX_Surface& src, SX_Rect srcRect) override;
    void DrawImage(SX_Point dst, const SX_Image& image) override;
    void Flush() override;

    // Replays [picture] at [offset]; [inkHint] holds everything it draws.
    void PlayPicture(const QPicture& picture, SX_Point offset, const QRect& inkHint);

protected:
    // A target that starts drawing when the derived class calls Begin.
    SX_QtDrawTarget() = default;
    // Opens the painter on [device], under the lock of [shared] when given.
    void Begin(QPaintDevice& device, SX_TextQuality quality, SX_SharedImage* shared = nullptr);
    // Closes the painter; drawing afterwards is an internal error.
    void End();
    // Closes the painter and opens it again on [device] (the same size and resolution), under
    // the lock the caller holds.
    void Close();
    void Open(QPaintDevice& device);
    // Starts keeping a box that holds everything drawn (used by recordings).
    void TrackInk() { m_trackInk = true; }
    // A box holding everything drawn since TrackInk, possibly larger than the ink.
    QRect inkHint() const { return m_inkHint; }
    // Whether the painter is open (between Begin and End).
    bool active() const { return m_painter.isActive(); }
    // Called before each primitive, under the shared image's lock: a surface whose pixels were
    // copied since makes them its own again here.
    virtual void BeforeDrawing() {}
    // The device the painter is open on.
    const QPaintDevice* device() const { return m_painter.device(); }

    void FontChanged() override;

private:
    class Scope;

    void NoteInk(const QRect& box);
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

    // Qt objects made from the state of the base class.
    QPen m_strokePen;   // wide lines and arcs
    QPen m_pointPen;    // one-pixel lines without pattern
    QPen m_markedPen;   // one-pixel patterned lines: marked pixels
    QPen m_blankPen;    // one-pixel patterned lines: blank pixels
    QBrush m_fillBrush; // Qt::NoBrush when filling draws nothing
    QFont m_qfont;
    QFontMetrics m_metrics{QFont()};

    bool m_trackInk = false;
    QRect m_inkHint;

    // Scratch buffers kept to avoid an allocation per primitive.
    std::vector<QPoint> m_points;
    std::vector<QPoint> m_blankPoints;
};

// The desktop target under [target], which every target of a desktop program is.
SX_QtDrawTarget& QtTargetOf(SX_DrawTarget& target);
