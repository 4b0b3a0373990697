// The exercise: a button for each command, a box for each matrix it asks
// for, each line checked by the core's own row reader as it is typed, and
// what was typed kept across reloads and in the page's address.
'use strict';

(function (page) {
  const $ = page.$;

  const STORAGE_KEY = 'matcalc-exercise';
  let boxes = []; // {textarea, errors, lines, valid}
  let store = {current: null, boxes: {}, fragment: '', route: ''};  // what is kept across reloads

  function showCommands() {
    const holder = $('commands');
    for (const command of page.commands) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.testid = command.testid;
      button.setAttribute('aria-pressed', 'false');
      const title = document.createElement('span');
      title.textContent = command.title;
      const description = document.createElement('small');
      description.textContent = command.about;
      button.append(title, description);
      button.addEventListener('click', () => {
        choose(command);
        // On a phone the boxes are far below the menu: the exercise comes
        // to the top where its first box or its buttons are out of view.
        const box = boxes.length > 0 ? boxes[0].textarea.getBoundingClientRect() : null;
        const buttons = $('run').getBoundingClientRect();
        if (!box || box.top < 0 || buttons.bottom > window.innerHeight) {
          $('exercise').scrollIntoView({ block: 'start' });
        }
        // Typing goes on in the first box, not eleven Tabs away.
        if (boxes.length > 0) boxes[0].textarea.focus({ preventScroll: true });
      });
      holder.append(button);
      command.button = button;
    }
  }

  // The choice of the elimination's route, beside the commands; what it
  // changes are the results of the next run.
  function showRoutes() {
    const select = $('route');
    for (const route of page.routes) {
      const option = document.createElement('option');
      option.value = route.name;
      option.textContent = route.words;
      select.append(option);
    }
    select.addEventListener('change', () => {
      store.route = select.value;
      save();
      markStale();
    });
  }

  // The route chosen, by its number in the core's table of routes.
  function routeNumber() {
    return Math.max(0, page.routes.findIndex((r) => r.name === $('route').value));
  }

  function showRoute() {
    $('route').value =
        page.routes.some((r) => r.name === store.route) ? store.route : page.routes[0].name;
  }

  // Makes command the current one with its own kept boxes; the results of
  // another command go, and a run under way stops.
  function choose(command) {
    if (page.current !== command) {
      page.clearResults();
      markStale();
    }
    page.current = command;
    store.current = command.name;
    for (const c of page.commands) c.button.setAttribute('aria-pressed', String(c === command));
    $('exercise').hidden = false;
    $('exercise-title').textContent = command.title;
    const kept = store.boxes[command.name] || [];
    const holder = $('boxes');
    holder.replaceChildren();
    boxes = command.prompts.map((prompt, i) => {
      const wrapper = document.createElement('div');
      wrapper.className = 'box';
      // A chain's last box holds many matrices, an empty line between two,
      // each step perhaps opened by the student's own operations.
      const chain = command.chain && i === command.prompts.length - 1;
      const label = document.createElement('label');
      label.textContent = chain ? page.word('chain-label') : command.labels[i];
      label.htmlFor = 'matrix-' + (i + 1);
      const textarea = document.createElement('textarea');
      textarea.id = 'matrix-' + (i + 1);
      textarea.dataset.testid = 'matrix-' + (i + 1);
      textarea.spellcheck = false;
      textarea.autocomplete = 'off';
      textarea.rows = 4;
      textarea.value = typeof kept[i] === 'string' ? kept[i] : '';
      const errors = document.createElement('ul');
      errors.className = 'row-errors';
      errors.id = 'matrix-' + (i + 1) + '-errors';
      textarea.setAttribute('aria-describedby', errors.id + ' help');
      const hint = document.createElement('p');
      hint.className = 'hint';
      hint.id = 'matrix-' + (i + 1) + '-hint';
      hint.textContent = page.word('chain-hint');
      hint.dataset.testid = 'chain-hint';
      if (chain) textarea.setAttribute('aria-describedby', hint.id + ' ' + errors.id + ' help');
      wrapper.append(...(chain ? [label, hint, textarea, errors] : [label, textarea, errors]));
      holder.append(wrapper);
      const box = { textarea, errors, lines: [], matrices: [], valid: true, chain };
      // A chain's operations name rows of the matrices before, in the other box too.
      textarea.addEventListener('input', () => { boxes.forEach(check); updateRun(); keep(); markStale(); announceErrors(); });
      return box;
    });
    boxes.forEach(check);
    updateRun();
    save();
    clearMendedRefusal();
  }

  // Runs the exercise as the boxes hold it, while "Számold" is on.
  function runExercise() {
    if ($('run').disabled) return;
    const exercise = { input: dialogueInput(), route: routeNumber(), augmented: page.current.augmented };
    page.startRun(exercise, () => {
      markStale();
      updateRun();
    });
  }

  // Fills every box with the command's example. What was typed is kept for
  // "Visszavonás" in the status line, until the next status.
  function fillExample() {
    if (!page.current) return;
    const command = page.current;
    const typed = boxes.map((box) => box.textarea.value);
    const example = command.example.map((text, i) => text || '');
    setBoxes(example);
    if (typed.every((text) => text.trim() === '') || typed.every((text, i) => text === example[i])) {
      page.setStatus(page.word('status-example'));
      return;
    }
    page.setStatus(page.word('status-example'), {
      label: page.word('undo'), testid: 'undo', run: () => {
        if (page.current !== command) return;
        setBoxes(typed);
        page.setStatus(page.word('status-undone'));
        boxes[0].textarea.focus();
      },
    });
  }

  function setBoxes(values) {
    boxes.forEach((box, i) => {
      box.textarea.value = values[i] || '';
      check(box);
    });
    updateRun();
    keep();
    markStale();
  }

  // Results of a run stay, marked as the earlier input's, while the boxes
  // hold something else.
  function markStale() {
    const run = page.run;
    const stale = run !== null && page.current !== null &&
        (dialogueInput() !== run.input || (page.current.routed && routeNumber() !== run.route));
    $('results').classList.toggle('stale', stale);
    $('stale-note').hidden = !stale;
  }

  // The rows typed in the first box: the matrix a chain starts from.
  function startRows() {
    const first = boxes[0];
    return first ? first.lines.filter((l) => l.trim() !== '').length : 0;
  }

  // Reads the box's lines as the console reads a matrix: each checked by the
  // core's row reader; the first line "end" (or the end of the box) closes it.
  // A chain's box is read as one matrix after another: an empty line or an
  // "end" closes each.
  function check(box) {
    box.errors.replaceChildren();
    box.lines = [];
    box.matrices = [[]];
    box.valid = true;
    let required = 0;
    let rows = false;
    // The rows of the matrix before the step being read and of the step so
    // far: a step's operations come before its rows and name rows of the
    // matrix before it.
    let rowsBefore = box.chain ? startRows() : 0;
    let stepRows = 0;
    const refuse = (i, problem) => {
      box.valid = false;
      const item = document.createElement('li');
      item.dataset.testid = 'row-error';
      item.textContent = page.word('row', { row: i + 1, problem });
      box.errors.append(item);
    };
    const lines = box.textarea.value.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      const line = lines[i].replace(/\r$/, '');
      const answer = page.callWithText(page.core, 'matcalc_check_row', 'string', line, [required]);
      if (box.chain && (answer === 'end' || line.trim() === '')) {
        if (box.matrices.at(-1).length > 0) box.matrices.push([]);
        if (stepRows > 0) rowsBefore = stepRows;
        required = 0;
        stepRows = 0;
        continue;
      }
      if (box.chain && stepRows === 0) {
        const operations = page.callWithText(page.core, 'matcalc_check_operations', 'string', line, [rowsBefore]);
        if (operations !== '') {
          box.lines.push(line);
          box.matrices.at(-1).push(line);
          if (operations.startsWith('e:')) refuse(i, operations.slice(2));
          continue;
        }
      }
      if (answer === 'end') break;
      if (i === lines.length - 1 && line === '') break;
      box.lines.push(line);
      box.matrices.at(-1).push(line);
      if (answer.startsWith('n:')) {
        if (required === 0) required = Number(answer.slice(2));
        if (required > 0) rows = true;
        stepRows += 1;
      } else if (answer.startsWith('e:')) {
        refuse(i, answer.slice(2));
      }
    }
    box.rows = rows;
    box.textarea.setAttribute('aria-invalid', String(!box.valid));
  }

  // The row errors of the boxes, said in the status line once typing has
  // paused, each new one once.
  let announceTimer = null;
  let announced = '';
  let announcedStatus = null;  // the status line that said them, while it stands
  function announceErrors() {
    clearTimeout(announceTimer);
    clearMendedRefusal();
    announceTimer = setTimeout(() => {
      const errors = boxes.flatMap((b) => [...b.errors.children].map((li) => li.textContent));
      const text = errors.join('; ');
      if (text !== '' && text !== announced) {
        announcedStatus = errors.length > 1
          ? page.word('status-row-errors', { first: errors[0], more: errors.length - 1 }) : errors[0];
        page.setStatus(announcedStatus);
      }
      announced = text;
    }, 800);
  }

  // A status that spoke of refused lines goes once no line is refused: the
  // input it spoke of is gone.
  function clearMendedRefusal() {
    if (boxes.some((b) => b.errors.children.length > 0)) return;
    if (announcedStatus !== null && $('status').textContent === announcedStatus) page.setStatus('');
    announcedStatus = null;
    announced = '';
  }

  // Run is on once a command is chosen, every box holds a row and every line
  // reads, and no run is under way.
  function updateRun() {
    const busy = page.run !== null && !page.run.done;
    $('run').disabled = !page.current || busy || !boxes.every((b) => b.valid && b.rows);
    $('stop').disabled = !busy;
    $('print').disabled = !page.run || !page.run.done;
  }

  // What a person types at the console for this exercise.
  function dialogueInput() {
    let input = page.current.text + '\n';
    for (const box of boxes) {
      // A chain ends with an empty matrix.
      const matrices = box.chain ? box.matrices.filter((m) => m.length > 0).concat([[]]) : [box.lines];
      for (const matrix of matrices) {
        for (const line of matrix) input += line + '\n';
        input += 'end\n';
      }
    }
    return input;
  }

  // Every command keeps its own boxes; `fragment` is the address's exercise
  // that was last taken in, so that edits made after it win on a reload
  // while a new link still opens its exercise.
  function keep() {
    if (page.current) store.boxes[page.current.name] = boxes.map((b) => b.textarea.value);
    save();
  }

  function save() {
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(store));
    } catch (e) {
      // No storage (a private window): the exercise is simply not kept.
    }
  }

  // What storage holds, taken as data only: known command names and strings.
  function load() {
    const kept = {current: null, boxes: {}, fragment: '', route: ''};
    try {
      const saved = JSON.parse(localStorage.getItem(STORAGE_KEY));
      if (!saved || typeof saved !== 'object') return kept;
      if (typeof saved.command === 'string') {
        // The form of earlier versions: one command and its boxes.
        saved.current = saved.command;
        saved.boxes = { [saved.command]: saved.boxes };
      }
      for (const command of page.commands) {
        const typed = saved.boxes && saved.boxes[command.name];
        if (Array.isArray(typed)) kept.boxes[command.name] = typed.map((t) => (typeof t === 'string' ? t : ''));
      }
      if (page.commands.some((c) => c.name === saved.current)) kept.current = saved.current;
      if (typeof saved.fragment === 'string') kept.fragment = saved.fragment;
      if (page.routes.some((r) => r.name === saved.route)) kept.route = saved.route;
    } catch (e) {
      // Nothing usable kept.
    }
    return kept;
  }

  // Takes in the exercise of the address when it is one and new; returns
  // whether it did.
  function takeFragment(hash) {
    if (hash.length <= 1 || hash === store.fragment) return false;
    try {
      const saved = JSON.parse(decodeURIComponent(hash.slice(1)));
      const command = page.commands.find((c) => saved && c.name === saved.command);
      if (!command) return false;
      store.boxes[command.name] = Array.isArray(saved.boxes)
        ? saved.boxes.map((t) => (typeof t === 'string' ? t : '')) : [];
      store.current = command.name;
      store.route = page.routes.some((r) => r.name === saved.route) ? saved.route : '';
      store.fragment = hash;
      return true;
    } catch (e) {
      return false; // not an exercise
    }
  }

  function restore() {
    store = load();
    takeFragment(location.hash);
    showRoute();
    const command = page.commands.find((c) => c.name === store.current);
    if (command) choose(command);
  }

  function onHashChange() {
    if (!takeFragment(location.hash)) return;
    showRoute();
    page.current = null;
    choose(page.commands.find((c) => c.name === store.current));
  }

  function link() {
    if (!page.current) return;
    keep();
    const hash = '#' + encodeURIComponent(JSON.stringify({
                   command: page.current.name,
                   boxes: store.boxes[page.current.name],
                   route: $('route').value
                 }));
    history.replaceState(null, '', hash);
    store.fragment = hash;
    save();
    const said = page.word('status-link');
    if (navigator.clipboard) {
      navigator.clipboard.writeText(location.href).then(
        () => page.setStatus(page.word('status-link-copied')), () => page.setStatus(said));
    } else {
      page.setStatus(said);
    }
  }

  Object.assign(page, {
    showCommands,
    showRoutes,
    runExercise,
    fillExample,
    restore,
    onHashChange,
    link,
  });
})(MatcalcPage);
