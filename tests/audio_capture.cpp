/*
 * Runs a private PulseAudio server with a null sink, so that what is played there can be recorded
 * and examined as samples. StartServer comes first: it fills m_env, which Spawn hands to every
 * child, and points this process at the private socket. StartRecording then runs parec on the
 * sink's monitor, and a reader thread moves its pipe into m_recording under m_mutex, which
 * LastFrames copies from and StopRecording empties. HeardTones turns samples into tones with
 * times, and ToneWave makes a wave to play.
 */
#include "tests/audio_capture.h"

#include "platform/test_wave.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// Bounds of the waits on the child processes.
constexpr auto kServerStartBound = 10s;
constexpr auto kFirstSoundBound = 5s;
constexpr auto kChildEndBound = 2s;
// The keep-alive stream's and the recorder's latency: low, so the sink runs in small steps.
constexpr std::string_view kLatencyMs = "10";

std::string RateOption() {
    return "--rate=" + std::to_string(kCaptureRate);
}

// Also reaps the child, so it is true just once for a pid. The caller must then forget the pid: a
// later waitpid gives -1, which reads here as still running.
bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Whether a client can connect to the socket at [path].
bool Connectable(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size and must hold the closing zero too; a longer path counts as not
    // connectable.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// The path of [name] in the folders of PATH; empty when it is in none.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    // An empty entry in PATH stands for the current folder.
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The last 600 bytes of the file at [path], or nothing when it can't be read.
std::string Tail(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    return s.size() > 600 ? s.substr(s.size() - 600) : s;
}

} // namespace

SX_AudioCapture::SX_AudioCapture() : m_dir(std::make_unique<QTemporaryDir>()) {}

// The clients end before the server they are connected to. m_dir goes after this body, so the
// children's folder outlasts them.
SX_AudioCapture::~SX_AudioCapture() {
    StopRecording();
    EndChild(m_keepAlive);
    EndChild(m_server);
}

// Gives the child's pid, or -1 when the program isn't found or fork fails. A failing execve shows
// only later, as exit status 127. Both descriptors remain the caller's to close.
pid_t SX_AudioCapture::Spawn(const std::vector<std::string>& args, int stdinFd, int stdoutFd) {
    // Everything the child needs is made before fork: it may only make async-signal-safe calls.
    const std::string program = FindProgram(args[0]);
    if (program.empty()) return -1;
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : m_env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string log = m_dir->path().toStdString() + "/children.log";
    // Append mode keeps children that share the log from writing over each other.
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // A child outlives no test: it ends with the test process.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come; the changed
        // parent pid reveals that.
        if (getppid() != parent) _exit(127);
        // The copies made by dup2 survive execve, while the originals opened with O_CLOEXEC close
        // there.
        dup2(stdinFd, 0);
        dup2(stdoutFd, 1);
        if (logFd >= 0) dup2(logFd, 2);
        execve(program.c_str(), argv.data(), envp.data());
        // Unlike exit, _exit leaves the parent's copied stdio buffers and exit handlers alone.
        _exit(127);
    }
    if (logFd >= 0) close(logFd);
    return pid;
}

