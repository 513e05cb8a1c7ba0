/*
 * Sends command strings to mci() from small programs and compares the printed variables, the
 * requests that reached the sound host and the clock. The fixture fills a folder with files that
 * can be opened, parsed or neither, and Run puts the folder's path into the program before the
 * session runs it. One parameterised test checks single commands by their reply; the others follow
 * a device through play, stop and close, or post a Stop in the middle of a statement. Host hooks
 * and preferences must be set before Run, because the program runs inside that call.
 */
#include "builtins/builtin_test.h"
#include "core/test_files.h"
#include "engine/host_test_support.h"
#include "engine/sound.h"
#include "platform/test_wave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using Strings = std::vector<std::string>;

// mci() over wave files in a folder of their own; "@" in a program stands for that folder,
// which holds "s.wav" (250 ms) and "not a wave.txt".
class Mci : public testing::Test {
protected:
    Mci() {
        std::vector<uint8_t> wave = TestWaveOfMs(250);
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a program can open it.
        std::ofstream(Path("s.wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
        // Readable but no wave, so that the refusal comes from parsing (code 5) and not from
        // opening (code 4).
        std::ofstream(Path("not a wave.txt"), std::ios::binary) << "RIFF....TEXT";
        ::mkfifo(Path("pipe").c_str(), 0600);
        PutSound(m_session.env.sounds, "beep", TestWaveOfMs(100));
    }
    std::string Path(const std::string& name) const { return m_dir.path() + "/" + name; }
    std::string Run(std::string text) {
        // Each search starts again at the front, so the folder's own path must hold no "@".
        for (size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, m_dir.path());
        return m_session.Run(text);
    }

    // Declared before the session, so it is destroyed after it.
    sxtest::TempDir m_dir;
    SX_HostTestSession m_session;
};

// status() gives the mode and the position of the device "s".
const std::string kStatus = "Function status()\n  Local m, p\n  m = mci(\"status s mode\")\n"
                            "  p = mci(\"status s position\")\n  Return m[2] . \" \" . p[2]\n";

// The name becomes part of the test's name, so it must be unique and keep to letters, digits and
// underscores. The command is pasted into a string literal of the program, which is why its double
// quotes carry an extra backslash.
struct MciCase {
    const char* name;
    std::string command;
    std::string reply;
};

class MciReplies : public Mci, public testing::WithParamInterface<MciCase> {};

// Both replies go to r, so only the second one, to the command under test, is printed.
TEST_P(MciReplies, ToOneCommand) {
    // A device is open under "s" when the command is sent.
    std::string text =
        "r = mci(\"open @/s.wav type waveaudio alias s\")\nr = mci(\"" + GetParam().command + "\")\n";
    EXPECT_EQ(Run(text), kFinished + "r = " + GetParam().reply + "\n");
}

// "play s from 0" splits into four words, one more than play takes, hence code 3. The cdaudio type
// is refused while the options are read, before its alias is seen.
INSTANTIATE_TEST_SUITE_P(
    Commands, MciReplies,
    testing::Values(
        MciCase{"length", "status s length", "[0, \"\", 250]"},
        MciCase{"words_in_any_case", "STATUS S Mode", "[0, \"\", \"stopped\"]"},
        MciCase{"unknown_command", "eject s", "[1, \"the command is not recognized\"]"},
        MciCase{"empty_command", "", "[1, \"the command is not recognized\"]"},
        MciCase{"unknown_alias", "play t", "[8, \"no device is open under that name\"]"},
        MciCase{"missing_alias", "play", "[2, \"the command is missing a word\"]"},
        MciCase{"play_option_unknown", "play s from 0", "[3, \"a word of the command is not understood\"]"},
        MciCase{"status_item_unknown", "status s volume",
                "[9, \"the status item is not recognized; use mode, length or position\"]"},
        MciCase{"alias_in_use", "open @/s.wav alias s", "[7, \"the alias is already in use\"]"},
        MciCase{"missing_file", "open @/none.wav alias t", "[4, \"the file cannot be opened\"]"},
        MciCase{"folder", "open @ alias t", "[4, \"the file cannot be opened\"]"},
        MciCase{"device", "open /dev/zero alias t", "[4, \"the file cannot be opened\"]"},
        MciCase{"pipe_without_writer", "open @/pipe alias t", "[4, \"the file cannot be opened\"]"},
        MciCase{"quoted_name_not_a_wave", "open \\\"@/not a wave.txt\\\" alias t",
                "[5, \"the file is not a wave file\"]"},
        MciCase{"open_quote", "open \\\"@/s.wav alias t", "[10, \"a double quote is not closed\"]"},
        MciCase{"other_device_type", "open @/s.wav type cdaudio alias t",
                "[6, \"only the waveaudio device type is supported\"]"},
        MciCase{"open_without_alias", "open @/s.wav", "[2, \"the command is missing a word\"]"},
        MciCase{"close_all_then_status", "close all", "[0, \"\"]"}),
    [](const testing::TestParamInfo<MciCase>& info) { return std::string(info.param.name); });

// Stopped at 100 ms, the device still reports 100 after another 0.1 s pause. The waiting play then
// starts at 0.2 s and takes the whole 250 ms, so w is 0.25.
TEST_F(Mci, PlayStopAndStatusFollowTheClock) {
    EXPECT_EQ(
        Run(kStatus + "r = mci(\"open @/s.wav alias s\")\nr = mci(\"play s\")\nPause 0.1\na = status()\n"
                      "r = mci(\"stop s\")\nPause 0.1\nb = status()\n"
                      "t = seconds()\nr = mci(\"play s wait\")\nw = seconds() - t\nc = status()\n"
                      "r = mci(\"close s\")\nd = mci(\"status s mode\")\n"),
        kFinished + "a = \"playing 100\"\nb = \"stopped 100\"\nc = \"stopped 250\"\n"
                    "d = [8, \"no device is open under that name\"]\nr = [0, \"\"]\nt = 0.2\nw = 0.25\n");
    // The final close adds no second stop, since the waited play had already ended.
    EXPECT_EQ(m_session.host.asked, (Strings{"play 2044 once", "stop", "play 2044 once"}));
}

TEST_F(Mci, AWaitingPlayWaitsUntilHeardAndStatusKeepsToTheClock) {
    // The host stays audible 80 ms past the wave's 250, so the wait ends at 0.33 s while the
    // position stays at the wave's length.
    m_session.host.audible = [&] { return m_session.clock.NowMs() < 330; };
    EXPECT_EQ(Run(kStatus + "r = mci(\"open @/s.wav alias s\")\nr = mci(\"play s wait\")\nw = seconds()\n"
                            "c = status()\n"),
              kFinished + "c = \"stopped 250\"\nr = [0, \"\"]\nw = 0.33\n");
}

TEST_F(Mci, TheSoundStatementTakesTheChannel) {
    EXPECT_EQ(Run(kStatus +
                  "r = mci(\"open @/s.wav alias s\")\nr = mci(\"play s\")\nPause 0.05\nSound \"beep\", 0\n"
                  "a = status()\nr = mci(\"close all\")\n"),
              kFinished + "a = \"stopped 50\"\nr = [0, \"\"]\n");
    // The Sound statement's sound has an empty owner, which "close all" checks before it stops the
    // channel.
    EXPECT_EQ(m_session.host.asked, (Strings{"play 2044 once", "play 844 once"}))
        << "closing leaves the Sound's sound";
}

TEST_F(Mci, ASoundOverWhatTheBudgetLeavesIsRefusedUnread) {
    m_session.prefs.memoryLimitMB = 16;
    // 64 MiB against a limit of 16 MB; the small file opened afterwards in the same run must still
    // fit.
    const std::string big = sxtest::MakeRefused(sxtest::RefusedKind::OverLimit, Path("big.wav"), 64 << 20);
    ASSERT_FALSE(big.empty());
    EXPECT_EQ(Run("r = mci(\"open @/big.wav alias b\")\ns = mci(\"open @/s.wav alias s\")\n"),
              kFinished + "r = [11, \"the file is too large for the memory limit\"]\ns = [0, \"\"]\n");
}

TEST_F(Mci, AStopReachesTheRunWhileTheFileIsRead) {
    // Stop is pressed while the file dialog is up: the same statement goes on to read the file,
    // and the read serves the request.
    m_session.host.fileAnswer = Path("s.wav");
    m_session.host.onFileDialog = [&] {
        (void)m_session.host.run->requests.Post({UiRequestKind::Stop, nullptr});
    };
    // Neither r nor x is printed: the stop ends the run before mci() can answer.
    EXPECT_EQ(Run("r = mci(\"open \" . getFileName(\"Sound\", 1) . \" alias s\")\nx = 1\n"),
              "outcome: stopped\n");
}

TEST_F(Mci, AStopEndsAWaitingPlay) {
    m_session.host.onPlay = [&] { (void)m_session.host.run->requests.Post({UiRequestKind::Stop, nullptr}); };
    // The r shown is the reply to open; the stopped play never assigns its own.
    EXPECT_EQ(Run("r = mci(\"open @/s.wav alias s\")\nr = mci(\"play s wait\")\nx = 1\n"),
              "outcome: stopped\nr = [0, \"\"]\n");
    // Shows that the wait was cut short, not that the stop was served after it.
    EXPECT_LT(m_session.clock.NowMs(), 250);
}

} // namespace
