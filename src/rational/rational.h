#ifndef MATCALC_RATIONAL_RATIONAL_H_
#define MATCALC_RATIONAL_RATIONAL_H_

#include "rational/integer.h"

// An exact fraction of two integers of any size.
struct Rational {
  Integer numerator = 0;
  Integer denominator = 1;
  // Invariant: while lowest_terms is set, the pair is in lowest terms with a
  // positive denominator, zero being 0/1. normalize() sets it, and so every
  // arithmetic result has it. A pair read from text keeps its typed form
  // (2/2, 1/-3) until an operation replaces it, and has the flag only when
  // it is already reduced.
  bool lowest_terms = false;
};

// Returns n/d in lowest terms with a positive denominator (zero as 0/1).
// A zero denominator is not an error here: the numerator loses its factors of
// two and the denominator stays 0 (12/0 -> 3/0), and 0/0 gives 0/1.
Rational normalize(const Integer& n, const Integer& d);

// The four operations, each returning the exact result in lowest terms. An
// operand not in lowest terms counts by its value (2/2 as 1).
// Dividing by a zero value gives normalize() of the raw pair n*d'/0.
Rational rational_add(const Rational& left, const Rational& right);
Rational rational_sub(const Rational& left, const Rational& right);
Rational rational_mul(const Rational& left, const Rational& right);
Rational rational_div(const Rational& left, const Rational& right);

// -a, in lowest terms.
inline Rational rational_negate(const Rational& a) { return rational_sub(Rational{0, 1, true}, a); }

// The factor that turns a into 1: b/a for the stored pair a/b, in lowest
// terms.
// REQUIRES: a is not zero.
Rational reciprocal(const Rational& a);

// The factor that turns a into -1: -b/a for the stored pair a/b, in lowest
// terms.
// REQUIRES: a is not zero.
Rational negated_reciprocal(const Rational& a);

// True when the value is 0, whatever the stored denominator.
inline bool is_zero(const Rational& r) { return is_zero(r.numerator); }

// True when the value is 1, whatever the stored pair: 1/1, and a typed 2/2.
inline bool is_one(const Rational& r) {
  return r.numerator == r.denominator && !is_zero(r.denominator);
}

// True when the stored denominator is 1: for a value in lowest terms, a
// whole number.
inline bool is_whole(const Rational& r) { return r.denominator == 1; }

// True only for the stored pair 1/1; a typed 2/2 is not "exactly one".
inline bool is_exactly_one(const Rational& r) { return r.numerator == 1 && r.denominator == 1; }

// Compares the stored pairs: 2/2 and 1/1 differ.
inline bool operator==(const Rational& a, const Rational& b) {
  return a.numerator == b.numerator && a.denominator == b.denominator;
}

#endif  // MATCALC_RATIONAL_RATIONAL_H_
