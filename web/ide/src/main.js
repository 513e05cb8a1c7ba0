// The page: the editor, the run controls, help, examples, files, share links and kept work.
import {
  createEditor,
  kDefaultFontPoints,
  openSearchPanel,
  programText as textOf,
  rangeOfBytes,
  redo,
  replaceText,
  setFontPoints,
  setReadOnly,
  setRunningStatement,
  showRunningStatement,
  syntaxLineOf,
  undo,
  zoomedFontPoints,
} from "./editor.js";
import { fromBytes, toBytes } from "./codepage.js";
import { helpTopicAt, contentsTopic } from "./helpat.js";
import { Help } from "./help.js";
import { Core } from "./core.js";
import { askFileName, askForm, closeDialogs, shown } from "./dialogs.js";
import { Inspector } from "./inspector.js";
import { RunCanvas } from "./runcanvas.js";
import { decodeShare, encodeShare } from "./share.js";
import { WorkStore, browserStorage } from "./store.js";
import { windowsText } from "./vocab.js";
import examples from "sx:examples";

const $ = (id) => document.getElementById(id);
const kNoteSeconds = 10;
const kFontKey = "scribbix.fontPoints";

// ---- notes (the desktop's status bar)

let noteTimer = 0;
function showNote(text) {
  const note = $("note");
  note.textContent = text;
  clearTimeout(noteTimer);
  if (text) noteTimer = setTimeout(() => (note.textContent = ""), kNoteSeconds * 1000);
}

function showRunMessage(text) {
  $("run-message").textContent = text;
}

// ---- the document

const doc = { name: "Untitled", media: null };
const storage = browserStorage();
const store = new WorkStore(storage);
let restoring = true; // no keeping until the page has settled what it shows

function setTitle(name) {
  doc.name = name;
  $("doc-title").textContent = name;
  document.title = `${name} - Scribbix`;
}

function programText() {
  return textOf(view.state);
}

// ---- the editor

function editorCommand(key, run) {
  return { key, run: () => (run(), true), preventDefault: true };
}

// Whatever else hears the editor's changes (the benchmark's timing, the core's glue).
const changeListeners = new Set();

const view = createEditor({
  parent: $("editor"),
  onChange: (state, update) => {
    for (const listener of changeListeners) listener(update);
    $("syntax-line").textContent = syntaxLineOf(state);
    if (update.docChanged && !restoring) store.keep({ text: textOf(state), name: doc.name });
  },
  onNote: showNote,
  onRefused: () => showNote(windowsText("RunningNoEdit")),
  commands: [
    editorCommand("F1", helpOnWord),
    editorCommand("Shift-F1", () => openHelp(contentsTopic.kind, contentsTopic.topic)),
    { key: "Mod-ArrowRight", run: () => paused && (singleStep(), true) },
  ],
});

function helpOnWord() {
  const state = view.state;
  const head = state.selection.main.head;
  const line = state.doc.lineAt(head);
  const { kind, topic } = helpTopicAt(line.text, head - line.from);
  openHelp(kind, topic);
}

let fontPoints = Number(storage?.getItem(kFontKey)) || kDefaultFontPoints;
function applyZoom(points) {
  fontPoints = points;
  setFontPoints(view, points);
  try {
    storage?.setItem(kFontKey, String(points));
  } catch {
    // The size is only not remembered.
  }
}
applyZoom(fontPoints);

// Puts [text] in the editor as one step that Undo takes back.
function putProgram(text, name) {
  setTitle(name);
  replaceText(view, text);
  view.focus();
}

// ---- help

const help = new Help({
  panel: $("help"),
  list: $("help-list"),
  filter: $("help-filter"),
  view: $("help-view"),
  onOpenExample: (text, topic) => {
    putProgram(text, `${topic} example`);
    showNote("The example is in the editor; Undo brings back what was there.");
  },
});

function setHelpShown(shown) {
  $("help").hidden = !shown;
  $("help-toggle").setAttribute("aria-expanded", String(shown));
}

