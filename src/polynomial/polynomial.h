#ifndef MATCALC_POLYNOMIAL_POLYNOMIAL_H_
#define MATCALC_POLYNOMIAL_POLYNOMIAL_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "rational/rational.h"

// A polynomial in one unknown t with exact rational coefficients.
struct Polynomial {
  // coefficients[k] multiplies t^k. Invariant: each is in lowest terms and
  // the last is not 0, so the zero polynomial has none; trim() restores it.
  std::vector<Rational> coefficients;
};

// Brings every coefficient to lowest terms and drops zero leading ones.
void trim(Polynomial& p);

// The highest power of t with a non-zero coefficient.
// REQUIRES: p is not the zero polynomial.
std::size_t degree(const Polynomial& p);

// p(x).
Rational evaluate(const Polynomial& p, const Rational& x);

// p + q, p - q and p * q, trimmed.
Polynomial polynomial_add(const Polynomial& p, const Polynomial& q);
Polynomial polynomial_sub(const Polynomial& p, const Polynomial& q);
Polynomial polynomial_mul(const Polynomial& p, const Polynomial& q);

// The Horner scheme of p at x, as a student writes it: the coefficients
// from the highest power down and under them the running values, the last
// being p(x); the others are the quotient's coefficients.
struct HornerScheme {
  Rational x;
  std::vector<Rational> coefficients;  // from the highest power down
  std::vector<Rational> values;        // as many; values.back() is p(x)
};
// REQUIRES: p is not the zero polynomial.
HornerScheme horner_scheme(const Polynomial& p, const Rational& x);

// The quotient p / (t - root) when root is a root of p; nothing otherwise.
std::optional<Polynomial> divide_by_root(const Polynomial& p, const Rational& root);

// A rational root and how many times (t - value) divides the polynomial.
struct RationalRoot {
  Rational value;
  std::size_t multiplicity = 0;
};

// A factor of a polynomial and how many times it divides it.
struct FactorPower {
  Polynomial factor;  // monic
  std::size_t multiplicity = 1;
};

// A monic polynomial as the product of (t - r)^m over its rational roots r,
// in increasing order, times the monic rest, which has no rational root (1
// when every root is rational).
struct RootSplit {
  std::vector<RationalRoot> roots;
  Polynomial rest;
  // rest as a product of the factors found in it, where it splits; empty
  // where rest is not known to split.
  std::vector<FactorPower> rest_factors;
};

#endif  // MATCALC_POLYNOMIAL_POLYNOMIAL_H_
