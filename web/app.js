// The page's start: the core's menu and words, the buttons wired to what
// they do, and the exercise kept from before.
'use strict';

(function (page) {
  const $ = page.$;

  page.createCore({}).then((instance) => {
    page.takeCore(instance);
    $('intro').textContent = page.texts.banner;
    $('menu-title').textContent = page.word('menu-question');
    for (const element of document.querySelectorAll('[data-word]')) element.textContent = page.word(element.dataset.word);
    $('steps').style.setProperty('--undrawn', JSON.stringify(page.word('print-undrawn')));
    page.showCommands();
    page.showRoutes();
    $('run').addEventListener('click', page.runExercise);
    $('stop').addEventListener('click', page.stopRun);
    $('link').addEventListener('click', page.link);
    $('example').addEventListener('click', page.fillExample);
    $('copy-text').addEventListener('click', page.copyText);
    $('jump-result').addEventListener('click', page.jumpToResult);
    page.watchPrinting();
    page.watchScrolling();
    for (const button of document.querySelectorAll('[data-download]')) {
      button.addEventListener('click', () => page.requestDocument(button.dataset.download));
    }
    window.addEventListener('hashchange', page.onHashChange);
    page.startWorker();
    page.restore();
    document.body.dataset.ready = 'true';
  });
})(MatcalcPage);
