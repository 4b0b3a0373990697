#include "rational/rational.h"

#include <cassert>
#include <limits>
#include <numeric>

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

constexpr WideInt kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr WideInt kInt32Max = std::numeric_limits<std::int32_t>::max();

WideUnsigned magnitude(WideInt v) {
  // Negating in the unsigned type is defined even for the most negative value.
  return v < 0 ? WideUnsigned(0) - WideUnsigned(v) : WideUnsigned(v);
}

WideUnsigned gcd(WideUnsigned a, WideUnsigned b) {
  // Raw pairs from 32-bit operands stay below 2^64, where the narrow gcd is
  // several times faster than 128-bit division.
  constexpr WideUnsigned kNarrowLimit = WideUnsigned(std::numeric_limits<std::uint64_t>::max());
  if (a <= kNarrowLimit && b <= kNarrowLimit) {
    return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  }
  while (b != 0) {
    const WideUnsigned t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// REQUIRES: d >= 0 (the sign has already been moved into n).
Rational narrow(WideInt n, WideInt d) {
  assert(d >= 0);
  if (n < kInt32Min || n > kInt32Max || d > kInt32Max) {
    throw OverflowError();
  }
  return Rational{static_cast<std::int32_t>(n), static_cast<std::int32_t>(d)};
}

}  // namespace

OverflowError::OverflowError()
    : std::runtime_error(
          "tulcsordulas: egy eredmeny nem fer el 32 bites egeszekben, a muvelet megszakad") {}

Rational normalize(WideInt n, WideInt d) {
  if (n == 0) return Rational{0, 1};
  if (d == 0) {
    // No value to reduce; keep what plain halving of the pair would leave.
    while (n % 2 == 0) n /= 2;
    return narrow(n, 0);
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const WideInt g = static_cast<WideInt>(gcd(magnitude(n), magnitude(d)));
  return narrow(n / g, d / g);
}

Rational rational_add(const Rational& l, const Rational& r) {
  return normalize(WideInt(l.numerator) * r.denominator + WideInt(r.numerator) * l.denominator,
                   WideInt(l.denominator) * r.denominator);
}

Rational rational_sub(const Rational& l, const Rational& r) {
  return normalize(WideInt(l.numerator) * r.denominator - WideInt(r.numerator) * l.denominator,
                   WideInt(l.denominator) * r.denominator);
}

Rational rational_mul(const Rational& l, const Rational& r) {
  return normalize(WideInt(l.numerator) * r.numerator, WideInt(l.denominator) * r.denominator);
}

Rational rational_div(const Rational& l, const Rational& r) {
  return normalize(WideInt(l.numerator) * r.denominator, WideInt(l.denominator) * r.numerator);
}
