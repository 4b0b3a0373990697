#ifndef MATCALC_RATIONAL_QUADRATIC_H_
#define MATCALC_RATIONAL_QUADRATIC_H_

#include "rational/rational.h"

// Numbers a + b*sqrt(d) of a quadratic field: a and b rational, d a
// square-free integer other than 0 and 1, fixed for the field (d = -1 gives
// a + b*i). The roots of a rational quadratic are such numbers, and so is
// everything computed from them with the four operations.
struct Quadratic {
  Rational a;      // the rational part
  Rational b;      // the part that multiplies sqrt(d)
  Integer d = -1;  // the radicand, the same for every number the operations meet
};

// A rational number as a member of the field of sqrt(d).
Quadratic quadratic_of(const Rational& r, const Integer& d);

// The field's operations. REQUIRES: both operands have the same d.
Quadratic quadratic_add(const Quadratic& x, const Quadratic& y);
Quadratic quadratic_sub(const Quadratic& x, const Quadratic& y);
Quadratic quadratic_mul(const Quadratic& x, const Quadratic& y);
// REQUIRES: y is not 0 (as well).
Quadratic quadratic_div(const Quadratic& x, const Quadratic& y);

// a - b*sqrt(d).
Quadratic conjugate(const Quadratic& x);
// x times its conjugate, a^2 - d*b^2: rational, and 0 only for x = 0 (d is
// not a square).
Rational norm(const Quadratic& x);
// 1/x, which is conjugate(x) / norm(x).
// REQUIRES: x is not 0.
Quadratic inverse(const Quadratic& x);

// The names the elimination gives these over every field: 1/x, and -1/x,
// the factor that turns x into -1.
// REQUIRES: x is not 0.
inline Quadratic reciprocal(const Quadratic& x) { return inverse(x); }
Quadratic negated_reciprocal(const Quadratic& x);

inline bool is_zero(const Quadratic& x) { return is_zero(x.a) && is_zero(x.b); }
inline bool is_rational(const Quadratic& x) { return is_zero(x.b); }
// True only for the rational 1 stored as 1/1, as is_exactly_one of a Rational.
inline bool is_exactly_one(const Quadratic& x) { return is_rational(x) && is_exactly_one(x.a); }
inline bool operator==(const Quadratic& x, const Quadratic& y) {
  return x.a == y.a && x.b == y.b && (is_zero(x.b) || x.d == y.d);
}

#endif  // MATCALC_RATIONAL_QUADRATIC_H_
