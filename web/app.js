// The page: a button for each command, a box for each matrix it asks for,
// each line checked by the core's own row reader as it is typed, the run in
// a worker, its steps drawn from the JSON view as they come and the console
// text beside them. Everything the page shows of the user's data is written
// as text (textContent, value), never parsed as HTML.
//
// A run of any size leaves the page responsive: the core formats and hands
// over the steps' JSON lines only up to KEEP_STEP_BYTES and the console
// text up to KEEP_TEXT_BYTES; the worker takes the lines apart, leaving each
// step's matrix undecoded in the bytes it came in; the page handles what
// arrives in slices of a frame's budget and decodes and draws a step's
// matrix only while it is near the visible part of the page. The documents
// are streamed from a worker of their own straight into a file.
'use strict';

(function () {
  const FORMATS = { text: 0, latex: 1, markdown: 2, json: 3 };
  const EXTENSIONS = { text: 'txt', latex: 'tex', markdown: 'md', json: 'jsonl' };
  const STORAGE_KEY = 'matcalc-exercise';
  // What a run keeps for the page: the JSON lines of its steps up to this
  // many bytes (each step's matrix is drawn from its line when needed), and
  // this much console text. The core does not even format the rest; the
  // downloads hold it all. Every kept megabyte costs the run some 6 ms of
  // copying and taking apart; 16 MB hold every step of a 20x20 inversion of
  // two-digit entries and the first 258 of a 60x60 Gauss-Jordan.
  const KEEP_STEP_BYTES = 16 * 1024 * 1024;
  const KEEP_TEXT_BYTES = 1024 * 1024;
  // The console text is shown in blocks of about this many characters.
  const TEXT_BLOCK = 32 * 1024;
  // The time a frame may spend on the run's output, in milliseconds.
  const FRAME_BUDGET = 8;
  // The matrix cells that a frame draws at most: a bigger matrix is drawn a
  // band of rows a frame. Laying out a 60x60 table of long fractions takes a
  // few hundred milliseconds at once.
  const FRAME_CELLS = 400;
  // A download gathers its pieces into one blob every this many bytes, so
  // that the browser may keep them out of the page's memory.
  const BLOB_STEP = 32 * 1024 * 1024;
  // Messages that refuse the exercise, drawn as errors; every other message
  // is a finding of the computation.
  const REFUSALS = ['not-square', 'size-mismatch', 'input-ended', 'system-shape', 'no-rows'];

  const $ = (id) => document.getElementById(id);
  let core = null; // the page's own instance: row checks and the menu
  let commands = [];
  let texts = { titles: {} }; // the core's words around the menu and the steps
  let current = null; // the chosen command
  let boxes = []; // {textarea, errors, lines, valid}
  let store = { current: null, boxes: {}, fragment: '' }; // what is kept across reloads
  let worker = null;
  let workerSource = null;
  let run = null; // the run under way or last finished
  let nextId = 1;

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
  // factory, so that it works where the page was opened from disk. Every
  // answer carries the request's id; a failure is said in the console's
  // words and ends the request like its last piece would.
  function workerMain() {
    let instance = null;
    let sink = null; // where the output of the call under way goes
    const ready = createMatcalc({
      onOutput: (channel, text) => sink.output(channel, text),
      onBytes: (channel, bytes) => sink.bytes(channel, bytes),
    }).then((m) => { instance = m; });
    const decoder = new TextDecoder();
    const bytesOf = (text) => Array.from(text, (c) => c.charCodeAt(0));
    const STEP = bytesOf('{"event":"step"');
    const MATRIX = bytesOf(',"matrix":[');
    function at(bytes, i, pattern) {
      for (let k = 0; k < pattern.length; ++k) if (bytes[i + k] !== pattern[k]) return false;
      return true;
    }
    // Counts the bytes `b` in bytes[from, to).
    function count(bytes, b, from, to) {
      let n = 0;
      for (let i = bytes.indexOf(b, from); i >= 0 && i < to; i = bytes.indexOf(b, i + 1)) ++n;
      return n;
    }
    // The events of a piece of whole JSON lines. A step's matrix, its last
    // field, stays in the bytes: the step tells where it is (matrixAt to
    // matrixEnd), its size and whether it holds a fraction, and the page
    // decodes it only to draw it. Decoding and parsing every matrix would
    // cost more than the run that made them.
    function events(bytes) {
      const list = [];
      for (let start = 0; start < bytes.length;) {
        let end = bytes.indexOf(10, start);
        if (end < 0) end = bytes.length;
        if (at(bytes, start, STEP)) {
          let field = bytes.indexOf(44, start);
          while (field >= 0 && field < end && !at(bytes, field, MATRIX)) field = bytes.indexOf(44, field + 1);
          if (field < 0 || field >= end) throw new Error('a lepes matrixa hianyzik');
          const step = JSON.parse(decoder.decode(bytes.subarray(start, field)) + '}');
          step.matrixAt = field + MATRIX.length - 1;
          step.matrixEnd = end - 1; // the line's closing brace
          step.rows = count(bytes, 91, step.matrixAt + 1, end);
          step.columns = count(bytes, 44, step.matrixAt + 1, bytes.indexOf(93, step.matrixAt)) + 1;
          const slash = bytes.indexOf(47, step.matrixAt);
          step.fractions = slash >= 0 && slash < end;
          list.push(step);
        } else {
          list.push(JSON.parse(decoder.decode(bytes.subarray(start, end))));
        }
        start = end + 1;
      }
      return list;
    }
    // The page's helper of the same name is out of reach: the worker runs
    // from its own source.
    function callWithText(name, text, numbers) {
      const size = instance.lengthBytesUTF8(text) + 1;
      const pointer = instance._malloc(size);
      instance.stringToUTF8(text, pointer, size);
      try {
        return instance.ccall(name, 'number', ['number'].concat(numbers.map(() => 'number')),
          [pointer].concat(numbers));
      } finally {
        instance._free(pointer);
      }
    }
    // A run's output, which the core has already cut to what the page keeps
    // (matcalc_run's limits): the JSON lines and the console text.
    function runSink(request) {
      const id = request.id;
      return {
        output(channel, text) {
          postMessage({ type: channel === 1 ? 'text' : 'failure', id, text });
        },
        bytes(channel, bytes) {
          postMessage({ type: 'events', id, events: events(bytes), bytes }, [bytes.buffer]);
        },
      };
    }
    function documentSink(request) {
      return {
        output(channel, text) {
          if (channel === 2) postMessage({ type: 'failure', id: request.id, text });
        },
        bytes(channel, bytes) {
          postMessage({ type: 'piece', id: request.id, bytes }, [bytes.buffer]);
        },
      };
    }
    function serve(request) {
      try {
        if (request.type === 'run') {
          sink = runSink(request);
          const status = callWithText('matcalc_run', request.input, [request.keepStepBytes, request.keepTextBytes]);
          const dropped = JSON.parse(instance.ccall('matcalc_dropped', 'string', [], []));
          postMessage({ type: 'done', id: request.id, status, droppedSteps: dropped.steps, textCut: dropped.text });
        } else if (request.type === 'document') {
          sink = documentSink(request);
          const status = callWithText('matcalc_document', request.input, [request.format]);
          postMessage({ type: 'document-done', id: request.id, status });
        }
      } catch (e) {
        postMessage({ type: 'failure', id: request.id, text: 'matcalc: varatlan hiba: ' + String(e && e.message || e) });
        postMessage({ type: request.type === 'run' ? 'done' : 'document-done', id: request.id, status: 1 });
      }
    }
    onmessage = (event) => {
      ready.then(() => serve(event.data), (e) => {
        postMessage({ type: 'failure', id: event.data.id, text: 'matcalc: a szamolo nem indult el: ' + String(e) });
        postMessage({ type: event.data.type === 'run' ? 'done' : 'document-done', id: event.data.id, status: 1 });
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

  function makeWorker(onMessage) {
    if (!workerSource) {
      workerSource = 'var _scriptDir;\nvar createMatcalc = ' + createMatcalc.toString() + ';\n' +
        'self.fetch = undefined;\n(' + workerMain.toString() + ')();\n';
    }
    const url = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    const w = new Worker(url);
    URL.revokeObjectURL(url);
    w.onmessage = onMessage;
    return w;
  }

  function startWorker() {
    worker = makeWorker(onWorkerMessage);
    // A worker that dies (its script fails, it runs out of memory) ends the
    // run with a message; the next run gets a new worker.
    worker.onerror = (event) => {
      event.preventDefault();
      const failed = worker;
      worker = null;
      failed.terminate();
      if (run && !run.done) {
        run.failure = 'matcalc: varatlan hiba: ' + (event.message || 'a szamolo leallt');
        run.finished = true;
        scheduleDrawing();
      }
    };
  }

  function setStatus(text) {
    $('status').textContent = text;
  }

  // ---- the exercise: command and boxes ------------------------------------

  function showCommands() {
    const holder = $('commands');
    for (const command of commands) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.testid = command.testid;
      button.setAttribute('aria-pressed', 'false');
      const title = document.createElement('span');
      title.textContent = command.text;
      const description = document.createElement('small');
      description.textContent = command.description;
      button.append(title, description);
      button.addEventListener('click', () => choose(command));
      holder.append(button);
      command.button = button;
    }
  }

  // Makes command the current one with its own kept boxes; the results of
  // another command go, and a run under way stops.
  function choose(command) {
    if (current !== command) clearResults();
    current = command;
    store.current = command.name;
    for (const c of commands) c.button.setAttribute('aria-pressed', String(c === command));
    $('exercise').hidden = false;
    $('exercise-title').textContent = command.text;
    const kept = store.boxes[command.name] || [];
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
      textarea.value = typeof kept[i] === 'string' ? kept[i] : '';
      const errors = document.createElement('ul');
      errors.className = 'row-errors';
      errors.id = 'matrix-' + (i + 1) + '-errors';
      textarea.setAttribute('aria-describedby', errors.id + ' help');
      wrapper.append(label, textarea, errors);
      holder.append(wrapper);
      const box = { textarea, errors, lines: [], valid: true };
      textarea.addEventListener('input', () => { check(box); updateRun(); keep(); });
      check(box);
      return box;
    });
    updateRun();
    save();
  }

  function fillExample() {
    if (!current) return;
    const example = current.example;
    boxes.forEach((box, i) => {
      box.textarea.value = example[i] || '';
      check(box);
    });
    updateRun();
    keep();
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
    box.rows = required > 0;
    box.textarea.setAttribute('aria-invalid', String(!box.valid));
  }

  // Run is on once a command is chosen, every box holds a row and every line
  // reads, and no run is under way.
  function updateRun() {
    const busy = run !== null && !run.done;
    $('run').disabled = !current || busy || !boxes.every((b) => b.valid && b.rows);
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

  // Every command keeps its own boxes; `fragment` is the address's exercise
  // that was last taken in, so that edits made after it win on a reload
  // while a new link still opens its exercise.
  function keep() {
    if (current) store.boxes[current.name] = boxes.map((b) => b.textarea.value);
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
    const kept = { current: null, boxes: {}, fragment: '' };
    try {
      const saved = JSON.parse(localStorage.getItem(STORAGE_KEY));
      if (!saved || typeof saved !== 'object') return kept;
      if (typeof saved.command === 'string') {
        // The form of earlier versions: one command and its boxes.
        saved.current = saved.command;
        saved.boxes = { [saved.command]: saved.boxes };
      }
      for (const command of commands) {
        const texts = saved.boxes && saved.boxes[command.name];
        if (Array.isArray(texts)) kept.boxes[command.name] = texts.map((t) => (typeof t === 'string' ? t : ''));
      }
      if (commands.some((c) => c.name === saved.current)) kept.current = saved.current;
      if (typeof saved.fragment === 'string') kept.fragment = saved.fragment;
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
      const command = commands.find((c) => saved && c.name === saved.command);
      if (!command) return false;
      store.boxes[command.name] = Array.isArray(saved.boxes)
        ? saved.boxes.map((t) => (typeof t === 'string' ? t : '')) : [];
      store.current = command.name;
      store.fragment = hash;
      return true;
    } catch (e) {
      return false; // not an exercise
    }
  }

  function restore() {
    store = load();
    takeFragment(location.hash);
    const command = commands.find((c) => c.name === store.current);
    if (command) choose(command);
  }

  function onHashChange() {
    if (!takeFragment(location.hash)) return;
    current = null;
    choose(commands.find((c) => c.name === store.current));
  }

  function link() {
    if (!current) return;
    keep();
    const hash = '#' + encodeURIComponent(JSON.stringify({ command: current.name, boxes: store.boxes[current.name] }));
    history.replaceState(null, '', hash);
    store.fragment = hash;
    save();
    const said = 'a hivatkozas a cimsorban van';
    if (navigator.clipboard) {
      navigator.clipboard.writeText(location.href).then(
        () => setStatus(said + ', es a vagolapra masoltam'), () => setStatus(said));
    } else {
      setStatus(said);
    }
  }

  // ---- a run: steps and console text as they come -------------------------

  function clearResults() {
    if (run && !run.done) stopRun();
    run = null;
    $('results').hidden = true;
    $('steps').replaceChildren();
    $('console-text').replaceChildren();
    $('console-text').removeAttribute('data-done');
    $('run-notes').replaceChildren();
  }

  function startRun() {
    if ($('run').disabled) return;
    if (!worker) startWorker();
    run = { id: nextId++, input: dialogueInput(), queue: [], next: 0, text: [], done: false,
      finished: false, drawing: false, command: current.name, widened: false,
      silentNoted: false, steps: 0, failure: null, droppedSteps: 0, textCut: false, pendingText: '' };
    $('results').hidden = false;
    $('steps').replaceChildren();
    $('run-notes').replaceChildren();
    const consoleText = $('console-text');
    consoleText.replaceChildren();
    consoleText.removeAttribute('data-done');
    setStatus('szamolok...');
    updateRun();
    worker.postMessage({ type: 'run', id: run.id, input: run.input,
      keepStepBytes: KEEP_STEP_BYTES, keepTextBytes: KEEP_TEXT_BYTES });
  }

  // Ends the run at once: its worker goes, with whatever it was doing.
  function stopRun() {
    if (!run || run.done) return;
    if (worker) worker.terminate();
    worker = null;
    run.done = true;
    run.queue = [];
    setStatus('leallitva');
    updateRun();
  }

  function onWorkerMessage(event) {
    const message = event.data;
    if (!run || run.done || message.id !== run.id) return;
    if (message.type === 'events') {
      for (const event of message.events) {
        if (event.event === 'step') event.bytes = message.bytes;
        run.queue.push(event);
      }
    } else if (message.type === 'text') {
      run.text.push(message.text);
    } else if (message.type === 'failure') {
      run.failure = message.text.replace(/\n$/, '');
    } else if (message.type === 'done') {
      run.finished = true;
      run.droppedSteps = message.droppedSteps;
      run.textCut = message.textCut;
      if (message.status !== 0) {
        // The core may be left in any state: the next run gets a new one.
        worker.terminate();
        worker = null;
      }
    }
    scheduleDrawing();
  }

  function scheduleDrawing() {
    if (run.drawing) return;
    run.drawing = true;
    requestAnimationFrame(draw);
  }

  // What arrived, for at most a frame's budget; the rest in the next frame.
  function draw() {
    const thisRun = run;
    if (!thisRun || thisRun.done) return;
    thisRun.drawing = false;
    const start = performance.now();
    if (thisRun.text.length > 0) appendConsoleText(thisRun, thisRun.text.join(''), thisRun.finished);
    thisRun.text = [];
    const steps = $('steps');
    while (thisRun.next < thisRun.queue.length && performance.now() - start < FRAME_BUDGET) {
      const event = thisRun.queue[thisRun.next];
      const element = event.event === 'step' ? drawStep(event) : drawEvent(event);
      thisRun.queue[thisRun.next++] = null;
      if (element) steps.append(element);
    }
    if (thisRun.next < thisRun.queue.length) {
      scheduleDrawing();
    } else if (thisRun.finished) {
      finishRun(thisRun);
    }
  }

  // The console text in blocks of whole lines, each laid out only while it
  // is in view: a long text costs nothing where nobody looks at it. A line
  // without its end waits for the rest (or for the run's end).
  function appendConsoleText(thisRun, text, last) {
    let whole = thisRun.pendingText + text;
    const end = last ? whole.length : whole.lastIndexOf('\n') + 1;
    thisRun.pendingText = whole.slice(end);
    whole = whole.slice(0, end);
    const consoleText = $('console-text');
    for (let at = 0; at < whole.length;) {
      let cut = Math.min(whole.length, at + TEXT_BLOCK);
      if (cut < whole.length) {
        const lineEnd = whole.lastIndexOf('\n', cut - 1);
        if (lineEnd >= at) cut = lineEnd + 1;
      }
      const piece = whole.slice(at, cut);
      const block = document.createElement('span');
      block.className = 'text-block';
      block.style.containIntrinsicBlockSize = 'auto ' + (piece.split('\n').length * 1.2) + 'em';
      block.textContent = piece;
      consoleText.append(block);
      at = cut;
    }
  }

  function finishRun(thisRun) {
    if (thisRun.pendingText) appendConsoleText(thisRun, '', true);
    thisRun.done = true;
    const notes = $('run-notes');
    if (thisRun.droppedSteps > 0) {
      notes.append(paragraph('A lepesek listaja itt megall: tovabbi ' + thisRun.droppedSteps +
        ' lepes nem fer el az oldalon. A teljes futas a letoltheto dokumentumokban van (txt, LaTeX, Markdown, JSON).'));
    }
    if (thisRun.textCut) {
      notes.append(paragraph('A konzol szovegebol az elso ' + Math.round(KEEP_TEXT_BYTES / 1048576) +
        ' MB latszik; a teljes szoveg a "Letoltes (txt)" gombbal mentheto.'));
    }
    if (thisRun.failure) {
      const failure = block('message error', [paragraph(thisRun.failure)]);
      failure.dataset.testid = 'failure';
      $('steps').append(failure);
    }
    $('console-text').setAttribute('data-done', 'true');
    setStatus(thisRun.failure ? 'a szamolas nem fejezodott be: ' + thisRun.failure
      : 'kesz: ' + thisRun.steps + ' lepes' + (thisRun.droppedSteps > 0 ? ' az oldalon, ' +
        (thisRun.steps + thisRun.droppedSteps) + ' osszesen' : ''));
    updateRun();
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
        return block('input', [paragraph(event.text), matrixPlace(event.matrix, { caption: event.text })]);
      case 'heading': {
        if (event.kind === 'widened') run.widened = true;
        if (event.kind === 't-inverse') run.widened = false;
        const title = event.text || texts.titles[event.kind] || '';
        return block('heading', event.matrix ? [paragraph(title), matrixPlace(event.matrix, { caption: title })]
          : [paragraph(event.text)]);
      }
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
          parts.push(paragraph('P:'), matrixPlace(event.p, { caption: 'P' }), paragraph('D:'),
            matrixPlace(event.d, { caption: 'D' }));
        }
        const element = block('result', parts);
        element.dataset.testid = 'diagonalization';
        return element;
      }
      case 'result': {
        // A determinant is a number; every other result is a matrix. The
        // inverse is the right half, without the rule of [A | I].
        run.widened = false;
        const element = block('result', event.matrix
          ? [paragraph(event.text), matrixPlace(event.matrix, { caption: event.text })]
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
  // shows only with --all-steps, and a place for the matrix after it, which
  // is drawn from the step's bytes while it is near the visible part.
  function drawStep(event) {
    run.steps += 1;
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
    parts.push(slotFor(event.rows, event.fractions, {
      bytes: event.bytes.subarray(event.matrixAt, event.matrixEnd),
      changed: event.kind === 'exchange' ? [event.row, event.other_row] : [event.row],
      pivotRow: event.pivot_row || event.row,
      rule: ruleAfter(event.rows, event.columns),
      caption: event.text,
    }));
    const element = block(event.console ? '' : 'silent', parts);
    element.dataset.testid = 'step';
    return element;
  }

  // A matrix of an event: drawn at once where it is small, else in a slot
  // like a step's.
  function matrixPlace(matrix, options) {
    const rows = matrix.length;
    const columns = (matrix[0] || []).length;
    if (rows * columns <= FRAME_CELLS) return matrixTable(matrix, options);
    return slotFor(rows, matrix.some((row) => row.some((e) => e.includes('/'))),
      Object.assign({ matrix, rule: ruleAfter(rows, columns) }, options));
  }

  // A place for a matrix, as high as it will be, which is drawn while it is
  // near the visible part of the page. `source` has the matrix, or its JSON
  // text as `bytes`, and the options of matrixTable.
  function slotFor(rows, fractions, source) {
    const slot = document.createElement('div');
    slot.className = 'slot';
    slot.style.height = (rows * (fractions ? 2.6 : 1.6) + 0.6) + 'em';
    slot.source = source;
    slots.observe(slot);
    return slot;
  }

  // Draws a slot's matrix as it nears the visible part of the page, a band
  // of rows a frame, and lets it go again when it is far away, keeping its
  // height.
  const slotsToFill = new Set();
  let filling = false;
  const slots = new IntersectionObserver((entries) => {
    for (const entry of entries) {
      const slot = entry.target;
      if (entry.isIntersecting) {
        if (!slot.firstChild || slot.drawing) slotsToFill.add(slot);
      } else {
        slotsToFill.delete(slot);
        if (slot.firstChild) {
          if (!slot.drawing) slot.style.height = slot.offsetHeight + 'px';
          slot.drawing = null;
          slot.replaceChildren();
        }
      }
    }
    if (slotsToFill.size > 0 && !filling) {
      filling = true;
      requestAnimationFrame(fillSlots);
    }
  }, { rootMargin: '600px 0px' });

  const decoder = new TextDecoder();
  function fillSlots() {
    let cells = 0;
    for (const slot of slotsToFill) {
      if (cells >= FRAME_CELLS) break;
      if (!slot.isConnected || (slot.firstChild && !slot.drawing)) {
        slotsToFill.delete(slot);
        continue;
      }
      if (!slot.drawing) {
        const source = slot.source;
        const matrix = source.matrix || JSON.parse(decoder.decode(source.bytes));
        const table = tableShell(matrix, source);
        slot.drawing = { matrix, table: table.table, next: 0 };
        slot.append(table.holder);
      }
      const drawing = slot.drawing;
      const columns = Math.max(1, (drawing.matrix[0] || []).length);
      const end = Math.min(drawing.matrix.length,
        drawing.next + Math.max(1, Math.floor((FRAME_CELLS - cells) / columns)));
      appendRows(drawing.table, drawing.matrix, slot.source, drawing.next, end);
      cells += (end - drawing.next) * columns;
      drawing.next = end;
      if (end === drawing.matrix.length) {
        slot.drawing = null;
        slot.style.height = '';
        slotsToFill.delete(slot);
      }
    }
    filling = slotsToFill.size > 0;
    if (filling) requestAnimationFrame(fillSlots);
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

  // A number's cell, named by the words a screen reader says for it.
  function numberCell(text) {
    const cell = document.createElement('td');
    const number = numberParts(text);
    if (number.spoken !== null) cell.setAttribute('aria-label', number.spoken);
    cell.append(...number.shown);
    return cell;
  }

  // What a number shows, a fraction stacked, and for a fraction the words
  // that a screen reader says instead of the stacked parts, "mínusz 1 per
  // 2" (digits as they are); null for an integer, which reads as it stands.
  function numberParts(text) {
    const slash = text.indexOf('/');
    if (slash < 0) return { shown: [text], spoken: null };
    let numerator = text.slice(0, slash);
    let denominator = text.slice(slash + 1);
    const shown = [];
    let spoken = '';
    if (numerator.startsWith('-')) {
      shown.push('-');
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
    bottom.textContent = text.slice(slash + 1);
    fraction.append(top, bottom);
    shown.push(fraction);
    return { shown, spoken };
  }

  // The matrix as a table named by its caption (the step's sentence or the
  // heading); rows counted from 1 in `changed` carry an arrow and a colour,
  // the pivot, the leading entry of row `pivotRow`, a frame and bold type.
  // `rule` columns stand left of a vertical rule.
  function matrixTable(matrix, options) {
    const table = tableShell(matrix, options);
    appendRows(table.table, matrix, options, 0, matrix.length);
    return table.holder;
  }

  // The table of matrixTable without its rows, in its brackets.
  function tableShell(matrix, options) {
    const holder = document.createElement('div');
    holder.className = 'matrix';
    const table = document.createElement('table');
    if (options.caption) {
      const caption = document.createElement('caption');
      caption.className = 'sr-only';
      caption.textContent = options.caption;
      table.append(caption);
    }
    // The columns' widths are set from their longest entry, in the digits'
    // width of the monospace type (a fraction's at its 0.9em), so that
    // appending rows never makes the browser measure the earlier ones again.
    const widths = columnWidths(matrix);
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
    // Brackets drawn around the table: bars would read as a determinant.
    const brackets = document.createElement('div');
    brackets.className = 'brackets';
    brackets.append(table);
    holder.append(brackets);
    return { holder, table };
  }

  // The width of each column, in digits: a fraction takes its longer part
  // at 0.9 of the type's size, and a sign one digit.
  function columnWidths(matrix) {
    const widths = (matrix[0] || []).map(() => 1);
    for (const row of matrix) {
      row.forEach((entry, j) => {
        const slash = entry.indexOf('/');
        const sign = entry.startsWith('-') ? 1 : 0;
        const width = slash < 0 ? entry.length
          : sign + 0.9 * Math.max(slash - sign, entry.length - slash - 1);
        if (width > widths[j]) widths[j] = width;
      });
    }
    return widths.map((w) => Math.ceil(w * 10) / 10);
  }

  // Appends rows [from, to) of the matrix to its table.
  function appendRows(table, matrix, options, from, to) {
    const changed = options.changed || [];
    const rule = options.rule === undefined ? ruleAfter(matrix.length, (matrix[0] || []).length) : options.rule;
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
      const pivot = i + 1 === options.pivotRow ? row.findIndex((e) => !/^-?0(\/|$)/.test(e)) : -1;
      row.forEach((entry, j) => {
        const cell = numberCell(entry);
        if (j === pivot) cell.classList.add('pivot');
        if (rule > 0 && j === rule) cell.classList.add('rule');
        tr.append(cell);
      });
      rows.append(tr);
    }
    table.append(rows);
  }

  // The number of columns left of the rule of [A | b], [A | I] or [T | I] of
  // a matrix of this size; 0 for none.
  function ruleAfter(rows, columns) {
    if (run && run.widened && columns === 2 * rows) return rows;
    if (run && run.command === 'linear-system' && columns >= 2) return columns - 1;
    return 0;
  }

  // ---- copy and download --------------------------------------------------

  function download(name, blob) {
    const url = URL.createObjectURL(blob);
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = 'matcalc.' + EXTENSIONS[name];
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // The document is made by a worker of its own, whatever the run is doing,
  // and arrives in pieces that go into a blob as they come: no string of
  // the whole document is ever made.
  function requestDocument(name) {
    if (!run) return;
    const id = nextId++;
    let blob = new Blob([]);
    let pieces = [];
    let waiting = 0;
    let failure = null;
    setStatus('a dokumentum keszul (' + EXTENSIONS[name] + ')...');
    const documentWorker = makeWorker((event) => {
      const message = event.data;
      if (message.type === 'piece') {
        pieces.push(message.bytes);
        waiting += message.bytes.length;
        if (waiting >= BLOB_STEP) {
          blob = new Blob([blob].concat(pieces));
          pieces = [];
          waiting = 0;
        }
      } else if (message.type === 'failure') {
        failure = message.text.replace(/\n$/, '');
      } else if (message.type === 'document-done') {
        documentWorker.terminate();
        if (message.status !== 0) {
          setStatus('a dokumentum nem keszult el: ' + (failure || 'matcalc: varatlan hiba'));
          return;
        }
        blob = new Blob([blob].concat(pieces), { type: 'text/plain' });
        download(name, blob);
        setStatus('letoltve: matcalc.' + EXTENSIONS[name] + ' (' + sizeText(blob.size) + ')');
      }
    });
    documentWorker.onerror = (event) => {
      event.preventDefault();
      documentWorker.terminate();
      setStatus('a dokumentum nem keszult el: ' + (event.message || 'a szamolo leallt'));
    };
    documentWorker.postMessage({ type: 'document', id, format: FORMATS[name], input: run.input });
  }

  function sizeText(bytes) {
    if (bytes < 1024) return bytes + ' bajt';
    if (bytes < 1048576) return Math.round(bytes / 1024) + ' KB';
    return (bytes / 1048576).toFixed(1) + ' MB';
  }

  function copyText() {
    const text = $('console-text').textContent;
    if (navigator.clipboard) {
      navigator.clipboard.writeText(text).then(() => setStatus('a konzol szovege a vagolapon van'),
        () => { selectText(); setStatus('kijeloltem a szoveget: Ctrl+C masolja'); });
    } else {
      selectText();
      setStatus('kijeloltem a szoveget: Ctrl+C masolja');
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
    $('example').addEventListener('click', fillExample);
    $('copy-text').addEventListener('click', copyText);
    for (const button of document.querySelectorAll('[data-download]')) {
      button.addEventListener('click', () => requestDocument(button.dataset.download));
    }
    window.addEventListener('hashchange', onHashChange);
    startWorker();
    restore();
    document.body.dataset.ready = 'true';
  });
})();
