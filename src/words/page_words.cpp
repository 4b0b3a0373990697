/*
 * Supplies the page's Hungarian texts as one fixed table of key and text pairs, handed out whole
 * by reference. The code here neither looks up a key nor fills a slot: a text leaves with its
 * braces still in it, so "status-done" comes out as "Kész: {steps} lépés" and reads "Kész: 12
 * lépés" once 12 is put in. The keys and the names in braces are therefore a contract with the
 * page, and renaming one here means renaming it there too.
 */
#include "words/page_words.h"

// The table is built on the first call, and later calls return the same one; C++ makes that first
// initialisation safe even when threads race to it.
const std::vector<PageWord>& page_words() {
  // Some texts quote a button's label: "stale" repeats the text of "run", "print-note" that of
  // "print" and "text-cut" that of "download-text". Nothing links them, so a changed label must be
  // changed in both places. Long texts are adjacent literals that the compiler joins, so the blank
  // that ends a piece has to stay. A comma lost between key and text would join those two as well
  // and leave text null.
  static const std::vector<PageWord> words = {
      {"menu-question", "Melyik műveletet hajtsam végre?"},
      {"route-label", "Az elimináció módja"},
      {"route-hint",
       "a Gauss- és a Gauss–Jordan-elimináció, az invertálás, a lineáris leképezés és az "
       "egyenletrendszer lépései"},
      {"help",
       "Egy sor a mátrix egy sora; az elemeket szóköz választja el. Egy elem egész szám (3, -2), "
       "tört (1/2, 4/-6) vagy tizedes tört (0,5 vagy 0.5), bármilyen hosszú számokkal. Például:"},
      {"run", "Számold"},
      {"stop", "Leállítás"},
      {"example", "Példa"},
      {"link", "Hivatkozás"},
      {"steps-title", "Lépések"},
      {"print", "Nyomtatás"},
      {"jump-result", "Ugrás az eredményre"},
      {"console-title", "Konzol"},
      {"copy", "Másolás"},
      {"download-text", "Letöltés (txt)"},
      {"undo", "Visszavonás"},
      {"copy-latex", "LaTeX (lépés)"},
      {"download-latex", "LaTeX-dokumentum"},
      {"copy-latex-label", "LaTeX-kód másolása"},
      {"latex-text", "LaTeX-kód"},
      {"status-running", "Számolok…"},
      {"status-done", "Kész: {steps} lépés"},
      {"status-check-done", "Kész: {summary}"},
      {"summary-product", "a szorzat mérete {rows} × {columns}"},
      {"chain-label", "A lépések: mindegyik a sorműveleteivel vagy nélkülük, utána a mátrix"},
      {"chain-hint",
       "Minden lépés után a mátrix, a lépések között egy üres sor. Egy lépés kezdődhet a "
       "sorműveleteivel, például S2 <- S2 - 2*S1 vagy S1 <-> S3 (egy sorban több is, "
       "pontosvesszővel elválasztva): ekkor azokkal ellenőrzöm."},
      {"status-done-cut", "Kész: {steps} lépés az oldalon, {total} összesen"},
      {"status-stopped", "Leállítva"},
      {"status-failed", "A számolás nem fejeződött be: {failure}"},
      {"status-document", "A dokumentum készül ({format})…"},
      {"status-document-failed", "A dokumentum nem készült el: {failure}"},
      {"status-downloaded", "Letöltve: {file} ({size})"},
      {"status-copied", "A konzol szövege a vágólapon van"},
      {"status-selected", "Kijelöltem a szöveget: Ctrl+C másolja"},
      {"status-latex", "A LaTeX-kód készül…"},
      {"status-latex-copied", "A LaTeX-kód a vágólapon van: {what}"},
      {"status-latex-selected", "Kijelöltem a LaTeX-kódot: Ctrl+C másolja"},
      {"status-latex-failed", "A LaTeX-kód nem készült el: {failure}"},
      {"status-link", "A hivatkozás a címsorban van"},
      {"status-link-copied", "A hivatkozás a címsorban van, és a vágólapra másoltam"},
      {"status-example", "A példa a mezőkbe került."},
      {"status-undone", "A beírt szöveg visszakerült."},
      {"status-row-errors", "{first} (és még {more} hibás sor)"},
      {"status-print-drawing", "Nyomtatás előkészítése: {drawn} / {total} mátrix megrajzolva"},
      {"status-print-ready", "Nyomtatás: minden lépés a mátrixával együtt"},
      {"stale",
       "Ezek az eredmények a korábbi bemenethez tartoznak; a „Számold” gomb az új bemenettel "
       "számol."},
      {"print-note",
       "Ebből a nyomtatásból {count} lépés mátrixa kimaradt, mert még nem volt megrajzolva. A "
       "„Nyomtatás” gomb nyomtatás előtt minden mátrixot megrajzol."},
      {"print-undrawn", "(ez a mátrix nincs megrajzolva)"},
      {"cut-title", "Itt megszakad a lépések listája"},
      {"cut-count", "Itt megszakad a lépések listája: {count} lépés kimaradt"},
      {"cut-where",
       "A további lépések nem férnek el az oldalon. A LaTeX, a Markdown és a JSON letöltés minden "
       "lépést tartalmaz; a txt azt, amit a konzol mutat."},
      {"text-cut",
       "A konzol szövegéből az első {size} látszik; a teljes szöveg a „Letöltés (txt)” gombbal "
       "menthető."},
      {"row", "{row}. sor: {problem}"},
      {"failure-unexpected", "váratlan hiba: {detail}"},
      {"failure-not-started", "a számoló nem indult el: {detail}"},
      {"failure-stopped", "a számoló leállt"},
      {"failure-step-matrix", "a lépés mátrixa hiányzik"},
  };
  // The entries point to string literals, so even a copied PageWord stays valid for the whole run.
  return words;
}
