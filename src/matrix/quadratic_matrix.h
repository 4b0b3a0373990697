#ifndef MATCALC_MATRIX_QUADRATIC_MATRIX_H_
#define MATCALC_MATRIX_QUADRATIC_MATRIX_H_

#include <cstddef>
#include <vector>

#include "matrix/matrix.h"
#include "rational/quadratic.h"

// Rows and matrices over a quadratic field, where A - l*I lives for an
// eigenvalue l = r + s*sqrt(d) that is not rational. Every entry of a row
// that the operations below meet has the same d.
using QuadraticRow = std::vector<Quadratic>;

struct QuadraticMatrix {
  std::vector<QuadraticRow> rows;
};

// The length of the first row, or 0 for a matrix without rows.
std::size_t column_count(const QuadraticMatrix& m);

// True when every row is as long as the first.
bool is_rectangular(const QuadraticMatrix& m);

// A - value*I over the field of value.d, every entry in lowest terms.
// REQUIRES: a is square.
QuadraticMatrix shifted_over_field(const Matrix& a, const Quadratic& value);

// Multiplies every entry of row by factor.
QuadraticRow& scale_row(QuadraticRow& row, const Quadratic& factor);

// Adds other into row entry by entry.
// REQUIRES: other.size() >= row.size(); other is not row itself.
QuadraticRow& add_row(QuadraticRow& row, const QuadraticRow& other);

// Every entry replaced by its conjugate: the eigenvector of the conjugate
// eigenvalue, as A is rational.
QuadraticRow conjugate(const QuadraticRow& row);

// The product of the rational matrix a and the column vector v.
// REQUIRES: v.size() == column_count(a); v is not empty.
QuadraticRow product(const Matrix& a, const QuadraticRow& v);

// True when every part of every entry of row is a whole number.
bool is_whole_row(const QuadraticRow& row);

// The smallest positive rational k for which every part of every entry of
// k*v is whole and those parts have no common divisor, and k*v.
struct QuadraticWholeMultiple {
  Rational factor;
  QuadraticRow vector;
};
// REQUIRES: v is not 0.
QuadraticWholeMultiple whole_multiple(const QuadraticRow& v);

#endif  // MATCALC_MATRIX_QUADRATIC_MATRIX_H_
