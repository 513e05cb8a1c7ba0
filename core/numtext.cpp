/*
 * Turns doubles into text and back, and wraps them into 32-bit integers, with the same result in
 * whatever locale the process runs. The two text forms settle infinities and NaN first, then take
 * correctly rounded digits from FixedNumberChars or ScientificNumberChars and rework them as text.
 * Reading runs the other way: TextToNumber finds where the number starts and ends, and
 * DecimalNumber converts that stretch. These low-level conversions are chosen at compile time,
 * from the standard library or from the portable forms, which share one cached C locale.
 */
#include "core/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

// All conversions here ignore the process locale, which a GUI toolkit may set from the
// environment: std::to_chars and std::from_chars where the standard library has them for
// doubles, else the C library's in the C locale.

namespace {

locale_t CLocale() {
    // Made once, on the first call, and kept until the process ends; initialization of a local
    // static is thread-safe. The numeric category is the one that decides the decimal point.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return c;
}

// snprintf of one double in the C locale.
char* FormatInCLocale(char* first, char* last, const char* format, double number, int digits) {
    // uselocale changes the calling thread alone, unlike setlocale, so other threads keep their
    // locale. The previous one must be put back before returning.
    const locale_t previous = uselocale(CLocale());
    // The "*" in the format takes the precision from the arguments, so digits has to come before
    // number.
    const int n = std::snprintf(first, size_t(last - first), format, digits, number);
    uselocale(previous);
    // snprintf answers the length the whole text would have had, so the end is held to the last
    // place before the terminating null: a text of 10 characters in 8 bytes ends at first + 7. A
    // failure gives an empty text.
    return n < 0 ? first : first + std::min(n, int(last - first) - 1);
}

int32_t Low32(double truncated) {
    if (std::isnan(truncated)) return 0;
    int64_t wide;
    // Converting a double outside the range of int64_t is undefined, so such values are held at
    // the limits first. Infinity thus becomes INT64_MAX, whose low 32 bits read as -1, and minus
    // infinity INT64_MIN, whose low bits are 0.
    if (truncated >= 9.2233720368547758e18)
        wide = INT64_MAX;
    else if (truncated <= -9.2233720368547758e18)
        wide = INT64_MIN;
    else
        wide = int64_t(truncated);
    // Going through unsigned types drops the high bits by modular arithmetic: 4294967297 becomes
    // 1.
    return int32_t(uint32_t(uint64_t(wide)));
}

std::string NonFiniteText(double number) {
    if (std::isnan(number)) return "nan";
    return number < 0 ? "-inf" : "inf";
}

void StripTrailingZeros(std::string& digits) {
    // Without a point the zeros are part of the whole number, and stripping them would turn "100"
    // into "1".
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

} // namespace

int32_t WrapToInt32(double number) {
    return Low32(std::trunc(number));
}

std::string_view WholeNumberText(double number, char (&buffer)[24]) {
    // Whole numbers, the common case, print as integers: the same digits without the fraction
    // that would be stripped. Negative zero keeps its sign through the general path.
    if (!(std::fabs(number) < 1e15 && number == std::trunc(number)) || (number == 0 && std::signbit(number)))
        return {};
    // Below 1e15 there are at most 15 digits and a sign, which fit the buffer. The view returned
    // points into that buffer and is valid only as long as it is.
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, int64_t(number)).ptr;
    return {buffer, size_t(end - buffer)};
}

std::string ShortNumberText(double number) {
    if (!std::isfinite(number)) return NonFiniteText(number);
    char digits[24];
    if (const std::string_view whole = WholeNumberText(number, digits); !whole.empty())
        return std::string(whole);
    char buffer[400]; // the largest double has 309 integer digits
    // Reached by fractions, by whole numbers from 1e15 up and by negative zero. Rounding can leave
    // just a sign and zeros: -0.000001 is written "-0.00000" and ends as "-0".
    std::string text(buffer, FixedNumberChars(buffer, buffer + sizeof buffer, number, 5));
    StripTrailingZeros(text);
    return text;
}

