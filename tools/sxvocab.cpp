// sxvocab: prints the language's vocabulary as JSON for the web page's editor, which colours,
// indents and explains keywords by the same table the interpreter reads.
//
//   sxvocab
//
// Writes one JSON object to standard output:
//   maxKeywordWord  words this long or longer are never keywords
//   statements      [{keyword, opcode, compound, syntax}] in registration order
//   builtins        [{name, arity}] in registration order (arity -1: any count of at least one)
//   sourcePage      the character of each byte 0..255 as the source view shows it
//   windows         the catalogue's "Windows" texts by name, for the page's own messages
// Strings are the code page's characters, so the page never needs to know the bytes' encoding.

#include "builtins/commands.h"
#include "core/codepage.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The character the source view shows for [byte].
char32_t SourceCodePoint(unsigned char byte) {
    for (const SX_OperatorSymbol& s : kOperatorSymbols)
        if (s.byte == byte) return s.symbol;
    return WesternCodePoint(byte);
}

void AppendEscaped(std::string& out, char32_t c) {
    if (c == '"' || c == '\\') {
        out += '\\';
        out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
        out += char(c);
    } else {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(c));
        out += buffer;
    }
}

// [bytes] of program text as a JSON string of their Western code page characters.
std::string Quoted(std::string_view bytes) {
    std::string out = "\"";
    for (const char b : bytes)
        AppendEscaped(out, WesternCodePoint(static_cast<unsigned char>(b)));
    return out + "\"";
}

class Printer final : public SX_CommandRegistrar {
public:
    std::string statements, builtIns;

    void AddStatement(Opcode opcode, std::string_view syntax, bool compound, std::string_view keyword,
                      HelpGroup, std::initializer_list<int>, StatementExecutor) override {
        if (!statements.empty()) statements += ",\n";
        statements += "  {\"keyword\": " + Quoted(keyword) + ", \"opcode\": " + std::to_string(int(opcode)) +
                      ", \"compound\": " + (compound ? "true" : "false") + ", \"syntax\": " + Quoted(syntax) +
                      "}";
    }
    void AddBuiltIn(std::string_view name, BuiltInHandler, int arity, HelpGroup) override {
        if (!builtIns.empty()) builtIns += ",\n";
        builtIns += "  {\"name\": " + Quoted(name) + ", \"arity\": " + std::to_string(arity) + "}";
    }
};

// The catalogue's "Windows" section as JSON members.
std::string WindowsTexts() {
    std::string out;
    const auto add = [&out](std::string_view name, std::string_view text) {
        if (!out.empty()) out += ",\n  ";
        out += Quoted(name) + ": " + Quoted(text);
    };
#define SX_WINDOWS(name, index, text) add(#name, text);
#include "core/catalogue.def"
#undef SX_WINDOWS
    return out;
}

} // namespace

int main(int argc, char**) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: sxvocab\n");
        return 64;
    }
    Printer printer;
    RegisterCommands(printer);
    std::string page;
    for (int b = 0; b < 256; ++b) {
        if (b > 0) page += b % 16 == 0 ? ",\n  " : ", ";
        page += "\"";
        AppendEscaped(page, SourceCodePoint(static_cast<unsigned char>(b)));
        page += "\"";
    }
    std::printf("{\"maxKeywordWord\": %zu,\n\"statements\": [\n%s\n],\n\"builtins\": [\n%s\n],\n"
                "\"sourcePage\": [\n  %s\n],\n\"windows\": {\n  %s\n}}\n",
                CmdTable::kMaxKeywordWord, printer.statements.c_str(), printer.builtIns.c_str(), page.c_str(),
                WindowsTexts().c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
