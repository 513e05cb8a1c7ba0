// The web IDE's tests in headless Chromium, one case a run (CTest runs each as a test of its own):
//
//   node run.mjs --site DIR --case NAME [--oracle PROGRAM --cases FILE]
//
// The page is driven as a learner drives it: keys pressed, buttons clicked, results read from
// the page. The colouring, indentation and syntax cases compare with the desktop edit view's
// own answers, which web_ide_oracle prints for the table in cases.json.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { parseArgs } from "node:util";
import { inflateRawSync } from "node:zlib";
import { openBrowser, runCase } from "./browser.mjs";

const { values: args } = parseArgs({
  options: { site: { type: "string" }, case: { type: "string" }, oracle: { type: "string" }, cases: { type: "string" } },
});

function oracle() {
  return JSON.parse(
    execFileSync(args.oracle, [args.cases], { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } }),
  );
}
const cases = () => JSON.parse(readFileSync(args.cases, "utf8"));

// ---- the page

async function openPage(browser, hash = "") {
  const page = await browser.context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(browser.url + hash);
  await page.waitForFunction(() => window.scribbix?.view);
  return page;
}

// Sets the editor's text and caret as loading a program would.
async function setProgram(page, text, line = 0, column = 0) {
  await page.evaluate(
    ([text, line, column]) => {
      const view = window.scribbix.view;
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } });
      const at = view.state.doc.line(line + 1).from + column;
      view.dispatch({ selection: { anchor: at } });
      view.focus();
    },
    [text, line, column],
  );
}

async function setProgramCaret(page, line, column) {
  await page.evaluate(
    ([line, column]) => {
      const view = window.scribbix.view;
      view.dispatch({ selection: { anchor: view.state.doc.line(line + 1).from + column } });
      view.focus();
    },
    [line, column],
  );
}

async function editorState(page) {
  return page.evaluate(() => {
    const state = window.scribbix.view.state;
    const head = state.selection.main.head;
    const line = state.doc.lineAt(head);
    return { text: state.doc.toString(), line: line.number - 1, column: head - line.from };
  });
}

// The coloured runs of every line as the page shows them: [[start, length, "#rrggbb"], ...].
async function shownColours(page) {
  return page.evaluate(() => {
    const hex = (rgb) =>
      "#" + rgb.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, "0")).join("");
    const content = document.querySelector(".cm-content");
    const plain = hex(getComputedStyle(content).color);
    return [...content.querySelectorAll(".cm-line")].map((line) => {
      const runs = [];
      let at = 0;
      const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const colour = hex(getComputedStyle(node.parentElement).color);
        const length = node.data.length;
        const last = runs.at(-1);
        if (colour !== plain) {
          if (last && last[2] === colour && last[0] + last[1] === at) last[1] += length;
          else runs.push([at, length, colour]);
        }
        at += length;
      }
      return runs;
    });
  });
}

// ---- the cases

