#ifndef MATCALC_WORDS_PAGE_WORDS_H_
#define MATCALC_WORDS_PAGE_WORDS_H_

#include <vector>

// The page's own words, in correct Hungarian with accents (UTF-8): its
// buttons, headings, status lines, help and notes. The console keeps its
// accent-free words; these are for the page only. Where a word holds a
// name in braces, the page puts a value in its place: "Kész: {steps}
// lépés".
struct PageWord {
  const char* key;   // the page's name for it: "run", "status-done"
  const char* text;  // the words
};

// Every word of the page, each key once.
const std::vector<PageWord>& page_words();

#endif  // MATCALC_WORDS_PAGE_WORDS_H_
