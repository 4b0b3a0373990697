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
      case 'characteristic-polynomial':
        return block('heading', [paragraph(event.heading), paragraph(event.text)]);
      case 'factorization':
        return block('note', [paragraph(event.text)]);
      case 'eigenvalue':
        return block('heading', [paragraph(event.text), paragraph(event.label)]);
      case 'diagonalization': {
        const parts = [paragraph(event.text)];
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
