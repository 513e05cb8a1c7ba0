// Conversion between 8-bit program text and QString.

#include "platform/textcodec.h"

#include <array>

namespace {

// Code points of bytes 0x80..0x9F; the five bytes the code page leaves undefined map to themselves.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The operator bytes and the symbols the source view shows for them.
struct SourceSymbol {
    unsigned char byte;
    char16_t unit;
};
constexpr std::array<SourceSymbol, 4> kSourceSymbols = {{
    {0xAD, 0x2260}, // not equal
    {0xB2, 0x2264}, // less or equal
    {0xB3, 0x2265}, // greater or equal
    {0xB9, 0x03C0}, // pi
}};

char16_t CodePointOf(unsigned char byte, SX_CodePage page) {
    if (page == SX_CodePage::Source)
        for (const SourceSymbol& s : kSourceSymbols)
            if (s.byte == byte) return s.unit;
    return byte >= 0x80 && byte < 0xA0 ? kHighBlock[byte - 0x80] : char16_t(byte);
}

// The byte of [unit], or -1 when the code page has none.
int ByteOf(char16_t unit, SX_CodePage page) {
    if (page == SX_CodePage::Source) {
        for (const SourceSymbol& s : kSourceSymbols) {
            if (s.unit == unit) return s.byte;
            // The byte shows its symbol, so its Western character has no byte of its own here.
            if (s.byte == unit) return -1;
        }
    }
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100)) return unit;
    for (size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == unit) return int(0x80 + i);
    return -1;
}

} // namespace

QString TextToQString(std::string_view bytes, SX_CodePage page) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(CodePointOf((unsigned char)bytes[i], page));
    return text;
}

std::string TextFromQString(const QString& text, SX_CodePage page, size_t* replaced) {
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    size_t missing = 0;
    for (QChar c : text) {
        int byte = ByteOf(c.unicode(), page);
        if (byte < 0) ++missing;
        bytes.push_back(byte < 0 ? '?' : char(byte));
    }
    if (replaced) *replaced = missing;
    return bytes;
}
