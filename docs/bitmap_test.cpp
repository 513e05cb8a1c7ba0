/*
 * Tests the BMP reader and writer against each other and against hand-built files. BuildBmp turns
 * a BmpLayout into bytes without using the writer, so one changed field can produce an unusual or
 * malformed file. The writer's header fields are likewise read straight from its output. Further
 * tests cut a file at every length, hand the writer an inconsistent bitmap and go through files on
 * disk.
 */
#include "docs/bitmap.h"

#include "docs/test_support.h"

#include <gtest/gtest.h>

namespace {

using sxtest::MakeBitmap;

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

std::optional<SX_Bitmap> Read(std::string_view bytes) {
    return ReadBitmap(sxtest::AsBytes(bytes));
}

// A hand-made bitmap file; the offset of the pixels follows the headers, masks and table
// unless [offsetDelta] moves it.
struct BmpLayout {
    // The defaults describe a 2 × 2 image of 24 bits, whose rows are 6 bytes padded to 8, so it
    // needs 16 pixel bytes. The cases name only what differs.
    int32_t width = 2;
    int32_t height = 2;
    int bits = 24;
    uint32_t headerSize = 40;
    uint16_t planes = 1;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> masks = {}; // after a 40-byte header, or inside a longer one
    std::vector<uint32_t> table = {}; // 0x00RRGGBB
    std::string pixels = {};
    // Changes only the stated offset; the pixel bytes stay where they are.
    int32_t offsetDelta = 0;
};

// Low byte first. The value is 64 bits wide so that a run of 8 zero bytes can be written in one
// call.
void Put(std::string& s, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s.push_back(char(v >> (8 * i)));
}

std::string BuildBmp(const BmpLayout& b) {
    std::string info;
    Put(info, b.headerSize, 4);
    Put(info, uint32_t(b.width), 4);
    Put(info, uint32_t(b.height), 4);
    Put(info, b.planes, 2);
    Put(info, uint32_t(b.bits), 2);
    Put(info, b.compression, 4);
    Put(info, b.imageSize, 4);
    // Two unused four-byte fields. With them the fixed part comes to exactly 40 bytes, so the
    // masks that follow start at file byte 54, where the reader looks.
    Put(info, 0, 8);
    Put(info, b.coloursUsed, 4);
    Put(info, 0, 4);
    for (uint32_t m : b.masks)
        Put(info, m, 4);
    // Pads a long header only. With headerSize 12 the 40 bytes stay and just the stated size is
    // short.
    while (info.size() < b.headerSize)
        info.push_back(0);
    for (uint32_t c : b.table)
        Put(info, c, 4); // B, G, R, 0 in file order
    std::string file = "BM";
    // A negative delta works through unsigned wrap-around: 14 + 40 - 20 gives 34, inside the
    // headers.
    uint32_t offset = uint32_t(14 + info.size() + b.offsetDelta);
    // The reader does not look at this size field, so it needs no adjusting for offsetDelta.
    Put(file, uint32_t(14 + info.size() + b.pixels.size()), 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    return file + info + b.pixels;
}

// Goes through Colour, so indexed and direct bitmaps can be compared with the same kind of
// expected list.
std::vector<uint32_t> Colours(const SX_Bitmap& b) {
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < b.height; ++y)
        for (int32_t x = 0; x < b.width; ++x)
            out.push_back(b.Colour(x, y));
    return out;
}

TEST(CreateBMPFile, RoundsTheDepthAndWritesATableOnlyUpTo8Bits) {
    // For 3 × 2 pixels at 4 bits the offset is 14 + 40 + 16 * 4 = 118, and each 12-bit row is
    // padded to 4 bytes, which makes 126 in all. Depth 2 is rounded up to 4 and gives the same
    // numbers.
    const struct {
        int bits, depth;
        uint32_t colours, offset, fileSize;
    } cases[] = {
        {24, 24, 0, 54, 78},     {4, 4, 16, 118, 126}, {1, 1, 2, 62, 70},
        {8, 8, 256, 1078, 1086}, {16, 16, 0, 54, 70},  {32, 32, 0, 54, 78},
        {2, 4, 16, 118, 126},    {12, 16, 0, 54, 70},  {30, 32, 0, 54, 78},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> file = CreateBMPFile(MakeBitmap(3, 2, c.bits));
        EXPECT_EQ(file.size(), c.fileSize) << c.bits;
        EXPECT_EQ(U32At(file, 2), c.fileSize) << c.bits;
        EXPECT_EQ(U32At(file, 10), c.offset) << c.bits;
        EXPECT_EQ(U32At(file, 14), 40u) << c.bits;
        EXPECT_EQ(U16At(file, 26), 1u) << c.bits;
        EXPECT_EQ(U16At(file, 28), c.depth) << c.bits;
        // The image size includes the row padding.
        EXPECT_EQ(U32At(file, 34), c.fileSize - c.offset) << c.bits;
        EXPECT_EQ(U32At(file, 46), c.colours) << c.bits;
        EXPECT_EQ(FileColourDepth(c.bits), c.depth);
    }
}

TEST(Bitmap, RoundTripsEveryDepth) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        // Width 33 at 1 bit spills one pixel into a second 32-bit unit, so its rows take 8 bytes.
        for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {33, 5}}) {
            SX_Bitmap source = MakeBitmap(w, h, bits);
            std::vector<uint8_t> file = CreateBMPFile(source);
            std::optional<SX_Bitmap> back = ReadBitmap(file);
            ASSERT_TRUE(back) << bits << " " << w << "x" << h;
            // Holds for 16 bits too: the first write drops the low bits, and widened components
            // narrow back to the same five.
            EXPECT_EQ(CreateBMPFile(*back), file) << bits;
            if (bits != 16) {
                EXPECT_EQ(*back, source) << bits; // 16 bits widen five-bit components
            }
        }
    }
}

