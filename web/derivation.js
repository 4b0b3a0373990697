// The eigenvalue work drawn as the documents write it: the determinant's
// expansion, the characteristic polynomial and its checks, the search for
// rational roots, the Horner schemes, the factors of what has no rational
// root, a factor without rational roots, the shift of A - value*I and the
// verdict.
'use strict';

(function (page) {
  // The elements of page.js that drawings are made of.
  const line = (...args) => page.line(...args);
  const inline = (...args) => page.inline(...args);
  const paragraph = (...args) => page.paragraph(...args);
  const heading = (...args) => page.heading(...args);

  // The documents' words of the eigenvalue work.
  function words() {
    return page.texts.eigen || {};
  }

  // An eigenvalue exercise's verdict for the status line, in a few words:
  // "nincs racionális sajátértéke; a valós számok felett nem, a komplex
  // számok felett diagonalizálható". `noRationalRoot` is the run's message
  // that the polynomial has no rational root, if it had one.
  function verdictSummary(event, noRationalRoot) {
    const small = (text) => text.charAt(0).toLowerCase() + text.slice(1);
    const parts = noRationalRoot ? [small(noRationalRoot)] : [];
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
  // The expansion's first line is a heading where `top`, the work a stage
  // of its own.
  function drawWork(work, lead, top = false) {
    const bars = page.polynomialTable(work.matrix, true);
    if (work.kind === 'single') return [line([lead, page.polynomialMath(work.value)], 'math')];
    const [a, b] = work.matrix;
    if (work.kind === 'two-by-two') {
      return [line([lead, bars, ' = ', factor(a[0]), factor(b[1]), ' \u2212 ', factor(a[1]), factor(b[0]),
        ' = ', page.polynomialMath(work.value)], 'math')];
    }
    const along = words().expansion + ' ' + page.ordinal(work.line) + ' ' +
      (work.along === 'row' ? words().along_row : words().along_column);
    const parts = [top ? heading(along) : line([along + ':'], 'emphasis')];
    const terms = [lead, bars, ' ='];
    const values = [lead, page.polynomialTable(work.matrix, true), ' ='];
    // A term's sign stays on the line of its term: no line ends in "= +".
    const signed = (sign, entry) => {
      const group = document.createElement('span');
      group.className = 'glued';
      group.append(sign, factor(entry), '\u00b7');
      return group;
    };
    for (const term of work.terms) {
      const sign = term.sign > 0 ? '+ ' : '\u2212 ';
      terms.push(' ', signed(sign, term.entry), page.polynomialTable(term.minor.matrix, true));
      values.push(' ', signed(sign, term.entry), factor(term.minor.value));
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
    // The heading names the scheme; the caption names the table for a
    // reader that goes by tables.
    const caption = document.createElement('caption');
    caption.className = 'sr-only';
    caption.textContent = words().horner + ', t = ' + event.root.replace('-', '\u2212');
    table.append(caption, top, bottom);
    const product = event.lines[event.lines.length - 1];
    const equals = product.indexOf(' = ');
    return [heading([words().horner + ', t = ', page.polynomialMath(event.root)]), table,
      line([product.slice(0, equals) + ' = ', page.productMath(product.slice(equals + 3))], 'math')];
  }

  // What the quadratics of paired roots left, as the product of its
  // factors: the step a student checks by multiplying out.
  function drawFactorStep(event) {
    const equals = event.text.indexOf(' = ');
    return [heading(page.word('stage-factors')),
      line([event.words + ': ', page.polynomialMath(event.text.slice(0, equals)), ' = ',
        page.productMath(event.text.slice(equals + 3))], 'math')];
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
        // Distinct roots that round alike are said so after the last of them.
        for (const run of event.alike || []) values[run.first + run.count - 1] += ' (' + run.words + ')';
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

  Object.assign(page, {
    eigenWords: words, verdictSummary, shiftMath, drawWork, power, drawPolynomial, drawRootSearch, drawHorner,
    drawFactorStep, drawLeftover, drawVerdict,
  });
})(MatcalcPage);
