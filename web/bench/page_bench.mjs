// Timings of the page, for the record (the tests time nothing):
// - the 40x40 inversion of random integers in -99..99, from the click on run
//   to the finished console text, against the native program built with the
//   same portable big integers;
// - the time from the click to the first drawn step of a 30x30 Gauss-Jordan.
// Medians of several runs, and their ratio.
//
//   node page_bench.mjs PAGE_FOLDER NATIVE_MATCALC [RUNS]
import { spawnSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [folder, native, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The same pseudo-random integers in -99..99 on every run.
function randomMatrix(n, seed) {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  const rows = [];
  for (let i = 0; i < n; ++i) {
    const row = [];
    for (let j = 0; j < n; ++j) row.push((next() % 199) - 99);
    rows.push(row.join(' '));
  }
  return rows.join('\n');
}

const inverse40 = randomMatrix(40, 20261215);
const gaussJordan30 = randomMatrix(30, 1215);

const nativeTimes = [];
for (let r = 0; r < runs; ++r) {
  const start = process.hrtime.bigint();
  const result = spawnSync(native, [], { input: `matrix invertalas\n${inverse40}\nend\n`, maxBuffer: 1 << 28 });
  nativeTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
  if (result.status !== 0) throw new Error('the native program failed');
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const page = await browser.newPage();
await page.goto(pathToFileURL(join(resolve(folder), 'index.html')).href);
await page.waitForSelector('body[data-ready="true"]');

// Chooses the command, fills its box, and measures inside the page from the
// click to `until` (the first step, or the finished console text).
async function timeRun(command, matrix, until) {
  await page.click(`[data-testid="command-${command}"]`);
  await page.$eval('[data-testid="matrix-1"]', (area, value) => {
    area.value = value;
    area.dispatchEvent(new Event('input'));
  }, matrix);
  return page.evaluate((selector) => new Promise((done) => {
    const start = performance.now();
    const observer = new MutationObserver(() => {
      if (document.querySelector(selector)) {
        observer.disconnect();
        done(performance.now() - start);
      }
    });
    observer.observe(document.body, { subtree: true, childList: true, attributes: true });
    document.querySelector('[data-testid="run"]').click();
  }), until);
}

const pageTimes = [];
const firstStep = [];
for (let r = 0; r < runs; ++r) {
  pageTimes.push(await timeRun('inverse', inverse40, '[data-testid="console-text"][data-done="true"]'));
  firstStep.push(await timeRun('gauss-jordan', gaussJordan30, '[data-testid="step"]'));
  await page.waitForSelector('[data-testid="console-text"][data-done="true"]', { timeout: 120000 });
}
await browser.close();

const nativeMedian = median(nativeTimes);
const pageMedian = median(pageTimes);
console.log(`40x40 inversion, native (portable integers): median ${nativeMedian.toFixed(1)} ms`);
console.log(`40x40 inversion, page: median ${pageMedian.toFixed(1)} ms, ` +
  `${(pageMedian / nativeMedian).toFixed(2)}x the native`);
console.log(`30x30 Gauss-Jordan, click to first step: median ${median(firstStep).toFixed(1)} ms`);
