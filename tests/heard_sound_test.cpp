// What a listener hears: sounds played through the player into a private sound server's silent
// sink, recorded from that sink and measured. A sound plays to its last sample, alone and
// looping, through the Sound statement and through mci(); Stop cuts it at once.
//
// Where no sound server can start, every test skips and says why.

#include "builtins/commands.h"
#include "engine/report.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/desktop/soundplayer.h"
#include "runhost/runthread.h"
#include "tests/audio_capture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// How far a heard tone may be from its length in the file, and Stop from silence.
constexpr double kToleranceMs = 20;
constexpr double kStopBoundMs = 100;
// Every wait for something to be heard ends after this, heard or not.
constexpr auto kHearingBound = 10s;
// Recorded after a sound ends, so a late end would still be heard.
constexpr auto kAfterSound = 400ms;

constexpr double kLow = 440, kHigh = 660;
constexpr double kFrequencies[] = {kLow, kHigh};
constexpr SX_ToneSpec kTwoTones[] = {{kLow, 500}, {kHigh, 500}};
constexpr SX_ToneSpec kLongTone[] = {{kLow, 3000}};

// The server starts before the application, so the application's sound goes to it.
class HearingEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            m_runtimeDir = std::make_unique<QTemporaryDir>();
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir->path()));
        }
        s_capture = std::make_unique<SX_AudioCapture>();
        if (!s_capture->StartServer(&s_whyNot)) s_capture.reset();
        m_app = std::make_unique<QCoreApplication>(s_argc, s_argv);
    }
    void TearDown() override {
        m_app.reset();
        s_capture.reset();
    }

    static inline std::unique_ptr<SX_AudioCapture> s_capture;
    static inline std::string s_whyNot;

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "heard_sound_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    std::unique_ptr<QCoreApplication> m_app;
};

[[maybe_unused]] testing::Environment* const s_environment =
    testing::AddGlobalTestEnvironment(new HearingEnvironment);

// Runs the event loop (the player's thread) until [condition] holds or the bound passes.
template <typename Condition>
bool PumpUntil(Condition condition, std::chrono::milliseconds bound = kHearingBound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void PumpFor(std::chrono::milliseconds time) {
    PumpUntil([] { return false; }, time);
}

std::string Describe(const std::vector<SX_HeardTone>& tones) {
    std::string text;
    for (const SX_HeardTone& t : tones)
        text += std::to_string(int(t.hz)) + " Hz from " + std::to_string(t.startMs) + " ms for " +
                std::to_string(t.lengthMs()) + " ms; ";
    return text.empty() ? "nothing heard" : text;
}

// Both tones of kTwoTones heard whole, one right after the other.
void ExpectBothTonesWhole(const std::vector<SX_HeardTone>& tones) {
    ASSERT_EQ(tones.size(), 2u) << Describe(tones);
    EXPECT_EQ(tones[0].hz, kLow) << Describe(tones);
    EXPECT_EQ(tones[1].hz, kHigh) << Describe(tones);
    EXPECT_NEAR(tones[0].lengthMs(), 500, kToleranceMs) << Describe(tones);
    EXPECT_NEAR(tones[1].lengthMs(), 500, kToleranceMs) << Describe(tones);
    EXPECT_NEAR(tones[1].startMs, tones[0].endMs, 3) << "a gap between the tones: " << Describe(tones);
}

class HeardSound : public testing::Test {
protected:
    void SetUp() override {
        m_capture = HearingEnvironment::s_capture.get();
        if (!m_capture) GTEST_SKIP() << HearingEnvironment::s_whyNot;
        std::string why;
        if (!m_capture->StartRecording(&why)) GTEST_SKIP() << why;
    }
    void TearDown() override {
        if (m_capture) m_capture->StopRecording();
    }
    // Ends the recording a little after the sound and finds its tones.
    std::vector<SX_HeardTone> Heard() {
        PumpFor(kAfterSound);
        m_recording = m_capture->StopRecording();
        return HeardTones(m_recording, kFrequencies);
    }
    double MsOfFrames(size_t frames) const { return frames * 1000.0 / kCaptureRate; }

    SX_AudioCapture* m_capture = nullptr;
    std::vector<int16_t> m_recording;
};

TEST_F(HeardSound, ThePlayerPlaysASoundToItsLastSample) {
    SX_SoundPlayer player;
    player.Play(ToneWave(kTwoTones), SX_SoundPlayer::Repeat::Once);
    EXPECT_TRUE(player.Audible());
    ASSERT_TRUE(PumpUntil([&] { return !player.Audible(); })) << "the sound never ends";
    const double overMs = MsOfFrames(m_capture->FramesRecorded());
    const std::vector<SX_HeardTone> tones = Heard();
    ExpectBothTonesWhole(tones);
    // The recording runs a few milliseconds behind what the sink plays.
    if (!tones.empty()) {
        EXPECT_GE(overMs + 30, tones.back().endMs) << "over before it was heard";
    }
}

TEST_F(HeardSound, ALoopingSoundLoopsWithoutAGapOrACut) {
    SX_SoundPlayer player;
    player.Play(ToneWave(kTwoTones), SX_SoundPlayer::Repeat::Forever);
    const size_t from = m_capture->FramesRecorded();
    // Five tones and a bit: the first four whole ones are measured.
    PumpUntil([&] { return m_capture->FramesRecorded() > from + kCaptureRate * 2700 / 1000; });
    player.Stop();
    const std::vector<SX_HeardTone> tones = Heard();
    EXPECT_FALSE(player.Audible());
    ASSERT_GE(tones.size(), 5u) << Describe(tones);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tones[i].hz, i % 2 ? kHigh : kLow) << i << ": " << Describe(tones);
        EXPECT_NEAR(tones[i].lengthMs(), 500, kToleranceMs) << i << ": " << Describe(tones);
        EXPECT_NEAR(tones[i + 1].startMs, tones[i].endMs, 3) << i << ": a gap: " << Describe(tones);
    }
}

