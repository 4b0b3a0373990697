#ifndef MATCALC_ELIMINATION_ROUTES_H_
#define MATCALC_ELIMINATION_ROUTES_H_

#include <cstddef>
#include <vector>

#include "events/events.h"
#include "matrix/matrix.h"

// Elimination as a course teaches it, for a matrix of any shape: the routes
// Route::kLeadingOne and Route::kInteger. Every step is reported with the
// whole matrix after it; `console` tells whether the console shows it.
//
// Leading ones: the pivot is the first non-zero entry of its column at or
// below the current row, brought up by an exchange; its row is divided by
// it, and a multiple of the pivot row is subtracted from every other row
// that has a non-zero entry there.
//
// Whole numbers: a row with fractions is first made a row of whole numbers
// without a common divisor; then each entry e under (or over) a pivot p is
// cleared by row <- |p|*row - sign(p)*e*(pivot row), and the new row is
// divided by the greatest common divisor of its entries. The pivots become 1
// only when the backward phase ends.

// The forward phase over the first `columns` columns: a column without a
// non-zero entry from the current row down has no pivot and is passed by.
// Returns the pivot columns, in order.
// REQUIRES: route is not Route::kScaled; m is rectangular; columns <=
// column_count(m).
std::vector<std::size_t> route_forward(Report& report, Matrix& m, std::size_t columns, Route route,
                                       bool console);

// The backward phase on the echelon form that route_forward left, from the
// last pivot up, nearest row first: the reduced row echelon form, every
// pivot exactly 1.
// REQUIRES: as for route_forward, with the pivots it returned.
void route_backward(Report& report, Matrix& m, const std::vector<std::size_t>& pivots, Route route,
                    bool console);

#endif  // MATCALC_ELIMINATION_ROUTES_H_
