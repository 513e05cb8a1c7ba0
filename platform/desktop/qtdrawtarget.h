#pragma once
// SX_QtTarget: the desktop's drawing on a seam target [Seam] (SX_DrawTarget, SX_Surface or
// SX_Recorder), one QPainter kept open on a paint device. The surfaces and recorders of the
// desktop are made of it, and so is SX_QtDrawTarget, the target on a printer or a vector file,
// which draws on a device it borrows. A template rather than a second base of the seam's classes,
// so that a primitive is one plain virtual call.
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
#include <utility>
#include <vector>

class QPaintDevice;
class QPicture;
class SX_Image;
class SX_SharedImage;

// What a recording replays onto: any target of the desktop.
class SX_QtPlayer {
public:
    // Replays [picture] at [offset]; [inkHint] holds everything it draws.
    virtual void PlayPicture(const QPicture& picture, SX_Point offset, const QRect& inkHint) = 0;

protected:
    ~SX_QtPlayer() = default;
};

template <class Seam> class SX_QtTarget : public Seam, public SX_QtPlayer {
public:
    using BrushKind = SX_DrawTarget::BrushKind;
    using Seam::backgroundColour;
    using Seam::backgroundMode;
    using Seam::brushColour;
    using Seam::brushKind;
    using Seam::brushPattern;
    using Seam::font;
    using Seam::linePen;
    using Seam::MoveTo;
    using Seam::position;
    using Seam::textColour;

    ~SX_QtTarget() override;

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

    void PlayPicture(const QPicture& picture, SX_Point offset, const QRect& inkHint) override;

protected:
    using Seam::TakeBrushChange;
    using Seam::TakeLineChange;
    using Seam::Tap;

    // A target that starts drawing when the derived class calls Begin; [seam] are the
    // arguments of the seam's class.
    template <class... Args> explicit SX_QtTarget(Args&&... seam) : Seam(std::forward<Args>(seam)...) {}
    // Makes one-pixel lines strokes or pixels (before Begin).
    void SetLineRendering(SX_LineRendering lines) { m_lines = lines; }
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
    bool active() const { return m_open; }
    // Has each primitive, under the shared image's lock, check whether [pixels] (the device's
    // rows) are shared with a copy, and then call Reattach first.
    void WatchSharing(SX_Image* pixels) { m_watched = pixels; }
    // Makes the watched pixels the target's own again and opens the painter on them.
    virtual void Reattach() {}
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
    bool m_open = false;
    SX_SharedImage* m_shared = nullptr;
    SX_Image* m_watched = nullptr;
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

// A target on the borrowed [device] (a printer, a vector file) until destroyed; text is smooth.
class SX_QtDrawTarget final : public SX_QtTarget<SX_DrawTarget> {
public:
    explicit SX_QtDrawTarget(QPaintDevice& device, SX_LineRendering lines = SX_LineRendering::Pixels);
};

// The desktop's drawing under [target], which every target of a desktop program is.
SX_QtPlayer& QtPlayerOf(SX_DrawTarget& target);
