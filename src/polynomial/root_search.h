#ifndef MATCALC_POLYNOMIAL_ROOT_SEARCH_H_
#define MATCALC_POLYNOMIAL_ROOT_SEARCH_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/integer.h"

// The rational roots of a characteristic polynomial found as a student
// finds them: the polynomial made integer, t^k divided out, the candidates
// of the rational root test, each root divided out by Horner's scheme, and
// what is left without a rational root looked at by its discriminant or its
// number of real roots.

// The candidates +-p/q of the rational root test: p divides the constant
// term and q the leading coefficient, in lowest terms.
struct RootCandidates {
  Integer constant;
  Integer leading;
  // How many there are, the signs counted; a lower bound when some part of
  // the two numbers could not be split into primes.
  Integer count;
  bool exact = true;
  // Every positive p/q, ascending, when there are at most kListedCandidates
  // candidates; empty otherwise.
  std::vector<Rational> positive;
};
inline constexpr std::size_t kListedCandidates = 32;

// One root divided out: the scheme, and the polynomial being searched
// written as the product of (t - r) over the roots divided out so far
// (this one last) and the quotient left.
struct RootDivision {
  HornerScheme scheme;
  std::vector<Rational> roots;
  Polynomial quotient;
};

// A factor without a rational root and what tells its roots: for degree 2
// the discriminant, for a higher degree the number of distinct real roots;
// and for both, how many distinct roots it has.
struct LeftoverFactor {
  Polynomial factor;
  std::optional<Rational> discriminant;
  std::size_t real_roots = 0;
  std::size_t distinct_roots = 0;
};

struct RootSearch {
  // The name of the polynomial searched: 'p', 'P' (an integer multiple of
  // p) or 'Q' (that divided by t^zero_multiplicity).
  char name = 'p';
  std::optional<Polynomial> integer_multiple;  // when p's coefficients are not all integers
  std::size_t zero_multiplicity = 0;
  Polynomial searched;
  std::optional<RootCandidates> candidates;  // when searched is not constant
  std::vector<RootDivision> divisions;
  RootSplit split;                         // p over its rational roots
  std::optional<LeftoverFactor> leftover;  // when split.rest is not constant
};

// REQUIRES: p is monic.
RootSearch search_roots(const Polynomial& p);

// The candidates of the rational root test for an integer polynomial.
// REQUIRES: q has integer coefficients, positive degree and q(0) != 0.
RootCandidates root_candidates(const Polynomial& q);

// The leftover factor's discriminant or real roots.
// REQUIRES: f has degree at least 2.
LeftoverFactor look_at_leftover(const Polynomial& f);

#endif  // MATCALC_POLYNOMIAL_ROOT_SEARCH_H_
