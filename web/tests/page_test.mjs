// Drives the page in Debian's headless Chromium, opened straight from disk,
// as a person would: click a command, type the matrices, click run. Every
// request the page makes must stay inside its folder, and no script error
// or dialog may appear.
//
//   node page_test.mjs PAGE_FOLDER TRANSCRIPTS_FOLDER
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [folderArg, transcriptsArg] = process.argv.slice(2);
const folder = resolve(folderArg);
const pageUrl = pathToFileURL(join(folder, 'index.html')).href;
const folderUrls = [pathToFileURL(folder).href + '/'];
const transcripts = resolve(transcriptsArg);

let passed = 0;
let failed = 0;
const problems = []; // what the page did that it never may: foreign requests, errors, dialogs

function check(condition, what) {
  if (condition) {
    passed += 1;
  } else {
    failed += 1;
    console.log('FAILED: ' + what);
  }
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

async function openPage(context, url = pageUrl) {
  const page = await context.newPage();
  page.on('request', (request) => {
    const u = request.url();
    if (!folderUrls.some((f) => u.startsWith(f)) && !u.startsWith('blob:') && !u.startsWith('data:')) {
      problems.push('a request outside the folder: ' + u);
    }
  });
  page.on('pageerror', (error) => problems.push('a script error: ' + error.message));
  page.on('console', (message) => {
    // A web host answers the browser's own request for a favicon with 404.
    if (message.type() !== 'error' || (message.location().url || '').endsWith('/favicon.ico')) return;
    problems.push('a console error: ' + message.text().slice(0, 200));
  });
  page.on('dialog', async (dialog) => {
    problems.push('a dialog: ' + dialog.message());
    await dialog.dismiss();
  });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return page;
}

const testid = (id) => `[data-testid="${id}"]`;
// A block's text without its LaTeX button's (for $eval, in the page).
const textOfBlock = (e) => {
  const copy = e.cloneNode(true);
  for (const button of copy.querySelectorAll('.copy-latex')) button.remove();
  return copy.textContent;
};

// Types text into a box: with the keyboard where it is short, at once where a
// person would paste it.
async function fill(page, box, text) {
  await page.$eval(testid(box), (area) => {
    area.value = '';
    area.dispatchEvent(new Event('input'));
  });
  if (text.length <= 200) {
    await page.type(testid(box), text);
  } else {
    await page.$eval(testid(box), (area, value) => {
      area.value = value;
      area.dispatchEvent(new Event('input'));
    }, text);
  }
}

async function runAndRead(page, timeout = 60000) {
  await page.click(testid('run'));
  await page.waitForSelector(testid('console-text') + '[data-done="true"]', { timeout });
  return page.$eval(testid('console-text'), (e) => e.textContent);
}

async function exercise(page, command, boxTexts) {
  await page.click(testid('command-' + command));
  for (let i = 0; i < boxTexts.length; ++i) await fill(page, 'matrix-' + (i + 1), boxTexts[i]);
}

// ---- the golden transcripts that are clean exercises ----------------------

const COMMANDS = {
  'gauss': ['gauss', 1], 'gauss-jordan': ['gauss-jordan', 1], 'matrix szorzas': ['product', 2],
  'matrix invertalas': ['inverse', 1], 'linearis lekepezes': ['linear-map', 3],
  'egyenletrendszer': ['system', 1], 'determinans': ['determinant', 1], 'rang': ['rank', 1],
  'magter': ['kernel', 1], 'sajatertekek': ['eigen', 1], 'ellenorzes': ['check', 2],
};
const words = (line) => line.split(/[ \t]+/).filter((w) => w !== '').join(' ').toLowerCase();

// The command and the lines of each matrix, or null where the transcript is
// not a clean exercise (a refused line, an unknown command, an early end).
function cleanExercise(input, output) {
  if (/add meg ujra ezt a sort|nem ertelmezheto a parancs|a bemenet veget ert/.test(output)) return null;
  const lines = input.split('\n').map((l) => l.replace(/\r$/, ''));
  const command = COMMANDS[words(lines[0] ?? '')];
  if (!command) return null;
  const matrices = [];
  let box = [];
  for (const line of lines.slice(1)) {
    if (words(line) === 'end') {
      matrices.push(box.join('\n'));
      box = [];
      // A chain goes on to its empty matrix; the other commands read a box each.
      if (command[0] === 'check' ? matrices.at(-1) === '' : matrices.length === command[1]) break;
    } else {
      box.push(line);
    }
  }
  // A chain's steps share one box, an empty line between two.
  const boxes = command[0] === 'check' && matrices.length > 1
    ? [matrices[0], matrices.slice(1, -1).join('\n\n')] : matrices;
  // The page runs nothing while a box is empty.
  if (boxes.some((b) => b.trim() === '')) return null;
  return boxes.length === command[1] ? { command: command[0], boxes } : null;
}

// The page's route for a transcript, from its options (its .args, one
// line, where there is one): the route of --elimination, the choice beside
// the commands, 'scaled' where none is named. A case with any other option
// (--all-steps, --notation) is a console that the page's console text is
// not: null.
function pageRoute(argsPath) {
  const options = existsSync(argsPath) ? readFileSync(argsPath, 'utf8').split(/\s+/).filter((a) => a !== '') : [];
  let route = 'scaled';
  for (let k = 0; k < options.length; k++) {
    if (options[k].startsWith('--elimination=')) {
      route = options[k].slice('--elimination='.length);
    } else if (options[k] === '--elimination' && k + 1 < options.length) {
      route = options[++k];
    } else {
      return null;
    }
  }
  return route;
}

const context = await browser.createBrowserContext();
const page = await openPage(context);
let exercises = 0;
for (const name of readdirSync(transcripts).filter((f) => f.endsWith('.in')).sort()) {
  const route = pageRoute(join(transcripts, name.replace(/\.in$/, '.args')));
  if (!route) continue;
  const input = readFileSync(join(transcripts, name), 'latin1');
  const expected = readFileSync(join(transcripts, name.replace(/\.in$/, '.out')), 'latin1');
  const clean = cleanExercise(input, expected);
  if (!clean) continue;
  exercises += 1;
  const offered = await page.select('#route', route);
  if (offered[0] !== route) check(false, `the page offers the route ${route} of ${name}`);
  await exercise(page, clean.command, clean.boxes);
  const shown = await runAndRead(page);
  check(shown === expected, `the console text of ${name} is the transcript's`);
  // The steps and results are mathematics: no "^" or "*" of the console.
  const plain = await page.$eval('#steps', (steps) => steps.textContent.match(/.{0,30}[*^].{0,30}/g));
  check(plain === null, `${name} shows no ^ or * outside the console text: ${plain && plain.slice(0, 2)}`);
}
check(exercises >= 40, `at least 40 transcripts are clean exercises (${exercises})`);
await page.select('#route', 'scaled');
check((await page.$$(testid('step'))).length > 0, 'steps are drawn');

// ---- the results that are not matrices --------------------------------------

await exercise(page, 'determinant', ['2 1\n4 5']);
await runAndRead(page);
check(await page.$$eval(testid('result'), (r) => r.map((e) => e.querySelector('h3').textContent).join('|')) === 'det(A) = 6',
  'a determinant is drawn as its value');
await exercise(page, 'kernel', ['1 2 3\n2 4 7']);
await runAndRead(page);
const bases = await page.$$eval(testid('basis'), (b) => b.map((e) => ({
  heading: e.querySelector('h3').textContent,
  vectors: [...e.querySelectorAll('.vector')].map((v) => v.firstChild.textContent + ':' +
    [...v.querySelectorAll('tr')].map((tr) => tr.querySelector('td').textContent.replace('\u2212', '-')).join(',')),
  dimension: e.lastChild.textContent,
})));
check(JSON.stringify(bases) === JSON.stringify([
  { heading: 'A magtér bázisa', vectors: ['v1:-2,1,0'], dimension: 'dim Ker(A) = 1' },
  { heading: 'A képtér bázisa (A oszlopai)', vectors: ['w1:1,2', 'w2:3,7'], dimension: 'dim Im(A) = 2' }]),
'the bases of the kernel and the image are drawn, each vector a column: ' + JSON.stringify(bases));

await exercise(page, 'eigen', ['2 0\n0 3']);
await runAndRead(page);
const diagonalized = await page.$$eval(testid('diagonalization') + ' td', (cells) => cells.map((c) => c.textContent));
check(JSON.stringify(diagonalized) === JSON.stringify(['1', '0', '0', '1', '2', '0', '0', '3']),
  'a diagonalisation draws P and D: ' + JSON.stringify(diagonalized));

// The eigenvalue work as in class: t·I − A expanded with its minors between
// bars, a Horner scheme for each division, the free unknowns, and a verdict
// with its reason in the documents' words.
await exercise(page, 'eigen', ['2 1 0\n1 2 0\n0 0 3']);
await runAndRead(page);
const work = await page.evaluate(() => ({
  determinants: document.querySelectorAll('[data-testid="expansion"] .polynomials.determinant').length,
  expansion: document.querySelector('[data-testid="expansion"]').textContent,
  horner: [...document.querySelectorAll('[data-testid="horner"] table.horner')].map((t) => t.rows[1].textContent),
  free: [...document.querySelectorAll('[data-testid="free-unknowns"]')].map((e) => e.textContent),
}));
check(work.determinants === 4 && work.expansion.startsWith('Kifejtés a 3. sor szerint') &&
  work.expansion.includes('előjel +, elem t − 3, aldetermináns (a 3. sor és a 3. oszlop nélkül):'),
'the expansion is drawn with its minors: ' + JSON.stringify(work));
check(JSON.stringify(work.horner) === JSON.stringify(['11−690', '31−30']) &&
  JSON.stringify(work.free) === JSON.stringify(['Az (A − I)x = 0 szabad ismeretlenei: x2',
    'Az (A − 3·I)x = 0 szabad ismeretlenei: x2, x3']),
'each Horner scheme and the free unknowns are drawn: ' + JSON.stringify(work));
// A quadratic factor's roots in simplest form, each formula with a spoken
// name; a cubic's real roots to six places, with a decimal comma.
const leftover = async (matrix) => {
  await exercise(page, 'eigen', [matrix]);
  await runAndRead(page);
  return page.$eval(testid('leftover'), (e) => ({
    lines: [...e.children].filter((c) => c.tagName !== 'H3').map((c) => c.textContent),
    names: [...e.querySelectorAll('[aria-label]')].map((c) => c.getAttribute('aria-label')),
  }));
};
const workbook = await leftover('1 1\n1 3');
check(JSON.stringify(workbook.lines) === JSON.stringify(['A t2 − 4t + 2 tényező diszkriminánsa: D = 8 = 22·2',
  'Két valós, nem racionális gyök: t = 4 ± 2√22 = 2 ± √2']) &&
  JSON.stringify(workbook.names.slice(1)) === JSON.stringify(['(4 plusz-mínusz 2 gyök 2) per 2', '2 plusz-mínusz gyök 2']),
'2 ± √2 is drawn and named: ' + JSON.stringify(workbook));
const rotation = await leftover('0 -1\n1 0');
check(rotation.lines[1] === 'Két nem valós komplex gyök: t = 0 ± 2i2 = ±i' && rotation.names[2] === 'plusz-mínusz i',
  '±i is drawn and named: ' + JSON.stringify(rotation));
const cubic = await leftover('0 0 13\n1 0 -47\n0 1 14');
check(cubic.lines[1] === 'A t3 − 14t2 + 47t − 13 tényező valós gyökei közelítőleg: 0,303426; 4,834602; 8,861973',
  'a cubic\'s real roots are given to six places: ' + JSON.stringify(cubic));
const close = await leftover('1000000000000000 1 0\n0 1000000000000000 1\n1 0 0');
check(close.lines[1] === 'A t3 − 2000000000000000t2 + 1000000000000000000000000000000t − 1 tényező valós gyökei ' +
  'közelítőleg: 0,000000; 1000000000000000,000000; 1000000000000000,000000 ' +
  '(2 különböző gyök ugyanazzal a hat tizedesjegyes értékkel)',
'two distinct roots that round alike are said so: ' + JSON.stringify(close));

// What the paired roots leave, split into its factors: the step to
// multiply out, under a heading of its own.
await exercise(page, 'eigen', [readFileSync(join(transcripts, 'eigen_factors_of_the_rest.in'), 'latin1')
  .split('\n').slice(1, 8).join('\n')]);
await runAndRead(page);
const factorStep = await page.$eval(testid('factor-step'), (e) => [...e.children].map((c) => c.textContent));
check(JSON.stringify(factorStep) === JSON.stringify(['Tényezőkre bontás',
  'Tényezőkre bontva: t5 − 4t3 − t2 − 5t + 5 = (t2 − 5)(t3 + t − 1)']),
'the factors of what the paired roots leave are drawn: ' + JSON.stringify(factorStep));
// Q(t) is defined where the root 0 is divided out.
await exercise(page, 'eigen', ['1 2\n2 4']);
await runAndRead(page);
const quotient = await page.$$eval('.step.note .math', (lines) => lines.map((l) => l.textContent)
  .filter((t) => t.startsWith('Q(t)')));
check(JSON.stringify(quotient) === JSON.stringify(['Q(t) = p(t)/t = t − 5']), 'Q(t) is defined: ' + JSON.stringify(quotient));
await exercise(page, 'eigen', ['1 1\n0 1']);
await runAndRead(page);
const verdict = await page.$eval(testid('diagonalization'), textOfBlock);
check(verdict === 'Nem diagonalizálható: a λ = 1 sajátérték geometriai multiplicitása 1, algebrai multiplicitása 2',
  'a defective eigenvalue is the reason given: ' + verdict);

// ---- a student's own steps checked ------------------------------------------

await page.click(testid('command-check'));
await page.click(testid('example'));
const chainInput = await page.$$eval('textarea', (t) => t.map((e) => e.value));
check(chainInput.length === 2 && chainInput[1].includes('\n\n'), 'the example fills a chain, steps apart by an empty line');
await runAndRead(page);
const checked = await page.$$eval(testid('check-step'), (steps) => steps.map((s) => ({
  verdict: s.querySelector('.verdict').textContent,
  correct: s.classList.contains('correct'),
  notation: [...s.querySelectorAll('.notation')].map((n) => n.textContent),
  lines: [...s.querySelectorAll(':scope > p')].map((p) => p.textContent),
  changed: s.querySelectorAll('tr.changed').length,
  wrong: [...s.querySelectorAll('td.wrong')].map((c) => c.getAttribute('aria-label')),
})));
check(JSON.stringify(checked) === JSON.stringify([
  { verdict: '1. lépés: Helyes', correct: true, notation: ['S₂ ← S₂ − 2·S₁'], lines: ['S₂ ← S₂ − 2·S₁'], changed: 1,
    wrong: [] },
  { verdict: '2. lépés: Hibás', correct: false, notation: ['S₁ ← S₁ − 2·S₂'],
    lines: ['Az 1. sor: valószínűleg S₁ ← S₁ − 2·S₂', 'A 3. elem: −2, helyesen: −1'], changed: 1,
    wrong: ['mínusz 2, hibás elem, helyesen mínusz 1'] }]),
'each step is drawn in the documents\' words with its verdict, its notation, the changed row and the wrong entry ' +
  'with its right value: ' +
  JSON.stringify(checked));
check((await page.$$(testid('check-step') + ' ~ .step.input')).length === 0 &&
  (await page.$$('.step.input')).length === 1, 'a step\'s matrix is drawn once, with its verdict');
const summary = await page.$eval(testid('check-summary'), textOfBlock);
check(summary === 'Hibás lépés: 2A végső mátrix redukált lépcsős alakú', 'the chain ends with its summary: ' + summary);

// A chain's box takes a step's own operations before its matrix: a line
// that is none, or names a row the matrix lacks, is refused as it is typed;
// the steps are judged by them, a probably wrong step is drawn as such, and
// the status line says the chain in a few words.
check(await page.$eval(testid('chain-hint'), (e) => e.textContent.includes('S2 <- S2 - 2*S1')) &&
  await page.$eval('label[for="matrix-2"]', (e) => e.textContent) ===
    'A lépések: mindegyik a sorműveleteivel vagy nélkülük, utána a mátrix',
  'the chain\'s box says, in its label and its hint, that a step may begin with its operations');
await exercise(page, 'check', ['1 2\n3 4', '1 2\n0 -3\n\nS9 <- S1\n1 2\n0 1']);
const refusedOperation = await page.$$eval(testid('row-error'), (e) => e.map((x) => x.textContent));
check(JSON.stringify(refusedOperation) === JSON.stringify(['4. sor: nem értelmezhető sorművelet: „S9 <- S1” (a mátrixnak 2 sora van)']) &&
  await page.$eval(testid('run'), (b) => b.disabled), 'an operation naming a row the matrix lacks is refused: ' +
  JSON.stringify(refusedOperation));
await fill(page, 'matrix-2', '1 2\n0 -3\n\nS₂ ← −1/3·S₂\n1 2\n0 1');
check((await page.$$(testid('row-error'))).length === 0 && !(await page.$eval(testid('run'), (b) => b.disabled)),
  'the operation in the page\'s own notation reads');
await runAndRead(page);
const typedChain = await page.$$eval(testid('check-step'), (steps) => steps.map((s) => ({
  verdict: s.querySelector('.verdict').textContent,
  likely: s.classList.contains('likely-wrong'),
  lines: [...s.querySelectorAll(':scope > p')].map((p) => p.textContent),
  wrong: [...s.querySelectorAll('td.wrong')].map((c) => c.getAttribute('aria-label')),
})));
check(JSON.stringify(typedChain) === JSON.stringify([
  { verdict: '1. lépés: Valószínűleg hibás', likely: true,
    lines: ['A 2. sor csak így jön ki: S₂ ← 3/2·S₂ − 9/2·S₁', 'A 2. sor: valószínűleg S₂ ← S₂ − 3·S₁',
      'A 2. elem: −3, helyesen: −2'],
    wrong: ['mínusz 3, hibás elem, helyesen mínusz 2'] },
  { verdict: '2. lépés: Helyes', likely: false, lines: ['S₂ ← −1/3·S₂'], wrong: [] }]),
'a probably wrong step and a step by its typed operation are drawn so: ' + JSON.stringify(typedChain));
const chainStatus = await page.$eval(testid('status'), (e) => e.textContent);
check(chainStatus === 'Kész: 1 lépés helyes, 1 valószínűleg hibás: az 1.', 'the status line sums the chain up: ' + chainStatus);

// ---- every step, in notation, in brackets, with the rule of [A | I] ---------

await exercise(page, 'inverse', ['0 1 2\n1 0 3\n4 -3 8']);
await runAndRead(page);
const inverseSteps = await page.$$eval(testid('step'), (steps) => steps.map((s) => ({
  silent: s.classList.contains('silent'),
  mark: s.querySelector('.silent-mark') !== null,
  notation: s.querySelector('[data-testid="notation"]').textContent,
})));
check(inverseSteps.length === 8 && inverseSteps.every((s) => s.silent && s.mark),
  'an inversion draws each of its steps, marked as left out by the console: ' + JSON.stringify(inverseSteps));
check(inverseSteps[0]?.notation === 'S₁ ↔ S₂' && inverseSteps[1]?.notation === 'S₃ ← −1/4·S₃ + S₁',
  'each step is written in notation: ' + inverseSteps.slice(0, 2).map((s) => s.notation));
const inverseHeadings = await page.$$eval(testid('step') + ' h3', (hs) => hs.map((h) => h.firstChild.textContent));
check(inverseHeadings[0] === 'Sorcsere: felcserélem az 1. és a 2. sort' &&
  inverseHeadings[1] === 'Elimináció: a 3. sort szorzom (\u22121/4)-del, majd hozzáadom az 1. sort' &&
  inverseHeadings[3] === 'Sor szorzása: a 3. sort szorzom 3/2-del',
'each step is said in the documents\' words, which read it as its notation does: ' + JSON.stringify(inverseHeadings.slice(0, 4)));
const widened = await page.$$eval('.step.heading', (h) => [...h[0].querySelectorAll('tr')].map(
  (tr) => [...tr.querySelectorAll('td')].findIndex((td) => td.classList.contains('rule'))));
check(JSON.stringify(widened) === '[3,3,3]', '[A | I] has its rule after the third column: ' + JSON.stringify(widened));
const looks = await page.$eval('.matrix', (m) => {
  const table = m.querySelector('table');
  const before = getComputedStyle(m.querySelector('.brackets'), '::before');
  return { bars: getComputedStyle(table).borderLeftStyle, top: before.borderTopStyle, left: before.borderLeftStyle };
});
check(looks.bars === 'none' && looks.top === 'solid' && looks.left === 'solid',
  'matrices stand in brackets, not between bars: ' + JSON.stringify(looks));
const inverseRule = await page.$$eval(testid('result') + ' td.rule', (cells) => cells.length);
check(inverseRule === 0, 'the inverse itself has no rule');

await exercise(page, 'system', ['1 2 -1 3\n2 4 1 3\n0 0 1 -1']);
await runAndRead(page);
const solution = await page.$$eval(testid('solution') + ' p.math', (ps) => ps.map((p) => p.textContent));
check(JSON.stringify(solution) === JSON.stringify(['x1 = 2 \u2212 2x2', 'x2 szabadon választható', 'x3 = \u22121']),
  'the solution is written as mathematics: ' + JSON.stringify(solution));
// A small run's step matrices are drawn a frame after it ends.
await page.waitForFunction(() => !document.querySelector('#steps .slot.undrawn'), { timeout: 20000 });
const systemRules = await page.$$eval('.step.input tr, ' + testid('step') + ' tr', (rows) => rows.map(
  (tr) => [...tr.querySelectorAll('td')].findIndex((td) => td.classList.contains('rule'))));
check(systemRules.length > 3 && systemRules.every((r) => r === 3),
  '[A | b] has its rule before b in every matrix of a system: ' + JSON.stringify(systemRules));
// What a line shows, without the names that only a screen reader hears.
const shownText = (e) => {
  const copy = e.cloneNode(true);
  for (const hidden of copy.querySelectorAll('caption, .sr-only')) hidden.remove();
  return copy.textContent;
};
const vectorForm = await page.$eval(testid('vector-form'), shownText);
check(vectorForm === 'A megoldás vektoros alakban: x = 20\u22121 + x2\u00b7\u2212210',
  'the solution with a free unknown is also written in vector form: ' + JSON.stringify(vectorForm));
const subscripts = await page.$$eval(testid('solution') + ' p.math sub', (s) => s.map((e) => e.textContent));
check(JSON.stringify(subscripts) === '["1","2","2","3"]', 'the unknowns have their index as a subscript');
await exercise(page, 'system', ['1 1 1\n1 1 2']);
await runAndRead(page);
const colours = await page.evaluate(() => ({
  verdict: getComputedStyle(document.querySelector('[data-testid="verdict"]')).borderTopColor,
  error: null,
}));
await exercise(page, 'system', ['1']);
await runAndRead(page);
colours.error = await page.$eval('.step.message.error', (e) => getComputedStyle(e).borderLeftColor);
check(colours.verdict === 'rgb(29, 99, 201)' && colours.error === 'rgb(176, 0, 32)',
  '"nincs megoldas" has the colour of a result, a refused shape that of an error: ' + JSON.stringify(colours));

// ---- one step's or result's LaTeX, copied -------------------------------------

// The clipboard keeps what is written to it in window.copied; with
// window.refuseCopy it refuses, as a browser may.
async function watchClipboard(p) {
  await p.evaluate(() => {
    window.copied = [];
    navigator.clipboard.write = async (items) => {
      if (window.refuseCopy) throw new DOMException('refused', 'NotAllowedError');
      for (const item of items) window.copied.push(await (await item.getType('text/plain')).text());
    };
  });
}
async function copyLatexOf(p, selector, index = 0) {
  const before = await p.evaluate(() => window.copied.length);
  await (await p.$$(selector + ' [data-testid="copy-latex"]'))[index].click();
  await p.waitForFunction((n) => window.copied.length > n ||
    document.querySelector('[data-testid="latex-text"]'), { timeout: 60000 }, before);
  return p.evaluate(() => ({
    text: window.copied.at(-1),
    status: document.querySelector('[data-testid="status"]').textContent,
  }));
}

await watchClipboard(page);
await exercise(page, 'inverse', ['1 2\n3 4']);
await runAndRead(page);
const latexButtons = await page.evaluate(() => [...document.querySelectorAll('[data-testid="copy-latex"]')].map(
  (b) => b.closest('.step').dataset.testid));
check(JSON.stringify(latexButtons) === '["step","step","step","step","result"]',
  'each step and the result has its LaTeX button: ' + JSON.stringify(latexButtons));
const latexNames = await page.evaluate(() => ({
  step: document.querySelector('[data-testid="copy-latex"]').textContent,
  document: document.querySelector('[data-download="latex"]').textContent,
  hyphens: [...document.querySelectorAll('#steps td')].filter((td) => td.textContent.includes('-')).length,
  minus: [...document.querySelectorAll('#steps td')].filter((td) => td.textContent.includes('\u2212')).length,
}));
check(latexNames.step === 'LaTeX (lépés)' && latexNames.document === 'LaTeX-dokumentum' &&
  latexNames.hyphens === 0 && latexNames.minus > 0,
'the two LaTeX buttons are named apart, and a cell\'s minus is the text\'s: ' + JSON.stringify(latexNames));
const secondStep = await copyLatexOf(page, testid('step'), 1);
check(secondStep.text === '\\textbf{Sor szorzása:} a 2. sort szorzom $\\tfrac{3}{2}$-del: ' +
  '$S_{2} \\leftarrow \\frac{3}{2}\\cdot S_{2}$\\par\n' +
  '\\[\\left(\\begin{array}{rr|rr}\n1 & 2 & 1 & 0 \\\\[1ex]\n0 & 1 & \\frac{3}{2} & -\\frac{1}{2}\n' +
  '\\end{array}\\right)\\]\n', 'a step copies as the LaTeX download writes it: ' + JSON.stringify(secondStep.text));
check(secondStep.status === 'A LaTeX-kód a vágólapon van: Sor szorzása: a 2. sort szorzom 3/2-del',
  'the status line says what was copied: ' + secondStep.status);
const inverseLatex = await copyLatexOf(page, testid('result'));
check(inverseLatex.text.startsWith('\\subsection*{Az inverz (a mátrix jobb oldala)}\n\\[\\boxed{\\left('),
  'the result copies framed under its heading: ' + JSON.stringify(inverseLatex.text));
await page.evaluate(() => { window.refuseCopy = true; });
await copyLatexOf(page, testid('result'));
const shownLatex = await page.evaluate(() => {
  const box = document.querySelector('[data-testid="latex-text"]');
  return {
    focused: document.activeElement === box,
    selected: box.selectionStart === 0 && box.selectionEnd === box.value.length,
    text: box.value,
    inResult: box.closest('[data-testid="result"]') !== null,
    status: document.querySelector('[data-testid="status"]').textContent,
  };
});
check(shownLatex.focused && shownLatex.selected && shownLatex.inResult && shownLatex.text === inverseLatex.text &&
  shownLatex.status === 'Kijelöltem a LaTeX-kódot: Ctrl+C másolja',
'where the clipboard refuses, the LaTeX is shown selected in its block: ' + JSON.stringify({ ...shownLatex, text: undefined }));
await page.evaluate(() => { window.refuseCopy = false; });

await exercise(page, 'eigen', ['4 1\n2 3']);
await runAndRead(page);
const eigenStages = await page.evaluate(() => ({
  reduced: [...document.querySelectorAll('.step.heading h3')].filter((h) => h.textContent === 'Redukált lépcsős alak').length,
  results: [...document.querySelectorAll('.step.result h3')].map((h) => h.textContent),
  jump: MatcalcPage.resultHeading().closest('[data-testid]').dataset.testid,
}));
check(eigenStages.reduced === 2 && !eigenStages.results.includes('Az eredmény') && eigenStages.jump === 'diagonalization',
  'the reduced form of A − λ·I is a stage of the eigenvalue\'s work, and the run\'s result is the verdict: ' +
  JSON.stringify(eigenStages));
const diagonalLatex = await copyLatexOf(page, testid('diagonalization'));
check(/^\\subsection\*\{Diagonalizálható: \$P\^\{-1\}AP = D\$\}\n/.test(diagonalLatex.text) &&
  (diagonalLatex.text.match(/\\boxed/g) || []).length === 2,
'the diagonalisation copies with P and D framed: ' + JSON.stringify(diagonalLatex.text));
// An irrational pair: A − (2 + √2)·I eliminated over its field, the
// conjugate's eigenvectors, and P and D with numbers of the field.
await exercise(page, 'eigen', ['1 1\n1 3']);
await runAndRead(page);
await page.waitForFunction(() => !document.querySelector('#steps .slot.undrawn'), { timeout: 20000 });
const fieldWork = await page.evaluate(() => ({
  eigenvalues: [...document.querySelectorAll('.step.heading h3')].map((h) => h.textContent)
    .filter((t) => t.startsWith('\u03bb')),
  shift: [...document.querySelectorAll('.step.heading p.math')].map((p) => p.textContent),
  firstStep: [...document.querySelectorAll('[data-testid="step"] tr')][0]?.textContent,
  vectors: [...document.querySelectorAll('[data-testid="basis"] td')].map((td) => td.textContent),
  p: [...document.querySelectorAll('[data-testid="diagonalization"] td')].map((td) => td.textContent),
  verdict: document.querySelector('[data-testid="diagonalization"] h3')?.textContent,
}));
check(JSON.stringify(fieldWork.eigenvalues) === JSON.stringify(['\u03bb = 2 + \u221a2, algebrai multiplicitás: 1',
  '\u03bb = 2 \u2212 \u221a2, algebrai multiplicitás: 1']) &&
  fieldWork.shift.includes('A \u2212 (2 + \u221a2)\u00b7I:') &&
  fieldWork.firstStep === '\u219211 \u2212 \u221a2' &&
  JSON.stringify(fieldWork.vectors) === JSON.stringify(['\u22121 + \u221a2', '1', '\u22121 \u2212 \u221a2', '1']) &&
  fieldWork.p.slice(0, 4).join(' ') === '\u22121 + \u221a2 \u22121 \u2212 \u221a2 1 1' &&
  fieldWork.verdict.startsWith('A valós számok felett diagonalizálható'),
'the roots of a quadratic factor are worked over their field, with P and D: ' + JSON.stringify(fieldWork));
const fieldStepLatex = await copyLatexOf(page, testid('step'));
check(fieldStepLatex.text.includes('S_{1} \\leftarrow \\left(1 - \\sqrt{2}\\right)\\cdot S_{1}') &&
  fieldStepLatex.text.includes('1 - \\sqrt{2}'),
'a step over the field copies as LaTeX with its radicals: ' + JSON.stringify(fieldStepLatex.text));
const wholeVectors = await page.$$eval(testid('whole-vector'), (items) => items.map((i) => i.textContent));
check(wholeVectors.length === 0,
  'an eigenvector without fractions has no whole multiple beside it: ' + JSON.stringify(wholeVectors));
await exercise(page, 'kernel', ['4 -1\n8 -2']);
await runAndRead(page);
const kernelStatus = await page.$eval(testid('status'), (s) => s.textContent);
check(kernelStatus === 'Kész: dim Ker(A) = 1, dim Im(A) = 1', 'the status line gives the dimensions: ' + kernelStatus);
const wholeKernel = await page.$$eval(testid('whole-vector'), (items) => items.map((e) => {
  const copy = e.cloneNode(true);
  for (const hidden of copy.querySelectorAll('caption, .sr-only')) hidden.remove();
  return copy.textContent;
}));
// The stacked 1/4 reads "14" without its bar.
check(JSON.stringify(wholeKernel) === JSON.stringify(['v1 = 141, egész számokkal: 4v1 = 14']),
  'a kernel vector with fractions stands beside its whole multiple: ' + JSON.stringify(wholeKernel));
await exercise(page, 'eigen', ['0 -1\n1 0']);
await runAndRead(page);
const rotationStatus = await page.$eval(testid('status'), (s) => s.textContent);
check(rotationStatus === 'Kész: nincs racionális sajátértéke; a valós számok felett nem, a komplex számok felett ' +
  'diagonalizálható', 'the status line says what an eigenvalue run found: ' + rotationStatus);
const rotationValues = await page.evaluate(() => [...document.querySelectorAll('.step.heading h3')]
  .map((h) => h.textContent).filter((t) => t.startsWith('\u03bb')));
check(JSON.stringify(rotationValues) === JSON.stringify(['\u03bb = i, algebrai multiplicitás: 1',
  '\u03bb = \u2212i, algebrai multiplicitás: 1']), 'the rotation\'s eigenvalues are \u00b1i: ' + JSON.stringify(rotationValues));

await page.setViewport({ width: 390, height: 844 });
const overlaps = await page.evaluate(() => [...document.querySelectorAll('[data-testid="copy-latex"]')].filter((b) => {
  const button = b.getBoundingClientRect();
  const range = document.createRange();
  range.selectNodeContents(b.parentElement.querySelector('h3'));
  return [...range.getClientRects()].some((r) => r.right > button.left && r.left < button.right &&
    r.bottom > button.top && r.top < button.bottom);
}).length);
check(overlaps === 0, 'on a phone no LaTeX button covers its heading: ' + overlaps);
await exercise(page, 'eigen', ['2 0 0\n1 2 -1\n1 0 1']);
await runAndRead(page);
const brokenFactors = await page.evaluate(() => {
  const unbroken = [...document.querySelectorAll('#steps .unbroken')];
  const broken = unbroken.filter((e) => {
    const range = document.createRange();
    range.selectNodeContents(e);
    const tops = [...range.getClientRects()].map((r) => r.top);
    return Math.max(...tops) - Math.min(...tops) > 10;
  });
  return { count: unbroken.length, broken: broken.map((e) => e.textContent) };
});
check(brokenFactors.count > 5 && brokenFactors.broken.length === 0,
  'on a phone a short polynomial stays on one line with its parentheses: ' + JSON.stringify(brokenFactors));
await page.setViewport({ width: 1280, height: 800 });

// ---- refusals and failures said in the status line ---------------------------

const refusals = [
  { command: 'determinant', boxes: ['1 2 3\n4 5 6'], status: 'Nem négyzetes, így nincs determinánsa' },
  { command: 'inverse', boxes: ['1 2\n2 4'], status: 'A mátrix szinguláris' },
  { command: 'product', boxes: ['1 2\n3 4', '1 2 3'], status: 'A mátrixok mérete nem illik össze, a szorzat nem létezik' },
];
for (const r of refusals) {
  await exercise(page, r.command, r.boxes);
  await runAndRead(page);
  const said = await page.$eval(testid('status'), (e) => e.textContent);
  check(said === r.status, `a refused ${r.command} is said in the status line: ${said}`);
}

// ---- choosing a command puts the focus in its first box ---------------------

await page.click(testid('command-rank'));
const focusAfterChoice = await page.evaluate(() => document.activeElement && document.activeElement.dataset.testid);
check(focusAfterChoice === 'matrix-1', 'choosing a command puts the focus in its first box: ' + focusAfterChoice);

// ---- what a run found, in the status line -----------------------------------

for (const [command, boxes, said] of [
  ['product', ['1 2 3\n4 5 6', '1 0\n0 1\n1 1'], 'Kész: a szorzat mérete 2 × 2'],
  ['determinant', ['1 2\n3 4'], 'Kész: det(A) = \u22122'],
  ['rank', ['1 2\n2 4'], 'Kész: rang(A) = 1'],
  ['system', ['1 1 2\n1 -1 0'], 'Kész: egyetlen megoldás'],
]) {
  await exercise(page, command, boxes);
  await runAndRead(page);
  const status = await page.$eval(testid('status'), (s) => s.textContent);
  check(status === said, `the status line says what ${command} found: ${status}`);
}

// ---- the linear map's answer is its matrix, T⁻¹ a stage on the way ---------

await exercise(page, 'linear-map', ['1 0\n0 1', '1 2\n3 4', '2 0\n0 1']);
await runAndRead(page);
const mapResult = await page.evaluate(() => ({
  results: [...document.querySelectorAll('#steps .step.result h3')].map((h) => h.textContent),
  stages: [...document.querySelectorAll('#steps .step.heading h3')].map((h) => h.textContent),
  jump: MatcalcPage.resultHeading() && MatcalcPage.resultHeading().textContent,
}));
check(mapResult.results.length === 1 && mapResult.jump === mapResult.results[0] &&
  mapResult.stages.includes('Az inverz (a mátrix jobb oldala)'),
'the linear map jumps to its matrix, and T⁻¹ is drawn as a stage: ' + JSON.stringify(mapResult));

// ---- a refused line, and its fix -----------------------------------------

await exercise(page, 'gauss', ['1 2\n1 x']);
let errors = await page.$$eval(testid('row-error'), (items) => items.map((i) => i.textContent));
check(errors.length === 1 &&
  errors[0] === '2. sor: hibás elem: „x” (egész szám, tört vagy tizedes tört kell, például 3, -2, 1/2 vagy 0,5)',
  'a refused entry shows the console\'s message: ' + errors);
check(await page.$eval(testid('run'), (b) => b.disabled), 'run is off while a line is refused');
await fill(page, 'matrix-1', '1 2\n\u00bd 1');
const typedAs = await page.$$eval(testid('row-error'), (items) => items.map((i) => i.textContent));
check(typedAs.length === 1 && typedAs[0].startsWith('2. sor: hibás elem: „\u00bd”'),
  'a refused character is shown as typed, not as its bytes: ' + typedAs);
check(await page.waitForFunction(() => document.querySelector('[data-testid="status"]').textContent.startsWith('2. sor: hibás elem'),
  { timeout: 5000 }).then(() => true, () => false), 'a refused line is said in the status line once typing pauses');
await fill(page, 'matrix-1', '1 2\n1 2 3');
errors = await page.$$eval(testid('row-error'), (items) => items.map((i) => i.textContent));
check(errors.length === 1 && errors[0] === '2. sor: a sornak 3 eleme van, de az első sornak 2',
  'a row of another length shows the console\'s message: ' + errors);
// A minus sign pasted from a document reads as "-", a bar between entries
// as a blank; a dash that only looks like a minus is named.
await fill(page, 'matrix-1', '1 \u22122 | 3\n\u20131 1 | 2');
check((await page.$$(testid('row-error'))).length === 0, 'a pasted minus sign and the bar of [A | b] are read');
await fill(page, 'matrix-1', '1 2\n\u20141 1');
errors = await page.$$eval(testid('row-error'), (items) => items.map((i) => i.textContent));
check(errors.length === 1 && errors[0] === '2. sor: hibás elem: „\u20141” (a „\u2014” jel helyett ezt írd: -)',
  'a look-alike dash is named: ' + errors);
await fill(page, 'matrix-1', '1/0 2');
check(await page.waitForFunction(() => document.querySelector('[data-testid="status"]').textContent.includes('1/0'),
  { timeout: 5000 }).then(() => true, () => false), 'a zero denominator is said in the status line');
await fill(page, 'matrix-1', '1 2\n3 4');
check((await page.$$(testid('row-error'))).length === 0, 'the fixed box has no message');
await new Promise((resolve) => setTimeout(resolve, 1000));
const mended = await page.$eval(testid('status'), (s) => s.textContent);
check(!mended.includes('hibás elem'), 'a refusal that was mended leaves the status line: ' + JSON.stringify(mended));
check(!(await page.$eval(testid('run'), (b) => b.disabled)), 'run is on once every line reads');

// ---- stopping a long run ---------------------------------------------------

// A 60x60 Gauss-Jordan of full rank, of pseudo-random 32-digit integers,
// which runs for many seconds however fast the machine.
let big = '';
let state = 6060;
const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
for (let i = 0; i < 60; ++i) {
  const row = [];
  for (let j = 0; j < 60; ++j) {
    row.push(String((next() % 199) - 99) + [1, 2, 3].map(() => String(next() % 1e10).padStart(10, '0')).join(''));
  }
  big += row.join(' ') + '\n';
}
await exercise(page, 'gauss-jordan', [big]);
await page.click(testid('run'));
await new Promise((done) => setTimeout(done, 2000));
check(!(await page.$eval(testid('stop'), (b) => b.disabled)), 'stop is on during a long run');
await page.click(testid('stop'));
check(await page.$eval(testid('status'), (e) => e.textContent) === 'Leállítva', 'a stopped run says so');
check(await page.$eval(testid('console-text'), (e) => !e.hasAttribute('data-done')),
  'a stopped run is not marked done');
check(!(await page.$eval(testid('run'), (b) => b.disabled)), 'run is on again after stop');
const gauss123 = cleanExercise(readFileSync(join(transcripts, 'gauss_123.in'), 'latin1'), '');
await exercise(page, gauss123.command, gauss123.boxes);
check(await runAndRead(page) === readFileSync(join(transcripts, 'gauss_123.out'), 'latin1'),
  'after a stop the next exercise runs');

// ---- the exercise kept over a reload and in a link --------------------------

await exercise(page, 'product', ['1 2\n3 4', '5\n6']);
await page.select('#route', 'integer');
await page.reload();
await page.waitForSelector('body[data-ready="true"]');
const restored = async (p) => ({
  pressed: await p.$eval(testid('command-product'), (b) => b.getAttribute('aria-pressed')),
  boxes: [await p.$eval(testid('matrix-1'), (a) => a.value), await p.$eval(testid('matrix-2'), (a) => a.value)],
  route: await p.$eval('#route', (s) => s.value),
});
let kept = await restored(page);
check(kept.pressed === 'true' && kept.boxes[0] === '1 2\n3 4' && kept.boxes[1] === '5\n6' && kept.route === 'integer',
  'a reload keeps the exercise and its route: ' + JSON.stringify(kept));
await page.click('#link');
const linked = page.url();
check(linked.includes('#'), 'the link puts the exercise into the address');
const other = await browser.createBrowserContext();
const linkedPage = await openPage(other, linked);
kept = await restored(linkedPage);
check(kept.pressed === 'true' && kept.boxes[0] === '1 2\n3 4' && kept.boxes[1] === '5\n6' && kept.route === 'integer',
  'a link opens the same exercise by the same route: ' + JSON.stringify(kept));
await page.select('#route', 'scaled');
await linkedPage.select('#route', 'scaled');

// A route chosen after a Gauss-Jordan run leaves its results stale.
await exercise(page, 'gauss-jordan', ['1 0 1\n3 0 1']);
await runAndRead(page);
await page.select('#route', 'leading-one');
check(await page.$eval(testid('stale'), (e) => !e.hidden), 'another route makes the results stale');
await page.select('#route', 'scaled');

const hostile = '<img src=x onerror="window.pwned=1"><script>window.pwned=2</script>';
const hostileUrl = pageUrl + '#' + encodeURIComponent(JSON.stringify({ command: 'gauss', boxes: [hostile] }));
const third = await browser.createBrowserContext();
const hostilePage = await openPage(third, hostileUrl);
check(await hostilePage.$eval(testid('matrix-1'), (a) => a.value) === hostile,
  'HTML in the address is shown as text');
check(await hostilePage.evaluate(() => window.pwned === undefined && document.querySelectorAll('img').length === 0),
  'HTML in the address runs nothing');
const rawPage = await openPage(third, pageUrl + '#<script>alert(1)</script>');
check(await rawPage.evaluate(() => window.pwned === undefined), 'a fragment that is not an exercise is ignored');

// ---- first use: how to type, an example, run off while a box is empty -----

const firstUse = await openPage(await browser.createBrowserContext());
await firstUse.click(testid('command-product'));
check(await firstUse.$eval(testid('help'), (h) => h.offsetHeight > 0 && /szóköz/.test(h.textContent)),
  'before the first run the page says how a matrix is typed');
check(await firstUse.$eval(testid('run'), (b) => b.disabled), 'run is off while a box is empty');
await firstUse.click(testid('example'));
const example = [await firstUse.$eval(testid('matrix-1'), (a) => a.value), await firstUse.$eval(testid('matrix-2'), (a) => a.value)];
check(example.every((t) => t.trim() !== '') && !(await firstUse.$eval(testid('run'), (b) => b.disabled)),
  'the example fills every box and run is on: ' + JSON.stringify(example));
check((await runAndRead(firstUse)).includes('az eredemeny matrix'), 'the example runs');

// ---- typed work kept across a command switch and a reload ------------------

await exercise(firstUse, 'product', ['1 2\n3 4', '5\n6']);
await exercise(firstUse, 'gauss', ['7 8\n9 10']);
check(await firstUse.$eval('#results', (r) => r.hidden), 'another command clears the old results');
await firstUse.click(testid('command-product'));
const boxValues = (p) => p.$$eval('textarea', (areas) => areas.map((a) => a.value));
check(JSON.stringify(await boxValues(firstUse)) === JSON.stringify(['1 2\n3 4', '5\n6']),
  'each command keeps its own boxes');
await firstUse.reload();
await firstUse.waitForSelector('body[data-ready="true"]');
check(JSON.stringify(await boxValues(firstUse)) === JSON.stringify(['1 2\n3 4', '5\n6']) &&
  await firstUse.$eval(testid('command-product'), (b) => b.getAttribute('aria-pressed')) === 'true',
  'a reload keeps the command and its boxes');
await firstUse.click(testid('command-gauss'));
check(JSON.stringify(await boxValues(firstUse)) === JSON.stringify(['7 8\n9 10']), 'a reload keeps every command\'s boxes');

// ---- "Pelda" over typed work: undone from the status line; old results marked -

await exercise(firstUse, 'gauss', ['1 2\n3 4']);
await runAndRead(firstUse);
check(await firstUse.$eval('#results', (r) => !r.classList.contains('stale')) &&
  await firstUse.$eval(testid('stale'), (n) => n.hidden), 'fresh results are not marked');
await firstUse.click(testid('example'));
const afterExample = await firstUse.$eval(testid('matrix-1'), (a) => a.value);
check(afterExample !== '1 2\n3 4' && await firstUse.$eval(testid('stale'), (n) => !n.hidden && n.offsetHeight > 0),
  'the example replaces the typed matrix, and the results are marked as the earlier input\'s');
await firstUse.click(testid('undo'));
check(await firstUse.$eval(testid('matrix-1'), (a) => a.value) === '1 2\n3 4' &&
  await firstUse.$eval(testid('stale'), (n) => n.hidden),
'"Visszavonás" brings the typed matrix back, and the results are the input\'s again');
await firstUse.reload();
await firstUse.waitForSelector('body[data-ready="true"]');
check(await firstUse.$eval(testid('matrix-1'), (a) => a.value) === '1 2\n3 4', 'the kept copy is the typed matrix too');
await firstUse.click(testid('example'));
check(await firstUse.$$(testid('undo')).then((u) => u.length === 1), 'an example over typed work can be undone');
await fill(firstUse, 'matrix-1', '');
await firstUse.click(testid('example'));
check(await firstUse.$$(testid('undo')).then((u) => u.length === 0), 'an example into empty boxes offers no undo');

// ---- a phone: the boxes come into view, and take 16 px type -------------------

const phone = await openPage(await browser.createBrowserContext());
await phone.setViewport({ width: 390, height: 844 });
await phone.click(testid('command-kernel'));
const phoneBox = await phone.$eval(testid('matrix-1'), (a) => {
  const box = a.getBoundingClientRect();
  return { top: box.top, bottom: box.bottom, height: window.innerHeight, font: getComputedStyle(a).fontSize };
});
check(phoneBox.top >= 0 && phoneBox.bottom <= phoneBox.height && phoneBox.font === '16px',
  'a command chosen on a phone brings its box into view, in 16 px type: ' + JSON.stringify(phoneBox));
await exercise(phone, 'inverse', ['12 -7 3 5\n4 9 -11 2\n-6 1 8 13\n3 -5 2 7']);
await runAndRead(phone);
const wideOnPhone = await phone.evaluate(() => {
  const holders = [...document.querySelectorAll('#steps .matrix')];
  const holder = holders.find((h) => h.scrollWidth > h.clientWidth) || holders[0];
  return { scrolls: holder.scrollWidth > holder.clientWidth, overflow: getComputedStyle(holder).overflowX,
    hint: getComputedStyle(holder).backgroundImage.includes('radial-gradient'),
    page: document.documentElement.scrollWidth <= window.innerWidth };
});
check(wideOnPhone.scrolls && wideOnPhone.overflow === 'auto' && wideOnPhone.hint && wideOnPhone.page,
  'a 4x4 [A | I] on a phone scrolls inside its own box, with an edge hint: ' + JSON.stringify(wideOnPhone));

// ---- the newest edit wins over the link it came from; a new link loads ------

await fill(linkedPage, 'matrix-1', '9 9\n9 9');
await linkedPage.reload();
await linkedPage.waitForSelector('body[data-ready="true"]');
check(await linkedPage.$eval(testid('matrix-1'), (a) => a.value) === '9 9\n9 9',
  'an edit made after opening a link survives a reload');
await linkedPage.evaluate(() => {
  location.hash = '#' + encodeURIComponent(JSON.stringify({ command: 'gauss', boxes: ['4 4'] }));
});
check(await linkedPage.waitForFunction(
  () => document.querySelector('[data-testid="matrix-1"]').value === '4 4', { timeout: 5000 })
  .then(() => true, () => false), 'a new link in the same tab loads its exercise');
await linkedPage.click(testid('link'));
await linkedPage.waitForFunction(() => document.querySelector('[data-testid="status"]').textContent !== '');
check(/hivatkozás/.test(await linkedPage.$eval(testid('status'), (e) => e.textContent)), 'the link says that it worked');
await runAndRead(linkedPage);
await linkedPage.click('#copy-text');
check(await linkedPage.waitForFunction(
  () => /vágólap|Kijelöltem/.test(document.querySelector('[data-testid="status"]').textContent), { timeout: 5000 })
  .then(() => true, () => false), 'copying says that it worked');

// ---- a failure in the worker is said, and the next run goes -----------------

const failing = await (await browser.createBrowserContext()).newPage();
await failing.evaluateOnNewDocument(() => {
  const RealWorker = window.Worker;
  window.Worker = function (url, options) {
    const w = new RealWorker(url, options);
    const post = w.postMessage.bind(w);
    w.postMessage = (message, transfer) => {
      if (window.breakNextRun && message.type === 'run') {
        window.breakNextRun = false;
        setTimeout(() => w.dispatchEvent(new ErrorEvent('error', { message: 'kiprobalt hiba' })), 10);
        return;
      }
      post(message, transfer);
    };
    return w;
  };
});
await failing.goto(pageUrl);
await failing.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
await exercise(failing, 'gauss', ['1 2\n3 4']);
await failing.evaluate(() => { window.breakNextRun = true; });
await runAndRead(failing);
check(/kiprobalt hiba/.test(await failing.$eval(testid('status'), (e) => e.textContent)) &&
  /kiprobalt hiba/.test(await failing.$eval(testid('failure'), (e) => e.textContent)),
'a failure of the worker is said on the page');
check(!(await failing.$eval(testid('run'), (b) => b.disabled)) &&
  (await runAndRead(failing)).includes('AZ EREDMENY'), 'after a failure the next run goes');

// ---- what a screen reader gets -------------------------------------------------

await exercise(page, 'gauss', ['-1/2 1\n1 1']);
await runAndRead(page);
// A step's matrix is drawn in the frame after it nears the view.
await page.waitForSelector('[data-testid="step"] table', { timeout: 5000 });
const tree = await page.accessibility.snapshot({ interestingOnly: false });
const found = [];
(function walk(node) {
  if (node.role === 'cell' || node.role === 'gridcell' || node.role === 'table') found.push(node.role + ':' + node.name);
  for (const child of node.children || []) walk(child);
})(tree);
check(found.includes('cell:mínusz 1 per 2') || found.includes('gridcell:mínusz 1 per 2'),
  'a fraction is read as "mínusz 1 per 2": ' + found.filter((f) => f.includes('per')).slice(0, 3));
check(found.includes('table:A mátrix') && found.includes('table:változott: 1. sor; vezérelem: 1. sor, 1. oszlop'),
  'a matrix is a table named by its heading, or a step\'s by what changed: ' +
  found.filter((f) => f.startsWith('table')).slice(0, 3));
check(await page.$$eval('#steps [tabindex]:not([tabindex="-1"])', (e) => e.length) === 0, 'no step is a tab stop');
check(JSON.stringify(await page.$$eval('[aria-live], [role="status"], [role="alert"]', (e) => e.map((x) => x.id))) === '["status"]',
  'only the status is announced');
check(await page.$$eval('tr.changed th.mark', (m) => m.length > 0 && m.every((x) => x.textContent === '\u2192')),
  'a changed row is marked by an arrow, not by colour alone');

// ---- the accessibility tree of a run viewed from the top ---------------------

// What a screen reader gets is Chromium's accessibility tree, read whole
// through the DevTools protocol: nodes far from the view included.
async function accessibilityTree(p) {
  const session = await p.createCDPSession();
  await session.send('Accessibility.enable');
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const root = nodes.find((n) => !n.parentId);
  const visit = (node, depth, into) => {
    if (!node.ignored) into.push({ node, depth });
    for (const id of node.childIds || []) {
      const child = byId.get(id);
      if (child) visit(child, node.ignored ? depth : depth + 1, into);
    }
    return into;
  };
  return visit(root, 0, []).map(({ node, depth }) => ({
    depth, role: node.role?.value, name: node.name?.value ?? '',
    level: (node.properties || []).find((q) => q.name === 'level')?.value.value,
  }));
}

// The cells of each table, in the tree's order, with the table's name.
function tablesOf(tree) {
  const tables = [];
  let open = null;
  for (const n of tree) {
    if (open && n.depth <= open.depth) open = null;
    if (n.role === 'table') {
      open = { depth: n.depth, name: n.name, cells: 0 };
      tables.push(open);
    } else if (open && (n.role === 'cell' || n.role === 'gridcell')) {
      open.cells += 1;
    }
  }
  return tables;
}

// Waits until every matrix that the page draws whatever the view is drawn.
const settled = (p) => p.waitForFunction(() => [...document.querySelectorAll('#steps .slot.undrawn')].every(
  (slot) => !slot.fill.always && !slot.fill.near), { timeout: 20000 });

const reader = await openPage(await browser.createBrowserContext());
await reader.setViewport({ width: 1280, height: 800 });
await exercise(reader, 'inverse', ['0 1 2\n1 0 3\n4 -3 8']);
const inverseText = await runAndRead(reader);
await reader.evaluate(() => window.scrollTo(0, 0));
await settled(reader);
const readerTree = await accessibilityTree(reader);
// A heading's name leaves out the mark of a step that the console leaves
// out, which is said once before the first such step.
const readerSteps = await reader.$$eval(testid('step') + ' h3', (hs) => hs.map((h) => h.firstChild.textContent));
const readerHeadings = readerTree.filter((n) => n.role === 'heading').map((n) => n.name);
const readerTables = tablesOf(readerTree);
const stepTables = readerTables.filter((t) => t.name.startsWith('változott'));
check(readerSteps.length === 8 && readerSteps.every((h) => readerHeadings.includes(h)),
  'every step of a 3x3 inversion viewed from the top is a heading in the tree: ' + JSON.stringify(readerHeadings));
check(stepTables.length === 8 && stepTables.every((t) => t.cells === 18),
  'every step\'s table is in the tree with its 18 cells: ' + JSON.stringify(readerTables));
check(stepTables.every((t) => !readerHeadings.includes(t.name)) &&
  stepTables[0].name === 'változott: 1. és 2. sor; vezérelem: 1. sor, 1. oszlop' &&
  stepTables[1].name === 'változott: 3. sor; vezérelem: 1. sor, 1. oszlop',
'a step\'s table says what changed and where the pivot is, not its sentence again: ' +
  JSON.stringify(stepTables.slice(0, 2).map((t) => t.name)));
const resultTitle = await reader.$eval('.step.result h3', (h) => h.textContent);
const inverseHeading = readerTree.findIndex((n) => n.role === 'heading' && n.name === resultTitle);
check(inverseHeading >= 0 && readerTables.at(-1).cells === 9 &&
  readerTree.slice(inverseHeading).some((n) => n.role === 'table'),
'the inverse is under its own heading, with its 9 cells');
const lastConsoleLine = inverseText.trimEnd().split('\n').at(-1);
check(readerTree.some((n) => n.role === 'StaticText' && n.name.includes(lastConsoleLine)),
  'the console text is in the tree to its last line: ' + lastConsoleLine);
check(await reader.evaluate(() => [...document.querySelectorAll('main *')].every(
  (e) => getComputedStyle(e).contentVisibility === 'visible')), 'nothing on the page skips its content');
const notationNames = readerTree.filter((n) => n.role === 'image' || n.role === 'img').map((n) => n.name);
check(notationNames.includes('S 1 és S 2 cseréje') && notationNames.includes('S 3 helyébe mínusz 1 per 4 szorozva S 3 plusz S 1'),
  'a step\'s notation has a spoken name: ' + JSON.stringify(notationNames.slice(0, 3)));
await exercise(reader, 'eigen', ['1 2\n3 4']);
await runAndRead(reader);
const eigenTree = await accessibilityTree(reader);
const formulas = eigenTree.filter((n) => n.role === 'image').map((n) => n.name);
// A formula is heard by its name only: nothing of it is in the tree below it.
const inside = [];
const ancestors = [];
for (const n of eigenTree) {
  while (ancestors.length > 0 && ancestors.at(-1).depth >= n.depth) ancestors.pop();
  if (ancestors.some((a) => a.role === 'image')) inside.push(n.role + ':' + n.name);
  ancestors.push(n);
}
check(formulas.includes('t négyzet mínusz 5 t mínusz 2') &&
  formulas.includes('determináns, az 1. sor: t mínusz 1, mínusz 2; a 2. sor: mínusz 3, t mínusz 4') &&
  inside.length === 0,
'a polynomial and a determinant have spoken names, and nothing below them: ' +
  JSON.stringify({ formulas: formulas.slice(0, 4), inside: inside.slice(0, 3) }));

// Each stage of the derivation is a heading to jump to, each Horner scheme a
// table with its caption, and P⁻¹AP = D has a spoken name.
await exercise(reader, 'eigen', ['2 1\n1 2']);
await runAndRead(reader);
const stageTree = await accessibilityTree(reader);
const stageHeadings = stageTree.filter((n) => n.role === 'heading').map((n) => n.name);
const wanted = ['A mátrix', 'A karakterisztikus polinom', 'A karakterisztikus polinom és ellenőrzése',
  'A racionális gyökök keresése', 'Horner-elrendezés, t = 1'];
const at = wanted.map((w) => stageHeadings.findIndex((h) => h.startsWith(w)));
const captions = await reader.$$eval('table.horner caption', (c) => c.map((e) => e.textContent));
const stageNames = stageTree.filter((n) => n.role === 'image').map((n) => n.name);
check(at.every((k, i) => k >= 0 && (i === 0 || k > at[i - 1])) &&
  stageHeadings.findIndex((h) => h.startsWith('λ = 1')) > at.at(-1) &&
  captions[0] === 'Horner-elrendezés, t = 1' && stageNames.includes('P inverz A P egyenlő D'),
'the derivation\'s stages are headings in order, the Horner tables captioned, P⁻¹AP = D named: ' +
  JSON.stringify({ stageHeadings: stageHeadings.slice(0, 8), captions, p: stageNames.filter((n) => n.startsWith('P')) }));

// ---- focus by keyboard: to Leallitas at the start, to the result at the end -

const focused = (p) => p.evaluate(() => {
  const e = document.activeElement;
  return e === document.body ? 'body' : e.id || e.tagName;
});
await exercise(reader, 'inverse', ['2 1\n1 1']);
await reader.focus('#run');
await reader.keyboard.press('Enter');
await reader.waitForSelector(testid('console-text') + '[data-done="true"]');
const resultFocus = await reader.evaluate(() => {
  const e = document.activeElement;
  return { heading: e.tagName === 'H3' && e === document.querySelector('.step.result h3'), text: e.textContent };
});
check(resultFocus.heading, 'a run ended by itself leaves the focus on its result\'s heading: ' + JSON.stringify(resultFocus));
await exercise(reader, 'determinant', ['1 2 3\n4 5 6']);
await reader.focus('#run');
await reader.keyboard.press('Enter');
await reader.waitForSelector(testid('console-text') + '[data-done="true"]');
check(await focused(reader) === 'run', 'a run without a result leaves the focus on Szamold: ' + await focused(reader));
await exercise(reader, 'gauss-jordan', [big]);
await reader.focus('#run');
await reader.keyboard.press('Enter');
check(await focused(reader) === 'stop', 'a run started by keyboard takes the focus to Leallitas: ' + await focused(reader));
await new Promise((done) => setTimeout(done, 500));
await reader.keyboard.press('Enter');
check(await reader.$eval(testid('status'), (e) => e.textContent) === 'Leállítva' && await focused(reader) === 'run',
  'a run stopped by keyboard leaves the focus on Szamold: ' + await focused(reader));

// ---- printing: every kept matrix, each with its sentence ----------------------

// A 6x6 whose elimination stays in integers, so that a printed matrix row
// is a line of six integers in the PDF's text: L*U, L unit lower triangular
// of 0 and ±1, U unit upper triangular, so every pivot is ±1 and every
// entry below it 0 or ±1.
const unitLower = [[1, 0, 0, 0, 0, 0], [1, 1, 0, 0, 0, 0], [-1, 1, 1, 0, 0, 0], [0, 1, -1, 1, 0, 0],
  [1, 0, 1, -1, 1, 0], [1, -1, 0, 1, 1, 1]];
const unitUpper = [[1, 2, -1, 0, 3, 1], [0, 1, 3, 1, 0, -1], [0, 0, 1, 2, -2, 1], [0, 0, 0, 1, 1, 3],
  [0, 0, 0, 0, 1, -2], [0, 0, 0, 0, 0, 1]];
const product = unitLower.map((row) => unitUpper[0].map((_, j) => row.reduce((sum, a, k) => sum + a * unitUpper[k][j], 0)));
// A print of every matrix of a 15x15 Gauss-Jordan is a PDF of some 20 MB,
// which Chromium takes 20-30 s to write on a two-core machine: past
// puppeteer's default of 30 s.
const kPdfTimeout = 180000;
function pdfText(pdf, name) {
  const file = join(tmpdir(), `matcalc-${process.pid}-${name}.pdf`);
  writeFileSync(file, pdf);
  const text = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8', maxBuffer: 256 * 1024 * 1024 });
  unlinkSync(file);
  if (text.status !== 0) throw new Error('pdftotext failed: ' + (text.error || text.stderr));
  return text.stdout;
}
const printer = await (await browser.createBrowserContext()).newPage();
await printer.evaluateOnNewDocument(() => {
  window.printed = 0;
  window.print = () => { window.printed += 1; };
});
await printer.setViewport({ width: 1280, height: 800 });
await printer.goto(pageUrl);
await printer.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
await exercise(printer, 'gauss', [product.map((row) => row.join(' ')).join('\n')]);
await runAndRead(printer);
await printer.evaluate(() => window.scrollTo(0, 0));
await printer.click(testid('print'));
await printer.waitForFunction(() => window.printed === 1, { timeout: 20000 });
const printedTables = await printer.$$eval('#steps table', (t) => t.length);
const printed = pdfText(await printer.pdf({ format: 'A4', timeout: kPdfTimeout }), 'gauss');
const rowLines = printed.split('\n').filter((l) => /^\s*(\u2192\s*)?([-\u2212]?\d+\s+){5}[-\u2212]?\d+\s*$/.test(l)).length;
check(printedTables >= 16 && rowLines === 6 * printedTables,
  `a printed 6x6 Gauss holds every matrix: ${rowLines / 6} of ${printedTables}`);
check(!/Számold|Nyomtatás|Konzol/.test(printed) && /A mátrix/.test(printed),
  'the print has the steps and none of the controls');
const printStatus = await printer.$eval(testid('status'), (e) => e.textContent);
check(/^Nyomtatás: minden lépés/.test(printStatus), 'the status says the page prints: ' + printStatus);

// A 4x4 eigenvalue exercise prints its expansion from the first page on,
// broken between its lines, not pushed whole to the next.
await exercise(printer, 'eigen', [readFileSync(join(transcripts, 'eigen_class_4x4.in'), 'latin1')
  .split('\n').slice(1, 5).join('\n')]);
await runAndRead(printer);
await printer.click(testid('print'));
await printer.waitForFunction(() => window.printed === 2, { timeout: 60000 });
const eigenPrint = pdfText(await printer.pdf({ format: 'A4', timeout: kPdfTimeout }), 'eigen');
const firstPage = eigenPrint.split('\f')[0];
check(/Kifejtés/.test(firstPage) && /előjel/.test(firstPage),
  'an eigenvalue print starts its expansion on the first page: ' + JSON.stringify(firstPage.slice(-300)));

// A wide matrix prints whole: a 7x7 and a 12x12 inversion's [A | I] are set
// smaller on their own, or in blocks of columns past the smallest size;
// every number of every matrix is in the PDF, and the steps' words keep
// the size of a small exercise's.
function pdfWords(pdf, name) {
  const file = join(tmpdir(), `matcalc-${process.pid}-${name}.pdf`);
  writeFileSync(file, pdf);
  const text = spawnSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8', maxBuffer: 512 * 1024 * 1024 });
  unlinkSync(file);
  if (text.status !== 0) throw new Error('pdftotext failed: ' + (text.error || text.stderr));
  return [...text.stdout.matchAll(/<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map((m) => ({ height: Number(m[2]) - Number(m[1]), text: m[3] }));
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sentenceHeight = (words) => median(words.filter((w) => w.text === 'sort').map((w) => w.height));
async function printedWords(matrix, name) {
  await exercise(printer, 'inverse', [matrix]);
  await runAndRead(printer, 120000);
  const before = await printer.evaluate(() => window.printed);
  await printer.click(testid('print'));
  await printer.waitForFunction((n) => window.printed === n + 1, { timeout: 120000 }, before);
  // Each part of a stacked fraction is a word of its own in the PDF.
  const numbers = await printer.evaluate(() => {
    const found = [];
    for (const c of document.querySelectorAll('#steps .matrix > .brackets td')) {
      const walker = document.createTreeWalker(c, NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) found.push(...(walker.currentNode.textContent.match(/\d{3,}/g) || []));
    }
    return found;
  });
  const split = await printer.evaluate(() => document.querySelectorAll('#steps .print-blocks').length);
  return { words: pdfWords(await printer.pdf({ format: 'A4', timeout: kPdfTimeout }), name), numbers, split };
}
const randomSquare = (n, seed) => {
  state = seed;
  return Array.from({ length: n }, () => Array.from({ length: n }, () => (next() % 19) - 9).join(' ')).join('\n');
};
const small = await printedWords('2 1\n1 1', 'small');
for (const [n, seed] of [[7, 707], [12, 1212]]) {
  const wide = await printedWords(randomSquare(n, seed), 'wide' + n);
  const inPdf = new Map();
  for (const w of wide.words) for (const d of w.text.match(/\d{3,}/g) || []) inPdf.set(d, (inPdf.get(d) || 0) + 1);
  const missing = [];
  const seen = new Map();
  for (const d of wide.numbers) {
    seen.set(d, (seen.get(d) || 0) + 1);
    if (seen.get(d) > (inPdf.get(d) || 0)) missing.push(d);
  }
  const size = [sentenceHeight(small.words), sentenceHeight(wide.words)];
  check(wide.numbers.length > 0 && missing.length === 0 && Math.abs(size[0] - size[1]) < 0.5 && (n < 12 || wide.split > 0),
    `a ${n}x${n} inversion prints every number of every matrix, its words at their size: ` +
    JSON.stringify({ numbers: wide.numbers.length, missing: missing.slice(0, 5), size, split: wide.split }));
}

// Ctrl+P on a big run, viewed from the top: what is drawn, and what is not said.
let gj15 = '';
state = 1515;
for (let i = 0; i < 15; ++i) gj15 += Array.from({ length: 15 }, () => (next() % 19) - 9).join(' ') + '\n';
await exercise(printer, 'gauss-jordan', [gj15]);
await runAndRead(printer);
await printer.evaluate(() => window.scrollTo(0, 0));
await settled(printer);
const undrawn = await printer.$$eval('#steps .slot.undrawn', (s) => s.length);
const quick = pdfText(await printer.pdf({ format: 'A4', timeout: kPdfTimeout }), 'quick');
const saidLeftOut = /(\d+) lépés mátrixa kimaradt/.exec(quick.replace(/\s+/g, ' '));
check(undrawn > 0 && saidLeftOut && Number(saidLeftOut[1]) === undrawn &&
  quick.split('(ez a mátrix nincs megrajzolva)').length - 1 === undrawn,
`a print without the button says which matrices it leaves out: ${undrawn} undrawn, ${saidLeftOut && saidLeftOut[1]} said`);
// The button draws them all first: every changed row's arrow is printed.
const printedBefore = await printer.evaluate(() => window.printed);
await printer.click(testid('print'));
await printer.waitForFunction((n) => window.printed === n + 1, { timeout: 60000 }, printedBefore);
// The rows of the matrices as drawn, not of their print's blocks of columns.
const arrows = await printer.$$eval('#steps .matrix > .brackets tr.changed', (rows) => rows.length);
const undrawnAtPrint = await printer.$$eval('#steps .slot.undrawn', (s) => s.length);
const whole = pdfText(await printer.pdf({ format: 'A4', timeout: kPdfTimeout }), 'whole');
check(undrawnAtPrint === 0 &&
  !/nincs megrajzolva|kimaradt/.test(whole) && whole.split('\u2192').length - 1 === arrows && arrows > 200,
`"Nyomtatás" draws every matrix of a big run before it prints: ${whole.split('\u2192').length - 1} arrows printed of ${arrows}`);

// ---- the cut of a big run, where it is --------------------------------------------

let inverse40 = '';
state = 20261215;
for (let i = 0; i < 40; ++i) inverse40 += Array.from({ length: 40 }, () => (next() % 199) - 99).join(' ') + '\n';
await exercise(printer, 'inverse', [inverse40]);
await runAndRead(printer, 120000);
const cut = await printer.evaluate(() => {
  const marks = document.querySelectorAll('[data-testid="cut"]');
  const steps = [...document.querySelectorAll('[data-testid="step"]')];
  const mark = marks[0];
  return {
    marks: marks.length,
    afterLastStep: mark && mark.previousElementSibling === steps.at(-1),
    stepsAfter: steps.filter((s) => mark && (mark.compareDocumentPosition(s) & Node.DOCUMENT_POSITION_FOLLOWING)).length,
    text: mark && mark.textContent,
    kept: steps.length,
    status: document.querySelector('[data-testid="status"]').textContent,
  };
});
const counts = /Kész: (\d+) lépés az oldalon, (\d+) összesen/.exec(cut.status);
check(cut.marks === 1 && cut.afterLastStep && cut.stepsAfter === 0,
  'the cut is marked once, right after the last kept step: ' + JSON.stringify({ ...cut, text: undefined }));
check(counts && Number(counts[1]) === cut.kept &&
  cut.text.includes(`${Number(counts[2]) - cut.kept} lépés kimaradt`) && /LaTeX, a Markdown és a JSON/.test(cut.text),
'the cut says how many steps were left out and where every step is: ' + cut.text);
// The steps and results after the cut keep their places: the last kept
// step and the result copy as themselves.
await watchClipboard(printer);
const keptHeadings = await printer.$$eval(testid('step') + ' h3', (hs) => hs.map((h) => h.firstChild.textContent));
const lastKeptLatex = await copyLatexOf(printer, testid('step'), keptHeadings.length - 1);
const lastKept = keptHeadings.at(-1);
const labelEnd = lastKept.indexOf(': ');
// The sentence names its factor as mathematics in the LaTeX, as text here.
const keptSentence = lastKept.slice(labelEnd + 2);
const beforeFactor = keptSentence.includes(' szorzom ')
  ? keptSentence.slice(0, keptSentence.indexOf(' szorzom ') + 9) : keptSentence + ': $';
check(lastKeptLatex.text.startsWith(`\\textbf{${lastKept.slice(0, labelEnd)}:} ${beforeFactor}`),
  'the last step before the cut copies as itself: ' + lastKept + ' / ' + lastKeptLatex.text.slice(0, 120));
const resultAfterCut = await copyLatexOf(printer, testid('result'));
check(resultAfterCut.text.startsWith('\\subsection*{Az inverz (a mátrix jobb oldala)}\n\\[\\boxed{'),
  'the result after the cut copies as itself: ' + resultAfterCut.text.slice(0, 120));
await printer.click(testid('cut') + ' button');
const jumped = await printer.evaluate(() => {
  const e = document.activeElement;
  const box = e.getBoundingClientRect();
  return { heading: e === document.querySelector('.step.result h3'), top: box.top, height: window.innerHeight };
});
check(jumped.heading && jumped.top > -1 && jumped.top < jumped.height,
  'the cut\'s "Ugrás az eredményre" reaches the result: ' + JSON.stringify(jumped));
await printer.evaluate(() => window.scrollTo(0, 0));
await printer.keyboard.press('End');
const viewEnd = () => printer.evaluate(() => ({
  bottom: Math.round(window.scrollY + window.innerHeight), height: document.documentElement.scrollHeight,
}));
// The page goes to the end at once: a glide, which the browser may set back
// partway when a matrix on the way is drawn, is over before it began.
const atOnce = await viewEnd();
check(atOnce.height - atOnce.bottom <= 2, 'End goes to the end of the page at once: ' + JSON.stringify(atOnce));
// Matrices near the end are drawn now: wait until the view has stood still for half a second.
await printer.waitForFunction(() => {
  const now = window.scrollY;
  const still = window.lastScrollY === now;
  if (!still) window.stillSince = performance.now();
  window.lastScrollY = now;
  return still && performance.now() - window.stillSince > 500;
}, { polling: 100, timeout: 20000 });
const end = await viewEnd();
check(end.height - end.bottom <= 2, 'End reaches the end of the page: ' + JSON.stringify(end));

// ---- a big matrix: drawn a band of rows a frame, whole ---------------------

let square = '';
state = 2525;
for (let i = 0; i < 25; ++i) {
  const row = [];
  for (let j = 0; j < 25; ++j) row.push((next() % 199) - 99);
  square += row.join(' ') + '\n';
}
await exercise(page, 'gauss', [square]);
await runAndRead(page);
// The 30th step, of longer fractions, scrolled into view.
await page.$$eval(testid('step'), (steps) => steps[29].scrollIntoView());
await page.waitForFunction(() => {
  const table = document.querySelectorAll('[data-testid="step"]')[29].querySelector('table');
  return table && table.rows.length === 25;
}, { timeout: 10000 });
const drawn = await page.evaluate(() => {
  const table = document.querySelectorAll('[data-testid="step"]')[29].querySelector('table');
  const cells = [...table.querySelectorAll('td')];
  // An entry is clipped where its text is wider than the cell's room.
  const clipped = cells.filter((td) => {
    const range = document.createRange();
    range.selectNodeContents(td);
    const style = getComputedStyle(td);
    return range.getBoundingClientRect().width >
      td.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) + 0.5;
  });
  return {
    rows: table.rows.length,
    cells: cells.length,
    longest: Math.max(...cells.map((td) => (td.getAttribute('aria-label') || '').length)),
    clipped: clipped.map((td) => td.getAttribute('aria-label') || td.textContent),
  };
});
check(drawn.rows === 25 && drawn.cells === 625 && drawn.longest > 12,
  'a 25x25 step of long fractions is drawn whole: ' + JSON.stringify({ rows: drawn.rows, cells: drawn.cells, longest: drawn.longest }));
check(drawn.clipped.length === 0, 'every entry fits its column: ' + drawn.clipped.slice(0, 3));

// ---- no task over 100 ms ---------------------------------------------------

// A 60x60 Gauss-Jordan run to the end, then one of 32-digit entries stopped
// after three seconds, scrolled through as they draw: no task and no frame
// of the main thread takes over 100 ms (the page's benchmark gives the
// figures).
const randomRows = (n, seed, long) => {
  state = seed;
  return Array.from({ length: n }, () => Array.from({ length: n }, () => String((next() % 199) - 99) +
    (long ? [1, 2, 3].map(() => String(next() % 1e10).padStart(10, '0')).join('') : '')).join(' ')).join('\n');
};
const watchTasks = () => page.evaluate(() => {
  window.longest = 0;
  window.taskWatch = new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longest = Math.max(window.longest, e.duration);
  });
  window.taskWatch.observe({ type: 'longtask' });
  window.frameWatch = new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longest = Math.max(window.longest, e.duration);
  });
  window.frameWatch.observe({ type: 'long-animation-frame' });
});
const longestTask = () => page.evaluate(() => {
  window.taskWatch.disconnect();
  window.frameWatch.disconnect();
  return window.longest;
});
await exercise(page, 'gauss-jordan', [randomRows(60, 6060, false)]);
await watchTasks();
await runAndRead(page, 120000);
await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight / 2));
await new Promise((done) => setTimeout(done, 500));
const toTheEnd = await longestTask();
await exercise(page, 'gauss-jordan', [randomRows(60, 6060, true)]);
await watchTasks();
await page.click(testid('run'));
for (let k = 0; k < 6; ++k) {
  await new Promise((done) => setTimeout(done, 500));
  await page.evaluate(() => window.scrollBy(0, 800));
}
await page.click(testid('stop'));
await new Promise((done) => setTimeout(done, 300));
const stopped = await longestTask();
check(toTheEnd <= 100 && stopped <= 100,
  `no task of the main thread over 100 ms: ${toTheEnd.toFixed(0)} ms to the end, ${stopped.toFixed(0)} ms until stopped`);

