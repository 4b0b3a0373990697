#ifndef MATCALC_CHECK_READING_POINTS_H_
#define MATCALC_CHECK_READING_POINTS_H_

#include <cstddef>

#include "events/values.h"
#include "matrix/matrix.h"

// The price of reading a student's row one way: how far-fetched the
// reading is, in points. A reading of row i of a matrix is
// a * (row i) + the terms (RowForm); the cheapest reading is the one a
// student most likely wrote. reading_points.cpp gives the scale and its
// reasons.

// The points of one slip as students make them (a sign lost, a whole
// number up to three off); any other slip costs more.
inline constexpr std::size_t kSlipPoints = 6;

// The points of the reading `form` of a row of `before` that gives the row
// `given` (the typed row for an exact reading; for one that misses some
// entries, the row it gives, so that it is priced as the step it is).
// `exchanged` says that the row the reading replaces stands, in the matrix
// typed, in the place of the one other row it takes: the two exchanged.
// REQUIRES: form's rows are rows of before; given is as long as they are.
std::size_t points_of(const Matrix& before, const RowForm& form, const Row& given, bool exchanged);

// The points of typing `typed` where the reading gives `expected`.
std::size_t slip_points(const Rational& typed, const Rational& expected);

// The number of entries that the reading clears: 0 in `given` where the
// row had a number and one of the other rows taken had one too.
// REQUIRES: as points_of.
std::size_t cleared_entries(const Matrix& before, const RowForm& form, const Row& given);

// Entry k of the row that the reading gives.
// REQUIRES: form's rows are rows of before; k is one of their columns.
Rational entry_of(const Matrix& before, const RowForm& form, std::size_t k);

#endif  // MATCALC_CHECK_READING_POINTS_H_
