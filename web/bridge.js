// The bridge to the core: strings into its heap, the page's own instance
// and the workers that run the calculator, one for a run and one for each
// document. A worker starts from a blob that holds the core's factory and
// the worker's body, so that it works where the page was opened from disk.
'use strict';

(function (page) {
  let workerSource = null;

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
    // The column of the first entry other than "0" in row `row` (counted
    // from 1) of the matrix whose opening bracket is at `from`; 0 where
    // the row has none. Entries hold no brackets or quotes.
    function leadingColumn(bytes, from, row) {
      let i = from + 1;
      for (let r = 0; r < row; ++r) i = bytes.indexOf(91, i) + 1;
      for (let column = 1; bytes[i] === 34; ++column) {
        const close = bytes.indexOf(34, i + 1);
        if (close !== i + 2 || bytes[i + 1] !== 48) return column;
        i = close + 1;
        if (bytes[i] !== 44) return 0;
        i += 1;
      }
      return 0;
    }
    // Each line's place among the run's JSON lines, which names it for its
    // LaTeX piece (matcalc_latex_piece): the steps are counted apart from
    // the other lines, and the cut's line, which the view did not write, is
    // not counted.
    let stepLines = 0;
    let otherLines = 0;
    // Counts the bytes `b` in bytes[from, to).
    function count(bytes, b, from, to) {
      let n = 0;
      for (let i = bytes.indexOf(b, from); i >= 0 && i < to; i = bytes.indexOf(b, i + 1)) ++n;
      return n;
    }
    // The events of a piece of whole JSON lines. A step's matrix, its last
    // field, stays in the bytes: the step tells where it is (matrixAt to
    // matrixEnd), its size, whether it holds a fraction and the column of
    // its pivot (the leading entry of its pivot row), and the page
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
          if (field < 0 || field >= end) throw new Error('failure-step-matrix');
          const step = JSON.parse(decoder.decode(bytes.subarray(start, field)) + '}');
          if (step.field) {
            // A step over a quadratic field: a small matrix whose entries
            // are objects, taken apart whole.
            const whole = JSON.parse(decoder.decode(bytes.subarray(start, end)));
            Object.assign(step, {
              matrix: whole.matrix,
              rows: whole.matrix.length,
              columns: (whole.matrix[0] || []).length,
              fractions: whole.matrix.some((r) => r.some((e) => (e.rational + e.sqrt).includes('/'))),
              pivotColumn: 1 + whole.matrix[(step.pivot_row || step.row) - 1]
                .findIndex((e) => e.rational !== '0' || e.sqrt !== '0'),
              piece: { step: true, ordinal: ++stepLines },
            });
            list.push(step);
            start = end + 1;
            continue;
          }
          step.matrixAt = field + MATRIX.length - 1;
          step.matrixEnd = end - 1; // the line's closing brace
          step.rows = count(bytes, 91, step.matrixAt + 1, end);
          step.columns = count(bytes, 44, step.matrixAt + 1, bytes.indexOf(93, step.matrixAt)) + 1;
          const slash = bytes.indexOf(47, step.matrixAt);
          step.fractions = slash >= 0 && slash < end;
          step.pivotColumn = leadingColumn(bytes, step.matrixAt, step.pivot_row || step.row);
          step.piece = { step: true, ordinal: ++stepLines };
          list.push(step);
        } else {
          const event = JSON.parse(decoder.decode(bytes.subarray(start, end)));
          if (event.event !== 'cut') event.piece = { step: false, ordinal: ++otherLines };
          list.push(event);
        }
        start = end + 1;
      }
      return list;
    }
    // The page's helper of the same name is out of reach: the worker runs
    // from its own source.
    function callWithText(name, text, numbers, returnType = 'number') {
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
    // What ends each kind of request.
    const DONE = { run: 'done', document: 'document-done', latex: 'latex-done' };
    function serve(request) {
      try {
        if (request.type === 'run') {
          stepLines = 0;
          otherLines = 0;
          sink = runSink(request);
          const status = callWithText(
              'matcalc_run', request.input,
              [request.route, request.keepStepBytes, request.keepTextBytes]);
          const dropped = JSON.parse(instance.ccall('matcalc_dropped', 'string', [], []));
          postMessage({ type: 'done', id: request.id, status, droppedSteps: dropped.steps, textCut: dropped.text });
        } else if (request.type === 'document') {
          sink = documentSink(request);
          const status =
              callWithText('matcalc_document', request.input, [request.route, request.format]);
          postMessage({ type: 'document-done', id: request.id, status });
        } else if (request.type === 'latex') {
          sink = documentSink(request);
          const text = callWithText(
              'matcalc_latex_piece', request.input,
              [request.route, request.step ? 1 : 0, request.ordinal], 'string');
          postMessage({ type: 'latex-done', id: request.id, text });
        }
      } catch (e) {
        // The page's own failures are named by their word; the page says them.
        const detail = String(e && e.message || e);
        postMessage(detail === 'failure-step-matrix' ? { type: 'failure', id: request.id, word: detail }
          : { type: 'failure', id: request.id, word: 'failure-unexpected', detail });
        postMessage({ type: DONE[request.type], id: request.id, status: 1, text: '' });
      }
    }
    onmessage = (event) => {
      ready.then(() => serve(event.data), (e) => {
        postMessage({ type: 'failure', id: event.data.id, word: 'failure-not-started', detail: String(e) });
        postMessage({ type: DONE[event.data.type], id: event.data.id, status: 1, text: '' });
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

  // The id of a new request to a worker: one the page never gave before,
  // so that an answer to an earlier request is known as such.
  let nextId = 1;
  function requestId() {
    return nextId++;
  }

  Object.assign(page, { callWithText, createCore, makeWorker, requestId });
})(MatcalcPage);
