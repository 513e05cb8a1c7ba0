/*
 * Converts text between a single-byte Western encoding and Unicode, and brings text from outside
 * into the single-byte form. TextFromOutside first classifies the whole input with KindOf, then
 * decodes it again with DecodeAt, so the second pass meets only well-formed sequences. Both
 * directions share kHighBlock: WesternCodePoint indexes it and WesternByte searches it. No state
 * is kept between calls.
 */
#include "core/codepage.h"

#include <array>

namespace {

// Code points of bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The character of the UTF-8 sequence at [at] and its length; length 0 when the bytes there are
// not well-formed UTF-8 (overlong forms, surrogates and code points past U+10FFFF included).
struct Decoded {
    char32_t character = 0;
    size_t length = 0;
};
// The lead byte gives the length and the first bits, and each continuation byte adds six more. E2
// 82 AC starts with 2, becomes 0x82, then 0x20AC. The caller must pass [at] inside [bytes].
Decoded DecodeAt(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    size_t length;
    char32_t c;
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // Tested before the loop reads on, so a sequence cut off by the end of the text counts as
    // malformed.
    if (at + length > bytes.size()) return {};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // [least] catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, length};
}

enum class Utf8Kind { NotUtf8, Ascii, MultiByte };
Utf8Kind KindOf(std::string_view bytes) {
    Utf8Kind kind = Utf8Kind::Ascii;
    for (size_t at = 0; at < bytes.size();) {
        const Decoded d = DecodeAt(bytes, at);
        if (d.length == 0) return Utf8Kind::NotUtf8;
        if (d.length > 1) kind = Utf8Kind::MultiByte;
        at += d.length;
    }
    return kind;
}

// Operator symbols are tried first, so their byte wins over the one WesternByte would give.
int OutsideByte(char32_t character) {
    for (const SX_OperatorSymbol& s : kOperatorSymbols)
        if (s.symbol == character) return s.byte;
    return WesternByte(character);
}

} // namespace

char32_t WesternCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighBlock[byte - 0x80] : char32_t(byte);
}

// Returns -1 when no byte stands for the character. U+0081 is in the table and maps to itself, but
// U+0085 is not and gives -1.
int WesternByte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character < 0x100)) return int(character);
    for (size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == character) return int(0x80 + i);
    return -1;
}

std::string Utf8FromWestern(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        // The cast matters where char is signed: 0xE9 would otherwise widen to a huge code point.
        const char32_t c = WesternCodePoint((unsigned char)byte);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

SX_OutsideText TextFromOutside(std::string_view bytes) {
    SX_OutsideText out;
    const bool marked = bytes.starts_with(kByteOrderMark);
    const std::string_view body = marked ? bytes.substr(kByteOrderMark.size()) : bytes;
    const Utf8Kind kind = KindOf(body);
    // The text is kept byte for byte, including a leading mark if the rest is not UTF-8. Marked
    // ASCII goes on to be decoded, which drops the mark.
    if (kind == Utf8Kind::NotUtf8 || (kind == Utf8Kind::Ascii && !marked)) {
        out.text.assign(bytes);
        return out;
    }
    out.utf8 = true;
    out.text.reserve(body.size());
    int line = 1;
    for (size_t at = 0; at < body.size();) {
        const Decoded d = DecodeAt(body, at);
        const int byte = OutsideByte(d.character);
        // Recorded before the push, so the offset is that of the '?' in the converted text.
        if (byte < 0) out.unmapped.push_back({out.text.size(), line, d.character});
        out.text.push_back(byte < 0 ? '?' : char(byte));
        // A line ends at LF, at CR LF and at a CR alone, as the compiler reads them.
        if (d.character == '\n' || (d.character == '\r' && !body.substr(at + 1).starts_with('\n'))) ++line;
        at += d.length;
    }
    return out;
}
