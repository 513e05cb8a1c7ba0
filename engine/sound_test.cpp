// The Sound statement: its errors, the halt of a waiting Sound without a name, and waits
// timed by the sound's own length on the run's clock and by the output still playing it.

#include "engine/sound.h"

#include "core/messages.h"
#include "engine/host_test_support.h"
#include "platform/test_wave.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

const std::string kFinished = "outcome: finished\n";

// The text passes through OneLine because a report keeps a message on a single line, with its line
// breaks spelled out as \n, as in kBetaHalt.
std::string RunError(int line, RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return "outcome: error\nmessage: " + OneLine(SX_Format(RunTimeErrorText(e), args)) +
           "\nline: " + std::to_string(line) + "\n";
}

// Each test gets a new session whose store holds three sounds, so clock readings and recorded
// plays start afresh. Test waves take 8 bytes per millisecond plus a 44-byte header: 250 ms gives
// 2044 bytes and 10 ms gives 124, the sizes the play records show.
class SoundStatement : public testing::Test {
protected:
    SoundStatement() {
        PutSound(m_session.env.sounds, "beep", TestWaveOfMs(250)); // 2044 bytes
        PutSound(m_session.env.sounds, " pad ", TestWaveOfMs(10));
        // Too short to carry a WAV header, so its length counts as 0.
        PutSound(m_session.env.sounds, "junk", {1, 2, 3});
    }
    SX_HostTestSession m_session;
};

struct SoundCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string program;
    std::string report;
};

class SoundErrors : public SoundStatement, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundErrors, Report) {
    EXPECT_EQ(m_session.Run(GetParam().program), GetParam().report);
    EXPECT_TRUE(m_session.host.asked.empty()) << "nothing played";
}

const std::string kBetaHalt =
    "outcome: halted\nmessage: BETA LIMIT\\n\\nThis version of Scribbix cannot wait for a "
    "sound to finish playing.  Please refer to the Beta release notes.\nline: 1\n";

// The option is compared as a number before it is converted, so 0.5 is refused rather than cut to
// 0. A blank name halts the run only when the option is 1 or left out; with 0 or 2 the statement
// does nothing.
INSTANTIATE_TEST_SUITE_P(
    Statement, SoundErrors,
    testing::Values(
        SoundCase{"missing_sound_named", "Sound \"boing\"\n", RunError(1, RunErr::NoSuchSound, {"boing"})},
        SoundCase{"name_not_trimmed", "Sound \"beep \", 0\n", RunError(1, RunErr::NoSuchSound, {"beep "})},
        SoundCase{"option_3", "Sound \"beep\", 3\n", RunError(1, RunErr::WaitOption)},
        SoundCase{"option_not_whole", "Sound \"beep\", 0.5\n", RunError(1, RunErr::WaitOption)},
        SoundCase{"option_negative", "Sound \"beep\", -1\n", RunError(1, RunErr::WaitOption)},
        SoundCase{"empty_name_waiting", "Sound \"\"\nx = 1\n", kBetaHalt},
        SoundCase{"blank_name_waiting", "Sound \" \t \", 1\n", kBetaHalt},
        SoundCase{"blank_name_no_wait", "Sound \" \", 0\nSound \"\", 2\nx = 1\n", kFinished + "x = 1\n"}),
    [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

TEST_F(SoundStatement, WaitsForTheSoundsLength) {
    EXPECT_EQ(m_session.Run("Sound \"beep\"\na = seconds()\nSound \"beep\", 1\nb = seconds()\n"
                            "Sound \"beep\", 0\nSound \"beep\", 2\nc = seconds()\n"),
              kFinished + "a = 0.25\nb = 0.5\nc = 0.5\n");
    EXPECT_EQ(m_session.host.asked,
              (Strings{"play 2044 once", "play 2044 once", "play 2044 once", "play 2044 forever"}));
}

// Up to 250 ms the wait sleeps in steps of 10 ms, then it asks the host every 5 ms, so it meets
// the end at exactly 310.
TEST_F(SoundStatement, AWaitingSoundWaitsUntilItIsHeard) {
    // The output plays the sound 60 ms later than the clock says: its end is heard at 310 ms.
    m_session.host.audible = [&] { return m_session.clock.NowMs() < 310; };
    EXPECT_EQ(m_session.Run("Sound \"beep\"\na = seconds()\nSound \"beep\", 0\nb = seconds()\n"),
              kFinished + "a = 0.31\nb = 0.31\n")
        << "only a waiting sound waits";
}

// The bound is added to the sound's length: 250 + 2000 ms gives 2.25 s.
TEST_F(SoundStatement, AStuckOutputHoldsTheRunTwoSecondsAtMost) {
    m_session.host.audible = [] { return true; };
    EXPECT_EQ(m_session.Run("Sound \"beep\"\na = seconds()\n"), kFinished + "a = 2.25\n");
}

TEST_F(SoundStatement, AStopEndsTheWaitForTheOutput) {
    m_session.host.audible = [] { return true; };
    m_session.clock.onSleep = [&](int64_t now) {
        // By 400 ms the length has passed, so the stop arrives while the wait is polling the host.
        // The 5 ms polls counted from 250 land on 400 exactly, which the equality test needs.
        if (now == 400) (void)m_session.host.run->requests.Post({UiRequestKind::Stop, nullptr});
    };
    EXPECT_EQ(m_session.Run("Sound \"beep\"\nx = 1\n"), "outcome: stopped\n");
    EXPECT_LE(m_session.clock.NowMs(), 410);
}

// The 10 ms all come from the padded name, as the junk sound is still handed to the host but adds
// no wait.
TEST_F(SoundStatement, NamesAreExactAndUnplayableSoundsRaiseNothing) {
    EXPECT_EQ(m_session.Run("Sound \" pad \"\nSound \"junk\"\na = seconds()\n"), kFinished + "a = 0.01\n");
    EXPECT_EQ(m_session.host.asked, (Strings{"play 124 once", "play 3 once"}));
}

TEST_F(SoundStatement, AStopEndsTheWait) {
    // Posted while the play is being asked for, so the request is already pending when the wait
    // begins and is served before its first sleep.
    m_session.host.onPlay = [&] { (void)m_session.host.run->requests.Post({UiRequestKind::Stop, nullptr}); };
    EXPECT_EQ(m_session.Run("Sound \"beep\"\nx = 1\n"), "outcome: stopped\n");
    EXPECT_LE(m_session.clock.NowMs(), 10);
}

TEST_F(SoundStatement, APrintRunPlaysNothing) {
    EXPECT_EQ(m_session.Run("Sound \"boing\"\n"), RunError(1, RunErr::NoSuchSound, {"boing"}))
        << "a window run";
    // A print run skips the statement after its wait option is checked.
    SX_RunState run(m_session.env, m_session.host, m_session.clock, m_session.prefs);
    // Must be set before the statements run: DoSound tests it after reading the option but before
    // looking up the name.
    run.noDelay = true;
    auto program = MakeProgram(m_session.env, std::string("/virtual/p.SX"),
                               "Sound \"boing\"\nSound \"beep\", 7\n", true);
    std::unique_ptr<SX_Program> startup;
    RunProgramStatements(run, *program, startup);
    // An error about the option, not about the missing sound, shows that the first statement was
    // passed over without a lookup.
    EXPECT_EQ(run.errorMessage, RunTimeErrorText(RunErr::WaitOption));
    EXPECT_TRUE(m_session.host.asked.empty());
}

} // namespace
