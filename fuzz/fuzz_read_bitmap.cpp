// Any byte string is refused or read; a bitmap that is read writes and reads back to the same
// colours (16-bit ones to the same five bits of each component).

#include "docs/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<SX_Bitmap> bitmap = ReadBitmap(std::span(data, size));
    if (!bitmap) return 0;
    std::optional<SX_Bitmap> back = ReadBitmap(CreateBMPFile(*bitmap));
    if (!back || back->width != bitmap->width || back->height != bitmap->height) std::abort();
    const uint32_t mask = FileColourDepth(bitmap->bitsPerPixel) == 16 ? 0xF8F8F8 : 0xFFFFFF;
    for (int32_t y = 0; y < bitmap->height; ++y)
        for (int32_t x = 0; x < bitmap->width; ++x)
            if ((bitmap->Colour(x, y) & mask) != (back->Colour(x, y) & mask)) std::abort();
    return 0;
}
