#ifndef MATCALC_ELIMINATION_LINEAR_SYSTEM_H_
#define MATCALC_ELIMINATION_LINEAR_SYSTEM_H_

#include <cstddef>
#include <vector>

#include "events/events.h"
#include "matrix/matrix.h"

// The forward phase on an augmented matrix [A | b]: over the columns of A
// from the left, with the pivot row starting at the top, a column whose
// entries from the pivot row down are all 0 has no pivot; otherwise the first
// such row with a non-zero entry is exchanged into the pivot row (reported),
// the pivot is made exactly 1 and the entries below it cleared, each reported
// as in the Gauss step; another route takes its own steps over the same
// columns. Returns the pivot columns, in order.
// REQUIRES: m is rectangular with at least 2 columns.
std::vector<std::size_t> eliminate_system_forward(Report& report, Matrix& m,
                                                  Route route = Route::kScaled);

// The ranks and the verdict of the echelon form that the forward phase left.
Ranks system_ranks(const Matrix& m, const std::vector<std::size_t>& pivots);

// The backward phase, from the last pivot up: each pivot made exactly 1 and
// the entries above it cleared, nearest row first, each reported; by
// another route, that route's backward phase, which ends in the same form.
void eliminate_system_backward(Report& report, Matrix& m, const std::vector<std::size_t>& pivots,
                               Route route = Route::kScaled);

// The solution that the reduced form shows: x_p = b_i - sum of a_ij x_j over
// the free unknowns j, for the pivot of row i in column p.
// REQUIRES: m is the reduced form left by the backward phase; the system has
// a solution.
Solution system_solution(const Matrix& m, const std::vector<std::size_t>& pivots);

// The solution as vectors: the constants, and for each free unknown f the
// vector of its coefficients, 1 at f itself and 0 at the other free ones.
VectorForm vector_form(const Solution& solution);

#endif  // MATCALC_ELIMINATION_LINEAR_SYSTEM_H_
