// String built-ins: length, substr, char, ascii, split, join, format (sprintf) and exec.
//
// Strings are byte strings and positions count bytes from 0. A number given where a string is
// wanted becomes its general text (2.5, 0.33333333333333331).
//
// format() checks every conversion itself. Integer and "f" fields are made here, with the
// C library's flags, width and precision rules, because its printf machinery dominates loops
// that format. "e", "g" and "G" go to the library one checked conversion at a time, rebuilt
// from the parts accepted, so no text of the program's format ever reaches it as a format.
// Numbers are formatted under the "C" locale, whatever locale the toolkit set for the process.

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/budget.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"

#include "core/charclass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// ---------------------------------------------------------------- length, substr, char, ascii

} // namespace

bool BI_length(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg s;
    if (!EvalTextArg(run, *args[0], {}, &s)) return false;
    return ReturnNumber(out, double(s.text().size()));
}

bool BI_substr(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg s;
    double pos, len;
    if (!EvalTextArg(run, *args[0], args.subspan(1), &s) || !EvalNumber(run, *args[1], &pos) ||
        !EvalNumber(run, *args[2], &len))
        return false;
    int32_t from = RoundHalfAway(pos), count = RoundHalfAway(len);
    if (from < 0 || count < 0) return RaiseBuiltInError(run, RunErr::SubstrNegative);
    const std::string& text = s.text();
    if (size_t(from) >= text.size()) return ReturnText(out, {});
    return ReturnText(out, text.substr(size_t(from), size_t(count)));
}

bool BI_char(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    double n;
    if (!EvalNumber(run, *args[0], &n)) return false;
    if (!(n >= 0 && n <= 255)) return RaiseBuiltInError(run, RunErr::CharRange);
    // Strings end at a zero byte, so char(0) is the empty string.
    auto byte = char(uint8_t(n));
    return ReturnText(out, byte ? std::string(1, byte) : std::string());
}

bool BI_ascii(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg s;
    if (!EvalTextArg(run, *args[0], {}, &s)) return false;
    if (s.text().size() != 1) return RaiseBuiltInError(run, RunErr::AsciiNotOneByte);
    return ReturnNumber(out, double(int8_t(s.text()[0])));
}

namespace {

// ---------------------------------------------------------------- split and join

// Pieces of [text] between separators; empty pieces are never made. Null when a request
// served between pieces ended the run.
std::unique_ptr<SX_List> SplitText(SX_RunState& run, std::string_view sep, std::string_view text) {
    auto list = std::make_unique<SX_List>();
    if (text.size() < sep.size()) {
        list->Push(SX_Var::MakeString(std::string(text)));
        return list;
    }
    if (sep.empty()) {
        for (char c : text) {
            if (!run.ServeWithinStatement()) return nullptr;
            list->Push(SX_Var::MakeString(std::string(1, c)));
        }
        return list;
    }
    size_t pos = 0;
    while (pos < text.size()) {
        if (!run.ServeWithinStatement()) return nullptr;
        size_t found = text.find(sep, pos);
        if (found == std::string_view::npos) {
            list->Push(SX_Var::MakeString(std::string(text.substr(pos))));
            break;
        }
        if (found > pos) list->Push(SX_Var::MakeString(std::string(text.substr(pos, found - pos))));
        pos = found + sep.size();
        while (text.substr(pos, sep.size()) == sep)
            pos += sep.size();
    }
    return list;
}

} // namespace

bool BI_split(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg sep, text;
    if (!EvalTextArg(run, *args[0], args.subspan(1), &sep) || !EvalTextArg(run, *args[1], {}, &text))
        return false;
    std::unique_ptr<SX_List> pieces = SplitText(run, sep.text(), text.text());
    if (!pieces) return false;
    return ReturnList(out, std::move(pieces));
}

