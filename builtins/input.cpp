// What a running program asks of the user: get_char (the last key typed into the RUN window),
// getFileName (the open and save dialogs) and form (a dialog of one to five fields).
//
// The dialogs belong to the run host, which shows them while the run thread waits; a host
// without dialogs answers Cancel. The folders and the form's position that they keep are
// the environment's settings, when it has any.

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The longest wait of get_char(), in milliseconds: the largest 32-bit tick count.
constexpr int64_t kMaxKeyWaitMs = 2147483647;
// Longest sleep between two looks at the stored key.
constexpr int64_t kKeyPollMs = 10;

constexpr int kMinFormFields = 1;
constexpr int kMaxFormFields = 5;

// Settings of this group.
constexpr std::string_view kSectionDirs = "dirs";
constexpr std::string_view kKeyLastReadFolder = "lastGFNr";
constexpr std::string_view kKeyLastWriteFolder = "lastGFNw";
constexpr std::string_view kSectionSettings = "Settings";
constexpr std::string_view kKeyFormX = "lfx";
constexpr std::string_view kKeyFormY = "lfy";

// The drawing goes to the RUN window's canvas too, so the window can repaint while a dialog
// holds the run thread.
void MirrorBeforeDialog(SX_RunState& run) {
    if (run.startMirroring) run.startMirroring();
}

// ---------------------------------------------------------------- get_char

} // namespace

bool BI_get_char(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    run.usedInput = true;
    double seconds;
    if (!EvalNumber(run, *args[0], &seconds)) return false;
    if (!(seconds >= 0)) return ReturnText(out, {});
    auto waitMs = int64_t(std::min(seconds * 1000.0, double(kMaxKeyWaitMs)));
    int64_t deadline = run.clock.NowMs() + waitMs;
    if (run.input) run.host.BeforeKeyRead(*run.input);
    for (;;) {
        // Taken and cleared in one step, so a key typed meanwhile is not lost.
        int key = run.input ? run.input->lastKey.exchange(0) : 0;
        if (key & 0xFF) return ReturnText(out, std::string(1, char(key & 0xFF)));
        if (run.requests.Pending()) {
            // A stop takes effect at the next statement; a pause or a show is served here.
            UiRequestKind kind;
            if (run.requests.Peek(&kind) && kind == UiRequestKind::Stop) return ReturnText(out, {});
            if (run.currentStatement) {
                run.ServeRequest(*run.currentStatement);
                if (run.Raised()) return false;
            }
        }
        int64_t now = run.clock.NowMs();
        if (now >= deadline) return ReturnText(out, {});
        run.Sleep(std::min(kKeyPollMs, deadline - now));
    }
}

namespace {

// ---------------------------------------------------------------- getFileName

} // namespace

bool BI_getFileName(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    double forReading;
    std::string title;
    if (!EvalNumber(run, *args[1], &forReading) || !EvalString(run, *args[0], &title)) return false;
    FileDialogKind kind = forReading != 0 ? FileDialogKind::Open : FileDialogKind::Save;
    std::string_view key = kind == FileDialogKind::Open ? kKeyLastReadFolder : kKeyLastWriteFolder;
    SX_Settings* settings = run.env.settings;
    std::string folder = settings ? settings->GetString(kSectionDirs, key, {}) : std::string();
    MirrorBeforeDialog(run);
    std::optional<std::string> path = run.host.AskFileName(title, kind, folder);
    if (!path) return ReturnText(out, {});
    // The folder is kept only when a separator follows the first character.
    size_t separator = path->find_last_of("/\\");
    if (settings && separator != std::string::npos && separator > 0)
        settings->SetString(kSectionDirs, key, std::string_view(*path).substr(0, separator));
    return ReturnText(out, std::move(*path));
}

namespace {

// ---------------------------------------------------------------- form

// The labels of form(): one to five strings or numbers (a hole reads as the empty string).
[[nodiscard]] bool FormLabels(SX_RunState& run, const SX_ObjNode& node, std::vector<std::string>* labels) {
    SX_List* borrowed = nullptr;
    std::unique_ptr<SX_List> owned;
    if (!EvalList(run, node, &borrowed, &owned)) {
        if (!run.Raised()) RaiseBuiltInError(run, RunErr::FormLabels);
        return false;
    }
    const SX_List& list = borrowed ? *borrowed : *owned;
    if (list.Length() < kMinFormFields || list.Length() > kMaxFormFields) {
        RaiseBuiltInError(run, RunErr::FormLabels);
        return false;
    }
    for (int32_t i = 0; i < list.Length(); ++i) {
        double number;
        if (list.NumberAt(i, &number)) {
            labels->push_back(GeneralNumberText(number));
            continue;
        }
        const SX_Var* v = list.Peek(i);
        if (!v)
            labels->emplace_back();
        else if (v->IsString())
            labels->push_back(v->text());
        else if (v->IsNumber())
            labels->push_back(GeneralNumberText(v->number()));
        else {
            RaiseBuiltInError(run, RunErr::FormLabels);
            return false;
        }
    }
    return true;
}

} // namespace

bool BI_form(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    run.usedInput = true;
    if (run.Raised()) return false;
    std::string header;
    std::vector<std::string> labels;
    if (!EvalString(run, *args[0], &header) || !FormLabels(run, *args[1], &labels)) return false;
    SX_Settings* settings = run.env.settings;
    SX_FormPlace place;
    if (settings) {
        place.x = settings->GetInt(kSectionSettings, kKeyFormX, SX_FormPlace::kNone);
        place.y = settings->GetInt(kSectionSettings, kKeyFormY, SX_FormPlace::kNone);
    }
    MirrorBeforeDialog(run);
    run.inModalDialog = true;
    std::optional<std::vector<std::string>> texts = run.host.AskForm(header, labels, place);
    run.inModalDialog = false;
    if (settings && (place.x != SX_FormPlace::kNone || place.y != SX_FormPlace::kNone)) {
        settings->SetInt(kSectionSettings, kKeyFormX, place.x);
        settings->SetInt(kSectionSettings, kKeyFormY, place.y);
    }
    auto result = std::make_unique<SX_List>();
    if (texts) {
        texts->resize(labels.size());
        for (std::string& text : *texts)
            result->Push(SX_Var::MakeString(std::move(text)));
    }
    return ReturnList(out, std::move(result));
}

// Window and device-context handles have no meaning a program could use here: both read 0,
// the number of no handle.
bool BI_hwnd(SX_RunState&, const SX_BuiltIn&, std::span<const NodePtr>, SX_Value& out) {
    return ReturnNumber(out, 0);
}
