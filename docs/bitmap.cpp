/*
 * Converts between .BMP file images and SX_Bitmap. Reading checks the headers, then that the
 * masks, colour table and rows lie inside the data, and only then allocates and unpacks pixel by
 * pixel. Writing rounds the depth up to one the format knows, lays out headers, table and rows in
 * that order, and packs each pixel with the counterpart of the unpacking. In memory rows run from
 * the top and colours are 0x00RRGGBB, while the written file runs from the bottom with blue first,
 * so both directions flip rows and reorder bytes. The path overloads only add file access around
 * the in-memory versions.
 */
#include "docs/bitmap.h"

#include "core/messages.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// File layout: a file header, an information header, an optional colour table, the pixel rows.
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kMaskBytes = 12; // three bit-field masks, right after the 40-byte header
constexpr size_t kColourEntrySize = 4;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr int kMaxIndexedDepth = 8;

// Little-endian, like all numbers in the file. Neither this nor U32 checks the range, so the
// caller must know that the bytes are there.
uint16_t U16(std::span<const uint8_t> d, size_t at) {
    return uint16_t(d[at] | d[at + 1] << 8);
}
uint32_t U32(std::span<const uint8_t> d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// Put16 keeps only the low 16 bits of what it is given, so the low half needs no mask.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v);
    Put16(out, v >> 16);
}

bool IsFileDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Bytes in one row, padded to a multiple of four. Three pixels of 24 bits are 72 bits, and (72 +
// 31) / 32 * 4 gives 12 bytes. The 64-bit arithmetic keeps the product from overflowing.
uint64_t RowSize(int bits, int32_t width) {
    return (uint64_t(bits) * uint64_t(width) + 31) / 32 * 4;
}

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return r << 16 | g << 8 | b;
}

// A five-bit component widened so that narrowing it again gives it back.
uint32_t Widen5(uint32_t v) {
    // Repeating the top bits at the bottom makes 31 reach the full 255; 16 becomes 132, and 132 >>
    // 3 is 16 again.
    return (v << 3) | (v >> 2);
}

// One colour component picked out by a bit-field mask and scaled to eight bits.
uint32_t MaskedComponent(uint32_t value, uint32_t mask) {
    // A missing mask means the component is 0; going on would shift by 32, which is undefined, and
    // divide by the result.
    if (mask == 0) return 0;
    int shift = std::countr_zero(mask);
    // The largest value the mask can hold. For mask 0x07E0 the shift is 5 and top is 63, so a
    // component of 32 becomes 32 * 255 / 63 = 129. The product is taken in 64 bits because a wide
    // mask would overflow 32.
    uint64_t top = mask >> shift;
    return uint32_t(uint64_t((value & mask) >> shift) * 255 / top);
}

struct Masks {
    uint32_t red = 0, green = 0, blue = 0;
    uint32_t Colour(uint32_t v) const {
        return Rgb(MaskedComponent(v, red), MaskedComponent(v, green), MaskedComponent(v, blue));
    }
};

// The value of pixel [x] in a row of [bits] per pixel.
uint32_t PixelValue(const uint8_t* row, int32_t x, int bits, bool bitFields, const Masks& masks) {
    switch (bits) {
    case 1:
        // The leftmost pixel sits in the highest bit: pixel 10 is bit 5 of byte 1.
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        // An even x is in the high half of the byte, an odd one in the low half.
        return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    case 8:
        return row[x];
    case 16: {
        uint32_t v = uint32_t(row[2 * x] | row[2 * x + 1] << 8);
        if (bitFields) return masks.Colour(v);
        // Without masks 16 bits mean five each of red, green and blue, with the top bit unused.
        return Rgb(Widen5((v >> 10) & 31), Widen5((v >> 5) & 31), Widen5(v & 31));
    }
    case 24:
        return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default: {
        const uint8_t* p = row + 4 * x;
        if (bitFields)
            return masks.Colour(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
        // The fourth byte is ignored, as the in-memory colour has no alpha.
        return Rgb(p[2], p[1], p[0]);
    }
    }
}

// Packs one pixel of [bitmap] into a row of the file depth [depth].
void PutPixel(uint8_t* row, int32_t x, int depth, uint32_t v) {
    // Depths 1 and 4 merge their bits into the byte with an or, so the row must be zero
    // beforehand.
    switch (depth) {
    case 1:
        row[x >> 3] |= uint8_t((v & 1) << (7 - (x & 7)));
        break;
    case 4:
        row[x >> 1] |= uint8_t((v & 15) << ((x & 1) ? 0 : 4));
        break;
    case 8:
        row[x] = uint8_t(v);
        break;
    case 16: {
        // Keeps the top five bits of each component, which undoes Widen5, so a 5-5-5 picture
        // survives reading and writing unchanged.
        uint32_t packed = ((v >> 19) & 31) << 10 | ((v >> 11) & 31) << 5 | ((v >> 3) & 31);
        row[2 * x] = uint8_t(packed);
        row[2 * x + 1] = uint8_t(packed >> 8);
        break;
    }
    case 24:
        row[3 * x] = uint8_t(v);
        row[3 * x + 1] = uint8_t(v >> 8);
        row[3 * x + 2] = uint8_t(v >> 16);
        break;
    default:
        row[4 * x] = uint8_t(v);
        row[4 * x + 1] = uint8_t(v >> 8);
        row[4 * x + 2] = uint8_t(v >> 16);
        row[4 * x + 3] = 0;
        break;
    }
}

} // namespace

