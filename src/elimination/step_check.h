#ifndef MATCALC_ELIMINATION_STEP_CHECK_H_
#define MATCALC_ELIMINATION_STEP_CHECK_H_

#include "events/values.h"
#include "matrix/matrix.h"

// Checking a student's own row operations: a chain of matrices, each typed
// after one step of the student's work.
//
// A step from `before` to `after` (same shape) is correct when every row i
// that changed is a * before_i + c * before_j for one other row j (a and c
// not both 0; c = 0 is a scaling, with a != 0) and the step can be undone:
// rank(after) = rank(before). Several rows may change in one step, each
// read from the rows of `before`. A step may instead only leave out zero
// rows of `before`. Where several forms give a row, the one written is, in
// this order of preference: a scaling; a = 1; the c with the smallest
// denominator, then the smallest absolute numerator, then c > 0; the lowest
// j; then the same keys for a.

// The verdict on the step from before to after, both rectangular.
// REQUIRES: before has at least one row; both are rectangular.
StepCheck check_step(const Matrix& before, const Matrix& after);

// Whether m is in reduced row echelon form, in row echelon form or neither.
MatrixForm form_of(const Matrix& m);

// m with every entry in lowest terms: the checks compare values.
Matrix in_lowest_terms(const Matrix& m);

// The reduced row echelon form of m, made without reporting a step.
Matrix reduced_row_echelon(Matrix m);

// The rank of m.
std::size_t matrix_rank(Matrix m);

#endif  // MATCALC_ELIMINATION_STEP_CHECK_H_
