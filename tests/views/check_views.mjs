// Runs one dialogue through the console text, the JSON and the Markdown view
// and checks what each must hold:
// - JSON: standard output is JSON Lines and nothing else, opened by the
//   format line and closed by the end line; every number of a matrix is a
//   string; every step and matrix the console shows is in the JSON, in the
//   same order, with the same sentence and the same entries: the steps marked
//   "console": true without --all-steps, every step with it; where p has a
//   rational root, a factorization event, its line at the console unless
//   the last Horner scheme's product reads so;
// - replay: every step's matrix is the matrix before it with the stated
//   operation applied, and a heading or result right after a step shows that
//   step's matrix (the inverse and T^-1 its right half);
// - Markdown: every formula ($$ blocks and inline $) is accepted by KaTeX;
// - both: nothing of the dialogue reaches the document.
//
//   node check_views.mjs PROGRAM CASE.in
//   node check_views.mjs PROGRAM --random RUNS SEED
//
// The first form runs CASE by the route (--elimination) of CASE.args, the
// transcript's options, where that file names one.
// The second form checks the JSON and the console of RUNS random dialogues
// of every command, small matrices with many zeros so that exchanges and
// singular cases are common.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import katex from 'katex';

const [program, ...rest] = process.argv.slice(2);
let input = null;
const failures = [];
let caseName = '';
const fail = (text) => failures.push(caseName + text);

// The console's bytes as they are; the documents are UTF-8.
// The route of elimination that every run of the case is given.
let routeArgs = [];
function run(args) {
  const utf8 = args.some((a) => a.startsWith('--format'));
  args = [...routeArgs, ...args];
  const r = spawnSync(program, args, { input, maxBuffer: 1 << 30, encoding: utf8 ? 'utf8' : 'latin1' });
  if (r.status !== 0) fail(`${args.join(' ')}: exit status ${r.status}`);
  return r;
}

// The console's matrices, each with the text line just before it: after the
// menu, a matrix is a run of lines whose words are all numbers. The small
// tables of the eigenvalue work (t*I - A, a minor, a Horner scheme), which
// follow their own line directly, are none.
const WORK_TABLE = /^(t\*I - A:|Horner-elrendezes, |elojel .* aldeterminans )/;
const NUMBER = /^[+-]?\d+(\/[+-]?\d+)?$/;
// A word of such a table's row: a number, a sign, t or a term in t.
const TABLE_WORD = /^([+-]|[+-]?\d+(\/\d+)?|([+-]?\d+(\/\d+)?\*)?t(\^\d+)?)$/;
function consoleMatrices(text) {
  const lines = text.split('\n');
  const menu = lines.findIndex((l) => l.startsWith("'Gauss'"));
  const found = [];
  let current = null;
  let before = '';
  let table = false;
  for (const line of lines.slice(menu + 1)) {
    const words = line.trim().split(/\s+/).filter((w) => w !== '');
    if (table && words.length > 0 && words.every((w) => TABLE_WORD.test(w))) continue;
    if (words.length > 0 && words.every((w) => NUMBER.test(w))) {
      if (!current) {
        current = { before, rows: [] };
        found.push(current);
      }
      current.rows.push(words);
    } else {
      current = null;
      table = WORK_TABLE.test(line.trim());
      if (line.trim() !== '') before = line.trim().replace(/\s+/g, ' ');
    }
  }
  return found;
}

function readJson() {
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
  if (first.format !== 'matcalc-steps' || first.version !== 9) fail('json: no format line first');
  if (events.at(-1)?.event !== 'end') fail('json: no end line last');
  return events;
}

// A number of a quadratic field as the JSON gives it, {rational, sqrt, of}.
const isFieldNumber = (x) => typeof x === 'object' && x !== null && NUMBER.test(x.rational) &&
  NUMBER.test(x.sqrt) && /^-?\d+$/.test(x.of);

