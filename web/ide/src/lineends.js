// The line ends of the program's bytes. The editor holds lines; the bytes keep the end each line
// had: the document's own (its first line's; CR LF for a new document) for most, and the
// exceptions of a file with mixed ends on the lines that had them, as the desktop keeps them.
import { MapMode, RangeSet, RangeValue, StateEffect, StateField } from "@codemirror/state";
import { invertedEffects } from "@codemirror/commands";

// A line's own end, kept at the end of its text: text typed at the end of the line goes before
// it, and it goes away with the line end it stands for.
class LineEndMark extends RangeValue {
  constructor(end) {
    super();
    this.end = end;
  }
  eq(other) {
    return other.end === this.end;
  }
}
LineEndMark.prototype.point = true;
LineEndMark.prototype.startSide = 1;
LineEndMark.prototype.endSide = 1;
LineEndMark.prototype.mapMode = MapMode.TrackAfter;

export const kNewDocumentLineEnd = "\r\n";
// All the line ends at once, as a document brings them.
export const setLineEnds = StateEffect.define({
  map: (value, mapping) => ({ lineEnd: value.lineEnd, marks: value.marks.map(mapping) }),
});
// Line ends given back, when Undo brings back the line ends they stood for.
const restoreMarks = StateEffect.define({
  map: (value, mapping) =>
    value.map(({ pos, end }) => ({ pos: mapping.mapPos(pos, 1), end })),
});

const field = StateField.define({
  create: () => ({ lineEnd: kNewDocumentLineEnd, marks: RangeSet.empty }),
  update(value, tr) {
    let next = tr.docChanged ? { lineEnd: value.lineEnd, marks: value.marks.map(tr.changes) } : value;
    for (const e of tr.effects) {
      if (e.is(setLineEnds)) next = e.value;
      if (e.is(restoreMarks))
        next = {
          lineEnd: next.lineEnd,
          marks: next.marks.update({ add: e.value.map(({ pos, end }) => new LineEndMark(end).range(pos)), sort: true }),
        };
    }
    return next;
  },
});

// What Undo needs to give the line ends back: the document's whole set when it was replaced,
// and the marks whose line ends a change deleted.
const undoLineEnds = invertedEffects.of((tr) => {
  const before = tr.startState.field(field);
  if (tr.effects.some((e) => e.is(setLineEnds))) return [setLineEnds.of(before)];
  if (!tr.docChanged || before.marks.size === 0) return [];
  const lost = [];
  for (const cursor = before.marks.iter(); cursor.value; cursor.next())
    if (tr.changes.mapPos(cursor.from, 1, MapMode.TrackAfter) === null) lost.push({ pos: cursor.from, end: cursor.value.end });
  return lost.length ? [restoreMarks.of(lost)] : [];
});

export const lineEnds = [field, undoLineEnds];

// [text] with any line ends as the editor's lines ("\n") and the line ends to keep, as the
// desktop splits it: CR LF is one end, a lone CR or LF another.
export function splitLineEnds(text) {
  const lines = [];
  const ends = [];
  const pattern = /\r\n|\r|\n/g;
  let start = 0;
  for (let m = pattern.exec(text); m; m = pattern.exec(text)) {
    lines.push(text.slice(start, m.index));
    ends.push(m[0]);
    start = m.index + m[0].length;
  }
  lines.push(text.slice(start));
  const lineEnd = ends.length > 0 ? ends[0] : kNewDocumentLineEnd;
  const marks = [];
  let at = 0;
  lines.forEach((line, i) => {
    at += line.length;
    if (i < ends.length && ends[i] !== lineEnd) marks.push(new LineEndMark(ends[i]).range(at));
    at += 1;
  });
  return { text: lines.join("\n"), lineEnds: { lineEnd, marks: RangeSet.of(marks) } };
}

// The document's text with every line's end.
export function joinLineEnds(state) {
  const { lineEnd, marks } = state.field(field);
  const doc = state.doc;
  const own = new Map();
  for (const cursor = marks.iter(); cursor.value; cursor.next()) own.set(cursor.from, cursor.value.end);
  if (own.size === 0) return doc.sliceString(0, doc.length, lineEnd);
  let out = "";
  for (let n = 1; n <= doc.lines; ++n) {
    const line = doc.line(n);
    out += line.text;
    if (n < doc.lines) out += own.get(line.to) ?? lineEnd;
  }
  return out;
}

// The editor's position of byte [offset] of the program's text (as joinLineEnds gives it); an
// offset inside a two-byte line end is the end of its line.
export function positionOfOffset(state, offset) {
  const { lineEnd, marks } = state.field(field);
  const doc = state.doc;
  if (marks.size === 0) {
    const extra = lineEnd.length - 1;
    if (extra === 0) return Math.min(Math.max(offset, 0), doc.length);
    // Line k (from 1) starts at byte doc.line(k).from + (k - 1) * extra.
    let low = 1;
    let high = doc.lines;
    while (low < high) {
      const mid = (low + high + 1) >> 1;
      if (doc.line(mid).from + (mid - 1) * extra <= offset) low = mid;
      else high = mid - 1;
    }
    const line = doc.line(low);
    return Math.min(Math.max(offset - (low - 1) * extra, line.from), line.to);
  }
  const own = new Map();
  for (const cursor = marks.iter(); cursor.value; cursor.next()) own.set(cursor.from, cursor.value.end);
  let bytes = 0;
  for (let n = 1; n <= doc.lines; ++n) {
    const line = doc.line(n);
    const end = n < doc.lines ? (own.get(line.to) ?? lineEnd).length : 0;
    if (offset < bytes + line.length + end || n === doc.lines)
      return line.from + Math.min(Math.max(offset - bytes, 0), line.length);
    bytes += line.length + end;
  }
  return doc.length;
}
