// Smart indentation and the indentation after Enter, as the desktop's edit view does them, on
// lines of source text (strings without their line ends).
import { colourLine, startState } from "./colour.js";
import { isBlank } from "./codepage.js";

// A tab stops every four columns; a tab counts as four, a blank as one.
const kTabWidth = 4;
// Most tabs an indentation gets.
export const kMaxIndentTabs = 32;
// Leading white space wider than this indents to the limit at once.
const kMaxIndentWidth = 127;

function tabs(count) {
  return "\t".repeat(Math.min(Math.max(count, 0), kMaxIndentTabs));
}

export function continuesOnNextLine(line) {
  return line.endsWith("\\");
}

export function leadingWhiteSpace(line) {
  let n = 0;
  while (n < line.length && isBlank(line[n])) ++n;
  return n;
}

export const IndentKey = Object.freeze({ tab: "tab", space: "space", backspace: "backspace", delete: "delete" });

// Smart indentation for [key] pressed with the caret at [caret] of [line] and no selection:
// {removed, inserted}, the new leading white space replacing [removed] characters at the start
// of the line (the caret goes to its end); or null, when the key is left to the editor.
export function smartIndent(line, caret, key) {
  const widens = key === IndentKey.tab || key === IndentKey.space;
  if (line.length === 0) return widens ? { removed: 0, inserted: "\t" } : null;
  const lead = leadingWhiteSpace(line);
  if (caret < 0 || caret > lead) return null;
  if (key === IndentKey.delete && (caret >= line.length || !isBlank(line[caret]))) return null;
  let tabCount = 0;
  for (let i = 0; i < lead; ++i) if (line[i] === "\t") ++tabCount;
  const width = lead + (kTabWidth - 1) * tabCount;
  const level = Math.floor(width / kTabWidth);
  if (widens) return { removed: lead, inserted: width > kMaxIndentWidth ? tabs(kMaxIndentTabs) : tabs(level + 1) };
  if (width < kTabWidth) return null;
  return { removed: lead, inserted: tabs(level - 1) };
}

// The leading white space of the line made by Enter: one tab for each blank or tab that starts
// the line above, one more after a compound statement. Null when the line above is blank.
export function autoIndentation(above, compound) {
  const lead = leadingWhiteSpace(above);
  if (lead === above.length) return null;
  return tabs(lead + (compound ? 1 : 0));
}

// The statements around lines of a document; [lineText(n)] answers line n (0-based) of [count].
export class StatementLines {
  constructor(lineText, count) {
    this.lineText = lineText;
    this.count = count;
  }
  // The first line of the statement that line [line] belongs to.
  start(line) {
    let n = Math.max(line, 0);
    while (n > 0 && continuesOnNextLine(this.lineText(n - 1))) --n;
    return n;
  }
  // The last line of the statement that line [line] belongs to.
  end(line) {
    let n = Math.max(line, 0);
    while (n + 1 < this.count && continuesOnNextLine(this.lineText(n))) ++n;
    return n;
  }
  // The keywords of lines [first, last], the scan starting at a statement's first line:
  // {found, first (opcode), lastCompound}.
  scan(first, last) {
    const result = { found: false, first: 0, lastCompound: false };
    let state = startState;
    for (let n = this.start(first); n <= last && n < this.count; ++n) {
      const colours = colourLine(this.lineText(n), state);
      state = colours.next;
      if (n < first) continue;
      for (const hit of colours.keywords) {
        if (!result.found) result.first = hit.opcode;
        result.found = true;
        result.lastCompound = hit.compound;
      }
    }
    return result;
  }
}
