// The Sound statement, the sound store's records and the run's sound channel.

#include "engine/sound.h"

#include "core/charclass.h"

#include "core/messages.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"
#include "lang/statement.h"
#include "platform/clock.h"
#include "platform/wave.h"

#include <algorithm>

namespace {

// The halt message of a waiting Sound without a name.
constexpr std::string_view kBetaLimitMessage =
    "BETA LIMIT\n\nThis version of Scribbix cannot wait for a sound to finish playing.  Please refer to the "
    "Beta release notes.";

// Longest sleep of a sound wait, so requests are served within about 10 ms.
constexpr int64_t kWaitStepMs = 10;
// Past its length, a waiting sound asks this often whether it is still heard.
constexpr int64_t kHeardPollMs = 5;
// ... and waits at most this much longer: starting the output and its buffer take a fraction
// of it, and a stuck device cannot hold the run longer.
constexpr int64_t kHeardBoundMs = 2000;

enum class WaitOption { NoWait = 0, Wait = 1, Repeat = 2 };

bool AllBlank(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return IsBlank(c); });
}

// Remembers where an mci() device stood when the channel is taken from it.
void LeaveChannel(SX_RunState& run, SX_SoundSession& session) {
    if (!session.active) return;
    if (!session.owner.empty()) {
        auto it = session.devices.find(session.owner);
        if (it != session.devices.end())
            it->second.positionMs =
                std::clamp<int64_t>(run.clock.NowMs() - session.startMs, 0, session.lengthMs);
    }
    session.active = false;
}

} // namespace

void PutSound(SX_AArray& store, std::string_view name, std::vector<uint8_t> wave) {
    store.PutOwned(name,
                   SX_Var::MakeInternal(VarTag::Sound, std::make_unique<SX_SoundData>(std::move(wave))));
}

const std::vector<uint8_t>* FindSound(SX_AArray& store, std::string_view name) {
    SX_Var* v = store.Find(name);
    if (!v || v->tag() != VarTag::Sound) return nullptr;
    return &static_cast<SX_SoundData*>(v->internal())->wave;
}

bool SX_SoundSession::PlaysFor(std::string_view who, int64_t nowMs) const {
    return active && owner == who && (repeats || nowMs - startMs < lengthMs);
}

SX_SoundSession& SoundSession(SX_RunState& run) {
    if (!run.sounds) run.sounds = std::make_unique<SX_SoundSession>();
    return *run.sounds;
}

int64_t StartSound(SX_RunState& run, std::span<const uint8_t> wave, SoundRepeat repeat,
                   std::string_view owner) {
    SX_SoundSession& session = SoundSession(run);
    LeaveChannel(run, session);
    std::optional<SX_WaveInfo> info = ParseWave(wave);
    run.host.PlaySound(wave, repeat);
    session.active = true;
    session.owner = owner;
    session.startMs = run.clock.NowMs();
    session.lengthMs = info ? info->DurationMs() : 0;
    session.repeats = repeat == SoundRepeat::Forever && session.lengthMs > 0;
    return session.lengthMs;
}

void StopChannel(SX_RunState& run) {
    if (!run.sounds || !run.sounds->active) return;
    bool playing = run.sounds->PlaysFor(run.sounds->owner, run.clock.NowMs());
    LeaveChannel(run, *run.sounds);
    if (playing) run.host.StopSound();
}

void WaitForSound(SX_RunState& run, const SX_Statement* s, int64_t ms) {
    const int64_t end = run.clock.NowMs() + ms, bound = end + kHeardBoundMs;
    for (int64_t now = run.clock.NowMs(); now < bound; now = run.clock.NowMs()) {
        if (now >= end && !run.host.SoundAudible()) return;
        if (s && run.requests.Pending()) {
            run.ServeRequest(*s);
            if (run.Raised()) return;
        }
        run.Sleep(now < end ? std::min(kWaitStepMs, end - now) : std::min(kHeardPollMs, bound - now));
    }
}

Flow DoSound(SX_RunState& run, SX_Statement& s) {
    // Every way out goes on with the next statement; an error raised on the way ends the run there.
    const Flow next = Flow::Next;
    std::string name;
    if (!EvalString(run, *s.args[0], &name)) return next;
    WaitOption option = WaitOption::Wait;
    if (s.args.size() == 2) {
        double value;
        if (!EvalNumber(run, *s.args[1], &value)) return next;
        if (value != 0 && value != 1 && value != 2) {
            RaiseRunError(run, RunTimeErrorText(RunErr::WaitOption), &s);
            return next;
        }
        option = WaitOption(int(value));
    }
    if (run.noDelay) return next;
    if (AllBlank(name)) {
        if (option == WaitOption::Wait) {
            run.haltMessage = kBetaLimitMessage;
            RaiseRunEnd(run, RunErrorKind::Halt, &s);
        }
        return next;
    }
    const std::vector<uint8_t>* wave = FindSound(run.env.sounds, name);
    if (!wave) {
        RaiseRunError(run, RunText(RunErr::NoSuchSound, {name}), &s);
        return next;
    }
    SoundRepeat repeat = option == WaitOption::Repeat ? SoundRepeat::Forever : SoundRepeat::Once;
    int64_t length = StartSound(run, *wave, repeat, {});
    if (option == WaitOption::Wait) WaitForSound(run, &s, length);
    return next;
}
