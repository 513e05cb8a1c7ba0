#pragma once
// Hearing what the player plays: a private sound server whose only output is a silent sink, a
// recorder of that sink, and the tones found in a recording.
//
// The server, its keep-alive stream and the recorder are child processes in a private runtime
// folder, so tests cannot meet another server. Every wait on them is bounded. The keep-alive
// stream plays silence at low latency for as long as the server runs: without it the sink
// sleeps between sounds and a recording loses the start of a sound.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

class QTemporaryDir;

// Frames per second of the test sounds, the sink and the recording.
constexpr int kCaptureRate = 44100;

class SX_AudioCapture {
public:
    SX_AudioCapture();
    ~SX_AudioCapture(); // ends the recorder, the keep-alive stream and the server

    // Starts the server and the keep-alive stream and points this process's sound clients at
    // the server. Call before anything in the process uses audio. False, with the reason in
    // [why], where no server can start here.
    bool StartServer(std::string* why);
    // Starts recording the sink; false with [why] when no sound arrives in time.
    bool StartRecording(std::string* why);
    // Frames recorded so far (mono, 16-bit), from any thread.
    size_t FramesRecorded() const { return m_frames.load(); }
    // The last [count] frames recorded (fewer at the start), from any thread.
    std::vector<int16_t> LastFrames(size_t count) const;
    // Ends the recording and answers every frame of it.
    std::vector<int16_t> StopRecording();

private:
    pid_t Spawn(const std::vector<std::string>& args, int stdinFd, int stdoutFd);
    void EndChild(pid_t& pid);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::string> m_env;
    pid_t m_server = -1;
    pid_t m_keepAlive = -1;
    pid_t m_recorder = -1;
    int m_recordFd = -1;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<int16_t> m_recording;
    std::atomic<size_t> m_frames{0};
};

// One tone heard in a recording: a run of whole cycles of one frequency, loud enough to count.
struct SX_HeardTone {
    double hz = 0;
    double startMs = 0;
    double endMs = 0;
    double lengthMs() const { return endMs - startMs; }
};

// The tones of [frequencies] in [pcm], in order. A tone that starts after silence starts at its
// first loud sample, and one that ends in silence ends at its last.
std::vector<SX_HeardTone> HeardTones(std::span<const int16_t> pcm, std::span<const double> frequencies);

// A mono 16-bit WAV file at kCaptureRate of sine tones at half the full scale, one after the
// other, each [ms] long and starting at phase 0.
struct SX_ToneSpec {
    double hz;
    int ms;
};
std::vector<uint8_t> ToneWave(std::span<const SX_ToneSpec> tones);