// ---- downloads of the documents --------------------------------------------

// The page hands a download to the browser as a blob; the test keeps the blob.
await page.evaluate(() => {
  const create = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    if (!(blob.type === 'text/javascript')) window.lastDownload = blob;
    return create(blob);
  };
});
await exercise(page, 'gauss', ['2 4\n1 3']);
await runAndRead(page);
const downloaded = async (button, start) => {
  await page.evaluate(() => { window.lastDownload = null; });
  await page.click(`[data-download="${button}"]`);
  await page.waitForFunction(() => window.lastDownload, { timeout: 20000 });
  const text = await page.evaluate(() => window.lastDownload.text());
  check(text.startsWith(start), `the ${button} download is the ${button} view`);
};
await downloaded('latex', '\\RequirePackage{fix-cm}\n');
await downloaded('markdown', '# Gauss-elimináció\n');
await downloaded('json', '{"format":"matcalc-steps","version":9}\n');
await downloaded('text', '=====ZEM PUL=====\n');

// ---- a narrow phone screen: a wide matrix scrolls inside its box ------------

await page.setViewport({ width: 360, height: 700 });
let wide = '';
for (let i = 0; i < 3; ++i) wide += Array.from({ length: 40 }, (_, j) => String(1000 + i * 40 + j)).join(' ') + '\n';
await exercise(page, 'gauss', [wide]);
await runAndRead(page);
check(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
  'a wide matrix does not widen the page on a narrow screen');
