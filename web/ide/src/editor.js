// The source editor: CodeMirror with the desktop edit view's colouring, smart indentation,
// syntax line, zoom and the running statement's highlight.
import { EditorState, EditorSelection, RangeSetBuilder, StateEffect, StateField, Transaction } from "@codemirror/state";
import {
  Decoration,
  EditorView,
  ViewPlugin,
  highlightActiveLine,
  highlightActiveLineGutter,
  keymap,
  lineNumbers,
  drawSelection,
} from "@codemirror/view";
import { deleteCharBackwardStrict, history, historyKeymap, standardKeymap, undo, redo } from "@codemirror/commands";
import { search, searchKeymap, openSearchPanel, highlightSelectionMatches } from "@codemirror/search";
import { colourLine, packState, startState } from "./colour.js";
import { IndentKey, StatementLines, autoIndentation, leadingWhiteSpace, smartIndent } from "./indent.js";
import { sourceText } from "./codepage.js";
import { syntaxOf } from "./vocab.js";
import { joinLineEnds, lineEnds, positionOfOffset, setLineEnds, splitLineEnds } from "./lineends.js";

// The source font sizes zooming steps through, in points, and the size it starts at.
export const kFontSteps = [6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 48];
export const kDefaultFontPoints = 10;

// The font size one zoom step from [points]: the next larger for a positive [direction], the
// next smaller for a negative one, within the sizes offered.
export function zoomedFontPoints(points, direction) {
  if (direction > 0) return kFontSteps.find((s) => s > points) ?? Math.max(points, kFontSteps.at(-1));
  return [...kFontSteps].reverse().find((s) => s < points) ?? Math.min(points, kFontSteps[0]);
}

// ---- colouring

const marks = {
  compound: Decoration.mark({ class: "sx-compound" }),
  keyword: Decoration.mark({ class: "sx-keyword" }),
  comment: Decoration.mark({ class: "sx-comment" }),
};

// The state each line leaves behind, computed from the top as far as the view has needed, and
// dropped from the first changed line on: a keystroke recolours only what is on the screen.
class LineStates {
  constructor() {
    this.after = []; // packed state after line n (0-based), and the state object
    this.objects = [];
  }
  invalidateFrom(line) {
    if (this.after.length > line) {
      this.after.length = line;
      this.objects.length = line;
    }
  }
  // The state line [n] (0-based) starts in.
  before(doc, n) {
    while (this.objects.length < n) {
      const k = this.objects.length;
      const previous = k === 0 ? startState : this.objects[k - 1];
      const next = colourLine(doc.line(k + 1).text, previous).next;
      this.objects.push(next);
      this.after.push(packState(next));
    }
    return n === 0 ? startState : this.objects[n - 1];
  }
}

const colouring = ViewPlugin.fromClass(
  class {
    constructor(view) {
      this.states = new LineStates();
      this.decorations = this.build(view);
    }
    update(update) {
      if (update.docChanged) {
        let first = update.state.doc.length;
        update.changes.iterChangedRanges((fromA, toA, fromB) => {
          first = Math.min(first, fromB);
        });
        this.states.invalidateFrom(update.state.doc.lineAt(first).number - 1);
      }
      if (update.docChanged || update.viewportChanged) this.decorations = this.build(update.view);
    }
    build(view) {
      const builder = new RangeSetBuilder();
      const doc = view.state.doc;
      for (const { from, to } of view.visibleRanges) {
        const firstLine = doc.lineAt(from).number;
        const lastLine = doc.lineAt(to).number;
        for (let n = firstLine; n <= lastLine; ++n) {
          const line = doc.line(n);
          const { runs } = colourLine(line.text, this.states.before(doc, n - 1));
          for (const run of runs) builder.add(line.from + run.start, line.from + run.start + run.length, marks[run.colour]);
        }
      }
      return builder.finish();
    }
  },
  { decorations: (plugin) => plugin.decorations },
);

// ---- statements and the syntax line

function statementLines(state) {
  const doc = state.doc;
  return new StatementLines((n) => doc.line(n + 1).text, doc.lines);
}

// The lines a selection touches for the syntax line: a caret at the very end of a line also
// touches the next one.
function touchedLines(state) {
  const range = state.selection.main;
  const doc = state.doc;
  const first = doc.lineAt(range.from).number - 1;
  const endLine = doc.lineAt(range.to);
  let last = endLine.number - 1;
  if (range.empty && range.head === endLine.to && endLine.number < doc.lines) ++last;
  return { first, last };
}

