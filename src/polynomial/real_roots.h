#ifndef MATCALC_POLYNOMIAL_REAL_ROOTS_H_
#define MATCALC_POLYNOMIAL_REAL_ROOTS_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/integer.h"

// The real roots of a rational polynomial, counted and located exactly by
// Descartes' rule of signs: no floating point decides anything.

// How many distinct complex roots p has, and how many of them are real;
// none for a constant.
struct RootCounts {
  std::size_t distinct = 0;
  std::size_t real = 0;
};
RootCounts count_roots(const Polynomial& p);

// Each distinct real root of p, ascending, rounded to `places` decimal
// places (a half upwards) and given as that many places' integer: 303426
// for 0.303426 with places = 6. Each root is isolated and narrowed on
// rationals until the rounding is certain. Nothing where two real roots lie
// closer than a tenth of the last place, or a pair of complex ones that
// near to the real line.
// REQUIRES: p is not the zero polynomial.
std::optional<std::vector<Integer>> rounded_real_roots(const Polynomial& p, std::size_t places);

// Both of the above from one square-free part and one isolation of its
// roots: the counts, and the rounded roots where rounded_real_roots gives
// them.
// REQUIRES: p is not the zero polynomial.
struct RealRoots {
  RootCounts counts;
  std::optional<std::vector<Integer>> rounded;
};
RealRoots real_roots(const Polynomial& p, std::size_t places);

#endif  // MATCALC_POLYNOMIAL_REAL_ROOTS_H_
