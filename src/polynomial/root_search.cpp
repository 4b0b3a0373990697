/*
 * Builds the worked record of a search for rational roots, from the integer form of the polynomial
 * to the factors that have none. search_roots drives it: the roots come ready from
 * split_rational_roots, and the candidate list is worked out for the record without being tested.
 * Each stage feeds the next: the cleared polynomial is divided by one root after another, then the
 * rest of the split goes through quadratic_factors and, from degree 4 up, factor_over_rationals.
 * look_at_leftover then describes each resulting factor, by quadratic_roots for degree 2 and by
 * real_roots above that.
 */
#include "polynomial/root_search.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "polynomial/integer_factorization.h"
#include "polynomial/quadratic_factors.h"
#include "polynomial/rational_roots.h"
#include "polynomial/real_roots.h"
#include "rational/factorization.h"

namespace {

const Rational kZero{0, 1, true};
const Rational kOne{1, 1, true};

bool has_integer_coefficients(const Polynomial& p) {
  return std::all_of(p.coefficients.begin(), p.coefficients.end(),
                     [](const Rational& c) { return c.denominator == 1; });
}

// Reads the order from the numerator of a - b alone, so it relies on denominators being positive.
bool less(const Rational& a, const Rational& b) { return sign(rational_sub(a, b).numerator) < 0; }

// Every positive divisor of the product of the powers, unsorted.
std::vector<Integer> divisors(const std::vector<PrimePower>& factors) {
  // For 12 = 2^2 * 3 the list grows from {1} to {1, 2, 4} and then to {1, 2, 4, 3, 6, 12}.
  std::vector<Integer> all{1};
  for (const PrimePower& f : factors) {
    // Fixed before the loop appends, so that products already holding this prime are not
    // multiplied by it again.
    const std::size_t before = all.size();
    Integer power = 1;
    for (std::size_t e = 1; e <= f.exponent; ++e) {
      power = power * f.base;
      for (std::size_t k = 0; k < before; ++k) all.push_back(all[k] * power);
    }
  }
  return all;
}

// The quotient that a Horner scheme leaves: its values but the last, from
// the highest power down.
Polynomial quotient_of(const HornerScheme& scheme) {
  // Horner values run from the highest power down and coefficients from the lowest up, hence the
  // backward walk. Dividing t^2 - 3t + 2 by t - 1 gives the values 1, -2, 0; the last is the
  // remainder, and {-2, 1} is t - 2.
  Polynomial q;
  for (std::size_t k = scheme.values.size() - 1; k-- > 0;)
    q.coefficients.push_back(scheme.values[k]);
  trim(q);
  return q;
}

}  // namespace

RootCandidates root_candidates(const Polynomial& q) {
  assert(q.coefficients.size() >= 2 && !is_zero(q.coefficients.front().numerator));
  RootCandidates c;
  c.constant = q.coefficients.front().numerator;
  c.leading = q.coefficients.back().numerator;
  const std::vector<PrimePower> constant = factorize(c.constant);
  const std::vector<PrimePower> leading = factorize(c.leading);
  // p/q in lowest terms: each prime goes to p (1..e ways), to q (1..f ways)
  // or to neither. A composite that was not split counts as one prime,
  // which has fewer divisors than it does.
  std::vector<std::pair<Integer, std::size_t>> bases;
  // With constant 6 and leading 4, the prime 2 has 1 + 1 + 2 = 4 ways and 3 has 2, so there are 8
  // positive candidates and 16 with signs.
  Integer pairs = 1;
  for (const PrimePower& f : constant) {
    std::size_t ways = 1 + f.exponent;
    for (const PrimePower& g : leading) {
      if (g.base == f.base) ways += g.exponent;
    }
    pairs = pairs * static_cast<std::int64_t>(ways);
    c.exact = c.exact && f.prime;
  }
  for (const PrimePower& g : leading) {
    const bool shared = std::any_of(constant.begin(), constant.end(),
                                    [&](const PrimePower& f) { return f.base == g.base; });
    // A prime shared with the constant already had its exponent added to the ways above; counting
    // it here would count it twice.
    if (!shared) pairs = pairs * static_cast<std::int64_t>(1 + g.exponent);
    c.exact = c.exact && g.prime;
  }
  c.count = pairs * 2;
  // The limit is on the count with signs, so at most 16 positive values get listed.
  if (!c.exact || sign(c.count - static_cast<std::int64_t>(kListedCandidates)) > 0) return c;
  for (const Integer& p : divisors(constant)) {
    for (const Integer& d : divisors(leading)) {
      // Pairs with a common divisor repeat a value: 2/4 is already listed as 1/2.
      if (gcd(p, d) == 1) c.positive.push_back(Rational{p, d, true});
    }
  }
  std::sort(c.positive.begin(), c.positive.end(), less);
  return c;
}

QuadraticRoots quadratic_roots(const Rational& a, const Rational& b, const Rational& discriminant) {
  assert(!is_zero(a) && !is_zero(discriminant));
  // n/m = n*m / m^2, and n*m = root^2 * rest: D = (root/m)^2 * rest.
  const Rational d = normalize(discriminant.numerator, discriminant.denominator);
  // For D = 8/9 the product is 72 = 6^2 * 2, so the square root part is 6/9 = 2/3 and the radicand
  // 2.
  const SquareSplit split = split_square(d.numerator * d.denominator);
  assert(!(split.rest == 1));
  QuadraticRoots roots;
  roots.square_root = normalize(split.root, d.denominator);
  roots.radicand = split.rest;
  roots.simplest = split.certain;
  roots.unsplit = split.unsplit;
  const Rational two_a = rational_add(a, a);
  const Rational r = rational_div(rational_negate(b), two_a);
  // Takes the sign of a: for a negative a and a positive radicand, plus is the smaller of the two
  // roots.
  const Rational s = rational_div(roots.square_root, two_a);
  roots.plus = Quadratic{r, s, roots.radicand};
  roots.minus = conjugate(roots.plus);
  return roots;
}

