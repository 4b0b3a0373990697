#ifndef MATCALC_POLYNOMIAL_INTEGER_FACTORIZATION_H_
#define MATCALC_POLYNOMIAL_INTEGER_FACTORIZATION_H_

#include <vector>

#include "polynomial/integer_polynomial.h"
#include "polynomial/polynomial.h"

// Factoring over the integers (Zassenhaus): the square-free part modulo a
// prime that keeps it square-free, its irreducible factors there by
// distinct-degree factorization and Cantor and Zassenhaus's splitting, the
// factors lifted by Hensel's lemma to a power of the prime above twice the
// Mignotte bound on the coefficients of any factor, and the true factors
// put together from subsets of the lifted ones, the smallest subsets first,
// each confirmed by exact division. Several primes are tried first: the
// degrees of the factors modulo each limit the degrees a factor over the
// integers can have, which often proves f irreducible without any lifting.

// The irreducible factors of f, which is primitive and square-free, each
// primitive with a positive leading coefficient, ascending by degree (then
// by their coefficients from the highest power down); their product is f.
// REQUIRES: f is primitive, square-free, of degree at least 1, with a
// positive leading coefficient.
std::vector<IntegerPolynomial> square_free_factors(const IntegerPolynomial& f);

// f as the product of its monic irreducible factors over the rationals with
// their multiplicities, ascending by degree (then by their coefficients from
// the highest power down).
// REQUIRES: f is monic of degree at least 1.
std::vector<FactorPower> factor_over_rationals(const Polynomial& f);

#endif  // MATCALC_POLYNOMIAL_INTEGER_FACTORIZATION_H_
