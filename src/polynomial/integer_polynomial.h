#ifndef MATCALC_POLYNOMIAL_INTEGER_POLYNOMIAL_H_
#define MATCALC_POLYNOMIAL_INTEGER_POLYNOMIAL_H_

#include <optional>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/integer.h"

// Polynomials with integer coefficients, the form in which roots are sought
// and counted: remainders of rational polynomials grow far faster.

// [k] multiplies x^k; no zero leading coefficients (empty for 0).
using IntegerPolynomial = std::vector<Integer>;

void drop_leading_zeros(IntegerPolynomial& p);

// Divides out the coefficients' common factor and makes the leading one
// positive.
void make_primitive(IntegerPolynomial& p);

// A multiple of p with integer coefficients, primitive.
IntegerPolynomial to_integers(const Polynomial& p);

// The same polynomial with rational coefficients.
Polynomial from_integers(const IntegerPolynomial& q);

// q divided by its leading coefficient: the monic polynomial of q's roots.
// REQUIRES: q is not empty.
Polynomial monic_of(const IntegerPolynomial& q);

IntegerPolynomial derivative(const IntegerPolynomial& p);

// A positive constant times the remainder of a divided by b, its
// coefficients' common factor divided out: the signs a remainder sequence
// needs are kept.
// REQUIRES: b is not 0.
IntegerPolynomial pseudo_remainder(IntegerPolynomial a, const IntegerPolynomial& b);

// The greatest common divisor, primitive.
IntegerPolynomial polynomial_gcd(IntegerPolynomial a, IntegerPolynomial b);

// a / b.
// REQUIRES: b divides a in the integer polynomials.
IntegerPolynomial exact_quotient(IntegerPolynomial a, const IntegerPolynomial& b);

// a / b where b divides a in the integer polynomials; nothing otherwise.
// REQUIRES: b is not empty.
std::optional<IntegerPolynomial> quotient_if_divisible(IntegerPolynomial a,
                                                       const IntegerPolynomial& b);

// b^n * p(x) for x = a/b, b > 0 (n the degree): the sum of p_k a^k b^(n-k).
Integer scaled_value(const IntegerPolynomial& p, const Rational& x);

// The sign of p(x), which is that of scaled_value(p, x).
int sign_at(const IntegerPolynomial& p, const Rational& x);

#endif  // MATCALC_POLYNOMIAL_INTEGER_POLYNOMIAL_H_
