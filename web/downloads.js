// Copying the console text, and the downloads: the console text and the
// documents, which a worker of their own makes in pieces that go into a
// file as they come.
'use strict';

(function (page) {
  const $ = page.$;

  const FORMATS = { text: 0, latex: 1, markdown: 2, json: 3 };
  const EXTENSIONS = { text: 'txt', latex: 'tex', markdown: 'md', json: 'jsonl' };
  // A download gathers its pieces into one blob every this many bytes, so
  // that the browser may keep them out of the page's memory.
  const BLOB_STEP = 32 * 1024 * 1024;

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
    if (!page.run) return;
    const id = page.requestId();
    let blob = new Blob([]);
    let pieces = [];
    let waiting = 0;
    let failure = null;
    page.setStatus(page.word('status-document', { format: EXTENSIONS[name] }));
    const documentWorker = page.makeWorker((event) => {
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
        failure = page.failureText(message);
      } else if (message.type === 'document-done') {
        documentWorker.terminate();
        if (message.status !== 0) {
          page.setStatus(page.word('status-document-failed', { failure: failure || page.word('failure-unexpected', { detail: '' }) }));
          return;
        }
        blob = new Blob([blob].concat(pieces), { type: 'text/plain' });
        download(name, blob);
        page.setStatus(page.word('status-downloaded', { file: 'matcalc.' + EXTENSIONS[name], size: sizeText(blob.size) }));
      }
    });
    documentWorker.onerror = (event) => {
      event.preventDefault();
      documentWorker.terminate();
      page.setStatus(page.word('status-document-failed', { failure: event.message || page.word('failure-stopped') }));
    };
    documentWorker.postMessage({
      type: 'document',
      id,
      format: FORMATS[name],
      input: page.run.input,
      route: page.run.route
    });
  }

  function sizeText(bytes) {
    if (bytes < 1024) return bytes + ' bájt';
    if (bytes < 1048576) return Math.round(bytes / 1024) + ' KB';
    return (bytes / 1048576).toFixed(1) + ' MB';
  }

  function copyText() {
    const text = $('console-text').textContent;
    if (navigator.clipboard) {
      navigator.clipboard.writeText(text).then(() => page.setStatus(page.word('status-copied')),
        () => { selectText(); page.setStatus(page.word('status-selected')); });
    } else {
      selectText();
      page.setStatus(page.word('status-selected'));
    }
  }

  function selectText() {
    const range = document.createRange();
    range.selectNodeContents($('console-text'));
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  // The worker that writes the LaTeX of one step or result: the run's own
  // may still be busy. It is kept for the next copy.
  let latexWorker = null;
  const latexWaiting = new Map(); // request id -> { resolve, reject, failure }

  function askLatex(input, route, piece) {
    if (!latexWorker) {
      latexWorker = page.makeWorker((event) => {
        const message = event.data;
        const waiting = latexWaiting.get(message.id);
        if (!waiting) return;
        if (message.type === 'failure') {
          waiting.failure = page.failureText(message);
        } else if (message.type === 'latex-done') {
          latexWaiting.delete(message.id);
          if (message.text) waiting.resolve(message.text);
          else waiting.reject(waiting.failure || page.word('failure-unexpected', { detail: '' }));
        }
      });
      latexWorker.onerror = (event) => {
        event.preventDefault();
        latexWorker.terminate();
        latexWorker = null;
        for (const waiting of latexWaiting.values()) waiting.reject(event.message || page.word('failure-stopped'));
        latexWaiting.clear();
      };
    }
    const id = page.requestId();
    return new Promise((resolve, reject) => {
      latexWaiting.set(id, { resolve, reject, failure: null });
      latexWorker.postMessage(
          {type: 'latex', id, input, route, step: piece.step, ordinal: piece.ordinal});
    });
  }

  // Copies the LaTeX of one step or result of the run, as the LaTeX
  // download writes it (with standard environments, so that it pastes into
  // any document with amsmath and amssymb). The clipboard is given the text
  // while the click still counts, as a promise; where it refuses, the text
  // is shown selected under the block's heading, for Ctrl+C.
  function copyLatex(block, piece) {
    const run = page.run;
    if (!run) return;
    // The heading as it is read: without the marks hidden from a reader.
    const title = block.querySelector('h3').cloneNode(true);
    for (const hidden of title.querySelectorAll('[aria-hidden="true"]')) hidden.remove();
    const what = title.textContent.trim().replace(/\s+/g, ' ');
    page.setStatus(page.word('status-latex'));
    const text = askLatex(run.input, run.route, piece);
    const copied = () => page.setStatus(page.word('status-latex-copied', { what: shortened(what) }));
    const shown = (latex) => {
      showLatex(block, latex);
      page.setStatus(page.word('status-latex-selected'));
    };
    const failed = (failure) => page.setStatus(page.word('status-latex-failed', { failure: String(failure) }));
    let written;
    if (navigator.clipboard && navigator.clipboard.write && window.ClipboardItem) {
      const blob = text.then((latex) => new Blob([latex], { type: 'text/plain' }));
      written = navigator.clipboard.write([new ClipboardItem({ 'text/plain': blob })]);
    } else if (navigator.clipboard) {
      written = text.then((latex) => navigator.clipboard.writeText(latex));
    } else {
      written = Promise.reject(new Error('no clipboard'));
    }
    written.then(copied, () => text.then(shown, failed));
  }

  function shortened(text) {
    return text.length <= 80 ? text : text.slice(0, 79) + '\u2026';
  }

  // The LaTeX in a box of its own right under the block's heading, selected.
  function showLatex(block, latex) {
    let box = block.querySelector('textarea.latex');
    if (!box) {
      box = document.createElement('textarea');
      box.className = 'latex';
      box.readOnly = true;
      box.dataset.testid = 'latex-text';
      box.setAttribute('aria-label', page.word('latex-text'));
      box.rows = Math.min(12, latex.split('\n').length);
      block.querySelector('.step-head').after(box);
    }
    box.value = latex;
    box.focus();
    box.select();
  }

  Object.assign(page, { requestDocument, copyText, copyLatex });
})(MatcalcPage);
