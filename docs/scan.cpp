/*
 * Reads numbers, hex values and single characters from a text through one shared position. A
 * successful read moves the position past what it took; a failed one leaves the caller's value
 * alone, though blanks skipped before a number stay skipped. Literal skips no blanks itself.
 */
#include "docs/scan.h"

#include "core/charclass.h"

#include <algorithm>
#include <limits>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void SX_Scanner::SkipBlanks() {
    while (m_pos < m_text.size() && IsCSpace(m_text[m_pos]))
        ++m_pos;
}

// Saturates one past [cap] so that the sign can still be applied.
bool SX_Scanner::Number(int64_t cap, int64_t& value) {
    SkipBlanks();
    size_t i = m_pos;
    bool negative = false;
    if (i < m_text.size() && (m_text[i] == '-' || m_text[i] == '+')) negative = m_text[i++] == '-';
    size_t first = i;
    int64_t v = 0;
    while (i < m_text.size() && m_text[i] >= '0' && m_text[i] <= '9') {
        const int digit = m_text[i] - '0';
        // Tested before multiplying, so v never passes cap. With cap 2147483648 and v 214748364, a
        // digit 8 gives exactly cap, and a 9 is clamped to it.
        v = v > (cap - digit) / 10 ? cap : v * 10 + digit;
        ++i;
    }
    if (i == first) return false;
    m_pos = i;
    value = negative ? -v : v;
    return true;
}

bool SX_Scanner::Long(int32_t& value) {
    int64_t v = 0;
    if (!Number(int64_t(std::numeric_limits<int32_t>::max()) + 1, v)) return false;
    // The cap lets -2147483648 through exactly; a positive 2147483648 is cut to 2147483647 here.
    value = int32_t(std::min<int64_t>(v, std::numeric_limits<int32_t>::max()));
    return true;
}

bool SX_Scanner::Long(int64_t& value) {
    return Number(std::numeric_limits<int64_t>::max(), value);
}

bool SX_Scanner::Hex(uint32_t& value, size_t width) {
    SkipBlanks();
    // The width counts from after the blanks and includes any 0x prefix.
    size_t end = width == 0 ? m_text.size() : std::min(m_text.size(), m_pos + width);
    size_t i = m_pos;
    // The prefix counts only when a hex digit follows: "0xg" reads as 0 and stops at the x.
    if (end - i >= 3 && m_text[i] == '0' && (m_text[i + 1] == 'x' || m_text[i + 1] == 'X') &&
        HexDigit(m_text[i + 2]) >= 0)
        i += 2;
    size_t first = i;
    uint64_t v = 0;
    while (i < end && HexDigit(m_text[i]) >= 0) {
        v = v * 16 + uint64_t(HexDigit(m_text[i]));
        if (v > 0xFFFFFFFFu) v = 0xFFFFFFFFu;
        ++i;
    }
    if (i == first) return false;
    m_pos = i;
    value = uint32_t(v);
    return true;
}

bool SX_Scanner::Literal(char c) {
    if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
    ++m_pos;
    return true;
}
