/*
 * Lends a run its client size, window image and canvas as pointers in the request, so the object
 * must outlive the run, and saves the canvas afterwards.
 */
#include "tools/runwindow.h"

#include "engine/canvas.h"
#include "platform/desktop/qtimage.h"
#include "platform/sharedimage.h"
#include "runhost/runthread.h"

SX_HeadlessWindow::SX_HeadlessWindow(int width, int height)
    : m_width(width), m_height(height), m_images(std::make_unique<SX_WindowImages>(SX_Size{width, height})) {}

// Defined here because unique_ptr can delete only a complete SX_WindowImages.
SX_HeadlessWindow::~SX_HeadlessWindow() = default;

void SX_HeadlessWindow::Bind(SX_RunRequest& request) {
    request.clientWidth = m_width;
    request.clientHeight = m_height;
    request.windowImage = &m_images->window();
    request.canvas = &m_images->canvas();
}

bool SX_HeadlessWindow::SavePng(const std::filesystem::path& file) const {
    return ::SavePng(m_images->canvas().Snapshot(), file);
}
