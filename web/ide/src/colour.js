// The colouring rules of the source view, as the desktop's edit view has them: a pure function
// of one line and the state the line above left behind.
//
// Each statement's first word is its keyword candidate. A ";" outside strings and comments
// starts the next statement on the same line, and a line whose last character is a backslash
// continues its statement on the next line, strings and comments included, so a continued
// statement is coloured as one.
import { findKeyword, maxKeywordWord } from "./vocab.js";
import { isBlank, isNameStart } from "./codepage.js";

export const Colour = Object.freeze({ compound: "compound", keyword: "keyword", comment: "comment" });

// What one line hands to the next.
export const startState = Object.freeze({
  continued: false, // the line above ended in a backslash
  inString: false,
  inComment: false,
  seekingKeyword: true, // only blanks so far in the statement
});

export function packState(s) {
  return (s.continued ? 1 : 0) | (s.inString ? 2 : 0) | (s.inComment ? 4 : 0) | (s.seekingKeyword ? 8 : 0);
}

// Whether the word ending at [end] may be a keyword: what follows must end it, and an
// assignment ("Width = 3") never is one.
function endsCandidate(line, end) {
  if (end === line.length) return true;
  const c = line[end];
  if (c === ";") return true;
  if (c === "/" && line[end + 1] === "/") return true;
  // A continuation reads as a blank; what follows on the next line is not looked at.
  if (c === "\\" && end + 1 === line.length) return true;
  if (!isBlank(c)) return false;
  let next = end;
  while (next < line.length && isBlank(line[next])) ++next;
  return next === line.length || line[next] !== "=";
}

// Colours [line] (without its line end) after a line that left [previous]:
// {runs: [{start, length, colour}], keywords: [{start, opcode, compound}], next}.
export function colourLine(line, previous = startState) {
  const runs = [];
  const keywords = [];
  const s = previous.continued ? { ...previous } : { ...startState };
  s.continued = false;
  let commentStart = s.inComment ? 0 : -1;
  let i = 0;
  while (i < line.length) {
    const c = line[i];
    const continuation = c === "\\" && i + 1 === line.length;
    if (s.seekingKeyword && !s.inComment && !s.inString && !isBlank(c) && !continuation) {
      s.seekingKeyword = false;
      let end = i;
      while (end < line.length && isNameStart(line[end])) ++end;
      if (end > i && end - i < maxKeywordWord && endsCandidate(line, end)) {
        const found = findKeyword(line.slice(i, end));
        if (found.status === "found") {
          const compound = found.entry.compound;
          runs.push({ start: i, length: end - i, colour: compound ? Colour.compound : Colour.keyword });
          keywords.push({ start: i, opcode: found.entry.opcode, compound });
        }
      }
    }
    if (c === "\\") {
      if (i + 1 === line.length) {
        s.continued = true;
        ++i;
        continue;
      }
      i += 2;
      continue;
    }
    if (s.inComment) {
      ++i;
      continue;
    }
    if (c === '"') {
      s.inString = !s.inString;
    } else if (!s.inString && c === "/" && line[i + 1] === "/") {
      s.inComment = true;
      commentStart = i;
    } else if (!s.inString && c === ";") {
      s.seekingKeyword = true;
    }
    ++i;
  }
  if (commentStart >= 0 && line.length > commentStart)
    runs.push({ start: commentStart, length: line.length - commentStart, colour: Colour.comment });
  return { runs, keywords, next: s.continued ? s : startState };
}
