#ifndef MATCALC_CHECK_STEP_CHECK_H_
#define MATCALC_CHECK_STEP_CHECK_H_

#include <cstddef>
#include <vector>

#include "events/values.h"
#include "matrix/matrix.h"

// Checking a student's own row operations: a chain of matrices, each typed
// after one step of the student's work.
//
// A step is whatever is written between two matrices: one or several row
// operations, done one after another. Every changed row of `after` is then
// a * before_i + sum of c_j * before_j (a != 0), or a copy of other rows
// (a = 0), and the step keeps the row space: rank(after) = rank(before).
// Zero rows of `before` may be left out. Any such step is correct.
//
// With few columns almost every row is some combination of the others, so
// each reading of a row has a cost in points that says how far-fetched it
// is (reading_points.h; reading_points.cpp gives the scale and its
// reasons). row_readings.h finds a changed row's readings: the cheapest
// exact one is the one written; where a reading that misses in one entry is
// cheaper, slip included, the step is probably wrong at that entry.

// The verdict on the step from before to after, both rectangular.
// REQUIRES: before has at least one row; both are rectangular.
StepCheck check_step(const Matrix& before, const Matrix& after);

// The verdict on a step whose operations the student typed: done in order
// on before, each on the matrix as the one before left it, they must give
// after exactly ("helyes"), or the step is wrong where they do not (with
// the reading of the rows that differ where the step is right all the
// same). A matrix of another shape is judged as check_step judges it.
// REQUIRES: as check_step; the operations name rows of before.
StepCheck check_typed_step(const Matrix& before, const std::vector<TypedOperation>& operations,
                           const Matrix& after);

// Whether m is in reduced row echelon form, in row echelon form with or
// without leading ones, or neither.
MatrixForm form_of(const Matrix& m);

// m with every entry in lowest terms: the checks compare values.
Matrix in_lowest_terms(const Matrix& m);

// The reduced row echelon form of m, made without reporting a step.
Matrix reduced_row_echelon(Matrix m);

// The rank of m.
std::size_t matrix_rank(Matrix m);

#endif  // MATCALC_CHECK_STEP_CHECK_H_
