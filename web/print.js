// Printing a run: the "Nyomtatás" button draws every kept matrix first and
// then prints; a print begun otherwise (Ctrl+P) prints what is drawn and
// says in print how many matrices it leaves out. Either way a matrix wider
// than the printed page is set smaller on its own, and one too wide even at
// the smallest size is printed in blocks of columns.
'use strict';

(function (page) {
  const $ = page.$;

  let printing = null; // the run being drawn for the print

  // The widest matrix that prints at its size, in CSS pixels: A4 less the
  // page's margins and a step's own; Letter is wider.
  const PRINT_WIDTH = 620;
  // The smallest size a wide matrix is set at, before its columns part.
  const FLOOR = 0.6;

  // Sets each drawn matrix wider than the page smaller, down to FLOOR, and
  // past it prints its columns in blocks under each other.
  function fitForPrint() {
    unfit();
    for (const holder of document.querySelectorAll('#steps .matrix')) {
      const brackets = holder.querySelector(':scope > .brackets');
      const table = brackets && brackets.querySelector('table');
      if (!table || table.rows.length === 0) continue;
      const width = brackets.getBoundingClientRect().width;
      if (width <= PRINT_WIDTH) continue;
      holder.style.setProperty('--print-scale', String(Math.max(PRINT_WIDTH / width, FLOOR)));
      holder.classList.add('print-fit');
      if (PRINT_WIDTH / width < FLOOR) splitColumns(holder, table, PRINT_WIDTH / FLOOR - (width - table.offsetWidth));
    }
  }

  // The table's columns in blocks of at most `limit` pixels, each a copy of
  // the table with those columns only (the rule of [A | I] where it falls,
  // the arrows of changed rows in the first), under a line that says which
  // columns it holds.
  function splitColumns(holder, table, limit) {
    const widths = [...table.rows[0].cells].slice(1).map((cell) => cell.getBoundingClientRect().width);
    // As few blocks as fit, about equally wide: 24 columns as 12 and 12,
    // never 23 and 1.
    const target = widths.reduce((a, b) => a + b, 0) / Math.ceil(widths.reduce((a, b) => a + b, 0) / limit);
    const blocks = [];
    let from = 0;
    let sum = 0;
    widths.forEach((w, j) => {
      if (j > from && (sum + w > limit || sum + w / 2 > target)) {
        blocks.push([from, j]);
        from = j;
        sum = 0;
      }
      sum += w;
    });
    blocks.push([from, widths.length]);
    const printed = document.createElement('div');
    printed.className = 'print-blocks';
    printed.setAttribute('aria-hidden', 'true');
    for (const [start, end] of blocks) {
      const label = document.createElement('p');
      label.className = 'print-columns';
      label.textContent = end === start + 1 ? page.word('print-column', { column: end })
        : page.word('print-columns', { from: start + 1, to: end });
      const copy = table.cloneNode(true);
      copy.removeAttribute('aria-labelledby');
      for (const caption of copy.querySelectorAll('caption')) caption.remove();
      for (const row of [...copy.querySelectorAll('colgroup'), ...copy.rows]) {
        const parts = [...row.children];
        parts.forEach((part, k) => {
          if (k > 0 && (k - 1 < start || k - 1 >= end)) part.remove();
        });
        if (start > 0 && row.cells && row.cells[0].tagName === 'TH') row.cells[0].textContent = '';
      }
      copy.style.width = 'auto';
      copy.style.tableLayout = 'auto';
      const brackets = document.createElement('div');
      brackets.className = 'brackets';
      brackets.append(copy);
      printed.append(label, brackets);
    }
    holder.append(printed);
    holder.classList.add('print-split');
  }

  // Takes back what fitForPrint did.
  function unfit() {
    for (const blocks of document.querySelectorAll('#steps .print-blocks')) blocks.remove();
    for (const holder of document.querySelectorAll('#steps .matrix.print-fit')) {
      holder.classList.remove('print-fit', 'print-split');
      holder.style.removeProperty('--print-scale');
    }
  }

  function printSteps() {
    const run = page.run;
    if (!run || !run.done || printing === run) return;
    printing = run;
    const total = page.undrawnCount();
    // Said at the start and at every tenth part, not every frame: the
    // status is read out.
    let said = -1;
    page.drawAll((undrawn) => {
      const tenths = Math.floor((10 * (total - undrawn)) / Math.max(1, total));
      if (undrawn > 0 && tenths !== said) {
        said = tenths;
        page.setStatus(page.word('status-print-drawing', { drawn: total - undrawn, total }));
      }
      if (undrawn > 0) return;
      page.setStatus(page.word('status-print-ready'));
      // Printed once the last rows are laid out.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        if (page.run !== run) return;
        fitForPrint();
        window.print();
      }));
    });
  }

  function watchPrinting() {
    $('print').addEventListener('click', printSteps);
    window.addEventListener('beforeprint', () => {
      if (page.run) page.noteUndrawn();
      if (!printing) fitForPrint();
    });
    window.addEventListener('afterprint', () => {
      if (printing && printing === page.run) page.releaseAll();
      printing = null;
      unfit();
    });
  }

  Object.assign(page, { watchPrinting, fitForPrint });
})(MatcalcPage);
