#include "polynomial/real_roots.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "polynomial/integer_polynomial.h"
#include "rational/factorization.h"

namespace {

// Divides out the coefficients' common factor, which is positive, so the
// signs stay.
void divide_content(IntegerPolynomial& a) {
  Integer g = 0;
  for (const Integer& c : a) {
    g = gcd(g, c);
    if (g == 1) return;
  }
  if (is_zero(g)) return;
  for (Integer& c : a) c = divide_exact(c, g);
}

// A positive multiple of the remainder of a divided by b.
// REQUIRES: b is not 0.
IntegerPolynomial positive_remainder(IntegerPolynomial a, const IntegerPolynomial& b) {
  while (!a.empty() && a.size() >= b.size()) {
    const Integer g = gcd(a.back(), b.back());
    Integer fa = divide_exact(b.back(), g);
    Integer fb = divide_exact(a.back(), g);
    if (sign(fa) < 0) {
      fa = -fa;
      fb = -fb;
    }
    const std::size_t shift = a.size() - b.size();
    for (Integer& c : a) c = c * fa;
    for (std::size_t k = 0; k < b.size(); ++k) a[shift + k] = a[shift + k] - fb * b[k];
    drop_leading_zeros(a);
  }
  divide_content(a);
  return a;
}

// The sign changes along the chain at +infinity (+1) or -infinity (-1).
std::size_t sign_changes(const std::vector<IntegerPolynomial>& chain, int direction) {
  std::size_t changes = 0;
  int last = 0;
  for (const IntegerPolynomial& a : chain) {
    const int lead = sign(a.back());
    const int s = (direction < 0 && a.size() % 2 == 0) ? -lead : lead;
    if (last != 0 && s != last) ++changes;
    last = s;
  }
  return changes;
}

// Sturm's chain of q: q, q', -rem(q, q'), ..., each member up to a
// positive factor (on integers: rational remainders grow far faster), to
// the last non-zero one, which is gcd(q, q') up to a constant.
std::vector<IntegerPolynomial> sturm_chain(const IntegerPolynomial& q) {
  std::vector<IntegerPolynomial> chain{q};
  chain.push_back(derivative(q));
  while (!chain.back().empty()) {
    IntegerPolynomial r = positive_remainder(chain[chain.size() - 2], chain.back());
    for (Integer& c : r) c = -c;
    chain.push_back(std::move(r));
  }
  chain.pop_back();
  return chain;
}

// The sign changes along the chain at x, zeros passed over.
std::size_t sign_changes_at(const std::vector<IntegerPolynomial>& chain, const Rational& x) {
  std::size_t changes = 0;
  int last = 0;
  for (const IntegerPolynomial& a : chain) {
    const int s = sign_at(a, x);
    if (s == 0) continue;
    if (last != 0 && s != last) ++changes;
    last = s;
  }
  return changes;
}

Rational midpoint(const Rational& a, const Rational& b) {
  return rational_div(rational_add(a, b), Rational{2, 1, true});
}

bool less(const Rational& a, const Rational& b) { return sign(rational_sub(a, b).numerator) < 0; }

Integer power_of_ten(std::size_t places) {
  Integer p = 1;
  for (std::size_t k = 0; k < places; ++k) p = p * 10;
  return p;
}

// x * scale rounded to the nearest integer, a half upwards.
Integer rounded(const Rational& x, const Integer& scale) {
  const Rational scaled = rational_mul(x, Rational{scale, 1, true});
  return divide_floor(scaled.numerator * 2 + scaled.denominator, scaled.denominator * 2);
}

// A power of two above every root's magnitude (Fujiwara's bound):
// 2 * max |q_(n-k) / q_n|^(1/k), k = 1..n, the k-th roots rounded up. It
// follows the roots' size, where Cauchy's bound follows the coefficients':
// for a polynomial of degree 40 with roots near 10^30 that is 10^30 and
// not 10^1200, and each bisection step below it is a step fewer.
Integer root_bound(const IntegerPolynomial& q) {
  const std::size_t n = q.size() - 1;
  const Integer lead = absolute(q.back());
  Integer largest = 1;
  for (std::size_t k = 1; k <= n; ++k) {
    const Integer c = absolute(q[n - k]);
    if (is_zero(c)) continue;
    // ceil(c / lead), then a k-th root rounded up.
    const Integer ratio = divide_floor(c + lead - 1, lead);
    Integer root = floor_root(ratio, k);
    Integer power = 1;
    for (std::size_t j = 0; j < k; ++j) power = power * root;
    if (sign(power - ratio) < 0) root = root + 1;
    if (sign(root - largest) > 0) largest = root;
  }
  Integer bound = 2;
  while (sign(bound - largest * 2) < 0) bound = bound * 2;
  return bound;
}

// The one root of q in (a, b], q square-free, rounded at scale.
Integer round_isolated(const IntegerPolynomial& q, const std::vector<IntegerPolynomial>& chain,
                       Rational a, Rational b, const Integer& scale) {
  if (sign_at(q, b) == 0) return rounded(b, scale);
  // The root lies inside; a must not be a root (another one) so that the
  // signs at the two ends differ.
  while (sign_at(q, a) == 0) {
    const Rational m = midpoint(a, b);
    if (sign_at(q, m) == 0) return rounded(m, scale);
    if (sign_changes_at(chain, a) - sign_changes_at(chain, m) == 1) {
      b = m;
    } else {
      a = m;
    }
  }
  const int at_a = sign_at(q, a);
  const Rational step{1, scale, true};
  const auto halve = [&](const Rational& m) {
    const int s = sign_at(q, m);
    if (s == 0) return true;
    if (s == at_a) {
      a = m;
    } else {
      b = m;
    }
    return false;
  };
  while (!less(rational_sub(b, a), step)) {
    const Rational m = midpoint(a, b);
    if (halve(m)) return rounded(m, scale);
  }
  // At most one point where the rounding turns lies inside; on either side
  // of it every point rounds alike, the root as the interval's middle.
  const Integer k = rounded(a, scale);
  const Rational turn = normalize(k * 2 + 1, scale * 2);
  if (less(turn, b) && halve(turn)) return rounded(turn, scale);
  return rounded(midpoint(a, b), scale);
}

}  // namespace

