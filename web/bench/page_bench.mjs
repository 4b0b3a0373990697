// Timings and memory of the page, for the record (the tests time nothing),
// on random integers in -99..99:
// - a 60x60 Gauss-Jordan to the end, then a 60x60 Gauss-Jordan of 32-digit
//   integers (which runs for many seconds) stopped after RUN_SECONDS: the
//   longest main-thread task or frame (Long Tasks and Long Animation Frames
//   APIs, which see nothing under 50 ms: 0 then) of each, the time from the
//   click on "Leállítás" (the event's time) to "Leállítva" drawn, and the
//   peak resident memory of the renderer process that hosts the page and
//   its workers, sampled every 100 ms over both;
// - a 30x30 Gauss-Jordan to the end: the longest task and the whole time;
// - the 40x40 inversion, from the click on run to the finished run, against
//   the native program built with the same portable big integers writing
//   the same views (--format=json, its console dialogue on standard error;
//   the page makes the JSON and the console text in one run). Medians of
//   RUNS runs, each ratio paired with the native run before it;
// - the LaTeX of a step or result of that inversion, from the click on its
//   button to the text handed to the clipboard (the page's own worker
//   replays the run up to it): the first step, the last step the page keeps
//   and the inverse, RUNS times each, medians.
//
//   node page_bench.mjs PAGE_FOLDER NATIVE_MATCALC [RUNS] [RUN_SECONDS]
import { spawnSync } from 'node:child_process';
import { closeSync, openSync, readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [folder, native, runsArg, secondsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const runSeconds = Number(secondsArg || 2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The same pseudo-random integers in -99..99 on every run.
// With `long`, each entry gets thirty more digits.
function randomMatrix(n, seed, long) {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  const rows = [];
  for (let i = 0; i < n; ++i) {
    const row = [];
    for (let j = 0; j < n; ++j) {
      row.push(String((next() % 199) - 99) +
        (long ? [1, 2, 3].map(() => String(next() % 1e10).padStart(10, '0')).join('') : ''));
    }
    rows.push(row.join(' '));
  }
  return rows.join('\n');
}

const inverse40 = randomMatrix(40, 20261215);
const gaussJordan30 = randomMatrix(30, 1215);
const gaussJordan60 = randomMatrix(60, 6060);
const longGaussJordan60 = randomMatrix(60, 6060, true);

const log = (text) => process.stderr.write(text + '\n');
const browser = await puppeteer.launch({
  protocolTimeout: 600000,
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 900 });
await page.goto(pathToFileURL(join(resolve(folder), 'index.html')).href);
await page.waitForSelector('body[data-ready="true"]');

// The resident memory of the largest renderer process of this browser, in
// MB: the page's, which also hosts its workers.
function rendererMegabytes() {
  let largest = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'latin1');
      if (!command.includes('--type=renderer')) continue;
      const rss = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, 'latin1'));
      if (rss) largest = Math.max(largest, Number(rss[1]) / 1024);
    } catch (e) {
      // The process ended meanwhile.
    }
  }
  return largest;
}

async function choose(command, matrix) {
  await page.click(`[data-testid="command-${command}"]`);
  await page.$eval('[data-testid="matrix-1"]', (area, value) => {
    area.value = value;
    area.dispatchEvent(new Event('input'));
  }, matrix);
}

// Starts watching the page's long tasks and clicks run.
async function startWatchedRun() {
  await page.evaluate(() => {
    window.benchTasks = [];
    window.benchObserver = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.benchTasks.push(entry.duration);
    });
    window.benchObserver.observe({ type: 'longtask' });
    // A frame's style, layout and paint count as the main thread's work too.
    window.benchFrames = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.benchTasks.push(entry.duration);
    });
    window.benchFrames.observe({ type: 'long-animation-frame' });
    window.benchStart = performance.now();
    document.querySelector('[data-testid="run"]').click();
  });
}

async function longestTask() {
  return page.evaluate(() => {
    window.benchObserver.disconnect();
    window.benchFrames.disconnect();
    return window.benchTasks.length === 0 ? 0 : Math.max(...window.benchTasks);
  });
}

// ---- the 60x60 Gauss-Jordan: to the end, then stopped -------------------------

async function waitDone() {
  await page.waitForFunction(
    () => document.querySelector('[data-testid="console-text"]').getAttribute('data-done') === 'true',
    { polling: 1000, timeout: 600000 });
}

await choose('gauss-jordan', gaussJordan60);
let peak = rendererMegabytes();
const sampler = setInterval(() => { peak = Math.max(peak, rendererMegabytes()); }, 100);
await startWatchedRun();
await waitDone();
const whole60 = await page.evaluate(() => performance.now() - window.benchStart);
const status60 = await page.$eval('[data-testid="status"]', (e) => e.textContent);
const longest60 = await longestTask();
log(`60x60 done in ${whole60} ms: ${status60}`);

