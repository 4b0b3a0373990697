#ifndef MATCALC_POLYNOMIAL_ROOT_SEARCH_H_
#define MATCALC_POLYNOMIAL_ROOT_SEARCH_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/integer.h"
#include "rational/quadratic.h"

// The rational roots of a characteristic polynomial found as a student
// finds them: the polynomial made integer, t^k divided out, the candidates
// of the rational root test, each root divided out by Horner's scheme, and
// what is left without a rational root split into its quadratic factors
// where pairing its roots finds them, what they leave into its irreducible
// factors, each quadratic looked at by its discriminant, each higher factor
// by its number of real roots.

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

// The roots of a quadratic a*t^2 + b*t + c without a rational root. Its
// discriminant D = b^2 - 4ac is written k^2 * d, k > 0 rational and d a
// square-free integer (d = -1 for a negative square), and the roots are
// r +- s*sqrt(d), r = -b/2a, s = k/2a: numbers of the field of sqrt(d).
struct QuadraticRoots {
  Rational square_root;  // k
  Integer radicand;      // d
  // False when d may hold a square factor that the search could not split
  // off (the roots are exact all the same); unsplit is then that part of d.
  bool simplest = true;
  Integer unsplit = 1;
  Quadratic plus;   // r + s*sqrt(d)
  Quadratic minus;  // r - s*sqrt(d)
};

// The places to which the real roots of a factor of degree 3 or more are
// given.
inline constexpr std::size_t kRootPlaces = 6;

// A factor without a rational root and what tells its roots: for degree 2
// the discriminant and the roots in the field it gives, for a higher degree
// the number of distinct real roots and each one to kRootPlaces places; and
// for both, how many distinct roots it has.
struct LeftoverFactor {
  Polynomial factor;
  std::optional<Rational> discriminant;
  std::optional<QuadraticRoots> quadratic;  // with the discriminant
  // The distinct real roots, ascending, each times 10^kRootPlaces, rounded;
  // two distinct roots that round alike have the same value, side by side.
  std::vector<Integer> approximations;
  std::size_t real_roots = 0;
  std::size_t distinct_roots = 0;
};

// The roots of a*t^2 + b*t + c with its discriminant.
// REQUIRES: the discriminant is not the square of a rational, a is not 0.
QuadraticRoots quadratic_roots(const Rational& a, const Rational& b, const Rational& discriminant);

// What the quadratics of paired roots leave of p's part without a rational
// root, where it is not irreducible, written as the product of its
// irreducible factors over the rationals: a step a student checks by
// multiplying out.
struct FactorStep {
  Polynomial polynomial;
  std::vector<FactorPower> factors;  // as p's factors are written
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
  RootSplit split;  // p over its rational roots, its rest into irreducible factors
  // Where factoring what the paired roots leave splits it further: split as
  // the rational roots and the paired roots alone give it, then that step.
  std::optional<RootSplit> paired_split;
  std::optional<FactorStep> factor_step;
  // split.rest looked at: each factor of split.rest_factors in turn, or
  // the rest whole where it does not split; none where it is constant.
  std::vector<LeftoverFactor> leftovers;
};

// REQUIRES: p is monic.
RootSearch search_roots(const Polynomial& p);

// True when the last Horner scheme's running product is already p over its
// rational roots as split writes it, so that the split need not be written
// again.
bool last_division_shows_split(const RootSearch& search);

// The same for a split of p over the same rational roots.
bool last_division_shows(const RootSearch& search, const RootSplit& split);

// The candidates of the rational root test for an integer polynomial.
// REQUIRES: q has integer coefficients, positive degree and q(0) != 0.
RootCandidates root_candidates(const Polynomial& q);

// The leftover factor's discriminant or real roots.
// REQUIRES: f has degree at least 2.
LeftoverFactor look_at_leftover(const Polynomial& f);

#endif  // MATCALC_POLYNOMIAL_ROOT_SEARCH_H_
