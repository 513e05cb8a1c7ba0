// sxrun: runs programs headlessly and reports, or parses one expression.

#include "core/messages.h"
#include "lang/node.h"
#include "lang/parser.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kExitFinished = 0;
constexpr int kExitCompileError = 4;
constexpr int kExitUsage = 64;

void PrintUsage() {
    std::fputs("usage: sxrun [options] PROGRAM.SX [PROGRAM2.SX ...]\n"
               "       sxrun --eval 'EXPRESSION'\n",
               stderr);
}

void WriteLine(std::string_view label, std::string_view text) {
    std::fwrite(label.data(), 1, label.size(), stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

int Evaluate(std::string_view expression) {
    SX_ObjNode root;
    std::string error = ParseString(root, expression);
    if (!error.empty()) {
        WriteLine("error: ", error);
        return kExitCompileError;
    }
    WriteLine("interpretation: ", RenderExpr(root));
    return kExitFinished;
}

} // namespace

int main(int argc, char** argv) {
    SetInternalErrorReporter([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    if (argc == 3 && std::strcmp(argv[1], "--eval") == 0) return Evaluate(argv[2]);
    PrintUsage();
    return kExitUsage;
}
