import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';
import { readFileSync, readdirSync } from 'node:fs';
function randomMatrix(n, seed) {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  const rows = [];
  for (let i = 0; i < n; ++i) { const row = []; for (let j = 0; j < n; ++j) row.push((next() % 199) - 99); rows.push(row.join(' ')); }
  return rows.join('\n');
}
function rss() { let m = 0; for (const p of readdirSync('/proc').filter((x) => /^\d+$/.test(x))) { try { if (!readFileSync(`/proc/${p}/cmdline`, 'latin1').includes('--type=renderer')) continue; const r = /VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${p}/status`, 'latin1')); m = Math.max(m, Number(r[1]) / 1024); } catch (e) {} } return m; }
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
const page = await browser.newPage();
await page.goto(pathToFileURL('/work/main/build-web/web/index.html').href);
await page.waitForSelector('body[data-ready="true"]');
await page.evaluate(() => { const c = URL.createObjectURL; URL.createObjectURL = (b) => { if (b.type !== 'text/javascript') window.lastSize = b.size; return c(b); }; });
await page.click('[data-testid="command-inverse"]');
await page.$eval('[data-testid="matrix-1"]', (a, v) => { a.value = v; a.dispatchEvent(new Event('input')); }, randomMatrix(40, 20261215));
let peak = 0; const timer = setInterval(() => { peak = Math.max(peak, rss()); }, 100);
const t0 = Date.now();
await page.click('[data-testid="run"]');
await page.waitForFunction(() => document.querySelector('[data-testid="console-text"]').getAttribute('data-done') === 'true', { polling: 1000, timeout: 600000 });
console.log('run', (Date.now() - t0) / 1000, 's', await page.$eval('#status', (e) => e.textContent), await page.$eval('#run-notes', (e) => e.textContent));
const t1 = Date.now();
await page.click('[data-download="latex"]');
await page.waitForFunction(() => window.lastSize || /nem keszult/.test(document.querySelector('#status').textContent), { polling: 1000, timeout: 600000 });
console.log('latex', (Date.now() - t1) / 1000, 's', await page.evaluate(() => window.lastSize), await page.$eval('#status', (e) => e.textContent), 'peak MB', peak.toFixed(0));
clearInterval(timer);
await browser.close();
