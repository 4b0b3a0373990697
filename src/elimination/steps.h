#ifndef MATCALC_ELIMINATION_STEPS_H_
#define MATCALC_ELIMINATION_STEPS_H_

#include <cstddef>

#include "events/events.h"
#include "matrix/matrix.h"

// The two row operations of every elimination, each reported with the matrix
// after it; `console` tells whether the console shows it.

// Makes the entry at (row, column) exactly 1 by scaling its row with the
// reciprocal; a typed 2/2 is rewritten too. Nothing happens to an entry that
// is exactly 1 already.
// REQUIRES: the entry is not zero.
void scale_to_unit_pivot(Report& report, Matrix& m, std::size_t row, std::size_t column,
                         bool console);

// Brings the pivot of `column` into `row`: the first row from `row` down
// whose entry in the column is not 0 is exchanged with it (reported, shown
// on the console where `console` is set). Returns false, changing nothing,
// where the column has no such row.
// REQUIRES: row < m.rows.size(); column < column_count(m).
bool bring_up_pivot(Report& report, Matrix& m, std::size_t row, std::size_t column, bool console);

// Clears the entry of row `target` in `column`: the row is scaled so that
// the entry becomes -1, then the pivot row, whose entry there is 1, is added.
// Nothing happens to a zero entry.
void clear_entry(Report& report, Matrix& m, std::size_t target, std::size_t pivot_row,
                 std::size_t column, bool console);

#endif  // MATCALC_ELIMINATION_STEPS_H_
