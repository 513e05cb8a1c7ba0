#pragma once
// The command-line conventions of the tools, read with getopt_long: options may stand before,
// between and after the operands, a value follows its option as "--size 640x480" or
// "--size=640x480", "--" ends the options, and "-" is an operand (standard input). --help (or
// -h) prints the usage on standard output and --version the version; both succeed. A usage
// error names what was wrong on standard error with a pointer to --help, and ends with 64.

#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int kToolUsageStatus = 64;

struct SX_ToolOption {
    const char* name; // without the dashes
    bool takesValue;
    char shortName = 0; // a one-letter alias ("-o FILE"), or none
};

struct SX_ToolArguments {
    // Each option given, as "--name", with its value (empty for a switch), in the order given.
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> operands;
};

// Reports a usage error of [tool]'s: "TOOL: WHAT" and the pointer to --help. Answers the status.
inline int ToolUsageError(const char* tool, std::string_view what) {
    std::fprintf(stderr, "%s: %.*s\nTry '%s --help'.\n", tool, int(what.size()), what.data(), tool);
    return kToolUsageStatus;
}

// Reads [argv] against [options]. Answers the exit status when the tool ends here (help or
// version printed, or a usage error reported); nothing when it goes on with [out].
inline std::optional<int> ReadToolArguments(int argc, char** argv, const char* tool, const char* usage,
                                            std::span<const SX_ToolOption> options, SX_ToolArguments& out) {
    constexpr int kHelp = 'h', kVersion = 0x100, kFirstOwn = 0x101;
    std::vector<option> longOptions;
    std::string shortOptions = "-:h";
    for (size_t i = 0; i < options.size(); ++i) {
        longOptions.push_back({options[i].name, options[i].takesValue ? required_argument : no_argument,
                               nullptr, kFirstOwn + int(i)});
        if (options[i].shortName)
            shortOptions += std::string(1, options[i].shortName) + (options[i].takesValue ? ":" : "");
    }
    longOptions.push_back({"help", no_argument, nullptr, kHelp});
    longOptions.push_back({"version", no_argument, nullptr, kVersion});
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // "+" would stop at the first operand; "-" keeps operands in place; ":" reports a missing
    // value apart from an unknown option.
    opterr = 0;
    optind = 0;
    for (;;) {
        const int previous = optind == 0 ? 1 : optind;
        int c = getopt_long(argc, argv, shortOptions.c_str(), longOptions.data(), nullptr);
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].shortName && c == options[i].shortName) c = kFirstOwn + int(i);
        if (c == -1) break;
        // The word as typed, without a value after "=".
        const std::string typed =
            std::string(argv[std::min(previous, argc - 1)])
                .substr(0, std::string_view(argv[std::min(previous, argc - 1)]).find('='));
        switch (c) {
        case 1:
            out.operands.emplace_back(optarg);
            break;
        case kHelp:
            std::fputs(usage, stdout);
            return 0;
        case kVersion:
            std::printf("%s %s\n", tool, SX_VERSION);
            return 0;
        case ':':
            return ToolUsageError(tool, "option '" + typed + "' needs a value");
        case '?':
            if (optopt != 0)
                return ToolUsageError(tool, "unknown option '-" + std::string(1, char(optopt)) + "'");
            return ToolUsageError(tool, "unknown option '" + typed + "'");
        default: {
            const SX_ToolOption& o = options[size_t(c - kFirstOwn)];
            out.options.emplace_back(std::string("--") + o.name,
                                     o.takesValue ? std::string(optarg) : std::string());
        }
        }
    }
    for (int i = optind; i < argc; ++i)
        out.operands.emplace_back(argv[i]);
    return std::nullopt;
}
