#ifndef MATCALC_RATIONAL_INTEGER_H_
#define MATCALC_RATIONAL_INTEGER_H_

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rational/big_integer.h"

// An integer of any size, with value semantics.
//
// A value within -(2^63 - 1) .. 2^63 - 1 is kept inline and computed with
// machine arithmetic, so that the small numbers of ordinary exercises pay
// nothing for the big-number library; any other value lives in that library
// (rational/big_integer.h chooses it), stored inside the Integer itself. Every operation restores
// the split, so each value has exactly one representation.
class Integer {
 public:
  Integer() = default;
  Integer(std::int64_t value) {  // NOLINT: converts implicitly, as int does
    if (value != kInt64Min) {
      small_ = value;
    } else {
      *this = from_int64_min();
    }
  }
  Integer(const Integer& other) {
    if (other.is_big_) {
      copy_big(other);
    } else {
      small_ = other.small_;
    }
  }
  Integer(Integer&& other) noexcept {
    if (other.is_big_) {
      move_big(other);
    } else {
      small_ = other.small_;
    }
  }
  Integer& operator=(const Integer& other) {
    if (this != &other) *this = Integer(other);
    return *this;
  }
  Integer& operator=(Integer&& other) noexcept {
    if (this == &other) return *this;
    if (is_big_) destroy_big();
    if (other.is_big_) {
      move_big(other);
    } else {
      small_ = other.small_;
    }
    return *this;
  }
  ~Integer() {
    if (is_big_) destroy_big();
  }

  friend int sign(const Integer& x) {
    if (!x.is_big_) return (x.small_ > 0) - (x.small_ < 0);
    return big_sign(x);
  }
  friend bool is_zero(const Integer& x) { return !x.is_big_ && x.small_ == 0; }
  friend bool is_even(const Integer& x) { return x.is_big_ ? big_is_even(x) : x.small_ % 2 == 0; }

  friend bool operator==(const Integer& a, std::int64_t b) {
    if (!a.is_big_) return a.small_ == b;
    return b == kInt64Min && a == Integer(b);
  }
  friend bool operator==(const Integer& a, const Integer& b) {
    if (!a.is_big_ || !b.is_big_) return !a.is_big_ && !b.is_big_ && a.small_ == b.small_;
    return big_equal(a, b);
  }

  friend Integer operator-(const Integer& x) {
    // The small range is symmetric, so negation never leaves it.
    if (!x.is_big_) return Integer(-x.small_);
    return negate_big(x);
  }
  friend Integer operator+(const Integer& a, const Integer& b) {
    std::int64_t r;
    if (!a.is_big_ && !b.is_big_ && !__builtin_add_overflow(a.small_, b.small_, &r))
      return Integer(r);
    return add_slow(a, b);
  }
  friend Integer operator-(const Integer& a, const Integer& b) {
    std::int64_t r;
    if (!a.is_big_ && !b.is_big_ && !__builtin_sub_overflow(a.small_, b.small_, &r))
      return Integer(r);
    return subtract_slow(a, b);
  }
  friend Integer operator*(const Integer& a, const Integer& b) {
    std::int64_t r;
    if (!a.is_big_ && !b.is_big_ && !__builtin_mul_overflow(a.small_, b.small_, &r))
      return Integer(r);
    return multiply_slow(a, b);
  }

  // The greatest common divisor of |a| and |b|, never negative; gcd(0, 0) is 0.
  friend Integer gcd(const Integer& a, const Integer& b) {
    if (!a.is_big_ && !b.is_big_)
      return Integer(small_gcd(magnitude(a.small_), magnitude(b.small_)));
    return gcd_slow(a, b);
  }

  // a / b for a b that divides a.
  // REQUIRES: b is not zero and divides a.
  friend Integer divide_exact(const Integer& a, const Integer& b) {
    assert(!is_zero(b));
    if (!a.is_big_ && !b.is_big_) return Integer(a.small_ / b.small_);
    return divide_exact_slow(a, b);
  }

