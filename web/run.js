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

  function clearResults() {
    if (page.run && !page.run.done) stopRun();
    page.run = null;
    $('results').hidden = true;
    $('steps').replaceChildren();
    $('console-text').replaceChildren();
    $('console-text').removeAttribute('data-done');
    $('run-notes').replaceChildren();
    $('print-note').textContent = '';
    page.markStale();
  }

  function startRun() {
    if ($('run').disabled) return;
    if (!worker) startWorker();
    page.run = {
      id: page.nextId++,
      input: page.dialogueInput(),
      route: page.routeNumber(),
      queue: [],
      next: 0,
      text: [],
      done: false,
      finished: false,
      drawing: false,
      augmented: page.current.augmented,
      widened: false,
      silentNoted: false,
      steps: 0,
      failure: null,
      droppedSteps: 0,
      textCut: false,
      pendingText: '',
      blocks: [],
      refusal: null,
      cells: 0,
      undrawn: 0,
      keepAll: false,
      lastStep: null,
      cut: null,
      resultHeading: null,
      inEigenvalue: false,
      invertingT: false,
      summary: null,
      noRationalRoot: null
    };
    $('results').hidden = false;
    $('steps').replaceChildren();
    $('run-notes').replaceChildren();
    $('jump-result').hidden = true;
    $('print-note').textContent = '';
    const consoleText = $('console-text');
    consoleText.replaceChildren();
    consoleText.removeAttribute('data-done');
    page.setStatus(page.word('status-running'));
    page.markStale();
    const focusWasOnRun = focusFallsAway($('run'));
    page.updateRun();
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
    page.updateRun();
    if (focusWasOnStop) $('run').focus();
  }

  // Whether the focus is on `button`, which is about to be turned off, or
  // already fell to the page's body.
  function focusFallsAway(button) {
    const active = document.activeElement;
    return active === button || active === null || active === document.body;
  }

  // Shows "jump to the result" once the run has one.
  function showJump() {
    $('jump-result').hidden = false;
  }

  // Takes the focus, and the view, to the run's first result.
  function jumpToResult() {
    const target = page.run && page.run.resultHeading;
    if (!target) return;
    target.focus({ preventScroll: true });
    target.scrollIntoView({ block: 'start' });
  }

  // The end of the page stays in view once the reader went there with End,
  // while matrices above it are drawn and the run goes on; scrolling up
  // lets go.
  let pinned = false;
  let pinnedAt = 0;
  let heightSeen = 0;
  function atBottom() {
    return window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 2;
  }
  function goToBottom() {
    window.scrollTo(0, document.documentElement.scrollHeight);
    pinnedAt = window.scrollY;
    heightSeen = document.documentElement.scrollHeight;
  }
  function pinToBottom() {
    if (pinned && !atBottom()) goToBottom();
  }
  function watchScrolling() {
    window.addEventListener('keydown', (event) => {
      if (event.key !== 'End' || event.defaultPrevented || event.altKey || event.shiftKey || event.metaKey ||
        event.target.closest('textarea, input, select, pre, [contenteditable]')) return;
      // The browser's own End glides to the end. A matrix filled on the way
      // changes the height of the page, and the browser, keeping what was in
      // view in its place, may set the view back to where the glide had been
      // a few frames before: on a long run's page it stopped partway down.
      // Going there at once leaves nothing to race.
      event.preventDefault();
      pinned = true;
      goToBottom();
    });
    // The view moving up lets go only where the page did not get shorter: a
    // matrix above that is drawn smaller than its place moves the view up
    // by itself.
    window.addEventListener('scroll', () => {
      const height = document.documentElement.scrollHeight;
      const shorter = height < heightSeen;
      heightSeen = height;
      if (!pinned) return;
      if (window.scrollY < pinnedAt - 2 && !shorter) pinned = false;
      else pinnedAt = window.scrollY;
    }, { passive: true });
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
    pinToBottom();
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
    page.countCut(thisRun, thisRun.droppedSteps);
    page.drawWhole(thisRun);
    page.noteUndrawn(thisRun);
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
      ? page.word('status-done-cut', { steps: thisRun.steps, total: thisRun.steps + thisRun.droppedSteps })
      : page.word('status-done', { steps: thisRun.steps });
    // What the run found, where it ends in one: a product's size, a
    // determinant, a rank, the bases' dimensions, a system's or an
    // eigenvalue exercise's verdict.
    if (thisRun.summary && thisRun.droppedSteps === 0) {
      status = page.word('status-check-done', { summary: thisRun.summary });
    }
    if (thisRun.checkStatus) status = page.word('status-check-done', { summary: thisRun.checkStatus });
    if (thisRun.refusal) status = thisRun.refusal;
    if (thisRun.failure) status = page.word('status-failed', { failure: thisRun.failure });
    page.setStatus(status);
    const focusWasOnStop = focusFallsAway($('stop'));
    page.updateRun();
    if (focusWasOnStop) {
      if (thisRun.resultHeading) {
        // The result is in view only where the reader had not gone on.
        thisRun.resultHeading.focus({ preventScroll: true });
      } else {
        $('run').focus();
      }
    }
  }

  Object.assign(page, { startWorker, clearResults, startRun, stopRun, showJump, jumpToResult, pinToBottom,
    watchScrolling });
})(MatcalcPage);
