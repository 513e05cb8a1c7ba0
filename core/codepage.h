#pragma once
// The Western code page that program text is written in: Latin-1, with printable characters in
// 0x80..0x9F. And text from outside (a file that is not a document, written by any editor),
// which is read as UTF-8 when it is UTF-8 and as the code page otherwise.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The Unicode character of [byte]; the five bytes the code page leaves undefined stand for
// themselves.
char32_t WesternCodePoint(unsigned char byte);
// The byte of [character], or -1 when the code page has none.
int WesternByte(char32_t character);
// The 8-bit text [bytes] in UTF-8.
std::string Utf8FromWestern(std::string_view bytes);

// The four bytes the language reads as operators, and the symbols the source view shows for
// them (and reads from outside text).
struct SX_OperatorSymbol {
    unsigned char byte;
    char16_t symbol;
};
inline constexpr SX_OperatorSymbol kOperatorSymbols[] = {
    {0xAD, 0x2260}, // not equal
    {0xB2, 0x2264}, // less or equal
    {0xB3, 0x2265}, // greater or equal
    {0xB9, 0x03C0}, // pi
};

// A character of outside text that the code page has no byte for; the text holds "?" in its
// place.
struct SX_UnmappedCharacter {
    size_t offset = 0;      // of the "?" in the 8-bit text
    int line = 0;           // 1-based
    char32_t character = 0; // its code point
    bool operator==(const SX_UnmappedCharacter&) const = default;
};

struct SX_OutsideText {
    std::string text;                           // 8-bit, in the code page
    bool utf8 = false;                          // the bytes were read as UTF-8
    std::vector<SX_UnmappedCharacter> unmapped; // in the order of the text
};

// Valid UTF-8 with at least one multi-byte character, or after a byte-order mark, becomes the code
// page (the mark dropped; the operator symbols become their bytes); any other bytes are the code page already
// and stay exactly as they are.
SX_OutsideText TextFromOutside(std::string_view bytes);
