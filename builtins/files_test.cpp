/*
 * Runs small programs on real files and compares the whole report: the outcome, an error's message
 * and line, then the variables left, in name order. Write prepares the input, Run executes a
 * program, and Read shows what reached the disk. Each test has its own folder and session. The
 * last tests force write failures by lowering the process's file size limit.
 */
#include "builtins/builtin_test.h"
#include "core/test_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

// Programs over files in a folder of their own; "@" in a program stands for that folder.
class Files : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_dir.path() + "/" + name; }
    // Binary mode keeps line ends as given, and the temporary stream closes with the statement, so
    // the file is complete before a program opens it.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // A missing file reads as empty text, just as an empty one does.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Each "@" is replaced, so a program here cannot use that character for anything else.
    std::string Run(std::string text) {
        for (size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, m_dir.path());
        return m_session.Run(text);
    }

    sxtest::TempDir m_dir;
    SX_EvalSession m_session;
};

// ---------------------------------------------------------------- reading

struct ReadCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string bytes;
    std::string expected; // the lines read, each after a "/"
};

class ReadLines : public Files, public testing::WithParamInterface<ReadCase> {};

// The loop ends when readFile sets h to 0, so the slashes count the calls. "a\nb\n" takes three,
// the last finding nothing; "a\nb" takes two, because reading "b" already meets the end.
TEST_P(ReadLines, UntilTheHandleIsZero) {
    Write("in.txt", GetParam().bytes);
    std::string report = Run("h = openFile(\"@/in.txt\", \"<\")\ns = \"\"\n"
                             "While h\n  s = s . \"/\" . readFile(h)\n");
    EXPECT_EQ(report, kFinished + "h = 0\ns = \"" + GetParam().expected + "\"\n");
}

