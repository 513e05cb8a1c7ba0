// The image shared between the run thread and the GUI thread.

#include "platform/sharedimage.h"

SX_Image SX_SharedImage::Snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_image.Copy({0, 0, m_image.width(), m_image.height()});
}
