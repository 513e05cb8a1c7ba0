#pragma once
// Runs a shell command line built by a test (its own programs and temporary files, each word
// quoted by Quote) and answers what it printed on standard output; [status] receives the exit
// status, -1 when it did not exit.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// [s] as one word of a shell command line.
inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string RunCommand(const std::string& command, int* status = nullptr) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "popen failed";
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int rc = pclose(pipe);
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return output;
}