// Its console text, as the core writes it: "2 + sqrt(2)", "-i",
// "1/2*i*sqrt(3)".
function fieldText(x) {
  if (x.sqrt === '0') return x.rational;
  const negative = x.sqrt.startsWith('-');
  const size = negative ? x.sqrt.slice(1) : x.sqrt;
  const imaginary = x.of.startsWith('-');
  const under = imaginary ? x.of.slice(1) : x.of;
  let radical = size === '1' ? '' : size;
  if (imaginary) radical += (radical ? '*' : '') + 'i';
  if (under !== '1') radical += (radical ? '*' : '') + `sqrt(${under})`;
  if (x.rational === '0') return (negative ? '-' : '') + radical;
  return x.rational + (negative ? ' - ' : ' + ') + radical;
}

// The console's table of a matrix over a field: columns right-aligned to
// their longest entry, three blanks apart.
function fieldTable(matrix) {
  const cells = matrix.map((row) => row.map(fieldText));
  const widths = (cells[0] || []).map((_, j) => Math.max(...cells.map((row) => row[j].length)));
  return cells.map((row) => row.map((c, j) => c.padStart(widths[j])).join('   '));
}

// The matrices over a field that the JSON holds, in order, each as the
// console must show it: every one is found there, after the one before, and
// blanked out, so that the rest of the console text holds only rational
// matrices. Returns that text.
function checkFieldMatrices(events, consoleText) {
  const matrices = events.flatMap((e) => {
    if (!e.field) return [];
    if (e.event === 'diagonalization') return [e.p, e.d];
    return e.matrix ? [e.matrix] : [];
  });
  const lines = consoleText.split('\n');
  let from = 0;
  for (const m of matrices) {
    if (!m.every((row) => row.every(isFieldNumber))) {
      fail(`json: a field matrix entry is not {rational, sqrt, of}: ${JSON.stringify(m)}`);
      continue;
    }
    const table = fieldTable(m);
    let at = from;
    while (at + table.length <= lines.length &&
      !table.every((line, k) => lines[at + k] === line)) at++;
    if (at + table.length > lines.length) {
      fail(`json: the console does not show the field matrix ${JSON.stringify(table)}`);
      return consoleText;
    }
    for (let k = 0; k < table.length; k++) lines[at + k] = '';
    from = at + table.length;
  }
  return lines.join('\n');
}

