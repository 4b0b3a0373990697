#ifndef MATCALC_MATRIX_MATRIX_H_
#define MATCALC_MATRIX_MATRIX_H_

#include <cstddef>
#include <vector>

#include "rational/rational.h"

// One matrix row, an entry per column, stored contiguously.
using Row = std::vector<Rational>;

// A row-major matrix of exact fractions. Copies are deep. The number of
// columns is the length of the first row; the input rules keep all rows
// equally long, and the operations below require it.
struct Matrix {
  std::vector<Row> rows;
};

// The length of the first row, or 0 for a matrix without rows.
std::size_t column_count(const Matrix& m);

// True when every row is as long as the first.
bool is_rectangular(const Matrix& m);

// True when every entry of the row is 0 (also for a row without entries).
bool is_zero_row(const Row& row);

// Multiplies every entry of row by factor (each entry comes out normalised).
Row& scale_row(Row& row, const Rational& factor);

// Adds other into row entry by entry (each entry comes out normalised).
// REQUIRES: other.size() >= row.size(); other is not row itself.
Row& add_row(Row& row, const Row& other);

// Adds factor times other into row entry by entry (each entry comes out
// normalised).
// REQUIRES: other.size() >= row.size(); other is not row itself.
Row& add_scaled_row(Row& row, const Row& other, const Rational& factor);

// True when every entry of row is a whole number.
bool is_whole_row(const Row& row);

// A vector with fractions as a student writes it in whole numbers: the
// smallest positive factor k for which every entry of k*v is whole and the
// entries of k*v have no common divisor, and k*v.
struct WholeMultiple {
  Rational factor;
  Row vector;
};
// REQUIRES: v is not 0.
WholeMultiple whole_multiple(const Row& v);

// The factor k of whole_multiple alone.
// REQUIRES: v is not 0.
Rational whole_factor(const Row& v);

#endif  // MATCALC_MATRIX_MATRIX_H_
