#ifndef MATCALC_ELIMINATION_ELIMINATION_H_
#define MATCALC_ELIMINATION_ELIMINATION_H_

#include <cstddef>

#include "events/events.h"
#include "matrix/matrix.h"

// The Gauss and Jordan steps of the first commands, on the square part of a
// matrix, pivots on the diagonal.

// Gauss step at depth pivot_index: makes the diagonal entry 1 and clears the
// entries below it, then continues at the next depth. A zero pivot is
// exchanged with the first lower row that has a non-zero entry in its
// column, a step that the console never shows; when there is none,
// `singular` is set and the singular message is reported. Every scaling and
// elimination is reported together with the whole matrix after it, as shown
// on the console when `console` is set. Stops at once when pivot_index
// reaches the row or the column count.
// REQUIRES: m is rectangular.
void forward_eliminate(Report& report, Matrix& m, std::size_t pivot_index, bool& singular,
                       bool console);

// Jordan step at index pivot_index: makes the diagonal entry 1, clears the
// entries above it from the nearest row up, then continues with the row
// above while `singular` is clear.
// REQUIRES: m is rectangular; pivot_index < m.rows.size() and pivot_index <
// column_count(m).
void backward_eliminate(Report& report, Matrix& m, std::size_t pivot_index, bool& singular,
                        bool console);

#endif  // MATCALC_ELIMINATION_ELIMINATION_H_
