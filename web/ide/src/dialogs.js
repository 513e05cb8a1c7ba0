// The dialogs a running program opens itself: form() and getFileName()'s Open and Save As, as
// modal HTML dialogs. Each answers a Promise: the texts (or the file's name), null on Cancel.
// Texts cross to the core as 8-bit strings (one character a byte). Esc cancels, Enter is OK.
import { fromBytes, toBytes } from "./codepage.js";

const byteString = (text) => String.fromCharCode(...toBytes(text));
// Core text (one character a byte) as the page shows it.
export const shown = (bytes) => fromBytes(Uint8Array.from(bytes, (c) => c.charCodeAt(0) & 0xff));

let open = null; // {dialog, finish}

// Keys typed into a field are the field's, not the run's get_char(); the page's shortcuts
// (Ctrl+Pause stops the run) still reach it.
export function ownKeys(e) {
  if (!e.ctrlKey && !e.metaKey) e.stopPropagation();
}

export function element(tag, props = {}, ...children) {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
}

// A modal dialog titled [title] around [body]; [answer]() is what OK answers.
function ask(id, title, body, answer) {
  closeDialogs();
  return new Promise((resolve) => {
    const heading = element("h2", { id: `${id}-title`, className: "dialog-title", textContent: title });
    const ok = element("button", { type: "submit", id: `${id}-ok`, textContent: "OK" });
    const cancel = element("button", { type: "button", id: `${id}-cancel`, textContent: "Cancel" });
    const form = element("form", { method: "dialog" }, heading, body, element("p", { className: "dialog-buttons" }, ok, cancel));
    const dialog = element("dialog", { id, className: "program-dialog" }, form);
    dialog.setAttribute("aria-labelledby", heading.id);
    const finish = (value) => {
      if (open?.dialog !== dialog) return;
      open = null;
      dialog.close();
      dialog.remove();
      resolve(value);
    };
    form.addEventListener("submit", (e) => {
      e.preventDefault();
      const value = answer();
      if (value !== undefined) finish(value);
    });
    cancel.addEventListener("click", () => finish(null));
    dialog.addEventListener("cancel", (e) => {
      e.preventDefault();
      finish(null);
    });
    dialog.addEventListener("keydown", ownKeys);
    open = { dialog, finish };
    document.body.append(dialog);
    dialog.showModal();
  });
}

// form(): one labelled field a label.
export function askForm(header, labels) {
  const inputs = labels.map((_, i) => element("input", { type: "text", id: `form-field-${i}`, autocomplete: "off" }));
  const fields = labels.map((label, i) =>
    element("p", { className: "form-field" }, element("label", { htmlFor: inputs[i].id, textContent: shown(label) }), inputs[i]),
  );
  return ask("program-form", shown(header), element("div", {}, ...fields), () => inputs.map((input) => byteString(input.value)));
}

// getFileName(): the files the browser keeps, and for Save (or a name not listed) a name field.
export function askFileName(title, kind, files) {
  const list = element("select", { id: "file-dialog-list", size: Math.min(Math.max(files.length, 2), 8) });
  list.setAttribute("aria-label", "Files kept in the browser");
  for (const file of files) list.append(element("option", { value: file, textContent: shown(file) }));
  const name = element("input", { type: "text", id: "file-dialog-name", autocomplete: "off" });
  const nameLabel = element("label", { htmlFor: name.id, textContent: "File name" });
  list.addEventListener("change", () => (name.value = list.selectedOptions[0]?.textContent ?? ""));
  list.addEventListener("dblclick", () => list.form.requestSubmit());
  const empty = element("p", { className: "dialog-note", textContent: "No files are kept in this browser yet." });
  const body = element("div", {}, files.length ? list : empty, element("p", { className: "form-field" }, nameLabel, name));
  return ask(kind === "open" ? "file-open-dialog" : "file-save-dialog", shown(title), body, () => {
    const chosen = name.value.trim();
    if (!chosen || chosen.includes("/")) {
      name.focus();
      return undefined;
    }
    return byteString(chosen);
  });
}

// Stop closes the dialog the run waits on, as Cancel.
export function closeDialogs() {
  open?.finish(null);
}
