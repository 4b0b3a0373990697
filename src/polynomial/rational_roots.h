#ifndef MATCALC_POLYNOMIAL_RATIONAL_ROOTS_H_
#define MATCALC_POLYNOMIAL_RATIONAL_ROOTS_H_

#include "polynomial/polynomial.h"

// The rational roots of p with their multiplicities, and what is left of p.
//
// No divisor is ever enumerated, so coefficients of any size are fine. p is
// made an integer polynomial without common factor, 0 as a root is divided
// out, and the square-free part s = q / gcd(q, q') is taken (gcd by the
// primitive remainder sequence, on integers). The real roots of s are then
// isolated exactly by Descartes' rule of signs with bisection (the
// Vincent-Collins-Akritas method) in (-2^K, 2^K), 2^K above Cauchy's bound,
// each in an interval with dyadic ends that holds exactly one root. A
// rational root a/b of s in lowest terms has b dividing s's leading
// coefficient l, so it is k/l for an integer k; each interval is halved
// until it is narrower than 1/l, and then the one k/l inside it, if any, is
// tested exactly. Each rational root found is divided out of p as often as
// it goes.
// REQUIRES: p is monic.
RootSplit split_rational_roots(const Polynomial& p);

#endif  // MATCALC_POLYNOMIAL_RATIONAL_ROOTS_H_