TEST(ReadBitmap, DecodesEachLayout) {
    // Some values traced: 0x40 is 01000000, so only the middle 1-bit pixel has index 1. Index 5 in
    // a two-colour table comes out as 0. Bytes 00 7c form 0x7C00, full red in 5-5-5. With the
    // masks in the long header, bytes 00 11 22 33 form 0x33221100, from which red is 0x11, green
    // 0x22 and blue 0x33.
    const struct {
        const char* name;
        BmpLayout layout;
        std::vector<uint32_t> colours; // rows from the top
    } cases[] = {
        {"24 bits from the bottom, rows padded to four bytes",
         {.pixels = std::string("\x00\x00\xff\x00\xff\x00\0\0", 8) +
                    std::string("\xff\x00\x00\x11\x22\x33\0\0", 8)},
         {0x0000FF, 0x332211, 0xFF0000, 0x00FF00}},
        {"negative height stores rows from the top",
         {.height = -2,
          .pixels = std::string("\x00\x00\xff\x00\xff\x00\0\0", 8) +
                    std::string("\xff\x00\x00\x11\x22\x33\0\0", 8)},
         {0xFF0000, 0x00FF00, 0x0000FF, 0x332211}},
        {"4 bits: high nibble first",
         {.width = 3,
          .height = 1,
          .bits = 4,
          .coloursUsed = 3,
          .table = {0, 0x111111, 0x222222},
          .pixels = std::string("\x12\x00\0\0", 4)},
         {0x111111, 0x222222, 0}},
        {"1 bit: top bit first",
         {.width = 3,
          .height = 1,
          .bits = 1,
          .table = {0xFFFFFF, 0x000080},
          .pixels = std::string("\x40\0\0\0", 4)},
         {0xFFFFFF, 0x000080, 0xFFFFFF}},
        {"8 bits with two colours used; other indices are black",
         {.width = 3,
          .height = 1,
          .bits = 8,
          .coloursUsed = 2,
          .table = {0x123456, 0xABCDEF},
          .pixels = std::string("\x01\x00\x05\x00", 4)},
         {0xABCDEF, 0x123456, 0}},
        {"16 bits as 5-5-5",
         {.width = 2, .height = 1, .bits = 16, .pixels = std::string("\x00\x7c\x1f\x00", 4)},
         {0xFF0000, 0x0000FF}},
        {"16 bits with 5-6-5 masks",
         {.width = 2,
          .height = 1,
          .bits = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = std::string("\xe0\x07\x00\xf8", 4)},
         {0x00FF00, 0xFF0000}},
        {"32 bits with masks inside a long header",
         {.width = 1,
          .height = 1,
          .bits = 32,
          .headerSize = 124,
          .compression = 3,
          .masks = {0x0000FF00, 0x00FF0000, 0xFF000000},
          .pixels = std::string("\x00\x11\x22\x33", 4)},
         {0x112233}},
        {"32 bits ignore the fourth byte",
         {.width = 1, .height = 1, .bits = 32, .pixels = "\x01\x02\x03\xff"},
         {0x030201}},
        {"pixels after a gap",
         {.width = 1, .height = 1, .pixels = std::string("??\x01\x02\x03\0", 6), .offsetDelta = 2},
         {0x030201}},
    };
    for (const auto& c : cases) {
        std::optional<SX_Bitmap> b = Read(BuildBmp(c.layout));
        // Stops here on failure, since the next line dereferences the result.
        ASSERT_TRUE(b) << c.name;
        EXPECT_EQ(Colours(*b), c.colours) << c.name;
    }
}