  // The largest integer not above a / b.
  // REQUIRES: b is not zero.
  friend Integer divide_floor(const Integer& a, const Integer& b) {
    assert(!is_zero(b));
    if (!a.is_big_ && !b.is_big_) {
      // The small range is symmetric, so the quotient cannot overflow.
      const std::int64_t q = a.small_ / b.small_;
      const bool inexact = q * b.small_ != a.small_;
      return Integer(inexact && ((a.small_ < 0) != (b.small_ < 0)) ? q - 1 : q);
    }
    return divide_floor_slow(a, b);
  }
  // a - b * floor(a / b): from 0 up to |b| - 1 when b > 0, with the sign of
  // b otherwise.
  // REQUIRES: b is not zero.
  friend Integer floor_remainder(const Integer& a, const Integer& b) {
    assert(!is_zero(b));
    if (!a.is_big_ && !b.is_big_) {
      const std::int64_t r = a.small_ % b.small_;
      return Integer(r != 0 && ((r < 0) != (b.small_ < 0)) ? r + b.small_ : r);
    }
    return floor_remainder_slow(a, b);
  }
  // The number of binary digits of |x|: 0 for 0, 1 for 1, 3 for -5.
  friend std::size_t bit_length(const Integer& x) {
    if (!x.is_big_) return static_cast<std::size_t>(64 - std::countl_zero(magnitude(x.small_)));
    return big_bit_length(x);
  }
  // x modulo m, from 0 up to m - 1: the residue that modular arithmetic
  // starts from, without the cost of a division of two big numbers.
  // REQUIRES: m is not 0.
  friend std::uint32_t word_residue(const Integer& x, std::uint32_t m) {
    assert(m != 0);
    std::uint64_t r;
    if (!x.is_big_) {
      r = magnitude(x.small_) % m;
    } else {
      r = big_magnitude_remainder(x, m);
    }
    return static_cast<std::uint32_t>(r != 0 && sign(x) < 0 ? m - r : r);
  }
  // The value as a machine word, for callers with a faster path for those.
  friend std::optional<std::int64_t> to_word(const Integer& x) {
    if (x.is_big_) return std::nullopt;
    return x.small_;
  }

  // At least the length of x's decimal form, sign included.
  friend std::size_t decimal_length_bound(const Integer& x) {
    return x.is_big_ ? big_decimal_length_bound(x) : 20;
  }

  // At least the length of the decimal form, sign included, of any value
  // below 2^bits in magnitude. Computed in 64 bits, so that it cannot wrap
  // where size_t has 32.
  static constexpr std::uint64_t decimal_length_bound_for_bits(std::uint64_t bits) {
    // 2^bits - 1 has floor(bits * log10(2)) + 1 digits; 0.302 is a little
    // above log10(2), and one more position takes the sign.
    return bits * 302 / 1000 + 2;
  }

  // The decimal digits of x, with a leading "-" when negative.
  friend std::string to_string(const Integer& x);

  // The value of text.
  // REQUIRES: text is [+-]?[0-9]+ (any number of digits, leading zeros too).
  static Integer from_decimal(std::string_view text);

 private:
  struct Big;  // a value of the big-number library

  static constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

  static std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  }
  // Binary gcd: no division, which matters on the hot path of every fraction.
  static std::int64_t small_gcd(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0) return static_cast<std::int64_t>(a | b);
    const int shift = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    do {
      b >>= std::countr_zero(b);
      if (a > b) std::swap(a, b);
      b -= a;
    } while (b != 0);
    return static_cast<std::int64_t>(a << shift);
  }

  static Big& big_of(Integer& x);
  static const Big& big_of(const Integer& x);
  static const Big& as_big(const Integer& x, Big& scratch);
  static Integer from_big(Big&& b);
  static Integer from_int64_min();
  void copy_big(const Integer& other);
  void move_big(Integer& other);  // leaves other small
  void destroy_big();
  static int big_sign(const Integer& x);
  static bool big_is_even(const Integer& x);
  static std::size_t big_decimal_length_bound(const Integer& x);
  static bool big_equal(const Integer& a, const Integer& b);
  static Integer negate_big(const Integer& x);
  template <typename Op>
  static Integer combine(const Integer& a, const Integer& b, Op op);
  static Integer add_slow(const Integer& a, const Integer& b);
  static Integer subtract_slow(const Integer& a, const Integer& b);
  static Integer multiply_slow(const Integer& a, const Integer& b);
  static Integer gcd_slow(const Integer& a, const Integer& b);
  static Integer divide_exact_slow(const Integer& a, const Integer& b);
  static Integer divide_floor_slow(const Integer& a, const Integer& b);
  static Integer floor_remainder_slow(const Integer& a, const Integer& b);
  static std::size_t big_bit_length(const Integer& x);
  static std::uint32_t big_magnitude_remainder(const Integer& x, std::uint32_t m);

  // The library's value is constructed in place here, so that a big value
  // costs no allocation beyond the library's own.
  union {
    std::int64_t small_ = 0;  // the value, while is_big_ is clear
    alignas(BigInt) unsigned char big_storage_[sizeof(BigInt)];
  };
  bool is_big_ = false;  // set exactly when the value is outside the small range
};

// |x|.
inline Integer absolute(const Integer& x) { return sign(x) < 0 ? -x : x; }

// The least common multiple of x and y, never negative.
// REQUIRES: x and y are not zero.
inline Integer lcm(const Integer& x, const Integer& y) {
  assert(!is_zero(x) && !is_zero(y));
  return absolute(divide_exact(x, gcd(x, y)) * y);
}

// base raised to exponent, by squaring; power(x, 0) is 1.
Integer power(const Integer& base, std::size_t exponent);

#endif  // MATCALC_RATIONAL_INTEGER_H_
