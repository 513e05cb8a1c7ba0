// Golden images: each tests/golden/NAME.SX is run in-process in a RUN window of the size its
// "//! --size WxH" line gives, and the canvas must equal tests/golden/NAME.png pixel for pixel.
// The same program run by sxrun --png must write the same pixels.
//
// With SX_UPDATE_GOLDEN=1 in the environment the in-process test writes the PNGs instead of
// comparing (see tests/golden/README.md). A failing comparison leaves the image it got in
// golden-actual/ next to the test binaries.

#include "engine/test_support.h"
#include "platform/desktop/qtimage.h"
#include "platform/sharedimage.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path GoldenDir() {
    return fs::path(SX_TEST_SOURCE_DIR) / "tests" / "golden";
}

// Called while the tests are being registered, before any of them runs. With the error code, a
// folder that cannot be opened gives an empty list instead of an exception.
std::vector<std::string> GoldenNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(GoldenDir(), ec))
        if (entry.path().extension() == ".SX") names.push_back(entry.path().stem().string());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

struct GoldenProgram {
    std::string text;
    SX_Size size{200, 200};
};

// The size is looked for only at the very start of the text, so its line must come first. Without
// it the size stays 200 by 200, and "--size 320" alone would give 320 by 200. A file that cannot
// be read gives an empty program.
GoldenProgram ReadProgram(const std::string& name) {
    std::ifstream in(GoldenDir() / (name + ".SX"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    GoldenProgram program{text.str()};
    std::sscanf(program.text.c_str(), "//! --size %dx%d", &program.size.width, &program.size.height);
    return program;
}

QString PathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Where the two images differ, as text; empty when they are equal.
std::string Difference(const QImage& expected, const QImage& actual) {
    // Sizes come first because the loops below read both images with the coordinates of the
    // expected one.
    if (expected.size() != actual.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " instead of " + std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    // Alpha is forced to opaque on both sides, so 0x00FF0000 and 0xFFFF0000 count as equal and
    // only colour matters. Rows are scanned from the top, so the first difference is the topmost,
    // then leftmost.
    int count = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((expected.pixel(x, y) | 0xFF000000u) != (actual.pixel(x, y) | 0xFF000000u)) {
                if (count++ == 0) first = " (first at " + std::to_string(x) + "," + std::to_string(y) + ")";
            }
    return count ? std::to_string(count) + " pixels differ" + first : std::string();
}

// Errors are ignored here, since the comparison reports the failure anyway. A later failure of the
// same name overwrites the image.
void KeepActual(const std::string& name, const QImage& actual) {
    const fs::path dir = fs::path(SX_TEST_BIN_DIR).parent_path() / "golden-actual";
    std::error_code ec;
    fs::create_directories(dir, ec);
    actual.save(PathText(dir / (name + ".png")), "PNG");
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, CanvasMatches) {
    const GoldenProgram program = ReadProgram(GetParam());
    SX_TestSession session;
    session.clientSize = program.size;
    const std::string report = session.Run(program.text);
    // Only the first line is compared, but a failure prints the whole report. If there is no
    // newline, npos + 1 wraps to 0 and the empty string fails the check.
    EXPECT_EQ(report.substr(0, report.find('\n') + 1), "outcome: finished\n") << report;
    const QImage actual = ToQImage(session.images->canvas().Snapshot());
    const fs::path png = GoldenDir() / (GetParam() + ".png");
    // Updating returns before the comparison, so a run with the variable set accepts whatever was
    // drawn.
    if (qEnvironmentVariableIsSet("SX_UPDATE_GOLDEN")) {
        ASSERT_TRUE(actual.save(PathText(png), "PNG")) << png;
        return;
    }
    const QImage expected(PathText(png));
    ASSERT_FALSE(expected.isNull()) << "no golden image " << png;
    const std::string difference = Difference(expected, actual);
    if (!difference.empty()) KeepActual(GetParam(), actual);
    EXPECT_EQ(difference, "") << GetParam();
}

TEST_P(Golden, HeadlessRunnerWritesTheSameImage) {
    const GoldenProgram program = ReadProgram(GetParam());
    // Process id and test name together keep runs side by side from writing the same file.
    const fs::path out =
        fs::temp_directory_path() / ("sx-golden-" + std::to_string(::getpid()) + "-" + GetParam() + ".png");
    const std::string command = (fs::path(SX_TEST_BIN_DIR) / "sxrun").string() + " --virtual-time --size " +
                                std::to_string(program.size.width) + "x" +
                                std::to_string(program.size.height) + " --png '" + out.string() + "' '" +
                                (GoldenDir() / (GetParam() + ".SX")).string() + "' > /dev/null 2>&1";
    // Zero means that the shell ran and sxrun succeeded; its output is discarded, so the command
    // is what a failure shows.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const QImage written(PathText(out));
    std::error_code ec;
    // The image is already in memory, so the file can go now, before an assertion that fails could
    // leave it behind.
    fs::remove(out, ec);
    const QImage expected(PathText(GoldenDir() / (GetParam() + ".png")));
    ASSERT_FALSE(written.isNull());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(Difference(expected, written), "");
}

// File names become test names, so a new golden program needs a name of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Images, Golden, testing::ValuesIn(GoldenNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
