#ifndef MATCALC_POLYNOMIAL_CHARACTERISTIC_POLYNOMIAL_H_
#define MATCALC_POLYNOMIAL_CHARACTERISTIC_POLYNOMIAL_H_

#include "matrix/matrix.h"
#include "polynomial/polynomial.h"

// det(t*I - a), monic of degree n, exactly.
//
// The entries are first brought to a common denominator d, so that the work
// is on the integer matrix B = d*a, whose polynomial has the coefficients
// b_k with det(t*I - a) = sum of b_k / d^(n-k) * t^k. Each b_k is bounded in
// advance (Hadamard's bound on the principal minors whose sums they are), so
// B's polynomial is found modulo enough primes below 2^31 and put together by
// the Chinese remainder theorem: modulo a prime, B is brought to Hessenberg
// form by similarities, whose polynomial follows from a recurrence over its
// leading blocks, all in machine words (about n^3 products a prime). The
// exact integers appear only in the reduction of the entries and in the
// reconstruction, each linear in the size of the result.
// REQUIRES: a is square (n may be 0: the polynomial is 1).
Polynomial characteristic_polynomial(const Matrix& a);

#endif  // MATCALC_POLYNOMIAL_CHARACTERISTIC_POLYNOMIAL_H_
