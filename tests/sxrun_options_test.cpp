// sxrun's numeric options: a value out of range or not a number at all is a usage error that
// names the option, the value and what it takes, before anything runs.

#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One sxrun call and what it must give. The words are kept apart so that each can be quoted by
// itself, the empty one included.
struct OptionCase {
    std::vector<std::string> args;
    int status;
    // Holds the text without the closing "Try 'sxrun --help'." line, which the comparison adds.
    // Empty means that standard error must stay empty.
    std::string error; // all of standard error
};

TEST(SxrunOptions, NumbersOutOfRangeAreUsageErrors) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("sx_options_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path program = dir / "walk.SX";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before sxrun opens it.
    std::ofstream(program) << "Forward 10\n";
    // These shared endings carry their own newline because the "Try" line follows directly.
    const std::string size = "give WxH, each side from 1 to 16384 pixels\n";
    const std::string seconds = "give seconds from 0 to 1000000\n";
    const std::string number = "give a number from 0 to 1000000000\n";
    // Refused values include near misses, such as 16385 against a limit of 16384, and 99999999999,
    // which does not fit in 32 bits. For the empty --repeat-limit the message reads
    // "--repeat-limit : ", with nothing between the space and the colon.
    const OptionCase cases[] = {
        {{"--size", "100000x100000"}, 64, "sxrun: --size 100000x100000: " + size},
        {{"--size", "32767x32767"}, 64, "sxrun: --size 32767x32767: " + size},
        {{"--size", "16385x1"}, 64, "sxrun: --size 16385x1: " + size},
        {{"--size", "640x480x3"}, 64, "sxrun: --size 640x480x3: " + size},
        {{"--size", "0x480"}, 64, "sxrun: --size 0x480: " + size},
        {{"--size", "640x"}, 64, "sxrun: --size 640x: " + size},
        {{"--size", "+640x480"}, 64, "sxrun: --size +640x480: " + size},
        {{"--size", "99999999999x10"}, 64, "sxrun: --size 99999999999x10: " + size},
        {{"--timeout", "abc"}, 64, "sxrun: --timeout abc: " + seconds},
        {{"--timeout", "-1"}, 64, "sxrun: --timeout -1: " + seconds},
        {{"--timeout", "inf"}, 64, "sxrun: --timeout inf: " + seconds},
        {{"--timeout", "1e300"}, 64, "sxrun: --timeout 1e300: " + seconds},
        {{"--timeout", "3s"}, 64, "sxrun: --timeout 3s: " + seconds},
        {{"--repeat-limit", ""}, 64, "sxrun: --repeat-limit : " + number},
        {{"--repeat-limit", "5x"}, 64, "sxrun: --repeat-limit 5x: " + number},
        {{"--call-limit", "-3"}, 64, "sxrun: --call-limit -3: " + number},
        {{"--memory-limit", "0"}, 64, "sxrun: --memory-limit 0: give megabytes from 1 to 1000000000\n"},
        {{"--fps", "0"}, 64, "sxrun: --fps 0: give frames per second from 1 to 100\n"},
        {{"--fps", "101"}, 64, "sxrun: --fps 101: give frames per second from 1 to 100\n"},
        {{"--pace", "step"},
         64,
         "sxrun: --pace step: give full, fast, slow or primitives per second from 1 to 1000000000\n"},
        {{"--pace", "0"},
         64,
         "sxrun: --pace 0: give full, fast, slow or primitives per second from 1 to 1000000000\n"},
        {{"--scale", "0.05"}, 64, "sxrun: --scale 0.05: give a scale from 0.1 to 4\n"},
        {{"--scale", "4.5"}, 64, "sxrun: --scale 4.5: give a scale from 0.1 to 4\n"},
        {{"--max-seconds", "0"}, 64, "sxrun: --max-seconds 0: give seconds above 0 to 3600\n"},
        {{"--max-seconds", "3601"}, 64, "sxrun: --max-seconds 3601: give seconds above 0 to 3600\n"},
        {{"--memory-limit", "99999999999"},
         64,
         "sxrun: --memory-limit 99999999999: give megabytes from 1 to 1000000000\n"},
        // The edges of each range run.
        {{"--size", "16384x1"}, 0, ""},
        {{"--size", "1x1"}, 0, ""},
        {{"--timeout", "0"}, 0, ""},
        {{"--timeout", "0.5"}, 0, ""},
        {{"--fps", "1", "--pace", "slow", "--scale", "0.1", "--max-seconds", "3600"}, 0, ""},
        {{"--fps", "100", "--pace", "1000000000", "--scale", "4", "--max-seconds", "0.001"}, 0, ""},
        {{"--repeat-limit", "0", "--call-limit", "1000000000", "--memory-limit", "1"}, 0, ""},
    };
    // One file serves all cases: the shell's 2> empties it at each run, so no text carries over
    // from the case before.
    const std::string errors = (dir / "stderr.txt").string();
    for (const OptionCase& c : cases) {
        std::string command = Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string());
        // Without the quotes an empty value would vanish from the command line, and the program's
        // path would be taken as the option's value.
        for (const std::string& a : c.args)
            command += " " + Quote(a);
        // RunCommand captures standard output only, so standard error goes to a file and the two
        // can be checked apart.
        command += " " + Quote(program.string()) + " 2>" + Quote(errors);
        // RunCommand leaves the status alone when popen fails; -1 matches no case, so that failure
        // shows.
        int status = -1;
        const std::string out = RunCommand(command, &status);
        std::ifstream in(errors);
        // The parentheses around the first iterator keep this from being parsed as a function
        // declaration.
        const std::string error((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(command);
        EXPECT_EQ(status, c.status);
        // For "--fps 0" this expects "sxrun: --fps 0: give frames per second from 1 to 100", then
        // the "Try" line.
        EXPECT_EQ(error, c.error.empty() ? c.error : c.error + "Try 'sxrun --help'.\n");
        // Ties the two together: a refused call prints nothing on standard output, while one with
        // status 0 must print something.
        EXPECT_EQ(out.empty(), c.status != 0) << out;
    }
    fs::remove_all(dir);
}

// The conventions of the command line: "--size=WxH" as well as "--size WxH", options after the
// program, "-" for a program on standard input, and usage errors that name what was wrong.
TEST(SxrunOptions, CommandLineConventions) {
    // Unlike the option cases above, args is raw shell text that the shell splits, so "- --vars
    // --size 30x5" arrives as four words.
    struct Case {
        std::string args; // shell words
        std::string input;
        int status;
        std::string out;
        std::string error;
    };
    const std::string tryHelp = "Try 'sxrun --help'.\n";
    // The third case starts with a UTF-8 byte order mark, which must leave no trace, and its
    // two-byte C3 A9 must come out as the single byte E9.
    const Case cases[] = {
        {"--size=20x10 --vars -", "w = width()\nh = height()\n", 0, "outcome: finished\nh = 10\nw = 20\n",
         ""},
        {"- --vars --size 30x5", "w = width()\n", 0, "outcome: finished\nw = 30\n", ""},
        {"--vars -", "\xEF\xBB\xBFs = \"caf\xC3\xA9\"\n", 0, "outcome: finished\ns = \"caf\xE9\"\n", ""},
        {"-- -", "Forward 1\n", 0, "outcome: finished\n", ""},
        {"--bogus -", "", 64, "", "sxrun: unknown option '--bogus'\n" + tryHelp},
        {"--size", "", 64, "", "sxrun: option '--size' needs a value\n" + tryHelp},
        {"--vars", "", 64, "", "sxrun: give a program to run, or --eval EXPRESSION\n" + tryHelp},
    };
    const fs::path dir = fs::temp_directory_path() / ("sx_conventions_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string input = (dir / "input").string(), errors = (dir / "stderr.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Replaces the input of the previous case; binary mode keeps the bytes exactly as listed.
        std::ofstream(input, std::ios::binary) << c.input;
        int status = -1;
        // c.args must stay unquoted here, or the shell would pass it as one word. The redirected
        // input is what "-" reads.
        const std::string out = RunCommand(Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string()) + " " +
                                               c.args + " <" + Quote(input) + " 2>" + Quote(errors),
                                           &status);
        std::ifstream in(errors);
        const std::string error((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(error, c.error);
    }
    fs::remove_all(dir);
}

// A program that does not compile keeps its report, hint included, and its status: no output
// file stands in for a run that never was.
TEST(SxrunOptions, ACompileErrorWinsOverTheOutputFiles) {
    const fs::path dir = fs::temp_directory_path() / ("sx_compile_error_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path program = dir / "typo.SX";
    std::ofstream(program) << "Forwrd 10\n";
    // Each of these options takes the output path as its value, so the same command line serves
    // them all.
    for (const std::string option : {"--png", "--ink", "--svg", "--pdf", "--gif", "--webp"}) {
        SCOPED_TRACE(option);
        // The path is the same in each round and is not cleared in between, so a file written for
        // one option also fails the checks of the later ones.
        const fs::path out = dir / "out";
        int status = -1;
        const std::string report =
            RunCommand(Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string()) + " " + option + " " +
                           Quote(out.string()) + " " + Quote(program.string()) + " 2>/dev/null",
                       &status);
        // A compile error has its own status, distinct from the 64 of a usage error.
        EXPECT_EQ(status, 4);
        EXPECT_EQ(report, "outcome: compile-error\nmessage: cannot understand \"Forwrd\".\nline: 1\n"
                          "hint: Did you mean Forward?\n");
        EXPECT_FALSE(fs::exists(out));
    }
    fs::remove_all(dir);
}

} // namespace
