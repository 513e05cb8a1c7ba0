// Work kept in the browser as it is typed, so that a tab closed or crashed gives it back. One
// record per page origin, written a moment after the typing stops and whenever the page is
// hidden; the program text only (pictures and sounds are the document's, saved with it).
const kKey = "scribbix.work";
const kDelayMs = 300;

// The page's local storage, or null where the browser refuses it (storage turned off).
export function browserStorage() {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export class WorkStore {
  constructor(storage) {
    this.storage = storage;
    this.timer = 0;
    this.pending = null;
  }
  // The work kept from before: {text, name, savedAt} or null.
  kept() {
    try {
      const record = JSON.parse(this.storage?.getItem(kKey) ?? "null");
      return record && typeof record.text === "string" ? record : null;
    } catch {
      return null;
    }
  }
  // Keeps [work] ({text, name}) soon; flush() writes it at once.
  keep(work) {
    this.pending = work;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.flush(), kDelayMs);
  }
  flush() {
    clearTimeout(this.timer);
    if (!this.pending) return true;
    const record = { ...this.pending, savedAt: Date.now() };
    this.pending = null;
    try {
      if (!this.storage) return false;
      this.storage.setItem(kKey, JSON.stringify(record));
      return true;
    } catch {
      // Storage full or refused (a private window): the work stays only in the page.
      return false;
    }
  }
  forget() {
    clearTimeout(this.timer);
    this.pending = null;
    try {
      this.storage?.removeItem(kKey);
    } catch {
      // Nothing kept, nothing to forget.
    }
  }
}
