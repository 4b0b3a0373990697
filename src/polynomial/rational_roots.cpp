#include "polynomial/rational_roots.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace {

// An integer polynomial, [k] multiplying x^k, without zero leading
// coefficients (empty for 0).
using IntegerPolynomial = std::vector<Integer>;

void drop_leading_zeros(IntegerPolynomial& p) {
  while (!p.empty() && is_zero(p.back())) p.pop_back();
}

// Divides out the coefficients' common factor and makes the leading one
// positive.
void make_primitive(IntegerPolynomial& p) {
  drop_leading_zeros(p);
  if (p.empty()) return;
  Integer g = 0;
  for (const Integer& c : p) g = gcd(g, c);
  if (sign(p.back()) < 0) g = -g;
  for (Integer& c : p) c = divide_exact(c, g);
}

// A multiple of p with integer coefficients, primitive.
IntegerPolynomial to_integers(const Polynomial& p) {
  Integer d = 1;
  for (const Rational& c : p.coefficients)
    d = d * divide_exact(c.denominator, gcd(d, c.denominator));
  IntegerPolynomial q;
  for (const Rational& c : p.coefficients)
    q.push_back(c.numerator * divide_exact(d, c.denominator));
  make_primitive(q);
  return q;
}

IntegerPolynomial derivative(const IntegerPolynomial& p) {
  IntegerPolynomial d;
  for (std::size_t k = 1; k < p.size(); ++k) d.push_back(p[k] * static_cast<std::int64_t>(k));
  drop_leading_zeros(d);
  return d;
}

// A non-zero constant times the remainder of a divided by b.
// REQUIRES: b is not 0.
IntegerPolynomial pseudo_remainder(IntegerPolynomial a, const IntegerPolynomial& b) {
  while (!a.empty() && a.size() >= b.size()) {
    const Integer g = gcd(a.back(), b.back());
    const Integer fa = divide_exact(b.back(), g);
    const Integer fb = divide_exact(a.back(), g);
    const std::size_t shift = a.size() - b.size();
    for (Integer& c : a) c = c * fa;
    for (std::size_t k = 0; k < b.size(); ++k) a[shift + k] = a[shift + k] - fb * b[k];
    drop_leading_zeros(a);
    make_primitive(a);
  }
  return a;
}

// The greatest common divisor, primitive.
IntegerPolynomial polynomial_gcd(IntegerPolynomial a, IntegerPolynomial b) {
  while (!b.empty()) {
    IntegerPolynomial r = pseudo_remainder(std::move(a), b);
    a = std::move(b);
    b = std::move(r);
  }
  make_primitive(a);
  return a;
}

// a / b, where b divides a in the integer polynomials.
IntegerPolynomial exact_quotient(IntegerPolynomial a, const IntegerPolynomial& b) {
  assert(!b.empty() && a.size() >= b.size());
  IntegerPolynomial q(a.size() - b.size() + 1);
  for (std::size_t k = q.size(); k-- > 0;) {
    q[k] = divide_exact(a[k + b.size() - 1], b.back());
    for (std::size_t j = 0; j < b.size(); ++j) a[k + j] = a[k + j] - q[k] * b[j];
  }
  return q;
}

int sign_variations(const IntegerPolynomial& p) {
  int count = 0;
  int last = 0;
  for (const Integer& c : p) {
    const int s = sign(c);
    if (s == 0) continue;
    if (last != 0 && s != last) ++count;
    last = s;
  }
  return count;
}

// p(x + 1).
IntegerPolynomial shifted_by_one(IntegerPolynomial p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = n - 1; j-- > i;) p[j] = p[j] + p[j + 1];
  }
  return p;
}

// At least the number of roots of f in (0, 1), and of the same parity: the
// sign variations of (x + 1)^n f(1 / (x + 1)), whose positive roots they
// are.
int roots_in_unit_interval_bound(const IntegerPolynomial& f) {
  return sign_variations(shifted_by_one(IntegerPolynomial(f.rbegin(), f.rend())));
}

// An open interval (left, left + 2^-exponent) in the scaled unknown.
struct Interval {
  Integer left;  // numerator over 2^exponent
  std::size_t exponent = 0;
};

Integer power_of_two(std::size_t e) {
  Integer p = 1;
  for (std::size_t i = 0; i < e; ++i) p = p * 2;
  return p;
}

// Isolates the roots of f in (0, 1): collects the intervals that hold
// exactly one root, and the ends of halves that are roots themselves. Each
// piece of work is an interval with f rescaled so that the interval is
// (0, 1); a stack of them, not recursion, since roots that lie close
// together may need thousands of halvings.
void isolate(IntegerPolynomial f, std::vector<Interval>& intervals, std::vector<Interval>& exact) {
  std::vector<std::pair<IntegerPolynomial, Interval>> work;
  work.emplace_back(std::move(f), Interval{0, 0});
  while (!work.empty()) {
    auto [g, at] = std::move(work.back());
    work.pop_back();
    const int bound = roots_in_unit_interval_bound(g);
    if (bound == 0) continue;
    if (bound == 1) {
      intervals.push_back(at);
      continue;
    }
    // 2^n g(x/2) holds the left half, that shifted by one the right half.
    const std::size_t n = g.size() - 1;
    for (std::size_t k = 0; k < g.size(); ++k) g[k] = g[k] * power_of_two(n - k);
    make_primitive(g);
    IntegerPolynomial right = shifted_by_one(g);
    const Interval right_half{at.left * 2 + 1, at.exponent + 1};
    if (is_zero(right.front())) {
      // The midpoint is a root: divided out, it is no longer in the right
      // half.
      exact.push_back(right_half);
      right.erase(right.begin());
    }
    work.emplace_back(std::move(right), right_half);
    work.emplace_back(std::move(g), Interval{at.left * 2, at.exponent + 1});
  }
}

