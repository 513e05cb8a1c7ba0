#pragma once
// The character classes of program text, each defined once. Text is 8-bit: the bytes 0x80 to
// 0x9F count as letters in names, the rest of the upper half as nothing in particular.
//
// Two word classes differ on purpose: a name runs over digits after its first character, while
// the word the editor colours and corrects as a keyword is made of name-start characters only,
// so "Forward2" is a name and its keyword word is "Forward".

inline constexpr bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline constexpr bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// The bytes 0x80 to 0x9F, which count as letters in names.
inline constexpr bool IsHighNameByte(unsigned char c) {
    return c >= 0x80 && c <= 0x9F;
}
// A name's first character, and every character of the editor's keyword word.
inline constexpr bool IsNameStart(unsigned char c) {
    return IsAsciiLetter(c) || c == '_' || IsHighNameByte(c);
}
// Any character of a name, and of the first word the compiler reads a keyword from.
inline constexpr bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || IsDigit(c);
}
// The blanks between words of a statement.
inline constexpr bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t';
}
inline constexpr bool IsLineEnd(unsigned char c) {
    return c == '\r' || c == '\n';
}
// What the C library's number scanning skips before a number: blanks, line ends, \v and \f.
inline constexpr bool IsCSpace(unsigned char c) {
    return IsBlank(c) || IsLineEnd(c) || c == '\v' || c == '\f';
}
