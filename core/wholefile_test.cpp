// Whole-file reads: the bytes of a regular file, and a prompt refusal of everything else, each
// case under a bound so that a read which hangs fails.

#include "core/wholefile.h"

#include "core/budget.h"
#include "core/test_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using sxtest::HangGuard;
using sxtest::RefusedKind;
using sxtest::TempDir;

constexpr int kBoundSeconds = 20;

// The stream is a temporary, so it is flushed and closed when the statement ends, and the bytes
// are in the file before the test reads it back.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(ReadRegularFile, ReadsEveryByteIntoEitherContainer) {
    TempDir dir;
    // Over a piece long, so the read takes several.
    std::string bytes(3 * (1 << 20) + 70000, '\0');
    // 31 is odd, so 256 neighbouring bytes take every value once, zero and line ends included: a
    // read that stopped at a zero or translated text would not compare equal.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31);
    Write(dir.File("b"), bytes);
    std::string text;
    // The limit is the exact size, 3215728 bytes, so the spare byte that looks for the end must
    // not count as over it.
    ASSERT_TRUE(ReadRegularFile(dir.File("b"), bytes.size(), text).ok);
    EXPECT_EQ(text, bytes);
    std::vector<uint8_t> raw;
    ASSERT_TRUE(ReadRegularFile(dir.File("b"), bytes.size(), raw).ok);
    EXPECT_EQ(std::string(raw.begin(), raw.end()), bytes);
    Write(dir.File("empty"), "");
    // A limit of 0 still leaves room for one byte, whose read finds the end. The text holds the
    // large file until then, so the empty result also shows that old contents go.
    EXPECT_TRUE(ReadRegularFile(dir.File("empty"), 0, text).ok);
    EXPECT_EQ(text, "");
}

TEST(ReadRegularFile, AMissingFileTellsWhy) {
    TempDir dir;
    // Old contents prove that the text is cleared even when the open fails.
    std::string text = "old";
    const SX_FileResult missing = ReadRegularFile(dir.File("none"), 100, text);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "No such file or directory");
    EXPECT_FALSE(missing.tooLarge);
    EXPECT_EQ(text, "");
}

TEST(ReadRegularFile, AFileOfExactlyTheLimitIsRead) {
    TempDir dir;
    Write(dir.File("ten"), "0123456789");
    std::string text;
    EXPECT_TRUE(ReadRegularFile(dir.File("ten"), 10, text).ok);
    // fstat tells 10 bytes against a limit of 9, so this is refused before any read, and the
    // digits from the read above are dropped.
    const SX_FileResult over = ReadRegularFile(dir.File("ten"), 9, text);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.tooLarge);
    EXPECT_EQ(text, "");
}

class RefusedRead : public testing::TestWithParam<RefusedKind> {};

TEST_P(RefusedRead, IsRefusedAtOnce) {
    TempDir dir;
    constexpr uint64_t kLimit = 1000;
    const std::string path = MakeRefused(GetParam(), dir.File("file"), kLimit);
    ASSERT_FALSE(path.empty());
    // Set up after the file is made, so the bound covers the read and its checks only.
    HangGuard guard(std::string("reading ") + sxtest::RefusedKindName(GetParam()), kBoundSeconds);
    std::string text;
    const SX_FileResult read = ReadRegularFile(path, kLimit, text);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(text, "");
    EXPECT_EQ(read.error, sxtest::RefusedReason(GetParam()));
    EXPECT_EQ(read.tooLarge, GetParam() == RefusedKind::OverLimit);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RefusedRead, testing::ValuesIn(sxtest::kRefusedKinds),
                         [](const testing::TestParamInfo<RefusedKind>& info) {
                             return std::string(sxtest::RefusedKindName(info.param));
                         });

TEST(ReadRegularFile, AStopBetweenPiecesEndsTheRead) {
    TempDir dir;
    Write(dir.File("big"), std::string(5 << 20, 'x'));
    int asked = 0;
    std::string text;
    // The answers are yes, yes, no: two pieces of 1 MiB are read and the third question ends the
    // read. The limit lies above the 5 MiB of the file, so only the Stop can refuse it.
    const SX_FileResult read = ReadRegularFile(dir.File("big"), 10 << 20, text, [&] { return ++asked < 3; });
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(asked, 3) << "asked before each piece";
    EXPECT_EQ(text, "");
}

TEST(ReadRegularFile, WhatIsReadIsChargedToTheBudget) {
    TempDir dir;
    Write(dir.File("big"), std::string(4 << 20, 'x'));
    int refusals = 0;
    SX_MemoryBudget budget(int64_t(1) << 20, [&](int64_t) { ++refusals; });
    EXPECT_LE(GrowthHeadroom(), int64_t(1) << 20);
    std::string text;
    // The first reservation asks for the file's size and one byte more, 4194305 bytes, against a
    // budget of 1048576. One refusal is expected, since the read gives up at the first reservation
    // that fails.
    const SX_FileResult read = ReadRegularFile(dir.File("big"), 10 << 20, text);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(GrowthHeadroom(), 0);
}

