// Share links: a program's bytes in the page's fragment, "#code=" followed by the bytes
// compressed with raw deflate (RFC 1951) and written in base64url without padding, the form
// the browser core reads; "&run=1" after it asks for a run at once. The fragment is data only:
// nothing from it is ever evaluated by the page.

// The longest fragment a link gets. Browsers take far longer addresses, but mail and chat
// programs cut or refuse them; past this a document is saved instead.
export const kMaxLinkChars = 65536;
// The most bytes a link may unpack to, so a crafted link cannot exhaust memory.
export const kMaxLinkBytes = 16 << 20;

export const kTooLargeForLink = "This document is too large for a link. Save it instead.";
export const kUnreadableLink = "The program in this link cannot be read.";

async function pipeThrough(bytes, transform, limit = Infinity) {
  const stream = new Blob([bytes]).stream().pipeThrough(transform);
  const reader = stream.getReader();
  const chunks = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > limit) {
      await reader.cancel();
      throw new Error("too large");
    }
    chunks.push(value);
  }
  const out = new Uint8Array(total);
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}

export function toBase64Url(bytes) {
  let binary = "";
  const step = 0x8000;
  for (let i = 0; i < bytes.length; i += step) binary += String.fromCharCode(...bytes.subarray(i, i + step));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

export function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) throw new Error("not base64url");
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/") + "=".repeat((4 - (text.length % 4)) % 4));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The fragment (without "#") for [bytes]; {fragment} or {error} when it would be too long.
export async function encodeShare(bytes, { run = false } = {}) {
  const packed = await pipeThrough(bytes, new CompressionStream("deflate-raw"));
  const code = toBase64Url(packed);
  const fragment = "code=" + code + (run ? "&run=1" : "");
  if (fragment.length > kMaxLinkChars) return { error: kTooLargeForLink };
  return { fragment };
}

// What a fragment (with or without "#") carries: null when it has no program, {error} when
// its program cannot be read, or {bytes, run}.
export async function decodeShare(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ""));
  const code = params.get("code");
  if (code === null) return null;
  try {
    const bytes = await pipeThrough(fromBase64Url(code), new DecompressionStream("deflate-raw"), kMaxLinkBytes);
    return { bytes, run: params.get("run") === "1" };
  } catch {
    return { error: kUnreadableLink };
  }
}
