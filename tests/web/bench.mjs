// make bench: the benchmark programs in the browser build, in headless Chromium, against native
// sxrun. Each figure is the median of SX_BENCH_RUNS runs (3 by default); sxrun's start-up (its
// empty program) is subtracted, the page's run is timed inside the page. A ratio below 1: the
// page is faster. Programs the browser build cannot run yet are listed as such.
//
//   node bench.mjs --web DIR --sxrun PATH --programs DIR

import {chromium} from 'playwright-core';

import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import {findChromium, launchOptions, serve} from './serve.mjs';

const runs = Number(process.env.SX_BENCH_RUNS || 3);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// sxrun's wall time for [file] in milliseconds, and what it printed.
function timeNative(sxrun, file) {
  const start = process.hrtime.bigint();
  const result = spawnSync(sxrun, ['--vars', file], {encoding: 'latin1', env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
  return {ms: Number(process.hrtime.bigint() - start) / 1e6, report: result.stdout};
}

async function main() {
  const args = {};
  for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
  const executable = findChromium();
  if (!executable) {
    console.log('no chromium on PATH: the browser benchmarks are left out');
    return 0;
  }
  const browser = await chromium.launch(launchOptions(executable));
  const server = await serve(args.web);
  const page = await browser.newPage();
  const base = `http://127.0.0.1:${server.address().port}/`;

  // From the page's load to the end of a run of one statement: the first statement runs
  // before that.
  const starts = [];
  for (let i = 0; i < runs; ++i) {
    await page.goto('about:blank');
    await page.goto(`${base}run.html#code=q1CwVTDkAgA&run=1`); // "x = 1\n"
    await page.waitForFunction(() => window.sxPage && window.sxPage.lastResult);
    starts.push(await page.evaluate(() => window.sxPage.firstRunEnded));
  }
  console.log(`page load to the end of a one-statement run: ${median(starts).toFixed(0)} ms`);

  const startup = median(Array.from({length: runs}, () => timeNative(args.sxrun, path.join(args.programs, 'empty.SX')).ms));
  console.log('program        sxrun ms    page ms    ratio');
  for (const name of fs.readdirSync(args.programs).filter((n) => n.endsWith('.SX') && n !== 'empty.SX').sort()) {
    const file = path.join(args.programs, name);
    const bytes = [...fs.readFileSync(file)];
    const native = [], web = [];
    let same = true;
    for (let i = 0; i < runs; ++i) {
      const n = timeNative(args.sxrun, file);
      native.push(n.ms - startup);
      const w = await page.evaluate(async (program) => {
        const start = performance.now();
        const result = await window.sxPage.core.run(Uint8Array.from(program), {vars: true});
        return {ms: performance.now() - start, report: result.report};
      }, bytes);
      web.push(w.ms);
      same = same && w.report === n.report;
    }
    const label = name.replace(/\.SX$/, '').padEnd(12);
    if (!same) {
      console.log(`${label}   (the browser build cannot run it yet: its report differs)`);
      continue;
    }
    const [n, w] = [median(native), median(web)];
    console.log(`${label} ${n.toFixed(0).padStart(9)} ${w.toFixed(0).padStart(10)} ${(w / n).toFixed(2).padStart(8)}`);
  }
  await browser.close();
  server.close();
  return 0;
}

main().then((status) => process.exit(status), (error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
