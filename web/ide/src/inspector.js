// The Inspector of a paused run beside the RUN canvas: the variables of the globals and of each
// active call, the chain of calls, and an Evaluate box that computes an expression in the
// paused program. Names and values come from the core as 8-bit strings (one character a byte).
import { toBytes } from "./codepage.js";
import { element, ownKeys, shown } from "./dialogs.js";

function rowList(rows) {
  return element(
    "ul",
    { className: "inspector-rows" },
    ...rows.map((row) => {
      const item = element(
        "li",
        {},
        element("span", { className: "inspector-name", textContent: shown(row.name) }),
        " = ",
        element("span", { className: "inspector-value", textContent: shown(row.value) }),
      );
      if (row.standsFor) item.append(element("span", { className: "inspector-stands", textContent: ` (${shown(row.standsFor)})` }));
      if (row.children.length) item.append(rowList(row.children));
      return item;
    }),
  );
}

export class Inspector {
  // [core] (core.js) answers inspect() and evaluate(bytes); [root] holds #inspector-vars,
  // #inspector-calls and the Evaluate form.
  constructor(core, root) {
    this.core = core;
    this.root = root;
    this.vars = root.querySelector("#inspector-vars");
    this.calls = root.querySelector("#inspector-calls");
    this.input = root.querySelector("#evaluate-input");
    this.result = root.querySelector("#evaluate-result");
    this.input.addEventListener("keydown", ownKeys);
    root.querySelector("#evaluate-form").addEventListener("submit", (e) => {
      e.preventDefault();
      this.evaluate();
    });
  }

  // Shows what the paused run holds, or hides the panel when nothing is paused.
  refresh() {
    const inspection = this.core.inspect();
    this.root.hidden = !inspection;
    if (!inspection) return;
    this.vars.replaceChildren(
      ...inspection.scopes.flatMap((scope) => [
        element("h3", { className: "inspector-scope", textContent: shown(scope.title) }),
        scope.rows.length ? rowList(scope.rows) : element("p", { className: "inspector-none", textContent: "(none)" }),
      ]),
    );
    this.calls.replaceChildren(
      ...inspection.calls.map((call) =>
        element("li", { textContent: call.line > 0 ? `${shown(call.function)} (line ${call.line})` : shown(call.function) }),
      ),
    );
  }

  evaluate() {
    const answer = this.core.evaluate(toBytes(this.input.value));
    this.result.classList.toggle("evaluate-error", Boolean(answer?.error));
    this.result.textContent = answer ? shown(answer.text) : "Evaluate works while the program is paused.";
    this.refresh();
  }

  hide() {
    this.root.hidden = true;
  }
}
