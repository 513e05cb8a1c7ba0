// sxrun --gif and --webp: a run as an animation on virtual time, read back frame by frame with
// giflib's reader and libwebp's demuxer.

#include "docs/animation_read.h"
#include "platform/desktop/qtimage.h"
#include "tests/run_command.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A red dot that a picture pen carries east at 100 pixels a second from the centre, for 40 s.
constexpr const char* kMovingDot = "Picture \"dot\"\n"
                                   "  Color 1, 0, 0\n"
                                   "  Width 5\n"
                                   "  Forward 1\n"
                                   "Pen picture=\"dot\", speed=100\n"
                                   "Goto 4000, 0\n";

// Gives its tests a scratch folder that holds the programs, the exported files and the captured
// standard error. The folder is made before a test and removed with everything in it afterwards,
// so a test finds no output of an earlier one.
class AnimationExport : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process reuse the same path one after the other.
        m_dir = fs::temp_directory_path() / ("sx_animation_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that ends with this statement, so the text is flushed and the
        // file closed before the path goes to sxrun. Binary mode writes the newlines as they
        // stand.
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return m_dir / name;
    }
    // Runs sxrun with [options] on [program]; answers its exit status, [errors] its standard error.
    int Sxrun(const std::string& options, const fs::path& program, std::string* errors = nullptr) {
        // No test expects -1, so a status that was never filled in fails the caller's comparison.
        int status = -1;
        const fs::path err = m_dir / "stderr.txt";
        // The options go into the command line unquoted, so that one string can carry several of
        // them; a caller has to quote a path it puts there.
        RunCommand(std::string(SX_TEST_BIN_DIR "/sxrun --virtual-time ") + options + " " +
                       Quote(program.string()) + " 2>" + Quote(err.string()),
                   &status);
        // The text replaces what the string held, so a test can pass the same string to a second
        // run.
        if (errors) {
            std::ifstream in(err);
            errors->assign(std::istreambuf_iterator<char>(in), {});
        }
        return status;
    }
    // Exports to a file called [name] in the scratch folder and reads it back. The caller has to
    // check the result before using it.
    std::optional<SX_ReadAnimation> Export(const std::string& name, const std::string& options,
                                           const fs::path& program) {
        const fs::path file = m_dir / name;
        // The extension chooses the option: "a.gif" gives ".gif", then "--gif". A name without an
        // extension would make substr(1) throw. The check is an EXPECT because an ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_EQ(Sxrun(options + " --" + file.extension().string().substr(1) + " " + Quote(file.string()),
                        program),
                  0);
        return ReadAnimationFile(file);
    }
    fs::path m_dir;
};

// The leftmost column of [image] with a red pixel; -1 when none has.
int RedLeft(const QImage& image) {
    // Columns are the outer loop, so the first hit is the leftmost one whatever its row.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb c = image.pixel(x, y);
            // Thresholds rather than pure red, so a red that a GIF's palette has shifted a little
            // still counts.
            if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) return x;
        }
    return -1;
}

