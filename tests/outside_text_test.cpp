// Programs written by other editors: a UTF-8 file runs as its characters say, and a character
// that programs cannot hold is a compile error on its line, not a run of mojibake.

#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct OutsideCase {
    const char* name;
    std::string file; // as an editor wrote it
    int status;
    std::string output; // what sxrun --vars printed, or the start of the compile error report
};

TEST(OutsideText, Utf8FilesRunAsTheirCharactersSay) {
    const fs::path dir = fs::temp_directory_path() / ("sx_outside_text_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const OutsideCase cases[] = {
        {"accent", "s = \"caf\xC3\xA9\"\nn = length(s)\n", 0, "outcome: finished\nn = 4\ns = \"caf\xE9\"\n"},
        {"operator_symbol", "b = 2 \xE2\x89\xA4 3\n", 0, "outcome: finished\nb = 1\n"},
        {"unmapped_in_a_comment_is_harmless", "// \xE2\x9C\x93 done\nn = 1\n", 0,
         "outcome: finished\nn = 1\n"},
        {"unmapped_in_a_statement", "n = 1\nPrint \"\xC4\x81\"\n", 4,
         "outcome: compile-error\nmessage: the character U+0101 cannot be part of a program"},
        {"code_page_file", "s = \"caf\xE9\"\n", 0, "outcome: finished\ns = \"caf\xE9\"\n"},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path program = dir / (std::string(c.name) + ".SX");
        std::ofstream(program, std::ios::binary) << c.file;
        int status = -1;
        const std::string out =
            RunCommand(Quote(SX_TEST_BIN_DIR "/sxrun") + " --vars " + Quote(program.string()), &status);
        EXPECT_EQ(status, c.status) << out;
        EXPECT_EQ(out.substr(0, c.output.size()), c.output);
        if (c.status == 4) {
            EXPECT_NE(out.find("line: 2"), std::string::npos) << out;
        }
    }
    fs::remove_all(dir);
}

} // namespace
