// sxrun --timeout ends a run inside one long statement as the Stop button does, and a file that
// would block the run is refused at once. Each run is bounded in time and address space, so one
// that ignores the timeout fails instead of blocking the suite.

#include "core/test_files.h"
#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct TimedProgram {
    const char* name;
    const char* timeout; // for --timeout
    std::string text;    // "@" stands for a folder that holds "pipe" (no writer) and "big.wav"
    std::string report;
};

const std::string kFileError =
    "outcome: error\nmessage: file i/o error occured; the requested operation could "
    "not be completed.\nline: 1\n";

const TimedProgram kPrograms[] = {
    {"CurveOfManySteps", "1", "Curve t*100, t*50, t, 0, 1e7, 1e-3\n", "outcome: stopped\n"},
    {"PrintOfManyLines", "1", "t = \"a\\n\"\nRepeat 22\n  t = t . t\nPrint t\n", "outcome: stopped\n"},
    {"ReadingAPipeWithoutAWriter", "1", "h = openFile(\"@/pipe\", \"<\")\n", kFileError},
    {"WritingAPipeWithoutAReader", "1", "h = openFile(\"@/pipe\", \">\")\n", kFileError},
    // Two gigabytes take far longer to read than the timeout.
    {"MciOpenOfALongFile", "0.05", "r = mci(\"open @/big.wav alias a\")\n", "outcome: stopped\n"},
};

void PrintTo(const TimedProgram& program, std::ostream* os) {
    *os << program.name;
}

class Timeout : public testing::TestWithParam<TimedProgram> {};

TEST_P(Timeout, EndsTheRunInsideTheStatement) {
    sxtest::TempDir dir;
    ASSERT_FALSE(sxtest::MakeRefused(sxtest::RefusedKind::Fifo, dir.File("pipe"), 0).empty());
    ASSERT_FALSE(
        sxtest::MakeRefused(sxtest::RefusedKind::OverLimit, dir.File("big.wav"), (uint64_t(2) << 30) - 1)
            .empty());
    std::string text = GetParam().text;
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, dir.path());
    std::ofstream(dir.File("prog.SX"), std::ios::binary) << text;

    const std::string command = sxtest::AddressSpaceLimit(6000000) + "exec timeout 60 " +
                                (fs::path(SX_TEST_BIN_DIR) / "sxrun").string() + " --timeout " +
                                GetParam().timeout + " '" + dir.File("prog.SX") + "' 2>&1";
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    const std::string output = RunCommand(command, &status);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %6.2f s\n", GetParam().name, seconds);
    EXPECT_EQ(output, GetParam().report);
    EXPECT_NE(status, 124) << "the run outlived the bound";
    EXPECT_LT(seconds, 20.0);
}

INSTANTIATE_TEST_SUITE_P(LongStatements, Timeout, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<TimedProgram>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
