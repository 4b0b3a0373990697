#ifndef MATCALC_POLYNOMIAL_QUADRATIC_FACTORS_H_
#define MATCALC_POLYNOMIAL_QUADRATIC_FACTORS_H_

#include <vector>

#include "polynomial/polynomial.h"

// f as a product of its monic quadratic factors over the rationals and what
// is left: the quadratics ascending by the sum of their roots (then by the
// size of their product), the rest last where it is not constant. The quadratics
// are found by pairing f's complex roots, which are located numerically;
// each candidate is confirmed by exact division, so a factor is never
// wrong, but one whose roots the machine's floating point cannot tell well
// enough (very long or very many coefficients) stays in the rest. A single
// entry, f itself, where none is found.
// REQUIRES: f has degree at least 1 and no rational root.
std::vector<FactorPower> quadratic_factors(const Polynomial& f);

// The factors in the order in which they are written: the quadratics as
// quadratic_factors orders them, then the higher degrees ascending, each
// degree in the order given.
// REQUIRES: each factor is monic of degree at least 2.
std::vector<FactorPower> in_written_order(std::vector<FactorPower> factors);

#endif  // MATCALC_POLYNOMIAL_QUADRATIC_FACTORS_H_
