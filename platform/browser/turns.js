// The run's turns: what the browser back end imports from the page to give it its turn.
mergeInto(LibraryManager.library, {
  // Unwinds the run to the event loop for [ms] milliseconds, or with 0 for what is queued
  // now: a message to itself comes back at once, where a zero timeout waits 4 ms once nested.
  sx_js_turn__deps: ['$Asyncify'],
  sx_js_turn: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      if (ms > 0) {
        setTimeout(wakeUp, ms);
        return;
      }
      if (typeof setImmediate === 'function') { // Node (the benchmarks)
        setImmediate(wakeUp);
        return;
      }
      if (!Module.sxTurns) {
        var channel = new MessageChannel(), waiting = [];
        channel.port1.onmessage = function () { waiting.shift()(); };
        Module.sxTurns = function (next) {
          waiting.push(next);
          channel.port2.postMessage(0);
        };
      }
      Module.sxTurns(wakeUp);
    });
  },
});
