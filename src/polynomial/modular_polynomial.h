#ifndef MATCALC_POLYNOMIAL_MODULAR_POLYNOMIAL_H_
#define MATCALC_POLYNOMIAL_MODULAR_POLYNOMIAL_H_

#include <cstddef>
#include <vector>

#include "polynomial/integer_polynomial.h"
#include "rational/modular.h"

// Polynomials over the residues modulo a prime below 2^32, in machine words:
// the images in which integer polynomials are factored and their roots
// sought.

// [k] multiplies x^k, each below the prime; no zero leading coefficients
// (empty for 0).
using ModPolynomial = std::vector<Word>;

// Restores the invariant: no zero leading coefficients.
void drop_leading_zeros(ModPolynomial& a);

// f's coefficients modulo the prime, zero leading ones dropped.
// REQUIRES: 0 < prime < 2^32.
ModPolynomial reduced(const IntegerPolynomial& f, Word prime);

// a', zero leading coefficients dropped (the prime may divide some).
ModPolynomial derivative(const ModPolynomial& a, Word prime);

// a divided by its leading coefficient.
// REQUIRES: a is not 0.
ModPolynomial monic(ModPolynomial a, Word prime);

// a * b.
ModPolynomial multiply(const ModPolynomial& a, const ModPolynomial& b, Word prime);

// a modulo b.
// REQUIRES: b is not 0.
ModPolynomial remainder(ModPolynomial a, const ModPolynomial& b, Word prime);

// a / b.
// REQUIRES: b is not 0 and divides a.
ModPolynomial quotient(ModPolynomial a, const ModPolynomial& b, Word prime);

// The monic greatest common divisor; 0 only for two zeros.
ModPolynomial polynomial_gcd(ModPolynomial a, ModPolynomial b, Word prime);

// s and t with s*a + t*b = 1, deg s < deg b and deg t < deg a.
struct Bezout {
  ModPolynomial s;
  ModPolynomial t;
};
// REQUIRES: a and b are coprime, each of positive degree.
Bezout bezout(const ModPolynomial& a, const ModPolynomial& b, Word prime);

// a * b modulo m.
// REQUIRES: m is not 0.
ModPolynomial multiply_modulo(const ModPolynomial& a, const ModPolynomial& b,
                              const ModPolynomial& m, Word prime);

// base^exponent modulo m.
// REQUIRES: m is not 0.
ModPolynomial power_modulo(ModPolynomial base, Word exponent, const ModPolynomial& m, Word prime);

// The roots of f, square-free of positive degree, in no particular order.
// REQUIRES: f is square-free modulo the prime and has positive degree; the
// prime is odd.
std::vector<Word> roots_modulo(const ModPolynomial& f, Word prime);

// The monic irreducible factors of f, which is monic and square-free,
// ascending by degree (in the order found within one degree).
// REQUIRES: f is monic and square-free modulo the prime, which is odd.
std::vector<ModPolynomial> irreducible_factors(const ModPolynomial& f, Word prime);

// The degrees of f's irreducible factors, one entry per factor, ascending:
// what distinct-degree factorization alone tells.
// REQUIRES: f is monic and square-free modulo the prime.
std::vector<std::size_t> factor_degrees(const ModPolynomial& f, Word prime);

#endif  // MATCALC_POLYNOMIAL_MODULAR_POLYNOMIAL_H_