bool BI_join(SX_RunState& run, const SX_BuiltIn& self, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg sep;
    SX_List* borrowed = nullptr;
    std::unique_ptr<SX_List> owned;
    if (!EvalTextArg(run, *args[0], args.subspan(1), &sep)) return false;
    if (!EvalList(run, *args[1], &borrowed, &owned))
        return RaiseBuiltInError(run, RunErr::NotAList, {self.name});
    const SX_List& list = borrowed ? *borrowed : *owned;
    std::string joined;
    // Charged as it grows: a long separator between many elements makes a long text, and a
    // refusal has recorded its error.
    auto append = [&joined](std::string_view piece) {
        if (!ReserveText(joined, joined.size() + piece.size())) return false;
        joined += piece;
        return true;
    };
    for (int32_t i = 0; i < list.Length(); ++i) {
        if (!run.ServeWithinStatement()) return false;
        if (i > 0 && !append(sep.text())) return false;
        double number;
        if (list.NumberAt(i, &number)) {
            if (!append(GeneralNumberText(number))) return false;
            continue;
        }
        // A hole reads as the empty string.
        const SX_Var* v = list.Peek(i);
        if (!v) continue;
        if (v->IsString()) {
            if (!append(v->text())) return false;
        } else if (v->IsNumber()) {
            if (!append(GeneralNumberText(v->number()))) return false;
        } else {
            return RaiseBuiltInError(run, RunErr::JoinElement, {i});
        }
    }
    return ReturnText(out, std::move(joined));
}

namespace {

// ---------------------------------------------------------------- format and sprintf

// The values a call may give after the format.
constexpr size_t kMaxFormatValues = 6;
// Widths and precisions above this are refused: a field of a million bytes is already far
// more than any drawing or file line needs, and larger ones only exhaust memory.
constexpr int64_t kMaxFieldSize = 1000000;
// Bytes of the program's format quoted in a message.
constexpr size_t kMaxQuotedSpec = 96;

// Switches the calling thread to the "C" locale while it lives.
class CLocaleScope {
public:
    CLocaleScope() {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        if (cLocale) m_previous = uselocale(cLocale);
    }
    ~CLocaleScope() {
        if (m_previous) uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous = locale_t(nullptr);
};

// Appends what snprintf makes of the checked conversion [spec] and [value].
template <typename T> void AppendFormatted(std::string& out, const std::string& spec, T value) {
    CLocaleScope c;
    char small[128];
    int n = std::snprintf(small, sizeof small, spec.c_str(), value);
    // Fields are limited far below what the library could refuse.
    if (n < 0) ShowInternalError("BI_format: snprintf refused '%s'", {spec});
    if (size_t(n) < sizeof small) {
        out.append(small, size_t(n));
        return;
    }
    size_t at = out.size();
    out.resize(at + size_t(n));
    // The terminator lands on the string's own terminating byte.
    std::snprintf(out.data() + at, size_t(n) + 1, spec.c_str(), value);
}

// How a field shorter than its width is filled.
enum class Padding { BlanksBefore, BlanksAfter, ZerosAfterSign };

void AppendPadded(std::string& out, std::string_view text, int64_t width, Padding padding) {
    const size_t pad = width > 0 && size_t(width) > text.size() ? size_t(width) - text.size() : 0;
    if (padding == Padding::ZerosAfterSign) {
        const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == ' ') ? 1 : 0;
        out.append(text.substr(0, sign));
        out.append(pad, '0');
        out.append(text.substr(sign));
        return;
    }
    if (padding == Padding::BlanksBefore) out.append(pad, ' ');
    out.append(text);
    if (padding == Padding::BlanksAfter) out.append(pad, ' ');
}

// Appends a string field: blanks pad it to the width, on the right with "-"; the precision
// cuts it. The other flags do nothing to strings.
void AppendStringField(std::string& out, std::string_view text, bool leftAlign, int64_t width,
                       int64_t precision) {
    if (precision >= 0 && size_t(precision) < text.size()) text = text.substr(0, size_t(precision));
    AppendPadded(out, text, width, leftAlign ? Padding::BlanksAfter : Padding::BlanksBefore);
}

// Appends an "e", "g" or "G" field whose exponent has at least three digits. The library
// writes two, so the number is formatted without the width, widened, then padded as the
// library pads: blanks on the right with "-", zeros after the sign with "0" (finite numbers
// only), else blanks on the left.
void AppendWithExponent(std::string& out, const std::string& flags, int64_t width, int64_t precision,
                        char conversion, double value) {
    std::string spec = "%" + flags;
    if (precision >= 0) spec += "." + std::to_string(precision);
    std::string text;
    AppendFormatted(text, spec + conversion, value);
    WidenExponent(text);
    Padding padding = Padding::BlanksBefore;
    if (flags.find('-') != std::string::npos)
        padding = Padding::BlanksAfter;
    else if (flags.find('0') != std::string::npos && std::isfinite(value))
        padding = Padding::ZerosAfterSign;
    AppendPadded(out, text, width, padding);
}

// The flags of one conversion; each may be written more than once, in any order.
struct FieldFlags {
    bool left = false;      // "-": blanks after the field
    bool plus = false;      // "+": a sign for positive numbers
    bool space = false;     // " ": a blank for positive numbers, unless "+"
    bool zeros = false;     // "0": zeros after the sign, unless "-"
    bool alternate = false; // "#": 0x, a leading 0, or a kept point

