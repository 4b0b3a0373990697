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
Polynomial remainder(Polynomial p, const Polynomial& q) {
  const Rational& lead = q.coefficients.back();
  while (p.coefficients.size() >= q.coefficients.size()) {
    const Rational factor = rational_div(p.coefficients.back(), lead);
    const std::size_t shift = p.coefficients.size() - q.coefficients.size();
    for (std::size_t k = 0; k < q.coefficients.size(); ++k) {
      Rational& c = p.coefficients[shift + k];
      c = rational_sub(c, rational_mul(factor, q.coefficients[k]));
    }
    p.coefficients.pop_back();
    trim(p);
  }
  return p;
}

Polynomial derivative(const Polynomial& p) {
  Polynomial d;
  for (std::size_t k = 1; k < p.coefficients.size(); ++k) {
    d.coefficients.push_back(
        rational_mul(p.coefficients[k], Rational{static_cast<long long>(k), 1, true}));
  }
  trim(d);
  return d;
}

// The sign of p at +infinity (+1) or -infinity (-1); 0 for the zero
// polynomial.
int sign_at_infinity(const Polynomial& p, int direction) {
  if (p.coefficients.empty()) return 0;
  const int lead = sign(p.coefficients.back().numerator);
  return (direction < 0 && degree(p) % 2 == 1) ? -lead : lead;
}

std::size_t sign_changes(const std::vector<Polynomial>& chain, int direction) {
  std::size_t changes = 0;
  int last = 0;
  for (const Polynomial& p : chain) {
    const int s = sign_at_infinity(p, direction);
    if (s == 0) continue;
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

std::size_t distinct_real_roots(const Polynomial& p) {
  if (p.coefficients.size() < 2) return 0;
  // Sturm's chain p, p', -rem(p, p'), ...; the difference of its sign
  // changes at -infinity and +infinity counts the distinct real roots.
  std::vector<Polynomial> chain{p, derivative(p)};
  while (!chain.back().coefficients.empty()) {
    Polynomial r = remainder(chain[chain.size() - 2], chain.back());
    for (Rational& c : r.coefficients) c = rational_negate(c);
    chain.push_back(std::move(r));
  }
  chain.pop_back();
  return sign_changes(chain, -1) - sign_changes(chain, +1);
}
