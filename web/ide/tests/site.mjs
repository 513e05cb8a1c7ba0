// The whole site of `make web` (the IDE with the interpreter) in headless Chromium, one case a
// run, driven as a learner drives it: typed, clicked, and read back from the page.
//
//   node site.mjs --site DIR --sxrun PATH --sxdoc PATH --case NAME
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { canvasMismatch, kChannelTolerance, kMaxMismatch } from "../../../tests/web/compare.mjs";
import { runCase } from "./browser.mjs";

const { values: args } = parseArgs({
  options: { site: { type: "string" }, sxrun: { type: "string" }, sxdoc: { type: "string" }, case: { type: "string" } },
});

const kSquare = "Repeat 4\n\tForward 100\n\tLeft 90\n";

async function openPage(browser, hash = "") {
  const page = await browser.context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.goto(browser.url + hash);
  await page.waitForFunction(() => window.scribbix?.core.available);
  return page;
}

// Types [text] into an empty editor as keys, each line's indentation typed as the learner types it.
async function typeProgram(page, text) {
  await page.click(".cm-content");
  await page.keyboard.press("Control+a");
  await page.keyboard.press("Delete");
  for (const line of text.split("\n")) {
    await page.keyboard.type(line.replace(/^\t+/, ""));
    await page.keyboard.press("Enter");
  }
}

// Sets the editor's text at once (where the typing is not what is tested).
async function setProgram(page, text) {
  await page.evaluate((t) => window.scribbix.putProgram(t, "Untitled"), text);
}

async function ended(page) {
  await page.waitForFunction(() => document.querySelector("#run-stop").disabled, null, { timeout: 30000 });
  return page.textContent("#run-message");
}

const selected = (page) =>
  page.evaluate(() => {
    const { state } = window.scribbix.view;
    return state.sliceDoc(state.selection.main.from, state.selection.main.to);
  });

