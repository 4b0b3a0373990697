// Drawing the events of a run: each step with its sentence, its notation
// and a place for the matrix after it, headings, messages and results. A
// big matrix is decoded and drawn only while it is near the visible part of
// the page, a band of rows a frame.
'use strict';

(function (page) {
  // The matrix cells that a frame draws at most: a bigger matrix is drawn a
  // band of rows a frame. Laying out a 60x60 table of long fractions takes a
  // few hundred milliseconds at once.
  const FRAME_CELLS = 400;
  // Messages that refuse the exercise, drawn as errors; every other message
  // is a finding of the computation.
  const REFUSALS = ['not-square', 'size-mismatch', 'input-ended', 'system-shape', 'no-rows'];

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

  function drawEvent(event) {
    switch (event.event) {
      case 'matrix':
        // A checked step's matrix is drawn with its verdict.
        if (event.prompt === 'step') return null;
        return block('input', [paragraph(event.text), matrixPlace(event.matrix, { caption: event.text })]);
      case 'heading': {
        if (event.kind === 'widened') page.run.widened = true;
        if (event.kind === 't-inverse') page.run.widened = false;
        const title = event.text || page.texts.titles[event.kind] || '';
        return block('heading', event.matrix ? [paragraph(title), matrixPlace(event.matrix, { caption: title })]
          : [paragraph(event.text)]);
      }
      case 'message':
        return block(REFUSALS.includes(event.kind) ? 'message error' : 'message', [paragraph(event.text)]);
      case 'ranks': {
        const element = block('result', [paragraph(event.text), paragraph(event.verdict_text, 'verdict')]);
        element.dataset.testid = 'verdict';
        return element;
      }
      case 'determinant-multiplier':
        return block('note', [paragraph(event.text)]);
      case 'rank':
        return block('result', [paragraph(event.text)]);
      case 'basis': {
        const element = block('result', [paragraph(event.text)].concat(event.lines.map((l) => paragraph(l))));
        element.dataset.testid = 'basis';
        return element;
      }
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
      case 'leftover-factor':
        return block('note', drawLeftover(event));
      case 'free-unknowns': {
        const system = event.eigenvalue && !/^-?0(\/|$)/.test(event.eigenvalue)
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
        return block('note', [paragraph(event.text)]);
      case 'eigenvalue':
        return block('heading', [paragraph(event.text), paragraph(event.label)]);
      case 'diagonalization': {
        const parts = event.diagonalizable ? [paragraph(event.text)] : drawVerdict(event.reasons);
        if (event.diagonalizable) {
          parts.push(paragraph('P:'), matrixPlace(event.p, { caption: 'P' }), paragraph('D:'),
            matrixPlace(event.d, { caption: 'D' }));
        }
        const element = block('result', parts);
        element.dataset.testid = 'diagonalization';
        return element;
      }
      case 'result': {
        // A determinant is a number; every other result is a matrix. The
        // inverse is the right half, without the rule of [A | I].
        page.run.widened = false;
        const element = block('result', event.matrix
          ? [paragraph(event.text), matrixPlace(event.matrix, { caption: event.text })]
          : [paragraph(event.text)]);
        element.dataset.testid = 'result';
        return element;
      }
      case 'check-step':
        return drawCheckStep(event);
      case 'check-summary': {
        const element = block(event.wrong.length > 0 ? 'result wrong' : 'result',
          event.lines.map((l) => paragraph(l)));
        element.dataset.testid = 'check-summary';
        return element;
      }
      case 'solution': {
        const element = block('result', [paragraph(event.text)].concat(event.unknowns.map(page.unknownLine)));
        element.dataset.testid = 'solution';
        return element;
      }
      default:
        return null;
    }
  }

  // The documents' words of the eigenvalue work.
  function words() {
    return page.texts.eigen || {};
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
    const negative = value.startsWith('-');
    return inline([negative ? '+ ' : '\u2212 ', page.mathNumber(negative ? value.slice(1) : value),
      '\u00b7I']);
  }

  function ordinal(index) {
    const text = String(index);
    const az = text.startsWith('5') || (text.startsWith('1') && text.length % 3 === 1);
    return (az ? 'az ' : 'a ') + text + '.';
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
    const parts = [line([words().expansion + ' ' + ordinal(work.line) + ' ' +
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
        page.polynomialMath(term.entry), ', ' + words().minor + ' (' + ordinal(term.row) + ' ' +
        words().row_without + ' ' + ordinal(term.column) + ' ' + words().column_without + '):']),
      ...drawWork(term.minor, ''));
      parts.push(nested);
    }
    values.push(' = ', page.polynomialMath(work.value));
    parts.push(line(values, 'math'));
    return parts;
  }

  function factor(text) {
    return inline(['(', page.polynomialMath(text), ')']);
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
    if (!event.derived) parts.push(paragraph(words().berkowitz, 'emphasis'));
    parts.push(line(['p(t) = det(t\u00b7I \u2212 A) = ', page.polynomialMath(text)], 'math'));
    if (n > 1) {
      parts.push(line([words().check + ': ', power('t', String(n - 1)), ' ' + words().coefficient_of + ' \u2212tr(A) = ',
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
    const name = ['A ', page.polynomialMath(text)];
    if (event.discriminant === undefined) {
      return [line(name.concat([' ' + words().no_rational_root + ': ' + event.real_roots]))];
    }
    const d = event.discriminant;
    const real = !d.startsWith('-');
    const minusB = f[1].startsWith('-') ? f[1].slice(1) : (f[1] === '0' ? '0' : '-' + f[1]);
    const twoA = event.lines[1].slice(event.lines[1].lastIndexOf('/') + 1);
    const fraction = document.createElement('span');
    fraction.className = 'fraction';
    const over = document.createElement('span');
    over.append(page.polynomialMath(minusB), ' \u00b1 ', real ? '' : 'i\u00b7', '\u221a',
      page.polynomialMath(real ? d : d.slice(1)));
    const under = document.createElement('span');
    under.append(page.polynomialMath(twoA));
    fraction.append(over, under);
    return [line(name.concat([' ' + words().discriminant + ': D = ', page.polynomialMath(d)])),
      line([(real ? words().two_real_roots : words().two_complex_roots) + ': t = ', fraction], 'math')];
  }

  // Why A is not diagonalisable, and over which field it is.
  function drawVerdict(reasons) {
    return reasons.map((r) => {
      if (r.reason === 'defective') {
        return line([words().not_diagonalizable + ': a \u03bb = ', page.mathNumber(r.eigenvalue),
          ' ' + words().defect + ' ' + r.geometric + ', ' + words().algebraic_of + ' ' + r.algebraic], 'verdict');
      }
      const field = { real: words().over_real, complex: words().over_complex, none: words().over_none }[r.over];
      return line([words().not_all_rational + '. ' + field + '.'], 'verdict');
    });
  }

  // A step of a student's chain: its verdict, its operations in notation
  // (the console's lines, each operation written as mathematics), and the
  // matrix typed, its changed rows marked and each wrong entry marked with
  // its right value.
  function drawCheckStep(event) {
    const operations = event.operations.concat(event.rows.map((r) => r.likely).filter((o) => o));
    const lines = event.lines.map((line) => {
      const operation = operations.find((o) => line.endsWith(o.text));
      if (!operation) return paragraph(line.trim());
      const p = paragraph(line.trim().slice(0, line.trim().length - operation.text.length));
      const notation = document.createElement('span');
      notation.className = 'notation';
      notation.textContent = operation.notation;
      p.append(notation);
      return p;
    });
    const changed = new Set(event.rows.map((r) => r.row));
    for (const o of event.operations) {
      changed.add(o.row);
      if (o.kind === 'exchange') changed.add(o.other_row);
    }
    const verdict = paragraph(event.text, 'verdict');
    const parts = [verdict].concat(lines);
    parts.push(matrixPlace(event.matrix, {
      caption: event.text,
      changed: [...changed],
      wrong: event.rows.flatMap((r) => r.entries),
    }));
    const element = block('check ' + event.verdict, parts);
    element.dataset.testid = 'check-step';
    return element;
  }

  // A step: its sentence, its notation, the mark of a step that the console
  // shows only with --all-steps, and a place for the matrix after it, which
  // is drawn from the step's bytes while it is near the visible part.
  function drawStep(event) {
    page.run.steps += 1;
    const parts = [];
    if (!event.console && !page.run.silentNoted) {
      page.run.silentNoted = true;
      parts.push(paragraph(page.texts.silent_note, 'silent-note'));
    }
    const sentence = paragraph(event.text);
    if (!event.console) {
      const mark = document.createElement('span');
      mark.className = 'silent-mark';
      mark.textContent = ' ' + page.texts.silent_mark;
      mark.title = page.texts.silent_note;
      sentence.append(mark);
    }
    parts.push(sentence);
    const notation = paragraph(event.notation, 'notation');
    notation.dataset.testid = 'notation';
    parts.push(notation);
    parts.push(slotFor(event.rows, event.fractions, {
      bytes: event.bytes.subarray(event.matrixAt, event.matrixEnd),
      changed: event.kind === 'exchange' ? [event.row, event.other_row] : [event.row],
      pivotRow: event.pivot_row || event.row,
      rule: page.ruleAfter(event.rows, event.columns),
      caption: event.text,
    }));
    const element = block(event.console ? '' : 'silent', parts);
    element.dataset.testid = 'step';
    return element;
  }

  // A matrix of an event: drawn at once where it is small, else in a slot
  // like a step's.
  function matrixPlace(matrix, options) {
    const rows = matrix.length;
    const columns = (matrix[0] || []).length;
    if (rows * columns <= FRAME_CELLS) return page.matrixTable(matrix, options);
    return slotFor(rows, matrix.some((row) => row.some((e) => e.includes('/'))),
      Object.assign({ matrix, rule: page.ruleAfter(rows, columns) }, options));
  }

  // A place for a matrix, as high as it will be, which is drawn while it is
  // near the visible part of the page. `source` has the matrix, or its JSON
  // text as `bytes`, and the options of matrixTable.
  function slotFor(rows, fractions, source) {
    const slot = document.createElement('div');
    slot.className = 'slot';
    slot.style.height = (rows * (fractions ? 2.6 : 1.6) + 0.6) + 'em';
    slot.source = source;
    slots.observe(slot);
    return slot;
  }

  // Draws a slot's matrix as it nears the visible part of the page, a band
  // of rows a frame, and lets it go again when it is far away, keeping its
  // height.
  const slotsToFill = new Set();
  let filling = false;
  const slots = new IntersectionObserver((entries) => {
    for (const entry of entries) {
      const slot = entry.target;
      if (entry.isIntersecting) {
        if (!slot.firstChild || slot.drawing) slotsToFill.add(slot);
      } else {
        slotsToFill.delete(slot);
        if (slot.firstChild) {
          if (!slot.drawing) slot.style.height = slot.offsetHeight + 'px';
          slot.drawing = null;
          slot.replaceChildren();
        }
      }
    }
    if (slotsToFill.size > 0 && !filling) {
      filling = true;
      requestAnimationFrame(fillSlots);
    }
  }, { rootMargin: '600px 0px' });

  const decoder = new TextDecoder();
  function fillSlots() {
    let cells = 0;
    for (const slot of slotsToFill) {
      if (cells >= FRAME_CELLS) break;
      if (!slot.isConnected || (slot.firstChild && !slot.drawing)) {
        slotsToFill.delete(slot);
        continue;
      }
      if (!slot.drawing) {
        const source = slot.source;
        const matrix = source.matrix || JSON.parse(decoder.decode(source.bytes));
        const table = page.tableShell(matrix, source);
        slot.drawing = { matrix, table: table.table, next: 0 };
        slot.append(table.holder);
      }
      const drawing = slot.drawing;
      const columns = Math.max(1, (drawing.matrix[0] || []).length);
      const end = Math.min(drawing.matrix.length,
        drawing.next + Math.max(1, Math.floor((FRAME_CELLS - cells) / columns)));
      page.appendRows(drawing.table, drawing.matrix, slot.source, drawing.next, end);
      cells += (end - drawing.next) * columns;
      drawing.next = end;
      if (end === drawing.matrix.length) {
        slot.drawing = null;
        slot.style.height = '';
        slotsToFill.delete(slot);
      }
    }
    filling = slotsToFill.size > 0;
    if (filling) requestAnimationFrame(fillSlots);
  }

  // "x1 = 2 - 2*x2" as mathematics: x₁ = 2 − 2x₂, fractions stacked; a free

  Object.assign(page, { paragraph, block, drawEvent, drawStep });
})(MatcalcPage);