const tests = {
  // The table as loaded, then edited by typing: a line that now continues its statement, and a
  // comment that is one no longer, recolour the lines after them.
  async colour(browser) {
    const expected = oracle().colour;
    const [lines, edited] = cases().colour;
    const page = await openPage(browser);
    await setProgram(page, lines.join("\n"));
    assert.deepEqual(await shownColours(page), expected[0]);
    await setProgramCaret(page, 0, lines[0].length);
    await page.keyboard.type(" \\");
    await setProgramCaret(page, 13, 1);
    await page.keyboard.press("Backspace");
    assert.equal((await editorState(page)).text, edited.join("\n"));
    assert.deepEqual(await shownColours(page), expected[1]);
  },

  async keys(browser) {
    const expected = oracle().keys;
    const page = await openPage(browser);
    const failures = [];
    const list = cases().keys;
    for (let i = 0; i < list.length; ++i) {
      const c = list[i];
      await setProgram(page, c.text, c.line, c.column);
      await page.keyboard.press(c.key);
      const got = await editorState(page);
      try {
        assert.deepEqual(got, expected[i]);
      } catch {
        failures.push(`${c.key} at ${c.line}:${c.column} of ${JSON.stringify(c.text)}: ` +
          `got ${JSON.stringify(got)}, the desktop ${JSON.stringify(expected[i])}`);
      }
    }
    // One step of Undo takes back Enter and its indentation together.
    await setProgram(page, "Repeat 4", 0, 8);
    await page.keyboard.press("Enter");
    await page.keyboard.press("Control+z");
    assert.equal((await editorState(page)).text, "Repeat 4");
    assert.deepEqual(failures, []);
  },

  // Undo and Redo, Find, and zoom through the desktop's font sizes (kept for the next visit).
  async editing(browser) {
    const page = await openPage(browser);
    await setProgram(page, "Repeat 4\n\tForward 50\n\tLeft 90", 2, 8);
    await page.keyboard.type(" 5");
    await page.click("#edit-undo");
    assert.equal((await editorState(page)).text, "Repeat 4\n\tForward 50\n\tLeft 90");
    await page.click("#edit-redo");
    assert.equal((await editorState(page)).text, "Repeat 4\n\tForward 50\n\tLeft 90 5");

    await setProgram(page, "Repeat 4\n\tForward 50\n\tLeft 90", 0, 0);
    await page.keyboard.press("Control+f");
    await page.keyboard.type("left");
    await page.keyboard.press("Enter");
    const selected = await page.evaluate(() => {
      const { from, to } = window.scribbix.view.state.selection.main;
      return [from, window.scribbix.view.state.sliceDoc(from, to)];
    });
    assert.deepEqual(selected, [22, "Left"]);

    // File > Examples by keyboard: the list in the desktop's order, the file's text as it is.
    await page.focus("#examples-button");
    await page.keyboard.press("Enter");
    const names = await page.$$eval("#examples-menu button", (list) => list.map((b) => b.textContent));
    const folder = readdirSync(new URL("../../../examples/", import.meta.url))
      .filter((f) => /\.sx$/i.test(f))
      .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()))
      .map((f) => f.replace(/\.[^.]*$/, ""));
    assert.deepEqual(names, folder);
    for (let i = 0; i < names.indexOf("hello"); ++i) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    const hello = readFileSync(new URL("../../../examples/hello.SX", import.meta.url), "latin1");
    assert.equal(await page.evaluate(() => window.scribbix.programText()), hello);
    assert.equal(await page.textContent("#doc-title"), "hello.SX");
    assert.equal(await page.isHidden("#examples-menu"), true);

    const size = () => page.$eval(".cm-scroller", (e) => getComputedStyle(e).fontSize);
    const points = (px) => Math.round((parseFloat(px) * 72) / 96);
    assert.equal(points(await size()), 10);
    await page.click(".cm-content");
    await page.keyboard.press("Control+=");
    await page.keyboard.press("Control+=");
    assert.equal(points(await size()), 12);
    await page.click("#zoom-out");
    assert.equal(points(await size()), 11);
    await page.reload();
    await page.waitForFunction(() => window.scribbix?.view);
    assert.equal(points(await size()), 11);
    await page.click("#zoom-reset");
    assert.equal(points(await size()), 10);
    for (let i = 0; i < 20; ++i) await page.click("#zoom-in");
    assert.equal(points(await size()), 48);
  },

  async syntax(browser) {
    const expected = oracle().syntax;
    const page = await openPage(browser);
    const got = [];
    for (const c of cases().syntax) {
      await setProgram(page, "");
      await page.keyboard.type(c.typed);
      got.push(await page.textContent("#syntax-line"));
    }
    assert.deepEqual(got, expected);
    // The caret moved onto another statement shows that one's syntax.
    await setProgram(page, "Forward 10\nLeft 90", 1, 2);
    await page.keyboard.press("ArrowUp");
    assert.equal(await page.textContent("#syntax-line"), "Forward distance");
  },

  async share(browser) {
    const page = await openPage(browser);
    // Western characters past ASCII, the operator symbols the source view shows, and text that
    // would be markup if anything evaluated it.
    const program = 'Print "Café ÿ € ≠ ≤ π"\n// <img src=x onerror="window.evaluated=1">\nForward 10';
    await setProgram(page, program);
    await page.click("#copy-link");
    await page.waitForFunction(() => document.querySelector("#link-text").value !== "");
    const link = await page.inputValue("#link-text");
    const fragment = new URL(link).hash;
    assert.match(fragment, /^#code=[A-Za-z0-9_-]+$/);
    // The bytes in the link are the program's 8-bit text, raw deflate in base64url.
    const packed = Buffer.from(fragment.slice("#code=".length), "base64url");
    const bytes = inflateRawSync(packed);
    const kSymbols = { "€": 0x80, "≠": 0xad, "≤": 0xb2, "π": 0xb9 };
    // A new document's lines end in CR LF, as on the desktop.
    const want = [...program.replace(/\n/g, "\r\n")].map((c) => kSymbols[c] ?? c.charCodeAt(0));
    assert.deepEqual([...bytes], want);

    const opened = await browser.context.newPage();
    await opened.goto(link);
    await opened.waitForFunction((p) => window.scribbix?.view.state.doc.toString() === p, program);
    assert.equal(await opened.evaluate(() => window.evaluated), undefined);

    // &run=1 asks the interpreter, which says it is not here yet.
    await opened.goto(browser.url + "?again" + fragment + "&run=1");
    await opened.waitForFunction(() => /interpreter/.test(document.querySelector("#run-message").textContent));

    // A link that is not one, and a document too large for one.
    await opened.goto(browser.url + "?bad#code=@@@");
    await opened.waitForFunction(() => /cannot be read/.test(document.querySelector("#note").textContent));
    const noise = await page.evaluate(() => {
      let s = "";
      let x = 12345;
      for (let i = 0; i < 120000; ++i) {
        x ^= x << 13;
        x ^= x >>> 17;
        x ^= x << 5;
        x >>>= 0;
        s += String.fromCharCode(33 + (x % 90));
      }
      return s;
    });
    await setProgram(page, noise);
    await page.click("#copy-link");
    await page.waitForFunction(() => /too large for a link/.test(document.querySelector("#note").textContent));
  },

  // Each line keeps its end through editing, so a document saves back byte for byte.
  async lineends(browser) {
    const page = await openPage(browser);
    const text = () => page.evaluate(() => window.scribbix.programText());
    await page.evaluate(() => window.scribbix.putProgram("Forward 1\r\nLeft 2\nRight 3\r\nUp", "mixed"));
    assert.equal(await text(), "Forward 1\r\nLeft 2\nRight 3\r\nUp");
    assert.equal((await editorState(page)).text, "Forward 1\nLeft 2\nRight 3\nUp");
    // The interpreter's byte offsets map to the editor's places, whatever the line ends.
    const places = (ranges) => page.evaluate((r) => r.map(([f, t]) => window.scribbix.rangeOfBytes(f, t)), ranges);
    assert.deepEqual(await places([[11, 17], [18, 25], [27, 29], [10, 10]]),
      [{ from: 10, to: 16 }, { from: 17, to: 24 }, { from: 25, to: 27 }, { from: 9, to: 9 }]);
    await page.evaluate(() => window.scribbix.putProgram("A\r\nBB\r\nC", "crlf"));
    assert.deepEqual(await places([[3, 5], [7, 8], [2, 2]]), [{ from: 2, to: 4 }, { from: 5, to: 6 }, { from: 1, to: 1 }]);
    await page.evaluate(() => window.scribbix.putProgram("Forward 1\r\nLeft 2\nRight 3\r\nUp", "mixed"));
    await setProgramCaret(page, 1, 6);
    await page.keyboard.type("0");
    assert.equal(await text(), "Forward 1\r\nLeft 20\nRight 3\r\nUp");
    await page.waitForTimeout(600); // a separate step for Undo
    await page.keyboard.press("Delete");
    assert.equal(await text(), "Forward 1\r\nLeft 20Right 3\r\nUp");
    await page.keyboard.press("Control+z");
    assert.equal(await text(), "Forward 1\r\nLeft 20\nRight 3\r\nUp");
    // A file of one line gets the end of a new document on its new lines.
    await page.evaluate(() => window.scribbix.putProgram("Up", "one"));
    await setProgramCaret(page, 0, 2);
    await page.keyboard.press("Enter");
    assert.equal(await text(), "Up\r\n");
  },

  async keep(browser) {
    const page = await openPage(browser);
    await page.click(".cm-content");
    await page.keyboard.type("Repeat 4\nForward 50\nLeft 90");
    const typed = (await editorState(page)).text;
    await page.reload();
    await page.waitForSelector("#restore:not([hidden])");
    assert.match(await page.textContent("#restore-text"), /kept in this browser/);
    await page.click("#restore-yes");
    assert.equal((await editorState(page)).text, typed);
    assert.equal(await page.isHidden("#restore"), true);
    // Work discarded is not offered again.
    await page.keyboard.type("\nRight 5");
    await page.reload();
    await page.waitForSelector("#restore:not([hidden])");
    await page.click("#restore-no");
    assert.equal((await editorState(page)).text, "");
    await page.reload();
    await page.waitForFunction(() => window.scribbix?.view);
    await page.waitForTimeout(300);
    assert.equal(await page.isHidden("#restore"), true);
  },

  async help(browser) {
    const page = await openPage(browser);
    await setProgram(page, "Repeat 4\n\tForward 100", 1, 3);
    await page.keyboard.press("F1");
    await page.waitForSelector("#help-view h2");
    assert.equal(await page.textContent("#help-view h2"), "Forward");
    assert.equal(await page.textContent("#help-view .syntax"), "Forward distance");
    // A built-in by its call, and the contents elsewhere.
    await setProgram(page, "a = sqrt(2)", 0, 6);
    await page.keyboard.press("F1");
    await page.waitForFunction(() => document.querySelector("#help-view h2")?.textContent === "sqrt");
    // F1 anywhere else, and Shift+F1 in the editor, open the contents.
    await page.focus("#run-go");
    await page.keyboard.press("F1");
    await page.waitForFunction(() => document.querySelector("#help-view h2")?.textContent === "Contents");
    await setProgram(page, "Forward 1", 0, 2);
    await page.keyboard.press("F1");
    await page.waitForFunction(() => document.querySelector("#help-view h2")?.textContent === "Forward");
    await page.keyboard.press("Shift+F1");
    await page.waitForFunction(() => document.querySelector("#help-view h2")?.textContent === "Contents");
    // The filter keeps the topics that mention a word.
    const filtered = async (text) => {
      await page.fill("#help-filter", text);
      return page.$$eval("#help-list li:not([hidden])", (items) => items.map((i) => i.textContent));
    };
    const random = await filtered("  Random ");
    assert.ok(random.includes("random") && random.length < 10, `filtered to ${random}`);
    // The buttons' own text is not the topics' text: only the lesson's prose names them.
    assert.deepEqual(await filtered("open in editor"), ["Introduction"]);
    await page.fill("#help-filter", "");
    // A link between topics, then an example into the editor.
    await page.click('#help-list a[href="#topic-Statement-Forward"]');
    await page.click("#help-view .open-example");
    const source = readFileSync(join(args.cases, "../../../../help/reference/statements/Forward.md"), "utf8");
    const example = source.split("```example\n")[1].split("```")[0];
    assert.equal((await editorState(page)).text, example);
  },

  async names(browser) {
    const page = await openPage(browser);
    // Everything a learner can open, open: the reference, the examples, the search panel.
    await page.click("#help-toggle");
    await page.waitForSelector("#help-list a");
    await page.click("#edit-find");
    await page.click("#examples-button");
    const cdp = await browser.context.newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const kControls = new Set(["button", "textbox", "searchbox", "radio", "checkbox", "link", "combobox", "img", "menuitem", "slider"]);
    const controls = nodes.filter((n) => !n.ignored && kControls.has(n.role?.value));
    const unnamed = controls.filter((n) => !n.name?.value?.trim()).map((n) => `${n.role.value} ${n.backendDOMNodeId}`);
    assert.ok(controls.length > 40, `only ${controls.length} controls found`);
    assert.deepEqual(unnamed, []);

    // Keyboard alone reaches every control of the page; the editor is left with Esc then Tab.
    await page.keyboard.press("Escape");
    await page.reload();
    await page.waitForFunction(() => window.scribbix?.view);
    const reached = new Set();
    await page.focus("#file-new");
    for (let i = 0; i < 80; ++i) {
      const id = await page.evaluate(() => {
        const e = document.activeElement;
        return e.closest(".cm-editor") ? "editor" : e.id || `${e.tagName}:${e.textContent.trim()}`;
      });
      reached.add(id);
      if (id === "editor") await page.keyboard.press("Escape");
      await page.keyboard.press("Tab");
    }
    const wanted = await page.$$eval("button:not([disabled]), input:not([type=file]):not([type=radio])", (list) =>
      list.filter((e) => e.offsetParent !== null).map((e) => e.id || `${e.tagName}:${e.textContent.trim()}`),
    );
    for (const id of [...wanted, "editor", "run-canvas"]) assert.ok(reached.has(id), `Tab never reaches ${id}`);
    // The speed choices are one radio group: arrows move between them.
    await page.focus('input[name="pace"][value="full"]');
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.$eval('input[name="pace"]:checked', (e) => e.value), "fast");
  },

  // The run controls and the files reach the interpreter only through src/core.js: the site built
  // with a stand-in core that records the calls and sends the events a core sends.
  async adapter() {
    const site = mkdtempSync(join(tmpdir(), "sx-web-ide-stub-"));
    try {
      const gen = join(args.site, "..", "web-ide-gen");
      const here = new URL(".", import.meta.url).pathname;
      execFileSync("node", [join(here, "../build.mjs"), "--out", site, "--vocab", join(gen, "vocab.json"),
        "--help", join(gen, "help.html"), "--examples", join(here, "../../../examples"),
        "--core", join(here, "stub-core"), "--core-module", "stub-core.mjs"]);
      const browser = await openBrowser(site);
      try {
        await adapterCase(browser);
      } finally {
        await browser.close();
      }
    } finally {
      rmSync(site, { recursive: true, force: true });
    }
  },

  // Installable (manifest and service worker as Chromium wants them), then usable offline.
  async offline(browser) {
    const page = await openPage(browser);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await browser.context.newCDPSession(page);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    assert.deepEqual((await cdp.send("Page.getAppManifest")).errors, []);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await new Promise((resolve) => browser.server.close(resolve));
    browser.server.closeAllConnections?.();
    await page.reload();
    await page.waitForFunction(() => window.scribbix?.view);
    await page.click(".cm-content");
    await page.keyboard.type("Forward 10");
    assert.equal(await page.textContent("#syntax-line"), "Forward distance");
    await page.click("#help-toggle");
    await page.waitForSelector("#help-view h2");
  },
};