async function openHelp(kind, topic) {
  setHelpShown(true);
  await help.show(kind, topic);
}

$("help-toggle").addEventListener("click", () => {
  if ($("help").hidden) openHelp(contentsTopic.kind, contentsTopic.topic);
  else setHelpShown(false);
});
// Esc in the reference goes back to the program, leaving the reference open.
$("help").addEventListener("keydown", (e) => {
  if (e.key === "Escape" && e.target !== $("help-filter")) view.focus();
});
$("help-close").addEventListener("click", () => {
  setHelpShown(false);
  view.focus();
});

// ---- run controls

const core = new Core();
const runCanvas = new RunCanvas($("run-canvas"), document.querySelector(".canvas-frame"), {
  onScale: () => core.redraw(),
});
let running = false;
let paused = false;
const inspector = new Inspector(core, $("inspector"));

function updateRunControls() {
  $("run-stop").disabled = !running;
  $("run-pause").disabled = !running;
  $("run-pause").setAttribute("aria-pressed", String(paused));
  $("run-pause").textContent = paused ? "Continue" : "Pause";
  $("run-step").disabled = !paused;
  view.dispatch({ effects: setReadOnly.of(running) });
}

// Shows the outcome of a call into the core; true when it went through.
function report(result) {
  if (!result.ok) showRunMessage(result.message);
  return result.ok;
}

async function go() {
  if (running) {
    showRunMessage(windowsText("ProgramRunning"));
    return;
  }
  // A document with pictures or sounds runs whole, as its file would.
  const whole = core.hasMedia(doc.media) ? core.writeDocument(toBytes(programText()), doc.media) : null;
  if (whole && !report(whole)) return;
  let bytes;
  try {
    bytes = whole ? await whole.value : toBytes(programText());
  } catch (error) {
    showRunMessage(error.message);
    return;
  }
  if (report(core.run(bytes, { name: doc.name }))) {
    running = true;
    updateRunControls();
  }
}
// The interpreter loads once, after the editor (or at once for a link that needs it to read
// its document); a link's run waits for it.
let coreLoading = null;
function loadCore() {
  coreLoading ??= core.load({ runCanvas, dialogs: { askForm, askFileName, closeDialogs } }).then((loaded) => {
    if (!loaded.ok) showRunMessage(loaded.message);
    // The benchmark's "page load to a runnable editor".
    else performance.mark("sx-runnable");
  });
  return coreLoading;
}
function stop() {
  report(core.stop());
}
function pauseOrContinue() {
  report(paused ? core.resume() : core.pause());
}
function singleStep() {
  report(core.singleStep());
}

core.listen((e) => {
  if (e.type === "statement") showRunningStatement(view, rangeOfBytes(view.state, e.from, e.to));
  // A pause or a step shows its statement before it waits: the Inspector looks once it does.
  if (e.type === "statement" || e.type === "paused") setTimeout(() => inspector.refresh());
  if (e.type === "resumed" || e.type === "ended") inspector.hide();
  if (e.type === "drawn-by") {
    showRunMessage(shown(e.text));
    if (e.found && e.to >= e.from) {
      const { from, to } = rangeOfBytes(view.state, e.from, e.to);
      view.dispatch({ selection: { anchor: from, head: to }, scrollIntoView: true });
    }
    return;
  }
  if (e.type === "paused") paused = true;
  if (e.type === "resumed") paused = false;
  if (e.type === "ended") {
    running = paused = false;
    view.dispatch({ effects: setRunningStatement.of(null) });
    showRunMessage(e.message ?? "");
    if (e.outcome === "error" && e.to >= e.from) {
      updateRunControls();
      const { from, to } = rangeOfBytes(view.state, e.from, e.to);
      view.dispatch({ selection: { anchor: from, head: to }, scrollIntoView: true });
      view.focus();
      return;
    }
  }
  updateRunControls();
});

$("run-go").addEventListener("click", go);
$("run-stop").addEventListener("click", stop);
$("run-pause").addEventListener("click", pauseOrContinue);
$("run-step").addEventListener("click", singleStep);
for (const radio of document.querySelectorAll('input[name="pace"]'))
  radio.addEventListener("change", () => radio.checked && core.setPace(radio.value));