await choose('gauss-jordan', longGaussJordan60);
await startWatchedRun();
await new Promise((done) => setTimeout(done, runSeconds * 1000));
const stopLatency = await page.evaluate(() => new Promise((done) => {
  const stop = document.querySelector('[data-testid="stop"]');
  const status = document.querySelector('[data-testid="status"]');
  if (stop.disabled) {
    done(NaN); // the run ended before the stop
    return;
  }
  stop.addEventListener('click', (event) => {
    const clicked = event.timeStamp;
    const shown = () => {
      if (status.textContent === 'Leállítva') {
        // Drawn with the next frame.
        requestAnimationFrame(() => done(performance.now() - clicked));
      } else {
        setTimeout(shown, 1);
      }
    };
    shown();
  }, { once: true });
  stop.click();
}));
const longestStopped = await longestTask();
clearInterval(sampler);
log(`60x60 stopped after ${stopLatency} ms`);

// ---- the 30x30 Gauss-Jordan to the end ---------------------------------------

await choose('gauss-jordan', gaussJordan30);
await startWatchedRun();
await waitDone();
const whole30 = await page.evaluate(() => performance.now() - window.benchStart);
const longest30 = await longestTask();
log(`30x30 done in ${whole30} ms`);

// ---- the 40x40 inversion against the native program ----------------------------

async function timeInversion() {
  await choose('inverse', inverse40);
  return page.evaluate(() => new Promise((done) => {
    const start = performance.now();
    const text = document.querySelector('[data-testid="console-text"]');
    const observer = new MutationObserver(() => {
      if (text.getAttribute('data-done') === 'true') {
        observer.disconnect();
        done(performance.now() - start);
      }
    });
    observer.observe(text, { attributes: true });
    document.querySelector('[data-testid="run"]').click();
  }));
}

const nativeTimes = [];
const pageTimes = [];
const ratios = [];
for (let r = 0; r < runs; ++r) {
  const start = process.hrtime.bigint();
  // The native output goes to /dev/null, as the page's goes nowhere but its
  // lists.
  const sink = openSync('/dev/null', 'w');
  const result = spawnSync(native, ['--format=json'], {
    input: `matrix invertalas\n${inverse40}\nend\n`, stdio: ['pipe', sink, sink] });
  closeSync(sink);
  const nativeTime = Number(process.hrtime.bigint() - start) / 1e6;
  if (result.status !== 0) throw new Error('the native program failed');
  const pageTime = await timeInversion();
  nativeTimes.push(nativeTime);
  pageTimes.push(pageTime);
  ratios.push(pageTime / nativeTime);
  log(`40x40 inversion: native ${nativeTime.toFixed(0)} ms, page ${pageTime.toFixed(0)} ms`);
}

// ---- a step's and the result's LaTeX from the last inversion ------------------

async function timeCopy(selector, last) {
  return page.evaluate((selector, last) => new Promise((done) => {
    const buttons = document.querySelectorAll(selector + ' [data-testid="copy-latex"]');
    const button = buttons[last ? buttons.length - 1 : 0];
    navigator.clipboard.write = async (items) => {
      for (const item of items) await item.getType('text/plain');
      done(performance.now() - start);
    };
    const start = performance.now();
    button.click();
  }), selector, last);
}

const copies = { 'first step': [], 'last kept step': [], inverse: [] };
for (let r = 0; r < runs; ++r) {
  copies['first step'].push(await timeCopy('[data-testid="step"]', false));
  copies['last kept step'].push(await timeCopy('[data-testid="step"]', true));
  copies.inverse.push(await timeCopy('[data-testid="result"]', false));
}
await browser.close();

console.log(`60x60 Gauss-Jordan to the end: ${(whole60 / 1000).toFixed(1)} s (${status60}), ` +
  `longest task ${longest60.toFixed(0)} ms; 32-digit entries stopped after ${runSeconds} s: stop handled in ` +
  `${stopLatency.toFixed(0)} ms, longest task ${longestStopped.toFixed(0)} ms; ` +
  `peak renderer memory ${peak.toFixed(0)} MB`);
console.log(`30x30 Gauss-Jordan to the end: ${(whole30 / 1000).toFixed(1)} s, longest task ${longest30.toFixed(0)} ms`);
console.log(`40x40 inversion, native (portable integers, --format=json): median ${median(nativeTimes).toFixed(1)} ms`);
console.log(`40x40 inversion, page: median ${median(pageTimes).toFixed(1)} ms; ` +
  `paired ratio page/native: median ${median(ratios).toFixed(2)} (${Math.min(...ratios).toFixed(2)}` +
  `..${Math.max(...ratios).toFixed(2)})`);
console.log('40x40 inversion, LaTeX to the clipboard: ' + Object.entries(copies).map(
  ([what, times]) => `${what} median ${median(times).toFixed(0)} ms`).join(', '));
