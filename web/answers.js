// The answers as written in class: a basis as columns, named as the
// console names them, and a solution in vector form with its free unknowns
// as parameters.
'use strict';

(function (page) {
  // The elements of page.js that drawings are made of.
  const line = (...args) => page.line(...args);
  const paragraph = (...args) => page.paragraph(...args);
  const math = () => page.resultWords();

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

  Object.assign(page, { drawBasis, drawVectorForm });
})(MatcalcPage);
