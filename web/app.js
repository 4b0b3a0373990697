// The page: a button for each command, a box for each matrix it asks for,
// each line checked by the core's own row reader as it is typed, the run in
// a worker, its steps drawn from the JSON view as they come and the console
// text beside them. Everything the page shows of the user's data is written
// as text (textContent, value), never parsed as HTML.
'use strict';

(function () {
  const TEST_IDS = {
    'gauss': 'command-gauss',
    'gauss-jordan': 'command-gauss-jordan',
    'product': 'command-product',
    'inverse': 'command-inverse',
    'linear-map': 'command-linear-map',
    'linear-system': 'command-system',
    'determinant': 'command-determinant',
    'rank': 'command-rank',
    'kernel': 'command-kernel',
    'eigen': 'command-eigen',
  };
  const FORMATS = { text: 0, latex: 1, markdown: 2, json: 3 };
  const EXTENSIONS = { text: 'txt', latex: 'tex', markdown: 'md', json: 'jsonl' };
  const STORAGE_KEY = 'matcalc-exercise';
  const STEPS_PER_FRAME = 40;

  const $ = (id) => document.getElementById(id);
  let core = null; // the page's own instance: row checks and the menu
  let commands = [];
  let texts = { titles: {} }; // the console's words around the menu, from the core
  let current = null; // the chosen command
  let boxes = []; // {textarea, errors, lines, valid}
  let worker = null;
  let run = null; // the run under way or last finished

  // Strings cross into the core through its heap, whatever their length.
  function callWithText(instance, name, returnType, text, numbers) {
    const size = instance.lengthBytesUTF8(text) + 1;
    const pointer = instance._malloc(size);
    instance.stringToUTF8(text, pointer, size);
    try {
      return instance.ccall(name, returnType, ['number'].concat(numbers.map(() => 'number')),
        [pointer].concat(numbers));
    } finally {
      instance._free(pointer);
    }
  }

  // The worker's body. It is started from a blob that also holds the core's
  // factory, so that it works where the page was opened from disk.
  function workerMain() {
    let instance = null;
    const ready = createMatcalc({
      onOutput: (channel, text) => postMessage({ type: 'out', channel, text }),
    }).then((m) => { instance = m; });
    // The page's helper of the same name is out of reach: the worker runs
    // from its own source.
    function callWithText(name, returnType, text, numbers) {
      const size = instance.lengthBytesUTF8(text) + 1;
      const pointer = instance._malloc(size);
      instance.stringToUTF8(text, pointer, size);
      try {
        return instance.ccall(name, returnType, ['number'].concat(numbers.map(() => 'number')),
          [pointer].concat(numbers));
      } finally {
        instance._free(pointer);
      }
    }
    onmessage = (event) => {
      ready.then(() => {
        const request = event.data;
        if (request.type === 'run') {
          callWithText('matcalc_run', null, request.input, []);
          postMessage({ type: 'done', id: request.id });
        } else if (request.type === 'document') {
          const text = callWithText('matcalc_document', 'string', request.input, [request.format]);
          postMessage({ type: 'document', name: request.name, text });
        }
      });
    };
  }

  // The core's WebAssembly is embedded in matcalc.js. Its loader would first
  // try to fetch the embedded bytes as a data: address, which the page's
  // Content-Security-Policy refuses (and should); without fetch it decodes
  // them at once. The page itself fetches nothing.
  function createCore(options) {
    const saved = self.fetch;
    self.fetch = undefined;
    try {
      return createMatcalc(options);
    } finally {
      self.fetch = saved;
    }
  }

  function startWorker() {
    const source = 'var _scriptDir;\nvar createMatcalc = ' + createMatcalc.toString() + ';\n' +
      'self.fetch = undefined;\n(' + workerMain.toString() + ')();\n';
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    worker = new Worker(url);
    URL.revokeObjectURL(url);
    worker.onmessage = onWorkerMessage;
  }

  // ---- the exercise: command and boxes ------------------------------------

  function showCommands() {
    const holder = $('commands');
    for (const command of commands) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.testid = TEST_IDS[command.name];
      button.setAttribute('aria-pressed', 'false');
      const title = document.createElement('span');
      title.textContent = command.text;
      const description = document.createElement('small');
      description.textContent = command.description;
      button.append(title, description);
      button.addEventListener('click', () => choose(command, []));
      holder.append(button);
      command.button = button;
    }
  }

  function choose(command, texts) {
    current = command;
    for (const c of commands) c.button.setAttribute('aria-pressed', String(c === command));
    $('exercise').hidden = false;
    $('exercise-title').textContent = command.text;
    const holder = $('boxes');
    holder.replaceChildren();
    boxes = command.prompts.map((prompt, i) => {
      const wrapper = document.createElement('div');
      wrapper.className = 'box';
      const label = document.createElement('label');
      label.textContent = prompt;
      label.htmlFor = 'matrix-' + (i + 1);
      const textarea = document.createElement('textarea');
      textarea.id = 'matrix-' + (i + 1);
      textarea.dataset.testid = 'matrix-' + (i + 1);
      textarea.spellcheck = false;
      textarea.autocomplete = 'off';
      textarea.rows = 4;
      textarea.value = typeof texts[i] === 'string' ? texts[i] : '';
      const errors = document.createElement('ul');
      errors.className = 'row-errors';
      errors.id = 'matrix-' + (i + 1) + '-errors';
      textarea.setAttribute('aria-describedby', errors.id);
      wrapper.append(label, textarea, errors);
      holder.append(wrapper);
      const box = { textarea, errors, lines: [], valid: true };
      textarea.addEventListener('input', () => { check(box); updateRun(); save(); });
      check(box);
      return box;
    });
    updateRun();
    save();
  }

  // Reads the box's lines as the console reads a matrix: each checked by the
  // core's row reader; the first line "end" (or the end of the box) closes it.
  function check(box) {
    box.errors.replaceChildren();
    box.lines = [];
    box.valid = true;
    let required = 0;
    const lines = box.textarea.value.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      const line = lines[i].replace(/\r$/, '');
      const answer = callWithText(core, 'matcalc_check_row', 'string', line, [required]);
      if (answer === 'end') break;
      if (i === lines.length - 1 && line === '') break;
      box.lines.push(line);
      if (answer.startsWith('n:')) {
        if (required === 0) required = Number(answer.slice(2));
      } else if (answer.startsWith('e:')) {
        box.valid = false;
        const item = document.createElement('li');
        item.dataset.testid = 'row-error';
        item.textContent = (i + 1) + '. sor: ' + answer.slice(2);
        box.errors.append(item);
      }
    }
    box.textarea.setAttribute('aria-invalid', String(!box.valid));
  }

  function updateRun() {
    const busy = run !== null && !run.done;
    $('run').disabled = !current || busy || !boxes.every((b) => b.valid);
    $('stop').disabled = !busy;
  }

  // What a person types at the console for this exercise.
  function dialogueInput() {
    let input = current.text + '\n';
    for (const box of boxes) {
      for (const line of box.lines) input += line + '\n';
      input += 'end\n';
    }
    return input;
  }

  // ---- keeping the exercise: storage and the address ----------------------

  function state() {
    return current ? { command: current.name, boxes: boxes.map((b) => b.textarea.value) } : null;
  }

  function save() {
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(state()));
    } catch (e) {
      // No storage (a private window): the exercise is simply not kept.
    }
  }

  // An exercise from the address or from storage, taken as data only: a known
  // command name and strings for the boxes.
  function restore() {
    const sources = [];
    if (location.hash.length > 1) sources.push(() => decodeURIComponent(location.hash.slice(1)));
    sources.push(() => localStorage.getItem(STORAGE_KEY));
    for (const source of sources) {
      try {
        const saved = JSON.parse(source());
        const command = commands.find((c) => saved && c.name === saved.command);
        if (!command) continue;
        const texts = Array.isArray(saved.boxes) ? saved.boxes.map((t) => (typeof t === 'string' ? t : '')) : [];
        choose(command, texts);
        return;
      } catch (e) {
        // Not an exercise: try the next source.
      }
    }
  }

  function link() {
    const saved = state();
    if (saved) history.replaceState(null, '', '#' + encodeURIComponent(JSON.stringify(saved)));
  }

  // ---- a run: steps and console text as they come -------------------------

  function startRun() {
    if ($('run').disabled) return;
    if (!worker) startWorker();
    run = { id: Date.now(), input: dialogueInput(), pending: '', queue: [], text: [], done: false,
      drawing: false, consoleDirty: false };
    $('results').hidden = false;
    $('steps').replaceChildren();
    const consoleText = $('console-text');
    consoleText.textContent = '';
    consoleText.removeAttribute('data-done');
    updateRun();
    worker.postMessage({ type: 'run', input: run.input, id: run.id });
  }

  function stopRun() {
    if (!run || run.done) return;
    worker.terminate();
    worker = null;
    run.done = true;
    run.queue = [];
    updateRun();
  }

  function onWorkerMessage(event) {
    const message = event.data;
    if (message.type === 'document') {
      download(message.name, message.text);
      return;
    }
    if (!run || run.done) return;
    if (message.type === 'out') {
      if (message.channel === 0) {
        const lines = (run.pending + message.text).split('\n');
        run.pending = lines.pop();
        for (const line of lines) run.queue.push(JSON.parse(line));
      } else {
        run.text.push(message.text);
        run.consoleDirty = true;
      }
      scheduleDrawing();
    } else if (message.type === 'done') {
      run.finished = true;
      scheduleDrawing();
    }
  }

  function scheduleDrawing() {
    if (run.drawing) return;
    run.drawing = true;
    requestAnimationFrame(draw);
  }

  // A few steps a frame, so that a long run shows its first steps at once
  // and the page never stalls.
  function draw() {
    const thisRun = run;
    thisRun.drawing = false;
    if (thisRun !== run) return;
    const steps = $('steps');
    const batch = thisRun.queue.splice(0, STEPS_PER_FRAME);
    for (const event of batch) {
      const element = drawEvent(event);
      if (element) steps.append(element);
    }
    if (thisRun.consoleDirty) {
      thisRun.text = [thisRun.text.join('')];
      $('console-text').textContent = thisRun.text[0];
      thisRun.consoleDirty = false;
    }
    if (thisRun.queue.length > 0) {
      scheduleDrawing();
    } else if (thisRun.finished && !thisRun.done) {
      thisRun.done = true;
      $('console-text').setAttribute('data-done', 'true');
      updateRun();
    }
  }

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

  function drawEvent(event) {
    switch (event.event) {
      case 'matrix':
        return block('input', [paragraph(event.text), matrixTable(event.matrix, [])]);
      case 'heading':
        return block('heading', event.matrix ? [paragraph(event.text || texts.titles[event.kind] || ''),
          matrixTable(event.matrix, [])]
          : [paragraph(event.text)]);
      case 'step': {
        const changed = event.kind === 'exchange' ? [event.row, event.other_row] : [event.row];
        const element = block('', [paragraph(event.text),
          matrixTable(event.matrix, changed, event.pivot_row || event.row)]);
        element.dataset.testid = 'step';
        return element;
      }
      case 'message':
        return block('message', [paragraph(event.text)]);
      case 'ranks':
        return block('message', [paragraph(event.text), paragraph(event.verdict_text)]);
      case 'determinant-multiplier':
        return block('note', [paragraph(event.text)]);
      case 'rank':
        return block('result', [paragraph(event.text)]);
      case 'basis': {
        const element = block('result', [paragraph(event.text)].concat(event.lines.map((l) => paragraph(l))));
        element.dataset.testid = 'basis';
        return element;
      }
      case 'characteristic-polynomial':
        return block('heading', [paragraph(event.heading), paragraph(event.text)]);
      case 'factorization':
        return block('note', [paragraph(event.text)]);
      case 'eigenvalue':
        return block('heading', [paragraph(event.text), paragraph(event.label)]);
      case 'diagonalization': {
        const parts = [paragraph(event.text)];
        if (event.diagonalizable) {
          parts.push(paragraph('P:'), matrixTable(event.p, []), paragraph('D:'), matrixTable(event.d, []));
        }
        const element = block('result', parts);
        element.dataset.testid = 'diagonalization';
        return element;
      }
      case 'result': {
        // A determinant is a number; every other result is a matrix.
        const element = block('result', event.matrix ? [paragraph(event.text), matrixTable(event.matrix, [])]
          : [paragraph(event.text)]);
        element.dataset.testid = 'result';
        return element;
      }
      case 'solution':
        return block('result', [paragraph(event.text)].concat(event.unknowns.map((u) => paragraph(u.text))));
      default:
        return null;
    }
  }

  function numberCell(text) {
    const cell = document.createElement('td');
    const slash = text.indexOf('/');
    if (slash < 0) {
      cell.textContent = text;
      return cell;
    }
    let numerator = text.slice(0, slash);
    if (numerator.startsWith('-')) {
      cell.append('-');
      numerator = numerator.slice(1);
    }
    const fraction = document.createElement('span');
    fraction.className = 'fraction';
    const top = document.createElement('span');
    top.textContent = numerator;
    const bottom = document.createElement('span');
    bottom.textContent = text.slice(slash + 1);
    fraction.append(top, bottom);
    cell.append(fraction);
    return cell;
  }

  // The matrix as a table; rows counted from 1 in `changed` are highlighted,
  // and the pivot, the leading entry of row `pivotRow`, is marked.
  function matrixTable(matrix, changed, pivotRow) {
    const holder = document.createElement('div');
    holder.className = 'matrix';
    holder.tabIndex = 0;
    const table = document.createElement('table');
    matrix.forEach((row, i) => {
      const tr = document.createElement('tr');
      if (changed.includes(i + 1)) tr.className = 'changed';
      const pivot = i + 1 === pivotRow ? row.findIndex((e) => !/^-?0(\/|$)/.test(e)) : -1;
      row.forEach((entry, j) => {
        const cell = numberCell(entry);
        if (j === pivot) cell.classList.add('pivot');
        tr.append(cell);
      });
      table.append(tr);
    });
    holder.append(table);
    return holder;
  }

  // ---- copy and download --------------------------------------------------

  function download(name, text) {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = 'matcalc.' + EXTENSIONS[name];
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function requestDocument(name) {
    if (!run) return;
    if (!worker) startWorker();
    worker.postMessage({ type: 'document', name, format: FORMATS[name], input: run.input });
  }

  function copyText() {
    const text = $('console-text').textContent;
    if (navigator.clipboard) {
      navigator.clipboard.writeText(text).catch(() => selectText());
    } else {
      selectText();
    }
  }

  function selectText() {
    const range = document.createRange();
    range.selectNodeContents($('console-text'));
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  // ---- start ---------------------------------------------------------------

  createCore({}).then((instance) => {
    core = instance;
    commands = JSON.parse(core.ccall('matcalc_commands', 'string', [], []));
    texts = JSON.parse(core.ccall('matcalc_texts', 'string', [], []));
    $('intro').textContent = texts.banner;
    $('menu-title').textContent = texts.question;
    showCommands();
    $('run').addEventListener('click', startRun);
    $('stop').addEventListener('click', stopRun);
    $('link').addEventListener('click', link);
    $('copy-text').addEventListener('click', copyText);
    for (const button of document.querySelectorAll('[data-download]')) {
      button.addEventListener('click', () => requestDocument(button.dataset.download));
    }
    startWorker();
    restore();
    document.body.dataset.ready = 'true';
  });
})();
