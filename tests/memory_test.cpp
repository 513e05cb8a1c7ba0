// Programs that grow without end meet the memory budget: each ends with the out-of-memory
// error at its growing statement, and the next program of the same sxrun runs normally.

#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct GrowingProgram {
    const char* name;
    const char* text;
    int line; // of the statement that grows
};

const GrowingProgram kGrowing[] = {
    {"doubling", "s = \"ab\"\nRepeat 40\n  s = s . s\n", 3},
    {"concat_copy", "s = \"ab\"\nRepeat 40\n  t = s . s\n  s = t\n", 3},
    {"endless_push", "L[0] = 0\nRepeat\n  push(L, 1)\n", 3},
    {"endless_table", "i = 0\nRepeat\n  i = i + 1\n  A{i} = i\n", 4},
    {"nested_copies", "L[0] = \"x\"\nRepeat\n  L[0] = L . L\n", 3},
    {"exec_longer_text", "t = \"x = 1\\n\"\nRepeat\n  t = t . t\n  r = exec(t)\n", 0},
};

// After each growing program: it computes and halts with what it found.
constexpr const char* kNormal = "x = 0\nRepeat i, 1, 1000\n  x = x + i\nHalt \"sum \" . x\n";
constexpr const char* kNormalReport = "outcome: halted\nmessage: sum 500500\nline: 4\n";

constexpr const char* kOutOfMemory = "message: Scribbix ran out of memory.  This typically happens when "
                                     "a string, a list or an associative array grows without end (it "
                                     "reached ";

// The figure of the out-of-memory message at [at] of [output], in megabytes; -1 when there is
// none. [end] receives where the message ends.
long ReachedMB(const std::string& output, size_t at, size_t* end) {
    const size_t figure = output.find(kOutOfMemory, at);
    *end = output.find(" MB)\n", at);
    if (figure == std::string::npos || *end == std::string::npos) return -1;
    const size_t from = figure + std::string(kOutOfMemory).size();
    return std::stol(output.substr(from, *end - from));
}

TEST(MemoryBudget, GrowingProgramsEndWithTheErrorAndTheNextRunsNormally) {
    const fs::path dir = fs::temp_directory_path() / ("sx_memory_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string command = (fs::path(SX_TEST_BIN_DIR) / "sxrun").string() + " --memory-limit 64";
    auto write = [&](const std::string& name, const char* text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        command += " '" + (dir / name).string() + "'";
    };
    write("normal.SX", kNormal);
    for (const GrowingProgram& p : kGrowing) {
        write(std::string(p.name) + ".SX", p.text);
        write("normal.SX", kNormal);
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string output = RunCommand(command + " 2>&1");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(dir);

    // The reports one after the other: the normal program first and after each growing one.
    size_t at = 0;
    auto expectNormal = [&](const char* after) {
        EXPECT_EQ(output.compare(at, std::string(kNormalReport).size(), kNormalReport), 0)
            << "after " << after << ":\n"
            << output.substr(at);
        at += std::string(kNormalReport).size();
    };
    expectNormal("start");
    for (const GrowingProgram& p : kGrowing) {
        const std::string head = std::string("outcome: error\n") + kOutOfMemory;
        ASSERT_EQ(output.compare(at, head.size(), head), 0) << p.name << ":\n" << output.substr(at);
        size_t end = 0;
        const long reached = ReachedMB(output, at, &end);
        ASSERT_GT(reached, 0) << p.name;
        EXPECT_GE(reached, 64) << p.name;
        EXPECT_LE(reached, 256) << p.name;
        at = end + 5;
        const std::string line = "line: " + std::to_string(p.line) + "\n";
        if (p.line > 0) {
            EXPECT_EQ(output.compare(at, line.size(), line), 0) << p.name << ":\n" << output.substr(at);
            at += line.size();
        } else {
            // Reported at the exec() call, or inside the exec'd text when it ran out there.
            at = output.find('\n', at) + 1;
        }
        expectNormal(p.name);
    }
    EXPECT_EQ(at, output.size()) << output.substr(at);
    // A guard against growing on and on; the figure is seconds (minutes for a sanitizer build
    // on a loaded machine).
    EXPECT_LT(seconds, 600.0);
}

// A text exec() compiles is charged as its statements are made, not by its length: one that
// compiles small runs, one that compiles large meets the budget where the memory really is.
struct ExecText {
    const char* name;
    int limitMB;
    const char* line; // the text is this line, doubled [doublings] times
    int doublings;
    bool fits;
};

const ExecText kExecTexts[] = {
    // 6 MB of short statements take some 600 MB compiled.
    {"short_statements_over_the_budget", 64, "x = 1\\n", 20, false},
    // 4 MB of long string literals take about twice their size.
    {"long_literals_within_the_budget", 64,
     "x = "
     "\\\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\\""
     "\\n",
     14, true},
    {"short_statements_within_the_budget", 64, "x = 1\\n", 15, true},
};

TEST(MemoryBudget, ExecTextMeetsTheBudgetWhereItsMemoryIs) {
    const fs::path dir = fs::temp_directory_path() / ("sx_exec_text_" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const ExecText& c : kExecTexts) {
        const fs::path file = dir / (std::string(c.name) + ".SX");
        std::ofstream(file, std::ios::binary)
            << "t = \"" << c.line << "\"\nRepeat " << c.doublings << "\n  t = t . t\nr = exec(t)\n";
        const std::string output =
            RunCommand((fs::path(SX_TEST_BIN_DIR) / "sxrun").string() + " --memory-limit " +
                       std::to_string(c.limitMB) + " '" + file.string() + "' 2>&1");
        if (c.fits) {
            EXPECT_EQ(output, "outcome: finished\n") << c.name;
            continue;
        }
        size_t end = 0;
        const long reached = ReachedMB(output, 0, &end);
        // What the run held when refused: the limit, overshot by a few of the budget's checks.
        EXPECT_GE(reached, c.limitMB) << c.name << ": " << output;
        EXPECT_LE(reached, c.limitMB + c.limitMB / 8) << c.name << ": " << output;
    }
    fs::remove_all(dir);
}

} // namespace
