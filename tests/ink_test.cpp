// sxrun --ink: the drawing history of a run as a file, read back as a grader would.

#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each test works in a folder of its own, made before it and removed after it. The process id in
// the name keeps test processes that run at the same time apart.
class InkFile : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("sx_ink_file_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    // Runs [program] with --ink and answers the primitives.
    QJsonArray Ink(const std::string& program, const std::string& extra = {}) {
        const fs::path json = m_dir / "ink.json";
        // RunCommand leaves the status untouched when the command cannot be started, so the
        // initial -1 makes the check below fail in that case.
        int status = -1;
        RunCommand(std::string(SX_TEST_BIN_DIR "/sxrun ") + extra + " --ink '" + json.string() + "' '" +
                       (m_dir / program).string() + "'",
                   &status);
        EXPECT_EQ(status, 0);
        std::ifstream in(json, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text.str()));
        // Missing keys read as 0 and as an empty array, which agree with each other, so a test
        // must still check the primitives it expects.
        EXPECT_EQ(doc["total"].toInt(), doc["primitives"].toArray().size());
        return doc["primitives"].toArray();
    }
    fs::path m_dir;
};

TEST_F(InkFile, EveryPrimitiveInOrderWithItsLineAndCalls) {
    Write("lib.SX", "Function edge(n)\n  Forward n\n  Right 90\n");
    Write("main.SX", "Library \"lib\"\n"
                     "Function square(size)\n"
                     "  Repeat 4\n"
                     "    edge(size)\n"
                     "Color 1, 0, 0\n"
                     "square(20)\n"
                     "Print \"done\"\n");
    const QJsonArray prims = Ink("main.SX");
    // Four Forward lines and one Print make 5; turning, setting the colour and calling add none.
    // The test must stop on another count, because entries up to 4 are indexed below.
    ASSERT_EQ(prims.size(), 5);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject p = prims[i].toObject();
        EXPECT_EQ(p["kind"].toString(), "line");
        EXPECT_EQ(p["colour"].toString(), "#ff0000");
        EXPECT_TRUE(p["source"].toString().endsWith("lib.SX"));
        EXPECT_EQ(p["line"].toInt(), 2);
        EXPECT_EQ(p["statement"].toString(), "Forward n");
        EXPECT_EQ(p["function"].toString(), "edge");
        const QJsonArray calls = p["calls"].toArray();
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0]["line"].toInt(), 4);
        EXPECT_EQ(calls[0]["function"].toString(), "square");
        EXPECT_EQ(calls[1]["line"].toInt(), 6);
        EXPECT_EQ(calls[1]["statement"].toString(), "square(20)");
    }
    // The first edge runs east from the centre: 20 pixels and the pen's reach.
    const QJsonArray bounds = prims[0]["bounds"].toArray();
    // The two ends are 23 apart, 3 more than the 20 that square(20) hands down as n.
    EXPECT_EQ(bounds[0].toInt(), 319);
    EXPECT_EQ(bounds[2].toInt(), 342);
    const QJsonObject text = prims[4].toObject();
    EXPECT_EQ(text["kind"].toString(), "text");
    EXPECT_EQ(text["line"].toInt(), 7);
    EXPECT_TRUE(text["calls"].toArray().isEmpty());
}

TEST_F(InkFile, KindsOfAnExample) {
    // Ink looks for the program in the test's folder, so the example is copied there first.
    fs::copy_file(fs::path(SX_TEST_SOURCE_DIR) / "examples/house.SX", m_dir / "house.SX");
    std::set<QString> kinds;
    for (const QJsonValue p : Ink("house.SX"))
        kinds.insert(p["kind"].toString());
    // The sets must be equal, so an unexpected kind fails the test just as a missing one does.
    EXPECT_EQ(kinds, (std::set<QString>{"arc", "clear", "fill", "line", "text"}));
    fs::copy_file(fs::path(SX_TEST_SOURCE_DIR) / "examples/bouncing_ball.SX", m_dir / "ball.SX");
    // The moving ball is one primitive: where it was left.
    int pictures = 0;
    for (const QJsonValue p : Ink("ball.SX", "--virtual-time"))
        pictures += p["kind"].toString() == "picture";
    EXPECT_EQ(pictures, 1);
}

} // namespace
