#include "polynomial/polynomial.h"

#include <cassert>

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
