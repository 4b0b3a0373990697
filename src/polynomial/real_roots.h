#ifndef MATCALC_POLYNOMIAL_REAL_ROOTS_H_
#define MATCALC_POLYNOMIAL_REAL_ROOTS_H_

#include <cstddef>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/integer.h"

// The real roots of a rational polynomial, counted and located exactly by
// Descartes' rule of signs, and those too close to part counted without
// parting them (a pair by p's sign where p' is 0 between them, more by
// Sturm's chain): no floating point decides anything.

// How many distinct complex roots p has, and how many of them are real;
// none for a constant.
struct RootCounts {
  std::size_t distinct = 0;
  std::size_t real = 0;
};
RootCounts count_roots(const Polynomial& p);

// Each distinct real root of p, ascending, rounded to `places` decimal
// places (a half upwards) and given as that many places' integer: 303426
// for 0.303426 with places = 6. Each root is narrowed on rationals until
// its rounding is certain, however close the roots lie: distinct roots
// that round alike stand next to each other with the same value.
// REQUIRES: p is not the zero polynomial.
std::vector<Integer> rounded_real_roots(const Polynomial& p, std::size_t places);

// Both of the above from one square-free part and one isolation of its
// roots: the counts, and the rounded roots (counts.real of them).
// REQUIRES: p is not the zero polynomial.
struct RealRoots {
  RootCounts counts;
  std::vector<Integer> rounded;
};
RealRoots real_roots(const Polynomial& p, std::size_t places);

// A run of distinct roots that round alike: `count` (at least 2) equal
// values from `first` on.
struct AlikeRun {
  std::size_t first = 0;
  std::size_t count = 0;
};

// The runs of equal values in rounded, as rounded_real_roots gives them.
// REQUIRES: rounded is ascending.
std::vector<AlikeRun> alike_runs(const std::vector<Integer>& rounded);

#endif  // MATCALC_POLYNOMIAL_REAL_ROOTS_H_
