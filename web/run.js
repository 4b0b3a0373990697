// A run: the input that the console would read goes to the run's worker,
// and its output comes back in pieces: the steps' JSON lines, which the
// worker has taken apart, leaving each step's matrix undecoded in the bytes
// it came in, and the console text. The page handles what arrives in slices
// of a frame's budget.
'use strict';

(function (page) {
  const $ = page.$;

  let worker = null;
  // What a run keeps for the page: the JSON lines of its steps up to this
  // many bytes (each step's matrix is drawn from its line when needed), and
  // this much console text. The core does not even format the rest; the
  // downloads hold it all. Every kept megabyte costs the run some 6 ms of
  // copying and taking apart; 16 MB hold every step of a 20x20 inversion of
  // two-digit entries and the first 258 of a 60x60 Gauss-Jordan. The text
  // is laid out whole, which takes the browser some 0.7 s a megabyte.
  const KEEP_STEP_BYTES = 16 * 1024 * 1024;
  const KEEP_TEXT_BYTES = 256 * 1024;
  // The console text is shown in blocks of about this many characters, one
  // a frame: laying out 16 K characters takes a few milliseconds, a
  // megabyte at once a third of a second.
  const TEXT_BLOCK = 16 * 1024;
  // The steps a frame draws at most: the browser lays out what a frame
  // added before it shows the frame, and a step is some fifteen boxes.
  const FRAME_STEPS = 16;
  // The time a frame may spend on the run's output, in milliseconds.
  const FRAME_BUDGET = 8;

  function startWorker() {
    worker = page.makeWorker(onWorkerMessage);
    // A worker that dies (its script fails, it runs out of memory) ends the
    // run with a message; the next run gets a new worker.
    worker.onerror = (event) => {
      event.preventDefault();
      const failed = worker;
      worker = null;
      failed.terminate();
      if (page.run && !page.run.done) {
        page.run.failure = page.word('failure-unexpected', { detail: event.message || page.word('failure-stopped') });
        page.run.finished = true;
        scheduleDrawing();
      }
    };
  }

  // The results go, and a run under way stops.
  function clearResults() {
    if (page.run && !page.run.done) stopRun();
    page.run = null;
    page.startSlots();
    page.startDrawing(false);
    $('results').hidden = true;
    $('steps').replaceChildren();
    $('console-text').replaceChildren();
    $('console-text').removeAttribute('data-done');
    $('run-notes').replaceChildren();
    $('print-note').textContent = '';
  }

  // The record of a run, page.run, written here alone: what the exercise
  // asked (`exercise`, see startRun), what its worker sent and how far the
  // page has drawn it. `changed` is called when it starts, stops or ends.
  function newRun(exercise, changed) {
    return {
      id: page.requestId(), // of the request to the worker, which its answers carry
      input: exercise.input, // what the console reads for the exercise
      route: exercise.route, // the elimination's route, by its number
      changed, // what the page calls when the run starts, stops or ends
      queue: [], // the events the worker sent, drawn ones set to null
      next: 0, // the first event in `queue` not drawn yet
      text: [], // the console text that came since the last frame
      pendingText: '', // the console text after its last whole line
      blocks: [], // the console text cut into blocks, one shown a frame
      done: false, // ended: drawn to the end, stopped or failed
      finished: false, // the worker said the run is over (or died)
      drawing: false, // a frame is asked for
      failure: null, // the words of a failure of the run
      droppedSteps: 0, // the steps the core counted but did not keep
      textCut: false, // the console text was cut
    };
  }

  // Runs an exercise, {input, route, augmented}: the text the console would
  // read, the route's number and whether its matrices are [A | b].
  // `changed()` is called when the run starts, stops and ends.
  function startRun(exercise, changed) {
    if (!worker) startWorker();
    page.run = newRun(exercise, changed);
    page.startSlots();
    page.startDrawing(exercise.augmented);
    $('results').hidden = false;
    $('steps').replaceChildren();
    $('run-notes').replaceChildren();
    $('print-note').textContent = '';
    const consoleText = $('console-text');
    consoleText.replaceChildren();
    consoleText.removeAttribute('data-done');
    page.setStatus(page.word('status-running'));
    const focusWasOnRun = focusFallsAway($('run'));
    changed();
    // The button pressed is off now: the focus goes to the one that stops.
    if (focusWasOnRun) $('stop').focus();
    worker.postMessage({
      type: 'run',
      id: page.run.id,
      input: page.run.input,
      route: page.run.route,
      keepStepBytes: KEEP_STEP_BYTES,
      keepTextBytes: KEEP_TEXT_BYTES
    });
  }

  // Ends the run at once: its worker goes, with whatever it was doing.
  function stopRun() {
    if (!page.run || page.run.done) return;
    if (worker) worker.terminate();
    worker = null;
    page.run.done = true;
    page.run.queue = [];
    page.setStatus(page.word('status-stopped'));
    const focusWasOnStop = focusFallsAway($('stop'));
    page.run.changed();
    if (focusWasOnStop) $('run').focus();
  }

  // Whether the focus is on `button`, which is about to be turned off, or
  // already fell to the page's body.
  function focusFallsAway(button) {
    const active = document.activeElement;
    return active === button || active === null || active === document.body;
  }

  function onWorkerMessage(event) {
    const message = event.data;
    if (!page.run || page.run.done || message.id !== page.run.id) return;
    if (message.type === 'events') {
      for (const event of message.events) {
        if (event.event === 'step') event.bytes = message.bytes;
        page.run.queue.push(event);
      }
    } else if (message.type === 'text') {
      page.run.text.push(message.text);
    } else if (message.type === 'failure') {
      page.run.failure = page.failureText(message);
    } else if (message.type === 'done') {
      page.run.finished = true;
      page.run.droppedSteps = message.droppedSteps;
      page.run.textCut = message.textCut;
      if (message.status !== 0) {
        // The core may be left in any state: the next run gets a new one.
        worker.terminate();
        worker = null;
      }
    }
    scheduleDrawing();
  }

  function scheduleDrawing() {
    if (page.run.drawing) return;
    page.run.drawing = true;
    requestAnimationFrame(draw);
  }

  // What arrived, for at most a frame's budget; the rest in the next frame.
  function draw() {
    const thisRun = page.run;
    if (!thisRun || thisRun.done) return;
    thisRun.drawing = false;
    const start = performance.now();
    if (thisRun.text.length > 0 || thisRun.finished) cutConsoleText(thisRun, thisRun.text.join(''), thisRun.finished);
    thisRun.text = [];
    if (thisRun.blocks.length > 0) {
      const span = document.createElement('span');
      span.className = 'text-block';
      span.textContent = thisRun.blocks.shift();
      $('console-text').append(span);
    }
    const steps = $('steps');
    for (let drawn = 0; drawn < FRAME_STEPS && thisRun.next < thisRun.queue.length &&
      performance.now() - start < FRAME_BUDGET; ++drawn) {
      const event = thisRun.queue[thisRun.next];
      const element = event.event === 'step' ? page.drawStep(event) : page.drawEvent(event);
      thisRun.queue[thisRun.next++] = null;
      if (element) steps.append(element);
    }
    page.pinToBottom();
    if (thisRun.next < thisRun.queue.length || thisRun.blocks.length > 0) {
      scheduleDrawing();
    } else if (thisRun.finished) {
      finishRun(thisRun);
    }
  }

  // Cuts the console text into blocks of whole lines. A line without its
  // end waits for the rest (or for the run's end).
  function cutConsoleText(thisRun, text, last) {
    let whole = thisRun.pendingText + text;
    const end = last ? whole.length : whole.lastIndexOf('\n') + 1;
    thisRun.pendingText = whole.slice(end);
    whole = whole.slice(0, end);
    for (let at = 0; at < whole.length;) {
      let cut = Math.min(whole.length, at + TEXT_BLOCK);
      if (cut < whole.length) {
        const lineEnd = whole.lastIndexOf('\n', cut - 1);
        if (lineEnd >= at) cut = lineEnd + 1;
      }
      thisRun.blocks.push(whole.slice(at, cut));
      at = cut;
    }
  }

  function finishRun(thisRun) {
    thisRun.done = true;
    const notes = $('run-notes');
    const found = page.finishDrawing(thisRun.droppedSteps);
    page.drawWhole();
    page.noteUndrawn();
    if (thisRun.textCut) {
      notes.append(page.paragraph(page.word('text-cut', { size: Math.round(KEEP_TEXT_BYTES / 1024) + ' KB' })));
    }
    if (thisRun.failure) {
      const failure = page.block('message error', [page.paragraph(thisRun.failure)]);
      failure.dataset.testid = 'failure';
      $('steps').append(failure);
    }
    $('console-text').setAttribute('data-done', 'true');
    let status = thisRun.droppedSteps > 0
      ? page.word('status-done-cut', { steps: found.steps, total: found.steps + thisRun.droppedSteps })
      : page.word('status-done', { steps: found.steps });
    // What the run found, where it ends in one: a product's size, a
    // determinant, a rank, the bases' dimensions, a system's or an
    // eigenvalue exercise's verdict.
    if (found.summary && thisRun.droppedSteps === 0) {
      status = page.word('status-check-done', { summary: found.summary });
    }
    if (found.checkStatus) status = page.word('status-check-done', { summary: found.checkStatus });
    if (found.refusal) status = found.refusal;
    if (thisRun.failure) status = page.word('status-failed', { failure: thisRun.failure });
    page.setStatus(status);
    const focusWasOnStop = focusFallsAway($('stop'));
    thisRun.changed();
    if (focusWasOnStop) {
      if (found.resultHeading) {
        // The result is in view only where the reader had not gone on.
        found.resultHeading.focus({ preventScroll: true });
      } else {
        $('run').focus();
      }
    }
  }

  Object.assign(page, { startWorker, clearResults, startRun, stopRun });
})(MatcalcPage);