// How far the RUN canvas is from sxrun --png of [program].
async function mismatchWithSxrun(page, program) {
  const work = mkdtempSync(join(tmpdir(), "sx-site-"));
  try {
    writeFileSync(join(work, "p.SX"), Buffer.from(program.replaceAll("\n", "\r\n"), "latin1"));
    execFileSync(args.sxrun, ["--virtual-time", "--png", join(work, "p.png"), join(work, "p.SX")], {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    return await page.evaluate(canvasMismatch, ["#run-canvas", [...readFileSync(join(work, "p.png"))], kChannelTolerance]);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// A BMP of [w] x [h] pixels of one colour, 24 bits a pixel, as a picture record takes it.
function bmp(w, h, [r, g, b]) {
  const row = Math.ceil((w * 3) / 4) * 4;
  const out = Buffer.alloc(54 + row * h);
  out.write("BM", 0, "latin1");
  out.writeUInt32LE(out.length, 2);
  out.writeUInt32LE(54, 10);
  out.writeUInt32LE(40, 14);
  out.writeInt32LE(w, 18);
  out.writeInt32LE(h, 22);
  out.writeUInt16LE(1, 26);
  out.writeUInt16LE(24, 28);
  out.writeUInt32LE(row * h, 34);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) out.set([b, g, r], 54 + y * row + x * 3);
  return out;
}

const tests = {
  // Typed and run: the drawing is sxrun's, and the page says the run is over.
  async square(browser) {
    const page = await openPage(browser);
    await typeProgram(page, kSquare);
    await page.click("#run-go");
    await ended(page);
    const share = await mismatchWithSxrun(page, kSquare);
    assert.ok(share < kMaxMismatch, `${(share * 100).toFixed(2)} % of pixels differ`);
    // Export PNG saves the drawing at the program's size.
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#file-png")]);
    assert.equal(download.suggestedFilename(), "Untitled.png");
    const png = readFileSync(await download.path());
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [640, 480]);
  },

  // A typo: the compile error's text, its line and the suggestion, and the statement selected.
  async typo(browser) {
    const page = await openPage(browser);
    await typeProgram(page, "Repeat 4\n\tFrward 100\n\tLeft 90\n");
    await page.click("#run-go");
    const message = await ended(page);
    assert.match(message, /line 2/);
    assert.match(message, /Did you mean Forward\?/);
    assert.equal(await selected(page), "Frward 100");
  },

  // A run-time error selects the statement that failed.
  async runerror(browser) {
    const page = await openPage(browser);
    await setProgram(page, "x = 0\nForward 10\ny = 1 / x\nLeft 90\n");
    await page.click("#run-go");
    const message = await ended(page);
    assert.match(message, /line 3/);
    assert.equal(await selected(page), "y = 1 / x");
  },

  // At Slow speed the running line is highlighted; Pause, Single Step and Continue move it.
  async stepping(browser) {
    const page = await openPage(browser);
    await page.check('input[name="pace"][value="slow"]');
    await setProgram(page, "Repeat 100\n\tForward 1\n\tLeft 1\n");
    await page.click("#run-go");
    await page.waitForFunction(() => document.querySelector(".sx-running")?.textContent === "Left 1");
    await page.click("#run-pause");
    await page.waitForFunction(() => document.querySelector("#run-pause").textContent === "Continue");
    const before = await page.textContent(".sx-running");
    // Stepped at once, within the slow wait of the statement paused at: it still moves on.
    await page.click("#run-step");
    await page.waitForFunction((b) => document.querySelector(".sx-running")?.textContent !== b, before);
    assert.match(await page.textContent(".sx-running"), /^(Repeat 100|Forward 1|Left 1)$/);
    await page.click("#run-pause");
    await page.waitForFunction(() => document.querySelector("#run-pause").textContent === "Pause");
    await page.click("#run-stop");
    await ended(page);
    assert.equal(await page.locator(".sx-running").count(), 0);
  },

  // A key for get_char() and a click on the canvas for mouse(), in the drawing's coordinates.
  async input(browser) {
    const page = await openPage(browser);
    await setProgram(page, 'k = get_char(20)\nm = mouse()\nWhile m[2] = 0\n\tm = mouse()\nHalt k . " " . m[0] . " " . m[1] . " " . m[2]\n');
    await page.click("#run-go");
    await page.focus("#run-canvas");
    await page.keyboard.press("q");
    const box = await page.locator("#run-canvas").boundingBox();
    const scale = box.width / 640;
    await page.mouse.move(box.x + 100 * scale, box.y + 50 * scale);
    await page.mouse.down();
    assert.equal(await ended(page), "q -220 190 1\nline 5");
    await page.mouse.up();
  },

  // form() asks in a dialog found by its title, its fields by their labels: OK gives the texts
  // typed, Esc gives none, and Stop closes it.
  async form(browser) {
    const page = await openPage(browser);
    await setProgram(page, 'f = form("Who is there", ["Name", "Age"])\nHalt listlen(f) . " " . f[0] . "/" . f[1]\n');
    await page.click("#run-go");
    const dialog = page.getByRole("dialog", { name: "Who is there" });
    await dialog.getByLabel("Name").fill("Ann");
    await page.keyboard.press("Tab");
    await page.keyboard.type("9");
    await page.keyboard.press("Enter");
    assert.equal(await ended(page), "2 Ann/9\nline 2");
    assert.equal(await dialog.count(), 0);
    await setProgram(page, 'f = form("Who is there", ["Name"])\nHalt "got " . listlen(f)\n');
    await page.click("#run-go");
    await dialog.getByLabel("Name").fill("Bo");
    await page.keyboard.press("Escape");
    assert.equal(await ended(page), "got 0\nline 2");
    // Stop (Ctrl+Pause) closes the dialog the run waits on.
    await page.click("#run-go");
    await dialog.getByLabel("Name").fill("Cy");
    await page.keyboard.press("Control+Pause");
    await ended(page);
    assert.equal(await dialog.count(), 0);
  },

  // getFileName()'s Save As names a file the browser keeps; its Open lists it, and Cancel gives "".
  async filedialog(browser) {
    const page = await openPage(browser);
    await setProgram(page, [
      'n = getFileName("Save the list", 0)', 'h = openFile(n, ">")', 'r = writeFile(h, "apples")', "r = closeFile(h)",
      'm = getFileName("Open the list", 1)', 'h = openFile(m, "<")', 'c = getFileName("Open another", 1)',
      'Halt m . " " . readFile(h) . " [" . c . "]"', ""].join("\n"));
    await page.click("#run-go");
    await page.getByRole("dialog", { name: "Save the list" }).getByLabel("File name").fill("list.txt");
    await page.keyboard.press("Enter");
    const open = page.getByRole("dialog", { name: "Open the list" });
    await open.getByRole("listbox", { name: "Files kept in the browser" }).selectOption("list.txt");
    assert.equal(await open.getByLabel("File name").inputValue(), "list.txt");
    await open.getByRole("button", { name: "OK" }).click();
    await page.getByRole("dialog", { name: "Open another" }).getByRole("button", { name: "Cancel" }).click();
    assert.equal(await ended(page), "/files/list.txt apples []\nline 8");
  },

  // Stepped into a call: the Inspector shows the globals, the call's variables and the call, and
  // Evaluate computes in the paused program.
  async inspect(browser) {
    const page = await openPage(browser);
    await page.check('input[name="pace"][value="step"]');
    await setProgram(page, "Function twice(n)\n  d = n * 2\n  Return d\ntotal = 5\nr = twice(total)\n");
    await page.click("#run-go");
    const inCall = () => document.querySelector("#inspector-calls").textContent.includes("twice");
    for (let i = 0; i < 8 && !(await page.evaluate(inCall)); ++i) {
      await page.waitForFunction(() => !document.querySelector("#run-step").disabled);
      await page.click("#run-step");
      await page.waitForTimeout(200);
    }
    await page.waitForFunction(inCall);
    // Each step's pause marks its statement, as the first one did.
    assert.match(await page.textContent(".sx-running"), /^(d = n \* 2|Return d)$/);
    assert.equal(await page.isVisible("#inspector"), true);
    assert.match(await page.textContent("#inspector-calls"), /^twice \(line 5\)$/);
    const vars = await page.textContent("#inspector-vars");
    assert.match(vars, /total = 5/);
    assert.match(vars, /n = 5/);
    await page.getByLabel("Evaluate", { exact: true }).fill("total * 3 + n");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelector("#evaluate-result").textContent !== "");
    assert.equal(await page.textContent("#evaluate-result"), "20");
    await page.getByLabel("Evaluate", { exact: true }).fill("1 / 0");
    await page.click("#evaluate-go");
    await page.waitForFunction(() => document.querySelector("#evaluate-result").classList.contains("evaluate-error"));
    await page.click("#run-stop");
    await ended(page);
    assert.equal(await page.isVisible("#inspector"), false);
  },

  // After the run, a click on a line of the drawing selects the statement that drew it and names
  // its loop pass and call; a click on white says nothing was drawn there.
  async drawnby(browser) {
    const page = await openPage(browser);
    await setProgram(page, "Function side(n)\n  Forward n\n  Left 90\nRepeat 4\n\tx = side(100)\n");
    await page.click("#run-go");
    await ended(page);
    const box = await page.locator("#run-canvas").boundingBox();
    const scale = box.width / 640;
    // The first side runs east from the centre, the second north from (420, 240) to (420, 140).
    await page.mouse.click(box.x + 420.5 * scale, box.y + 190.5 * scale);
    await page.waitForFunction(() => document.querySelector("#run-message").textContent !== "");
    assert.equal(await page.textContent("#run-message"), "line 2: Forward n \u2014 in side, called from line 5, pass 2 of Repeat on line 4");
    assert.equal(await selected(page), "Forward n");
    await page.mouse.click(box.x + 40.5 * scale, box.y + 40.5 * scale);
    await page.waitForFunction(() => document.querySelector("#run-message").textContent === "Nothing was drawn there");
  },

  // Stop ends an endless loop, and the page answers meanwhile.
  async stop(browser) {
    const page = await openPage(browser);
    await setProgram(page, "x = 0\nWhile 1\n\tx = x + 1\n");
    await page.click("#run-go");
    await page.waitForTimeout(300);
    await page.click("#run-stop");
    await ended(page);
  },

  // A share link opened in a new page runs the program and gives the same drawing.
  async share(browser) {
    const page = await openPage(browser);
    await setProgram(page, kSquare);
    await page.click("#copy-link");
    await page.waitForFunction(() => document.querySelector("#link-text").value !== "");
    const link = await page.inputValue("#link-text");
    const hash = new URL(link).hash;
    const other = await openPage(browser, `${hash}&run=1`);
    await other.waitForFunction(() => document.querySelector("#run-message").textContent !== "" || window.scribbix.programText() !== "");
    await ended(other);
    assert.equal(await other.evaluate(() => window.scribbix.programText()), kSquare);
    const share = await mismatchWithSxrun(other, kSquare);
    assert.ok(share < kMaxMismatch, `${(share * 100).toFixed(2)} % of pixels differ`);
  },

  // The service worker keeps the interpreter too: with the server gone, a program still runs.
  async offline(browser) {
    const page = await openPage(browser);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await new Promise((resolve) => browser.server.close(resolve));
    browser.server.closeAllConnections?.();
    await page.reload();
    await page.waitForFunction(() => window.scribbix?.core.available);
    await setProgram(page, kSquare);
    await page.click("#run-go");
    assert.equal(await ended(page), "");
    const share = await mismatchWithSxrun(page, kSquare);
    assert.ok(share < kMaxMismatch, `${(share * 100).toFixed(2)} % of pixels differ`);
  },

  // A document with a picture and a sound, made by sxdoc pack, opens, runs and saves back byte for byte.
  async document(browser) {
    const work = mkdtempSync(join(tmpdir(), "sx-site-doc-"));
    try {
      writeFileSync(join(work, "text.txt"), Buffer.from("Forward 50\r\nLeft 90\r\nForward 50\r\n", "latin1"));
      writeFileSync(join(work, "red.bmp"), bmp(8, 6, [255, 0, 0]));
      const here = new URL(".", import.meta.url).pathname;
      const file = join(work, "media.SX");
      execFileSync(args.sxdoc, ["pack", file, join(work, "text.txt"), "--picture", `red=${join(work, "red.bmp")}`,
        "--sound", `beep=${join(here, "../../../tests/scripts/data/quarter_second.wav")}`]);
      const page = await openPage(browser);
      await page.setInputFiles("#file-input", file);
      await page.waitForFunction(() => document.querySelector("#doc-title").textContent === "media.SX");
      assert.equal(await page.evaluate(() => window.scribbix.view.state.doc.toString()), "Forward 50\nLeft 90\nForward 50\n");
      await page.click("#run-go");
      assert.doesNotMatch(await ended(page), /line/);
      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#file-save")]);
      assert.deepEqual(readFileSync(await download.path()), readFileSync(file));
      // Its link carries it whole, and opens as the document.
      await page.click("#copy-link");
      await page.waitForFunction(() => document.querySelector("#link-text").value !== "");
      const other = await openPage(browser, new URL(await page.inputValue("#link-text")).hash + "&run=1");
      await ended(other);
      assert.equal(await other.evaluate(() => window.scribbix.view.state.doc.toString()), "Forward 50\nLeft 90\nForward 50\n");
      const [again] = await Promise.all([other.waitForEvent("download"), other.click("#file-save")]);
      assert.deepEqual(readFileSync(await again.path()), readFileSync(file));
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  },
};

await runCase(tests, args.case, args.site, { viewport: { width: 2000, height: 1100 } });
