#include "rational/quadratic.h"

#include <cassert>

namespace {

const Rational kZero{0, 1, true};

Rational times_d(const Rational& r, const Integer& d) {
  return rational_mul(r, Rational{d, 1, true});
}

}  // namespace

Quadratic quadratic_of(const Rational& r, const Integer& d) {
  return Quadratic{normalize(r.numerator, r.denominator), kZero, d};
}

Quadratic quadratic_add(const Quadratic& x, const Quadratic& y) {
  assert(x.d == y.d);
  return Quadratic{rational_add(x.a, y.a), rational_add(x.b, y.b), x.d};
}

Quadratic quadratic_sub(const Quadratic& x, const Quadratic& y) {
  assert(x.d == y.d);
  return Quadratic{rational_sub(x.a, y.a), rational_sub(x.b, y.b), x.d};
}

Quadratic quadratic_mul(const Quadratic& x, const Quadratic& y) {
  assert(x.d == y.d);
  // (a + b r)(c + e r) = ac + d be + (ae + bc) r, where r^2 = d.
  return Quadratic{rational_add(rational_mul(x.a, y.a), times_d(rational_mul(x.b, y.b), x.d)),
                   rational_add(rational_mul(x.a, y.b), rational_mul(x.b, y.a)), x.d};
}

Quadratic quadratic_div(const Quadratic& x, const Quadratic& y) {
  return quadratic_mul(x, inverse(y));
}

Quadratic conjugate(const Quadratic& x) { return Quadratic{x.a, rational_negate(x.b), x.d}; }

Rational norm(const Quadratic& x) {
  return rational_sub(rational_mul(x.a, x.a), times_d(rational_mul(x.b, x.b), x.d));
}

Quadratic inverse(const Quadratic& x) {
  assert(!is_zero(x));
  // 1 / (a + b r) = (a - b r) / (a^2 - d b^2); the norm is not 0, as d is
  // not a square.
  const Rational n = norm(x);
  return Quadratic{rational_div(x.a, n), rational_negate(rational_div(x.b, n)), x.d};
}

Quadratic negated_reciprocal(const Quadratic& x) {
  assert(!is_zero(x));
  return quadratic_div(quadratic_of(Rational{-1, 1, true}, x.d), x);
}
