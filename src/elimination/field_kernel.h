#ifndef MATCALC_ELIMINATION_FIELD_KERNEL_H_
#define MATCALC_ELIMINATION_FIELD_KERNEL_H_

#include <cstddef>
#include <vector>

#include "events/events.h"
#include "matrix/quadratic_matrix.h"

// The kernel of A - l*I over the quadratic field of an eigenvalue l that is
// not rational, found as over the rationals: every stage and step reported.

// The kernel's steps on m, each reported as reduce_for_kernel reports them
// over the rationals: GAUSSOLOM with m, the forward phase (a zero pivot
// exchanged with the first row below that is not 0 there, the pivot made 1,
// each entry below cleared by scaling its row to -1 there and adding the
// pivot row), MEGVAN A LEPCSOS ALAK, the rank of A - shift*I with the column
// count, JORDANELEM and the backward phase alike, and the reduced form.
// Returns the pivot columns.
// REQUIRES: m is square with at least one row, every entry of shift's
// field.
std::vector<std::size_t> reduce_over_field(Report& report, QuadraticMatrix& m,
                                           const Quadratic& shift);

// A basis of the kernel read from the reduced form, as kernel_basis reads
// it over the rationals: a vector per column without a pivot, 1 there, 0 in
// the other such columns and the negated entry of each pivot's row.
// REQUIRES: reduced is what reduce_over_field left, with these pivots.
std::vector<QuadraticRow> field_kernel_basis(const QuadraticMatrix& reduced,
                                             const std::vector<std::size_t>& pivots);

#endif  // MATCALC_ELIMINATION_FIELD_KERNEL_H_
