import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';
function randomMatrix(n, seed) {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  const rows = [];
  for (let i = 0; i < n; ++i) { const row = []; for (let j = 0; j < n; ++j) row.push((next() % 199) - 99); rows.push(row.join(' ')); }
  return rows.join('\n');
}
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
const page = await browser.newPage();
await page.goto(pathToFileURL('/tmp/build-web-bulk/web/index.html').href);
await page.waitForSelector('body[data-ready="true"]');
const input = `matrix invertalas\n${randomMatrix(40, 20261215)}\nend\n`;
const r = await page.evaluate(async (input) => {
  const out = {};
  let bytes = 0;
  self.fetch = undefined;
  const m = await createMatcalc({ onOutput: (c, t) => { bytes += t.length; }, onBytes: (b) => { bytes += b.length; } });
  const call = (name, fmt) => { const size = m.lengthBytesUTF8(input) + 1; const p = m._malloc(size); m.stringToUTF8(input, p, size); const t = performance.now(); m.ccall(name, 'number', ['number', 'number'], [p, fmt]); const d = performance.now() - t; m._free(p); return d; };
  for (let i = 0; i < 3; i++) { bytes = 0; out['run' + i] = [call('matcalc_run', 0), bytes]; }
  for (let i = 0; i < 2; i++) { bytes = 0; out['doc_text' + i] = [call('matcalc_document', 0), bytes]; }
  for (let i = 0; i < 2; i++) { bytes = 0; out['doc_json' + i] = [call('matcalc_document', 3), bytes]; }
  return out;
}, input);
console.log(JSON.stringify(r));
await browser.close();
