/*
 * Exercises the replace-on-success writes in a real temporary folder, then five whole-file readers
 * on paths they must refuse. The write tests compare the file's bytes, and where it matters its
 * permissions or the folder listing, after a write that succeeds, fails or crashes. The reader
 * tests are driven by a table that wraps each reader as one predicate on a path, crossed with the
 * kinds of refused path from the test support.
 */
#include "docs/fileio.h"

#include "builtins/commands.h"
#include "docs/bitmap.h"
#include "docs/docfile.h"
#include "docs/mediastores.h"
#include "docs/programfile.h"
#include "docs/test_support.h"
#include "lang/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

using sxtest::ReadFile;
using sxtest::TempDir;

TEST(WriteFileSafely, ReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    std::string path = dir.File("prog.SX");
    sxtest::WriteFile(path, "old");
    // 0640 is neither the 0644 a new file gets under the common umask 022 nor the 0600 of a
    // mkstemp file, so finding it afterwards shows that the old mode was carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileBytes(path, "new content").ok);
    EXPECT_EQ(ReadFile(path), "new content");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The exact listing also shows that no temporary file stays in the folder.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prog.SX"});
}

TEST(WriteFileSafely, WritesThroughASymbolicLink) {
    TempDir dir;
    sxtest::WriteFile(dir.File("real.SX"), "old");
    // The link's target is relative, so it resolves against the link's own folder and not the
    // working directory.
    ASSERT_EQ(::symlink("real.SX", dir.File("link.SX").c_str()), 0);
    ASSERT_TRUE(WriteFileBytes(dir.File("link.SX"), "new").ok);
    EXPECT_EQ(ReadFile(dir.File("real.SX")), "new");
    // A rename over the link itself would have made it a regular file and left real.SX with its
    // old bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.SX")));
}

TEST(WriteFileSafely, AbandonedWriteLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.File("prog.SX");
    sxtest::WriteFile(path, "the user's work");
    SX_FileResult r = WriteFileSafely(path, [](SX_ByteSink& sink) {
        EXPECT_TRUE(sink.Write("half of the new"));
        return false; // the writer fails midway
    });
    // The sink accepted the bytes, so the writer's false return alone abandons the file.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(ReadFile(path), "the user's work");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prog.SX"});
}

TEST(WriteFileSafelyDeathTest, CrashMidwayLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.File("prog.SX");
    sxtest::WriteFile(path, "the user's work");
    // The statement runs in a child process, so the parent lives on to read what the crash left
    // behind.
    EXPECT_DEATH(
        {
            (void)WriteFileSafely(path, [](SX_ByteSink& sink) {
                (void)sink.Write("half of the new");
                // The return below is never reached, but it gives the lambda its bool result;
                // without it the lambda would not convert to the writer type.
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
    // Empty content is a valid write, and the target need not exist beforehand.
    EXPECT_TRUE(WriteFileBytes(dir.File("new.SX"), "").ok);
    EXPECT_EQ(ReadFile(dir.File("new.SX")), "");
}

// ---------------------------------------------------------------- readers of whole files

// A reader of whole files: its size limit and whether it refused [path].
struct WholeFileReader {
    const char* name;
    // Must match the limit the reader itself applies, since MakeRefused gets it to build the
    // refused path.
    uint64_t limit;
    std::function<bool(const std::string& path)> refuses;
};

// A new row runs only once its address is also in the Values list of the suite below. The name
// becomes part of a test name, where GoogleTest accepts just letters, digits and underscores.
const WholeFileReader kReaders[] = {
    {"Document", kMaxProgramFileBytes,
     [](const std::string& path) {
         // The status alone is not enough here: a refusal must also come with an error text.
         const SX_LoadResult loaded = LoadDocumentFile(path);
         return loaded.status == SX_LoadStatus::Unreadable && !loaded.error.empty();
     }},
    {"ProgramDocument", kMaxProgramFileBytes,
     [](const std::string& path) {
         SX_ProgramText read;
         return !ReadProgramDocument(path, &read, {}, {});
     }},
    {"PlainLibrary", kMaxProgramFileBytes,
     [](const std::string& path) {
         SX_Environment env{TheCmdTable()};
         SX_ProgramText read;
         return !env.readProgramFile(path, &read);
     }},
    {"Bitmap", kMaxMediaFileBytes, [](const std::string& path) { return !ReadBitmapFile(path); }},
    {"SoundImport", kMaxMediaFileBytes,
     [](const std::string& path) {
         SX_Environment env{TheCmdTable()};
         SX_MediaStores stores(env);
         return stores.ImportSound(path, "s").status == SX_StoreStatus::UnreadableFile;
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the reader's name instead of a
// pointer value.
void PrintTo(const WholeFileReader* reader, std::ostream* os) {
    *os << reader->name;
}

class RefusedByEveryReader
    : public testing::TestWithParam<std::tuple<const WholeFileReader*, sxtest::RefusedKind>> {};

TEST_P(RefusedByEveryReader, AtOnce) {
    const auto [reader, kind] = GetParam();
    TempDir dir;
    const std::string path = MakeRefused(kind, dir.File("file.SX"), reader->limit);
    ASSERT_FALSE(path.empty());
    sxtest::HangGuard guard(std::string(reader->name) + " of " + sxtest::RefusedKindName(kind), 20);
    EXPECT_TRUE(reader->refuses(path));
}

INSTANTIATE_TEST_SUITE_P(Readers, RefusedByEveryReader,
                         testing::Combine(testing::Values(&kReaders[0], &kReaders[1], &kReaders[2],
                                                          &kReaders[3], &kReaders[4]),
                                          testing::ValuesIn(sxtest::kRefusedKinds)),
                         [](const testing::TestParamInfo<RefusedByEveryReader::ParamType>& info) {
                             return std::string(std::get<0>(info.param)->name) + "_" +
                                    sxtest::RefusedKindName(std::get<1>(info.param));
                         });

} // namespace
