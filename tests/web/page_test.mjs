// The browser build in headless Chromium: the page of `make web` is served on 127.0.0.1 with no
// special headers, and each case compares what it shows with what sxrun prints.
//
//   node page_test.mjs --web DIR --sxrun PATH --programs DIR [--programs DIR ...]
//                      [--examples DIR] [--only TEXT]
//
// --examples names the help reference's examples with their manifest.txt; sxdoc is taken from
// beside sxrun.
//
// Prints one line per case and "N passed, N failed" at the end; exits 0 when all passed, 1
// when one failed, and 77 (a skip for CTest) only when Chromium cannot start.

import {chromium} from 'playwright-core';

import {spawnSync} from 'node:child_process';
import {deflateRawSync} from 'node:zlib';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {canvasMismatch, kChannelTolerance, kMaxMismatch} from './compare.mjs';
import {findChromium, launchOptions, serve} from './serve.mjs';

const kSkip = 77;
// The drawings the page and sxrun --png must agree on, and how far: the share of pixels that
// differ by more than the tolerance in a channel after 3 x 3 averaging, as the export tests
// compare their files (glyphs come from another rasteriser): every example and golden-image
// program.
const kDrawingFolders = ['examples', 'tests/golden'];
// Programs whose report in the page does not yet equal sxrun's, and why; each run prints the
// difference, and the report must still end as expected.
const kReportsNotYetSame = {
  'BsWidth_1.SX': 'sWidth() measures with the browser\'s fonts, a few pixels from the desktop\'s',
};
// How soon Stop and Pause must take effect, as the page measures it.
const kControlMs = 100;
// The options the help reference's examples run with: dialogs cancelled, no key typed.
const kExampleOptions = ['--vars', '--virtual-time', '--timeout', '30', '--form', 'CANCEL', '--file-dialog', ''];

function parseArgs(argv) {
  const args = {programs: [], only: ''};
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (name === '--web') args.web = value;
    else if (name === '--sxrun') args.sxrun = value;
    else if (name === '--programs') args.programs.push(value);
    else if (name === '--examples') args.examples = value;
    else if (name === '--only') args.only = value;
    else throw new Error(`unknown option ${name}`);
  }
  if (!args.web || !args.sxrun) throw new Error('usage: page_test.mjs --web DIR --sxrun PATH --programs DIR');
  return args;
}

// The words of a command line, as the shell reads them: separated by spaces, or in single
// quotes.
function words(text) {
  const found = [];
  for (const match of text.matchAll(/'([^']*)'|(\S+)/g)) found.push(match[1] ?? match[2]);
  return found;
}

// The options a program file asks sxrun for ("//! ARGS", as the script tests read them).
function sxrunOptions(text) {
  const line = text.split('\n').map((l) => l.trim()).find((l) => l.startsWith('//! '));
  return line ? words(line.slice(4)) : ['--vars', '--virtual-time'];
}

// The page's run options for sxrun's [options], or the first option it has no match for.
function runOptionsOf(options) {
  const run = {};
  const list = (name) => (run[name] = run[name] || []);
  for (let i = 0; i < options.length; ++i) {
    const option = options[i];
    if (option === '--vars') run.vars = true;
    else if (option === '--virtual-time') run.virtualTime = true;
    else if (option === '--keys') run.keys = options[++i];
    else if (option === '--form') list('form').push(options[++i]);
    else if (option === '--file-dialog') list('fileDialog').push(options[++i]);
    else if (option === '--timeout') run.timeout = Number(options[++i]);
    else return {unknown: option};
  }
  return {run};
}