// Programs run on the run thread with a host that plays through the player; the test's thread
// is the user-interface thread.
class HeardRun : public HeardSound {
protected:
    class PlayingHost final : public SX_RunHost {
    public:
        explicit PlayingHost(SX_SoundPlayer& player) : m_player(player) {}
        void ShowCompileError(const std::string&, const SX_SourceRange&) override {}
        void ShowRunError(RunErrorKind, const std::string&, const SX_SourceRange&) override {}
        void ShowSource(const SX_SourceRange&) override {}
        void OnPaused(SX_Event& resume) override { resume.Set(); }
        void OnResumed() override {}
        void PlaySound(std::span<const uint8_t> wave, SoundRepeat repeat) override {
            m_player.Play(wave, repeat == SoundRepeat::Forever ? SX_SoundPlayer::Repeat::Forever
                                                               : SX_SoundPlayer::Repeat::Once);
        }
        void StopSound() override { m_player.Stop(); }
        bool SoundAudible() override { return m_player.Audible(); }

    private:
        SX_SoundPlayer& m_player;
    };

    HeardRun() : m_thread(m_env, m_clock, m_prefs) {
        PutSound(m_env.sounds, "tones", ToneWave(kTwoTones));
        PutSound(m_env.sounds, "long", ToneWave(kLongTone));
        m_thread.Start();
    }
    ~HeardRun() override { m_thread.StopRunThread(); }

    void Start(const std::string& text) {
        m_program = MakeProgram(m_env, std::string("/virtual/prog.SX"), text, true);
        ASSERT_EQ(m_program->status, ProgramStatus::Good) << text;
        m_request.program = m_program.get();
        m_request.host = &m_host;
        m_thread.PostRun(m_request);
    }
    // Waits for the run while the player plays; its report.
    std::string Finish() {
        EXPECT_TRUE(PumpUntil([&] { return m_request.done.load(); })) << "the run never ends";
        int status = 0;
        std::string report = RunReport(m_request.result, "/virtual/prog.SX", ReportVariables::Yes, &status);
        m_thread.ReleaseRun(m_request);
        return report;
    }

    SX_Environment m_env{TheCmdTable()};
    SX_RealClock m_clock;
    SX_Preferences m_prefs;
    SX_SoundPlayer m_player;
    PlayingHost m_host{m_player};
    SX_RunThread m_thread;
    std::unique_ptr<SX_Program> m_program;
    SX_RunRequest m_request;
};

// The run ends right after the sound, which ends whatever still plays: a wait that returned
// before the sound was heard would cut its end.
TEST_F(HeardRun, AWaitingSoundIsHeardWholeBeforeTheRunGoesOn) {
    Start("Sound \"tones\"\n");
    EXPECT_EQ(Finish(), "outcome: finished\n");
    ExpectBothTonesWhole(Heard());
}

TEST_F(HeardRun, AWaitingMciPlayIsHeardWhole) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/tones.wav";
    const std::vector<uint8_t> wave = ToneWave(kTwoTones);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    Start("r = mci(\"open \\\"" + path +
          "\\\" alias t\")\nr = mci(\"play t wait\")\n"
          "m = mci(\"status t mode\")\np = mci(\"status t position\")\n");
    EXPECT_EQ(Finish(),
              "outcome: finished\nm = [0, \"\", \"stopped\"]\np = [0, \"\", 1000]\nr = [0, \"\"]\n");
    ExpectBothTonesWhole(Heard());
}

TEST_F(HeardRun, StopCutsAWaitingSoundAtOnce) {
    Start("Sound \"long\"\n");
    // Once the tone has been heard for a while, the user stops the run.
    ASSERT_TRUE(PumpUntil([&] {
        return !HeardTones(m_capture->LastFrames(kCaptureRate / 10), kFrequencies).empty();
    })) << "the sound never starts";
    PumpFor(300ms);
    const double stopMs = MsOfFrames(m_capture->FramesRecorded());
    EXPECT_TRUE(m_thread.StopRun());
    EXPECT_EQ(Finish(), "outcome: stopped\n");
    const std::vector<SX_HeardTone> tones = Heard();
    ASSERT_EQ(tones.size(), 1u) << Describe(tones);
    EXPECT_LT(tones[0].lengthMs(), 2000) << Describe(tones);
    EXPECT_LE(tones[0].endMs - stopMs, kStopBoundMs) << Describe(tones);
}

} // namespace