std::string GeneralNumberText(double number) {
    if (!std::isfinite(number)) return NonFiniteText(number);
    // 17 significant digits: d.dddddddddddddddde[+-]x
    char buffer[64];
    std::string_view sci(buffer,
                         size_t(ScientificNumberChars(buffer, buffer + sizeof buffer, number, 16) - buffer));
    std::string text;
    if (sci.front() == '-') {
        text.push_back('-');
        sci.remove_prefix(1);
    }
    size_t ePos = sci.find('e');
    // The point is left out so that it can be placed anew: 123.4 gives the digits
    // 12340000000000001 and the exponent 2.
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits.push_back(c);
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    // The rule of %g with precision 94: plain notation for exponents from -4 to 93. So 0.0001
    // stays plain and 1e94 becomes "1e+094".
    if (exponent < -4 || exponent >= 94) {
        std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
        StripTrailingZeros(mantissa);
        text += mantissa;
        text += exponent < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(exponent));
        WidenExponent(text);
        return text;
    }
    std::string plain;
    if (exponent >= 0) {
        // Places beyond the 17 digits are filled with zeros, not with the double's exact digits.
        // 1e20 needs 21 digits, so four zeros are added.
        while (int(digits.size()) < exponent + 1)
            digits.push_back('0');
        plain = digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
    } else {
        // 0.0015 has exponent -3, so two zeros go between the point and its digits.
        plain = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    }
    StripTrailingZeros(plain);
    return text + plain;
}

void WidenExponent(std::string& text) {
    const size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return;
    size_t digits = e + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    const size_t count = text.size() - digits;
    // The test also keeps the unsigned subtraction from wrapping. "1e-5" has one digit, so two
    // zeros go in after the sign: "1e-005".
    if (count < kMinExponentDigits) text.insert(digits, kMinExponentDigits - count, '0');
}

double TextToNumber(std::string_view text) {
    size_t i = 0;
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    // Steps over one sign, plus or minus; a second one, as in "--1", leaves no digits and the
    // result is 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    size_t start = i;
    size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // The exponent counts only when a digit follows it. In "1e+" the end stays before the "e",
        // and the number read is 1.
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    // The sign is left out of the stretch because from_chares would not accept a plus; it is
    // applied afterwards, which also keeps the sign of "-0".
    const double value = DecimalNumber(text.substr(start, end - start));
    return negative ? -value : value;
}

char* PortableFixedNumberChars(char* first, char* last, double number, int digits) {
    return FormatInCLocale(first, last, "%.*f", number, digits);
}

char* PortableScientificNumberChars(char* first, char* last, double number, int digits) {
    return FormatInCLocale(first, last, "%.*e", number, digits);
}

double PortableDecimalNumber(std::string_view text) {
    // strtod_l needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, CLocale());
}

#if defined(__cpp_lib_to_chars)
char* FixedNumberChars(char* first, char* last, double number, int digits) {
    return std::to_chars(first, last, number, std::chars_format::fixed, digits).ptr;
}

char* ScientificNumberChars(char* first, char* last, double number, int digits) {
    return std::to_chars(first, last, number, std::chars_format::scientific, digits).ptr;
}

double DecimalNumber(std::string_view text) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    // from_chars leaves the value untouched out of range; strtod gives infinity, 0 or a
    // subnormal number.
    return ec == std::errc::result_out_of_range ? PortableDecimalNumber(text) : value;
}
#else
char* FixedNumberChars(char* first, char* last, double number, int digits) {
    return PortableFixedNumberChars(first, last, number, digits);
}

char* ScientificNumberChars(char* first, char* last, double number, int digits) {
    return PortableScientificNumberChars(first, last, number, digits);
}

double DecimalNumber(std::string_view text) {
    return PortableDecimalNumber(text);
}
#endif

int CompareText(std::string_view a, std::string_view b) {
    // string_view compares bytes as unsigned char. When one text begins with the other, the
    // shorter is less, and unlike strcmp a null byte does not end the comparison.
    return a.compare(b);
}

bool ReadPlainNumber(std::string_view text, int64_t limit, int64_t& value) {
    if (text.empty()) return false;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > limit) return false;
    }
    // Set only here, so a refused text leaves the caller's value as it was.
    value = v;
    return true;
}
