#ifndef MATCALC_CHECK_ROW_READINGS_H_
#define MATCALC_CHECK_ROW_READINGS_H_

#include <cstddef>
#include <optional>

#include "check/row_space.h"
#include "events/values.h"
#include "matrix/matrix.h"

// Reading a row that a student changed in a step: which row operations on
// the rows before the step give it, and which plain one was likely meant
// where none does, or where only far-fetched ones do.

// What the readings of one step's changed rows share: the rows before the
// step and after it, the row space of those before (made on first need:
// most rows are read with one other row or none) and, for a tall matrix,
// its rows by direction.
// REQUIRES: rows_after has as many rows as rows_before, of one length.
struct StepRows {
  StepRows(const Matrix& rows_before, const Matrix& rows_after);
  const Matrix& before;
  const Matrix& after;
  std::optional<RowSpace> space;
  std::optional<RowDirections> directions;
};

// The readings of w, typed in place of row i of rows.before (rows.after's
// row i): the cheapest
// reading that gives it exactly (`exact`), and the likely one with the
// entries it misses (`likely`, `entries`) where a slip in one entry is
// cheaper than every exact reading, or where no reading gives w and one
// comes near (in at least two entries and at least half of them; in two
// columns, a plain step that missed the other entry).
// REQUIRES: rows.before's rows and w are of one length; i is a row of it.
RowCheck read_changed_row(StepRows& rows, const Row& w, std::size_t i);

#endif  // MATCALC_CHECK_ROW_READINGS_H_
