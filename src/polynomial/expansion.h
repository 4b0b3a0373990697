#ifndef MATCALC_POLYNOMIAL_EXPANSION_H_
#define MATCALC_POLYNOMIAL_EXPANSION_H_

#include <cstddef>
#include <memory>
#include <vector>

#include "matrix/matrix.h"
#include "polynomial/polynomial.h"

// The characteristic polynomial worked out as a student does it by hand:
// t*I - A written out, its determinant expanded along a line.

// A matrix of polynomials in t, row by row.
using PolynomialMatrix = std::vector<std::vector<Polynomial>>;

// t*I - A: t - a_ii on the diagonal, -a_ij elsewhere.
// REQUIRES: a is square.
PolynomialMatrix t_minus(const Matrix& a);

// How the determinant of a polynomial matrix is worked out: a 1x1 is its
// entry, a 2x2 is (e11)(e22) - (e12)(e21), a larger one is expanded along
// the row or column with the most zero entries (ties: rows before columns,
// then the lower index), one term for each non-zero entry of that line.
struct DeterminantWork {
  enum class Kind { kSingle, kTwoByTwo, kExpansion };
  struct Term {
    int sign = 1;  // (-1)^(row + column)
    std::size_t row = 0;
    std::size_t column = 0;
    Polynomial entry;
    std::unique_ptr<DeterminantWork> minor;  // without that row and column
  };
  Kind kind = Kind::kSingle;
  PolynomialMatrix m;
  bool along_row = true;  // for kExpansion: the line is a row, or a column
  std::size_t line = 0;
  std::vector<Term> terms;
  Polynomial value;
};

// REQUIRES: m is square with 1 to 4 rows.
DeterminantWork work_determinant(const PolynomialMatrix& m);

#endif  // MATCALC_POLYNOMIAL_EXPANSION_H_
