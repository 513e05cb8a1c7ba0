// mci(): a small interpreter of multimedia command strings for wave files. It answers a list
// of a code (0 for success) and its text (empty for success); status commands add their
// answer as a third element.
//
// The commands, with words in any case and a file name in double quotes when it has blanks:
//   open FILE [type waveaudio] alias NAME   read a wave file and name it
//   play NAME [wait]                        play it from the start; wait until it has played
//   stop NAME                               end it if it plays
//   close NAME | close all                  end and forget one device, or every one
//   status NAME mode|length|position        "playing" or "stopped"; milliseconds
// Devices belong to the run and share its one sound channel with the Sound statement, so a
// sound started by either ends the other. The file name is only ever opened as a file, and only
// a regular file is read.

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/budget.h"
#include "core/format.h"
#include "core/wholefile.h"
#include "engine/runstate.h"
#include "engine/sound.h"
#include "lang/eval.h"
#include "platform/clock.h"
#include "platform/wave.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Codes that mci() answers; programs compare them, so they never change.
enum class MciCode : int {
    Ok = 0,
    UnknownCommand = 1,
    MissingWord = 2,
    UnknownWord = 3,
    CannotOpen = 4,
    NotWave = 5,
    DeviceType = 6,
    AliasInUse = 7,
    NoDevice = 8,
    StatusItem = 9,
    OpenQuote = 10,
    TooLarge = 11,
};

constexpr std::array<std::string_view, 12> kMciTexts = {
    "",
    "the command is not recognized",
    "the command is missing a word",
    "a word of the command is not understood",
    "the file cannot be opened",
    "the file is not a wave file",
    "only the waveaudio device type is supported",
    "the alias is already in use",
    "no device is open under that name",
    "the status item is not recognized; use mode, length or position",
    "a double quote is not closed",
    "the file is too large for the memory limit",
};
static_assert(kMciTexts.size() == size_t(MciCode::TooLarge) + 1, "one text for each code");

// Texts the platform answers are cut to this many bytes.
constexpr size_t kMaxMciText = 199;

constexpr std::string_view kCloseAll = "all";
constexpr std::string_view kWaveAudio = "waveaudio";

struct MciReply {
    MciCode code = MciCode::Ok;
    SX_VarPtr value; // the answer of a status command
};

MciReply Fail(MciCode code) {
    return {code, nullptr};
}