// A refused token of forty characters, said in the status line, wraps there.
await exercise(page, 'gauss', ['1 ' + 'x'.repeat(40)]);
await page.waitForFunction(() => document.querySelector('[data-testid="status"]').textContent.includes('xxxx'),
  { timeout: 5000 });
check(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
  'a long refused token in the status line does not widen the page');
// A 12x12 eigenvalue run: t·I − A, Horner schemes of twelve coefficients
// down to a linear quotient, which is read off (eleven schemes),
// p(t) and its twelve factors.
const diagonal12 = Array.from({ length: 12 }, (_, i) => Array.from({ length: 12 }, (_, j) => (i === j ? i + 1 : 0))
  .join(' ')).join('\n');
await exercise(page, 'eigen', [diagonal12]);
await runAndRead(page);
const eigenWidth = await page.evaluate(() => {
  const scrolling = [...document.querySelectorAll('table.horner, #steps p.math')]
    .filter((e) => e.scrollWidth > e.clientWidth);
  return { page: document.documentElement.scrollWidth, view: window.innerWidth,
    horner: document.querySelectorAll('table.horner').length, scrolling: scrolling.length,
    cued: scrolling.every((e) => getComputedStyle(e).backgroundImage.includes('radial-gradient')) };
});
check(eigenWidth.horner === 11 && eigenWidth.page <= eigenWidth.view && eigenWidth.scrolling > 0 && eigenWidth.cued,
  'a wide formula or Horner scheme scrolls inside its block on a narrow screen, with an edge hint: ' +
  JSON.stringify(eigenWidth));