RootCounts count_roots(const Polynomial& p) {
  if (p.coefficients.size() < 2) return {};
  // The difference of its sign changes at -infinity and +infinity counts the
  // distinct real roots. Its last member is gcd(p, p'), whose degree is
  // what the repeated roots add to p's. A multiple of p by any constant has
  // the same chain times that constant, and the same counts.
  const std::vector<IntegerPolynomial> chain = sturm_chain(to_integers(p));
  const std::size_t repeated = chain.back().size() - 1;
  return {p.coefficients.size() - 1 - repeated, sign_changes(chain, -1) - sign_changes(chain, +1)};
}

std::optional<std::vector<Integer>> rounded_real_roots(const Polynomial& p, std::size_t places) {
  assert(!p.coefficients.empty());
  if (p.coefficients.size() < 2) return std::vector<Integer>{};
  IntegerPolynomial q = to_integers(p);
  if (q.size() > 2) {
    q = exact_quotient(q, polynomial_gcd(q, derivative(q)));
    make_primitive(q);
  }
  const std::vector<IntegerPolynomial> chain = sturm_chain(q);
  const Integer scale = power_of_ten(places);
  const Integer bound = root_bound(q);
  // Intervals (a, b] with the number of roots in each, split in halves
  // until each holds one, taken from the left.
  struct Interval {
    Rational a, b;
    std::size_t roots;
  };
  const Rational low{-bound, 1, true};
  const Rational high{bound, 1, true};
  std::vector<Interval> open{
      {low, high, sign_changes_at(chain, low) - sign_changes_at(chain, high)}};
  // Roots closer than a tenth of the last place are not told apart: their
  // isolation could take hundreds of halvings of a long chain, and six
  // places could not show the difference.
  const Rational closest{1, scale * 10, true};
  std::vector<Integer> found;
  while (!open.empty()) {
    const Interval i = std::move(open.back());
    open.pop_back();
    if (i.roots == 0) continue;
    if (i.roots == 1) {
      found.push_back(round_isolated(q, chain, i.a, i.b, scale));
      continue;
    }
    if (less(rational_sub(i.b, i.a), closest)) return std::nullopt;
    const Rational m = midpoint(i.a, i.b);
    const std::size_t at_m = sign_changes_at(chain, m);
    const std::size_t left = sign_changes_at(chain, i.a) - at_m;
    open.push_back({m, i.b, i.roots - left});
    open.push_back({i.a, m, left});
  }
  return found;
}
