// Sound output: the RIFF header says how to read the samples, and a QAudioSink pulls them from
// a source that can start over at its end.
//
// The sink turns idle as soon as it has taken the last sample, while the output still buffers
// the end of the sound; stopping it then would cut that end. So a sound that plays once drains:
// it stays open until the sink has processed the whole sound and at least its buffer's play
// time has passed, or until a bound past that, for a device that never reports its progress.

#include "platform/desktop/soundplayer.h"

#include "platform/wave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <optional>

// The samples of one sound, read in a circle when it repeats.
class SX_SampleSource final : public QIODevice {
public:
    SX_SampleSource(QByteArray samples, bool repeats) : m_samples(std::move(samples)), m_repeats(repeats) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return (m_repeats ? m_samples.size() : m_samples.size() - m_at) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 done = 0;
        while (done < maxSize && !m_samples.isEmpty()) {
            if (m_at == m_samples.size()) {
                if (!m_repeats) break;
                m_at = 0;
            }
            qint64 n = std::min(maxSize - done, m_samples.size() - m_at);
            std::copy_n(m_samples.constData() + m_at, n, data + done);
            m_at += n;
            done += n;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_samples;
    qint64 m_at = 0;
    bool m_repeats;
};

namespace {

constexpr uint16_t kBits8 = 8, kBits16 = 16, kBits24 = 24, kBits32 = 32;

// How often a draining sound looks whether it has been heard.
constexpr int kDrainPollMs = 5;
// A draining sound ends at the latest this long after its buffer should have played out.
constexpr int64_t kDrainSlackUs = 250'000;

// The sink's format for [info] and its samples as the sink takes them (24-bit samples widen
// to 32 bits); nothing for a file the sink cannot play.
std::optional<QAudioFormat> SinkFormat(const SX_WaveInfo& info, std::span<const uint8_t> wave,
                                       QByteArray* samples) {
    if (info.channels == 0 || info.sampleRate == 0) return std::nullopt;
    QAudioFormat format;
    format.setChannelCount(info.channels);
    format.setSampleRate(int(info.sampleRate));
    auto data = wave.subspan(info.dataOffset, info.dataSize);
    if (info.formatTag == kWavePcm && info.bitsPerSample == kBits24) {
        format.setSampleFormat(QAudioFormat::Int32);
        samples->reserve(qsizetype(data.size() / 3 * 4));
        for (size_t i = 0; i + 3 <= data.size(); i += 3) {
            const char widened[4] = {0, char(data[i]), char(data[i + 1]), char(data[i + 2])};
            samples->append(widened, 4);
        }
        return format;
    }
    if (info.formatTag == kWavePcm && info.bitsPerSample == kBits8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (info.formatTag == kWavePcm && info.bitsPerSample == kBits16)
        format.setSampleFormat(QAudioFormat::Int16);
    else if (info.formatTag == kWavePcm && info.bitsPerSample == kBits32)
        format.setSampleFormat(QAudioFormat::Int32);
    else if (info.formatTag == kWaveFloat && info.bitsPerSample == kBits32)
        format.setSampleFormat(QAudioFormat::Float);
    else
        return std::nullopt;
    *samples = QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    return format;
}

// The play time of [bytes] of samples in [format].
int64_t PlayTimeUs(const QAudioFormat& format, qint64 bytes) {
    const int64_t frames = bytes / std::max(1, format.bytesPerFrame());
    return frames * 1'000'000 / std::max(1, format.sampleRate());
}

} // namespace

SX_SoundPlayer::SX_SoundPlayer(QObject* parent) : QObject(parent) {
    m_drainPoll.setInterval(kDrainPollMs);
    connect(&m_drainPoll, &QTimer::timeout, this, &SX_SoundPlayer::CheckDrained);
}

SX_SoundPlayer::~SX_SoundPlayer() {
    StopNow();
}

void SX_SoundPlayer::Play(std::span<const uint8_t> wave, Repeat repeat) {
    QByteArray copy(reinterpret_cast<const char*>(wave.data()), qsizetype(wave.size()));
    const uint64_t ticket = m_asked.fetch_add(1) + 1;
    // Queued even on the player's own thread, so the order of Play and Stop is kept.
    m_calls.Post([this, copy, repeat, ticket] { PlayNow(copy, repeat, ticket); });
}

void SX_SoundPlayer::Stop() {
    m_calls.Post([this] { StopNow(); });
}

bool SX_SoundPlayer::Audible() const {
    return m_done.load() < m_asked.load();
}

bool SX_SoundPlayer::IsPlaying() const {
    return m_sink && m_sink->state() != QAudio::StoppedState;
}

void SX_SoundPlayer::PlayNow(const QByteArray& wave, Repeat repeat, uint64_t ticket) {
    StopNow();
    // Whatever cannot play is over at once.
    if (!StartSink(wave, repeat)) {
        MarkDone(ticket);
        return;
    }
    m_ticket = ticket;
}

bool SX_SoundPlayer::StartSink(const QByteArray& wave, Repeat repeat) {
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(wave.constData()), size_t(wave.size()));
    std::optional<SX_WaveInfo> info = ParseWave(bytes);
    if (!info) return false;
    QByteArray samples;
    std::optional<QAudioFormat> format = SinkFormat(*info, bytes, &samples);
    if (!format || samples.isEmpty()) return false;
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(*format)) return false;
    m_lengthUs = PlayTimeUs(*format, samples.size());
    m_source = std::make_unique<SX_SampleSource>(std::move(samples), repeat == Repeat::Forever);
    m_source->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, *format);
    QAudioSink* sink = m_sink.get();
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        // Idle: the sink has run out of samples. Stopped on its own: the device failed. Handled
        // once the signal has returned, as either may delete the sink.
        if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
        m_calls.Post([this, sink, state] {
            if (m_sink.get() != sink) return;
            if (state == QAudio::IdleState)
                BeginDrain();
            else
                StopNow();
        });
    });
    m_sink->start(m_source.get());
    if (m_sink->state() != QAudio::StoppedState) return true;
    StopNow();
    return false;
}

void SX_SoundPlayer::BeginDrain() {
    // A repeating sound, or one the sink ran ahead of for a moment, goes on playing.
    if (!m_source->atEnd() || m_drainPoll.isActive()) return;
    m_drained.start();
    m_drainPoll.start();
    CheckDrained();
}

void SX_SoundPlayer::CheckDrained() {
    if (!m_sink) return;
    const int64_t since = m_drained.nsecsElapsed() / 1000;
    const int64_t bufferUs = PlayTimeUs(m_sink->format(), m_sink->bufferSize());
    const bool processed = m_sink->processedUSecs() >= m_lengthUs;
    if ((processed && since >= std::min(bufferUs, m_lengthUs)) || since >= bufferUs + kDrainSlackUs)
        StopNow();
}

void SX_SoundPlayer::StopNow() {
    m_drainPoll.stop();
    // The sink goes before the source it reads.
    if (m_sink) m_sink->stop();
    m_sink.reset();
    m_source.reset();
    MarkDone(m_ticket);
}

void SX_SoundPlayer::MarkDone(uint64_t ticket) {
    if (ticket > m_done.load()) m_done.store(ticket);
}
