#pragma once
// Type-safe printf-style formatting for catalogue texts and internal-error texts.
//
// The catalogue's formats use %s, %d, %ld, %.0f, %X, %08lX and %%. Each conversion takes the
// next argument and converts it to what the conversion expects, so a caller can never hand
// an int to %ld or a string to %d. A missing argument formats as 0 or the empty text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

class SX_FmtArg {
public:
    SX_FmtArg(int v) : m_value(int64_t(v)) {}
    SX_FmtArg(long v) : m_value(int64_t(v)) {}
    SX_FmtArg(long long v) : m_value(int64_t(v)) {}
    SX_FmtArg(unsigned v) : m_value(int64_t(v)) {}
    SX_FmtArg(unsigned long v) : m_value(int64_t(v)) {}
    SX_FmtArg(unsigned long long v) : m_value(int64_t(v)) {} // uint64_t where long has 32 bits
    SX_FmtArg(double v) : m_value(v) {}
    SX_FmtArg(const char* v) : m_value(std::string_view(v ? v : "")) {}
    SX_FmtArg(std::string_view v) : m_value(v) {}
    SX_FmtArg(const std::string& v) : m_value(std::string_view(v)) {}

    int64_t AsInteger() const;
    double AsDouble() const;
    std::string_view AsText() const;

private:
    std::variant<int64_t, double, std::string_view> m_value;
};

// Formats [fmt] with [args]; the result has no length limit.
std::string SX_Format(std::string_view fmt, std::initializer_list<SX_FmtArg> args = {});

// Cuts [text] to at most [limit] bytes; messages that insert names of any length use it.
std::string CutText(std::string_view text, size_t limit);
