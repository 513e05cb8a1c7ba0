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

char16_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighBlock[byte - 0x80] : char16_t(byte);
}

char ByteOf(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100)) return char(unit);
    for (size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == unit) return char(0x80 + i);
    return '?';
}

} // namespace

QString TextToQString(std::string_view bytes) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(CodePointOf((unsigned char)bytes[i]));
    return text;
}

std::string TextFromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (QChar c : text)
        bytes.push_back(ByteOf(c.unicode()));
    return bytes;
}
