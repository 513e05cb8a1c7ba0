// Headless Chromium from the system (playwright-core drives it; it downloads no browser), on a
// private profile, with the page served on 127.0.0.1.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../serve.mjs";

export const kSkip = 77;

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // Not this name.
    }
  }
  return null;
}

const kFlags = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// {context, url, close} or {skip: reason}.
export async function openBrowser(site, { viewport = { width: 1280, height: 900 } } = {}) {
  const executablePath = chromiumPath();
  if (!executablePath) return { skip: "Chromium is not installed (no chromium on PATH)" };
  const profile = mkdtempSync(join(tmpdir(), "sx-web-ide-"));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath,
      headless: true,
      // Playwright adds --no-sandbox itself unless the sandbox is asked for; root cannot have it.
      chromiumSandbox: process.getuid?.() !== 0,
      args: kFlags,
      viewport,
      timeout: 30000,
    });
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    return { skip: `Chromium cannot start: ${error.message.split("\n")[0]}` };
  }
  const { server, url } = await serve(site);
  return {
    context,
    url,
    server,
    async close() {
      await context.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Runs case [name] of [tests] (each async (browser) => ...) in a browser of its own and exits
// as CTest reads it: 0 passed, 1 failed, 77 skipped, 64 for no such case.
export async function runCase(tests, name, site, options) {
  const test = tests[name];
  if (!test) {
    console.error(`no case ${name}; cases: ${Object.keys(tests).join(", ")}`);
    process.exit(64);
  }
  if (!existsSync(join(site ?? "", "index.html"))) {
    console.error(`${site} holds no built page: run make web first`);
    process.exit(1);
  }
  const browser = await openBrowser(site, options);
  if (browser.skip) {
    console.log(`SKIP: ${browser.skip}`);
    process.exit(kSkip);
  }
  let failed = false;
  try {
    await test(browser);
    for (const page of browser.context.pages())
      if (page.errors?.length) throw new Error(`errors in the page: ${page.errors.join("; ")}`);
    console.log(`ok ${name}`);
  } catch (error) {
    failed = true;
    console.log(`FAIL ${name}\n${error.stack ?? error}`);
  } finally {
    await browser.close().catch(() => {});
  }
  process.exit(failed ? 1 : 0);
}