updateRunControls();

// ---- files

async function openFile(file) {
  await openDocument(new Uint8Array(await file.arrayBuffer()), file.name);
}

// Reads a document's bytes through the core into the editor; true when it could be read.
async function openDocument(bytes, name) {
  const result = core.readDocument(bytes);
  if (!report(result)) return false;
  let read;
  try {
    read = await result.value;
  } catch (error) {
    showRunMessage(error.message);
    return false;
  }
  const { text, media, messages = [] } = read;
  doc.media = media;
  putProgram(fromBytes(text), name);
  if (messages.length) showNote(messages.join(" "));
  return true;
}

// A document's first record line starts so; program text never does.
const kRecordMarker = [0x2f, 0x2f, 0x2a, 0x02]; // "//*\x02"
const isDocument = (bytes) => kRecordMarker.every((b, i) => bytes[i] === b);

async function save() {
  const result = core.writeDocument(toBytes(programText()), doc.media);
  if (!report(result)) return;
  const name = /\.sx$/i.test(doc.name) ? doc.name : `${doc.name}.SX`;
  let bytes;
  try {
    bytes = await result.value;
  } catch (error) {
    showRunMessage(error.message);
    return;
  }
  download(new Blob([bytes], { type: "application/octet-stream" }), name);
}

function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = Object.assign(document.createElement("a"), { href: url, download: name });
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

$("file-open").addEventListener("click", () => $("file-input").click());
$("file-input").addEventListener("change", (e) => {
  const [file] = e.target.files;
  if (file) openFile(file);
  e.target.value = "";
});
$("file-save").addEventListener("click", save);
$("file-png").addEventListener("click", async () => {
  const result = core.drawingPng();
  if (!report(result)) return;
  download(await result.value, `${doc.name.replace(/\.sx$/i, "")}.png`);
});
$("file-new").addEventListener("click", () => {
  doc.media = null;
  putProgram("", "Untitled");
});

// ---- examples (as the desktop's File > Examples: by name, in folder order)

const menu = $("examples-menu");
for (const example of examples) {
  const item = document.createElement("li");
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = example.name;
  button.addEventListener("click", () => {
    closeExamples();
    doc.media = null;
    putProgram(fromBytes(Uint8Array.from(atob(example.bytes), (c) => c.charCodeAt(0))), `${example.name}.SX`);
  });
  item.append(button);
  menu.append(item);
}
function closeExamples() {
  menu.hidden = true;
  $("examples-button").setAttribute("aria-expanded", "false");
}
$("examples-button").addEventListener("click", () => {
  const open = menu.hidden;
  menu.hidden = !open;
  $("examples-button").setAttribute("aria-expanded", String(open));
  if (open) menu.querySelector("button")?.focus();
});
// The list closes when the keyboard or a click goes elsewhere.
document.querySelector(".menu").addEventListener("focusout", (e) => {
  if (!e.currentTarget.contains(e.relatedTarget)) closeExamples();
});
document.addEventListener("pointerdown", (e) => {
  if (!e.target.closest(".menu")) closeExamples();
});
menu.addEventListener("keydown", (e) => {
  const buttons = [...menu.querySelectorAll("button")];
  const at = buttons.indexOf(document.activeElement);
  if (e.key === "Escape") {
    closeExamples();
    $("examples-button").focus();
  } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
    e.preventDefault();
    buttons[(at + (e.key === "ArrowDown" ? 1 : buttons.length - 1)) % buttons.length].focus();
  }
});

// ---- share links

$("copy-link").addEventListener("click", async () => {
  const bytes = core.hasMedia(doc.media)
    ? await core.writeDocument(toBytes(programText()), doc.media).value
    : toBytes(programText());
  const { fragment, error } = await encodeShare(bytes);
  if (error) {
    showNote(error);
    return;
  }
  const link = `${location.origin}${location.pathname}#${fragment}`;
  $("link-text").value = link;
  $("link-box").hidden = false;
  try {
    await navigator.clipboard.writeText(link);
    showNote("The link is on the clipboard.");
  } catch {
    $("link-text").select();
    showNote("Copy the link from the box below the editor.");
  }
});

