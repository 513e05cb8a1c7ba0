// The statements that end a run or wait in it: Halt, Pause and Debug.

#include "engine/exec.h"

#include "core/messages.h"
#include "core/numtext.h"
#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/event.h"

#include <algorithm>

Flow DoHalt(SX_RunState& run, SX_Statement& s) {
    // The message is optional. If evaluating it fails, the run stops with that error and
    // RaiseRunEnd is not reached.
    if (!s.args.empty() && !EvalString(run, *s.args[0], &run.haltMessage)) return Flow::Stop;
    RaiseRunEnd(run, RunErrorKind::Halt, &s);
    return Flow::Stop;
}

Flow DoPause(SX_RunState& run, SX_Statement& s) {
    double seconds;
    if (!EvalNumber(run, *s.args[0], &seconds)) return Flow::Stop;
    // Written as a negation so that a NaN is rejected along with zero and negative numbers.
    if (!(seconds > 0)) {
        RaiseRunError(run, RunText(RunErr::PauseNotPositive), &s);
        return Flow::Stop;
    }
    if (run.noDelay) return Flow::Next;
    const int64_t end = run.clock.NowMs() + RoundHalfAway(seconds * 1000);
    for (int64_t now = run.clock.NowMs(); now < end; now = run.clock.NowMs()) {
        if (run.requests.Pending()) {
            run.ServeRequest(s);
            if (run.Raised()) return Flow::Stop;
        }
        const int64_t remaining = end - now;
        // Short sleeps keep requests served during a long pause. With 200 ms left it sleeps 30,
        // with 60 or less 5, and with 3 left just those 3.
        run.Sleep(remaining <= 60 ? std::min<int64_t>(5, remaining) : 30);
    }
    return Flow::Next;
}

Flow DoDebug(SX_RunState& run, SX_Statement& s) {
    std::shared_ptr<SX_Event> event = run.pauseEvent.CreateIfNone();
    if (!event) return Flow::Next;
    // A request that is not accepted would leave an event nobody serves, so the event is forgotten
    // and the program goes on.
    if (!run.requests.Post({UiRequestKind::Pause, event})) {
        run.pauseEvent.ForgetIf(event);
        return Flow::Next;
    }
    run.host.ShowSource(SourceRangeOf(s));
    return Flow::Next;
}
