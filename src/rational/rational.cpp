#include "rational/rational.h"

#include <cassert>
#include <utility>

namespace {

Rational reduced_pair(Integer n, Integer d) { return Rational{std::move(n), std::move(d), true}; }

// The operations below need their operands in lowest terms; a typed pair is
// reduced into scratch first.
const Rational& in_lowest_terms(const Rational& r, Rational& scratch) {
  if (r.lowest_terms) return r;
  scratch = normalize(r.numerator, r.denominator);
  return scratch;
}

// x / g, or x itself when g is 1: most pairs share no factor, and the
// division would cost a copy of x.
const Integer& divided(const Integer& x, const Integer& g, Integer& scratch) {
  if (g == 1) return x;
  scratch = divide_exact(x, g);
  return scratch;
}

}  // namespace

Rational normalize(const Integer& n, const Integer& d) {
  if (is_zero(n)) return reduced_pair(0, 1);
  if (is_zero(d)) {
    // No value to reduce; keep what plain halving of the pair would leave.
    Integer odd = n;
    while (is_even(odd)) odd = divide_exact(odd, 2);
    return Rational{odd, 0, false};
  }
  const Integer g = gcd(n, d);
  if (sign(d) < 0) return reduced_pair(-divide_exact(n, g), -divide_exact(d, g));
  return reduced_pair(divide_exact(n, g), divide_exact(d, g));
}

// Sums and products are reduced the way Knuth gives them (TAOCP 4.5.1):
// common factors are taken out before multiplying, so the raw products stay
// small and the final reduction needs only a gcd with a small number.

Rational rational_add(const Rational& left, const Rational& right) {
  if (is_zero(left.denominator) || is_zero(right.denominator)) {
    // No value to reduce: the raw pair, as the zero-denominator rule of
    // normalize() treats it.
    return normalize(left.numerator * right.denominator + right.numerator * left.denominator,
                     left.denominator * right.denominator);
  }
  Rational left_scratch, right_scratch;
  const Rational& a = in_lowest_terms(left, left_scratch);
  const Rational& b = in_lowest_terms(right, right_scratch);
  const Integer g = gcd(a.denominator, b.denominator);
  if (g == 1) {
    // Coprime denominators leave nothing to cancel: any common factor of the
    // sum and bd would divide b or d, and so a or c.
    return reduced_pair(a.numerator * b.denominator + b.numerator * a.denominator,
                        a.denominator * b.denominator);
  }
  const Integer b_part = divide_exact(a.denominator, g);
  const Integer d_part = divide_exact(b.denominator, g);
  const Integer t = a.numerator * d_part + b.numerator * b_part;
  if (is_zero(t)) return reduced_pair(0, 1);
  const Integer h = gcd(t, g);
  Integer t_scratch, d_scratch;
  return reduced_pair(divided(t, h, t_scratch), b_part * divided(b.denominator, h, d_scratch));
}

Rational rational_sub(const Rational& left, const Rational& right) {
  return rational_add(left, Rational{-right.numerator, right.denominator, right.lowest_terms});
}

Rational rational_mul(const Rational& left, const Rational& right) {
  if (is_zero(left.denominator) || is_zero(right.denominator)) {
    return normalize(left.numerator * right.numerator, left.denominator * right.denominator);
  }
  if (is_zero(left) || is_zero(right)) return reduced_pair(0, 1);
  Rational left_scratch, right_scratch;
  const Rational& a = in_lowest_terms(left, left_scratch);
  const Rational& b = in_lowest_terms(right, right_scratch);
  const Integer g = gcd(a.numerator, b.denominator);
  const Integer h = gcd(b.numerator, a.denominator);
  Integer scratch[4];
  return reduced_pair(
      divided(a.numerator, g, scratch[0]) * divided(b.numerator, h, scratch[1]),
      divided(a.denominator, h, scratch[2]) * divided(b.denominator, g, scratch[3]));
}

Rational rational_div(const Rational& left, const Rational& right) {
  if (is_zero(right)) return normalize(left.numerator * right.denominator, 0);
  return rational_mul(left, reciprocal(right));
}

Rational reciprocal(const Rational& a) {
  assert(!is_zero(a));
  if (!a.lowest_terms) return normalize(a.denominator, a.numerator);
  // Swapping a reduced pair leaves it reduced; only the sign moves.
  if (sign(a.numerator) > 0) return reduced_pair(a.denominator, a.numerator);
  return reduced_pair(-a.denominator, -a.numerator);
}

Rational negated_reciprocal(const Rational& a) {
  assert(!is_zero(a));
  if (!a.lowest_terms) return normalize(-a.denominator, a.numerator);
  if (sign(a.numerator) > 0) return reduced_pair(-a.denominator, a.numerator);
  return reduced_pair(a.denominator, -a.numerator);
}
