// Numbers, unknowns and polynomials as mathematics: fractions stacked and
// read out as words by a screen reader, radicals, the notation of a step;
// matrices are tables of their own (matrix_table.js).
'use strict';

(function (page) {
  // unknown is "x₂ szabadon választható".
  function unknownLine(unknown) {
    const line = document.createElement('p');
    line.className = 'math';
    const p = document.createElement('span');
    line.append(p);
    p.append(unknownName(unknown.name));
    if (unknown.free) {
      p.append(' szabadon választható');
      spoken(p, unknown.name + ' szabadon választható');
      return line;
    }
    p.append(' = ');
    let first = true;
    if (!/^-?0(\/|$)/.test(unknown.constant)) {
      appendSigned(p, unknown.constant, true);
      first = false;
    }
    for (const term of unknown.coefficients) {
      const magnitude = appendSigned(p, term.coefficient, first, true);
      if (magnitude !== '1') p.append(mathNumber(magnitude));
      p.append(unknownName(term.unknown));
      first = false;
    }
    if (first) p.append('0');
    spoken(p, spokenUnknown(unknown));
    return line;
  }

  // "x1 egyenlő 2 mínusz 2 x2".
  function spokenUnknown(unknown) {
    const terms = [];
    if (!/^-?0(\/|$)/.test(unknown.constant)) terms.push(unknown.constant);
    for (const term of unknown.coefficients) {
      const c = term.coefficient;
      const magnitude = c.replace(/^-/, '');
      terms.push((c.startsWith('-') ? '-' : '') + (magnitude === '1' ? '' : magnitude + ' ') + term.unknown);
    }
    if (terms.length === 0) terms.push('0');
    const said = terms.map((t, k) => {
      const negative = t.startsWith('-');
      const body = spokenTerm(negative ? t.slice(1) : t);
      if (k === 0) return (negative ? 'mínusz ' : '') + body;
      return (negative ? 'mínusz ' : 'plusz ') + body;
    });
    return unknown.name + ' egyenlő ' + said.join(' ');
  }

  // A formula shown in signs and heard in words: a screen reader says the
  // element's name and not its parts, which read badly one by one
  // (superscripts, stacked fractions, arrows).
  // REQUIRES: the element holds everything it shows.
  function spoken(element, words) {
    const shown = document.createElement('span');
    shown.setAttribute('aria-hidden', 'true');
    shown.append(...element.childNodes);
    element.append(shown);
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', words);
    return element;
  }

  // "a 2.", "az 5.", "az 1.": the ordinal with its article, as the number
  // is read (egy, öt, ötven, ötszáz and ezer, egymillió take "az").
  function ordinal(index) {
    const text = String(index);
    const az = text.startsWith('5') || (text.startsWith('1') && text.length % 3 === 1);
    return (az ? 'az ' : 'a ') + text + '.';
  }

  // A number or an unknown of a term: "1 per 2", "x2", "3 t".
  function spokenTerm(text) {
    return text.split(' ').map((word) => (/^-?\d/.test(word) ? spokenNumber(word) : word)).join(' ');
  }

  // A polynomial as the console writes it, in words: "t négyzet mínusz 4 t
  // plusz 3", "t a 4. hatványon".
  function spokenPolynomial(text) {
    return text.split(/ ([+-]) /).map((part, k) => {
      if (k % 2 === 1) return part === '-' ? 'mínusz' : 'plusz';
      const negative = part.startsWith('-');
      const term = negative ? part.slice(1) : part;
      const star = term.indexOf('*');
      const power = star < 0 ? term : term.slice(star + 1);
      let words = '';
      if (!power.startsWith('t')) {
        words = spokenNumber(term);
      } else {
        if (star >= 0) words = spokenNumber(term.slice(0, star)) + ' ';
        // t² and t³ are said as a teacher says them.
        const exponent = power.slice(2);
        words += power.length === 1 ? 't' : exponent === '2' ? 't négyzet' : exponent === '3' ? 't köb'
          : 't ' + ordinal(exponent) + ' hatványon';
      }
      return (negative ? 'mínusz ' : '') + words;
    }).join(' ');
  }

  // A row operation's notation in words: "S 3 helyébe mínusz 1 per 4
  // szorozva S 3 plusz S 1", "S 1 és S 2 cseréje".
  function spokenNotation(text) {
    const rows = text.replace(/[\u2080-\u2089]+/g,
      (digits) => ' ' + [...digits].map((d) => d.charCodeAt(0) - 0x2080).join(''));
    if (rows.includes('\u2194')) return rows.split('\u2194').map((r) => r.trim()).join(' és ') + ' cseréje';
    return rows.replace('\u2190', 'helyébe').replace(/\u00b7/g, ' szorozva ').replace(/ : /g, ' osztva ')
      .replace(/\u2212/g, 'mínusz ').replace(/\+/g, 'plusz').replace(/(\d+)\/(\d+)/g, '$1 per $2')
      .replace(/\s+/g, ' ').trim();
  }

  // A row operation's notation, shown and heard.
  function notationMath(text) {
    const span = document.createElement('span');
    span.textContent = text;
    return spoken(span, spokenNotation(text));
  }

  // Appends the sign of a number: "−" in front of the first term, " − " or
  // " + " between terms; then the number itself unless `signOnly`. Returns
  // the number without its sign.
  function appendSigned(p, text, first, signOnly) {
    const negative = text.startsWith('-');
    const magnitude = negative ? text.slice(1) : text;
    if (first) {
      if (negative) p.append('\u2212');
    } else {
      p.append(negative ? ' \u2212 ' : ' + ');
    }
    if (!signOnly) p.append(mathNumber(magnitude));
    return magnitude;
  }

  function unknownName(name) {
    const span = document.createElement('span');
    const letter = document.createElement('var');
    letter.textContent = name.charAt(0);
    const index = document.createElement('sub');
    index.textContent = name.slice(1);
    span.append(letter, index);
    return span;
  }

  // A number within a formula, a negative one with a true minus sign.
  function mathNumber(text) {
    if (text.startsWith('-')) {
      const signed = mathNumber(text.slice(1));
      signed.prepend('\u2212');
      return signed;
    }
    const span = document.createElement('span');
    const number = numberParts(text);
    if (number.spoken === null) {
      span.append(...number.shown);
      return span;
    }
    const said = document.createElement('span');
    said.className = 'sr-only';
    said.textContent = number.spoken;
    const shown = document.createElement('span');
    shown.setAttribute('aria-hidden', 'true');
    shown.append(...number.shown);
    span.append(said, shown);
    return span;
  }

  // A number as the core's JSON gives it: a string, or a number of a
  // quadratic field ({rational, sqrt, of}) in the work over such a field.
  function anyNumber(x) {
    return typeof x === 'string' ? mathNumber(x) : quadraticMath(x);
  }

  // True for an entry that is 0, a string or a number of a field.
  function isZeroEntry(x) {
    return typeof x === 'string' ? /^-?0(\/|$)/.test(x) : /^-?0(\/|$)/.test(x.rational) && x.sqrt === '0';
  }

  // What a number shows, a fraction stacked, and for a fraction the words
  // that a screen reader says instead of the stacked parts, "mínusz 1 per
  // 2" (digits as they are); null for an integer, which reads as it stands.
  function numberParts(text) {
    const slash = text.indexOf('/');
    // One minus sign on the page, in the cells as in the text: U+2212.
    if (slash < 0) return { shown: [text.replace(/^-/, '\u2212')], spoken: null };
    let numerator = text.slice(0, slash);
    let denominator = text.slice(slash + 1);
    const shown = [];
    let spoken = '';
    if (numerator.startsWith('-')) {
      shown.push('\u2212');
      numerator = numerator.slice(1);
      spoken = 'mínusz ';
    }
    if (denominator.startsWith('-')) {
      denominator = denominator.slice(1);
      spoken += numerator + ' per mínusz ' + denominator;
    } else {
      spoken += numerator + ' per ' + denominator;
    }
    const fraction = document.createElement('span');
    fraction.className = 'fraction';
    const top = document.createElement('span');
    top.textContent = numerator;
    const bottom = document.createElement('span');
    bottom.textContent = text.slice(slash + 1).replace(/^-/, '\u2212');
    fraction.append(top, bottom);
    shown.push(fraction);
    return { shown, spoken };
  }
  // How a screen reader says a number: "mínusz 1 per 2", "mínusz 5".
  // REQUIRES: text is a number as the core writes it.
  function spokenNumber(text) {
    const spoken = numberParts(text).spoken;
    if (spoken !== null) return spoken;
    return text.startsWith('-') ? 'mínusz ' + text.slice(1) : text;
  }

  // The longest polynomial, as the console writes it, that is kept on one
  // line: "t^2 - 3*t + 2" and the like, never wider than a phone.
  const SHORT_POLYNOMIAL = 24;
  function isShortPolynomial(text) {
    return text.length <= SHORT_POLYNOMIAL;
  }

  // A polynomial as the console writes it ("t^2 - 4*t + 3", "-1/2*t",
  // "-3") as mathematics: the unknown in italics, powers raised, fractions
  // stacked, true minus signs, no "*".
  // A sign held to what stands before it.
  function signGlued(text) {
    const sign = document.createElement('span');
    sign.className = 'glued';
    sign.textContent = text;
    return sign;
  }

  function polynomialMath(text) {
    const span = document.createElement('span');
    // A short polynomial ("t − 2", a factor, an entry of t·I − A) is never
    // broken across lines; a long one breaks after its signs.
    span.className = isShortPolynomial(text) ? 'math unbroken' : 'math';
    text.split(/ ([+-]) /).forEach((part, k) => {
      if (k % 2 === 1) {
        // A line breaks after a sign, never before it.
        span.append(signGlued(part === '-' ? ' \u2212' : ' +'), ' ');
        return;
      }
      let term = part;
      if (term.startsWith('-')) {
        span.append('\u2212');
        term = term.slice(1);
      }
      const star = term.indexOf('*');
      const power = star < 0 ? term : term.slice(star + 1);
      if (!power.startsWith('t')) {
        span.append(mathNumber(term));
        return;
      }
      if (star >= 0) span.append(mathNumber(term.slice(0, star)));
      const t = document.createElement('var');
      t.textContent = 't';
      span.append(t);
      if (power.length > 1) {
        const exponent = document.createElement('sup');
        exponent.textContent = power.slice(2);
        span.append(exponent);
      }
    });
    return spoken(span, spokenPolynomial(text));
  }

  // A product as the console writes it, "2*(t - 1/2)*(t - 1)" or "t*(t^2 -
  // 2)", each factor as mathematics, side by side.
  function productMath(text) {
    const span = document.createElement('span');
    span.className = 'math';
    const words = [];
    for (const factor of text.split(/\*(?=\()|(?<=\))\*/)) {
      const inner = factor.startsWith('(') ? factor.slice(1, factor.lastIndexOf(')')) : null;
      if (inner === null) {
        span.append(polynomialMath(factor));
        words.push(spokenPolynomial(factor));
        continue;
      }
      const after = factor.slice(factor.lastIndexOf(')') + 1);
      // A short factor stays on one line with its parentheses and power.
      const group = document.createElement('span');
      if (isShortPolynomial(inner)) group.className = 'unbroken';
      group.append('(', polynomialMath(inner), ')');
      if (after.startsWith('^')) {
        const exponent = document.createElement('sup');
        exponent.textContent = after.slice(1);
        group.append(exponent);
      }
      span.append(group);
      words.push('(' + spokenPolynomial(inner) + ')' +
        (after.startsWith('^') ? ' ' + ordinal(after.slice(1)) + ' hatványon' : ''));
    }
    return spoken(span, words.join(' szorozva '));
  }

  // A matrix of polynomials (t*I - A, a minor) in parentheses, or between
  // bars for a determinant.
  function polynomialTable(rows, bars) {
    const holder = document.createElement('span');
    holder.className = bars ? 'polynomials determinant' : 'polynomials';
    const table = document.createElement('table');
    for (const row of rows) {
      const tr = document.createElement('tr');
      for (const entry of row) {
        const cell = document.createElement('td');
        cell.append(polynomialMath(entry));
        tr.append(cell);
      }
      table.append(tr);
    }
    holder.append(table);
    return spoken(holder, (bars ? 'determináns' : 'mátrix') + ', ' + rows.map((row, i) =>
      ordinal(i + 1) + ' sor: ' + row.map(spokenPolynomial).join(', ')).join('; '));
  }

  // b·√d with its sign in front, as the core's JSON gives a number of a
  // quadratic field ({rational, sqrt, of}): "2√2", "−i", "½i√3" stacked.
  // Returns what it shows and how it is said.
  function radicalParts(b, d) {
    const negative = b.startsWith('-');
    const size = negative ? b.slice(1) : b;
    const imaginary = d.startsWith('-');
    const under = imaginary ? d.slice(1) : d;
    const shown = [];
    const said = [];
    if (negative) {
      shown.push('\u2212');
      said.push('mínusz');
    }
    if (size !== '1') {
      shown.push(...numberParts(size).shown);
      said.push(spokenNumber(size));
    }
    if (imaginary) {
      shown.push('i');
      said.push('i');
    }
    if (under !== '1') {
      const root = document.createElement('span');
      root.className = 'radical';
      root.textContent = under;
      shown.push('\u221a', root);
      said.push('gyök ' + under);
    }
    return { shown, said: said.join(' ') };
  }

  // A number of a quadratic field, {rational, sqrt, of}: "2 + √2", "−i",
  // heard as "2 plusz gyök 2", "mínusz i".
  function quadraticMath(x) {
    const span = document.createElement('span');
    if (x.sqrt === '0') return mathNumber(x.rational);
    const negative = x.sqrt.startsWith('-');
    const parts = [];
    const said = [];
    if (x.rational !== '0') {
      parts.push(...numberParts(x.rational.replace(/^-/, '')).shown);
      if (x.rational.startsWith('-')) parts.unshift('\u2212');
      said.push(spokenNumber(x.rational));
      parts.push(negative ? ' \u2212 ' : ' + ');
      said.push(negative ? 'mínusz' : 'plusz');
    }
    const radical = radicalParts(x.rational === '0' ? x.sqrt : x.sqrt.replace(/^-/, ''), x.of);
    span.append(...parts, ...radical.shown);
    said.push(radical.said);
    return spoken(span, said.join(' '));
  }

  Object.assign(page, {
    radicalParts, quadraticMath, anyNumber, isZeroEntry, numberParts, spokenNumber,
    unknownLine, unknownName, mathNumber, isShortPolynomial, polynomialMath, productMath, polynomialTable,
    notationMath, spoken, ordinal, signGlued,
  });
})(MatcalcPage);
