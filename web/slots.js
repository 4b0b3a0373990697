// The matrices of a run in the page: every kept matrix is there, named, from
// the start, as high as it will be; a run of up to DRAW_WHOLE_CELLS cells is
// drawn whole, a band of rows a frame, and a bigger one has each step's
// cells drawn while it is near the visible part of the page (or all of them
// before printing), and given back when far from it.
'use strict';

(function (page) {
  // The matrix cells that a frame draws at most: a bigger matrix is drawn a
  // band of rows a frame. Laying out a 60x60 table of long fractions takes a
  // few hundred milliseconds at once; 400 cells of 32-digit fractions took a
  // frame of 110-120 ms on a busy two-core machine, 200 took 80-90 and 100
  // took 60-75.
  const FRAME_CELLS = 100;
  // A run whose matrices have this many cells in all is drawn whole; of a
  // bigger one, every matrix that is not a step (the input, the stages,
  // the result), and the steps near the view.
  const DRAW_WHOLE_CELLS = 20000;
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

  Object.assign(page, { matrixPlace, slotFor, drawWhole, drawAll, releaseAll });
})(MatcalcPage);
