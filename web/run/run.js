// The RUN page: runs the program its link carries, run.html#code=DATA[&run=1] (the IDE's
// index.html takes the same fragment), where DATA is the program's bytes compressed with raw
// deflate (RFC 1951) and written in base64url without padding. The program is only ever
// handed to the interpreter as bytes.
'use strict';

// The program of the link, or null without one; rejects a link whose data does not decode.
async function programOfLink(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  const data = fields.get('code');
  if (data === null) return null;
  const base64 = data.replace(/-/g, '+').replace(/_/g, '/');
  const binary = atob(base64 + '='.repeat((4 - (base64.length % 4)) % 4));
  const packed = Uint8Array.from(binary, (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

function runAtOnce(hash) {
  return new URLSearchParams(hash.replace(/^#/, '')).get('run') === '1';
}

const page = {
  core: null,
  program: null,
  lastResult: null,
  firstRunEnded: 0,
  running: null, // the run going on: a promise of its result
  // Resolves with the result of the run it starts.
  async run() {
    if (!this.core || !this.program || this.running) return null;
    show('running');
    this.running = this.core.run(this.program, {vars: true});
    const result = await this.running;
    this.running = null;
    if (result) {
      // The time since the page began to load, for the benchmarks.
      if (!this.firstRunEnded) this.firstRunEnded = performance.now();
      this.lastResult = result;
      document.getElementById('report').textContent = result.report;
    }
    show('idle');
    return result;
  },
};
window.sxPage = page;

function show(state) {
  const running = state !== 'idle';
  document.getElementById('state').textContent = {idle: 'Ready', running: 'Running', paused: 'Paused'}[state];
  document.getElementById('run').disabled = running || !page.program;
  document.getElementById('stop').disabled = !running;
  document.getElementById('pause').disabled = !running;
  document.getElementById('pause').textContent = state === 'paused' ? 'Continue' : 'Pause';
  document.getElementById('step').disabled = state !== 'paused';
}

document.getElementById('run').onclick = () => page.run();
document.getElementById('stop').onclick = () => page.core.stop();
document.getElementById('pause').onclick = () => {
  if (page.core.state === 'paused') {
    page.core.resume();
    show('running');
  } else {
    page.core.pause();
    show('paused');
  }
};
document.getElementById('step').onclick = () => page.core.step();

// Takes the program of the link the page shows now, and runs it when the link says so.
async function followLink() {
  try {
    page.program = await programOfLink(location.hash);
  } catch (error) {
    page.program = null;
    document.getElementById('report').textContent = 'The link holds no program that can be read.';
  }
  show(page.core.state);
  if (page.program && runAtOnce(location.hash)) page.run();
}

window.addEventListener('hashchange', () => {
  if (page.core && !page.running) followLink();
});

(async () => {
  page.core = await SXCore.load();
  await followLink();
  document.body.dataset.ready = '1';
})();
