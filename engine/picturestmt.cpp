// The Picture statement: its body draws with a pen of its own into a recording, which becomes a
// frame of the picture store; where that pen ends is the frame's anchor.

#include "engine/drawing.h"

#include "engine/canvas.h"
#include "engine/exec.h"
#include "engine/pen.h"
#include "engine/picture.h"
#include "engine/picturepen.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"
#include "lang/statement.h"
#include "platform/recorder.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The pen a Picture body draws with; a name no program would choose.
constexpr std::string_view kRecordingPen = "XX PictPen8129930 YY";

// Whether the store already holds what [name] would define, so that the body can be skipped.
// A frame name whose base is a single-frame picture removes that picture.
bool AlreadyDefined(SX_PictureStore& store, std::string_view name) {
    const std::optional<SX_PictureName> parsed = ParsePictureName(name);
    if (!parsed) return false;
    const SX_PicturePtr existing = store.Find(parsed->base);
    if (!existing) return false;
    if (!parsed->isFrame) return existing->kind == SX_Picture::Kind::Single;
    if (existing->kind == SX_Picture::Kind::Single) {
        store.Remove(parsed->base);
        return false;
    }
    for (const SX_Sequence& sequence : existing->sequences) {
        if (sequence.direction != parsed->direction) continue;
        if (size_t(parsed->frame) > sequence.frames.size()) return false;
        const SX_FrameSlot& slot = sequence.frames[size_t(parsed->frame - 1)];
        return slot.frame && slot.timeMs == parsed->time;
    }
    return false;
}

} // namespace

Flow DoPicture(SX_RunState& run, SX_Statement& s) {
    bool redefine = run.prefs.pictureRedefineDefault;
    if (s.args.size() == 2) {
        double value;
        if (!EvalNumber(run, *s.args[1], &value)) return EvalFailed(run, s);
        if (value != 0 && value != 1) return RaiseDrawingError(run, s, RunErr::PictureRedefineOption);
        redefine = value == 1;
    }
    std::string name;
    if (!EvalString(run, *s.args[0], &name)) return EvalFailed(run, s);
    SX_PictureStore& store = PictureStore(run.env);
    if (!redefine && AlreadyDefined(store, name)) return Flow::Next;
    if (name.empty()) return RaiseDrawingError(run, s, RunErr::NullPictureName);

    SX_Graphics& g = Graphics(run);
    if (g.recording()) return RaiseDrawingError(run, s, RunErr::NestedPicture);
    const SX_Pen& current = g.currentPen();
    if (current.filling()) return RaiseDrawingError(run, s, RunErr::PictureInsideFill);
    if (current.picturePen && !current.picturePen->arrowOwned)
        return RaiseDrawingError(run, s, RunErr::PictureWhileMoving);
    const std::string previous = current.name;

    const std::unique_ptr<SX_Recorder> recorder = NewRecorder();
    SX_Recorder& recording = *recorder;
    g.BeginRecording(recording);
    g.DiscardPen(kRecordingPen);
    const SX_Pen& pen = g.SelectPen(kRecordingPen);
    const Flow body = RunBlockThroughBreak(run, *s.owner, s.index + 1, s.bodyEnd);
    const SX_Point anchor = PixelPoint(pen.x, pen.y);
    recording.Finish();
    if (!run.Raised() && !store.StoreFrame(name, FrameFromRecording(recording, anchor)))
        RaiseDrawingError(run, s, RunErr::IllegalPictureName, {name});
    g.EndRecording();
    g.SelectPen(previous);
    return run.Raised() ? Flow::Stop : body;
}
