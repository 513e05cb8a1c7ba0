/*
 * Runs the writer and the reader on real files in a temporary folder, and checks both the returned
 * result and what is left on disk. The tests compare the target's content, and two of them also
 * list the folder: a leftover temporary file would show there and nowhere else.
 */
#include "docs/fileio.h"

#include "docs/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using sxtest::ReadFile;
using sxtest::TempDir;

TEST(WriteFileSafely, ReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    std::string path = dir.File("prog.SX");
    sxtest::WriteFile(path, "old");
    // 0640 is neither the usual 0644 of a new file nor the 0600 of a private temporary one, so
    // finding it afterwards shows that the old mode was carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileBytes(path, "new content").ok);
    EXPECT_EQ(ReadFile(path), "new content");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prog.SX"});
}

TEST(WriteFileSafely, WritesThroughASymbolicLink) {
    TempDir dir;
    sxtest::WriteFile(dir.File("real.SX"), "old");
    // The link's target is relative, so it resolves against the link's own folder, not the working
    // directory.
    ASSERT_EQ(::symlink("real.SX", dir.File("link.SX").c_str()), 0);
    ASSERT_TRUE(WriteFileBytes(dir.File("link.SX"), "new").ok);
    EXPECT_EQ(ReadFile(dir.File("real.SX")), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.SX")));
}

TEST(WriteFileSafely, AbandonedWriteLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.File("prog.SX");
    sxtest::WriteFile(path, "the user's work");
    SX_FileResult r = WriteFileSafely(path, [](SX_ByteSink& sink) {
        // The sink accepts the bytes, so only the callback's false makes this write fail.
        EXPECT_TRUE(sink.Write("half of the new"));
        return false; // the writer fails midway
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(ReadFile(path), "the user's work");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prog.SX"});
}

TEST(WriteFileSafelyDeathTest, CrashMidwayLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.File("prog.SX");
    sxtest::WriteFile(path, "the user's work");
    // The statement runs in a child process, so the abort ends the child and the parent can still
    // look at the file. An abort runs no destructors, so only the target's content is checked
    // here.
    EXPECT_DEATH(
        {
            (void)WriteFileSafely(path, [](SX_ByteSink& sink) {
                (void)sink.Write("half of the new");
                std::abort();
                return true;
            });
        },
        "");
    EXPECT_EQ(ReadFile(path), "the user's work");
}

TEST(WriteFileSafely, ReportsFailures) {
    TempDir dir;
    SX_FileResult missingFolder = WriteFileBytes(dir.File("none/x.SX"), "x");
    EXPECT_FALSE(missingFolder.ok);
    EXPECT_FALSE(missingFolder.error.empty());
    EXPECT_FALSE(WriteFileBytes(dir.path(), "x").ok) << "a folder is never replaced";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
    // Zero bytes are a valid content: the file is created empty.
    EXPECT_TRUE(WriteFileBytes(dir.File("new.SX"), "").ok);
    EXPECT_EQ(ReadFile(dir.File("new.SX")), "");
}

TEST(ReadWholeFile, ReadsBytesOrTellsWhy) {
    TempDir dir;
    // 70000 bytes exceed 64 KiB, and since 31 is odd, i * 31 runs through all 256 byte values,
    // zero and line ends included.
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31);
    sxtest::WriteFile(dir.File("b"), bytes);
    std::string read;
    ASSERT_TRUE(ReadWholeFile(dir.File("b"), read).ok);
    EXPECT_EQ(read, bytes);
    SX_FileResult missing = ReadWholeFile(dir.File("none"), read);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(ReadWholeFile(dir.path(), read).ok);
}

} // namespace