void SX_AudioCapture::EndChild(pid_t& pid) {
    // kill with 0 or -1 would signal a whole process group or every process within reach. As pid
    // is -1 after the end, a second call does nothing.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kChildEndBound;
    while (!Exited(pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    pid = -1;
}

bool SX_AudioCapture::StartServer(std::string* why) {
    if (!m_dir->isValid()) {
        *why = "no temporary folder";
        return false;
    }
    const std::string dir = m_dir->path().toStdString();
    const std::string socketPath = dir + "/native";
    const char* path = std::getenv("PATH");
    // This replaces the inherited environment entirely, so the children's settings and state stay
    // in the temporary folder.
    m_env = {"HOME=" + dir,
             "XDG_RUNTIME_DIR=" + dir,
             "XDG_CONFIG_HOME=" + dir + "/config",
             "PULSE_RUNTIME_PATH=" + dir + "/pulse",
             "PULSE_STATE_PATH=" + dir + "/state",
             "PULSE_SERVER=unix:" + socketPath,
             std::string("PATH=") + (path ? path : "/usr/bin:/bin")};
    for (const char* program : {"pulseaudio", "pacat", "parec"}) {
        if (FindProgram(program).empty()) {
            *why = std::string(program) + " is not installed (packages pulseaudio, pulseaudio-utils)";
            return false;
        }
    }
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    // As root the server warns but runs: it serves only this private socket.
    m_server = Spawn({"pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                      "--use-pid-file=no", "--disable-shm=yes", "-L",
                      "module-null-sink sink_name=nullsink channels=2 rate=" + std::to_string(kCaptureRate),
                      "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socketPath},
                     devNull, devNull);
    const auto deadline = std::chrono::steady_clock::now() + kServerStartBound;
    bool ready = false;
    while (m_server > 0 && !ready) {
        if (Exited(m_server)) {
            // Exited has reaped this pid, so EndChild below must not signal it or wait for it.
            m_server = -1;
            break;
        }
        ready = Connectable(socketPath);
        if (!ready && std::chrono::steady_clock::now() > deadline) break;
        if (!ready) std::this_thread::sleep_for(20ms);
    }
    if (!ready) {
        close(devNull);
        EndChild(m_server);
        *why = "no private sound server could start: " + Tail(dir + "/children.log");
        return false;
    }
    // From here on, PulseAudio clients in this process that look up the variable reach the private
    // server.
    setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
    // Zero bytes are silent s16le samples, so the stream never ends and adds nothing to the
    // recording.
    const int zero = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    m_keepAlive = Spawn({"pacat", "--playback", "--raw", "--format=s16le", RateOption(), "--channels=2",
                         "--latency-msec=" + std::string(kLatencyMs), "--device=nullsink"},
                        zero, devNull);
    close(zero);
    close(devNull);
    return true;
}

bool SX_AudioCapture::StartRecording(std::string* why) {
    // Assigning to m_reader while it is joinable would terminate the process. This also empties
    // m_recording.
    StopRecording();
    // StopRecording leaves the count standing, and an old one would end the wait below too early.
    m_frames.store(0);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        *why = "no pipe";
        return false;
    }
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    m_recorder = Spawn({"parec", "--raw", "--format=s16le", RateOption(), "--channels=1",
                        "--latency-msec=" + std::string(kLatencyMs), "--device=nullsink.monitor"},
                       devNull, fds[1]);
    close(devNull);
    // While this process held the write end, the reader would never see the end of the pipe and
    // joining it would hang.
    close(fds[1]);
    m_recordFd = fds[0];
    m_reader = std::thread([this] {
        char buffer[4096];
        std::vector<char> pending;
        for (;;) {
            const ssize_t n = read(m_recordFd, buffer, sizeof buffer);
            if (n <= 0) break;
            pending.insert(pending.end(), buffer, buffer + n);
            // A read can end inside a sample: of 5 pending bytes, 4 become two samples and the
            // fifth waits for the next read.
            const size_t whole = pending.size() / 2;
            std::lock_guard lock(m_mutex);
            const size_t at = m_recording.size();
            m_recording.resize(at + whole);
            std::memcpy(m_recording.data() + at, pending.data(), whole * 2);
            pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(whole * 2));
            m_frames.store(m_recording.size());
        }
    });
    // The recording runs once frames arrive; a little more lets the sink settle.
    const auto deadline = std::chrono::steady_clock::now() + kFirstSoundBound;
    // A fifth of the rate is 200 ms of mono sound.
    while (FramesRecorded() < kCaptureRate / 5) {
        if (std::chrono::steady_clock::now() > deadline) {
            *why = "the recorder delivers nothing: " + Tail(m_dir->path().toStdString() + "/children.log");
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::vector<int16_t> SX_AudioCapture::LastFrames(size_t count) const {
    std::lock_guard lock(m_mutex);
    const size_t from = m_recording.size() - std::min(count, m_recording.size());
    return {m_recording.begin() + std::ptrdiff_t(from), m_recording.end()};
}

// The order matters: once parec is gone the reader drains the pipe, meets its end and can be
// joined, and only then is its descriptor closed. With no recording running the result is empty.
std::vector<int16_t> SX_AudioCapture::StopRecording() {
    EndChild(m_recorder);
    if (m_reader.joinable()) m_reader.join();
    if (m_recordFd >= 0) close(m_recordFd);
    m_recordFd = -1;
    std::lock_guard lock(m_mutex);
    std::vector<int16_t> recording;
    recording.swap(m_recording);
    return recording;
}

std::vector<SX_HeardTone> HeardTones(std::span<const int16_t> pcm, std::span<const double> frequencies) {
    std::vector<SX_HeardTone> tones;
    int peak = 0;
    for (int16_t v : pcm)
        peak = std::max(peak, std::abs(int(v)));
    // Below this nothing was played: the silence of the sink is exact zeros.
    constexpr int kLeastPeak = 1000;
    if (peak < kLeastPeak) return tones;
    // Loudness is relative to the recording's peak: with a peak of 16384, samples beyond 4096
    // either way are loud.
    const int loud = peak / 4;
    auto isLoud = [&](size_t i) { return std::abs(int(pcm[i])) > loud; };
    constexpr double kMs = 1000.0 / kCaptureRate;

    // Cycles between rising zero crossings, each given the frequency its length matches. One
    // loud cycle of no such length within a tone (a sample lost or doubled on the way) leaves
    // the tone whole; silence, or a longer odd stretch, ends it.
    size_t from = 0;
    size_t goesOnAt = 0; // where the last tone goes on after one odd cycle; 0: nowhere
    for (size_t i = 1; i < pcm.size(); ++i) {
        if (!(pcm[i - 1] < 0 && pcm[i] >= 0)) continue;
        const size_t length = i - from;
        bool anyLoud = false;
        for (size_t j = from; j < i && !anyLoud; ++j)
            anyLoud = isLoud(j);
        double hz = 0;
        // A cycle may be off by a tenth of the period: for 500 Hz, 1.8 to 2.2 ms match. If several
        // frequencies match, the last one listed wins.
        for (double f : frequencies)
            if (anyLoud && std::abs(double(length) - kCaptureRate / f) <= 0.1 * kCaptureRate / f) hz = f;
        // The stretch before the first crossing has no known start, so it is not judged as a
        // cycle.
        if (from != 0) {
            SX_HeardTone* last = tones.empty() ? nullptr : &tones.back();
            // Comparing doubles exactly works here, because endMs came from the same index times
            // kMs.
            const bool adjoins = last && last->endMs == from * kMs;
            if (hz != 0 && last && hz == last->hz && (adjoins || goesOnAt == from))
                last->endMs = i * kMs;
            else if (hz != 0)
                tones.push_back({hz, from * kMs, i * kMs});
            // With a period of 48 samples, a tone ending at 480 and an odd cycle from 480 to 540
            // (60, under 72) set goesOnAt to 540; a matching cycle from there extends the tone. A
            // second odd cycle in a row doesn't adjoin, so the tone ends.
            const bool odd = hz == 0 && anyLoud && adjoins && length < 1.5 * kCaptureRate / last->hz;
            goesOnAt = odd ? i : 0;
        }
        from = i;
    }
    // Single cycles are noise, not tones.
    std::erase_if(tones, [](const SX_HeardTone& t) { return t.lengthMs() * t.hz < 3000; });
    // Edges in silence: the first and last loud samples within a cycle of the crossing.
    for (size_t k = 0; k < tones.size(); ++k) {
        SX_HeardTone& t = tones[k];
        const size_t period = size_t(kCaptureRate / t.hz) + 1;
        const size_t start = size_t(std::lround(t.startMs / kMs));
        const size_t end = size_t(std::lround(t.endMs / kMs));
        // A tone rising out of exact zeros makes no crossing, so its first cycle is missing from
        // startMs. A neighbour within 5 ms leaves the edge alone, as the loud samples there may be
        // its own.
        if (k == 0 || tones[k - 1].endMs < t.startMs - 5) {
            size_t s = start > period ? start - period : 0;
            while (s < start && !isLoud(s))
                ++s;
            t.startMs = s * kMs;
        }
        if (k + 1 == tones.size() || tones[k + 1].startMs > t.endMs + 5) {
            // Here e is one past the last sample kept, hence the test of e - 1; without a loud
            // sample beyond it, the end stays.
            size_t e = std::min(pcm.size(), end + period);
            while (e > end && !isLoud(e - 1))
                --e;
            t.endMs = e * kMs;
        }
    }
    return tones;
}

// The tones follow one another without a gap, each starting at phase zero.
std::vector<uint8_t> ToneWave(std::span<const SX_ToneSpec> tones) {
    SX_TestWave wave;
    wave.sampleRate = kCaptureRate;
    wave.bitsPerSample = 16;
    for (const SX_ToneSpec& tone : tones) {
        const int frames = kCaptureRate * tone.ms / 1000;
        for (int i = 0; i < frames; ++i) {
            // Half of full scale peaks near 16384, well above the least peak HeardTones accepts.
            const double v = 0.5 * std::sin(2 * std::numbers::pi * tone.hz * i / kCaptureRate);
            // Going through int16_t keeps the two's complement bits, stored low byte first: -2
            // becomes FE, FF.
            const auto sample = uint16_t(int16_t(std::lround(v * 32767)));
            wave.samples.push_back(uint8_t(sample));
            wave.samples.push_back(uint8_t(sample >> 8));
        }
    }
    return wave.Bytes();
}
