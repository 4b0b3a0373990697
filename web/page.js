// The page: a button for each command, a box for each matrix it asks for,
// each line checked by the core's own row reader as it is typed, the run in
// a worker, its steps drawn from the JSON view as they come and the console
// text beside them. Everything the page shows of the user's data is written
// as text (textContent, value), never parsed as HTML.
//
// Its scripts are classic scripts, so that the page opens from disk; each
// keeps its own names in a function of its own and puts what the others use
// on this one object. They load in this order (index.html), and a script
// calls only the scripts before it; where one must tell a later one
// something, it takes a callback or returns a value:
//
//   page.js         this object: the state below, the core's words, the
//                   status line, the elements every drawing is made of
//   bridge.js       the core's instance and its workers, request ids
//   math.js         numbers, polynomials and notations as mathematics
//   matrix_table.js a matrix as a table in brackets
//   slots.js        the run's matrices drawn near the view; the end of the
//                   page kept in view
//   derivation.js   the eigenvalue work
//   answers.js      bases and solutions as written in class
//   downloads.js    the downloads and the LaTeX of one block
//   steps.js        a run's events drawn; the way to its result
//   run.js          a run: its worker, its output drawn a frame at a time
//   exercise.js     the commands, the boxes, what is kept and the link
//   print.js        printing a run
//   app.js          the start: the core loaded, the buttons wired
//
// The fields below are the state the scripts share; each is written by the
// script named beside it alone, the others read it. What a script keeps to
// itself (a run's drawing in steps.js, its matrices in slots.js, the boxes
// in exercise.js) stays in its own function.
'use strict';

const MatcalcPage = {
  core: null, // page.js (takeCore): the page's own instance, for row checks and the menu
  commands: [], // page.js (takeCore): the core's catalogue of commands
  texts: { titles: {} }, // page.js (takeCore): the core's words around the menu and the steps
  routes: [], // page.js (takeCore): the core's routes of the elimination, {name, words}
  current: null, // exercise.js: the chosen command, one of `commands`
  run: null, // run.js: the run under way or last finished (its fields in run.js's newRun)

  $(id) {
    return document.getElementById(id);
  },

  // Takes in the core's instance and what it says of itself: its commands,
  // its words and its routes.
  takeCore(instance) {
    MatcalcPage.core = instance;
    MatcalcPage.commands = JSON.parse(instance.ccall('matcalc_commands', 'string', [], []));
    MatcalcPage.texts = JSON.parse(instance.ccall('matcalc_texts', 'string', [], []));
    MatcalcPage.routes = JSON.parse(instance.ccall('matcalc_routes', 'string', [], []));
  },

  // The page's word `key` from the core, each {name} in it replaced by
  // values[name]: word('status-done', { steps: 8 }) is "Kész: 8 lépés".
  word(key, values) {
    const text = (MatcalcPage.texts.page || {})[key] || '';
    return text.replace(/\{(\w+)\}/g, (all, name) => (values && name in values ? String(values[name]) : all));
  },

  // The documents' words around the results.
  resultWords() {
    return MatcalcPage.texts.math || {};
  },

  // The words of a failure as a worker reports it: the core's own text, or
  // the key of a page word for what failed outside the core, with its detail.
  failureText(message) {
    if (message.word) return MatcalcPage.word(message.word, { detail: message.detail || '' });
    return String(message.text || '').replace(/\n$/, '');
  },

  // The one line that says what happened; the only part of the page that a
  // screen reader announces. `action`, where given, is a button after the
  // words, {label, testid, run}, which goes with the next status.
  setStatus(text, action) {
    const status = MatcalcPage.$('status');
    status.textContent = text;
    if (action) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'status-action';
      button.dataset.testid = action.testid;
      button.textContent = action.label;
      button.addEventListener('click', action.run);
      status.append(' ', button);
    }
  },
};

// The elements that the drawings of a run are made of.
(function (page) {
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

  // The heading of a step, a stage or a result: what a screen reader's
  // user jumps by. `parts` are text or elements.
  let headings = 0;
  function heading(parts, className) {
    const h = document.createElement('h3');
    h.id = 'step-heading-' + ++headings;
    if (className) h.className = className;
    h.append(...[].concat(parts));
    return h;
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

  Object.assign(page, { paragraph, block, heading, line, inline });
})(MatcalcPage);
