// Printing a run: the "Nyomtatás" button draws every kept matrix first and
// then prints; a print begun otherwise (Ctrl+P) prints what is drawn and
// says in print how many matrices it leaves out.
'use strict';

(function (page) {
  const $ = page.$;

  let printing = null; // the run being drawn for the print

  function printSteps() {
    const run = page.run;
    if (!run || !run.done || printing === run) return;
    printing = run;
    const total = run.undrawn;
    // Said at the start and at every tenth part, not every frame: the
    // status is read out.
    let said = -1;
    page.drawAll(run, (undrawn) => {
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
        window.print();
      }));
    });
  }

  // What a print leaves out: the matrices not drawn yet.
  function noteUndrawn(run) {
    const note = $('print-note');
    const text = run.undrawn > 0 ? page.word('print-note', { count: run.undrawn }) : '';
    if (note.textContent !== text) note.textContent = text;
  }

  function watchPrinting() {
    $('print').addEventListener('click', printSteps);
    window.addEventListener('beforeprint', () => {
      if (page.run) noteUndrawn(page.run);
    });
    window.addEventListener('afterprint', () => {
      if (printing && printing === page.run) page.releaseAll(printing);
      printing = null;
    });
  }

  Object.assign(page, { noteUndrawn, watchPrinting });
})(MatcalcPage);