std::string Lower(std::string_view word) {
    std::string out(word);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Words separated by blanks and tabs; double quotes keep blanks inside one word.
bool SplitWords(std::string_view command, std::vector<std::string>* words) {
    size_t i = 0;
    for (;;) {
        while (i < command.size() && (command[i] == ' ' || command[i] == '\t'))
            ++i;
        if (i == command.size()) return true;
        if (command[i] == '"') {
            size_t close = command.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            words->emplace_back(command.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = command.find_first_of(" \t", i);
            if (end == std::string_view::npos) end = command.size();
            words->emplace_back(command.substr(i, end - i));
            i = end;
        }
    }
}

// ---------------------------------------------------------------- commands

MciReply Open(SX_RunState& run, const std::vector<std::string>& w) {
    if (w.size() < 2) return Fail(MciCode::MissingWord);
    std::string alias;
    for (size_t i = 2; i < w.size(); i += 2) {
        std::string option = Lower(w[i]);
        if (option != "type" && option != "alias") return Fail(MciCode::UnknownWord);
        if (i + 1 == w.size()) return Fail(MciCode::MissingWord);
        if (option == "type" && Lower(w[i + 1]) != kWaveAudio) return Fail(MciCode::DeviceType);
        if (option == "alias") alias = Lower(w[i + 1]);
    }
    if (alias.empty()) return Fail(MciCode::MissingWord);
    if (alias == kCloseAll) return Fail(MciCode::UnknownWord);
    SX_SoundSession& session = SoundSession(run);
    if (session.devices.count(alias)) return Fail(MciCode::AliasInUse);
    // The sound is one of the run's values: it must fit in what the memory budget has left, and
    // a Stop or a Pause is served while a long file is read.
    std::vector<uint8_t> bytes;
    const SX_FileResult read = ReadRegularFile(w[1], uint64_t(GrowthHeadroom()), bytes,
                                               [&run] { return run.ServeWithinStatement(); });
    if (!read.ok) return Fail(read.tooLarge ? MciCode::TooLarge : MciCode::CannotOpen);
    std::optional<SX_WaveInfo> info = ParseWave(bytes);
    if (!info) return Fail(MciCode::NotWave);
    SX_MciDevice& device = session.devices[alias];
    device.wave = std::move(bytes);
    device.lengthMs = info->DurationMs();
    return {};
}

// The device named by word [at] of [w], or null with [code] set.
SX_MciDevice* FindDevice(SX_RunState& run, const std::vector<std::string>& w, size_t at, MciCode* code) {
    if (w.size() <= at) {
        *code = MciCode::MissingWord;
        return nullptr;
    }
    SX_SoundSession& session = SoundSession(run);
    auto it = session.devices.find(Lower(w[at]));
    if (it == session.devices.end()) {
        *code = MciCode::NoDevice;
        return nullptr;
    }
    return &it->second;
}

bool ChannelOwnedBy(SX_RunState& run, std::string_view alias) {
    SX_SoundSession& session = SoundSession(run);
    return session.active && session.owner == alias;
}

MciReply Play(SX_RunState& run, const std::vector<std::string>& w) {
    MciCode code = MciCode::Ok;
    SX_MciDevice* device = FindDevice(run, w, 1, &code);
    if (!device) return Fail(code);
    bool wait = w.size() == 3 && Lower(w[2]) == "wait";
    if (w.size() > 3 || (w.size() == 3 && !wait)) return Fail(MciCode::UnknownWord);
    int64_t length = StartSound(run, device->wave, SoundRepeat::Once, Lower(w[1]));
    if (wait) WaitForSound(run, run.currentStatement, length);
    return {};
}

MciReply Stop(SX_RunState& run, const std::vector<std::string>& w) {
    MciCode code = MciCode::Ok;
    if (!FindDevice(run, w, 1, &code)) return Fail(code);
    if (w.size() > 2) return Fail(MciCode::UnknownWord);
    if (ChannelOwnedBy(run, Lower(w[1]))) StopChannel(run);
    return {};
}

MciReply Close(SX_RunState& run, const std::vector<std::string>& w) {
    if (w.size() < 2) return Fail(MciCode::MissingWord);
    if (w.size() > 2) return Fail(MciCode::UnknownWord);
    SX_SoundSession& session = SoundSession(run);
    std::string alias = Lower(w[1]);
    if (alias == kCloseAll) {
        if (session.active && !session.owner.empty()) StopChannel(run);
        session.devices.clear();
        return {};
    }
    MciCode code = MciCode::Ok;
    if (!FindDevice(run, w, 1, &code)) return Fail(code);
    if (ChannelOwnedBy(run, alias)) StopChannel(run);
    session.devices.erase(alias);
    return {};
}

MciReply Status(SX_RunState& run, const std::vector<std::string>& w) {
    MciCode code = MciCode::Ok;
    SX_MciDevice* device = FindDevice(run, w, 1, &code);
    if (!device) return Fail(code);
    if (w.size() < 3) return Fail(MciCode::MissingWord);
    if (w.size() > 3) return Fail(MciCode::UnknownWord);
    std::string alias = Lower(w[1]), item = Lower(w[2]);
    SX_SoundSession& session = SoundSession(run);
    int64_t now = run.clock.NowMs();
    if (item == "mode")
        return {MciCode::Ok, SX_Var::MakeString(session.PlaysFor(alias, now) ? "playing" : "stopped")};
    if (item == "length") return {MciCode::Ok, SX_Var::MakeNumber(double(device->lengthMs))};
    if (item == "position") {
        int64_t position = ChannelOwnedBy(run, alias)
                               ? std::clamp<int64_t>(now - session.startMs, 0, device->lengthMs)
                               : device->positionMs;
        return {MciCode::Ok, SX_Var::MakeNumber(double(position))};
    }
    return Fail(MciCode::StatusItem);
}

MciReply SendCommand(SX_RunState& run, std::string_view command) {
    std::vector<std::string> words;
    if (!SplitWords(command, &words)) return Fail(MciCode::OpenQuote);
    if (words.empty()) return Fail(MciCode::UnknownCommand);
    std::string verb = Lower(words[0]);
    if (verb == "open") return Open(run, words);
    if (verb == "play") return Play(run, words);
    if (verb == "stop") return Stop(run, words);
    if (verb == "close") return Close(run, words);
    if (verb == "status") return Status(run, words);
    return Fail(MciCode::UnknownCommand);
}

} // namespace

bool BI_mci(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg command;
    if (!EvalTextArg(run, *args[0], {}, &command)) return false;
    MciReply reply = SendCommand(run, command.text());
    if (run.Raised()) return false; // a stop ended a waiting play
    auto result = std::make_unique<SX_List>();
    result->Push(SX_Var::MakeNumber(int(reply.code)));
    result->Push(SX_Var::MakeString(CutText(kMciTexts[size_t(reply.code)], kMaxMciText)));
    if (reply.value) result->Push(std::move(reply.value));
    return ReturnList(out, std::move(result));
}
