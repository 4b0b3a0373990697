#ifndef MATCALC_VIEWS_ROW_CACHE_H_
#define MATCALC_VIEWS_ROW_CACHE_H_

#include <cstddef>
#include <string>
#include <unordered_map>

#include "matrix/matrix.h"

// The formatted text of the rows of a matrix that a view shows step after
// step. A verbose elimination shows the whole matrix after every row
// operation, yet each operation changes one row: between two steps on the
// same matrix only the row that the step names is written to, and the other
// rows keep their storage, also when two rows are exchanged (the exchange
// swaps the storage). So a row's text is kept under the address of its
// entries, and only the changed row is formatted again. Any other event may
// show another matrix, and starts afresh.
class RowCache {
 public:
  struct Text {
    std::string text;
    std::size_t width = 0;  // whatever the formatter measured
  };

  // Before showing m after any event but a step: nothing is known of it.
  void fresh(const Matrix& m) {
    rows_.clear();
    matrix_ = &m;
  }

  // Before showing m after a step that changed only its row `changed`.
  void step(const Matrix& m, std::size_t changed) {
    if (&m != matrix_) return fresh(m);
    rows_.erase(m.rows[changed].data());
  }

  // Before showing m after an exchange of two of its rows: the storage moved
  // with the rows, so every text is still right.
  void exchange(const Matrix& m) {
    if (&m != matrix_) fresh(m);
  }

  // The text of row, made by format(text, row) -> width unless known.
  template <typename Format>
  const Text& text(const Row& row, Format&& format) {
    auto [entry, added] = rows_.try_emplace(row.data());
    if (added) entry->second.width = format(entry->second.text, row);
    return entry->second;
  }

 private:
  std::unordered_map<const Rational*, Text> rows_;
  const Matrix* matrix_ = nullptr;
};

#endif  // MATCALC_VIEWS_ROW_CACHE_H_
