// A stand-in for the interpreter in the adapter's test only (never in the site): it runs
// nothing, records what the page asks of it, and lets the test send the events a core sends.
// It holds the page to the interface src/core.js describes.
export default async function createCore({ runCanvas, onEvent }) {
  const calls = [];
  window.stubCore = { calls, send: onEvent, runCanvas };
  const record = (name) => (...args) => void calls.push([name, ...args.map((a) => (a instanceof Uint8Array ? [...a] : a))]);
  return {
    run: record("run"),
    stop: record("stop"),
    pause: record("pause"),
    resume: record("resume"),
    singleStep: record("singleStep"),
    setPace: record("setPace"),
    redraw: record("redraw"),
    drawingPng: () => new Blob([], { type: "image/png" }),
    readDocument(bytes) {
      calls.push(["readDocument", [...bytes]]);
      // The test's documents are program text and nothing else.
      return { text: bytes, media: { pictures: 1 }, messages: [] };
    },
    // Answered later, as a core in a worker answers.
    writeDocument(text, media) {
      calls.push(["writeDocument", [...text], media]);
      return Promise.resolve(text);
    },
    hasMedia: (media) => Boolean(media?.pictures),
  };
}
