#ifndef MATCALC_VIEWS_ROW_CACHE_H_
#define MATCALC_VIEWS_ROW_CACHE_H_

#include <cassert>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

#include "matrix/matrix.h"

// The formatted text of the rows of a matrix that a view shows step after
// step. A verbose elimination shows the whole matrix after every row
// operation, yet each operation changes one row: between two steps on the
// same matrix only the row that the step names is written to, and the other
// rows keep their storage, also when two rows are exchanged (the exchange
// swaps the storage). So a row's text is kept under the address of its
// entries, and only the changed row is formatted again. Any matrix that is
// not the result of a step starts afresh.
//
// Built with MATCALC_CHECK_STEPS (debug builds), it keeps a copy of each
// row shown and asserts after each step that every row but the changed one
// still holds what was shown under its storage, which is what the kept texts
// rely on.
class RowCache {
 public:
  struct Text {
    std::string text;
    std::size_t width = 0;  // whatever the formatter measured
  };

  // Before showing m after any event but a step: nothing is known of it.
  void fresh(const Matrix& m) {
    rows_.clear();
#ifdef MATCALC_CHECK_STEPS
    remember(m);
#else
    static_cast<void>(m);
#endif
  }

  // Before showing m after a step that changed only its row `changed`.
  void step(const Matrix& m, std::size_t changed) {
    rows_.erase(m.rows[changed].data());
#ifdef MATCALC_CHECK_STEPS
    check_step(m, changed);
#endif
  }

  // Before showing m after rows `row` and `other` were exchanged: the
  // storage moved with the rows, so every text is still right.
  void exchange(const Matrix& m, std::size_t row, std::size_t other) {
    static_cast<void>(row);
    static_cast<void>(other);
#ifdef MATCALC_CHECK_STEPS
    check_step(m, m.rows.size());
#else
    static_cast<void>(m);
#endif
  }

  // The text of row, made by format(text, row) -> width unless known.
  template <typename Format>
  const Text& text(const Row& row, Format&& format) {
    auto [entry, added] = rows_.try_emplace(row.data());
    if (added) entry->second.width = format(entry->second.text, row);
    return entry->second;
  }

 private:
#ifdef MATCALC_CHECK_STEPS
  void remember(const Matrix& m) {
    shown_.clear();
    for (const Row& row : m.rows) shown_.emplace(row.data(), row);
  }
  // Every row of m but `changed` (none when it is past the end) that lives
  // in storage shown before holds what was shown there: rows may have moved,
  // exchanged whole, and a row in new storage has no text to go stale.
  void check_step(const Matrix& m, std::size_t changed) {
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      if (i == changed) continue;
      const auto shown = shown_.find(m.rows[i].data());
      assert(shown == shown_.end() || shown->second == m.rows[i]);
      static_cast<void>(shown);
    }
    remember(m);
  }
  std::unordered_map<const Rational*, Row> shown_;
#endif
  std::unordered_map<const Rational*, Text> rows_;
};

#endif  // MATCALC_VIEWS_ROW_CACHE_H_