TEST(ReadBitmap, RefusesMalformedFiles) {
    // Exactly the two 8-byte rows of the default layout, so the file is 70 bytes long and the near
    // misses fail by one byte: an offset of 55 plus 16, or 54 plus an image size of 17, reaches
    // 71.
    const std::string rows(16, '\0');
    // Some limits in numbers: 8 bits without a colour count implies 256 entries, 1024 bytes that a
    // 70-byte file cannot hold. 5000 × 5000 is 25000000 pixels, above the limit of 16777216,
    // although each side alone is allowed.
    const struct {
        const char* name;
        BmpLayout layout;
    } cases[] = {
        {"width 0", {.width = 0, .pixels = rows}},
        {"negative width", {.width = -2, .pixels = rows}},
        {"height 0", {.height = 0, .pixels = rows}},
        {"smallest height", {.height = INT32_MIN, .pixels = rows}},
        {"two planes", {.planes = 2, .pixels = rows}},
        {"2 bits", {.bits = 2, .pixels = rows}},
        {"0 bits", {.bits = 0, .pixels = rows}},
        {"run-length compression",
         {.bits = 8, .compression = 1, .table = std::vector<uint32_t>(256), .pixels = rows}},
        {"masks on 24 bits", {.compression = 3, .masks = {1, 2, 4}, .pixels = rows}},
        {"short information header", {.headerSize = 12, .pixels = rows}},
        {"pixels one byte short", {.pixels = rows.substr(1)}},
        {"image size beyond the data", {.imageSize = 17, .pixels = rows}},
        {"colour table beyond the data", {.bits = 8, .coloursUsed = 1000000, .pixels = rows}},
        {"missing colour table", {.bits = 8, .pixels = rows}},
        {"pixels inside the headers", {.pixels = rows, .offsetDelta = -20}},
        {"pixels beyond the file", {.pixels = rows, .offsetDelta = 1}},
        {"side over the limit",
         {.width = kMaxBitmapSide + 1, .height = 1, .bits = 1, .pixels = std::string(4100, '\0')}},
        {"too many pixels", {.width = 5000, .height = 5000, .bits = 1, .pixels = rows}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Read(BuildBmp(c.layout))) << c.name;
    EXPECT_FALSE(Read("BM")) << "shorter than the headers";
    // This layout is valid as built, so the changed letter is the only reason to refuse it.
    std::string wrongType = BuildBmp({.pixels = rows});
    wrongType[1] = 'A';
    EXPECT_FALSE(Read(wrongType));
    std::string longHeader = BuildBmp({.pixels = rows});
    longHeader[15] = 0x10; // an information header of 4136 bytes in a 70-byte file
    EXPECT_FALSE(Read(longHeader));
}

TEST(ReadBitmap, RefusesEveryTruncation) {
    // Five 8-bit pixels are padded to 8 bytes, so the file has 1078 + 3 * 8 = 1102 bytes. The cuts
    // fall in the headers, the table and the rows, and even the final padding bytes are required.
    std::vector<uint8_t> file = CreateBMPFile(MakeBitmap(5, 3, 8));
    for (size_t n = 0; n < file.size(); ++n)
        ASSERT_FALSE(ReadBitmap(std::span(file.data(), n))) << "first " << n << " bytes";
    // The whole file must be accepted, which shows that the refusals above come from the missing
    // bytes.
    EXPECT_TRUE(ReadBitmap(file));
}

TEST(CreateBMPFileDeathTest, InconsistentBitmapIsAnInternalError) {
    SX_Bitmap b = MakeBitmap(3, 2, 24);
    // Leaves 5 pixels where 3 × 2 calls for 6.
    b.pixels.pop_back();
    EXPECT_DEATH(CreateBMPFile(b),
                 "INTERNAL ERROR:\nCreateBitmapInfoStruct -- GetObject 3 x 2 with 5 pixels");
}

TEST(Bitmap, FilesOnDisk) {
    sxtest::TempDir dir;
    // 4 is a file depth itself, so no rounding changes bitsPerPixel and the bitmaps can be
    // compared whole.
    SX_Bitmap b = MakeBitmap(7, 3, 4);
    ASSERT_TRUE(CreateBMPFile(dir.File("b.bmp"), b).ok);
    std::optional<SX_Bitmap> back = ReadBitmapFile(dir.File("b.bmp"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, b);
    EXPECT_FALSE(ReadBitmapFile(dir.File("none.bmp")));
    // The parent folders do not exist, and the failure must come back in the result.
    EXPECT_FALSE(CreateBMPFile(dir.File("no/such/folder.bmp"), b).ok);
}

} // namespace