// The coordinates are not checked; they must lie inside the picture.
uint32_t SX_Bitmap::Colour(int32_t x, int32_t y) const {
    uint32_t v = pixels[size_t(y) * size_t(width) + size_t(x)];
    if (bitsPerPixel > kMaxIndexedDepth) return v;
    return v < colourTable.size() ? colourTable[v] : 0;
}

std::optional<SX_Bitmap> ReadBitmap(std::span<const uint8_t> file) {
    // 1. Both headers.
    if (file.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
    if (file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const uint64_t dataOffset = U32(file, 10);
    const uint64_t headerSize = U32(file, 14);
    // The sizes are held in 64 bits, so a huge header size cannot wrap the sum and slip past the
    // comparison.
    if (headerSize < kInfoHeaderSize || kFileHeaderSize + headerSize > file.size()) return std::nullopt;
    const int32_t width = int32_t(U32(file, 18));
    const int32_t rawHeight = int32_t(U32(file, 22));
    const uint16_t planes = U16(file, 26);
    const int bits = U16(file, 28);
    const uint32_t compression = U32(file, 30);
    const uint64_t imageSize = U32(file, 34);
    const uint64_t coloursUsed = U32(file, 46);

    // A negative height marks rows stored from the top.
    const bool fromTop = rawHeight < 0;
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart.
    const int64_t height = fromTop ? -int64_t(rawHeight) : int64_t(rawHeight);
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        int64_t(width) * height > kMaxBitmapPixels)
        return std::nullopt;
    if (planes != 1 || !IsFileDepth(bits)) return std::nullopt;
    const bool bitFields = compression == kCompressionBitFields;
    // Masks only make sense for 16 and 32 bits; run-length compression is refused here as well.
    if (compression != kCompressionNone && !(bitFields && (bits == 16 || bits == 32))) return std::nullopt;

    // 2. Masks and colour table follow the information header.
    uint64_t tableStart = kFileHeaderSize + headerSize;
    Masks masks;
    if (bitFields) {
        const uint64_t masksAt = kFileHeaderSize + kInfoHeaderSize;
        // The masks sit at byte 54 whether or not the header size counts them. With a 40-byte
        // header the table starts after them at 66; a 56-byte header already covers them, and the
        // table starts at 70.
        tableStart = std::max(tableStart, masksAt + kMaskBytes);
        if (tableStart > file.size()) return std::nullopt;
        masks = {U32(file, masksAt), U32(file, masksAt + 4), U32(file, masksAt + 8)};
    }
    // A count of 0 means the full table for an indexed depth, such as 256 entries at 8 bits, and
    // no table for deeper ones.
    const uint64_t colours = coloursUsed != 0           ? coloursUsed
                             : bits <= kMaxIndexedDepth ? uint64_t(1) << bits
                                                        : 0;
    const uint64_t tableEnd = tableStart + colours * kColourEntrySize;

    // 3. The table and every pixel row must lie inside the data, after the headers.
    const uint64_t rowSize = RowSize(bits, width);
    const uint64_t pixelBytes = rowSize * uint64_t(height);
    if (tableEnd > file.size() || dataOffset < tableEnd) return std::nullopt;
    // The size given in the header counts too when it is larger than the rows need. Passing this
    // check is what lets the loops below read rows without testing each access.
    if (dataOffset + std::max(pixelBytes, imageSize) > file.size()) return std::nullopt;

    SX_Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = int32_t(height);
    bitmap.bitsPerPixel = bits;
    if (bits <= kMaxIndexedDepth) {
        // The file may claim more entries than the depth can address; the surplus was counted in
        // tableEnd but is not kept.
        uint64_t kept = std::min<uint64_t>(colours, uint64_t(1) << bits);
        bitmap.colourTable.reserve(size_t(kept));
        for (uint64_t i = 0; i < kept; ++i) {
            size_t at = size_t(tableStart + i * kColourEntrySize);
            bitmap.colourTable.push_back(Rgb(file[at + 2], file[at + 1], file[at]));
        }
    }
    bitmap.pixels.resize(size_t(width) * size_t(height));
    for (int64_t y = 0; y < height; ++y) {
        // For a picture of three rows stored from the bottom, the top row y 0 is file row 2.
        int64_t fileRow = fromTop ? y : height - 1 - y;
        const uint8_t* row = file.data() + dataOffset + uint64_t(fileRow) * rowSize;
        uint32_t* out = bitmap.pixels.data() + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x)
            out[x] = PixelValue(row, x, bits, bitFields, masks);
    }
    return bitmap;
}

