// Drawing the events of a run: each step under a heading that is its
// sentence, with its notation and its matrix, headings, messages and
// results. Every kept matrix is in the page, named, from the start; a run of
// up to DRAW_WHOLE_CELLS cells is drawn whole, a band of rows a frame, and
// a bigger one has each step's cells drawn while it is near the visible
// part of the page (or all of them before printing).
'use strict';

(function (page) {
  // The matrix cells that a frame draws at most: a bigger matrix is drawn a
  // band of rows a frame. Laying out a 60x60 table of long fractions takes a
  // few hundred milliseconds at once.
  const FRAME_CELLS = 400;
  // A run whose matrices have this many cells in all is drawn whole; of a
  // bigger one, every matrix that is not a step (the input, the stages,
  // the result), and the steps near the view.
  const DRAW_WHOLE_CELLS = 20000;
  // Messages that refuse the exercise, drawn as errors; every other message
  // is a finding of the computation.
  const REFUSALS = ['not-square', 'size-mismatch', 'input-ended', 'system-shape', 'no-rows'];
  // Messages that the status line says at the end of the run: the
  // refusals, and the findings that end an operation without its result.
  const STATUS_MESSAGES = REFUSALS.concat(['singular', 't-not-invertible', 'no-steps']);

  function paragraph(text, className) {
    const p = document.createElement('p');
    p.textContent = text;
    if (className) p.className = className;
    return p;
  }

  function block(kind, parts) {
    const div = document.createElement('div');
    div.className = 'step ' + kind;
    div.append(...parts);
    return div;
  }

  // The heading of a step, a stage or a result: what a screen reader's
  // user jumps by. `parts` are text or elements.
  let headings = 0;
  function heading(parts, className) {
    const h = document.createElement('h3');
    h.id = 'step-heading-' + ++headings;
    if (className) h.className = className;
    h.append(...[].concat(parts));
    return h;
  }

  // A result's block, whose heading is where "jump to the result" and the
  // end of a run take the focus: the first result of the run that is not
  // part of an eigenvalue's work (there, the diagonalisation's verdict).
  function resultBlock(kind, title, parts, testid) {
    const h = heading(title);
    h.tabIndex = -1;
    const element = block(kind, [h].concat(parts));
    if (testid) element.dataset.testid = testid;
    if (!page.run.resultHeading && !page.run.inEigenvalue) {
      page.run.resultHeading = h;
      page.showJump();
    }
    return element;
  }

  // A small "LaTeX" button beside the block's heading (the two in a row
  // of their own, the heading first), which copies the block's LaTeX
  // (page.copyLatex); `piece` is where its event stands among the run's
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
        if (event.kind === 'inverting-t') page.run.invertingT = true;
        if (event.kind === 'widened') page.run.widened = true;
        if (event.kind === 't-inverse') page.run.widened = false;
        // T⁻¹, which the console names "T^-1".
        const title = heading(event.words || (event.kind === 't-inverse' ? ['T', power('', '\u22121')] : event.text));
        return block('heading', event.matrix ? [title, matrixPlace(event.matrix, { labelledBy: title.id })]
          : [title]);
      }
      case 'message':
        if (STATUS_MESSAGES.includes(event.kind) && !page.run.refusal) page.run.refusal = event.words || event.text;
        if (event.kind === 'no-rational-eigenvalue') page.run.noRationalRoot = event.words || event.text;
        return block(REFUSALS.includes(event.kind) ? 'message error' : 'message', [paragraph(event.words || event.text)]);
      case 'ranks':
        page.run.summary = event.verdict_words || event.verdict_text;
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
        if (of.length === 1) page.run.summary = 'rang(A) = ' + event.value;
        return resultBlock('result', title, []);
      }
      case 'basis':
        if (event.of !== 'eigenvectors') {
          page.run.summary = (event.of === 'image' && page.run.summary ? page.run.summary + ', ' : '') +
            (event.of === 'image' ? 'dim Im(A) = ' : 'dim Ker(A) = ') + event.dimension;
        }
        return resultBlock('result', event.words || event.text, drawBasis(event), 'basis');
      case 'characteristic-matrix':
        return block('note', [paragraph(words().heading + ':'),
          line(['t\u00b7I \u2212 A = ', page.polynomialTable(event.entries, false)], 'math')]);
      case 'characteristic-expansion': {
        const element = block('work', drawWork(event.work, 'p(t) = '));
        element.dataset.testid = 'expansion';
        return element;
      }
      case 'characteristic-polynomial':
        return block('note', drawPolynomial(event));
      case 'root-search':
        return block('note', drawRootSearch(event));
      case 'horner': {
        const element = block('note', drawHorner(event));
        element.dataset.testid = 'horner';
        return element;
      }
      case 'leftover-factor': {
        const element = block('note', drawLeftover(event));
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
        return block('note', [line(['p(t) = ', page.productMath(event.text.slice(event.text.indexOf(' = ') + 3))],
          'math')]);
      case 'eigenvalue': {
        page.run.inEigenvalue = true;
        const title = heading(['\u03bb = ', page.anyNumber(event.value), ', ' + math().algebraic + ': ' +
          event.multiplicity]);
        // A conjugate's eigenvectors follow at once, without work of their own.
        if (event.conjugate) return block('heading', [title]);
        const zero = page.isZeroEntry(event.value);
        return block('heading', [title, line(zero ? ['A:'] : ['A ', shiftMath(event.value), ':'], 'math')]);
      }
      case 'diagonalization': {
        page.run.inEigenvalue = false;
        page.run.summary = verdictSummary(event);
        if (!event.diagonalizable) {
          const [first, ...rest] = drawVerdict(event.reasons);
          const element = resultBlock('result', [...first.childNodes], rest, 'diagonalization');
          element.firstChild.classList.add('verdict');
          return element;
        }
        return resultBlock('result', [(event.words || event.text) + ': P', power('', '\u22121'), 'AP = D'],
          [...(event.field ? [paragraph(words().not_all_rational + '.')] : []),
          paragraph('P:'), matrixPlace(event.p, { caption: 'P' }),
          paragraph('D:'), matrixPlace(event.d, { caption: 'D' })], 'diagonalization');
      }
      case 'result': {
        // The reduced form of A − λ·I is a stage of the eigenvalue's work,
        // as the documents have it, not a result of the exercise.
        if (page.run.inEigenvalue) {
          const title = heading(math().reduced_form || event.words || event.text);
          return block('heading', [title, matrixPlace(event.matrix, { labelledBy: title.id })]);
        }
        if (page.run.invertingT && event.kind === 'inverse') {
          page.run.invertingT = false;
          page.run.widened = false;
          const title = heading(event.words || event.text);
          return block('heading', [title, matrixPlace(event.matrix, { labelledBy: title.id })]);
        }
        // A determinant is a number; every other result is a matrix. The
        // inverse is the right half, without the rule of [A | I].
        page.run.widened = false;
        if (event.value !== undefined) page.run.summary = 'det(A) = ' + event.value.replace(/^-/, '\u2212');
        if (event.kind === 'product') {
          page.run.summary = page.word('summary-product', { rows: event.matrix.length,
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
        if (event.status_words) page.run.checkStatus = event.status_words;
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
    jump.addEventListener('click', page.jumpToResult);
    mark.append(title, where, jump);
    page.run.cut = title;
    // The last kept step may have been followed by a stage's heading.
    if (page.run.lastStep) {
      page.run.lastStep.after(mark);
      return null;
    }
    return mark;
  }

  // The cut's count, once the run has ended.
  function countCut(run, dropped) {
    if (run.cut) run.cut.textContent = page.word('cut-count', { count: dropped });
  }

  // The documents' words of the eigenvalue work.
  function words() {
    return page.texts.eigen || {};
  }

  // The documents' words around the results.
  function math() {
    return page.texts.math || {};
  }

  // A basis: each vector as a column, named as the console names it (v₁,
  // w₁), or the zero space's sentence; then the dimension.
  function drawBasis(event) {
    const parts = [];
    const vectors = document.createElement('div');
    vectors.className = 'vectors';
    event.vectors.forEach((vector, k) => {
      const name = (event.of === 'image' ? 'w' : 'v') + (k + 1);
      const item = document.createElement('div');
      item.className = 'vector';
      item.append(page.unknownName(name), ' = ', page.matrixTable(vector.map((e) => [e]), {
        caption: name + ', ' + page.ordinal(k + 1).replace(/^az? /, '') + ' bázisvektor' }));
      // A vector with fractions beside its whole multiple, as in class.
      const whole = (event.whole || [])[k];
      if (whole) {
        item.append(', ' + math().in_whole_numbers + ': ');
        if (whole.factor !== '1') item.append(page.mathNumber(whole.factor));
        item.append(page.unknownName(name), ' = ', page.matrixTable(whole.vector.map((e) => [e]), {
          caption: whole.factor + ' · ' + name }));
        item.dataset.testid = 'whole-vector';
      }
      vectors.append(item);
    });
    if (event.vectors.length > 0) parts.push(vectors);
    if (event.dimension === 0) parts.push(paragraph(event.of === 'image' ? math().zero_image : math().zero_kernel));
    const dimension = event.of === 'eigenvectors' ? math().geometric + ': ' + event.dimension
      : (event.of === 'image' ? 'dim Im(A) = ' : 'dim Ker(A) = ') + event.dimension;
    parts.push(paragraph(dimension));
    return parts;
  }

  // The solution with its free unknowns as parameters: x = (column) +
  // x₂·(column), as in class.
  function drawVectorForm(form) {
    const column = (vector, caption) => page.matrixTable(vector.map((e) => [e]), { caption });
    const parts = [form.words + ': ', 'x = '];
    const particular = form.particular.some((e) => !page.isZeroEntry(e));
    if (particular) parts.push(column(form.particular, form.words));
    form.directions.forEach((d, k) => {
      if (particular || k > 0) parts.push(' + ');
      parts.push(page.unknownName(d.unknown), '\u00b7', column(d.vector, d.unknown));
    });
    const element = line(parts, 'vector-form');
    element.dataset.testid = 'vector-form';
    return element;
  }

  // An eigenvalue exercise's verdict for the status line, in a few words:
  // "nincs racionális sajátértéke; a valós számok felett nem, a komplex
  // számok felett diagonalizálható".
  function verdictSummary(event) {
    const small = (text) => text.charAt(0).toLowerCase() + text.slice(1);
    const parts = page.run.noRationalRoot ? [small(page.run.noRationalRoot)] : [];
    if (event.diagonalizable) {
      parts.push(small(event.words || event.text));
    } else {
      for (const r of event.reasons) {
        if (r.reason === 'not-rational') {
          parts.push(small({ real: words().over_real, complex: words().over_complex, none: words().over_none }[r.over]));
        } else {
          parts.push(small(words().not_diagonalizable));
          break;
        }
      }
    }
    return parts.join('; ');
  }

  // A paragraph of text and mathematics.
  function line(parts, className) {
    const p = document.createElement('p');
    if (className) p.className = className;
    p.append(...parts);
    return p;
  }

  // Text and mathematics within a line.
  function inline(parts) {
    const span = document.createElement('span');
    span.append(...parts);
    return span;
  }

  // "− 3·I" or "+ 1/2·I" for A − value·I.
  function shiftMath(value) {
    if (typeof value !== 'string') {
      if (value.sqrt === '0') return shiftMath(value.rational);
      // A − (2 + √2)·I; a pure radical takes its sign into the operator,
      // A − i·I, A + 2i·I.
      if (value.rational === '0') {
        const negative = value.sqrt.startsWith('-');
        const radical = page.radicalParts(negative ? value.sqrt.slice(1) : value.sqrt, value.of);
        const span = document.createElement('span');
        span.append(...radical.shown);
        return inline([negative ? '+ ' : '\u2212 ', page.spoken(span, radical.said), '\u00b7I']);
      }
      return inline(['\u2212 (', page.quadraticMath(value), ')\u00b7I']);
    }
    const negative = value.startsWith('-');
    const size = negative ? value.slice(1) : value;
    // A teacher writes A − I, never A − 1·I.
    return inline([negative ? '+ ' : '\u2212 '].concat(size === '1' ? ['I'] : [page.mathNumber(size), '\u00b7I']));
  }

  // A determinant's work as in the documents: a 2x2 by its product rule; a
  // larger one expanded along a line, the terms with their minors, each
  // minor worked out one level further in, then the sum.
  function drawWork(work, lead) {
    const bars = page.polynomialTable(work.matrix, true);
    if (work.kind === 'single') return [line([lead, page.polynomialMath(work.value)], 'math')];
    const [a, b] = work.matrix;
    if (work.kind === 'two-by-two') {
      return [line([lead, bars, ' = ', factor(a[0]), factor(b[1]), ' \u2212 ', factor(a[1]), factor(b[0]),
        ' = ', page.polynomialMath(work.value)], 'math')];
    }
    const parts = [line([words().expansion + ' ' + page.ordinal(work.line) + ' ' +
      (work.along === 'row' ? words().along_row : words().along_column) + ':'], 'emphasis')];
    const terms = [lead, bars, ' ='];
    const values = [lead, page.polynomialTable(work.matrix, true), ' ='];
    for (const term of work.terms) {
      const sign = term.sign > 0 ? ' + ' : ' \u2212 ';
      terms.push(sign, factor(term.entry), '\u00b7', page.polynomialTable(term.minor.matrix, true));
      values.push(sign, factor(term.entry), '\u00b7', factor(term.minor.value));
    }
    if (work.terms.length === 0) {
      terms.push(' 0');
      values.push(' 0');
    }
    parts.push(line(terms, 'math'));
    for (const term of work.terms) {
      const nested = document.createElement('div');
      nested.className = 'minor';
      nested.append(line([words().sign + ' ' + (term.sign > 0 ? '+' : '\u2212') + ', ' + words().entry + ' ',
        page.polynomialMath(term.entry), ', ' + words().minor + ' (' + page.ordinal(term.row) + ' ' +
        words().row_without + ' ' + page.ordinal(term.column) + ' ' + words().column_without + '):']),
      ...drawWork(term.minor, ''));
      parts.push(nested);
    }
    values.push(' = ', page.polynomialMath(work.value));
    parts.push(line(values, 'math'));
    return parts;
  }

  // A polynomial in parentheses; a short one is kept on one line with
  // them.
  function factor(text) {
    const span = inline(['(', page.polynomialMath(text), ')']);
    if (page.isShortPolynomial(text)) span.className = 'unbroken';
    return span;
  }

  function power(base, exponent) {
    const sup = document.createElement('sup');
    sup.textContent = exponent;
    return inline([base, sup]);
  }

  // "p(t) = det(t·I − A) = …" and the two checks.
  function drawPolynomial(event) {
    const n = event.coefficients.length - 1;
    const text = event.text.slice(event.text.lastIndexOf(' = ') + 3);
    const parts = [];
    if (!event.derived) parts.push(paragraph(words().without_expansion, 'emphasis'));
    parts.push(line(['p(t) = det(t\u00b7I \u2212 A) = ', page.polynomialMath(text)], 'math'));
    if (n > 1) {
      parts.push(line([words().check + ': ', n === 2 ? 't' : power('t', String(n - 1)), ' ' + words().coefficient_of + ' \u2212tr(A) = ',
        page.polynomialMath(event.checks.minus_trace)]));
    }
    parts.push(line([words().check + ': p(0) = (\u22121)', power('', 'n'), '\u00b7det(A) = ',
      page.polynomialMath(event.checks.at_zero)]));
    return parts;
  }

  // The integer multiple, the root 0 and the candidates, from the console's
  // lines and the numbers.
  function drawRootSearch(event) {
    const parts = [];
    if (event.integer_multiple) {
      const text = event.lines[0].slice(event.lines[0].indexOf('P(t) = ') + 7);
      parts.push(line([words().integer_multiple + ': P(t) = ', page.polynomialMath(text)]));
    }
    if (event.zero_multiplicity > 0) {
      parts.push(line(['t = 0 ' + words().zero_root + ': ' + event.zero_multiplicity]));
      const quotient = event.lines.find((l) => l.startsWith('Q(t) = '));
      const parts2 = quotient.split(' = ');
      const over = parts2[1].slice(parts2[1].indexOf('/') + 1);
      parts.push(line(['Q(t) = ' + parts2[1].slice(0, parts2[1].indexOf('/')) + '/',
        over === 't' ? 't' : power('t', over.slice(2)), ' = ', page.polynomialMath(parts2[2])], 'math'));
    }
    const c = event.candidates;
    if (!c) return parts;
    const candidates = [words().candidates + ': '];
    if (c.positive.length > 0) {
      c.positive.forEach((r, k) => {
        if (k > 0) candidates.push(', ');
        candidates.push('\u00b1', page.mathNumber(r));
      });
    } else {
      candidates.push('\u00b1p/q, ' + words().candidates_where + ' p | ', page.polynomialMath(c.constant),
        ', q | ', page.polynomialMath(c.leading),
        ' (' + (c.exact ? '' : words().at_least + ' ') + c.count + ' ' + words().candidate_count + ')');
    }
    parts.push(line(candidates));
    return parts;
  }

  // A Horner scheme as a table: the coefficients above, the root and the
  // values below; then the polynomial as the product found so far.
  function drawHorner(event) {
    const table = document.createElement('table');
    table.className = 'horner';
    const top = document.createElement('tr');
    const bottom = document.createElement('tr');
    const corner = document.createElement('th');
    const root = document.createElement('th');
    root.append(page.polynomialMath(event.root));
    top.append(corner);
    bottom.append(root);
    for (const c of event.coefficients) {
      const cell = document.createElement('td');
      cell.append(page.polynomialMath(c));
      top.append(cell);
    }
    for (const v of event.values) {
      const cell = document.createElement('td');
      cell.append(page.polynomialMath(v));
      bottom.append(cell);
    }
    table.append(top, bottom);
    const product = event.lines[event.lines.length - 1];
    const equals = product.indexOf(' = ');
    return [line([words().horner + ', t = ', page.polynomialMath(event.root), ':']), table,
      line([product.slice(0, equals) + ' = ', page.productMath(product.slice(equals + 3))], 'math')];
  }

  // What has no rational root: a quadratic's discriminant and roots, or a
  // higher factor's number of real roots.
  function drawLeftover(event) {
    const f = event.factor;
    const text = event.lines[0].slice(2, event.lines[0].indexOf(' tenyezo'));
    const name = () => ['A ', page.polynomialMath(text)];
    if (event.discriminant === undefined) {
      const lines = [line(name().concat([' ' + words().no_rational_root + ': ' + event.real_roots]))];
      if (event.approximations) {
        // A decimal comma, as Hungarian writes it, and so semicolons between.
        const values = event.approximations.map((v) => v.replace('-', '\u2212').replace('.', ','));
        const about = event.approximations.length === 1 ? words().real_root_about : words().real_roots_about;
        lines.push(line(name().concat([' ' + about + ': ' + values.join('; ')])));
      }
      return lines;
    }
    const d = event.discriminant;
    const real = !d.startsWith('-');
    const minusB = f[1].startsWith('-') ? f[1].slice(1) : (f[1] === '0' ? '0' : '-' + f[1]);
    const twoA = event.lines[1].slice(event.lines[1].lastIndexOf(')/') + 2).split(' ')[0];
    // D = k²·d: the square taken out of the discriminant.
    const split = [' ' + words().discriminant + ': D = ', page.mathNumber(d)];
    if (event.square_root !== '1') {
      const k = event.square_root;
      split.push(' = ', k.includes('/') ? inline(['(', page.mathNumber(k), ')']) : page.mathNumber(k),
        power('', '2'), '\u00b7', event.radicand.startsWith('-') ? inline(['(', page.mathNumber(event.radicand), ')'])
          : page.mathNumber(event.radicand));
    }
    const fraction = document.createElement('span');
    fraction.className = 'fraction';
    const over = document.createElement('span');
    const radical = page.radicalParts(event.square_root, event.radicand);
    over.append(page.mathNumber(minusB), ' \u00b1 ', ...radical.shown);
    const under = document.createElement('span');
    under.append(page.mathNumber(twoA));
    fraction.append(over, under);
    // Named as a whole: the stacked parts stay the fraction's own children.
    const formula = document.createElement('span');
    formula.append(fraction);
    page.spoken(formula, '(' + spokenText(minusB) + ' plusz-mínusz ' + radical.said + ') per ' + spokenText(twoA));
    const root = event.roots[0];
    const pair = document.createElement('span');
    const pairRadical = page.radicalParts(root.sqrt.replace(/^-/, ''), root.of);
    pair.append(...(root.rational === '0' ? ['\u00b1'] : [page.mathNumber(root.rational), ' \u00b1 ']),
      ...pairRadical.shown);
    page.spoken(pair, (root.rational === '0' ? '' : spokenText(root.rational) + ' ') + 'plusz-mínusz ' +
      pairRadical.said);
    const lines = [line(name().concat(split)),
      line([(real ? words().two_real_roots : words().two_complex_roots) + ': t = ', formula, ' = ', pair], 'math')];
    if (!event.simplest) lines.push(line([event.simplest_words]));
    return lines;
  }

  function spokenText(number) {
    return number.startsWith('-') ? 'mínusz ' + number.slice(1).replace('/', ' per ') : number.replace('/', ' per ');
  }

  // Why A is not diagonalisable, and over which field it is.
  function drawVerdict(reasons) {
    return reasons.map((r) => {
      if (r.reason === 'defective') {
        return line([words().not_diagonalizable + ': a \u03bb = ', page.anyNumber(r.eigenvalue),
          ' ' + words().defect + ' ' + r.geometric + ', ' + words().algebraic_of + ' ' + r.algebraic], 'verdict');
      }
      const field = { real: words().over_real, complex: words().over_complex, none: words().over_none }[r.over];
      return line([words().not_all_rational + '. ' + field + '.'], 'verdict');
    });
  }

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
    page.run.steps += 1;
    const parts = [];
    if (!event.console && !page.run.silentNoted) {
      page.run.silentNoted = true;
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
      rule: page.ruleAfter(event.rows, event.columns),
      caption: page.stepCaption(changed, pivotRow, event.pivotColumn),
    }, false));
    const element = block(event.console ? '' : 'silent', parts);
    element.dataset.testid = 'step';
    addLatexButton(element, event.piece);
    page.run.lastStep = element;
    return element;
  }

  // A matrix of an event: drawn at once where it is small, else in a slot
  // like a step's that is filled whatever the view.
  function matrixPlace(matrix, options) {
    const rows = matrix.length;
    const columns = (matrix[0] || []).length;
    if (rows * columns <= FRAME_CELLS) {
      page.run.cells += rows * columns;
      return page.matrixTable(matrix, options);
    }
    return slotFor(rows, columns, matrix.some((row) => row.some((e) =>
      (typeof e === 'string' ? e : e.rational + e.sqrt).includes('/'))),
      Object.assign({ matrix, rule: page.ruleAfter(rows, columns) }, options), true);
  }

  // A matrix in its brackets, named, whose cells are drawn a band of rows a
  // frame: at once where `always`, else while it is near the visible part
  // of the page, and every one once a small run has ended (drawWhole).
  // Until then it is as high as it will be. `source` has the matrix, or its
  // JSON text as `bytes`, and the options of matrixTable.
  function slotFor(rows, columns, fractions, source, always) {
    const run = page.run;
    run.cells += rows * columns;
    const frame = page.tableFrame(source);
    const slot = frame.holder;
    slot.classList.add('slot', 'undrawn');
    slot.style.height = (rows * (fractions ? 2.6 : 1.6) + 0.6) + 'em';
    slot.fill = { run, source, table: frame.table, drawing: null, done: false, near: false, always };
    run.undrawn += 1;
    if (slot.fill.always) queue(slot, wholeQueue);
    slots.observe(slot);
    return slot;
  }

  // The slots to draw: those near the view first, then those drawn
  // whatever the view, each in the order they came.
  const nearQueue = new Set();
  const wholeQueue = new Set();
  let filling = false;

  function queue(slot, which) {
    which.add(slot);
    if (!filling) {
      filling = true;
      requestAnimationFrame(fillSlots);
    }
  }

  const slots = new IntersectionObserver((entries) => {
    for (const entry of entries) {
      const slot = entry.target;
      const fill = slot.fill;
      fill.near = entry.isIntersecting;
      if (fill.near) {
        if (!fill.done) queue(slot, nearQueue);
      } else {
        nearQueue.delete(slot);
        if (!fill.always && !fill.run.keepAll) letGo(slot);
      }
    }
  }, { rootMargin: '600px 0px' });

  // A slot far from the view gives its cells back, keeping its height and
  // its table's caption.
  function letGo(slot) {
    const fill = slot.fill;
    if (!fill.done && !fill.drawing) return;
    slot.style.height = slot.offsetHeight + 'px';
    page.emptyTable(fill.table);
    if (fill.done) fill.run.undrawn += 1;
    slot.classList.add('undrawn');
    fill.done = false;
    fill.drawing = null;
    page.noteUndrawn(fill.run);
  }

  const decoder = new TextDecoder();
  function fillSlots() {
    let cells = 0;
    for (const which of [nearQueue, wholeQueue]) {
      for (const slot of which) {
        if (cells >= FRAME_CELLS) break;
        const fill = slot.fill;
        if (!slot.isConnected || fill.done) {
          which.delete(slot);
          continue;
        }
        cells += fillSome(slot, FRAME_CELLS - cells);
        if (fill.done) which.delete(slot);
      }
    }
    filling = nearQueue.size > 0 || wholeQueue.size > 0;
    if (filling) requestAnimationFrame(fillSlots);
    page.pinToBottom();
    if (page.run) page.noteUndrawn(page.run);
  }

  // Draws up to `budget` cells of the slot's matrix, at least one row;
  // returns the cells drawn.
  function fillSome(slot, budget) {
    const fill = slot.fill;
    if (!fill.drawing) {
      const source = fill.source;
      const matrix = source.matrix || JSON.parse(decoder.decode(source.bytes));
      page.sizeColumns(fill.table, matrix, source);
      fill.drawing = { matrix, next: 0 };
    }
    const drawing = fill.drawing;
    const columns = Math.max(1, (drawing.matrix[0] || []).length);
    const end = Math.min(drawing.matrix.length, drawing.next + Math.max(1, Math.floor(budget / columns)));
    page.appendRows(fill.table, drawing.matrix, fill.source, drawing.next, end);
    const drawn = (end - drawing.next) * columns;
    drawing.next = end;
    if (end === drawing.matrix.length) {
      fill.drawing = null;
      fill.done = true;
      fill.run.undrawn -= 1;
      slot.style.height = '';
      slot.classList.remove('undrawn');
    }
    return drawn;
  }

  // Draws every matrix of the run, whatever the view, and keeps them until
  // `run.keepAll` is off again; calls `progress(left)` after each frame,
  // with the number of matrices still to draw.
  function drawAll(run, progress) {
    run.keepAll = true;
    for (const slot of document.querySelectorAll('#steps .slot')) {
      if (!slot.fill.done) queue(slot, wholeQueue);
    }
    const watch = () => {
      if (page.run !== run) return;
      progress(run.undrawn);
      if (run.undrawn > 0) requestAnimationFrame(watch);
    };
    watch();
  }

  // Once a run has ended: where its matrices have no more than
  // DRAW_WHOLE_CELLS cells in all, every one is drawn and kept.
  function drawWhole(run) {
    if (run.cells > DRAW_WHOLE_CELLS) return;
    for (const slot of document.querySelectorAll('#steps .slot')) {
      slot.fill.always = true;
      if (!slot.fill.done) queue(slot, wholeQueue);
    }
  }

  // Lets go of what drawAll drew that is far from the view.
  function releaseAll(run) {
    run.keepAll = false;
    for (const slot of document.querySelectorAll('#steps .slot')) {
      if (!slot.fill.near && !slot.fill.always) letGo(slot);
    }
  }

  Object.assign(page, { paragraph, block, drawEvent, drawStep, countCut, drawWhole, drawAll, releaseAll });
})(MatcalcPage);
