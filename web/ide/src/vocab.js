// The language's vocabulary, generated at build time from the command table (tools/sxvocab),
// and the keyword lookup the edit view does on it: a keyword may be abbreviated to any prefix
// that only one keyword has, letter case aside.
import vocab from "sx:vocab";

export const maxKeywordWord = vocab.maxKeywordWord;
export const statements = vocab.statements;
export const builtIns = vocab.builtins;

// Per first letter, newest registration first: ambiguity reports the two last in order.
const chains = Array.from({ length: 26 }, () => []);
for (const s of statements) chains[s.keyword.charCodeAt(0) - 65].unshift(s);
const syntaxByOpcode = new Map(statements.map((s) => [s.opcode, s.syntax]));
const builtInNames = new Set(builtIns.map((b) => b.name));

// First character upper case, every other upper-case letter lower case.
function normaliseKeyword(word) {
  let out = "";
  for (let i = 0; i < word.length; ++i) {
    const c = word[i];
    if (i === 0 && c >= "a" && c <= "z") out += c.toUpperCase();
    else if (i > 0 && c >= "A" && c <= "Z") out += c.toLowerCase();
    else out += c;
  }
  return out;
}

// {status: "found" | "ambiguous" | "notFound", entry, first, second}
export function findKeyword(word) {
  const result = { status: "notFound", entry: null, first: "", second: "" };
  if (word.length === 0 || word.length >= maxKeywordWord) return result;
  const typed = normaliseKeyword(word);
  const letter = typed.charCodeAt(0) - 65;
  if (letter < 0 || letter >= 26) return result;
  for (const e of chains[letter]) {
    if (!e.keyword.startsWith(typed)) continue;
    if (!result.first) {
      Object.assign(result, { status: "found", entry: e, first: e.keyword });
      continue;
    }
    Object.assign(result, { status: "ambiguous", entry: null, second: e.keyword });
    break;
  }
  return result;
}

// The syntax line of a statement, "" for an opcode without one.
export function syntaxOf(opcode) {
  return syntaxByOpcode.get(opcode) ?? "";
}

export function isBuiltIn(name) {
  return builtInNames.has(name);
}

// A text of the catalogue's "Windows" section, by its name there.
export function windowsText(name) {
  const text = vocab.windows[name];
  if (text === undefined) throw new RangeError(`no catalogue text ${name}`);
  return text;
}
