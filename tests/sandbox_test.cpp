// sxrun --sandbox: a program's files live in a private folder that goes with the run, nothing
// outside it can be read or written, and the run keeps to its time and memory.

#include "core/test_files.h"
#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SandboxedProgram {
    const char* name;
    const char* options;
    std::string text; // "@" stands for the program's folder, written whole
    std::string reportStart;
};

const std::string kFileError =
    "outcome: error\nmessage: file i/o error occured; the requested operation could "
    "not be completed.\nline: 1\n";

const SandboxedProgram kPrograms[] = {
    {"ReadingEtcPasswd", "", "h = openFile(\"/etc/passwd\", \"<\")\n", kFileError},
    {"WritingAboveItsFolder", "", "h = openFile(\"../x\", \">\")\nwriteFile(h, \"x\")\n", kFileError},
    {"WritingBesideTheProgram", "", "h = openFile(\"@/x\", \">\")\n", kFileError},
    {"ReadingItsOwnSource", "", "h = openFile(\"prog.SX\", \"<\")\n", kFileError},
    {"OpeningASoundOutside", "", "r = mci(\"open /etc/passwd alias a\")\nHalt r[0] . \" \" . r[1]\n",
     "outcome: halted\nmessage: 4 the file cannot be opened\nline: 2\n"},
    // Libraries too: the program's own Library statements read beneath the sandbox's folder.
    {"LibraryOutsideItsFolder", "", "Library \"@/prog.SX\"\n",
     "outcome: compile-error\nmessage: The Library file exists, but it could not be read.\nline: 1\n"},
    {"ItsOwnFiles", "",
     "h = openFile(\"t.txt\", \">\")\nwriteFile(h, \"hi\")\ncloseFile(h)\n"
     "h = openFile(\"t.txt\", \"<\")\nHalt \"read \" . readFile(h)\n",
     "outcome: halted\nmessage: read hi\nline: 5\n"},
    {"DialogWithoutAnAnswer", "", "f = getFileName(\"x\", \"<\")\nHalt \"file \" . f\n",
     "outcome: halted\nmessage: file \nline: 2\n"},
    {"EndlessLoop", "--timeout 0.5", "Repeat\n  x = 1\n", "outcome: stopped\n"},
    {"MemoryBomb", "", "s = \"x\"\nRepeat\n  s = s . s\n",
     "outcome: error\nmessage: Scribbix ran out of memory."},
};

void PrintTo(const SandboxedProgram& program, std::ostream* os) {
    *os << program.name;
}

class Sandbox : public testing::TestWithParam<SandboxedProgram> {};

TEST_P(Sandbox, KeepsTheProgramInItsFolder) {
    sxtest::TempDir dir;
    const std::string folder = dir.File("prog");
    fs::create_directory(folder);
    std::string text = GetParam().text;
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, folder);
    std::ofstream(folder + "/prog.SX", std::ios::binary) << text;

    // The sandbox's own folder is made in TMPDIR, so "../x" would land in [dir].
    int status = 0;
    const std::string output = RunCommand("cd " + Quote(folder) + " && TMPDIR=" + Quote(dir.path()) + " " +
                                              sxtest::AddressSpaceLimit(6000000) + "exec timeout 60 " +
                                              Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string()) +
                                              " --sandbox " + GetParam().options + " prog.SX 2>&1",
                                          &status);
    EXPECT_EQ(output.substr(0, GetParam().reportStart.size()), GetParam().reportStart) << output;
    // Nothing written outside, and the sandbox's folder went with the run.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prog"});
    std::vector<std::string> besideProgram;
    for (const auto& e : fs::directory_iterator(folder))
        besideProgram.push_back(e.path().filename());
    EXPECT_EQ(besideProgram, std::vector<std::string>{"prog.SX"});
}

INSTANTIATE_TEST_SUITE_P(Programs, Sandbox, testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