std::optional<SX_Bitmap> ReadBitmapFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(path, kMaxMediaFileBytes, bytes).ok) return std::nullopt;
    return ReadBitmap(bytes);
}

int FileColourDepth(int bitsPerPixel) {
    // The first depth that is large enough wins: 5 becomes 8, and anything above 24 falls through
    // to 32.
    for (int depth : {1, 4, 8, 16, 24})
        if (bitsPerPixel <= depth) return depth;
    return 32;
}

std::vector<uint8_t> CreateBMPFile(const SX_Bitmap& bitmap) {
    // The rows below index the pixels by width and height, so a vector of another size is reported
    // as an internal error.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != size_t(bitmap.width) * size_t(bitmap.height))
        ShowInternalError("CreateBitmapInfoStruct -- GetObject %ld x %ld with %ld pixels",
                          {bitmap.width, bitmap.height, int64_t(bitmap.pixels.size())});
    const int depth = FileColourDepth(bitmap.bitsPerPixel);
    const uint64_t rowSize = RowSize(depth, bitmap.width);
    const uint64_t imageSize = rowSize * uint64_t(bitmap.height);
    // Depth 8 gives 256 entries, so the rows start at 14 + 40 + 4 * 256 = 1078; from 16 bits up
    // there is no table and they start at 54.
    const uint32_t colours = depth <= kMaxIndexedDepth ? 1u << depth : 0;
    const uint32_t dataOffset = uint32_t(kFileHeaderSize + kInfoHeaderSize + kColourEntrySize * colours);

    std::vector<uint8_t> out;
    out.reserve(size_t(dataOffset + imageSize));
    // File header.
    out.push_back('B');
    out.push_back('M');
    Put32(out, uint32_t(dataOffset + imageSize));
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, dataOffset);
    // Information header: one plane of the file depth, so that the rows match the header.
    Put32(out, kInfoHeaderSize);
    Put32(out, uint32_t(bitmap.width));
    Put32(out, uint32_t(bitmap.height));
    Put16(out, 1);
    Put16(out, uint32_t(depth));
    Put32(out, kCompressionNone);
    Put32(out, uint32_t(imageSize));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, colours);
    Put32(out, 0);
    // Colour table, padded with black to the depth's full size.
    for (uint32_t i = 0; i < colours; ++i) {
        uint32_t c = i < bitmap.colourTable.size() ? bitmap.colourTable[i] : 0;
        out.push_back(uint8_t(c));
        out.push_back(uint8_t(c >> 8));
        out.push_back(uint8_t(c >> 16));
        out.push_back(0);
    }
    // Rows from the bottom; an index beyond the depth keeps its low bits.
    size_t rowsAt = out.size();
    // The zero fill supplies the padding at the end of each row and the cleared bytes that
    // PutPixel merges small depths into.
    out.resize(rowsAt + size_t(imageSize), 0);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        uint8_t* row = out.data() + rowsAt + size_t(bitmap.height - 1 - y) * rowSize;
        const uint32_t* in = bitmap.pixels.data() + size_t(y) * size_t(bitmap.width);
        for (int32_t x = 0; x < bitmap.width; ++x)
            PutPixel(row, x, depth, in[x]);
    }
    return out;
}

SX_FileResult CreateBMPFile(const std::string& path, const SX_Bitmap& bitmap) {
    std::vector<uint8_t> bytes = CreateBMPFile(bitmap);
    return WriteFileBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
