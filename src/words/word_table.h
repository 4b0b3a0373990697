#ifndef MATCALC_WORDS_WORD_TABLE_H_
#define MATCALC_WORDS_WORD_TABLE_H_

#include <cassert>
#include <cstddef>

// The tables in which the words units keep a kind's words beside each other
// in every form the program shows, one entry per value of the kind's
// enumeration, in its order.

// A kind's words: the console's, a stable name for programs and the
// documents'.
struct Words {
  const char* text;
  const char* name;
  const char* document;  // the documents' words: Hungarian with accents, UTF-8
};

// The entry of kind in table.
// REQUIRES: kind's value is an index of table.
template <typename Entry, typename Kind, std::size_t N>
const Entry& words(const Entry (&table)[N], Kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  assert(index < N);
  return table[index];
}

#endif  // MATCALC_WORDS_WORD_TABLE_H_
