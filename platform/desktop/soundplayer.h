#pragma once
// SX_SoundPlayer: plays whole WAV files held in memory, one at a time, through Qt Multimedia.
//
// The player lives on a thread that runs an event loop (the user-interface thread) and plays
// there. Play and Stop may be called from any thread: they copy what they need and post the
// work, so a caller never waits for the player's thread. PCM files (8, 16, 24 or 32 bits, or
// 32-bit float) play; any other file, and a machine without an audio output, plays nothing
// and reports nothing.
//
// A sound that plays once plays to its last sample: when the output has taken every sample,
// the player keeps it open until what it still buffers has been heard, within a bound, so a
// stuck device cannot keep a sound alive. Only a new sound or Stop ends one early.

#include "platform/desktop/postqueue.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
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

    // From any thread: the sound asked for last may still be heard. True from Play until it has
    // been heard to its end, was ended, or turned out unplayable; a repeating sound stays
    // audible until it is ended.
    bool Audible() const;

    // On the player's thread: a sound is being played.
    bool IsPlaying() const;

private:
    void PlayNow(const QByteArray& wave, Repeat repeat, uint64_t ticket);
    // Opens a sink for [wave] and starts it; false when it cannot play.
    bool StartSink(const QByteArray& wave, Repeat repeat);
    void StopNow();
    // The output has taken every sample of a sound that plays once: wait for it to be heard.
    void BeginDrain();
    void CheckDrained();
    void MarkDone(uint64_t ticket);

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<SX_SampleSource> m_source;
    uint64_t m_ticket = 0;   // the Play that m_sink plays
    int64_t m_lengthUs = 0;  // the samples' play time
    QTimer m_drainPoll;      // while draining
    QElapsedTimer m_drained; // since the output took the last sample
    // Plays asked for and plays over, counted from the first; Audible compares them.
    std::atomic<uint64_t> m_asked{0};
    std::atomic<uint64_t> m_done{0};
    // Play and Stop from any thread, in order; last, so that what is queued goes first.
    SX_PostQueue m_calls{this};
};
