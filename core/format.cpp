#include "core/format.h"

#include "core/charclass.h"

#include <cstdio>
#include <vector>

// A double is cut toward zero (2.9 gives 2); text gives 0.
int64_t SX_FmtArg::AsInteger() const {
    if (auto* i = std::get_if<int64_t>(&m_value)) return *i;
    if (auto* d = std::get_if<double>(&m_value)) return int64_t(*d);
    return 0;
}

double SX_FmtArg::AsDouble() const {
    if (auto* d = std::get_if<double>(&m_value)) return *d;
    if (auto* i = std::get_if<int64_t>(&m_value)) return double(*i);
    return 0;
}

std::string_view SX_FmtArg::AsText() const {
    if (auto* s = std::get_if<std::string_view>(&m_value)) return *s;
    return {};
}

namespace {

// Formats one numeric conversion with the C library, its spec rebuilt from vetted parts only.
template <typename T> void AppendConversion(std::string& out, const std::string& spec, T value) {
    char small[128];
    int n = std::snprintf(small, sizeof small, spec.c_str(), value);
    if (n < 0) return;
    // snprintf returns the full length without the terminator, so 127 still fits and 128 needs the
    // second pass.
    if (size_t(n) < sizeof small) {
        out.append(small, size_t(n));
        return;
    }
    std::vector<char> big(size_t(n) + 1);
    std::snprintf(big.data(), big.size(), spec.c_str(), value);
    out.append(big.data(), size_t(n));
}

bool IsFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

} // namespace

std::string SX_Format(std::string_view fmt, std::initializer_list<SX_FmtArg> args) {
    std::string out;
    out.reserve(fmt.size() + 32);
    auto next = args.begin();
    auto take = [&]() -> const SX_FmtArg* { return next == args.end() ? nullptr : &*next++; };
    size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        // Parse flags, width and precision (digits only), length modifiers, conversion.
        size_t j = i + 1;
        std::string spec = "%";
        while (j < fmt.size() && IsFlag(fmt[j]))
            spec.push_back(fmt[j++]);
        while (j < fmt.size() && IsDigit(fmt[j]))
            spec.push_back(fmt[j++]);
        if (j < fmt.size() && fmt[j] == '.') {
            spec.push_back(fmt[j++]);
            while (j < fmt.size() && IsDigit(fmt[j]))
                spec.push_back(fmt[j++]);
        }
        // Length modifiers are dropped: "%08lX" leaves "%08" here and becomes "%08llX" below.
        while (j < fmt.size() && (fmt[j] == 'l' || fmt[j] == 'h'))
            ++j;
        // The format ends inside a conversion: "100%" keeps its tail as written and takes no
        // argument.
        if (j >= fmt.size()) {
            out.append(fmt.substr(i));
            break;
        }
        char conv = fmt[j];
        const SX_FmtArg* arg = take();
        switch (conv) {
        case 's': {
            std::string_view text = arg ? arg->AsText() : std::string_view{};
            // A bare %s skips the C library, so zero bytes inside the text survive.
            if (spec == "%") {
                out.append(text);
            } else {
                AppendConversion(out, spec + "s", std::string(text).c_str());
            }
            break;
        }
        case 'd':
        case 'i':
            AppendConversion(out, spec + "lld", (long long)(arg ? arg->AsInteger() : 0));
            break;
        case 'u':
        case 'x':
        case 'X':
            // Cut to 32 bits first, so -1 prints as FFFFFFFF with %X, not as sixteen digits.
            AppendConversion(out, spec + "ll" + conv,
                             (unsigned long long)(uint32_t(arg ? arg->AsInteger() : 0)));
            break;
        case 'f':
        case 'g':
        case 'e':
            AppendConversion(out, spec + conv, arg ? arg->AsDouble() : 0.0);
            break;
        case 'c':
            out.push_back(char(arg ? arg->AsInteger() : 0));
            break;
        default: // not a conversion we know: keep the text as it stands
            // The argument has been taken by now, so an unknown conversion still uses one up.
            out.append(fmt.substr(i, j + 1 - i));
            break;
        }
        i = j + 1;
    }
    return out;
}

// The limit counts bytes; a shorter text comes back whole.
std::string CutText(std::string_view text, size_t limit) {
    return std::string(text.substr(0, limit));
}
