#include "polynomial/polynomial.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

void trim(Polynomial& p) {
  for (Rational& c : p.coefficients) {
    if (!c.lowest_terms) c = normalize(c.numerator, c.denominator);
  }
  while (!p.coefficients.empty() && is_zero(p.coefficients.back())) p.coefficients.pop_back();
}

std::size_t degree(const Polynomial& p) {
  assert(!p.coefficients.empty());
  return p.coefficients.size() - 1;
}

Rational evaluate(const Polynomial& p, const Rational& x) {
  Rational value{0, 1, true};
  for (std::size_t k = p.coefficients.size(); k-- > 0;) {
    value = rational_add(rational_mul(value, x), p.coefficients[k]);
  }
  return value;
}

std::optional<Polynomial> divide_by_root(const Polynomial& p, const Rational& root) {
  if (p.coefficients.empty()) return std::nullopt;
  // Synthetic division: the quotient's coefficients from the top, the last
  // carry being p(root).
  Polynomial quotient;
  quotient.coefficients.resize(p.coefficients.size() - 1);
  Rational carry{0, 1, true};
  for (std::size_t k = p.coefficients.size(); k-- > 0;) {
    carry = rational_add(rational_mul(carry, root), p.coefficients[k]);
    if (k > 0) quotient.coefficients[k - 1] = carry;
  }
  if (!is_zero(carry)) return std::nullopt;
  return quotient;
}

namespace {

const Rational kZero{0, 1, true};

Polynomial combined(const Polynomial& p, const Polynomial& q, bool subtract) {
  Polynomial r;
  r.coefficients.resize(std::max(p.coefficients.size(), q.coefficients.size()), kZero);
  for (std::size_t k = 0; k < r.coefficients.size(); ++k) {
    const Rational& a = k < p.coefficients.size() ? p.coefficients[k] : kZero;
    const Rational& b = k < q.coefficients.size() ? q.coefficients[k] : kZero;
    r.coefficients[k] = subtract ? rational_sub(a, b) : rational_add(a, b);
  }
  trim(r);
  return r;
}

// The remainder of p divided by q, trimmed.
// REQUIRES: q is not the zero polynomial.
// A polynomial with integer coefficients, [k] multiplying t^k, without zero
// leading coefficients (empty for 0). Sturm's chain is computed with these:
// only the signs of its members matter, and rational remainders would let
// the coefficients grow far faster.
using IntegerCoefficients = std::vector<Integer>;

void drop_leading_zeros(IntegerCoefficients& a) {
  while (!a.empty() && is_zero(a.back())) a.pop_back();
}

// Divides out the coefficients' common factor, which is positive, so the
// signs stay.
void divide_content(IntegerCoefficients& a) {
  Integer g = 0;
  for (const Integer& c : a) {
    g = gcd(g, c);
    if (g == 1) return;
  }
  if (is_zero(g) || g == 1) return;
  for (Integer& c : a) c = divide_exact(c, g);
}

// A positive multiple of p with integer coefficients.
IntegerCoefficients integer_coefficients(const Polynomial& p) {
  Integer d = 1;
  for (const Rational& c : p.coefficients) {
    const Integer denominator = sign(c.denominator) < 0 ? -c.denominator : c.denominator;
    d = d * divide_exact(denominator, gcd(d, denominator));
  }
  IntegerCoefficients a;
  for (const Rational& c : p.coefficients)
    a.push_back(divide_exact(c.numerator * d, c.denominator));
  drop_leading_zeros(a);
  divide_content(a);
  return a;
}

// A positive multiple of the remainder of a divided by b.
// REQUIRES: b is not 0.
IntegerCoefficients positive_remainder(IntegerCoefficients a, const IntegerCoefficients& b) {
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

IntegerCoefficients derivative(const IntegerCoefficients& a) {
  IntegerCoefficients d;
  for (std::size_t k = 1; k < a.size(); ++k) d.push_back(a[k] * static_cast<std::int64_t>(k));
  drop_leading_zeros(d);
  divide_content(d);
  return d;
}

// The sign of a at +infinity (+1) or -infinity (-1).
// REQUIRES: a is not 0.
int sign_at_infinity(const IntegerCoefficients& a, int direction) {
  const int lead = sign(a.back());
  return (direction < 0 && a.size() % 2 == 0) ? -lead : lead;
}

std::size_t sign_changes(const std::vector<IntegerCoefficients>& chain, int direction) {
  std::size_t changes = 0;
  int last = 0;
  for (const IntegerCoefficients& a : chain) {
    const int s = sign_at_infinity(a, direction);
    if (last != 0 && s != last) ++changes;
    last = s;
  }
  return changes;
}

}  // namespace

Polynomial polynomial_add(const Polynomial& p, const Polynomial& q) {
  return combined(p, q, false);
}

Polynomial polynomial_sub(const Polynomial& p, const Polynomial& q) { return combined(p, q, true); }

Polynomial polynomial_mul(const Polynomial& p, const Polynomial& q) {
  Polynomial r;
  if (p.coefficients.empty() || q.coefficients.empty()) return r;
  r.coefficients.assign(p.coefficients.size() + q.coefficients.size() - 1, kZero);
  for (std::size_t i = 0; i < p.coefficients.size(); ++i) {
    for (std::size_t j = 0; j < q.coefficients.size(); ++j) {
      Rational& c = r.coefficients[i + j];
      c = rational_add(c, rational_mul(p.coefficients[i], q.coefficients[j]));
    }
  }
  trim(r);
  return r;
}

HornerScheme horner_scheme(const Polynomial& p, const Rational& x) {
  assert(!p.coefficients.empty());
  HornerScheme scheme;
  scheme.x = x;
  Rational carry = kZero;
  for (std::size_t k = p.coefficients.size(); k-- > 0;) {
    scheme.coefficients.push_back(p.coefficients[k]);
    carry = rational_add(rational_mul(carry, x), p.coefficients[k]);
    scheme.values.push_back(carry);
  }
  return scheme;
}

RootCounts count_roots(const Polynomial& p) {
  if (p.coefficients.size() < 2) return {};
  // Sturm's chain p, p', -rem(p, p'), ..., each member up to a positive
  // factor; the difference of its sign changes at -infinity and +infinity
  // counts the distinct real roots. Its last member is gcd(p, p'), whose
  // degree is what the repeated roots add to p's.
  std::vector<IntegerCoefficients> chain{integer_coefficients(p)};
  chain.push_back(derivative(chain.front()));
  while (!chain.back().empty()) {
    IntegerCoefficients r = positive_remainder(chain[chain.size() - 2], chain.back());
    for (Integer& c : r) c = -c;
    chain.push_back(std::move(r));
  }
  chain.pop_back();
  const std::size_t repeated = chain.back().size() - 1;
  return {p.coefficients.size() - 1 - repeated, sign_changes(chain, -1) - sign_changes(chain, +1)};
}
