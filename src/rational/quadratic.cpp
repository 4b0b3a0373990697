#include "rational/quadratic.h"

#include <cassert>

#include "rational/rational_text.h"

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

std::string radical_text(const Rational& b, const Integer& d) {
  assert(!is_zero(b));
  std::string text;
  const bool negative = sign(b.numerator) < 0;
  const Rational size = negative ? rational_negate(b) : b;
  if (negative) text += '-';
  const bool one = is_exactly_one(size);
  if (!one) text += plain_text(size);
  const bool imaginary = sign(d) < 0;
  const Integer under = imaginary ? -d : d;
  if (imaginary) text += one ? "i" : "*i";
  if (!(under == 1))
    text += (one && !imaginary ? "" : "*") + std::string("sqrt(") + to_string(under) + ')';
  return text;
}

std::string quadratic_text(const Quadratic& x) {
  if (is_zero(x.b)) return plain_text(x.a);
  if (is_zero(x.a)) return radical_text(x.b, x.d);
  const bool negative = sign(x.b.numerator) < 0;
  return plain_text(x.a) + (negative ? " - " : " + ") +
         radical_text(negative ? rational_negate(x.b) : x.b, x.d);
}
