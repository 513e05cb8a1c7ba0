// Runs each script of tests/scripts with sxrun and compares what it prints with the script's
// own expectations: every line "//> TEXT" is one expected output line, in order. A line
// "//! ARGS" gives extra sxrun options (default: --vars --virtual-time).
//
// Every example program of the language reference runs the same way and must end as its topic
// says: finished, halted, or with the error message the topic quotes.

#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path ScriptsDir() {
    return fs::path(SX_TEST_SOURCE_DIR) / "tests" / "scripts";
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(ScriptsDir(), ec))
        if (entry.path().extension() == ".SX") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, PrintsWhatItExpects) {
    fs::path file = ScriptsDir() / (GetParam() + ".SX");
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::string expected, args = "--vars --virtual-time", line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos) continue;
        std::string_view rest = std::string_view(line).substr(at);
        if (rest.starts_with("//> "))
            expected += std::string(rest.substr(4)) + "\n";
        else if (rest == "//>")
            expected += "\n";
        else if (rest.starts_with("//! "))
            args = std::string(rest.substr(4));
    }
    std::string command = Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string()) + " " + args + " " +
                          Quote(file.string()) + " 2>&1";
    int status = 0;
    std::string output = RunCommand(command, &status);
    EXPECT_EQ(output, expected) << command;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Script, testing::ValuesIn(ScriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The examples the help compiler took out of the reference: file name and expected ending.
struct HelpExample {
    std::string file, expectation;
};

// Test names and messages show the example's file.
void PrintTo(const HelpExample& example, std::ostream* out) {
    *out << example.file;
}

fs::path HelpExamplesDir() {
    return fs::path(SX_TEST_BIN_DIR).parent_path() / "help-examples";
}

std::vector<HelpExample> HelpExamples() {
    std::vector<HelpExample> examples;
    std::ifstream in(HelpExamplesDir() / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) examples.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return examples;
}

class ReferenceExample : public testing::TestWithParam<HelpExample> {};

TEST_P(ReferenceExample, EndsAsItsTopicSays) {
    const HelpExample& example = GetParam();
    const fs::path file = HelpExamplesDir() / example.file;
    // The form and the file dialog are answered with Cancel; get_char sees no key.
    std::string command = Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string()) +
                          " --virtual-time --timeout 30 --form CANCEL --file-dialog '' " +
                          Quote(file.string()) + " 2>&1";
    int status = 0;
    const std::string output = RunCommand(command, &status);
    if (example.expectation == "finished" || example.expectation == "halted") {
        EXPECT_NE(output.find("outcome: " + example.expectation + "\n"), std::string::npos) << command << "\n"
                                                                                            << output;
    } else {
        // The topic quotes the message's beginning; a message may go on (exec() adds the inner one).
        const std::string expected =
            "message: " + example.expectation.substr(std::string_view("error: ").size());
        EXPECT_NE(output.find(expected), std::string::npos) << command << "\n" << output;
        EXPECT_EQ(output.find("outcome: finished"), std::string::npos) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, ReferenceExample, testing::ValuesIn(HelpExamples()),
                         [](const testing::TestParamInfo<HelpExample>& info) {
                             std::string name = info.param.file.substr(0, info.param.file.rfind('.'));
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
