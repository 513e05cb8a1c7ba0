#pragma once
// Reads numbers from record payloads the way the C library's scanf conversions do, without its
// undefined behaviour on overflow: a value out of range saturates instead.

#include <cstdint>
#include <string_view>

class SX_Scanner {
public:
    explicit SX_Scanner(std::string_view text) : m_text(text) {}

    // Reads a decimal number as "%ld" does (leading blanks, an optional sign); the value is
    // clamped to the 32-bit range. False when no digit follows.
    [[nodiscard]] bool Long(int32_t& value);
    // The same without the 32-bit clamp, for callers that refuse a value out of their range
    // rather than clamp it; clamped to 64 bits.
    [[nodiscard]] bool Long(int64_t& value);

    // Reads a hexadecimal number as "%lX" does (leading blanks, an optional "0x"), at most
    // [width] characters when [width] is not 0; clamped to 32 bits. False when no digit follows.
    [[nodiscard]] bool Hex(uint32_t& value, size_t width = 0);

    // Consumes [c] when it is the next character, as a literal in a scanf format does.
    [[nodiscard]] bool Literal(char c);

    // The text not read yet.
    std::string_view rest() const { return m_text.substr(m_pos); }

private:
    void SkipBlanks();
    bool Number(int64_t cap, int64_t& value);

    std::string_view m_text;
    size_t m_pos = 0;
};
