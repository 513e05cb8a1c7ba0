// Program text is 8-bit bytes; the editor holds the characters the source view shows for them
// (the table comes from the build, tools/sxvocab). Every character the editor holds has a byte,
// so positions in the editor are positions in the program's bytes.
import vocab from "sx:vocab";

const byteToChar = vocab.sourcePage;
const charToByte = new Map(byteToChar.map((c, b) => [c, b]));

// Whether [ch] (one UTF-16 unit) counts as a letter in names: the bytes 0x80 to 0x9F do.
const highNameChars = new Set(byteToChar.slice(0x80, 0xa0));

export function isNameStart(ch) {
  return (ch >= "a" && ch <= "z") || (ch >= "A" && ch <= "Z") || ch === "_" || highNameChars.has(ch);
}
export function isNameChar(ch) {
  return isNameStart(ch) || (ch >= "0" && ch <= "9");
}
export function isBlank(ch) {
  return ch === " " || ch === "\t";
}

// [text] as the editor can hold it: line separators become line ends, and every character
// without a byte becomes "?". [replaced] counts those.
export function sourceText(text) {
  let out = "";
  let replaced = 0;
  const plain = text.replace(/[\u2028\u2029]/g, "\n");
  // By UTF-16 unit, as the desktop converts: a character outside the first plane is two "?".
  for (let i = 0; i < plain.length; ++i) {
    const unit = plain[i];
    if (charToByte.has(unit)) {
      out += unit;
    } else {
      out += "?";
      ++replaced;
    }
  }
  return { text: out, replaced };
}

// The bytes of editor text; characters without a byte (there are none in the editor) become "?".
export function toBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = charToByte.get(text[i]) ?? 0x3f;
  return bytes;
}

export function fromBytes(bytes) {
  let out = "";
  for (const b of bytes) out += byteToChar[b];
  return out;
}