// The 900 characters come as 398 + 398 + 104, and a fourth call finds the end. A zero byte drops
// the rest of its line, not the line after it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadLines,
    testing::Values(ReadCase{"final_line_feed_needs_one_more_call", "a\nb\n", "/a/b/"},
                    ReadCase{"last_line_without_line_feed_closes", "a\nb", "/a/b"},
                    ReadCase{"crlf_line_ends_removed", "a\r\nb\r\n", "/a/b/"},
                    ReadCase{"every_trailing_line_end_removed", "a\r\r\n\nb", "/a//b"},
                    ReadCase{"empty_file", "", "/"},
                    ReadCase{"line_of_398_comes_whole", std::string(398, 'x') + "\ny",
                             "/" + std::string(398, 'x') + "/y"},
                    ReadCase{"crlf_after_398_taken_too", std::string(398, 'x') + "\r\ny",
                             "/" + std::string(398, 'x') + "/y"},
                    ReadCase{"long_line_in_pieces", std::string(900, 'x') + "\n",
                             "/" + std::string(398, 'x') + "/" + std::string(398, 'x') + "/" +
                                 std::string(104, 'x') + "/"},
                    ReadCase{"zero_byte_ends_the_text", std::string("ab\0cd\nef", 8), "/ab/ef"},
                    ReadCase{"high_bytes_kept", "\xFF\x80\xE9", "/\xFF\x80\xE9"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The first read stops at the line feed without meeting the end, so the second one closes the
// file. k then copies the 0, and the third read fails before c exists.
TEST_F(Files, ReadingPastTheEndIsAClosedHandle) {
    Write("in.txt", "a\n");
    EXPECT_EQ(
        Run("h = openFile(\"@/in.txt\", \"<\")\na = readFile(h)\nb = readFile(h)\nk = h\nc = readFile(h)\n"),
        RunError(5, RunErr::BadHandle) + "a = \"a\"\nb = \"\"\nh = 0\nk = 0\n");
}

// The handle is valid, so the failure comes from the stream itself; that path returns before
// closing, and h keeps 1.
TEST_F(Files, ReadingAWriteOnlyFileIsAnIoError) {
    EXPECT_EQ(Run("h = openFile(\"@/out.txt\", \">\")\na = readFile(h)\n"),
              RunError(2, RunErr::FileIo) + "h = 1\n");
}

// ---------------------------------------------------------------- handles

TEST_F(Files, ElementsHoldHandlesAndCloseSetsThemToZero) {
    Write("in.txt", "a\n");
    EXPECT_EQ(Run("L[1] = openFile(\"@/in.txt\", \"<\")\nA{\"f\"} = openFile(\"@/in.txt\", \"<\")\n"
                  "s = readFile(L[1]) . readFile(A{\"f\"})\nr = closeFile(L[1]) + closeFile(A{\"f\"})\n"),
              kFinished + "A = 1 elements associative array\nL = [\"\", 0]\nr = 0\ns = \"aa\"\n");
}

// n counts the calls of at(): evaluating the index again to store the 0 would leave 2.
TEST_F(Files, HandleIndexIsEvaluatedOnce) {
    Write("in.txt", "a\n");
    EXPECT_EQ(Run("Function at()\n  n = n + 1\n  Return 0\nn = 0\nL[0] = openFile(\"@/in.txt\", \"<\")\n"
                  "r = closeFile(L[at()])\n"),
              kFinished + "L = [0]\nn = 1\nr = 0\n");
}

// Closing through a leaves the old 1 in k. As b gets 2, the stale handle names no file instead of
// reaching b's.
TEST_F(Files, HandlesAreNeverReusedInARun) {
    Write("in.txt", "");
    EXPECT_EQ(
        Run("a = openFile(\"@/in.txt\", \"<\")\nk = a\nr = closeFile(a)\nb = openFile(\"@/in.txt\", \"<\")\n"
            "r = closeFile(k)\n"),
        RunError(5, RunErr::BadHandle) + "a = 0\nb = 2\nk = 1\nr = 0\n");
}

// f stands for h itself, so the close at the end of the file must set the caller's h to 0.
TEST_F(Files, HandleOfTheCallersVariableThroughAnIndirectParameter) {
    Write("in.txt", "a");
    EXPECT_EQ(
        Run("Function next(*f)\n  Return readFile(f)\nh = openFile(\"@/in.txt\", \"<\")\ns = next(h)\n"),
        kFinished + "h = 0\ns = \"a\"\n");
}

// Only a regular file opens: a pipe without a writer or a reader, a device and a link to one are
// refused at once, in every mode, and nothing waits.
class OpenRefused : public Files, public testing::WithParamInterface<sxtest::RefusedKind> {};

TEST_P(OpenRefused, InEveryMode) {
    const std::string path = MakeRefused(GetParam(), Path("special"), 0);
    ASSERT_FALSE(path.empty());
    // Set before the first open, because a plain open of a pipe with no other end waits until one
    // appears.
    sxtest::HangGuard guard(std::string("openFile of ") + sxtest::RefusedKindName(GetParam()), 20);
    for (const char* mode : {"<", ">", ">>"})
        EXPECT_EQ(Run("h = openFile(\"" + path + "\", \"" + mode + "\")\n"), RunError(1, RunErr::FileIo))
            << mode;
}

// The folder matters most for "<": open(2) accepts a folder for reading, so only a check of the
// file's kind refuses it.
INSTANTIATE_TEST_SUITE_P(Files, OpenRefused,
                         testing::Values(sxtest::RefusedKind::DevZero, sxtest::RefusedKind::Fifo,
                                         sxtest::RefusedKind::LinkToDevZero, sxtest::RefusedKind::Folder),
                         [](const testing::TestParamInfo<sxtest::RefusedKind>& info) {
                             return std::string(sxtest::RefusedKindName(info.param));
                         });

// ---------------------------------------------------------------- writing

TEST_F(Files, WritesJoinAndLineBreaksBecomeLineFeeds) {
    EXPECT_EQ(Run("h = openFile(\"@/out.txt\", \">\")\nr = writeFile(h, \"x\")\nr = writeFile(h, \"x\")\n"
                  "r = writeFileNow(h, \"\\nnext\\n\")\nr = closeFile(h)\n"),
              kFinished + "h = 0\nr = 0\n");
    EXPECT_EQ(Read("out.txt"), "xx\nnext\n");
}

// Opening with ">" empties the file even when nothing is written afterwards.
TEST_F(Files, ModesEmptyAppendAndRead) {
    Write("log.txt", "old\n");
    EXPECT_EQ(Run("h = openFile(\"@/log.txt\", \">>\")\nr = writeFile(h, \"new\")\nr = closeFile(h)\n"),
              kFinished + "h = 0\nr = 0\n");
    EXPECT_EQ(Read("log.txt"), "old\nnew");
    EXPECT_EQ(Run("h = openFile(\"@/log.txt\", \">\")\nr = closeFile(h)\n"), kFinished + "h = 0\nr = 0\n");
    EXPECT_EQ(Read("log.txt"), "");
}

// h is still open while g reads. With writeFile the text could still be in the stream's buffer,
// and s would be empty.
TEST_F(Files, WriteNowReachesTheFileBeforeTheClose) {
    EXPECT_EQ(Run("h = openFile(\"@/out.txt\", \">\")\nr = writeFileNow(h, \"seen\")\n"
                  "g = openFile(\"@/out.txt\", \"<\")\ns = readFile(g)\n"),
              kFinished + "g = 0\nh = 1\nr = 0\ns = \"seen\"\n");
}

// Closing through h leaves 1 in k, so the first check passes; only looking the handle up again
// after the text is evaluated finds the file gone.
TEST_F(Files, TextThatClosesTheFileIsRefused) {
    // The text's function closes the file after the handle was checked.
    EXPECT_EQ(Run("Function shut()\n  r = closeFile(h)\n  Return \"x\"\n"
                  "h = openFile(\"@/out.txt\", \">\")\nk = h\nr = writeFile(k, shut())\n"),
              RunError(6, RunErr::BadHandle) + "h = 0\nk = 1\nr = 0\n");
}

// Files of this process may not grow at all, so every write that reaches the disk fails.
class NoRoomToWrite : public Files {
protected:
    void SetUp() override {
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // the program can report.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
        // limit again.
        none.rlim_cur = 0;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    // The limit goes back first, so that no write can meet it once the signal has its old action.
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
};

// Each Run counts handles from 1 again. A failed write or flush reports BadHandle, a failed close
// FileIo, and in both cases h keeps its 1. The last text is 10 * 2^12 = 40960 characters long.
TEST_F(NoRoomToWrite, FailedWritesAreReported) {
    EXPECT_EQ(Run("h = openFile(\"@/out.txt\", \">\")\nr = writeFileNow(h, \"x\")\n"),
              RunError(2, RunErr::BadHandle) + "h = 1\n");
    // A small write waits in the buffer; closing the file finds the failure.
    EXPECT_EQ(Run("h = openFile(\"@/out.txt\", \">\")\nr = writeFile(h, \"x\")\nr = closeFile(h)\n"),
              RunError(3, RunErr::FileIo) + "h = 1\nr = 0\n");
    // A write larger than the buffer reaches the disk at once.
    std::string report =
        Run("h = openFile(\"@/out.txt\", \">\")\ns = \"0123456789\"\nRepeat 12\n  s = s . s\n"
            "r = writeFile(h, s)\n");
    // Compares only the part before the variables, because s would print its whole text; the + 1
    // keeps the line feed that ends the error report.
    EXPECT_EQ(report.substr(0, report.find("\nh = ") + 1), RunError(5, RunErr::BadHandle));
}

} // namespace
