// The page: a button for each command, a box for each matrix it asks for,
// each line checked by the core's own row reader as it is typed, the run in
// a worker, its steps drawn from the JSON view as they come and the console
// text beside them. Everything the page shows of the user's data is written
// as text (textContent, value), never parsed as HTML.
//
// Its scripts are classic scripts, so that the page opens from disk; each
// keeps its own names in a function of its own and puts what the others use
// on this one object, which also holds what they share of the page's state.
'use strict';

const MatcalcPage = {
  core: null, // the page's own instance: row checks and the menu
  commands: [], // the core's catalogue of commands
  texts: { titles: {} }, // the core's words around the menu and the steps
  current: null, // the chosen command
  run: null, // the run under way or last finished
  nextId: 1, // of the next request to a worker

  $(id) {
    return document.getElementById(id);
  },

  // The page's word `key` from the core, each {name} in it replaced by
  // values[name]: word('status-done', { steps: 8 }) is "Kész: 8 lépés".
  word(key, values) {
    const text = (MatcalcPage.texts.page || {})[key] || '';
    return text.replace(/\{(\w+)\}/g, (all, name) => (values && name in values ? String(values[name]) : all));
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
