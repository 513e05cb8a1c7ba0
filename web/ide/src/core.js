// The page's one seam to the interpreter: every run control and every document read or written
// goes through these functions, which call the WebAssembly core (web/core, built by `make web`).
// The page never runs a program, nor reads a document's records, by itself.
//
// The core this adapter expects is an ES module at CORE_URL (set by the build; null when the
// page is built without it) whose default export is an async factory:
//
//   const core = await createCore({runCanvas, onEvent, dialogs})
//
// runCanvas (runcanvas.js) is the RUN canvas: runCanvas.canvas to draw on, runCanvas.setSize(w, h)
// for the drawing's size, runCanvas.scale canvas pixels per drawing pixel. dialogs (dialogs.js):
// askForm(header, labels), askFileName(title, "open" | "save", files) and closeDialogs(), the
// dialogs a running program opens, each a Promise of the answer or null on Cancel.
//
//   core.run(programBytes, {name, pace})    starts a run of the 8-bit program text (or of a whole
//                                           document's bytes, records and all); resolves at once
//   core.stop() / core.pause() / core.resume() / core.singleStep()
//   core.setPace(pace)                      "full" | "fast" | "slow" | "step"
//   core.readDocument(bytes)                -> {text: Uint8Array, media, messages: [string]}
//                                              the document's program text and an opaque handle
//                                              on its pictures and sounds
//   core.writeDocument(text, media)         -> Uint8Array, the .SX file byte for byte as the
//                                              desktop writes it
//   core.hasMedia(media)                    -> whether the document carries pictures or sounds
//                                              (readDocument and writeDocument may answer with
//                                              a Promise, for a core that runs in a worker)
//   core.redraw()                           draws the drawing again after runCanvas.scale changed
//   core.drawingPng()                       -> Promise of a PNG Blob: the drawing at its own size
//   core.inspect()                          -> while paused, the Inspector's rows (sxcore-api.js
//                                              describes them); null otherwise
//   core.evaluate(expressionBytes)          -> while paused, {parsed, interpretation, text, error};
//                                              null otherwise
//
// and reports through onEvent({type, ...}):
//   {type: "statement", from, to}           the statement a slowed run is at (bytes of the text)
//   {type: "paused"} / {type: "resumed"}
//   {type: "drawn-by", found, from, to, text}
//                                           a click on the drawing after a run: the statement
//                                           that drew there (bytes, -1 when none) and its call
//                                           chain and loop passes in words (8-bit text)
//   {type: "ended", outcome, message, line, from, to, suggestion}
//                                           outcome: "finished" | "halted" | "stopped" | "error";
//                                           an error's catalogue text, its line, the failing
//                                           statement's bytes and the "Did you mean" keyword
// Byte offsets count the bytes of the program text given to run(), line ends as they are
// there; the page maps them to the editor's places (one character a byte, a line end one).

export const kNotBuiltIn = "The interpreter is not built into this page yet.";

// Replaced by the build (esbuild's define) when the page is built with the core.
const CORE_URL = globalThis.SX_CORE_URL ?? null;

const kPaces = ["full", "fast", "slow", "step"];

export class Core {
  constructor() {
    this.core = null;
    this.listeners = new Set();
    this.pace = "full";
  }

  // Loads the core when the page has one; {ok} or {ok: false, message}.
  async load({ runCanvas, dialogs }) {
    if (!CORE_URL) return { ok: false, message: kNotBuiltIn };
    try {
      const { default: createCore } = await import(/* webpackIgnore: true */ CORE_URL);
      this.core = await createCore({ runCanvas, dialogs, onEvent: (e) => this.listeners.forEach((l) => l(e)) });
      this.core.setPace(this.pace);
      return { ok: true };
    } catch (error) {
      return { ok: false, message: `${kNotBuiltIn} (${error.message})` };
    }
  }

  get available() {
    return this.core !== null;
  }

  // Hears the core's events.
  listen(listener) {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // Each answers {ok: true, ...} or {ok: false, message}.
  #call(name, ...args) {
    if (!this.core) return { ok: false, message: kNotBuiltIn };
    try {
      return { ok: true, value: this.core[name](...args) };
    } catch (error) {
      return { ok: false, message: error.message };
    }
  }

  run(programBytes, { name = "Untitled" } = {}) {
    return this.#call("run", programBytes, { name, pace: this.pace });
  }
  stop() {
    return this.#call("stop");
  }
  pause() {
    return this.#call("pause");
  }
  resume() {
    return this.#call("resume");
  }
  singleStep() {
    return this.#call("singleStep");
  }
  // The speed is the page's choice and is kept without a core; the core hears it when it comes.
  setPace(pace) {
    if (!kPaces.includes(pace)) throw new RangeError(`no such pace: ${pace}`);
    this.pace = pace;
    if (this.core) this.core.setPace(pace);
    return { ok: true };
  }
  redraw() {
    if (this.core) this.core.redraw();
  }
  drawingPng() {
    return this.#call("drawingPng");
  }
  readDocument(bytes) {
    return this.#call("readDocument", bytes);
  }
  writeDocument(text, media) {
    return this.#call("writeDocument", text, media);
  }
  inspect() {
    return this.core?.inspect?.() ?? null;
  }
  evaluate(expressionBytes) {
    return this.core?.evaluate?.(expressionBytes) ?? null;
  }
  hasMedia(media) {
    return this.core && media ? this.core.hasMedia(media) : false;
  }
}
