// Screenshots of the web IDE in headless Chromium for the README:
//
//   node web/ide/screenshots.mjs SITE_DIR OUT_DIR
//
// the house example in the editor with the caret on a keyword, the reference opened by F1, and
// with the interpreter in the site (make web): the house drawn at Fast speed with its running
// statement marked, and a compile error with its suggestion.
import { openBrowser } from "./tests/browser.mjs";
import { join } from "node:path";

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error("usage: node web/ide/screenshots.mjs SITE_DIR OUT_DIR");
  process.exit(64);
}
const browser = await openBrowser(site, { viewport: { width: 1280, height: 760 } });
if (browser.skip) {
  console.error(browser.skip);
  process.exit(1);
}
try {
  const page = await browser.context.newPage();
  await page.goto(browser.url);
  await page.waitForFunction(() => window.scribbix?.view);
  await page.click("#examples-button");
  await page.click("#examples-menu button:text-is('house')");
  // The caret on the Forward of the box's first side.
  await page.evaluate(() => {
    const view = window.scribbix.view;
    const line = view.state.doc.line(12);
    view.dispatch({ selection: { anchor: line.from + line.text.indexOf("Forward") + 3 } });
    view.focus();
  });
  await page.waitForTimeout(200);
  await page.screenshot({ path: join(out, "web-ide-editor.png") });
  await page.keyboard.press("F1");
  await page.waitForSelector("#help-view h2");
  await page.waitForTimeout(200);
  await page.screenshot({ path: join(out, "web-ide-help.png") });
  await page.click("#help-close");
  if (await page.evaluate(() => window.scribbix.core.available)) {
    await page.check('input[name="pace"][value="fast"]');
    await page.click("#run-go");
    await page.waitForTimeout(9000);
    await page.click("#run-pause");
    await page.waitForFunction(() => document.querySelector("#run-pause").textContent === "Continue");
    await page.screenshot({ path: join(out, "web-ide-run.png") });
    await page.click("#run-stop");
    await page.waitForFunction(() => document.querySelector("#run-stop").disabled);
    await page.check('input[name="pace"][value="full"]');
    await page.evaluate(() => {
      const view = window.scribbix.view;
      const line = view.state.doc.line(12);
      const at = line.from + line.text.indexOf("Forward");
      view.dispatch({ changes: { from: at, to: at + 2, insert: "F" } });
    });
    await page.click("#run-go");
    await page.waitForFunction(() => document.querySelector("#run-stop").disabled);
    await page.waitForTimeout(200);
    await page.screenshot({ path: join(out, "web-ide-error.png") });
  }
} finally {
  await browser.close();
}
