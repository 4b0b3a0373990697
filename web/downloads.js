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
    const id = page.nextId++;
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
        failure = message.text.replace(/\n$/, '');
      } else if (message.type === 'document-done') {
        documentWorker.terminate();
        if (message.status !== 0) {
          page.setStatus(page.word('status-document-failed', { failure: failure || 'matcalc: varatlan hiba' }));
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
      page.setStatus(page.word('status-document-failed', { failure: event.message || 'a szamolo leallt' }));
    };
    documentWorker.postMessage({ type: 'document', id, format: FORMATS[name], input: page.run.input });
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

  Object.assign(page, { requestDocument, copyText });
})(MatcalcPage);
