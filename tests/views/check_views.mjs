// Runs one dialogue through the console text, the JSON and the Markdown view
// and checks what each must hold:
// - JSON: standard output is JSON Lines and nothing else, opened by the
//   format line and closed by the end line; every number of a matrix is a
//   string; every step and matrix the console shows is in the JSON, in the
//   same order, with the same sentence and the same entries;
// - Markdown: every formula ($$ blocks and inline $) is accepted by KaTeX;
// - both: nothing of the dialogue reaches the document.
//
//   node check_views.mjs PROGRAM CASE.in
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import katex from 'katex';

const [program, inputPath] = process.argv.slice(2);
const input = readFileSync(inputPath);
const failures = [];
const fail = (text) => failures.push(text);

function run(args) {
  const r = spawnSync(program, args, { input, maxBuffer: 1 << 30, encoding: 'latin1' });
  if (r.status !== 0) fail(`${args.join(' ')}: exit status ${r.status}`);
  return r;
}

// The console's matrices, each with the text line just before it: after the
// menu, a matrix is a run of lines whose words are all numbers.
const NUMBER = /^[+-]?\d+(\/[+-]?\d+)?$/;
function consoleMatrices(text) {
  const lines = text.split('\n');
  const menu = lines.findIndex((l) => l.startsWith("'Gauss'"));
  const found = [];
  let current = null;
  let before = '';
  for (const line of lines.slice(menu + 1)) {
    const words = line.trim().split(/\s+/).filter((w) => w !== '');
    if (words.length > 0 && words.every((w) => NUMBER.test(w))) {
      if (!current) {
        current = { before, rows: [] };
        found.push(current);
      }
      current.rows.push(words);
    } else {
      current = null;
      if (line.trim() !== '') before = line.trim().replace(/\s+/g, ' ');
    }
  }
  return found;
}

function checkJson(consoleText) {
  const r = run(['--format=json']);
  const lines = r.stdout.split('\n');
  if (lines.pop() !== '') fail('json: the last line has no line end');
  const events = [];
  for (const [i, line] of lines.entries()) {
    try {
      events.push(JSON.parse(line));
    } catch (e) {
      fail(`json line ${i + 1} does not parse: ${line.slice(0, 80)}`);
      return;
    }
  }
  const first = events[0] ?? {};
  if (first.format !== 'matcalc-steps' || first.version !== 1) fail('json: no format line first');
  if (events.at(-1)?.event !== 'end') fail('json: no end line last');
  for (const e of events) {
    for (const row of [...(e.matrix ?? []), ...(e.p ?? []), ...(e.d ?? [])]) {
      if (!row.every((cell) => typeof cell === 'string' && NUMBER.test(cell))) {
        fail(`json: a matrix entry is not a number string: ${JSON.stringify(row)}`);
      }
    }
  }
  // What the console shows: every matrix except the one read (not echoed)
  // and the inverse (the console points at the right half of the last one).
  // A diagonalisation shows two, P and D.
  const shown = events.flatMap((e) => {
    if (e.event === 'diagonalization') {
      return e.diagonalizable ? [{ event: e.event, kind: 'p', matrix: e.p }, { event: e.event, kind: 'd', matrix: e.d }] : [];
    }
    return e.matrix && e.event !== 'matrix' && !(e.event === 'result' && e.kind === 'inverse') ? [e] : [];
  });
  const printed = consoleMatrices(consoleText);
  const empty = shown.filter((e) => e.matrix.length === 0).length;
  if (printed.length !== shown.length - empty) {
    fail(`json has ${shown.length - empty} shown non-empty matrices, the console ${printed.length}`);
    return;
  }
  let k = 0;
  for (const e of shown) {
    if (e.matrix.length === 0) continue;
    const p = printed[k++];
    if (JSON.stringify(e.matrix) !== JSON.stringify(p.rows)) {
      fail(`json ${e.event} ${e.kind}: matrix ${JSON.stringify(e.matrix)} but the console shows ` +
        JSON.stringify(p.rows));
    }
    if (e.event === 'step' && e.text !== p.before) {
      fail(`json step text "${e.text}" but the console says "${p.before}"`);
    }
  }
}

function checkMarkdown() {
  const text = run(['--format=markdown']).stdout;
  const formulas = [];
  for (const block of text.matchAll(/^\$\$\n([\s\S]*?)\n\$\$$/gm)) {
    formulas.push({ tex: block[1], displayMode: true });
  }
  const outside = text.replace(/^\$\$\n[\s\S]*?\n\$\$$/gm, '');
  for (const inline of outside.matchAll(/(?<!\\)\$([^$]+)\$/g)) {
    formulas.push({ tex: inline[1], displayMode: false });
  }
  for (const f of formulas) {
    try {
      katex.renderToString(f.tex, { displayMode: f.displayMode, throwOnError: true, strict: 'error' });
    } catch (e) {
      fail(`markdown: KaTeX refuses ${f.tex.slice(0, 80)}: ${e.message}`);
    }
  }
  if (!text.startsWith('# matcalc\n')) fail('markdown: does not start with its title');
  return text;
}

const consoleText = run([]).stdout;
checkJson(consoleText);
const markdown = checkMarkdown();
for (const dialogue of ['=====ZEM PUL=====', 'add meg ujra ezt a sort', 'nem ertelmezheto']) {
  if (markdown.includes(dialogue)) fail(`markdown holds the dialogue: ${dialogue}`);
}
if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
