#pragma once
// SX_SharedImage: an image that the run thread draws into and the GUI thread shows. Every
// primitive of a surface made on it (NewSurface) runs under its lock and marks it changed, so
// the GUI side always sees the image between two primitives. The GUI side polls TakeDirty (from
// a timer) and then takes a snapshot or reads the image under the lock.

#include "platform/image.h"

#include <atomic>
#include <mutex>
#include <utility>

class SX_SharedImage {
public:
    // A white image of [size] at 96 dpi.
    explicit SX_SharedImage(SX_Size size) : m_image(size, kRgbWhite) {}
    SX_SharedImage(const SX_SharedImage&) = delete;
    SX_SharedImage& operator=(const SX_SharedImage&) = delete;

    // The size of the image.
    SX_Size size() const { return m_image.size(); }
    // Whether anything was drawn since the last call; clears the mark.
    bool TakeDirty() { return m_dirty.exchange(false, std::memory_order_acq_rel); }
    // A copy of the image as it stands between two primitives, with pixels of its own: the
    // drawing thread keeps writing into the shared ones.
    SX_Image Snapshot() const;
    // Calls [reader] with the image while no primitive can change it; the run thread waits meanwhile.
    template <typename Reader> void Read(Reader&& reader) const {
        std::lock_guard lock(m_mutex);
        reader(std::as_const(m_image));
    }

    // For the back end's surfaces: the lock each primitive holds, the mark it sets, the pixels.
    std::mutex& mutex() const { return m_mutex; }
    void MarkDirty() { m_dirty.store(true, std::memory_order_release); }
    SX_Image& pixels() { return m_image; }

private:
    mutable std::mutex m_mutex;
    std::atomic<bool> m_dirty{false};
    SX_Image m_image;
};