// The syntax line of the first keyword of the statements the selection touches, or "".
export function syntaxLineOf(state) {
  const lines = statementLines(state);
  const { first, last } = touchedLines(state);
  const scan = lines.scan(lines.start(first), lines.end(last));
  return scan.found ? syntaxOf(scan.first) : "";
}

// ---- typing

export const replacedNote = StateEffect.define();

// Text enters only as program text can hold it: a character without a byte becomes "?". The
// replacement is one unit for one unit, so selections and positions stay as they were.
const sourceTextOnly = EditorState.transactionFilter.of((tr) => {
  if (!tr.docChanged) return tr;
  let replaced = 0;
  const changes = [];
  tr.changes.iterChanges((fromA, toA, fromB, toB, inserted) => {
    const converted = sourceText(inserted.sliceString(0, inserted.length, "\n"));
    replaced += converted.replaced;
    changes.push({ from: fromA, to: toA, insert: converted.text });
  });
  if (replaced === 0) return tr;
  return {
    changes,
    selection: tr.selection,
    scrollIntoView: tr.scrollIntoView,
    effects: [...tr.effects, replacedNote.of(replaced)],
    userEvent: tr.annotation(Transaction.userEvent),
  };
});

// The options that change how typing behaves.
export const smartIndentation = StateField.define({
  create: () => true,
  update: (value, tr) => {
    for (const e of tr.effects) if (e.is(setSmartIndentation)) value = e.value;
    return value;
  },
});
export const setSmartIndentation = StateEffect.define();

function trySmartIndent(view, key) {
  const state = view.state;
  if (!state.field(smartIndentation) || state.readOnly) return false;
  const range = state.selection.main;
  if (!range.empty || state.selection.ranges.length > 1) return false;
  const line = state.doc.lineAt(range.head);
  const change = smartIndent(line.text, range.head - line.from, key);
  if (!change) return false;
  view.dispatch({
    changes: { from: line.from, to: line.from + change.removed, insert: change.inserted },
    selection: EditorSelection.cursor(line.from + change.inserted.length),
    scrollIntoView: true,
    userEvent: "input.indent",
  });
  return true;
}

// Enter: a new line, indented as the one above, one tab more after a compound statement.
function handleEnter(view) {
  const state = view.state;
  if (state.readOnly) return false;
  const range = state.selection.main;
  const inserted = state.update({ changes: { from: range.from, to: range.to, insert: "\n" } });
  const doc = inserted.state.doc;
  const caret = range.from + 1;
  const lineNo = doc.lineAt(caret).number - 1;
  let changes = [{ from: range.from, to: range.to, insert: "\n" }];
  let selection = EditorSelection.cursor(caret);
  if (state.field(smartIndentation)) {
    const lines = statementLines(inserted.state);
    const scan = lines.scan(lines.start(lineNo - 1), lines.end(lineNo));
    const indent = autoIndentation(doc.line(lineNo).text, scan.lastCompound);
    if (indent !== null) {
      // The new line's own leading white space gives way to the indentation.
      const lead = leadingWhiteSpace(doc.line(lineNo + 1).text);
      changes = [{ from: range.from, to: range.to + lead, insert: "\n" + indent }];
      selection = EditorSelection.cursor(range.from + 1 + indent.length);
    }
  }
  view.dispatch({ changes, selection, scrollIntoView: true, userEvent: "input" });
  return true;
}

const indentKeys = [
  { key: "Tab", run: (v) => trySmartIndent(v, IndentKey.tab) || insertText(v, "\t") },
  { key: "Space", run: (v) => trySmartIndent(v, IndentKey.space) },
  // Otherwise one character, as the desktop deletes it (never back to an indentation column).
  { key: "Backspace", run: backspace, shift: backspace },
  { key: "Delete", run: (v) => trySmartIndent(v, IndentKey.delete), shift: (v) => trySmartIndent(v, IndentKey.delete) },
  { key: "Enter", run: handleEnter, shift: handleEnter },
];

function backspace(view) {
  return trySmartIndent(view, IndentKey.backspace) || deleteCharBackwardStrict(view);
}

function insertText(view, text) {
  if (view.state.readOnly) return false;
  view.dispatch(view.state.replaceSelection(text), { scrollIntoView: true, userEvent: "input" });
  return true;
}

