#pragma once
// Fixed conversions between numbers and text, rounding, truth and comparison.

#include <cstdint>
#include <string>
#include <string_view>

// The low 32 bits of the 64-bit truncation of [number]; NaN gives 0.
int32_t WrapToInt32(double number);

// Truncates toward zero to 32 bits with the wrap-around of WrapToInt32 (truth values, int()).
// Inside the 32-bit range, the common case, the conversion itself is that truncation.
inline int32_t TruncateToInt32(double number) {
    if (number > -2147483649.0 && number < 2147483648.0) return int32_t(number);
    return WrapToInt32(number);
}

// Rounds half away from zero and truncates as TruncateToInt32, so numbers outside the 32-bit
// range wrap; NaN gives 0.
inline int32_t RoundHalfAway(double number) {
    return TruncateToInt32(number > 0 ? number + 0.5 : number - 0.5);
}

// "%.5f" with trailing zeros and a trailing point removed: the '.' operator's form.
std::string ShortNumberText(double number);
// ShortNumberText of a whole number, written into [buffer]; empty for any other number.
std::string_view WholeNumberText(double number, char (&buffer)[24]);

// "%.94g" computed from 17 significant digits, exponent with at least three digits.
std::string GeneralNumberText(double number);

// The fewest exponent digits in a number's text ("1e-005"): the language's own number text and
// format() write them alike, whatever C library runs.
constexpr size_t kMinExponentDigits = 3;

// Pads the exponent that ends [text] (the digits after its first "e" or "E" and the sign) with
// zeros to kMinExponentDigits; text without an exponent is left alone.
void WidenExponent(std::string& text);

// [number] written as std::to_chars writes it with chars_format::fixed (the [digits] after the
// point) or chars_format::scientific (the [digits] after the first), into [first] up to [last],
// which must have room for it and one character more (any fixed text fits in 311 and the
// digits); answers the end. The portable forms are the C library's exact conversions in the C locale: the
// library uses them where the standard library has no double to_chars, and the tests compare them with it.
char* FixedNumberChars(char* first, char* last, double number, int digits);
char* ScientificNumberChars(char* first, char* last, double number, int digits);
char* PortableFixedNumberChars(char* first, char* last, double number, int digits);
char* PortableScientificNumberChars(char* first, char* last, double number, int digits);

// The nearest double to [text], digits with an optional point and exponent and no sign, as
// std::from_chars reads it; past the range, infinity, and below it 0 or a subnormal number.
double DecimalNumber(std::string_view text);
double PortableDecimalNumber(std::string_view text);

// The C library's atof reading: leading blanks, a sign, digits, point, exponent; else 0.
double TextToNumber(std::string_view text);

// Truth value: the number truncated toward zero is not 0.
inline bool TruthValue(double number) {
    return TruncateToInt32(number) != 0;
}

// Byte-by-byte comparison with unsigned bytes, as strcmp: negative, zero or positive.
int CompareText(std::string_view a, std::string_view b);

// Reads an unsigned decimal number made of digits only, as the whole of [text]; false when
// [text] is empty, holds anything else, or the value exceeds [limit].
[[nodiscard]] bool ReadPlainNumber(std::string_view text, int64_t limit, int64_t& value);