async function adapterCase(browser) {
  const page = await openPage(browser);
  await page.waitForFunction(() => window.stubCore);
  const calls = () => page.evaluate(() => window.stubCore.calls.splice(0));
  const send = (event) => page.evaluate((e) => window.stubCore.send(e), event);
  assert.equal(await page.textContent("#run-message"), "");
  assert.deepEqual(await calls(), [["setPace", "full"]]);

  await page.check('input[name="pace"][value="slow"]');
  await setProgram(page, "Repeat 2\nForward 10");
  await page.click("#run-go");
  const program = [..."Repeat 2\r\nForward 10"].map((c) => c.charCodeAt(0));
  assert.deepEqual(await calls(), [["setPace", "slow"], ["run", program, { name: "Untitled", pace: "slow" }]]);
  assert.equal(await page.isEnabled("#run-stop"), true);

  // While it runs: the text refuses typing, and a second Go is refused.
  await page.click(".cm-content");
  await page.keyboard.type("x");
  assert.equal((await editorState(page)).text, "Repeat 2\nForward 10");
  assert.match(await page.textContent("#note"), /cannot edit a program while another program is running/);
  await page.keyboard.press("Control+g");
  assert.match(await page.textContent("#run-message"), /already running/);

  // A slowed run shows its statement; paused, Single Step and Continue go to the core.
  await send({ type: "statement", from: 10, to: 20 });
  assert.equal(await page.textContent(".sx-running"), "Forward 10");
  await page.click("#run-pause");
  await send({ type: "paused" });
  assert.equal(await page.textContent("#run-pause"), "Continue");
  await page.click("#run-step");
  await page.click("#run-pause");
  await send({ type: "resumed" });
  await page.click("#run-stop");
  assert.deepEqual(await calls(), [["pause"], ["singleStep"], ["resume"], ["stop"]]);

  // An error selects its statement and says what it is.
  await send({ type: "ended", outcome: "error", message: "Oops on line 2", line: 2, from: 10, to: 20 });
  assert.equal(await page.textContent("#run-message"), "Oops on line 2");
  assert.equal(await page.evaluate(() => {
    const { from, to } = window.scribbix.view.state.selection.main;
    return window.scribbix.view.state.sliceDoc(from, to);
  }), "Forward 10");
  assert.equal(await page.locator(".sx-running").count(), 0);
  assert.equal(await page.isEnabled("#run-stop"), false);

  // Open and Save: the document's bytes go to the core and come back from it.
  const file = join(mkdtempSync(join(tmpdir(), "sx-doc-")), "square.SX");
  writeFileSync(file, Buffer.from("Repeat 4\r\n\tForward 50\r\n\tLeft 90\r\n", "latin1"));
  await page.setInputFiles("#file-input", file);
  await page.waitForFunction(() => document.querySelector("#doc-title").textContent === "square.SX");
  assert.equal((await editorState(page)).text, "Repeat 4\n\tForward 50\n\tLeft 90\n");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#file-save")]);
  assert.equal(download.suggestedFilename(), "square.SX");
  assert.deepEqual(readFileSync(await download.path()), readFileSync(file));
  // A document with pictures shares its whole bytes, as the core writes them.
  await calls();
  await page.click("#copy-link");
  await page.waitForFunction(() => document.querySelector("#link-text").value !== "");
  assert.equal((await calls())[0][0], "writeDocument");
  rmSync(dirname(file), { recursive: true, force: true });
  assert.deepEqual(page.errors, []);
}

// ---- running one case

await runCase(tests, args.case, args.site);
