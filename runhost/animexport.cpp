/*
 * Runs a program on the run thread in virtual time and turns what it draws into an animation file.
 * Normally the clock calls back before each sleep, and the frames falling within that sleep are
 * taken from the live window. With primitivesPerSecond set, the run goes at full pace and records
 * its ink, and the frames are drawn from the record afterwards. Meanwhile the calling thread
 * polls, reports progress and stops the run when it must. The writer and frame counter belong to
 * the run thread until request.done is seen, and to the caller after that.
 */
#include "runhost/animexport.h"

#include "engine/canvas.h"
#include "engine/inkrecord.h"
#include "engine/inkreplay.h"
#include "platform/clock.h"
#include "platform/desktop/qtimage.h"
#include "platform/sharedimage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Virtual time that tells, before it moves on, which span it is about to pass: the run thread
// shows the window as it stands for the whole of that span.
class FrameClock final : public SX_Clock {
public:
    explicit FrameClock(std::function<void(int64_t, int64_t)> passing) : m_passing(std::move(passing)) {}
    int64_t NowMs() override { return m_now.load(std::memory_order_relaxed); }
    void SleepMs(int64_t ms) override {
        if (ms <= 0) return;
        const int64_t now = NowMs();
        // The callback comes before the store, so the time moves on only once the frames of the
        // span are taken. Load and store are separate steps, which holds only while one thread at
        // a time sleeps.
        m_passing(now, now + ms);
        m_now.store(now + ms, std::memory_order_relaxed);
    }
    bool IsVirtual() const override { return true; }

private:
    std::function<void(int64_t, int64_t)> m_passing;
    std::atomic<int64_t> m_now{0};
};

// Nobody sits at the window: what the program asks of a user is answered by [script] where it
// is scripted and refused otherwise; nothing is shown and nothing is heard.
class InputGuard final : public SX_HeadlessHost {
public:
    InputGuard(SX_RunHost& script, const SX_AnimationSettings& settings)
        : m_script(script), m_keys(settings.keysScripted), m_dialogs(settings.dialogsScripted) {}

    const char* refused() const { return m_refused.load(std::memory_order_acquire); }

    void BeforeKeyRead(SX_InputState& input) override {
        if (m_keys)
            m_script.BeforeKeyRead(input);
        else
            Refuse("the keyboard");
    }
    // Refused even in a scripted run: the settings have flags for keys and dialogs, none for the
    // mouse.
    std::optional<SX_ClientPoint> PointerPosition() override {
        Refuse("the mouse");
        return std::nullopt;
    }
    std::optional<std::vector<std::string>>
    AskForm(const std::string& header, const std::vector<std::string>& labels, SX_FormPlace& place) override {
        if (m_dialogs) return m_script.AskForm(header, labels, place);
        Refuse("a form");
        return std::nullopt;
    }
    std::optional<std::string> AskFileName(const std::string& title, FileDialogKind kind,
                                           const std::string& folder) override {
        if (m_dialogs) return m_script.AskFileName(title, kind, folder);
        Refuse("a file dialog");
        return std::nullopt;
    }

private:
    // The first refusal stays: after "the keyboard", a later "a form" changes nothing. The call
    // returns normally, and the program runs on until Export's next poll sees refused() and stops
    // it.
    void Refuse(const char* what) {
        const char* none = nullptr;
        m_refused.compare_exchange_strong(none, what, std::memory_order_acq_rel);
    }

    SX_RunHost& m_script;
    bool m_keys;
    bool m_dialogs;
    std::atomic<const char*> m_refused{nullptr};
};

} // namespace

SX_AnimationExport::SX_AnimationExport(SX_RunThread& thread, const SX_AnimationSettings& settings)
    : m_thread(thread), m_settings(settings) {}

// Rounds to the nearest pixel but never below 1: 641 x 1 at 0.25 gives 160 x 1.
SX_Size SX_AnimationExport::FrameSize(SX_Size client, double scale) {
    return {std::max(1, int(std::lround(client.width * scale))),
            std::max(1, int(std::lround(client.height * scale)))};
}

