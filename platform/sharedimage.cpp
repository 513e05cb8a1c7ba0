// The image shared between the run thread and the GUI thread.

#include "platform/sharedimage.h"

#include "platform/surface.h"

#include <QFile>

SX_SharedImage::SX_SharedImage(SX_Size size) : m_image(NewSurfaceImage(size, kRgbWhite)) {}

SX_Size SX_SharedImage::size() const {
    return {m_image.width(), m_image.height()};
}

QImage SX_SharedImage::Snapshot() const {
    std::lock_guard lock(m_mutex);
    // copy() and not a shallow copy: the run thread's painter keeps writing into these pixels.
    return m_image.copy();
}

bool SX_SharedImage::SavePng(const std::filesystem::path& file) const {
    return Snapshot().save(QFile::decodeName(file.c_str()), "PNG");
}