// On a phone a long polynomial and an expansion break after their signs: each
// sign is on the line of what stands before it, never first on a line.
await page.setViewport({ width: 360, height: 700 });
await exercise(page, 'eigen', [readFileSync(join(transcripts, 'eigen_class_4x4.in'), 'latin1')
  .split('\n').slice(1, 5).join('\n')]);
await runAndRead(page);
const signs = await page.evaluate(() => {
  const bad = [];
  let count = 0;
  for (const sign of document.querySelectorAll('#steps .glued')) {
    const before = sign.previousSibling;
    if (!before || sign.getClientRects().length !== 1) continue;
    count += 1;
    const range = document.createRange();
    range.selectNodeContents(before);
    const rects = range.getClientRects();
    const last = rects[rects.length - 1];
    const own = sign.getClientRects()[0];
    if (last && Math.abs(last.bottom - own.bottom) > own.height / 2) bad.push(sign.textContent);
  }
  return { count, bad: bad.slice(0, 3) };
});
check(signs.count > 10 && signs.bad.length === 0, 'no line of a polynomial or an expansion starts with its sign: ' +
  JSON.stringify(signs));

// ---- from a static web host ---------------------------------------------------

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
  const file = join(folder, path === '/' ? 'index.html' : path);
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'content-type': TYPES[extname(file)] || 'application/octet-stream' });
    response.end(body);
  } catch (e) {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const hosted = `http://127.0.0.1:${server.address().port}/`;
folderUrls.push(hosted);
const hostedPage = await openPage(await browser.createBrowserContext(), hosted + 'index.html');
await hostedPage.click(testid('command-gauss'));
await hostedPage.type(testid('matrix-1'), '1 2 3\n4 5 6\n7 8 9');
await hostedPage.click(testid('run'));
await hostedPage.waitForSelector(testid('console-text') + '[data-done="true"]', { timeout: 60000 });
check(await hostedPage.$eval(testid('console-text'), (e) => e.textContent) ===
  readFileSync(join(transcripts, 'gauss_123.out'), 'latin1'), 'the page works from a static web host');
server.close();

await browser.close();
for (const problem of problems) console.log('FAILED: ' + problem);
failed += problems.length;
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