SX_AnimationResult SX_AnimationExport::Export(SX_Program& program, SX_RunHost& host, SX_Size client,
                                              const fs::path& file, const Progress& progress) {
    const SX_AnimationSettings& s = m_settings;
    const SX_Size frameSize = FrameSize(client, s.scale);
    // At least 1 ms, so frame 0 always fits and the progress division has no zero below it.
    const int64_t limitMs = std::max<int64_t>(1, std::llround(s.maxSeconds * 1000));
    const bool replay = s.primitivesPerSecond > 0;
    // Frame k's time to the nearest millisecond: at 30 fps 0, 33, 67, 100. Each is worked out from
    // k, so rounding errors do not add up.
    auto frameMs = [fps = int64_t(s.fps)](int64_t k) { return (k * 1000 + fps / 2) / fps; };
    auto scaled = [&](const SX_Image& image) {
        if (image.size() == frameSize) return image.ConvertedTo(SX_Image::Format::Opaque);
        // Shrinking blends pixels, so thin lines are not simply dropped; enlarging repeats them,
        // so edges stay sharp.
        const auto mode = s.scale < 1 ? Qt::SmoothTransformation : Qt::FastTransformation;
        return ImageFromQImage(QImageOver(image)
                                   .scaled(frameSize.width, frameSize.height, Qt::IgnoreAspectRatio, mode)
                                   .convertToFormat(QImage::Format_RGB32));
    };

    SX_AnimationWriter writer(s.format, frameSize, s.loop);
    SX_WindowImages images(client);
    std::atomic<bool> cancelled{false}, overLimit{false};
    int64_t nextFrame = 0; // the first frame not yet taken
    // Each frame whose time the clock passes shows the window as it stands.
    FrameClock clock([&](int64_t from, int64_t to) {
        if (replay || cancelled.load(std::memory_order_relaxed)) return;
        // The end is exclusive: at 10 fps a sleep from 0 to 250 passes frames 0, 100 and 200 and
        // leaves nextFrame at 3. A frame due exactly at the end waits for the next sleep, so it
        // shows what is drawn in between.
        for (int64_t t = frameMs(nextFrame); t < to; t = frameMs(++nextFrame)) {
            if (t >= limitMs) {
                overLimit.store(true, std::memory_order_release);
                return;
            }
            // An unchanged window makes the frame before last longer.
            if (t >= from && (images.window().TakeDirty() || nextFrame == 0))
                images.window().Read([&](const SX_Image& window) { writer.Add(scaled(window), t); });
        }
    });

    InputGuard guard(host, s);
    SX_InkRecord record;
    // The request points at locals of this function, so Export must not return before the run is
    // done and released.
    SX_RunRequest request;
    request.program = &program;
    request.host = &guard;
    request.pace = replay ? RunPace::Full : s.pace;
    request.clock = &clock;
    request.clientWidth = client.width;
    request.clientHeight = client.height;
    request.windowImage = &images.window();
    request.canvas = &images.canvas();
    if (replay) request.ink = &record;

    SX_AnimationResult result;
    const auto started = std::chrono::steady_clock::now();
    bool stopAsked = false;
    m_thread.PostRun(request);
    while (!request.done.load(std::memory_order_acquire)) {
        const double done = std::min(1.0, double(clock.NowMs()) / double(limitMs));
        if (progress && !progress(replay ? 0 : done)) cancelled = true;
        // A program that computes without sleeping never moves the virtual clock and so never
        // meets limitMs; only real time can end it. Zero means no such limit.
        const bool late = s.wallSeconds > 0 && std::chrono::steady_clock::now() - started >
                                                   std::chrono::duration<double>(s.wallSeconds);
        // StopRun is asked for once, and the loop still waits for done, since the run thread may
        // be using the objects above.
        if (!stopAsked &&
            (cancelled || guard.refused() || overLimit.load(std::memory_order_acquire) || late)) {
            stopAsked = true;
            m_thread.StopRun();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One look more: a run over before the first still lets a Cancel count.
    if (progress && !cancelled && !progress(replay ? 0 : 1.0)) cancelled = true;
    m_thread.ReleaseRun(request);
    if (const char* input = guard.refused()) {
        result.outcome = SX_AnimationOutcome::NeedsInput;
        result.input = input;
        return result;
    }

    int64_t endMs = limitMs;
    const SX_Image finished = scaled(images.canvas().Snapshot());
    if (replay) {
        // The drawing as the timeline plays it: a frame shows as many primitives as the speed
        // has drawn by its time.
        SX_InkReplay player(record);
        for (int64_t k = 0;; ++k) {
            const int64_t t = frameMs(k);
            if (t >= limitMs) break;
            // With coarse() at 5 and 200 primitives a second, the frame at 300 ms shows 5 + 60 =
            // 65.
            const size_t n = record.coarse() + size_t(t * s.primitivesPerSecond / 1000);
            if (progress && !progress(double(n) / double(std::max<size_t>(1, record.total()))))
                cancelled = true;
            if (cancelled) break;
            // The finished picture gets one frame of time and ends the animation; an empty record
            // comes here at k = 0.
            if (n >= record.total()) {
                writer.Add(finished, t);
                endMs = frameMs(k + 1);
                break;
            }
            writer.Add(scaled(player.At(n)), t);
        }
    } else if (!overLimit) {
        // A run that slept 250 ms in all at 10 fps gets its last picture at 300 and ends at 400.
        // One stopped by wallSeconds comes here too; one over the limit adds nothing and ends at
        // limitMs.
        writer.Add(finished, frameMs(nextFrame));
        endMs = frameMs(nextFrame + 1);
    }
    // Checked before Finish, so a cancelled export returns without asking the writer for the file.
    if (cancelled) {
        result.outcome = SX_AnimationOutcome::Cancelled;
        return result;
    }
    result.frames = writer.frames();
    result.lengthMs = endMs;
    if (!writer.Finish(file, endMs)) result.outcome = SX_AnimationOutcome::CannotWrite;
    return result;
}
