// Recordings.
//
// QPicture records and replays pixel-identically, but its own bounding box leaves out text, is
// one pixel short for lines and arcs, and is invalid when empty. The ink box is therefore found
// by replaying into transparent images and looking for pixels with any alpha. The draw target
// keeps a box that surely holds everything drawn; the replay covers that box in tiles, so a
// stray point far away costs time but never a huge image.

#include "platform/desktop/qtdrawtarget.h"
#include "platform/recorder.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <climits>

namespace {

// Side of the square scratch images the ink search replays into (4 MB each).
constexpr int kTile = 1024;

// 96 dots per inch, as on every surface.
constexpr int kDotsPerMetre = 3780;

class SX_QtRecorder final : public SX_QtTarget<SX_Recorder> {
public:
    SX_QtRecorder() {
        TrackInk();
        Begin(m_picture, SX_TextQuality::TwoColour);
    }
    ~SX_QtRecorder() override { SX_QtRecorder::Finish(); }

    void Finish() override {
        if (active()) End();
    }
    std::optional<SX_InkBox> InkBounds() override;
    void ReplayOnto(SX_DrawTarget& target, SX_Point offset) override {
        Finish();
        QtPlayerOf(target).PlayPicture(m_picture, offset, inkHint());
    }

private:
    QPicture m_picture;
};

std::optional<SX_InkBox> SX_QtRecorder::InkBounds() {
    Finish();
    if (inkHint().isEmpty()) return std::nullopt;
    // A margin for pixels that Qt's rasteriser puts just outside the geometry.
    const QRect hint = inkHint().adjusted(-2, -2, 2, 2);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    QImage scratch(std::min(kTile, hint.width()), std::min(kTile, hint.height()),
                   QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(kDotsPerMetre);
    scratch.setDotsPerMeterY(kDotsPerMetre);
    for (int ty = hint.top(); ty <= hint.bottom(); ty += scratch.height()) {
        for (int tx = hint.left(); tx <= hint.right(); tx += scratch.width()) {
            scratch.fill(0);
            QPainter painter(&scratch);
            painter.translate(-tx, -ty);
            painter.drawPicture(0, 0, m_picture);
            painter.end();
            for (int y = 0; y < scratch.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
                for (int x = 0; x < scratch.width(); ++x) {
                    if (qAlpha(row[x]) == 0) continue;
                    left = std::min(left, tx + x);
                    right = std::max(right, tx + x);
                    top = std::min(top, ty + y);
                    bottom = std::max(bottom, ty + y);
                }
            }
        }
    }
    if (left > right) return std::nullopt;
    return SX_InkBox{left, top, right, bottom};
}

} // namespace

std::unique_ptr<SX_Recorder> NewRecorder() {
    return std::make_unique<SX_QtRecorder>();
}
