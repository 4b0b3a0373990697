#ifndef MATCALC_RATIONAL_RATIONAL_H_
#define MATCALC_RATIONAL_RATIONAL_H_

#include <cstdint>
#include <stdexcept>

// An exact fraction of two 32-bit integers.
//
// Every value produced by normalize() -- and so by every arithmetic operation
// below -- is in lowest terms with a positive denominator, and zero is 0/1.
// Values read from text keep the pair as typed (2/2, 1/-3) until an operation
// replaces them, so code that inspects a Rational must not assume the
// invariant unless the value came out of normalize().
struct Rational {
  std::int32_t numerator = 0;
  std::int32_t denominator = 1;
};

// Wide enough that the raw sums and products of the four operations, formed
// from any two pairs of 32-bit integers, never wrap.
__extension__ typedef __int128 WideInt;

// Thrown when an exact result does not fit the 32-bit fields of a Rational.
// The command that was running stops; the dispatcher prints what() as the
// user-facing message.
struct OverflowError : std::runtime_error {
  OverflowError();
};

// Returns n/d in lowest terms with a positive denominator (zero as 0/1).
// A zero denominator is not an error here: the numerator loses its factors of
// two and the denominator stays 0 (12/0 -> 3/0), and 0/0 gives 0/1.
// Throws OverflowError when the reduced pair does not fit: numerator outside
// -2147483648..2147483647 or denominator above 2147483647.
Rational normalize(WideInt n, WideInt d);

// The four operations on the pairs as stored, each returning normalize() of
// the textbook raw pair (a/b + c/d = (ad + cb)/bd, and so on).
// Dividing by a zero value yields a zero raw denominator; see normalize().
Rational rational_add(const Rational& left, const Rational& right);
Rational rational_sub(const Rational& left, const Rational& right);
Rational rational_mul(const Rational& left, const Rational& right);
Rational rational_div(const Rational& left, const Rational& right);

// True when the value is 0, whatever the stored denominator.
inline bool is_zero(const Rational& r) { return r.numerator == 0; }

// True only for the stored pair 1/1; a typed 2/2 is not "exactly one".
inline bool is_exactly_one(const Rational& r) { return r.numerator == 1 && r.denominator == 1; }

inline bool operator==(const Rational& a, const Rational& b) {
  return a.numerator == b.numerator && a.denominator == b.denominator;
}

#endif  // MATCALC_RATIONAL_RATIONAL_H_
