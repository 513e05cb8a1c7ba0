#pragma once
// The RUN window that sxrun stands in for: the window image a run draws on and the canvas the
// window shows afterwards, of the client size --size gives. Kept out of sxrun.cpp, whose
// document headers bring a rectangle type of their own.

#include <filesystem>
#include <memory>

class SX_WindowImages;
struct SX_RunRequest;

class SX_HeadlessWindow {
public:
    SX_HeadlessWindow(int width, int height);
    ~SX_HeadlessWindow();

    // Makes [request] draw on this window's images.
    void Bind(SX_RunRequest& request);
    // Writes what the window shows once the run is over (its canvas) to [file] as a PNG.
    bool SavePng(const std::filesystem::path& file) const;

private:
    int m_width;
    int m_height;
    std::unique_ptr<SX_WindowImages> m_images;
};
