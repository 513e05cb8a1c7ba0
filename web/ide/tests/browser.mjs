// Headless Chromium from the system (playwright-core drives it; it downloads no browser), on a
// private profile, with the page served on 127.0.0.1.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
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