TEST(OpenRegularFile, WritingNeverWaitsForAReaderNorTruncatesWhatIsNoFile) {
    TempDir dir;
    HangGuard guard("opening for writing", kBoundSeconds);
    const std::string fifo = MakeRefused(RefusedKind::Fifo, dir.File("fifo"), 0);
    ASSERT_FALSE(fifo.empty());
    std::string error;
    // A pipe without a reader would hold a plain open for writing; with O_NONBLOCK it fails at
    // once.
    EXPECT_EQ(OpenRegularFile(fifo, O_WRONLY | O_CREAT | O_TRUNC, &error), -1);
    EXPECT_FALSE(error.empty());
    // This open can succeed, so it is the look at the file's type that must refuse, before any
    // truncating.
    EXPECT_EQ(OpenRegularFile("/dev/null", O_WRONLY | O_TRUNC, &error), -1);
    EXPECT_EQ(error, "Not a regular file");

    Write(dir.File("old"), "old text");
    const int fd = OpenRegularFile(dir.File("old"), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::lseek(fd, 0, SEEK_END), 0) << "a regular file is truncated";
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << "and blocks as usual";
    ::close(fd);
}

// Files confined to a folder: what lies beneath it opens, and nothing else does, however
// the path is written.
struct ConfinedPath {
    const char* name;
    const char* path;
    int flags;
    bool opens;
};

// Paths are taken from the box folder that the test makes. In sub/../../outside the first .. takes
// back sub and the second finds nothing left to take back, so it is refused. A single dot leaves
// no component at all, which is refused as a folder.
const ConfinedPath kConfinedPaths[] = {
    {"FileInTheFolder", "in/inside", O_RDONLY, true},
    {"DotDotThatStaysInside", "in/sub/../inside", O_RDONLY, true},
    {"NewFileInTheFolder", "in/new", O_WRONLY | O_CREAT, true},
    {"DotDotAboveTheFolder", "../outside", O_RDONLY, false},
    {"WritingAboveTheFolder", "../x", O_WRONLY | O_CREAT, false},
    {"DotDotHiddenInThePath", "sub/../../outside", O_RDONLY, false},
    {"AbsolutePath", "/etc/passwd", O_RDONLY, false},
    {"LinkToAFileOutside", "link", O_RDONLY, false},
    {"WritingThroughALinkOutside", "link", O_WRONLY | O_TRUNC, false},
    {"FolderLinkOutside", "folderlink/outside", O_RDONLY, false},
    {"CreatingThroughAFolderLink", "folderlink/made", O_WRONLY | O_CREAT, false},
    {"TheFolderItself", ".", O_RDONLY, false},
};

// gtest finds this by its name and argument type, and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const ConfinedPath& c, std::ostream* os) {
    *os << c.name;
}

class ConfinedFiles : public testing::TestWithParam<ConfinedPath> {};

TEST_P(ConfinedFiles, OpenOnlyBeneathTheFolder) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("box").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.File("box/in").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.File("box/in/sub").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir.File("box/sub").c_str(), 0700), 0);
    Write(dir.File("box/in/inside"), "in");
    Write(dir.File("outside"), "out");
    ASSERT_EQ(::symlink(dir.File("outside").c_str(), dir.File("box/link").c_str()), 0);
    // This link leads to the folder above the box, so folderlink/outside would name a real file if
    // the link were followed.
    ASSERT_EQ(::symlink(dir.path().c_str(), dir.File("box/folderlink").c_str()), 0);
    const int folder = ::open(dir.File("box").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);

    // No ASSERT may stand between this call and the one that lifts it: leaving the test early
    // would keep the thread confined for the tests after it.
    ConfineFilesTo(folder);
    std::string error;
    const int fd = OpenRegularFile(GetParam().path, GetParam().flags, &error);
    std::string read;
    const bool readOutside = ReadRegularFile(dir.File("outside"), 100, read).ok;
    ConfineFilesTo(-1);
    EXPECT_EQ(fd >= 0, GetParam().opens) << error;
    EXPECT_FALSE(readOutside) << "reading by the whole path is confined too";
    if (fd >= 0) ::close(fd);
    ::close(folder);
    // Nothing outside the folder was made or changed.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"box", "outside"}));
    ASSERT_TRUE(ReadRegularFile(dir.File("outside"), 100, read).ok) << "and the thread is free again";
    // The text also shows that the row opening the link with O_TRUNC left the file behind it
    // whole.
    EXPECT_EQ(read, "out");
}

INSTANTIATE_TEST_SUITE_P(Paths, ConfinedFiles, testing::ValuesIn(kConfinedPaths),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
