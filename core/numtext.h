#pragma once
// Fixed conversions between numbers and text, rounding, truth and comparison.

#include <cstdint>
#include <string>
#include <string_view>

// Rounds half away from zero and takes the low 32 bits of the 64-bit truncation, so numbers
// outside the 32-bit range wrap; NaN gives 0.
int32_t RoundHalfAway(double number);

// Truncates toward zero to 32 bits with the same wrap-around (truth values, int()).
int32_t TruncateToInt32(double number);

// "%.5f" with trailing zeros and a trailing point removed: the '.' operator's form.
std::string ShortNumberText(double number);

// "%.94g" computed from 17 significant digits, exponent with at least three digits.
std::string GeneralNumberText(double number);

// The fewest exponent digits in a number's text ("1e-005"): the language's own number text and
// format() write them alike, whatever C library runs.
constexpr size_t kMinExponentDigits = 3;

// Pads the exponent that ends [text] (the digits after its first "e" or "E" and the sign) with
// zeros to kMinExponentDigits; text without an exponent is left alone.
void WidenExponent(std::string& text);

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
