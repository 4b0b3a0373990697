#ifndef MATCALC_ELIMINATION_ECHELON_H_
#define MATCALC_ELIMINATION_ECHELON_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "events/events.h"
#include "matrix/matrix.h"
#include "matrix/quadratic_matrix.h"

// Row echelon and reduced row echelon forms, for a matrix of any shape, and
// the subspaces that they show, over the rationals and over a quadratic field.

// The forward phase over every column between its two headings, GAUSSOLOM
// with m and MEGVAN A LEPCSOS ALAK with the echelon form, each reported.
// Returns the pivot columns.
// REQUIRES: m is rectangular.
std::vector<std::size_t> reach_echelon_form(Report& report, Matrix& m);

// The kernel's steps on m, each reported: the heading and the forward phase
// over every column, the echelon form, the rank with the column count (the
// rank of A - shift*I where a shift is given), the heading and the backward
// phase, and the reduced form as the result. Returns the pivot columns.
// Over a quadratic field, m is A - shift*I for an eigenvalue that is not
// rational.
// REQUIRES: m is rectangular with at least one row; over a quadratic field,
// m is square, every entry of shift's field.
std::vector<std::size_t> reduce_for_kernel(Report& report, Matrix& m,
                                           const std::optional<Quadratic>& shift);
std::vector<std::size_t> reduce_for_kernel(Report& report, QuadraticMatrix& m,
                                           const Quadratic& shift);

// A basis of the kernel {x : A x = 0}, read from the reduced form of A: one
// vector per column j without a pivot, left to right, with x_j = 1, the other
// such entries 0 and the entry of each pivot column p the negated entry of
// p's row in column j. Each vector is read when asked for.
// REQUIRES: reduced is the reduced form that reduce_for_kernel left
// over all its columns, with these pivots; both outlive the Basis.
Basis kernel_basis(const Matrix& reduced, const std::vector<std::size_t>& pivots);

// The same over a quadratic field, the vectors made at once.
// REQUIRES: reduced is what reduce_for_kernel left, with these pivots.
std::vector<QuadraticRow> kernel_basis(const QuadraticMatrix& reduced,
                                       const std::vector<std::size_t>& pivots);

// A basis of the image, the columns of `original` (the matrix before any row
// operation) at the pivot columns, in lowest terms, each read when asked
// for.
// REQUIRES: original and pivots outlive the Basis.
Basis image_basis(const Matrix& original, const std::vector<std::size_t>& pivots);

#endif  // MATCALC_ELIMINATION_ECHELON_H_
