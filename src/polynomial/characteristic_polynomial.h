#ifndef MATCALC_POLYNOMIAL_CHARACTERISTIC_POLYNOMIAL_H_
#define MATCALC_POLYNOMIAL_CHARACTERISTIC_POLYNOMIAL_H_

#include "matrix/matrix.h"
#include "polynomial/polynomial.h"

// det(t*I - a), monic of degree n, exactly.
//
// The entries are first brought to a common denominator d, so that the work
// is on the integer matrix B = d*a, whose polynomial has the coefficients
// b_k with det(t*I - a) = sum of b_k / d^(n-k) * t^k. B's polynomial comes
// from Berkowitz's algorithm, which needs no division: with B split as
// [[b, R], [C, M]], det(x*I - B) is the lower triangular Toeplitz matrix
// whose first column is 1, -b, -R*C, -R*M*C, ..., -R*M^(m-1)*C times the
// coefficients of det(x*I - M), M being m x m; it starts from the bottom
// right entry and grows by one row and column at a time. That is about n^4/4
// products of integers whose size stays that of the coefficients.
// REQUIRES: a is square (n may be 0: the polynomial is 1).
Polynomial characteristic_polynomial(const Matrix& a);

#endif  // MATCALC_POLYNOMIAL_CHARACTERISTIC_POLYNOMIAL_H_
