#include "platform/desktop/datapaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installation's layout under a temporary prefix: PREFIX/bin and, when [withExamples],
// PREFIX/share/scribbix/examples.
struct Prefix {
    explicit Prefix(bool withExamples) {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("bin"));
        if (withExamples) root.mkpath(QStringLiteral("share/scribbix/examples"));
    }
    QString bin() const { return dir.path() + QStringLiteral("/bin"); }
    QTemporaryDir dir;
};

TEST(DataPaths, InstalledExamplesAreFoundBesideThePrograms) {
    Prefix installed(true);
    EXPECT_EQ(ExamplesFolderFor(installed.bin()),
              QDir(installed.dir.path() + QStringLiteral("/share/scribbix/examples")).canonicalPath());
    // A trailing slash or a relative detour names the same folder.
    EXPECT_EQ(ExamplesFolderFor(installed.bin() + QStringLiteral("/")), ExamplesFolderFor(installed.bin()));
}

TEST(DataPaths, NoExamplesGiveAnEmptyPath) {
    Prefix bare(false);
    EXPECT_EQ(ExamplesFolderFor(bare.bin()), QString());
    EXPECT_EQ(ExamplesFolderFor(QString()), QString()) << "an unknown program folder";
    // A file of that name is no folder.
    QDir(bare.dir.path()).mkpath(QStringLiteral("share/scribbix"));
    QFile file(bare.dir.path() + QStringLiteral("/share/scribbix/examples"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ExamplesFolderFor(bare.bin()), QString());
}

// The build tree holds the programs in bin/ and leads share/scribbix/examples to the sources.
TEST(DataPaths, TheBuildTreeFindsTheSourceExamples) {
    const QString examples = ExamplesFolderFor(QStringLiteral(SX_TEST_BIN_DIR));
    ASSERT_FALSE(examples.isEmpty());
    EXPECT_TRUE(QFile::exists(examples + QStringLiteral("/hello.SX")));
    EXPECT_EQ(examples, QDir(QStringLiteral(SX_TEST_SOURCE_DIR "/examples")).canonicalPath());
}

} // namespace
