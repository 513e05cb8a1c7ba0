#pragma once
// SX_SharedImage: an image that the run thread draws into and the GUI thread shows. Every
// primitive of a surface made on it (SX_Surface) runs under its lock and marks it changed, so the
// GUI side always sees the image between two primitives. The GUI side polls TakeDirty (from a
// timer) and then takes a snapshot or paints from the image under the lock. Only QImage is
// touched here: no pixmaps, which belong to the GUI thread.

#include "platform/drawtypes.h"

#include <QImage>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <utility>

class SX_SharedImage {
public:
    // A white image of [size] at 96 dpi.
    explicit SX_SharedImage(SX_Size size);
    SX_SharedImage(const SX_SharedImage&) = delete;
    SX_SharedImage& operator=(const SX_SharedImage&) = delete;

    // The size of the image.
    SX_Size size() const;
    // Whether anything was drawn since the last call; clears the mark.
    bool TakeDirty() { return m_dirty.exchange(false, std::memory_order_acq_rel); }
    // A deep copy of the image as it stands between two primitives.
    QImage Snapshot() const;
    // Writes the image as it stands to [file] as a PNG; false when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    // Calls [reader] with the image while no primitive can change it; the run thread waits meanwhile.
    template <typename Reader> void Read(Reader&& reader) const {
        std::lock_guard lock(m_mutex);
        reader(std::as_const(m_image));
    }

private:
    friend class SX_DrawTarget;
    friend class SX_Surface;

    mutable std::mutex m_mutex;
    std::atomic<bool> m_dirty{false};
    QImage m_image;
};