// A link's program goes into the editor as any program does; it is run only by the interpreter.
async function openLink(hash) {
  const shared = await decodeShare(hash);
  if (!shared) return false;
  if (shared.error) {
    showNote(shared.error);
    return false;
  }
  const name = "Shared program";
  // A document with pictures or sounds is read by the interpreter, once it is there.
  if (isDocument(shared.bytes)) {
    await loadCore();
    if (!(await openDocument(shared.bytes, name))) return false;
  } else {
    doc.media = null;
    putProgram(fromBytes(shared.bytes), name);
  }
  if (shared.run) loadCore().then(go);
  return true;
}
window.addEventListener("hashchange", () => openLink(location.hash));

// ---- keys of the whole page

document.addEventListener("keydown", (e) => {
  const mod = e.ctrlKey || e.metaKey;
  // F1 in the editor is the editor's own (the word at the caret); elsewhere it is the contents.
  if (e.key === "F1") {
    if (!e.defaultPrevented) openHelp(contentsTopic.kind, contentsTopic.topic);
    e.preventDefault();
  } else if (mod && (e.key === "g" || e.key === "G")) {
    e.preventDefault();
    go();
  } else if (mod && e.key === "Pause") {
    e.preventDefault();
    stop();
  } else if (mod && (e.key === "=" || e.key === "+")) {
    e.preventDefault();
    applyZoom(zoomedFontPoints(fontPoints, 1));
  } else if (mod && e.key === "-") {
    e.preventDefault();
    applyZoom(zoomedFontPoints(fontPoints, -1));
  } else if (mod && e.key === "0") {
    e.preventDefault();
    applyZoom(kDefaultFontPoints);
  } else if (e.key === "Escape" && !menu.hidden) {
    closeExamples();
  }
});

$("edit-undo").addEventListener("click", () => (undo(view), view.focus()));
$("edit-redo").addEventListener("click", () => (redo(view), view.focus()));
$("edit-find").addEventListener("click", () => openSearchPanel(view));
$("zoom-in").addEventListener("click", () => applyZoom(zoomedFontPoints(fontPoints, 1)));
$("zoom-out").addEventListener("click", () => applyZoom(zoomedFontPoints(fontPoints, -1)));
$("zoom-reset").addEventListener("click", () => applyZoom(kDefaultFontPoints));

// ---- kept work

function offerKeptWork(kept) {
  if (!kept || kept.text === programText() || kept.text === "") return;
  const when = new Date(kept.savedAt).toLocaleString();
  $("restore-text").textContent = `Your work from ${when} was kept in this browser.`;
  $("restore").hidden = false;
  const answer = (restore) => {
    $("restore").hidden = true;
    if (restore) putProgram(kept.text, kept.name || "Untitled");
    else store.forget();
    view.focus();
  };
  $("restore-yes").onclick = () => answer(true);
  $("restore-no").onclick = () => answer(false);
}
window.addEventListener("pagehide", () => store.flush());
document.addEventListener("visibilitychange", () => document.visibilityState === "hidden" && store.flush());

// ---- start

async function start() {
  const kept = store.kept();
  await openLink(location.hash);
  restoring = false;
  offerKeptWork(kept);
  $("syntax-line").textContent = syntaxLineOf(view.state);
  view.focus();
  // The benchmark's "page load to an editable editor".
  performance.mark("sx-editable");
  await loadCore();
  // The reference comes when the page is idle, so F1 needs no wait.
  (window.requestIdleCallback ?? setTimeout)(() => help.load());
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});
}

// For the tests and for the core's glue: the page's pieces, nothing more.
window.scribbix = {
  view,
  help,
  core,
  store,
  openLink,
  putProgram,
  programText,
  changeListeners,
  rangeOfBytes: (from, to) => rangeOfBytes(view.state, from, to),
};
start();
