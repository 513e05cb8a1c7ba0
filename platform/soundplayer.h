#pragma once
// SX_SoundPlayer: plays whole WAV files held in memory, one at a time, through Qt Multimedia.
//
// The player lives on a thread that runs an event loop (the user-interface thread) and plays
// there. Play and Stop may be called from any thread: they copy what they need and post the
// work, so a caller never waits for the player's thread. PCM files (8, 16, 24 or 32 bits, or
// 32-bit float) play; any other file, and a machine without an audio output, plays nothing
// and reports nothing.

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <span>

class QAudioSink;
class SX_SampleSource;

class SX_SoundPlayer final : public QObject {
public:
    enum class Repeat { Once, Forever };

    explicit SX_SoundPlayer(QObject* parent = nullptr);
    ~SX_SoundPlayer() override;

    // Has [wave] (a whole WAV file, copied) played, ending the sound that plays.
    void Play(std::span<const uint8_t> wave, Repeat repeat);
    // Ends the sound that plays, if any.
    void Stop();

    // On the player's thread: a sound is being played.
    bool IsPlaying() const;

private:
    void PlayNow(const QByteArray& wave, Repeat repeat);
    void StopNow();

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<SX_SampleSource> m_source;
};
