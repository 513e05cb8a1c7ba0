// The interpreter as the web IDE's page uses it (web/ide/src/core.js describes the interface):
// SXCore (sxcore.js, beside this module) behind createCore({runCanvas, onEvent}).
//
// The run draws into the RUN window's image at the program's size; it is kept on a canvas of
// that size and copied onto the page's RUN canvas at the canvas's scale, pixel for pixel when
// the scale is whole, so the drawing is never blurred.

const kPaces = { full: 0, fast: 1, slow: 2, step: 3 };
const kSuggestion = /^Did you mean (.*)\?$/;

function loadScript(url) {
  return new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement("script"), { src: url });
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${url} did not load`));
    document.head.append(script);
  });
}

export default async function createCore({ runCanvas, onEvent, dialogs = {} }) {
  if (!globalThis.SXCore) await loadScript(new URL("sxcore.js", import.meta.url).href);

  const drawing = document.createElement("canvas");
  drawing.width = runCanvas.width;
  drawing.height = runCanvas.height;
  let image = null;

  function paint() {
    const canvas = runCanvas.canvas;
    const context = canvas.getContext("2d");
    // Whole scales copy pixels as they are; a frame too small for the drawing averages them.
    context.imageSmoothingEnabled = runCanvas.scale < 1;
    context.imageSmoothingQuality = "high";
    context.drawImage(drawing, 0, 0, canvas.width, canvas.height);
  }

  // The RUN window's image: ARGB words, made into the canvas's RGBA bytes.
  function show(words, width, height) {
    if (drawing.width !== width || drawing.height !== height) {
      drawing.width = width;
      drawing.height = height;
      image = null;
      runCanvas.setSize(width, height);
    }
    image ??= new ImageData(width, height);
    const out = new Uint32Array(image.data.buffer);
    for (let i = 0; i < out.length; ++i) {
      const w = words[i];
      out[i] = 0xff000000 | ((w & 0xff) << 16) | (w & 0xff00) | ((w >>> 16) & 0xff);
    }
    drawing.getContext("2d").putImageData(image, 0, 0);
    paint();
  }

  // Paused and resumed are seen by watching the run's state while it runs.
  let shownState = "idle";
  function watchState() {
    const state = core.state;
    if (state === shownState) return;
    if (state === "paused") onEvent({ type: "paused" });
    else if (state === "running" && shownState === "paused") onEvent({ type: "resumed" });
    shownState = state;
  }

  const core = await SXCore.load({
    ...dialogs,
    show,
    onStatement: (from, to) => {
      watchState();
      onEvent({ type: "statement", from, to });
    },
    // Each pause, a step's too, which the watch may not see between two looks.
    onPaused: () => {
      shownState = "paused";
      onEvent({ type: "paused" });
    },
  });

  let running = false;
  // The pointer over the RUN canvas in the drawing's pixels, for the mouse built-ins.
  const canvas = runCanvas.canvas;
  const pixelOf = (e) => [
    Math.floor((e.offsetX * drawing.width) / canvas.clientWidth),
    Math.floor((e.offsetY * drawing.height) / canvas.clientHeight),
  ];
  const pointer = (e) => core.setPointer(...pixelOf(e), (e.buttons & 1 ? 1 : 0) | (e.buttons & 2 ? 2 : 0));
  // After a run, a click asks which statement drew the pixel under it.
  canvas.addEventListener("click", (e) => {
    const drawn = running ? null : core.inkAt(...pixelOf(e));
    if (drawn) onEvent({ type: "drawn-by", ...drawn });
  });
  for (const type of ["pointermove", "pointerdown", "pointerup"]) canvas.addEventListener(type, pointer);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  return {
    run(programBytes, { name, pace } = {}) {
      if (running) return;
      if (pace) core.setPace(kPaces[pace]);
      running = true;
      shownState = "running";
      const watch = setInterval(watchState, 50);
      // The document's name is the program's (this0(), the report), as on the desktop.
      core.run(programBytes, name ? { path: name } : {}).then((result) => {
        clearInterval(watch);
        running = false;
        shownState = "idle";
        if (!result) return;
        const outcome = result.outcome === "compile-error" ? "error" : result.outcome;
        const suggestion = kSuggestion.exec(result.hint)?.[1] ?? "";
        const message = [result.message, result.line > 0 ? `line ${result.line}` : "", result.hint]
          .filter(Boolean)
          .join("\n");
        onEvent({ type: "ended", outcome, message, line: result.line, from: result.from, to: result.to, suggestion });
      });
    },
    stop: () => core.stop(),
    pause: () => core.pause(),
    resume: () => core.resume(),
    singleStep: () => core.step(),
    setPace: (pace) => core.setPace(kPaces[pace]),
    redraw: paint,
    drawingPng: () => new Promise((resolve) => drawing.toBlob(resolve, "image/png")),
    readDocument(bytes) {
      const { id, text, messages } = core.readDocument(bytes);
      if (!id) throw new Error(messages.join(" ") || "The document cannot be read.");
      return { text, media: id, messages };
    },
    writeDocument: (text, media) => core.writeDocument(media ?? 0, text),
    hasMedia: (media) => Boolean(media) && core.hasMedia(media),
    inspect: () => core.inspect(),
    evaluate: (expressionBytes) => core.evaluate(expressionBytes),
  };
}