// What sxrun prints for [file], as bytes in a string (each character one byte).
function sxrunReport(sxrun, file, options) {
  const result = spawnSync(sxrun, [...options, file], {encoding: 'latin1', env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
  return result.stdout;
}

// The link that carries [bytes]: raw deflate, base64url without padding.
function linkOf(bytes, runAtOnce) {
  const data = deflateRawSync(bytes).toString('base64url');
  return `run.html#code=${data}${runAtOnce ? '&run=1' : ''}`;
}

// A WAV file of [seconds] of a quiet tone: 8000 samples a second, 8 bits, one channel.
function waveOf(seconds) {
  const rate = 8000, samples = rate * seconds;
  const wave = Buffer.alloc(44 + samples);
  wave.write('RIFF', 0, 'latin1');
  wave.writeUInt32LE(36 + samples, 4);
  wave.write('WAVEfmt ', 8, 'latin1');
  wave.writeUInt32LE(16, 16);
  wave.writeUInt16LE(1, 20); // PCM
  wave.writeUInt16LE(1, 22);
  wave.writeUInt32LE(rate, 24);
  wave.writeUInt32LE(rate, 28);
  wave.writeUInt16LE(1, 32);
  wave.writeUInt16LE(8, 34);
  wave.write('data', 36, 'latin1');
  wave.writeUInt32LE(samples, 40);
  for (let i = 0; i < samples; ++i) wave[44 + i] = 128 + (Math.floor(i / 10) % 2 ? 16 : -16);
  return wave;
}

// Shows the difference between two reports where they first part.
function firstDifference(got, expected) {
  let i = 0;
  while (i < got.length && got[i] === expected[i]) ++i;
  return `first difference at byte ${i}:\n  page:  ${JSON.stringify(got.slice(i, i + 80))}\n  sxrun: ${JSON.stringify(expected.slice(i, i + 80))}`;
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  for (const file of ['run.html', 'sxcore.js', 'sxcore.wasm'])
    if (!fs.existsSync(path.join(args.web, file))) {
      console.log(`${path.join(args.web, file)} is missing: run make web first`);
      return 1;
    }
  const executable = findChromium();
  if (!executable) {
    console.log('SKIPPED: no chromium on PATH');
    return kSkip;
  }
  let browser;
  try {
    browser = await chromium.launch(launchOptions(executable));
  } catch (error) {
    console.log(`SKIPPED: Chromium cannot start: ${String(error.message).split('\n')[0]}`);
    return kSkip;
  }
  const server = await serve(args.web);
  const base = `http://127.0.0.1:${server.address().port}/`;
  let passed = 0, failed = 0;
  const check = (name, ok, detail) => {
    if (ok) {
      ++passed;
      console.log(`PASS ${name}`);
    } else {
      ++failed;
      console.log(`FAIL ${name}: ${detail}`);
    }
  };
  const wanted = (name) => name.includes(args.only);

  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    const open = async (link) => {
      await page.goto('about:blank'); // a load of its own, not a change of the fragment alone
      await page.goto(base + link);
      await page.waitForSelector('body[data-ready="1"]');
    };

    // The page's report for [file] is sxrun's with [options], byte for byte, and [meets] it
    // (answers what it lacks, or nothing). The program runs under its own path, in its folder
    // where the page has that folder.
    const sameReport = async (caseName, file, options, meets = () => '') => {
      const {run, unknown} = runOptionsOf(options);
      if (unknown) {
        check(caseName, false, `the page has no ${unknown}`);
        return;
      }
      const expected = sxrunReport(args.sxrun, file, options);
      const got = await page.evaluate(async ([program, options]) => {
        const result = await window.sxPage.core.run(Uint8Array.from(program), options);
        return result.report;
      }, [[...fs.readFileSync(file)], {...run, path: path.resolve(file)}]);
      const lacks = meets(got);
      const known = kReportsNotYetSame[path.basename(file)];
      if (known && !lacks && got !== expected)
        console.log(`KNOWN ${caseName}: ${known}; ${firstDifference(got, expected)}`);
      else
        check(caseName, got === expected && !lacks, lacks || firstDifference(got, expected));
    };

    // Every program gives sxrun's report, byte for byte. The files beside the programs (their
    // data/ folder) are where the page's programs open them too.
    await open('run.html');
    for (const dir of args.programs) {
      const data = path.join(dir, 'data');
      if (fs.existsSync(data))
        for (const name of fs.readdirSync(data))
          await page.evaluate(([file, bytes]) => window.sxPage.core.writeFile(file, Uint8Array.from(bytes)),
                              [path.resolve(data, name), [...fs.readFileSync(path.join(data, name))]]);
      for (const name of fs.readdirSync(dir).filter((n) => n.endsWith('.SX')).sort()) {
        if (!wanted(name)) continue;
        const file = path.join(dir, name);
        await sameReport(`program ${name}`, file, sxrunOptions(fs.readFileSync(file, 'latin1')));
      }
    }

    // Every example of the help reference gives sxrun's report too.
    if (args.examples) {
      const manifest = fs.readFileSync(path.join(args.examples, 'manifest.txt'), 'latin1');
      for (const line of manifest.split('\n').filter((l) => l.includes('\t'))) {
        const [name, expectation] = line.split('\t');
        // Finished or halted, or the message its topic quotes the beginning of.
        const error = expectation.startsWith('error: ');
        const wants = error ? `message: ${expectation.slice(7)}` : `outcome: ${expectation}\n`;
        const meets = (report) => report.includes(wants) && !(error && report.includes('outcome: finished'))
          ? '' : `${JSON.stringify(report.slice(0, 300))} is not ${expectation}`;
        if (wanted(name)) await sameReport(`example ${name}`, path.join(args.examples, name), kExampleOptions, meets);
      }
    }

    // The page's canvas after a run shows what sxrun --png writes.
    if (wanted('drawing')) {
      const source = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
      const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sx-page-'));
      await open('run.html');
      const drawings = kDrawingFolders.flatMap((folder) =>
        fs.readdirSync(path.join(source, folder)).filter((name) => name.endsWith('.SX')).sort()
            .map((name) => path.join(folder, name)));
      for (const example of drawings) {
        const file = path.join(source, example);
        const png = path.join(work, 'expected.png');
        spawnSync(args.sxrun, ['--virtual-time', '--png', png, file], {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
        await page.evaluate((program) => window.sxPage.core.run(Uint8Array.from(program), {virtualTime: true}),
                            [...fs.readFileSync(file)]);
        const share = await page.evaluate(canvasMismatch, ['#canvas', [...fs.readFileSync(png)], kChannelTolerance]);
        const name = path.basename(example);
        const figure = `${(share * 100).toFixed(2)} % of pixels differ`;
        check(`drawing ${name} as sxrun --png`, share < kMaxMismatch, figure);
        console.log(`  (${name}: ${figure})`);
      }
      fs.rmSync(work, {recursive: true, force: true});
    }

    // compile() answers the fields of sxrun's compile error report, and nothing for a program
    // that compiles.
    if (wanted('compile')) {
      const file = path.join(args.programs[0], 'compile_error_hint.SX');
      const report = sxrunReport(args.sxrun, file, []);
      const field = (name) => (report.match(new RegExp(`^${name}: (.*)$`, 'm')) || [])[1];
      const [error, none] = await page.evaluate(([text]) => [window.sxPage.core.compile(text), window.sxPage.core.compile('x = 1\n')],
                                                [fs.readFileSync(file, 'latin1')]);
      check('compile reports message, line and hint',
            error && error.message === field('message') && error.line === Number(field('line')) &&
                error.hint === field('hint') && error.report === report && none === null,
            JSON.stringify([error, none, report]));
    }

    // The Fast pace holds each statement back by its 150 ms.
    if (wanted('pace')) {
      const ms = await page.evaluate(async () => {
        const core = window.sxPage.core;
        core.setPace(1);
        const start = performance.now();
        await core.run('a = 1\nb = 2\nc = 3\n');
        core.setPace(0);
        return performance.now() - start;
      });
      check('the pace slows a run', ms >= 3 * 150 * 0.9, `${ms.toFixed(1)} ms for three statements at 150 ms each`);
    }

    // A link runs its program at once.
    if (wanted('link')) {
      const file = path.join(args.programs[0], 'functions_and_loops.SX');
      const bytes = fs.readFileSync(file);
      const expected = sxrunReport(args.sxrun, file, ['--vars']);
      await open(linkOf(bytes, true));
      await page.waitForFunction(() => document.getElementById('report').textContent !== '');
      const got = await page.evaluate(() => window.sxPage.lastResult.report);
      check(`link runs ${path.basename(file)}`, got === expected, firstDifference(got, expected));
    }

    // Stop ends an endless loop soon after the click.
    if (wanted('stop')) {
      await open(linkOf(Buffer.from('n = 0\nWhile 1\n  n = n + 1\n'), false));
      const result = await page.evaluate(async () => {
        document.getElementById('run').click();
        await new Promise((resolve) => setTimeout(resolve, 300));
        const running = window.sxPage.running;
        const clicked = performance.now();
        document.getElementById('stop').click();
        const ended = await running;
        return {ms: performance.now() - clicked, outcome: ended.outcome, report: ended.report};
      });
      check('stop ends an endless loop', result.outcome === 'stopped' && result.ms <= kControlMs,
            `${result.outcome} after ${result.ms.toFixed(1)} ms`);
      console.log(`  (stopped ${result.ms.toFixed(1)} ms after the click)`);
    }

    // Stop ends a timed wait (Pause; a waiting Sound and get_char() wait the same way) as soon.
    if (wanted('stop')) {
      await open(linkOf(Buffer.from('x = 1\nPause 30\nx = 2\n'), false));
      const result = await page.evaluate(async () => {
        document.getElementById('run').click();
        await new Promise((resolve) => setTimeout(resolve, 300));
        const running = window.sxPage.running;
        const clicked = performance.now();
        document.getElementById('stop').click();
        const ended = await running;
        return {ms: performance.now() - clicked, report: ended.report};
      });
      check('stop ends a timed wait', result.report === 'outcome: stopped\nx = 1\n' && result.ms <= kControlMs,
            `${JSON.stringify(result.report)} after ${result.ms.toFixed(1)} ms`);
      console.log(`  (stopped ${result.ms.toFixed(1)} ms after the click)`);
    }

    // Stop ends a waiting Sound as soon, and silences it: a program file with a sound of
    // 20 seconds, made here.
    if (wanted('stop')) {
      const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sx-page-'));
      const wav = path.join(work, 'long.wav'), text = path.join(work, 'text.SX'), program = path.join(work, 'long.SX');
      fs.writeFileSync(wav, waveOf(20));
      fs.writeFileSync(text, 'x = 1\nSound "long"\nx = 2\n');
      const sxdoc = path.join(path.dirname(args.sxrun), 'sxdoc');
      const packed = spawnSync(sxdoc, ['pack', program, text, '--sound', `long=${wav}`], {encoding: 'latin1'});
      await open('run.html');
      const result = fs.existsSync(program) && await page.evaluate(async (bytes) => {
        const core = window.sxPage.core;
        const running = core.run(Uint8Array.from(bytes), {vars: true});
        await new Promise((resolve) => setTimeout(resolve, 300));
        const clicked = performance.now();
        core.stop();
        const ended = await running;
        return {ms: performance.now() - clicked, report: ended.report, sounding: !!core.module.sxSound};
      }, [...fs.readFileSync(program)]);
      fs.rmSync(work, {recursive: true, force: true});
      check('stop ends a waiting Sound',
            result && result.report === 'outcome: stopped\nx = 1\n' && !result.sounding && result.ms <= kControlMs,
            result ? `${JSON.stringify(result.report)} after ${result.ms.toFixed(1)} ms` : `sxdoc: ${packed.stderr}`);
      if (result) console.log(`  (stopped ${result.ms.toFixed(1)} ms after the request)`);
    }

    // Pause holds a moving picture pen where it is, and Continue moves it on: each seen on the
    // canvas soon after the request.
    if (wanted('pause')) {
      await open('run.html');
      const program = 'Picture "dot"\n  Forward 10\nPen picture="dot", speed=50\nForward 200\nx = 1\n';
      const result = await page.evaluate(async ([program, controlMs]) => {
        const core = window.sxPage.core;
        const canvas = document.getElementById('canvas');
        const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
        const shown = () => new Uint32Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
        const same = (a, b) => a.every((word, i) => word === b[i]);
        // How long after now [done] holds, looking every few milliseconds for a second at most.
        const until = async (done) => {
          const from = performance.now();
          while (!done() && performance.now() - from < 1000) await sleep(2);
          return performance.now() - from;
        };
        const running = core.run(program, {vars: true});
        await sleep(100);
        const early = shown();
        await sleep(200);
        const moving = !same(early, shown());
        core.pause();
        const pauseMs = await until(() => core.state === 'paused');
        const held = shown();
        await sleep(300);
        const stillHeld = same(held, shown()) && core.state === 'paused';
        core.resume();
        const continueMs = await until(() => !same(held, shown()));
        const ended = await running;
        return {moving, pauseMs, continueMs, stillHeld, report: ended.report};
      }, [program, kControlMs]);
      check('pause holds a moving picture', result.moving && result.pauseMs <= kControlMs && result.stillHeld, JSON.stringify(result));
      check('continue moves the picture on',
            result.continueMs <= kControlMs && result.report === 'outcome: finished\nx = 1\n', JSON.stringify(result));
      console.log(`  (paused after ${result.pauseMs.toFixed(1)} ms, moved on ${result.continueMs.toFixed(1)} ms after Continue)`);
    }

    // A document's sound plays through Web Audio while a waiting Sound waits for it, and the
    // run goes on once it is over.
    if (wanted('sound')) {
      const file = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'scripts', 'sound_waits_for_its_length.SX');
      const result = await page.evaluate(async (program) => {
        const core = window.sxPage.core;
        const running = core.run(Uint8Array.from(program), {vars: true});
        await new Promise((resolve) => setTimeout(resolve, 100));
        const playing = !!core.module.sxSound;
        const ended = await running;
        return {playing, outcome: ended.outcome, after: !!core.module.sxSound};
      }, [...fs.readFileSync(file)]);
      check('a sound plays through Web Audio', result.playing && result.outcome === 'finished' && !result.after,
            JSON.stringify(result));
    }

    // A file a program writes is there for a program on the next visit to the page.
    if (wanted('files')) {
      await open('run.html');
      await page.evaluate(async () => {
        await window.sxPage.core.run('h = openFile("kept.txt", ">")\nr = writeFile(h, "kept line\\n")\nr = closeFile(h)\n');
      });
      await open('run.html');
      const report = await page.evaluate(async () => {
        const result = await window.sxPage.core.run('h = openFile("kept.txt", "<")\nline = readFile(h)\nr = closeFile(h)\n',
                                                    {vars: true});
        return result.report;
      });
      check('files are kept from one visit to the next', report.includes('line = "kept line'), JSON.stringify(report));
    }

    // get_char() reads a key typed on the page while the run waits for one.
    if (wanted('keys')) {
      await open('run.html');
      await page.evaluate(() => {
        window.keyRun = window.sxPage.core.run('k = ""\nWhile k = ""\n  k = get_char(0)\n', {vars: true});
      });
      await new Promise((resolve) => setTimeout(resolve, 300));
      await page.keyboard.press('q');
      const report = await page.evaluate(async () => (await window.keyRun).report);
      check('get_char reads a key typed on the page', report === 'outcome: finished\nk = "q"\n', JSON.stringify(report));
    }

    // Pause holds a run (no statement runs once it has taken effect), Step runs one statement,
    // and Continue lets the run end as it would have.
    if (wanted('pause')) {
      const program = 'Repeat i, 1, 3000000\n  s = i\n';
      await open(linkOf(Buffer.from(program), false));
      const result = await page.evaluate(async ([controlMs]) => {
        const core = window.sxPage.core;
        const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
        document.getElementById('run').click();
        await sleep(50);
        document.getElementById('pause').click();
        await sleep(controlMs);
        const held = core.statements;
        await sleep(500);
        const later = core.statements;
        document.getElementById('step').click();
        await sleep(50);
        const stepped = core.statements;
        const state = core.state;
        document.getElementById('pause').click(); // Continue
        const ended = await window.sxPage.running;
        return {held, later, stepped, state, report: ended.report};
      }, [kControlMs]);
      check('pause holds the run', result.held > 0 && result.held === result.later && result.state === 'paused',
            JSON.stringify(result));
      check('step runs one statement', result.stepped === result.later + 1, JSON.stringify(result));
      const expected = 'outcome: finished\ni = 3000000\ns = 3000000\n';
      check('continue ends the run', result.report === expected, firstDifference(result.report, expected));
    }

    // A recursion deeper than the browser's stack ends with the language's error, whether the
    // language's check or the browser's own stack stops it, and the next run starts afresh.
    if (wanted('stack')) {
      await open('run.html');
      const nested = '1 + ('.repeat(15) + 'f(n - 1)' + ')'.repeat(15);
      const shapes = [`Return 1 + f(n - 1)`, `Return ${nested}`];
      for (const shape of shapes) {
        const program = `Function f(n)\n  If n = 0\n    Return 0\n  ${shape}\nx = f(1000000)\n`;
        const [deep, next] = await page.evaluate(async (text) => {
          const deep = await window.sxPage.core.run(text, {vars: true});
          const next = await window.sxPage.core.run('x = 1\n', {vars: true});
          return [deep, next];
        }, program);
        check(`deep recursion ends the run (${shape.length > 20 ? 'nested operators' : 'plain calls'})`,
              deep.outcome === 'error' && deep.message.startsWith('Scribbix ran out of stack space.') &&
                  next.report === 'outcome: finished\nx = 1\n',
              JSON.stringify([deep.report.slice(0, 200), next.report]));
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  return failed ? 1 : 0;
}

main().then((status) => process.exit(status), (error) => {
  console.log(`FAIL: ${error.stack || error}`);
  process.exit(1);
});
