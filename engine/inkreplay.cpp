// Replay of a drawing record: each primitive is drawn again with the state it was drawn with,
// on a surface like the window's, so the pixels come out as they did.

#include "engine/inkreplay.h"

#include "engine/inkrecord.h"
#include "platform/surface.h"

// Rebuilds the window picture for any position in a recorded drawing. DrawNext is the one step
// forward: it draws the primitive at m_position and keeps a snapshot when it first reaches a
// multiple of m_every. At chooses between drawing on and calling Restart, which puts back the
// start picture or a snapshot, and KeepSnapshots runs the same steps to the end ahead of time.
// They share one surface and one position without a lock, so At and KeepSnapshots must not run at
// the same time.
SX_InkReplay::SX_InkReplay(const SX_InkRecord& record, size_t snapshotBytes) : m_record(record) {
    const SX_Size size = record.canvasSize();
    const size_t picture = size_t(std::max(1, size.width)) * size_t(std::max(1, size.height)) * 4;
    // At 640 x 480 a picture takes 1,228,800 bytes, so a budget of 64 MiB allows 54 snapshots. A
    // budget smaller than one picture still counts as one, which also keeps the next division from
    // dividing by zero.
    const size_t most = std::max<size_t>(1, snapshotBytes / picture);
    const size_t kept = record.total() - record.coarse();
    // Rounded up so that the snapshots stay within that count: 200,000 primitives over 54 give
    // 3,704 between snapshots, and 53 are taken.
    m_every = std::max(kSnapshotEvery, (kept + most - 1) / most);
    Restart(0);
}

SX_InkReplay::~SX_InkReplay() = default;

void SX_InkReplay::Restart(size_t snapshot) {
    const SX_Size size = m_record.canvasSize();
    if (!m_surface) m_surface = NewSurface(SX_Size{std::max(1, size.width), std::max(1, size.height)});
    const SX_Image& from = snapshot == 0 ? m_record.startImage() : m_snapshots[snapshot - 1];
    if (from.isNull())
        m_surface->FillRect({0, 0, size.width, size.height}, kRgbWhite);
    else
        m_surface->DrawImage({0, 0}, from);
    m_position = m_record.coarse() + snapshot * m_every;
    // Makes the next DrawNext set pen, brush, font and colours again, as long as no primitive's
    // state has this number.
    m_appliedState = 0xFFFFFFFFu;
}

void SX_InkReplay::DrawNext() {
    const size_t i = m_position;
    const SX_InkPrimitive& p = m_record.at(i);
    SX_Surface& t = *m_surface;
    if (p.state() != m_appliedState) {
        const SX_InkState& st = m_record.state(i);
        t.SetLinePen(st.line);
        switch (st.brushKind) {
        case SX_DrawTarget::BrushKind::None:
            t.SetNoBrush();
            break;
        case SX_DrawTarget::BrushKind::Solid:
            t.SetSolidBrush(st.brushColour);
            break;
        case SX_DrawTarget::BrushKind::Pattern:
            t.SetPatternBrush(st.brushPattern);
            break;
        }
        if (!(t.font() == st.font)) t.SetFont(st.font);
        t.SetTextColour(st.textColour);
        t.SetBackgroundColour(st.backgroundColour);
        t.SetBackgroundMode(st.backgroundMode);
        m_appliedState = p.state();
    }
    switch (p.op()) {
    case SX_InkOp::Line:
        t.MoveTo({p.ax, p.ay});
        t.LineTo({p.bx, p.by});
        break;
    case SX_InkOp::Arc:
        t.Arc(m_record.arcBox(i), {p.ax, p.ay}, {p.bx, p.by});
        break;
    case SX_InkOp::Polygon:
        t.FillPolygon(m_record.polygon(i));
        break;
    case SX_InkOp::Rect:
        t.FillRect({p.ax, p.ay, p.bx, p.by});
        break;
    case SX_InkOp::RectColour:
        t.FillRect({p.ax, p.ay, p.bx, p.by}, m_record.rectColour(i));
        break;
    case SX_InkOp::Text:
        t.TextOut({p.ax, p.ay}, m_record.text(i));
        break;
    case SX_InkOp::Pixels:
        t.DrawImage({p.ax, p.ay}, m_record.pixels(i));
        break;
    }
    ++m_position;
    const size_t done = m_position - m_record.coarse();
    // Only the next snapshot in order is added, so passing the same position again after going
    // back adds no duplicate.
    if (done % m_every == 0 && done / m_every == m_snapshots.size() + 1)
        m_snapshots.push_back(m_surface->image());
}

const SX_Image& SX_InkReplay::At(size_t n) {
    n = std::clamp(n, m_record.coarse(), m_record.total());
    if (n < m_position || n - m_position > m_every) {
        // From the nearest snapshot at or before n that has been taken, unless drawing on is nearer.
        const size_t wanted = std::min((n - m_record.coarse()) / m_every, m_snapshots.size());
        const size_t start = m_record.coarse() + wanted * m_every;
        // With 2,048 between snapshots, no coarse primitives and 5,000 shown, 4,500 restarts at
        // 4,096. For 20,000 with two snapshots taken, 4,096 lies behind the position, so drawing
        // goes on from 5,000.
        if (n < m_position || start > m_position) Restart(wanted);
    }
    while (m_position < n)
        DrawNext();
    return m_surface->image();
}

void SX_InkReplay::KeepSnapshots(const std::atomic<bool>& stop) {
    while (m_position < m_record.total() && !stop.load(std::memory_order_relaxed))
        DrawNext();
}

size_t SX_InkReplay::snapshotBytes() const {
    size_t bytes = 0;
    for (const SX_Image& snapshot : m_snapshots)
        bytes += size_t(snapshot.sizeInBytes());
    return bytes;
}
