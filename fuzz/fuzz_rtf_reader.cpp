// Any byte string is read as rich text without a crash, a hang or memory out of proportion;
// the text it yields is never longer than the input (each character comes from at least one
// input byte).

#include "help/rtfreader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts need an application; the offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static auto* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument doc;
    const SX_RtfResult result = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), doc);
    if (!result.ok) {
        if (!doc.isEmpty() || result.error.isEmpty()) std::abort();
        return 0;
    }
    if (size_t(doc.characterCount()) > size + 1) std::abort();
    return 0;
}
