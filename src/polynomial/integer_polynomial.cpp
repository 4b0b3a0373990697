/*
 * Does exact polynomial arithmetic on integer coefficients, converting from and to rational ones
 * at the edges. Remainders scale the dividend instead of dividing its coefficients, then shed
 * their common factor, which holds down the growth of the numbers while polynomial_gcd repeats the
 * step. The division loops read back() as the leading coefficient, so remainders are stripped of
 * leading zeros before they are used again.
 */
#include "polynomial/integer_polynomial.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>

void drop_leading_zeros(IntegerPolynomial& p) {
  while (!p.empty() && is_zero(p.back())) p.pop_back();
}

void make_primitive(IntegerPolynomial& p) {
  drop_leading_zeros(p);
  if (p.empty()) return;
  Integer g = 0;
  for (const Integer& c : p) g = gcd(g, c);
  // {4, -6, -2} has g = 2, negated to -2 because the last entry is negative, and becomes {-2, 3,
  // 1}.
  if (sign(p.back()) < 0) g = -g;
  for (Integer& c : p) c = divide_exact(c, g);
}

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

// Each round scales a by fa and subtracts fb times the shifted b, which cancels a's leading term.
// For x^2 + 1 by 2x + 1, {1, 0, 1} becomes {2, -1}, then {5}, and finally {1}, with the sign of
// the true remainder 5/4.
IntegerPolynomial pseudo_remainder(IntegerPolynomial a, const IntegerPolynomial& b) {
  assert(!b.empty());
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
  // The common factor, positive, so that the signs stay.
  Integer g = 0;
  for (const Integer& c : a) {
    g = gcd(g, c);
    if (g == 1) return a;
  }
  if (!is_zero(g)) {
    for (Integer& c : a) c = divide_exact(c, g);
  }
  return a;
}

IntegerPolynomial polynomial_gcd(IntegerPolynomial a, IntegerPolynomial b) {
  while (!b.empty()) {
    IntegerPolynomial r = pseudo_remainder(std::move(a), b);
    a = std::move(b);
    b = std::move(r);
  }
  make_primitive(a);
  return a;
}

IntegerPolynomial exact_quotient(IntegerPolynomial a, const IntegerPolynomial& b) {
  assert(!b.empty() && a.size() >= b.size());
  IntegerPolynomial q(a.size() - b.size() + 1);
  for (std::size_t k = q.size(); k-- > 0;) {
    q[k] = divide_exact(a[k + b.size() - 1], b.back());
    for (std::size_t j = 0; j < b.size(); ++j) a[k + j] = a[k + j] - q[k] * b[j];
  }
  return q;
}

std::optional<IntegerPolynomial> quotient_if_divisible(IntegerPolynomial a,
                                                       const IntegerPolynomial& b) {
  assert(!b.empty());
  if (a.size() < b.size()) return std::nullopt;
  IntegerPolynomial q(a.size() - b.size() + 1);
  for (std::size_t k = q.size(); k-- > 0;) {
    const Integer& top = a[k + b.size() - 1];
    if (!is_zero(floor_remainder(top, b.back()))) return std::nullopt;
    q[k] = divide_exact(top, b.back());
    for (std::size_t j = 0; j < b.size(); ++j) a[k + j] = a[k + j] - q[k] * b[j];
  }
  // The loop has cancelled the entries from b.size() - 1 up, so only the lower ones can hold a
  // remainder: x^2 + 1 by x + 1 leaves a[0] = 2, hence nothing.
  for (std::size_t k = 0; k + 1 < b.size(); ++k) {
    if (!is_zero(a[k])) return std::nullopt;
  }
  return q;
}

Integer scaled_value(const IntegerPolynomial& p, const Rational& x) {
  Integer value = 0;
  Integer b_power = 1;
  // Horner's rule with b_power supplying the missing denominators: 2x^2 - 3x + 1 at 3/2 runs
  // through 2, 0, 4, which is 2^2 times the value 1.
  for (std::size_t k = p.size(); k-- > 0;) {
    value = value * x.numerator + p[k] * b_power;
    b_power = b_power * x.denominator;
  }
  return value;
}

int sign_at(const IntegerPolynomial& p, const Rational& x) { return sign(scaled_value(p, x)); }

Polynomial from_integers(const IntegerPolynomial& q) {
  Polynomial p;
  for (const Integer& c : q) p.coefficients.push_back(Rational{c, 1, true});
  trim(p);
  return p;
}

Polynomial monic_of(const IntegerPolynomial& q) {
  assert(!q.empty());
  Polynomial p = from_integers(q);
  // A copy, since the loop also overwrites the leading coefficient it divides by.
  const Rational lead = p.coefficients.back();
  for (Rational& c : p.coefficients) c = rational_div(c, lead);
  return p;
}
