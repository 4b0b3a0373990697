// The matrices of a run in the page: every kept matrix is there, named, from
// the start, as high as it will be; a run of up to DRAW_WHOLE_CELLS cells is
// drawn whole, a band of rows a frame, and a bigger one has each step's
// cells drawn while it is near the visible part of the page (or all of them
// before printing), and given back when far from it. The end of the page
// stays in view, where the reader went there, while they are drawn.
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

  // The matrices of the run under way: set afresh for each run (startSlots)
  // and written here alone. Each slot keeps the record of its own run.
  function newBatch() {
    return {
      cells: 0, // the cells of every matrix placed so far
      undrawn: 0, // the slots whose cells are not drawn
      keepAll: false, // drawn for a print: no slot gives its cells back
    };
  }
  let batch = newBatch();

  // A new run's matrices, or none once the results are cleared.
  function startSlots() {
    batch = newBatch();
  }

  // A matrix of an event: drawn at once where it is small, else in a slot
  // like a step's that is filled whatever the view. `options` are those of
  // matrixTable, its rule too.
  function matrixPlace(matrix, options) {
    const rows = matrix.length;
    const columns = (matrix[0] || []).length;
    if (rows * columns <= FRAME_CELLS) {
      batch.cells += rows * columns;
      return page.matrixTable(matrix, options);
    }
    return slotFor(rows, columns, matrix.some((row) => row.some((e) =>
      (typeof e === 'string' ? e : e.rational + e.sqrt).includes('/'))),
      Object.assign({ matrix }, options), true);
  }

  // A matrix in its brackets, named, whose cells are drawn a band of rows a
  // frame: at once where `always`, else while it is near the visible part
  // of the page, and every one once a small run has ended (drawWhole).
  // Until then it is as high as it will be. `source` has the matrix, or its
  // JSON text as `bytes`, and the options of matrixTable.
  function slotFor(rows, columns, fractions, source, always) {
    const run = batch;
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
    noteUndrawn(fill.run);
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
    pinToBottom();
    noteUndrawn(batch);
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
  // releaseAll; calls `progress(left)` after each frame, with the number of
  // matrices still to draw, while the run is the page's.
  function drawAll(progress) {
    const run = batch;
    run.keepAll = true;
    for (const slot of document.querySelectorAll('#steps .slot')) {
      if (!slot.fill.done) queue(slot, wholeQueue);
    }
    const watch = () => {
      if (batch !== run) return;
      progress(run.undrawn);
      if (run.undrawn > 0) requestAnimationFrame(watch);
    };
    watch();
  }

  // Once a run has ended: where its matrices have no more than
  // DRAW_WHOLE_CELLS cells in all, every one is drawn and kept.
  function drawWhole() {
    if (batch.cells > DRAW_WHOLE_CELLS) return;
    for (const slot of document.querySelectorAll('#steps .slot')) {
      slot.fill.always = true;
      if (!slot.fill.done) queue(slot, wholeQueue);
    }
  }

  // Lets go of what drawAll drew that is far from the view.
  function releaseAll() {
    batch.keepAll = false;
    for (const slot of document.querySelectorAll('#steps .slot')) {
      if (!slot.fill.near && !slot.fill.always) letGo(slot);
    }
  }

  // The matrices of the run not drawn yet.
  function undrawnCount() {
    return batch.undrawn;
  }

  // What a print leaves out: the matrices not drawn yet.
  function noteUndrawn(run = batch) {
    const note = page.$('print-note');
    const text = run.undrawn > 0 ? page.word('print-note', { count: run.undrawn }) : '';
    if (note.textContent !== text) note.textContent = text;
  }

  // The end of the page stays in view once the reader went there with End,
  // while matrices above it are drawn and the run goes on; scrolling up
  // lets go.
  let pinned = false;
  let pinnedAt = 0;
  let heightSeen = 0;
  function atBottom() {
    return window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 2;
  }
  function goToBottom() {
    window.scrollTo(0, document.documentElement.scrollHeight);
    pinnedAt = window.scrollY;
    heightSeen = document.documentElement.scrollHeight;
  }
  function pinToBottom() {
    if (pinned && !atBottom()) goToBottom();
  }
  function watchScrolling() {
    window.addEventListener('keydown', (event) => {
      if (event.key !== 'End' || event.defaultPrevented || event.altKey || event.shiftKey || event.metaKey ||
        event.target.closest('textarea, input, select, pre, [contenteditable]')) return;
      // The browser's own End glides to the end. A matrix filled on the way
      // changes the height of the page, and the browser, keeping what was in
      // view in its place, may set the view back to where the glide had been
      // a few frames before: on a long run's page it stopped partway down.
      // Going there at once leaves nothing to race.
      event.preventDefault();
      pinned = true;
      goToBottom();
    });
    // The view moving up lets go only where the page did not get shorter: a
    // matrix above that is drawn smaller than its place moves the view up
    // by itself.
    window.addEventListener('scroll', () => {
      const height = document.documentElement.scrollHeight;
      const shorter = height < heightSeen;
      heightSeen = height;
      if (!pinned) return;
      if (window.scrollY < pinnedAt - 2 && !shorter) pinned = false;
      else pinnedAt = window.scrollY;
    }, { passive: true });
  }

  Object.assign(page, {
    startSlots, matrixPlace, slotFor, drawWhole, drawAll, releaseAll, undrawnCount, noteUndrawn, pinToBottom,
    watchScrolling,
  });
})(MatcalcPage);
