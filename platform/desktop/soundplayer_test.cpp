/*
 * Drives the player from the test's own thread, where it lives but no event loop runs, so posted
 * calls take effect only when ProcessEvents pumps them. IsPlaying is thus read before pumping to
 * show that work is still waiting, and after it to see the outcome. The checks look at the
 * player's state, not at the sound.
 */
#include "platform/desktop/soundplayer.h"

#include "platform/test_wave.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <thread>

namespace {

void ProcessEvents() {
    QCoreApplication::processEvents();
}

bool HasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

TEST(SoundPlayer, PlayFromAnotherThreadReturnsWithoutWaiting) {
    SX_SoundPlayer player;
    std::vector<uint8_t> wave = TestWaveOfMs(300);
    // This thread runs no event loop while the other one calls: a waiting Play would hang.
    std::thread runThread([&] { player.Play(wave, SX_SoundPlayer::Repeat::Forever); });
    runThread.join();
    EXPECT_FALSE(player.IsPlaying()) << "the work waits for the player's thread";
    ProcessEvents();
    // Without an audio output nothing plays, so the expected answer depends on the machine.
    EXPECT_EQ(player.IsPlaying(), HasAudioOutput());
    player.Stop();
    ProcessEvents();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(SoundPlayer, FilesItCannotPlayPlayNothing) {
    SX_TestWave adpcm;
    adpcm.formatTag = 2;
    adpcm.bitsPerSample = 4;
    adpcm.byteRate = 4000;
    adpcm.samples.assign(400, 0);
    SX_TestWave twelveBits;
    twelveBits.bitsPerSample = 12;
    twelveBits.samples.assign(300, 0);
    SX_TestWave noSamples;
    const std::vector<std::vector<uint8_t>> files = {
        adpcm.Bytes(), twelveBits.Bytes(), noSamples.Bytes(), {1, 2, 3}, {}};
    SX_SoundPlayer player;
    for (const std::vector<uint8_t>& file : files) {
        player.Play(file, SX_SoundPlayer::Repeat::Once);
        // Without this, IsPlaying would be false merely because the work is still queued.
        ProcessEvents();
        EXPECT_FALSE(player.IsPlaying()) << file.size() << " bytes";
    }
}

TEST(SoundPlayer, GoesWithWorkStillPending) {
    {
        SX_SoundPlayer player;
        player.Play(TestWaveOfMs(100), SX_SoundPlayer::Repeat::Once);
        player.Stop();
    }
    // Runs whatever the destroyed player might have left queued; reaching the next line is the
    // check.
    ProcessEvents();
    SUCCEED() << "the posted work went with the player";
}

} // namespace
