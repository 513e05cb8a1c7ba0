#pragma once
// SX_InkReplay: the window of a recorded run as it was after any number of its primitives,
// drawn again from the record (never by running the program again). Going forward draws on
// from the position shown; going back starts from the nearest kept snapshot, which the replay
// takes every kSnapshotEvery primitives as it first passes them, or further apart in a record
// so long that its snapshots would take more than their budget.

#include "platform/image.h"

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
    // As much as a full record (SX_InkRecord::kCeiling): fifty window pictures of 640 x 480.
    static constexpr size_t kSnapshotBytes = size_t(64) << 20;

    // [record] must stay unchanged while the replay lives; its snapshots take at most about
    // [snapshotBytes].
    explicit SX_InkReplay(const SX_InkRecord& record, size_t snapshotBytes = kSnapshotBytes);
    ~SX_InkReplay();

    // The window after the first [n] primitives; positions among the coarse ones show the
    // record's start, and positions past the end the last.
    const SX_Image& At(size_t n);
    // Draws on to the end, keeping the snapshots, unless [stop] is set meanwhile; for a thread
    // that prepares the replay while nobody looks at it yet.
    void KeepSnapshots(const std::atomic<bool>& stop);
    // The position shown.
    size_t position() const { return m_position; }
    // Primitives between snapshots, and the bytes the snapshots take.
    size_t snapshotEvery() const { return m_every; }
    size_t snapshotBytes() const;

private:
    void Restart(size_t snapshot);
    void DrawNext();

    const SX_InkRecord& m_record;
    std::unique_ptr<SX_Surface> m_surface;
    size_t m_position = 0;
    std::uint32_t m_appliedState = 0xFFFFFFFFu;
    size_t m_every;
    std::vector<SX_Image> m_snapshots; // [k]: after coarse() + (k + 1) * m_every primitives
};
