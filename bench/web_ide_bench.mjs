// The web IDE's speed and size, in headless Chromium on 127.0.0.1 (run by `make bench` once
// `make web-ide` has built the site):
//
//   node bench/web_ide_bench.mjs SITE_DIR
//
// - page load to an editable editor, and to a runnable one (the interpreter loaded, when the
//   site has it: make web), cold cache (a new browser profile each time);
// - what the site transfers, as stored and as gzip would send it;
// - a keystroke in a 5000-line program at its top, middle and end: from the key's event to the
//   editor's text, colours and syntax line brought up to date, and to the next frame drawn
//   (which includes waiting for the display's next refresh).
import { openBrowser } from "../web/ide/tests/browser.mjs";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const site = process.argv[2];
if (!site) {
  console.error("usage: node bench/web_ide_bench.mjs SITE_DIR");
  process.exit(64);
}

// A site of make web has the interpreter beside the page; one of make web-ide has not.
const hasCore = existsSync(join(site, "sxcore.wasm"));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const ms = (x) => `${x.toFixed(1)} ms`;

async function coldLoad() {
  const browser = await openBrowser(site);
  if (browser.skip) throw new Error(browser.skip);
  try {
    const page = await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send("Network.enable");
    let transferred = 0;
    cdp.on("Network.loadingFinished", (e) => (transferred += e.encodedDataLength));
    await page.goto(browser.url);
    await page.waitForFunction(() => performance.getEntriesByName("sx-editable").length > 0);
    const editable = await page.evaluate(() => performance.getEntriesByName("sx-editable")[0].startTime);
    const runnable = hasCore
      ? await (await page.waitForFunction(() => performance.getEntriesByName("sx-runnable")[0]?.startTime)).jsonValue()
      : null;
    return { editable, runnable, transferred };
  } finally {
    await browser.close();
  }
}

async function keystrokes() {
  const browser = await openBrowser(site);
  try {
    const page = await browser.context.newPage();
    await page.goto(browser.url);
    await page.waitForFunction(() => window.scribbix?.view);
    const program = readFileSync(new URL("../examples/house.SX", import.meta.url), "latin1");
    await page.evaluate((p) => {
      const lines = p.split(/\r?\n/);
      const big = Array.from({ length: 5000 }, (_, i) => lines[i % lines.length]).join("\n");
      window.scribbix.putProgram(big, "big");
      window.keyTimes = [];
      window.frameTimes = [];
      let t0 = null;
      document.addEventListener("keydown", (e) => (t0 = e.timeStamp), true);
      window.scribbix.changeListeners.add((update) => {
        if (t0 === null || !update.docChanged) return;
        const start = t0;
        t0 = null;
        // Style and layout of the changed line, as the frame will need them.
        update.view.contentDOM.getBoundingClientRect();
        window.keyTimes.push(performance.now() - start);
        requestAnimationFrame(() => setTimeout(() => window.frameTimes.push(performance.now() - start)));
      });
    }, program);
    const results = {};
    for (const [where, line] of [["top", 10], ["middle", 2500], ["end", 4990]]) {
      await page.evaluate((line) => {
        const view = window.scribbix.view;
        const at = view.state.doc.line(line).to;
        view.dispatch({ selection: { anchor: at }, scrollIntoView: true });
        view.focus();
        window.keyTimes.length = 0;
        window.frameTimes.length = 0;
      }, line);
      await page.waitForTimeout(200);
      for (let i = 0; i < 60; ++i) {
        await page.keyboard.press(i % 10 === 9 ? "Backspace" : "x");
        await page.waitForTimeout(20);
      }
      await page.waitForTimeout(200);
      results[where] = await page.evaluate(() => ({ handled: window.keyTimes.slice(), frame: window.frameTimes.slice() }));
    }
    return results;
  } finally {
    await browser.close();
  }
}

const files = readdirSync(site);
let stored = 0;
let gzipped = 0;
for (const f of files) {
  const bytes = readFileSync(join(site, f));
  stored += bytes.length;
  gzipped += gzipSync(bytes, { level: 9 }).length;
}
console.log(`web IDE site: ${files.length} files, ${(stored / 1024).toFixed(0)} KiB stored, ${(gzipped / 1024).toFixed(0)} KiB gzipped (goal: under 5 MB)`);

const loads = [];
for (let i = 0; i < 5; ++i) loads.push(await coldLoad());
console.log(
  `page load to an editable editor, cold cache: median ${ms(median(loads.map((l) => l.editable)))}, ` +
    `worst ${ms(Math.max(...loads.map((l) => l.editable)))} (goal: under 1000 ms); ` +
    `${(loads[0].transferred / 1024).toFixed(0)} KiB transferred by the load (the local server sends files as stored)`,
);
if (hasCore)
  console.log(
    `page load to a runnable editor (the interpreter loaded), cold cache: median ${ms(median(loads.map((l) => l.runnable)))}, ` +
      `worst ${ms(Math.max(...loads.map((l) => l.runnable)))} (goal: under 1000 ms)`,
  );

const keys = await keystrokes();
for (const [where, { handled, frame }] of Object.entries(keys))
  console.log(
    `keystroke in a 5000-line program (${where}), ${handled.length} keys: handled in median ${ms(median(handled))}, ` +
      `95th percentile ${ms(percentile(handled, 0.95))}, worst ${ms(Math.max(...handled))} (goal: under 16 ms); ` +
      `next frame after median ${ms(median(frame))}, worst ${ms(Math.max(...frame))}`,
  );
