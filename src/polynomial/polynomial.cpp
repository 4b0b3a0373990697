/*
 * Implements rational polynomial arithmetic on coefficient lists stored from the constant term up.
 * Sums, differences and products fill a full-length list and then trim it, restoring the form in
 * which an empty list means zero. Evaluation, division by a root and the Horner scheme run the
 * same recurrence from the highest power down: multiply the carry by the point, then add the next
 * coefficient.
 */
#include "polynomial/polynomial.h"

#include <algorithm>
#include <cassert>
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
  // The empty check keeps this size from wrapping. For t^2 - 3t + 2 and root 1 the carries are 1,
  // -2, 0: the first two form the quotient t - 2, and the last shows that 1 is a root.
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
  // Leading terms can cancel, as in (t^2 + 1) - t^2, which leaves only the constant 1.
  trim(r);
  return r;
}

// The remainder of p divided by q, trimmed.
// REQUIRES: q is not the zero polynomial.
}  // namespace

Polynomial polynomial_add(const Polynomial& p, const Polynomial& q) {
  return combined(p, q, false);
}

Polynomial polynomial_sub(const Polynomial& p, const Polynomial& q) { return combined(p, q, true); }

Polynomial polynomial_mul(const Polynomial& p, const Polynomial& q) {
  Polynomial r;
  // Two empty lists would make the length below 0 + 0 - 1, which wraps around in an unsigned type.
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

// At x = 3, t^2 - 3t + 2 gives the coefficients 1, -3, 2 and the values 1, 0, 2: the quotient is t
// and p(3) = 2.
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
