#pragma once
// The options every tool answers before its own: --help (or -h) prints the usage on standard
// output and --version the version; both succeed. A usage error prints the same usage on
// standard error instead, with the tool's own status.

#include <cstdio>
#include <optional>
#include <string_view>

// The exit status when [argv] asks for help or the version, which has then been printed;
// nothing when the tool goes on with its own arguments.
inline std::optional<int> AnswerInfoOption(int argc, char** argv, const char* tool, const char* usage) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (option == "--version") {
        std::printf("%s %s\n", tool, SX_VERSION);
        return 0;
    }
    return std::nullopt;
}
