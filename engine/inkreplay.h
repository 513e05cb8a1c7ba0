#pragma once
// SX_InkReplay: the window of a recorded run as it was after any number of its primitives,
// drawn again from the record (never by running the program again). Going forward draws on
// from the position shown; going back starts from the nearest kept snapshot, which the replay
// takes every kSnapshotEvery primitives as it first passes them.

#include <QImage>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class SX_InkRecord;
class SX_Surface;

class SX_InkReplay {
public:
    // Few enough primitives between snapshots to draw within a frame, few enough snapshots
    // (a window picture each) to keep.
    static constexpr size_t kSnapshotEvery = 2048;

    // [record] must stay unchanged while the replay lives.
    explicit SX_InkReplay(const SX_InkRecord& record);
    ~SX_InkReplay();

    // The window after the first [n] primitives; positions among the coarse ones show the
    // record's start, and positions past the end the last.
    const QImage& At(size_t n);
    // Draws on to the end, keeping the snapshots, unless [stop] is set meanwhile; for a thread
    // that prepares the replay while nobody looks at it yet.
    void KeepSnapshots(const std::atomic<bool>& stop);
    // The position shown.
    size_t position() const { return m_position; }

private:
    void Restart(size_t snapshot);
    void DrawNext();

    const SX_InkRecord& m_record;
    std::unique_ptr<SX_Surface> m_surface;
    size_t m_position = 0;
    std::uint32_t m_appliedState = 0xFFFFFFFFu;
    std::vector<QImage> m_snapshots; // [k]: after coarse() + k * kSnapshotEvery primitives
};