// One export and what must be read back. The frame count is the rate times the length, as 15 a
// second for 0.8 s makes 12; the delay is 1000 / 15, rounded to 67 ms; the size is the drawing's
// times the scale, so 200x100 at 2 is 400x200.
struct Length {
    const char* name;
    const char* file;
    const char* options;
    int frames;
    int delayMs; // of each frame
    SX_Size size;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the fixture's.
class AnimationLength : public AnimationExport, public testing::WithParamInterface<Length> {};

TEST_P(AnimationLength, FramesAndDelaysFollowTheFpsAndTheLength) {
    const Length c = GetParam();
    std::optional<SX_ReadAnimation> read = Export(c.file, c.options, Write("dot.SX", kMovingDot));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, c.size);
    EXPECT_TRUE(read->loops);
    ASSERT_EQ(int(read->frames.size()), c.frames);
    int total = 0;
    for (const SX_ReadFrame& frame : read->frames) {
        // A GIF stores delays in hundredths of a second, so a single delay may be off by up to one
        // such unit.
        EXPECT_NEAR(frame.delayMs, c.delayMs, 10);
        total += frame.delayMs;
    }
    // The whole length gets the same 10 ms as a single frame, so rounding errors must not add up.
    // At 30 frames a second the table expects 30 * 33 = 990 ms, and a true second still passes.
    EXPECT_NEAR(total, c.frames * c.delayMs, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Sxrun, AnimationLength,
    testing::Values(
        Length{"gif_10fps_2s", "a.gif", "--fps 10 --max-seconds 2", 20, 100, {640, 480}},
        Length{"gif_25fps_half", "a.gif", "--fps 25 --max-seconds 1 --scale 0.5", 25, 40, {320, 240}},
        Length{"webp_30fps", "a.webp", "--fps 30 --max-seconds 1 --size 200x100", 30, 33, {200, 100}},
        Length{"webp_15fps_twice",
               "a.webp",
               "--fps 15 --max-seconds 0.8 --size 200x100 --scale 2",
               12,
               67,
               {400, 200}}),
    [](const testing::TestParamInfo<Length>& info) { return std::string(info.param.name); });

TEST_F(AnimationExport, PicturePenAtSpeed100HasMoved100PixelsAtOneSecond) {
    const fs::path program = Write("dot.SX", kMovingDot);
    for (const char* name : {"a.gif", "a.webp"}) {
        SCOPED_TRACE(name);
        for (int fps : {10, 25}) {
            std::optional<SX_ReadAnimation> read =
                Export(name, "--fps " + std::to_string(fps) + " --max-seconds 2", program);
            ASSERT_TRUE(read);
            // Guards the index below: frame number fps is read, so there must be at least fps + 1
            // frames. Two seconds at 10 a second give 20.
            ASSERT_GT(int(read->frames.size()), fps);
            // The start is measured in the first frame instead of being taken as the centre, so
            // the dot's own width cancels out of the difference.
            const int start = RedLeft(ToQImage(read->frames[0].image));
            ASSERT_GE(start, 0);
            // Frames count from 0, so frame number fps begins after fps delays, which is one
            // second: at 25 a second, frame 25 after 25 * 40 ms. The position is thus the same at
            // both rates.
            EXPECT_NEAR(RedLeft(ToQImage(read->frames[fps].image)) - start, 100, 1);
        }
    }
}

// The finished drawing of each example, as --png writes it, is the animation's last frame.
class AnimationEnd : public AnimationExport, public testing::WithParamInterface<const char*> {};

TEST_P(AnimationEnd, LastFrameIsThePngOfTheSameRun) {
    const fs::path program = fs::path(SX_TEST_SOURCE_DIR) / "examples" / GetParam();
    const fs::path png = m_dir / "d.png";
    for (const char* name : {"a.webp", "a.gif"}) {
        SCOPED_TRACE(name);
        const fs::path file = m_dir / name;
        // One run writes both the PNG and the animation, so the two files compared below come from
        // the same drawing.
        ASSERT_EQ(Sxrun("--max-seconds 60 --png " + Quote(png.string()) + " --" +
                            file.extension().string().substr(1) + " " + Quote(file.string()),
                        program),
                  0);
        std::optional<SX_ReadAnimation> read = ReadAnimationFile(file);
        ASSERT_TRUE(read);
        ASSERT_FALSE(read->frames.empty());
        // The PNG is brought to a format without alpha, as only the colour channels are compared.
        // A file that failed to load gives a null image, and the size check then stops the test
        // before a pixel is read.
        const QImage expected =
            QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
        const QImage last = ToQImage(read->frames.back().image);
        ASSERT_EQ(last.size(), expected.size());
        // A GIF holds 256 colours a frame: a drawing with more comes back quantised.
        int worst = 0;
        // Keeps the largest difference in any one channel, so a single wrong pixel counts as much
        // as many and cannot be averaged away.
        for (int y = 0; y < last.height(); ++y)
            for (int x = 0; x < last.width(); ++x) {
                const QRgb a = last.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // WebP has to match exactly, while GIF is allowed what the reduction to a palette costs.
        if (file.extension() == ".webp")
            EXPECT_EQ(worst, 0);
        else
            EXPECT_LE(worst, 32);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, AnimationEnd,
                         testing::Values("hello.SX", "house.SX", "spiral.SX", "flower.SX",
                                         "bouncing_ball.SX"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names take only letters, digits and underscores, so the name
                             // is cut at the dot: "hello.SX" becomes "hello".
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

struct Paced {
    const char* pace;
    int fps;
    int intervalMs; // between one side and the next
};

class AnimationPace : public AnimationExport, public testing::WithParamInterface<Paced> {};

// A square drawn one side a statement: at a pace each side appears one statement interval
// after the one before; at a drawing speed, one primitive interval.
TEST_P(AnimationPace, OneMoreSideEveryInterval) {
    const Paced c = GetParam();
    // The pen is up for the move to the first corner, so that move leaves no line; the four moves
    // after Down draw one side each.
    const fs::path program = Write("square.SX", "Up\n"
                                                "Goto -50, -50\n"
                                                "Down\n"
                                                "Goto 50, -50\n"
                                                "Goto 50, 50\n"
                                                "Goto -50, 50\n"
                                                "Goto -50, -50\n");
    std::optional<SX_ReadAnimation> read = Export(
        "a.gif", std::string("--pace ") + c.pace + " --fps " + std::to_string(c.fps) + " --max-seconds 20",
        program);
    ASSERT_TRUE(read);
    // Pixels in the middle of the sides, in the order they are drawn (the centre is 320, 240).
    const QPoint middles[] = {{320, 290}, {370, 240}, {320, 190}, {270, 240}};
    // Counts the sides drawn so far by looking for dark pixels at their middles. The program's y
    // runs upwards and the image's downwards, so the first side, at y = -50, is looked for in row
    // 240 + 50 = 290.
    auto sidesAt = [&](const QImage& frame) {
        int n = 0;
        for (const QPoint& p : middles)
            n += qGray(frame.pixel(p)) < 128;
        return n;
    };
    // Indexed by the number of sides, 0 to 4, hence five entries.
    std::vector<int> firstShown(5, -1); // time at which n sides show first
    int t = 0;
    for (const SX_ReadFrame& frame : read->frames) {
        const int n = sidesAt(ToQImage(frame.image));
        // Only the first frame with n sides sets the time. The frame's delay is added afterwards,
        // so t is the moment the frame appears, not when it ends.
        if (firstShown[n] < 0) firstShown[n] = t;
        t += frame.delayMs;
    }
    // A count that was skipped would leave -1 behind and spoil the differences below, so the test
    // stops here.
    for (int n = 1; n <= 4; ++n)
        ASSERT_GE(firstShown[n], 0) << n << " sides never show";
    // Starts at the second side, because the time of the first also depends on the statements
    // before it. A side can be seen only when a frame begins, so half a frame plus 10 ms is
    // allowed: 60 ms at 10 frames a second, 35 ms at 20.
    for (int n = 2; n <= 4; ++n)
        EXPECT_NEAR(firstShown[n] - firstShown[n - 1], c.intervalMs, 1000 / c.fps / 2 + 10) << n;
}

INSTANTIATE_TEST_SUITE_P(Sxrun, AnimationPace,
                         testing::Values(Paced{"slow", 10, 600}, Paced{"fast", 20, 150}, Paced{"2", 10, 500}),
                         [](const testing::TestParamInfo<Paced>& info) {
                             // The comparison goes through std::string to compare the text; two
                             // const char pointers would compare addresses.
                             return std::string(info.param.pace == std::string("2") ? "speed2"
                                                                                    : info.param.pace);
                         });

// A program that needs input. [reads] is the wording the error message must use for it, and an
// empty [script] leaves out the run that is expected to succeed.
struct Input {
    const char* name;
    const char* program;
    const char* reads;
    const char* script; // the options that script it
};

class AnimationInput : public AnimationExport, public testing::WithParamInterface<Input> {};

TEST_P(AnimationInput, RefusedUnlessScripted) {
    const Input c = GetParam();
    const fs::path program = Write("input.SX", c.program);
    const fs::path file = m_dir / "a.gif";
    std::string errors;
    EXPECT_EQ(Sxrun("--gif " + Quote(file.string()), program, &errors), 65);
    EXPECT_NE(errors.find("sxrun: cannot write " + file.string() + ": the program reads " + c.reads +
                          ", which is not scripted"),
              std::string::npos)
        << errors;
    // A refused export must not leave a file behind, not even an empty one. This has to be checked
    // before the scripted run writes to the same path.
    EXPECT_FALSE(fs::exists(file));
    if (*c.script) {
        // The same program and file as before, so the scripting options alone turn the refusal
        // into a success.
        EXPECT_EQ(Sxrun(std::string(c.script) + " --gif " + Quote(file.string()), program, &errors), 0)
            << errors;
        EXPECT_TRUE(ReadAnimationFile(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sxrun, AnimationInput,
    testing::Values(Input{"keyboard", "k = get_char(1)\nForward 10\n", "the keyboard", "--keys q"},
                    Input{"mouse", "m = mouse()\nForward 10\n", "the mouse", ""},
                    Input{"form", "a = form(\"Size\", [\"side\"])\nForward 10\n", "a form", "--form 50"}),
    [](const testing::TestParamInfo<Input>& info) { return std::string(info.param.name); });

// A program that never waits takes no time of its own: --timeout stops the export's run too,
// and the animation is the drawing where it stopped.
TEST_F(AnimationExport, TimeoutEndsTheAnimationWhereTheRunStopped) {
    // Repeat has no count here, so the program never ends by itself and only the time-out can stop
    // it.
    const fs::path program = Write("loop.SX", "Repeat\n  Forward 1\n  Right 1\n");
    const fs::path file = m_dir / "a.webp";
    EXPECT_EQ(Sxrun("--timeout 0.5 --webp " + Quote(file.string()), program), 2);
    std::optional<SX_ReadAnimation> read = ReadAnimationFile(file);
    ASSERT_TRUE(read);
    // No virtual time passes in the loop, so there is a single frame to hold the drawing.
    ASSERT_EQ(read->frames.size(), 1u);
    const QImage drawn = ToQImage(read->frames[0].image);
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked += drawn.pixel(x, y) != qRgb(255, 255, 255);
    // How far the loop gets in half a second depends on the machine, so the test asks only for a
    // clear amount of drawing and not for an exact picture.
    EXPECT_GT(inked, 100);
}

// The PNG export sets the standard: its status is checked against 73 and the two animation exports
// against the PNG's.
TEST_F(AnimationExport, IntoAFolderThatDoesNotExistFailsAsThePngDoes) {
    const fs::path program = Write("dot.SX", kMovingDot);
    const fs::path missing = m_dir / "missing";
    std::string pngErrors, gifErrors, webpErrors;
    const int png = Sxrun("--png " + Quote((missing / "a.png").string()), program, &pngErrors);
    // The length is limited because the dot would otherwise travel for 40 s.
    const int gif =
        Sxrun("--max-seconds 1 --gif " + Quote((missing / "a.gif").string()), program, &gifErrors);
    const int webp =
        Sxrun("--max-seconds 1 --webp " + Quote((missing / "a.webp").string()), program, &webpErrors);
    EXPECT_EQ(png, 73);
    EXPECT_EQ(gif, png);
    EXPECT_EQ(webp, png);
    // The whole of standard error is compared, so a further message beside this one would fail the
    // test too.
    EXPECT_EQ(gifErrors, "sxrun: cannot write " + (missing / "a.gif").string() + "\n");
    EXPECT_EQ(webpErrors, "sxrun: cannot write " + (missing / "a.webp").string() + "\n");
    EXPECT_EQ(pngErrors, "sxrun: cannot write " + (missing / "a.png").string() + "\n");
    // The failed exports must not have created the folder on the way.
    EXPECT_FALSE(fs::exists(missing));
}

} // namespace