// The sign of p(a/b) for b > 0: that of the sum of p_k a^k b^(n-k).
int sign_at(const IntegerPolynomial& p, const Rational& x) {
  Integer value = 0;
  Integer b_power = 1;
  for (std::size_t k = p.size(); k-- > 0;) {
    value = value * x.numerator + p[k] * b_power;
    b_power = b_power * x.denominator;
  }
  return sign(value);
}

bool less(const Rational& a, const Rational& b) { return sign(rational_sub(a, b).numerator) < 0; }

// The rational root of s in the open interval (left, right), which holds
// exactly one simple root of s with s not zero at either end, if that root
// is rational.
std::optional<Rational> rational_root_within(const IntegerPolynomial& s, Rational left,
                                             Rational right) {
  const Integer& l = s.back();  // positive
  const Rational width_limit{1, l, true};
  const int left_sign = sign_at(s, left);
  const Rational half{1, 2, true};
  while (!less(rational_sub(right, left), width_limit)) {
    const Rational middle = rational_mul(rational_add(left, right), half);
    const int s_middle = sign_at(s, middle);
    if (s_middle == 0) return middle;
    (s_middle == left_sign ? left : right) = middle;
  }
  // The only multiple of 1/l that can lie inside.
  const Rational scaled = rational_mul(left, Rational{l, 1, true});
  const Rational candidate = normalize(divide_floor(scaled.numerator, scaled.denominator) + 1, l);
  if (!less(candidate, right) || sign_at(s, candidate) != 0) return std::nullopt;
  return candidate;
}

// The rational roots of the square-free s (s(0) != 0) greater than 0.
std::vector<Rational> positive_rational_roots(const IntegerPolynomial& s) {
  std::size_t widest = 0;
  for (std::size_t k = 0; k + 1 < s.size(); ++k) widest = std::max(widest, bit_length(s[k]));
  // Every root is below 1 + max |s_k| / |s_n| < 2^scale (Cauchy).
  const std::size_t lead = bit_length(s.back());
  const std::size_t scale = widest + 2 > lead ? widest + 2 - lead : 1;
  IntegerPolynomial f = s;
  for (std::size_t k = 0; k < f.size(); ++k) f[k] = f[k] * power_of_two(scale * k);
  make_primitive(f);
  std::vector<Interval> intervals, exact;
  isolate(std::move(f), intervals, exact);
  std::vector<Rational> roots;
  const auto real = [&](const Integer& numerator, std::size_t exponent) {
    return rational_mul(normalize(numerator, power_of_two(exponent)),
                        Rational{power_of_two(scale), 1, true});
  };
  for (const Interval& e : exact) roots.push_back(real(e.left, e.exponent));
  for (const Interval& i : intervals) {
    const std::optional<Rational> root =
        rational_root_within(s, real(i.left, i.exponent), real(i.left + 1, i.exponent));
    if (root) roots.push_back(*root);
  }
  return roots;
}

}  // namespace

RootSplit split_rational_roots(const Polynomial& p) {
  assert(!p.coefficients.empty() && p.coefficients.back() == Rational(Rational{1, 1, true}));
  RootSplit split;
  split.rest = p;
  std::vector<Rational> candidates;
  std::size_t zero_multiplicity = 0;
  while (is_zero(split.rest.coefficients.front())) {
    split.rest.coefficients.erase(split.rest.coefficients.begin());
    ++zero_multiplicity;
  }
  if (split.rest.coefficients.size() > 1) {
    IntegerPolynomial q = to_integers(split.rest);
    const IntegerPolynomial g = polynomial_gcd(q, derivative(q));
    IntegerPolynomial s = exact_quotient(std::move(q), g);
    make_primitive(s);
    for (const Rational& r : positive_rational_roots(s)) candidates.push_back(r);
    for (std::size_t k = 1; k < s.size(); k += 2) s[k] = -s[k];
    make_primitive(s);
    for (const Rational& r : positive_rational_roots(s)) {
      candidates.push_back(rational_negate(r));
    }
  }
  if (zero_multiplicity > 0) split.roots.push_back({Rational{0, 1, true}, zero_multiplicity});
  for (const Rational& r : candidates) {
    RationalRoot root{r, 0};
    while (std::optional<Polynomial> quotient = divide_by_root(split.rest, r)) {
      split.rest = std::move(*quotient);
      ++root.multiplicity;
    }
    assert(root.multiplicity > 0);
    split.roots.push_back(root);
  }
  std::sort(split.roots.begin(), split.roots.end(),
            [](const RationalRoot& a, const RationalRoot& b) { return less(a.value, b.value); });
  return split;
}
