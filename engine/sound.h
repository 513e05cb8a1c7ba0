#pragma once
// Sounds: the records of the sound store, the Sound statement, and the run's one sound
// channel, which the Sound statement and mci() share.
//
// Playback happens on the user-interface side through the run host. What a run knows of a
// sound (playing or not, its position) it works out from the WAV header and its own clock. A
// waiting sound waits the sound's length on that clock, then until the host no longer hears it
// (its output still plays the end), within a bound; without a sound device it waits exactly
// the length. It serves the user interface's requests while it waits.

#include "core/aarray.h"
#include "engine/runhost_iface.h"
#include "lang/interp.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SX_RunState;
class SX_Statement;

// The payload of a sound store entry: the complete bytes of a WAV file.
class SX_SoundData final : public SX_InternalPayload {
public:
    explicit SX_SoundData(std::vector<uint8_t> bytes) : wave(std::move(bytes)) {}
    std::vector<uint8_t> wave;
};

// Puts [wave] into [store] under [name], replacing a sound of that name.
void PutSound(SX_AArray& store, std::string_view name, std::vector<uint8_t> wave);
// The WAV bytes stored under [name] (exact text), or null.
const std::vector<uint8_t>* FindSound(SX_AArray& store, std::string_view name);

// A wave file that mci() has opened under an alias.
struct SX_MciDevice {
    std::vector<uint8_t> wave;
    int64_t lengthMs = 0;
    int64_t positionMs = 0; // where it stood when it last stopped
};

// The sound state of one run.
class SX_SoundSession {
public:
    std::map<std::string, SX_MciDevice> devices; // mci() devices by lower-case alias

    // The channel's owner: an mci() alias, or the empty text for the Sound statement.
    bool active = false;
    std::string owner;
    int64_t startMs = 0;
    int64_t lengthMs = 0;
    bool repeats = false;

    // Whether [owner]'s sound still plays at [nowMs].
    bool PlaysFor(std::string_view who, int64_t nowMs) const;
};

// The run's sound session, made on first use.
SX_SoundSession& SoundSession(SX_RunState& run);

// Plays [wave] on the channel for [owner], ending what played before (an mci() device keeps
// the position it had reached). Answers the sound's length in milliseconds, 0 when the
// header gives none.
int64_t StartSound(SX_RunState& run, std::span<const uint8_t> wave, SoundRepeat repeat,
                   std::string_view owner);
// Ends the channel's sound, if any.
void StopChannel(SX_RunState& run);

// Waits for the sound just started, of [ms] on the run's clock, to be heard, serving the user
// interface's requests before [statement] (none in an evaluation); returns early when one of
// them ends the run.
void WaitForSound(SX_RunState& run, const SX_Statement* statement, int64_t ms);

// Sound sndName [, waitOption] (opcode 18).
Flow DoSound(SX_RunState& run, SX_Statement& statement);
