#pragma once
// Runs a shell command line built by a test (its own programs and temporary files) and answers
// what it printed on standard output; [status] receives the exit status, -1 when it did not exit.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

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