    explicit FieldFlags(std::string_view flags) {
        for (char c : flags) {
            left |= c == '-';
            plus |= c == '+';
            space |= c == ' ';
            zeros |= c == '0';
            alternate |= c == '#';
        }
    }

    // Sign of a signed conversion whose value is [negative]; empty for none.
    std::string_view Sign(bool negative) const {
        if (negative) return "-";
        if (plus) return "+";
        if (space) return " ";
        return {};
    }
};

// Appends [prefix], then [leadingZeros] zeros, then [digits], padded to [width]. Zero padding
// goes between the prefix and the zeros, as the library puts it after the sign and "0x".
void AppendNumberField(std::string& out, std::string_view prefix, size_t leadingZeros,
                       std::string_view digits, int64_t width, Padding padding) {
    const size_t size = prefix.size() + leadingZeros + digits.size();
    const size_t pad = width > 0 && size_t(width) > size ? size_t(width) - size : 0;
    if (padding == Padding::BlanksBefore) out.append(pad, ' ');
    out.append(prefix);
    out.append(leadingZeros + (padding == Padding::ZerosAfterSign ? pad : 0), '0');
    out.append(digits);
    if (padding == Padding::BlanksAfter) out.append(pad, ' ');
}

// Appends a "d", "i", "o", "u", "x" or "X" field of [value], which the unsigned conversions
// read as its 32-bit two's complement. The precision is the fewest digits, and a zero with
// precision 0 has none; "0" pads only when no precision is given.
void AppendIntegerField(std::string& out, const FieldFlags& flags, int64_t width, int64_t precision,
                        char conversion, int32_t value) {
    const bool isSigned = conversion == 'd' || conversion == 'i';
    const bool negative = isSigned && value < 0;
    // Through 64 bits, so the most negative value has a magnitude.
    const auto magnitude = uint32_t(negative ? -int64_t(value) : int64_t(uint32_t(value)));
    const int base = conversion == 'o' ? 8 : conversion == 'x' || conversion == 'X' ? 16 : 10;
    char digits[16];
    size_t count = 0;
    if (magnitude != 0 || precision != 0)
        count = size_t(std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr - digits);
    if (conversion == 'X')
        std::transform(digits, digits + count, digits,
                       [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    size_t leadingZeros = precision > int64_t(count) ? size_t(precision) - count : 0;
    std::string_view prefix;
    if (isSigned)
        prefix = flags.Sign(negative);
    else if (flags.alternate && conversion == 'o' && leadingZeros == 0 && (count == 0 || digits[0] != '0'))
        leadingZeros = 1;
    else if (flags.alternate && magnitude != 0 && base == 16)
        prefix = conversion == 'x' ? "0x" : "0X";
    Padding padding = Padding::BlanksBefore;
    if (flags.left)
        padding = Padding::BlanksAfter;
    else if (flags.zeros && precision < 0)
        padding = Padding::ZerosAfterSign;
    AppendNumberField(out, prefix, leadingZeros, {digits, count}, width, padding);
}

// Appends an "f" field: the correctly rounded digits, [precision] of them after the point (6
// when none is given), "#" keeps a point with no digits after it. Infinities and NaNs are
// "inf" and "nan" with their sign, padded with blanks only.
void AppendFixedField(std::string& out, const FieldFlags& flags, int64_t width, int64_t precision,
                      double value) {
    const std::string_view sign = flags.Sign(std::signbit(value));
    Padding padding = flags.left ? Padding::BlanksAfter : Padding::BlanksBefore;
    if (!std::isfinite(value)) {
        AppendNumberField(out, sign, 0, std::isnan(value) ? "nan" : "inf", width, padding);
        return;
    }
    if (!flags.left && flags.zeros) padding = Padding::ZerosAfterSign;
    const int digitsAfter = precision < 0 ? 6 : int(precision);
    // The integer part of a double has at most 309 digits; then the point, the fraction and
    // the one character more that FixedNumberChars may take.
    const size_t most = 309 + 1 + size_t(digitsAfter) + 1;
    char small[384];
    std::string large;
    char* text = small;
    if (most > sizeof small) {
        large.resize(most);
        text = large.data();
    }
    char* end = FixedNumberChars(text, text + most, std::fabs(value), digitsAfter);
    if (flags.alternate && digitsAfter == 0) *end++ = '.';
    AppendNumberField(out, sign, 0, {text, size_t(end - text)}, width, padding);
}

bool IsFlag(char c) {
    return c == '#' || c == '-' || c == '+' || c == '0' || c == ' ';
}

// One walk over a format: the conversions take the values in order, each evaluated only when
// it is taken.
class FormatWalk {
public:
    FormatWalk(SX_RunState& run, std::string_view fmt, std::span<const NodePtr> values)
        : m_run(run), m_fmt(fmt), m_values(values) {}

    // The formatted text, or false after an error was recorded.
    bool Run(std::string* out) {
        while (m_pos < m_fmt.size()) {
            size_t percent = m_fmt.find('%', m_pos);
            out->append(m_fmt.substr(m_pos, percent - m_pos));
            if (percent == std::string_view::npos) break;
            m_pos = percent + 1;
            if (m_pos < m_fmt.size() && m_fmt[m_pos] == '%') {
                out->push_back('%');
                ++m_pos;
                continue;
            }
            if (!Conversion(*out)) return false;
        }
        return true;
    }

private:
    // flags, [width | "*"], ["." [digits | "*"]], [size], conversion
    bool Conversion(std::string& out) {
        std::string flags;
        while (m_pos < m_fmt.size() && IsFlag(m_fmt[m_pos]))
            flags.push_back(m_fmt[m_pos++]);
        int64_t width = -1, precision = -1;
        if (!Field(&width, FieldKind::Width, &flags)) return false;
        if (m_pos < m_fmt.size() && m_fmt[m_pos] == '.') {
            ++m_pos;
            precision = 0;
            if (!Field(&precision, FieldKind::Precision, &flags)) return false;
        }
        // A size letter changes nothing here: values are 32-bit integers, reals or strings.
        if (m_pos < m_fmt.size()) {
            char size = m_fmt[m_pos];
            if (size == 'F' || size == 'L' || size == 'N') return Illegal(std::string(1, size));
            if (size == 'h' || size == 'l') ++m_pos;
        }
        if (m_pos >= m_fmt.size()) return Illegal({});
        char conversion = m_fmt[m_pos++];
        switch (conversion) {
        case 'c': // a string, as "s"
        case 's': {
            SX_TextArg text;
            if (!TakeText(&text)) return false;
            AppendStringField(out, text.text(), flags.find('-') != std::string::npos, width, precision);
            return true;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'G': {
            double value;
            if (!TakeNumber(&value)) return false;
            if (conversion == 'f')
                AppendFixedField(out, FieldFlags(flags), width, precision, value);
            else
                AppendWithExponent(out, flags, width, precision, conversion, value);
            return true;
        }
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X': {
            double value;
            if (!TakeNumber(&value)) return false;
            AppendIntegerField(out, FieldFlags(flags), width, precision, conversion, TruncateToInt32(value));
            return true;
        }
        default:
            return Illegal(std::string(1, conversion));
        }
    }

    enum class FieldKind { Width, Precision };

    // Digits or "*"; a negative "*" width aligns left, a negative "*" precision is none.
    bool Field(int64_t* value, FieldKind kind, std::string* flags) {
        if (m_pos < m_fmt.size() && m_fmt[m_pos] == '*') {
            ++m_pos;
            double taken;
            if (!TakeNumber(&taken)) return false;
            int64_t n = TruncateToInt32(taken);
            if (n < 0 && kind == FieldKind::Precision) {
                *value = -1;
                return true;
            }
            if (n < 0) {
                flags->push_back('-');
                n = -n;
            }
            if (n > kMaxFieldSize) return Illegal(std::to_string(n));
            *value = n;
            return true;
        }
        size_t start = m_pos;
        int64_t n = kind == FieldKind::Precision ? 0 : -1;
        while (m_pos < m_fmt.size() && IsDigit(m_fmt[m_pos])) {
            n = std::max<int64_t>(n, 0) * 10 + (m_fmt[m_pos++] - '0');
            if (n > kMaxFieldSize) {
                while (m_pos < m_fmt.size() && IsDigit(m_fmt[m_pos]))
                    ++m_pos;
                return Illegal(std::string(m_fmt.substr(start, m_pos - start)));
            }
        }
        *value = n;
        return true;
    }

    bool Illegal(std::string what) {
        RaiseBuiltInError(m_run, RunErr::FormatIllegal, {CutText(what, kMaxQuotedSpec)});
        return false;
    }

    const SX_ObjNode* NextValue() {
        if (m_next < m_values.size()) return m_values[m_next++].get();
        // The count in the message includes the format itself.
        RaiseBuiltInError(m_run, RunErr::FormatTooFewValues, {int(m_values.size() + 1)});
        return nullptr;
    }

    bool TakeNumber(double* out) {
        const SX_ObjNode* node = NextValue();
        return node && EvalNumber(m_run, *node, out);
    }

    // The text is used before the next value is evaluated, so it may stay borrowed.
    bool TakeText(SX_TextArg* out) {
        const SX_ObjNode* node = NextValue();
        return node && EvalTextArg(m_run, *node, {}, out);
    }

    SX_RunState& m_run;
    std::string_view m_fmt;
    std::span<const NodePtr> m_values;
    size_t m_pos = 0;
    size_t m_next = 0;
};

} // namespace

// format and sprintf: one handler under two names.
bool BI_format(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    if (args.size() > kMaxFormatValues + 1)
        return RaiseBuiltInError(run, RunErr::FormatTooManyValues, {int(kMaxFormatValues)});
    // A private copy: the values may run code that changes the variable holding the format.
    std::string fmt;
    if (!EvalString(run, *args[0], &fmt)) return false;
    std::string formatted;
    if (!FormatWalk(run, fmt, args.subspan(1)).Run(&formatted)) return false;
    return ReturnText(out, std::move(formatted));
}

namespace {

// ---------------------------------------------------------------- exec

} // namespace

bool BI_exec(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    std::string text;
    if (!EvalString(run, *args[0], &text)) return false;
    std::string compileError = ExecText(run, text);
    if (run.Raised()) return false;
    return ReturnText(out, std::move(compileError));
}