// ---- the running statement

export const setRunningStatement = StateEffect.define();
const runningMark = Decoration.mark({ class: "sx-running" });
const runningStatement = StateField.define({
  create: () => Decoration.none,
  update(value, tr) {
    value = value.map(tr.changes);
    for (const e of tr.effects) {
      if (!e.is(setRunningStatement)) continue;
      const { from, to } = e.value ?? {};
      value = e.value && to > from ? Decoration.set([runningMark.range(from, to)]) : Decoration.none;
    }
    return value;
  },
  provide: (f) => EditorView.decorations.from(f),
});

// Marks the statement a run is at (null: none), scrolled into view so it can be followed.
export function showRunningStatement(view, range) {
  const effects = [setRunningStatement.of(range)];
  if (range) effects.push(EditorView.scrollIntoView(range.from, { y: "nearest" }));
  view.dispatch({ effects });
}

// ---- the editor

export const readOnly = StateField.define({
  create: () => false,
  update: (value, tr) => {
    for (const e of tr.effects) if (e.is(setReadOnly)) value = e.value;
    return value;
  },
  provide: (f) => EditorState.readOnly.from(f),
});
export const setReadOnly = StateEffect.define();

// Keys that would change the text, as the desktop's edit view counts them.
function changesText(event) {
  if (event.ctrlKey || event.metaKey || event.altKey) return false;
  return ["Enter", "Backspace", "Delete", "Tab"].includes(event.key) || event.key.length === 1;
}

// Makes the editor in [parent]. [onChange(state, update)] hears every change of text or caret;
// [onNote(text)] the notes the desktop puts in its status bar; [onRefused()] an edit tried while
// the text is read-only; [commands] the keys that reach the page's commands from inside the
// editor ({key: run}).
export function createEditor({ parent, doc = "", onChange, onNote, onRefused, commands = [] }) {
  const refusals = EditorView.domEventHandlers({
    keydown: (event, view) => view.state.readOnly && changesText(event) && (onRefused?.(), true),
    paste: (event, view) => view.state.readOnly && (onRefused?.(), true),
    drop: (event, view) => view.state.readOnly && (onRefused?.(), true),
  });
  const listener = EditorView.updateListener.of((update) => {
    for (const tr of update.transactions)
      for (const e of tr.effects)
        if (e.is(replacedNote)) onNote?.('Characters that program text cannot hold were replaced by "?".');
    if (update.docChanged || update.selectionSet) onChange?.(update.state, update);
  });
  const state = EditorState.create({
    doc,
    extensions: [
      lineNumbers(),
      highlightActiveLineGutter(),
      highlightActiveLine(),
      drawSelection(),
      history(),
      search({ top: true }),
      highlightSelectionMatches(),
      EditorState.tabSize.of(4),
      smartIndentation,
      readOnly,
      lineEnds,
      sourceTextOnly,
      colouring,
      runningStatement,
      refusals,
      // Ctrl+G is Go, as on the desktop; F3 finds the next match.
      keymap.of([...commands, ...indentKeys, ...standardKeymap, ...historyKeymap, ...searchKeymap.filter((b) => b.key !== "Mod-g")]),
      EditorView.contentAttributes.of({ "aria-label": "Program", "aria-describedby": "syntax-line editor-hint" }),
      listener,
    ],
  });
  return new EditorView({ state, parent });
}

export function setFontPoints(view, points) {
  view.dom.style.setProperty("--source-font-size", `${points}pt`);
  view.requestMeasure();
}

// Puts [text] (with any line ends, which are kept) in place of the whole program, as one step
// that Undo takes back.
export function replaceText(view, text, { userEvent = "input.replace" } = {}) {
  const split = splitLineEnds(text);
  view.dispatch({
    changes: { from: 0, to: view.state.doc.length, insert: split.text },
    selection: EditorSelection.cursor(0),
    effects: setLineEnds.of(split.lineEnds),
    scrollIntoView: true,
    userEvent,
  });
}

// The program's text, every line with its end.
export function programText(state) {
  return joinLineEnds(state);
}

// Bytes [from, to) of the program's text as a range of the editor.
export function rangeOfBytes(state, from, to) {
  return { from: positionOfOffset(state, from), to: positionOfOffset(state, Math.max(from, to)) };
}

export { undo, redo, openSearchPanel };
