// The reference topic for F1 at a place in a line, by the desktop's rule: the statement whose
// keyword (or abbreviation) begins the statement, the built-in function named there, or the
// contents.
import { findKeyword, isBuiltIn } from "./vocab.js";
import { isNameChar } from "./codepage.js";

export const contentsTopic = Object.freeze({ kind: "Topic", topic: "Contents" });

export function helpTopicAt(line, column) {
  const n = line.length;
  let at = Math.min(Math.max(column, 0), n);
  // The caret just after "name(" still means the name.
  if (at > 1 && line[at - 1] === "(" && isNameChar(line[at - 2])) --at;
  let begin = at;
  let end = at;
  while (begin > 0 && isNameChar(line[begin - 1])) --begin;
  while (end < n && isNameChar(line[end])) ++end;
  if (begin === end) return contentsTopic;
  const word = line.slice(begin, end);
  let next = end;
  while (next < n && (line[next] === " " || line[next] === "\t")) ++next;
  const follower = next < n ? line[next] : "";

  // The first word of a statement is its keyword, unless the line assigns to it or calls it.
  const startsStatement = /^[ \t]*$/.test(line.slice(0, begin));
  if (startsStatement && follower !== "=" && follower !== "[" && follower !== "{") {
    const found = findKeyword(word);
    if (found.status === "found" && follower !== "(") return { kind: "Statement", topic: found.first };
  }
  if (follower === "(" && isBuiltIn(word)) return { kind: "BI", topic: word };
  return contentsTopic;
}
