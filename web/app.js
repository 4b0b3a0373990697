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
  // What the step list holds at most: past this many matrix cells a step is
  // drawn as its sentence alone, and past STEP_LINE_LIMIT steps not at all;
  // headings and results are always drawn whole. The whole run stays in the
  // console text and in the documents.
  const STEP_CELL_LIMIT = 200000;
  const STEP_LINE_LIMIT = 5000;
  // Messages that refuse the exercise, drawn as errors; every other message
  // is a finding of the computation.
  const REFUSALS = ['not-square', 'size-mismatch', 'input-ended', 'system-shape', 'no-rows'];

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
      drawing: false, consoleDirty: false, command: current.name, widened: false,
      cells: 0, steps: 0, silentNoted: false, cut: false };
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
      case 'heading': {
        if (event.kind === 'widened') run.widened = true;
        if (event.kind === 't-inverse') run.widened = false;
        return block('heading', event.matrix ? [paragraph(event.text || texts.titles[event.kind] || ''),
          matrixTable(event.matrix, [])]
          : [paragraph(event.text)]);
      }
      case 'step':
        return drawStep(event);
      case 'message':
        return block(REFUSALS.includes(event.kind) ? 'message error' : 'message', [paragraph(event.text)]);
      case 'ranks': {
        const element = block('result', [paragraph(event.text), paragraph(event.verdict_text, 'verdict')]);
        element.dataset.testid = 'verdict';
        return element;
      }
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
        // A determinant is a number; every other result is a matrix. The
        // inverse is the right half, without the rule of [A | I].
        run.widened = false;
        const element = block('result', event.matrix ? [paragraph(event.text), matrixTable(event.matrix, [])]
          : [paragraph(event.text)]);
        element.dataset.testid = 'result';
        return element;
      }
      case 'solution': {
        const element = block('result', [paragraph(event.text)].concat(event.unknowns.map(unknownLine)));
        element.dataset.testid = 'solution';
        return element;
      }
      default:
        return null;
    }
  }

  // A step: its sentence, its notation, the mark of a step that the console
  // shows only with --all-steps, and the matrix after it while the list has
  // room for it.
  function drawStep(event) {
    run.steps += 1;
    if (run.steps > STEP_LINE_LIMIT) {
      if (run.cut) return null;
      run.cut = true;
      return block('note', [paragraph('A további lépések itt nem férnek el; a konzol szövege és a ' +
        'letölthető dokumentumok mindet tartalmazzák.')]);
    }
    const parts = [];
    if (!event.console && !run.silentNoted) {
      run.silentNoted = true;
      parts.push(paragraph(texts.silent_note, 'silent-note'));
    }
    const sentence = paragraph(event.text);
    if (!event.console) {
      const mark = document.createElement('span');
      mark.className = 'silent-mark';
      mark.textContent = ' ' + texts.silent_mark;
      mark.title = texts.silent_note;
      sentence.append(mark);
    }
    parts.push(sentence);
    const notation = paragraph(event.notation, 'notation');
    notation.dataset.testid = 'notation';
    parts.push(notation);
    const cells = event.matrix.length * (event.matrix[0] || []).length;
    if (run.cells + cells <= STEP_CELL_LIMIT) {
      run.cells += cells;
      const changed = event.kind === 'exchange' ? [event.row, event.other_row] : [event.row];
      parts.push(matrixTable(event.matrix, changed, event.pivot_row || event.row));
    }
    const element = block(event.console ? '' : 'silent', parts);
    element.dataset.testid = 'step';
    return element;
  }

  // "x1 = 2 - 2*x2" as mathematics: x₁ = 2 − 2x₂, fractions stacked; a free
  // unknown is "x₂ szabadon választható".
  function unknownLine(unknown) {
    const p = document.createElement('p');
    p.className = 'math';
    p.append(unknownName(unknown.name));
    if (unknown.free) {
      p.append(' szabadon választható');
      return p;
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
    return p;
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

  function mathNumber(text) {
    const span = document.createElement('span');
    span.append(...numberCell(text).childNodes);
    return span;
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
    const rule = ruleAfter(matrix);
    matrix.forEach((row, i) => {
      const tr = document.createElement('tr');
      if (changed.includes(i + 1)) tr.className = 'changed';
      const pivot = i + 1 === pivotRow ? row.findIndex((e) => !/^-?0(\/|$)/.test(e)) : -1;
      row.forEach((entry, j) => {
        const cell = numberCell(entry);
        if (j === pivot) cell.classList.add('pivot');
        if (rule > 0 && j === rule) cell.classList.add('rule');
        tr.append(cell);
      });
      table.append(tr);
    });
    // Brackets drawn around the table: bars would read as a determinant.
    const brackets = document.createElement('div');
    brackets.className = 'brackets';
    brackets.append(table);
    holder.append(brackets);
    return holder;
  }

  // The number of columns left of the rule of [A | b], [A | I] or [T | I];
  // 0 for none.
  function ruleAfter(matrix) {
    const columns = (matrix[0] || []).length;
    if (run && run.widened && columns === 2 * matrix.length) return matrix.length;
    if (run && run.command === 'linear-system' && columns >= 2) return columns - 1;
    return 0;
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
