// Drawing the events of a run: each step under a heading that is its
// sentence, with its notation and its matrix (in its slot, slots.js),
// headings, messages and results; the eigenvalue work (derivation.js) and
// the answers written as in class (answers.js) have their own parts. What
// the drawing finds for the status line it hands back when the run ends.
'use strict';

(function (page) {
  const $ = page.$;
  const { paragraph, block, heading, line, inline } = page;
  // The other parts' drawings, looked up when they are called.
  const verdictSummary = (...args) => page.verdictSummary(...args);
  const shiftMath = (...args) => page.shiftMath(...args);
  const drawWork = (...args) => page.drawWork(...args);
  const power = (...args) => page.power(...args);
  const drawPolynomial = (...args) => page.drawPolynomial(...args);
  const drawRootSearch = (...args) => page.drawRootSearch(...args);
  const drawHorner = (...args) => page.drawHorner(...args);
  const drawLeftover = (...args) => page.drawLeftover(...args);
  const drawFactorStep = (...args) => page.drawFactorStep(...args);
  const drawVerdict = (...args) => page.drawVerdict(...args);
  // A matrix of an event, with the rule that the run's matrices of its
  // size have at this point of the run.
  const matrixPlace = (matrix, options) =>
    page.matrixPlace(matrix, Object.assign({ rule: ruleFor(matrix.length, (matrix[0] || []).length) }, options));
  const slotFor = (...args) => page.slotFor(...args);
  const drawBasis = (...args) => page.drawBasis(...args);
  const drawVectorForm = (...args) => page.drawVectorForm(...args);
  const words = () => page.eigenWords();

  // Messages that refuse the exercise, drawn as errors; every other message
  // is a finding of the computation.
  const REFUSALS = ['not-square', 'size-mismatch', 'input-ended', 'system-shape', 'no-rows'];
  // Messages that the status line says at the end of the run: the
  // refusals, and the findings that end an operation without its result.
  const STATUS_MESSAGES = REFUSALS.concat(['singular', 't-not-invertible', 'no-steps']);

  // What the drawing of the run keeps as its events go by: set afresh for
  // each run (startDrawing) and written here alone.
  function newDrawing(augmented) {
    return {
      augmented, // the command's matrices are [A | b]: a rule before the last column
      widened: false, // the matrices are [A | I] or [T | I] until the inverse
      invertingT: false, // T is being inverted on the way to a map's matrix
      inEigenvalue: false, // between an eigenvalue's heading and the verdict
      silentNoted: false, // the note on the steps the console does not show is there
      steps: 0, // the steps drawn
      lastStep: null, // the last step's block
      cut: null, // the heading of the mark where the kept steps end
      resultHeading: null, // the heading of the first result: where "jump to the result" goes
      refusal: null, // the message that refused the exercise or ended it without its result
      noRationalRoot: null, // the message that the polynomial has no rational root
      summary: null, // what the run found, in a few words
      checkStatus: null, // a checked chain's verdict, in a few words
    };
  }
  let drawing = newDrawing(false);

  // A new run's drawing; `augmented`: its command's matrices are [A | b].
  // It takes away the old run's way to its result.
  function startDrawing(augmented) {
    drawing = newDrawing(augmented);
    $('jump-result').hidden = true;
  }

  // The run's end: the cut's count of the `dropped` steps, and what the
  // drawing found for the status line and the focus.
  function finishDrawing(dropped) {
    if (drawing.cut) drawing.cut.textContent = page.word('cut-count', { count: dropped });
    const { steps, summary, checkStatus, refusal, resultHeading } = drawing;
    return { steps, summary, checkStatus, refusal, resultHeading };
  }

  // The number of columns left of the rule, for a matrix of this size here.
  function ruleFor(rows, columns) {
    return page.ruleAfter(rows, columns, drawing.widened, drawing.augmented);
  }

  // The heading of the run's first result; null before there is one.
  function resultHeading() {
    return drawing.resultHeading;
  }

  // Takes the focus, and the view, to the run's first result.
  function jumpToResult() {
    const target = drawing.resultHeading;
    if (!target) return;
    target.focus({ preventScroll: true });
    target.scrollIntoView({ block: 'start' });
  }

  // A result's block, whose heading is where "jump to the result" and the
  // end of a run take the focus: the first result of the run that is not
  // part of an eigenvalue's work (there, the diagonalisation's verdict).
  function resultBlock(kind, title, parts, testid) {
    const h = heading(title);
    h.tabIndex = -1;
    const element = block(kind, [h].concat(parts));
    if (testid) element.dataset.testid = testid;
    if (!drawing.resultHeading && !drawing.inEigenvalue) {
      drawing.resultHeading = h;
      $('jump-result').hidden = false;
    }
    return element;
  }

  // A small "LaTeX" button beside the block's heading (the two in a row
  // of their own, the heading first), which copies the block's LaTeX
  // (downloads.js); `piece` is where its event stands among the run's
  // JSON lines.
  function addLatexButton(element, piece) {
    const title = element.querySelector('h3');
    const head = document.createElement('div');
    head.className = 'step-head';
    title.replaceWith(head);
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'copy-latex';
    button.textContent = page.word('copy-latex');
    button.setAttribute('aria-label', page.word('copy-latex-label'));
    button.setAttribute('aria-describedby', title.id);
    button.dataset.testid = 'copy-latex';
    button.addEventListener('click', () => page.copyLatex(element, piece));
    head.append(title, button);
  }

  // An event's block: every result and every checked step with its LaTeX
  // button.
  function drawEvent(event) {
    const element = eventBlock(event);
    if (element && event.piece && (element.classList.contains('result') || event.event === 'check-step')) {
      addLatexButton(element, event.piece);
    }
    return element;
  }

  function eventBlock(event) {
    switch (event.event) {
      case 'matrix': {
        // A checked step's matrix is drawn with its verdict.
        if (event.prompt === 'step') return null;
        const title = heading(event.words || event.text);
        return block('input', [title, matrixPlace(event.matrix, { labelledBy: title.id })]);
      }
      case 'heading': {
        // T is inverted on the way to the map's matrix: its inverse is a
        // stage there, not the answer.
        if (event.kind === 'inverting-t') drawing.invertingT = true;
        if (event.kind === 'widened') drawing.widened = true;
        if (event.kind === 't-inverse') drawing.widened = false;
        // T⁻¹, which the console names "T^-1", said as it is read.
        const title = heading(event.words || (event.kind === 't-inverse'
          ? [page.spoken(inline(['T', power('', '\u22121')]), 'T inverz')] : event.text));
        return block('heading', event.matrix ? [title, matrixPlace(event.matrix, { labelledBy: title.id })]
          : [title]);
      }
      case 'message':
        if (STATUS_MESSAGES.includes(event.kind) && !drawing.refusal) drawing.refusal = event.words || event.text;
        if (event.kind === 'no-rational-eigenvalue') drawing.noRationalRoot = event.words || event.text;
        return block(REFUSALS.includes(event.kind) ? 'message error' : 'message', [paragraph(event.words || event.text)]);
      case 'ranks':
        drawing.summary = event.verdict_words || event.verdict_text;
        return resultBlock('result', 'rang(A) = ' + event.rank_a + ', rang(A|b) = ' + event.rank_ab + ', ' +
          math().unknowns + ': ' + event.unknowns,
        [paragraph(event.verdict_words || event.verdict_text, 'verdict')], 'verdict');
      case 'determinant-multiplier':
        return block('note', [line(['det(A) = ', page.mathNumber(event.value), '\u00b7det(' + math().above_matrix + ')'],
          'math')]);
      case 'rank': {
        const of = event.eigenvalue === undefined || page.isZeroEntry(event.eigenvalue) ? ['A']
          : ['A ', shiftMath(event.eigenvalue)];
        const title = ['rang('].concat(of, [') = ' + event.value]);
        if (event.columns !== undefined) title.push(', ' + math().columns + ': ' + event.columns);
        if (of.length === 1) drawing.summary = 'rang(A) = ' + event.value;
        return resultBlock('result', title, []);
      }
      case 'basis':
        if (event.of !== 'eigenvectors') {
          drawing.summary = (event.of === 'image' && drawing.summary ? drawing.summary + ', ' : '') +
            (event.of === 'image' ? 'dim Im(A) = ' : 'dim Ker(A) = ') + event.dimension;
        }
        return resultBlock('result', event.words || event.text, drawBasis(event), 'basis');
      // Each stage of the derivation has a heading to jump to.
      case 'characteristic-matrix':
        return block('note', [heading(words().heading),
          line(['t\u00b7I \u2212 A = ', page.polynomialTable(event.entries, false)], 'math')]);
      case 'characteristic-expansion': {
        const element = block('work', drawWork(event.work, 'p(t) = ', true));
        element.dataset.testid = 'expansion';
        return element;
      }
      case 'characteristic-polynomial':
        return block('note', [heading(page.word('stage-polynomial'))].concat(drawPolynomial(event)));
      case 'root-search':
        return block('note', [heading(page.word('stage-roots'))].concat(drawRootSearch(event)));
      case 'horner': {
        const element = block('note', drawHorner(event));
        element.dataset.testid = 'horner';
        return element;
      }
      case 'factor-step': {
        const element = block('note', drawFactorStep(event));
        element.dataset.testid = 'factor-step';
        return element;
      }
      case 'leftover-factor': {
        const element = block('note', [heading(page.word('stage-leftover'))].concat(drawLeftover(event)));
        element.dataset.testid = 'leftover';
        return element;
      }
      case 'free-unknowns': {
        const system = event.eigenvalue && !page.isZeroEntry(event.eigenvalue)
          ? ['(A ', shiftMath(event.eigenvalue), ')x = 0'] : ['Ax = 0'];
        const parts = ['Az '].concat(system);
        if (event.unknowns.length === 0) {
          parts.push(' ' + words().no_free_unknown);
        } else {
          parts.push(' ' + words().free_unknowns + ': ');
          event.unknowns.forEach((u, k) => {
            if (k > 0) parts.push(', ');
            parts.push(page.unknownName('x' + u));
          });
        }
        const element = block('note', [line(parts)]);
        element.dataset.testid = 'free-unknowns';
        return element;
      }
      case 'factorization':
        // Where the last Horner scheme's product already writes the
        // factors, the page shows them once, as the console does.
        if (!event.console) return null;
        return block('note', [line(['p(t) = ', page.productMath(event.text.slice(event.text.indexOf(' = ') + 3))],
          'math')]);
      case 'eigenvalue': {
        drawing.inEigenvalue = true;
        const title = heading(['\u03bb = ', page.anyNumber(event.value), ', ' + math().algebraic + ': ' +
          event.multiplicity]);
        // A conjugate's eigenvectors follow at once, without work of their own.
        if (event.conjugate) return block('heading', [title]);
        const zero = page.isZeroEntry(event.value);
        return block('heading', [title, line(zero ? ['A:'] : ['A ', shiftMath(event.value), ':'], 'math')]);
      }
      case 'diagonalization': {
        drawing.inEigenvalue = false;
        drawing.summary = verdictSummary(event, drawing.noRationalRoot);
        if (!event.diagonalizable) {
          const [first, ...rest] = drawVerdict(event.reasons);
          const element = resultBlock('result', [...first.childNodes], rest, 'diagonalization');
          element.firstChild.classList.add('verdict');
          return element;
        }
        return resultBlock('result', [(event.words || event.text) + ': ',
          page.spoken(inline(['P', power('', '\u22121'), 'AP = D']), 'P inverz A P egyenlő D')],
          [...(event.field ? [paragraph(words().not_all_rational + '.')] : []),
          paragraph('P:'), matrixPlace(event.p, { caption: 'P' }),
          paragraph('D:'), matrixPlace(event.d, { caption: 'D' })], 'diagonalization');
      }
      case 'result': {
        // The reduced form of A − λ·I is a stage of the eigenvalue's work,
        // as the documents have it, not a result of the exercise.
        if (drawing.inEigenvalue) {
          const title = heading(math().reduced_form || event.words || event.text);
          return block('heading', [title, matrixPlace(event.matrix, { labelledBy: title.id })]);
        }
        if (drawing.invertingT && event.kind === 'inverse') {
          drawing.invertingT = false;
          drawing.widened = false;
          const title = heading(event.words || event.text);
          return block('heading', [title, matrixPlace(event.matrix, { labelledBy: title.id })]);
        }
        // A determinant is a number; every other result is a matrix. The
        // inverse is the right half, without the rule of [A | I].
        drawing.widened = false;
        if (event.value !== undefined) drawing.summary = 'det(A) = ' + event.value.replace(/^-/, '\u2212');
        if (event.kind === 'product') {
          drawing.summary = page.word('summary-product', { rows: event.matrix.length,
            columns: (event.matrix[0] || []).length });
        }
        const title = event.value !== undefined ? ['det(A) = ', page.mathNumber(event.value)] : event.words || event.text;
        const element = resultBlock('result', title, [], 'result');
        if (event.matrix) {
          element.append(matrixPlace(event.matrix, { labelledBy: element.firstChild.id }));
        }
        return element;
      }
      case 'check-step':
        return drawCheckStep(event);
      case 'check-summary': {
        // The status line says the chain in a few words when the run ends.
        if (event.status_words) drawing.checkStatus = event.status_words;
        const [first, ...rest] = event.line_words || event.lines;
        const doubtful = event.wrong.length > 0 || (event.likely_wrong || []).length > 0;
        return resultBlock(doubtful ? 'result wrong' : 'result', first,
          rest.map((l) => paragraph(l)), 'check-summary');
      }
      case 'solution':
        return resultBlock('result', event.words || event.text,
          event.unknowns.map(page.unknownLine).concat(event.vector_form ? [drawVectorForm(event.vector_form)] : []),
          'solution');
      case 'cut':
        return drawCut();
      default:
        return null;
    }
  }

  // Where the kept steps end: right after the last of them, a mark that
  // says how many were left out (once the run has ended) and where every
  // step is, and a way on to the result.
  function drawCut() {
    const mark = block('cut', []);
    mark.dataset.testid = 'cut';
    const title = heading(page.word('cut-title'));
    const where = paragraph(page.word('cut-where'));
    const jump = document.createElement('button');
    jump.type = 'button';
    jump.textContent = page.word('jump-result');
    jump.addEventListener('click', jumpToResult);
    mark.append(title, where, jump);
    drawing.cut = title;
    // The last kept step may have been followed by a stage's heading.
    if (drawing.lastStep) {
      drawing.lastStep.after(mark);
      return null;
    }
    return mark;
  }

  // The documents' words around the results.
  const math = () => page.resultWords();

  // A step of a student's chain: its verdict as its heading, its
  // operations in notation (the console's lines, each operation written as
  // mathematics), and the matrix typed, its changed rows marked and each
  // wrong entry marked with its right value.
  function drawCheckStep(event) {
    const operations = event.operations.concat(event.rows.map((r) => r.likely).filter((o) => o));
    // The documents' lines write each operation in its notation; the
    // console's, which older JSON has only, in plain text.
    const key = event.line_words ? 'notation' : 'text';
    const lines = (event.line_words || event.lines).map((text) => {
      const operation = operations.find((o) => text.endsWith(o[key]));
      if (!operation) return paragraph(text.trim());
      const p = paragraph(text.trim().slice(0, text.trim().length - operation[key].length));
      const notation = page.notationMath(operation.notation);
      notation.classList.add('notation');
      p.append(notation);
      return p;
    });
    const changed = new Set(event.rows.map((r) => r.row));
    for (const o of event.operations) {
      changed.add(o.row);
      if (o.kind === 'exchange') changed.add(o.other_row);
    }
    const verdict = heading(event.words || event.text, 'verdict');
    const parts = [verdict].concat(lines);
    parts.push(matrixPlace(event.matrix, {
      caption: page.stepCaption([...changed], 0, 0) || 'nem változott sor',
      changed: [...changed],
      wrong: event.rows.flatMap((r) => r.entries),
    }));
    const element = block('check ' + event.verdict, parts);
    element.dataset.testid = 'check-step';
    return element;
  }

  // A step: its sentence as its heading (with the mark of a step that the
  // console shows only with --all-steps), its notation, and its matrix,
  // whose caption says what changed and where the pivot is.
  function drawStep(event) {
    drawing.steps += 1;
    const parts = [];
    if (!event.console && !drawing.silentNoted) {
      drawing.silentNoted = true;
      parts.push(paragraph(page.texts.silent_note, 'silent-note'));
    }
    // The documents' words, which read the operation as its notation does:
    // "Elimináció: a 2. sort szorzom, majd hozzáadom az 1. sort".
    const title = heading(event.words ? event.label + ': ' + event.words : event.text);
    if (!event.console) {
      const mark = document.createElement('span');
      mark.className = 'silent-mark';
      mark.textContent = ' ' + page.texts.silent_mark;
      mark.title = page.texts.silent_note;
      // Said once, in the note before the first such step.
      mark.setAttribute('aria-hidden', 'true');
      title.append(mark);
    }
    parts.push(title);
    const notation = document.createElement('p');
    notation.className = 'notation';
    const formula = page.notationMath(event.notation);
    formula.dataset.testid = 'notation';
    notation.append(formula);
    parts.push(notation);
    const changed = event.kind === 'exchange' ? [event.row, event.other_row] : [event.row];
    const pivotRow = event.pivot_row || event.row;
    parts.push(slotFor(event.rows, event.columns, event.fractions, {
      ...(event.matrix ? { matrix: event.matrix } : { bytes: event.bytes.subarray(event.matrixAt, event.matrixEnd) }),
      changed,
      pivotRow,
      rule: ruleFor(event.rows, event.columns),
      caption: page.stepCaption(changed, pivotRow, event.pivotColumn),
    }, false));
    const element = block(event.console ? '' : 'silent', parts);
    element.dataset.testid = 'step';
    addLatexButton(element, event.piece);
    drawing.lastStep = element;
    return element;
  }

  Object.assign(page, { startDrawing, finishDrawing, drawEvent, drawStep, resultHeading, jumpToResult });
})(MatcalcPage);
