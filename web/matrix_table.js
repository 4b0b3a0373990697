// Matrices as tables in brackets, each cell a number read out as words by a
// screen reader, with the changed row, the pivot, a wrong entry and the rule
// of [A | b], [A | I] or [T | I] marked.
'use strict';

(function (page) {
  // The numbers of math.js, looked up when they are called.
  const isZeroEntry = (...args) => page.isZeroEntry(...args);
  const quadraticMath = (...args) => page.quadraticMath(...args);
  const numberParts = (...args) => page.numberParts(...args);
  const spokenNumber = (...args) => page.spokenNumber(...args);

  // A number's cell, named by the words a screen reader says for it.
  function numberCell(text) {
    if (typeof text !== 'string') {
      const cell = document.createElement('td');
      cell.append(quadraticMath(text));
      return cell;
    }
    const cell = document.createElement('td');
    const number = numberParts(text);
    if (number.spoken !== null) cell.setAttribute('aria-label', number.spoken);
    cell.append(...number.shown);
    return cell;
  }

  // The matrix as a table. options: `caption`, what a screen reader hears
  // of the table (a step's changed rows and pivot), or `labelledBy`, the id
  // of the heading that names it; rows counted from 1 in `changed` carry an
  // arrow and a colour, the pivot, the leading entry of row `pivotRow`, a
  // frame and bold type; `rule` columns stand left of a vertical rule.
  function matrixTable(matrix, options) {
    const frame = tableFrame(options);
    sizeColumns(frame.table, matrix, options);
    appendRows(frame.table, matrix, options, 0, matrix.length);
    return frame.holder;
  }

  // An empty table in its brackets, with its caption or name: a step's
  // matrix is there, named, before its cells are drawn.
  function tableFrame(options) {
    const holder = document.createElement('div');
    holder.className = 'matrix';
    const table = document.createElement('table');
    if (options.caption) {
      const caption = document.createElement('caption');
      caption.className = 'sr-only';
      caption.textContent = options.caption;
      table.append(caption);
    } else if (options.labelledBy) {
      table.setAttribute('aria-labelledby', options.labelledBy);
    }
    // Brackets drawn around the table: bars would read as a determinant.
    const brackets = document.createElement('div');
    brackets.className = 'brackets';
    brackets.append(table);
    holder.append(brackets);
    return { holder, table };
  }

  // The columns' widths are set from their longest entry, in the digits'
  // width of the monospace type (a fraction's at its 0.9em), so that
  // appending rows never makes the browser measure the earlier ones again.
  function sizeColumns(table, matrix, options) {
    const widths = columnWidths(matrix, options.wrong || []);
    const columns = document.createElement('colgroup');
    columns.append(document.createElement('col'));
    let total = 0;
    for (const width of widths) {
      const column = document.createElement('col');
      column.style.width = 'calc(' + width + 'ch + 1rem)';
      columns.append(column);
      total += width;
    }
    table.append(columns);
    table.style.width = 'calc(' + total + 'ch + ' + widths.length + 'rem)';
  }

  // Takes the cells out of a table, keeping its caption.
  function emptyTable(table) {
    table.replaceChildren(...table.querySelectorAll(':scope > caption'));
    table.style.width = '';
  }

  // What a screen reader hears of a step's matrix: what a sighted student
  // sees marked, "változott: 2. sor; vezérelem: 1. sor, 1. oszlop".
  function stepCaption(changed, pivotRow, pivotColumn) {
    const rows = [...new Set(changed)].sort((a, b) => a - b);
    const parts = [];
    if (rows.length > 0) parts.push('változott: ' + rows.map((r) => r + '.').join(' és ') + ' sor');
    if (pivotRow > 0 && pivotColumn > 0) parts.push('vezérelem: ' + pivotRow + '. sor, ' + pivotColumn + '. oszlop');
    return parts.join('; ');
  }

  // The width of each column, in digits: a fraction takes its longer part
  // at 0.9 of the type's size, and a sign one digit.
  // A wrong entry's column also holds its right value, an arrow before it.
  function columnWidths(matrix, wrong) {
    const widths = (matrix[0] || []).map(() => 1);
    const widthOf = (entry) => {
      // A number of a field: its two parts, a sign between and the root.
      if (typeof entry !== 'string') {
        if (entry.sqrt === '0') return widthOf(entry.rational);
        const size = entry.sqrt.replace(/^-/, '');
        const under = entry.of.replace(/^-/, '');
        const radical = (size === '1' ? 0 : widthOf(size)) + (entry.of.startsWith('-') ? 1 : 0) +
          (under === '1' ? 0 : 1 + under.length);
        return entry.rational === '0' ? radical + (entry.sqrt.startsWith('-') ? 1 : 0)
          : widthOf(entry.rational) + 3 + radical;
      }
      const slash = entry.indexOf('/');
      const sign = entry.startsWith('-') ? 1 : 0;
      return slash < 0 ? entry.length : sign + 0.9 * Math.max(slash - sign, entry.length - slash - 1);
    };
    for (const row of matrix) {
      row.forEach((entry, j) => {
        widths[j] = Math.max(widths[j], widthOf(entry));
      });
    }
    for (const w of wrong) {
      const j = w.column - 1;
      widths[j] = Math.max(widths[j], widthOf(matrix[w.row - 1][j]) + 2 + widthOf(w.expected));
    }
    return widths.map((w) => Math.ceil(w * 10) / 10);
  }

  // Marks a wrong entry's cell, with an arrow to its right value.
  function markWrong(cell, entry, expected) {
    cell.classList.add('wrong');
    const right = document.createElement('span');
    right.className = 'right-value';
    right.append('\u2192', ...numberParts(expected).shown);
    cell.append(right);
    cell.setAttribute('aria-label', spokenNumber(entry) + ', hibás elem, helyesen ' + spokenNumber(expected));
  }

  // Appends rows [from, to) of the matrix to its table.
  function appendRows(table, matrix, options, from, to) {
    const changed = options.changed || [];
    const rule = options.rule || 0;
    const rows = document.createDocumentFragment();
    for (let i = from; i < to; ++i) {
      const row = matrix[i];
      const tr = document.createElement('tr');
      const mark = document.createElement('th');
      mark.className = 'mark';
      mark.setAttribute('aria-hidden', 'true');
      if (changed.includes(i + 1)) {
        tr.className = 'changed';
        mark.textContent = '\u2192';
      }
      tr.append(mark);
      const pivot = i + 1 === options.pivotRow ? row.findIndex((e) => !isZeroEntry(e)) : -1;
      row.forEach((entry, j) => {
        const cell = numberCell(entry);
        const wrong = (options.wrong || []).find((w) => w.row === i + 1 && w.column === j + 1);
        if (wrong) markWrong(cell, entry, wrong.expected);
        if (j === pivot) cell.classList.add('pivot');
        if (rule > 0 && j === rule) cell.classList.add('rule');
        tr.append(cell);
      });
      rows.append(tr);
    }
    table.append(rows);
  }

  // The number of columns left of the rule of [A | b], [A | I] or [T | I] of
  // a matrix of this size; 0 for none. `widened`: the run is at a matrix
  // widened by I; `augmented`: its command's matrices are [A | b].
  function ruleAfter(rows, columns, widened, augmented) {
    if (widened && columns === 2 * rows) return rows;
    if (augmented && columns >= 2) return columns - 1;
    return 0;
  }

  Object.assign(page, { matrixTable, tableFrame, sizeColumns, emptyTable, stepCaption, appendRows, ruleAfter });
})(MatcalcPage);