function checkJson(events, consoleText, allSteps) {
  for (const e of events) {
    if (e.event === 'step' && typeof e.console !== 'boolean') fail(`json: a step without "console"`);
    if (e.field) continue;
    for (const row of [...(e.matrix ?? []), ...(e.p ?? []), ...(e.d ?? [])]) {
      if (!row.every((cell) => typeof cell === 'string' && NUMBER.test(cell))) {
        fail(`json: a matrix entry is not a number string: ${JSON.stringify(row)}`);
      }
    }
  }
  consoleText = checkFieldMatrices(events, consoleText);
  // A checked step's verdict and lines, and the chain's summary, stand in
  // the console text as they are.
  for (const e of events) {
    if (e.event !== 'check-step' && e.event !== 'check-summary') continue;
    const said = (e.event === 'check-step' ? [e.text] : []).concat(e.lines).join('\n') + '\n';
    if (!consoleText.includes(said)) fail(`json ${e.event} says ${JSON.stringify(said)}, the console not`);
  }
  // What the console shows: every matrix except the ones read (not echoed,
  // also a checked step's) and the inverse (the console points at the right
  // half of the last one).
  // A diagonalisation shows two, P and D.
  const shown = events.flatMap((e) => {
    if (e.field) return [];
    if (e.event === 'diagonalization') {
      return e.diagonalizable ? [{ event: e.event, kind: 'p', matrix: e.p }, { event: e.event, kind: 'd', matrix: e.d }] : [];
    }
    if (e.event === 'step' && !e.console && !allSteps) return [];
    return e.matrix && e.event !== 'matrix' && e.event !== 'check-step' && !(e.event === 'result' && e.kind === 'inverse') ? [e] : [];
  });
  const printed = consoleMatrices(consoleText);
  const empty = shown.filter((e) => e.matrix.length === 0).length;
  if (printed.length !== shown.length - empty) {
    fail(`json has ${shown.length - empty} shown non-empty matrices, the console ${printed.length}` +
      (allSteps ? ' (--all-steps)' : ''));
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
  // The command's title is the first heading; "matcalc" only heads a run
  // that chose no command.
  if (!/^# [^\n]+\n/.test(text)) fail('markdown: does not start with its title');
  if (text.startsWith('# matcalc\n') && text.includes('\n## ')) fail('markdown: a heading above the command');
  return text;
}

// Exact fractions as [numerator, denominator] of BigInt, denominator > 0.
function fraction(text) {
  const [n, d = '1'] = text.split('/');
  let num = BigInt(n);
  let den = BigInt(d);
  if (den < 0n) {
    num = -num;
    den = -den;
  }
  return [num, den];
}
const sameValue = (a, b) => a[0] * b[1] === b[0] * a[1];
const times = (a, b) => [a[0] * b[0], a[1] * b[1]];
const plus = (a, b) => [a[0] * b[1] + b[0] * a[1], a[1] * b[1]];
const over = (a, b) => (b[0] < 0n ? [-a[0] * b[1], -a[1] * b[0]] : [a[0] * b[1], a[1] * b[0]]);
const parse = (matrix) => matrix.map((row) => row.map(fraction));
const rightHalf = (m) => m.map((row) => row.slice(m.length));

function sameMatrix(a, b) {
  return a.length === b.length &&
    a.every((row, i) => row.length === b[i].length && row.every((x, j) => sameValue(x, b[i][j])));
}

// The matrix before a step with the step's operation applied; rows count
// from 1 in the JSON.
function applyStep(before, e) {
  const m = before.map((row) => row.slice());
  const r = e.row - 1;
  const f = e.factor === undefined ? null : fraction(e.factor);
  switch (e.kind) {
    case 'scaling':
      m[r] = m[r].map((x) => times(x, f));
      break;
    case 'elimination':
      m[r] = m[r].map((x, j) => plus(times(x, f), m[e.pivot_row - 1][j]));
      break;
    case 'exchange':
      [m[r], m[e.other_row - 1]] = [m[e.other_row - 1], m[r]];
      break;
    case 'factor-out':
      m[r] = m[r].map((x) => over(x, f));
      break;
    case 'addition':
      m[r] = m[r].map((x, j) => plus(x, times(f, m[e.pivot_row - 1][j])));
      break;
    case 'combination': {
      const own = fraction(e.own);
      m[r] = m[r].map((x, j) => plus(times(own, x), times(f, m[e.pivot_row - 1][j])));
      break;
    }
    default:
      fail(`replay: unknown step kind ${e.kind}`);
  }
  return m;
}

// Numbers a + b*sqrt(d) as [a, b, d], a and b exact fractions, d a BigInt.
const fieldNumber = (x) => [fraction(x.rational), fraction(x.sqrt), BigInt(x.of)];
const fieldTimes = (x, y) => [plus(times(x[0], y[0]), times([x[2] * x[1][0] * y[1][0], x[1][1] * y[1][1]], [1n, 1n])),
  plus(times(x[0], y[1]), times(x[1], y[0])), x[2]];
const fieldPlus = (x, y) => [plus(x[0], y[0]), plus(x[1], y[1]), x[2]];
const sameFieldNumber = (x, y) => sameValue(x[0], y[0]) && sameValue(x[1], y[1]) &&
  (x[1][0] === 0n || x[2] === y[2]);
const sameFieldMatrix = (a, b) => a.length === b.length &&
  a.every((row, i) => row.length === b[i].length && row.every((x, j) => sameFieldNumber(x, b[i][j])));

// Every step over a quadratic field gives its matrix from the one before,
// and a stage right after a step shows that step's matrix.
function replayField(events) {
  let current = null;
  let afterStep = false;
  for (const e of events) {
    if (!e.field || !e.matrix) continue;
    const m = e.matrix.map((row) => row.map(fieldNumber));
    if (e.event === 'heading' && e.kind === 'forward') current = null;
    if (e.event === 'step') {
      if (!current) {
        fail(`replay: field step "${e.text}" has no matrix before it`);
      } else {
        const next = current.map((row) => row.slice());
        const r = e.row - 1;
        const f = e.factor ? fieldNumber(e.factor) : null;
        if (e.kind === 'scaling') next[r] = next[r].map((x) => fieldTimes(x, f));
        if (e.kind === 'elimination') {
          next[r] = next[r].map((x, j) => fieldPlus(fieldTimes(x, f), current[e.pivot_row - 1][j]));
        }
        if (e.kind === 'exchange') [next[r], next[e.other_row - 1]] = [next[e.other_row - 1], next[r]];
        if (!sameFieldMatrix(next, m)) fail(`replay: field step "${e.text}" (${e.notation}) does not give its matrix`);
      }
      current = m;
      afterStep = true;
      continue;
    }
    if (afterStep && !sameFieldMatrix(current, m)) {
      fail(`replay: field ${e.event} ${e.kind} does not show the matrix of the step before it`);
    }
    current = m;
    afterStep = false;
  }
}

function replay(events) {
  replayField(events);
  let current = null;
  let afterStep = false;
  let steps = 0;
  for (const e of events) {
    if (!e.matrix || e.field) continue;
    const m = parse(e.matrix);
    if (e.event === 'step') {
      steps++;
      if (!current) {
        fail(`replay: step "${e.text}" has no matrix before it`);
      } else if (!sameMatrix(applyStep(current, e), m)) {
        fail(`replay: step ${steps} "${e.text}" (${e.notation}) does not give its matrix ` +
          JSON.stringify(e.matrix));
      }
      current = m;
      afterStep = true;
      continue;
    }
    if (afterStep && (e.event === 'heading' || e.event === 'result')) {
      const half = (e.event === 'result' && e.kind === 'inverse') ||
        (e.event === 'heading' && e.kind === 't-inverse');
      if (!sameMatrix(half ? rightHalf(current) : current, m)) {
        fail(`replay: ${e.event} ${e.kind} does not show the matrix of the step before it`);
      }
    }
    current = m;
    afterStep = false;
  }
  return steps;
}

// Where p has a rational root, each factorization event names every such
// eigenvalue with its multiplicity; its "console" says whether the console
// writes its line, which it leaves out exactly where the last Horner
// scheme's product already reads so.
function checkFactorization(events, consoleText) {
  const rational = events.filter((e) => e.event === 'eigenvalue' && !e.field);
  const splits = events.filter((e) => e.event === 'factorization');
  // After a factor-step the split comes again, with every factor.
  const expected = events.some((e) => e.event === 'factor-step') ? 2 : 1;
  if (rational.length > 0 && splits.length !== expected) {
    fail(`json: ${splits.length} factorization events where p has a rational root`);
  }
  const lines = consoleText.split('\n');
  const horner = events.filter((e) => e.event === 'horner').at(-1);
  const product = horner ? horner.lines.at(-1) : null;
  for (const e of splits) {
    if (typeof e.console !== 'boolean') fail('json: a factorization without "console"');
    const roots = e.roots.map((r) => `${r.value}^${r.multiplicity}`).join(', ');
    const named = rational.map((r) => `${r.value}^${r.multiplicity}`).join(', ');
    if (roots !== named) fail(`json factorization roots ${roots}, the eigenvalues ${named}`);
    if (!e.console && e.text !== product) {
      fail(`json factorization "${e.text}" left out of the console, whose scheme reads "${product}"`);
    }
    if (e.console && (e.text === product || !lines.includes(e.text))) {
      fail(`json factorization "${e.text}" is not a line of its own at the console`);
    }
  }
}

function checkCase() {
  const consoleText = run([]).stdout;
  const events = readJson();
  if (!events) return;
  checkFactorization(events, consoleText);
  checkJson(events, consoleText, false);
  checkJson(events, run(['--all-steps']).stdout, true);
  replay(events);
}

// A dialogue of a random command on random small matrices.
function randomDialogue(random) {
  const pick = (n) => Math.floor(random() * n);
  const entry = () => {
    const k = pick(10);
    if (k < 4) return '0';
    if (k === 9) return `${pick(9) - 4}/${1 + pick(4)}`;
    return String(pick(9) - 4);
  };
  const matrix = (rows, columns) =>
    Array.from({ length: rows }, () => Array.from({ length: columns }, entry).join(' ')).join('\n') +
    '\nend\n';
  const n = 1 + pick(4);
  const commands = [
    () => `Gauss\n${matrix(n, n + pick(2))}`,
    () => `Gauss-Jordan\n${matrix(n, n + pick(2))}`,
    () => `matrix invertalas\n${matrix(n, n)}`,
    () => `linearis lekepezes\n${matrix(n, n)}${matrix(n, n)}${matrix(n, n)}`,
    () => `egyenletrendszer\n${matrix(n, n + 1)}`,
    () => `determinans\n${matrix(n, n)}`,
    () => `rang\n${matrix(n, 1 + pick(4))}`,
    () => `magter\n${matrix(n, 1 + pick(4))}`,
    () => `sajatertekek\n${matrix(n, n)}`,
  ];
  return commands[pick(commands.length)]();
}

// The options of the case whose input is `path`: the line of the .args file
// beside it, split at spaces, or none where there is no such file.
function caseOptions(path) {
  const argsPath = path.replace(/\.in$/, '.args');
  if (!existsSync(argsPath)) return [];
  const lines = readFileSync(argsPath, 'utf8').split('\n');
  if (lines.at(-1) === '') lines.pop();
  if (lines.length > 1) fail(`${argsPath} must be one line of options`);
  return (lines[0] ?? '').split(/\s+/).filter((a) => a !== '');
}

// A small seeded generator (mulberry32), so that a failure can be rerun.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

if (rest[0] === '--random') {
  const runs = Number(rest[1]);
  const random = generator(Number(rest[2]));
  const routes = ['scaled', 'leading-one', 'integer'];
  for (let k = 0; k < runs && failures.length === 0; k++) {
    input = Buffer.from(randomDialogue(random), 'latin1');
    routeArgs = [`--elimination=${routes[k % routes.length]}`];
    caseName = `run ${k + 1} ${routeArgs[0]}: ${JSON.stringify(input.toString('latin1'))}: `;
    checkCase();
  }
} else {
  input = readFileSync(rest[0]);
  // A case runs by the route of its .args, where it names one. Its other
  // options are the console's (--all-steps, --notation): the JSON and the
  // documents are the same without them, and the console is compared here
  // both with and without --all-steps.
  const options = caseOptions(rest[0]);
  routeArgs = options.flatMap((a, k) =>
    a.startsWith('--elimination=') ? [a] : a === '--elimination' ? [a, options[k + 1] ?? ''] : []);
  checkCase();
  const markdown = checkMarkdown();
  for (const dialogue of ['=====ZEM PUL=====', 'add meg ujra ezt a sort', 'nem ertelmezheto']) {
    if (markdown.includes(dialogue)) fail(`markdown holds the dialogue: ${dialogue}`);
  }
}
if (failures.length > 0) {
  console.log(failures.slice(0, 20).join('\n'));
  process.exit(1);
}