LeftoverFactor look_at_leftover(const Polynomial& f) {
  assert(f.coefficients.size() >= 3);
  LeftoverFactor leftover;
  leftover.factor = f;
  if (f.coefficients.size() == 3) {
    const Rational& a = f.coefficients[2];
    const Rational& b = f.coefficients[1];
    const Rational& c = f.coefficients[0];
    const Rational four{4, 1, true};
    leftover.discriminant =
        rational_sub(rational_mul(b, b), rational_mul(four, rational_mul(a, c)));
    // Zero cannot occur here, since a double root would be rational; t^2 - 2 has D = 8 and two
    // real roots, t^2 + 1 has D = -4 and none.
    leftover.real_roots = sign(leftover.discriminant->numerator) > 0 ? 2 : 0;
    leftover.distinct_roots = 2;  // not 1: that root would be rational
    leftover.quadratic = quadratic_roots(a, b, *leftover.discriminant);
  } else {
    RealRoots found = real_roots(f, kRootPlaces);
    leftover.real_roots = found.counts.real;
    leftover.distinct_roots = found.counts.distinct;
    leftover.approximations = std::move(found.rounded);
  }
  return leftover;
}

bool last_division_shows_split(const RootSearch& search) {
  return last_division_shows(search, search.split);
}

bool last_division_shows(const RootSearch& search, const RootSplit& split) {
  // Under another name the running product equals a multiple or a quotient of p, not p itself; and
  // where the rest is split, the last quotient still shows it whole.
  if (search.name != 'p' || search.divisions.empty() || !split.rest_factors.empty()) return false;
  // The running product writes each root once a factor; the split writes a
  // repeated root as a power, and then the two differ.
  return std::all_of(split.roots.begin(), split.roots.end(),
                     [](const RationalRoot& r) { return r.multiplicity == 1; });
}

RootSearch search_roots(const Polynomial& p) {
  RootSearch search;
  search.split = split_rational_roots(p);
  search.searched = p;
  if (!has_integer_coefficients(p)) {
    search.integer_multiple = integer_multiple(p);
    search.searched = *search.integer_multiple;
    search.name = 'P';
  }
  // Dropping the lowest coefficient divides by t. The size check stops at a constant: t^3 becomes
  // 1 with multiplicity 3, and no candidates are then sought.
  while (search.searched.coefficients.size() > 1 &&
         is_zero(search.searched.coefficients.front().numerator)) {
    search.searched.coefficients.erase(search.searched.coefficients.begin());
    ++search.zero_multiplicity;
  }
  // Replaces 'P' as well, when the polynomial was both multiplied and divided by a power of t.
  if (search.zero_multiplicity > 0) search.name = 'Q';
  if (search.searched.coefficients.size() >= 2) {
    search.candidates = root_candidates(search.searched);
  }
  Polynomial current = search.searched;
  std::vector<Rational> roots;
  for (const RationalRoot& root : search.split.roots) {
    // The powers of t are already divided out, so a scheme for 0 would leave a remainder.
    if (is_zero(root.value.numerator)) continue;
    for (std::size_t k = 0; k < root.multiplicity; ++k) {
      // A linear quotient is read off, as a student does: no scheme for it.
      if (current.coefficients.size() == 2) break;
      RootDivision division;
      division.scheme = horner_scheme(current, root.value);
      assert(is_zero(division.scheme.values.back().numerator));
      roots.push_back(root.value);
      division.roots = roots;
      division.quotient = quotient_of(division.scheme);
      current = division.quotient;
      search.divisions.push_back(std::move(division));
    }
  }
  const Polynomial& rest = search.split.rest;
  if (rest.coefficients.size() < 3) return search;
  std::vector<FactorPower> factors = quadratic_factors(rest);
  // A single factor of multiplicity 1 is the rest itself, so rest_factors stays empty to mean that
  // nothing split.
  if (factors.size() > 1 || factors.front().multiplicity > 1) search.split.rest_factors = factors;
  // What the paired roots leave may still split: a cubic without a rational
  // root cannot, a quartic or more can.
  const FactorPower left = factors.back();
  if (degree(left.factor) >= 4) {
    std::vector<FactorPower> pieces = factor_over_rationals(left.factor);
    if (pieces.size() > 1 || pieces.front().multiplicity > 1) {
      // Must be saved before rest_factors is overwritten with the finer factors.
      search.paired_split = search.split;
      factors.pop_back();
      // Copies the pieces, which are moved into factor_step afterwards.
      factors.insert(factors.end(), pieces.begin(), pieces.end());
      search.split.rest_factors = in_written_order(std::move(factors));
      search.factor_step = FactorStep{left.factor, in_written_order(std::move(pieces))};
    }
  }
  if (search.split.rest_factors.empty()) {
    search.leftovers.push_back(look_at_leftover(rest));
  } else {
    for (const FactorPower& f : search.split.rest_factors)
      search.leftovers.push_back(look_at_leftover(f.factor));
  }
  return search;
}
