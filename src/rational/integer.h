#ifndef MATCALC_RATIONAL_INTEGER_H_
#define MATCALC_RATIONAL_INTEGER_H_

#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

// An integer of any size, with value semantics.
//
// A value within -(2^63 - 1) .. 2^63 - 1 is kept inline and computed with
// machine arithmetic, so that the small numbers of ordinary exercises pay
// nothing for the big-number library; any other value lives in that library
// (rational/big_integer.h chooses it). Every operation restores the split, so
// each value has exactly one representation.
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
  Integer(const Integer& other)
      : small_(other.small_), big_(other.big_ ? clone(*other.big_) : nullptr) {}
  Integer(Integer&& other) noexcept
      : small_(other.small_), big_(std::exchange(other.big_, nullptr)) {}
  Integer& operator=(const Integer& other) {
    if (this != &other) *this = Integer(other);
    return *this;
  }
  Integer& operator=(Integer&& other) noexcept {
    std::swap(small_, other.small_);
    std::swap(big_, other.big_);
    return *this;
  }
  ~Integer() {
    if (big_) destroy(big_);
  }

  friend int sign(const Integer& x) {
    if (!x.big_) return (x.small_ > 0) - (x.small_ < 0);
    return big_sign(*x.big_);
  }
  friend bool is_zero(const Integer& x) { return !x.big_ && x.small_ == 0; }
  friend bool is_even(const Integer& x) {
    return x.big_ ? big_is_even(*x.big_) : x.small_ % 2 == 0;
  }

  friend bool operator==(const Integer& a, std::int64_t b) {
    if (!a.big_) return a.small_ == b;
    return b == kInt64Min && a == Integer(b);
  }
  friend bool operator==(const Integer& a, const Integer& b) {
    if (!a.big_ || !b.big_) return !a.big_ && !b.big_ && a.small_ == b.small_;
    return big_equal(*a.big_, *b.big_);
  }

  friend Integer operator-(const Integer& x) {
    // The small range is symmetric, so negation never leaves it.
    if (!x.big_) return Integer(-x.small_);
    return negate_big(x);
  }
  friend Integer operator+(const Integer& a, const Integer& b) {
    std::int64_t r;
    if (!a.big_ && !b.big_ && !__builtin_add_overflow(a.small_, b.small_, &r)) return Integer(r);
    return add_slow(a, b);
  }
  friend Integer operator-(const Integer& a, const Integer& b) {
    std::int64_t r;
    if (!a.big_ && !b.big_ && !__builtin_sub_overflow(a.small_, b.small_, &r)) return Integer(r);
    return subtract_slow(a, b);
  }
  friend Integer operator*(const Integer& a, const Integer& b) {
    std::int64_t r;
    if (!a.big_ && !b.big_ && !__builtin_mul_overflow(a.small_, b.small_, &r)) return Integer(r);
    return multiply_slow(a, b);
  }

  // The greatest common divisor of |a| and |b|, never negative; gcd(0, 0) is 0.
  friend Integer gcd(const Integer& a, const Integer& b) {
    if (!a.big_ && !b.big_) return Integer(small_gcd(magnitude(a.small_), magnitude(b.small_)));
    return gcd_slow(a, b);
  }

  // a / b for a b that divides a.
  // REQUIRES: b is not zero and divides a.
  friend Integer divide_exact(const Integer& a, const Integer& b) {
    assert(!is_zero(b));
    if (!a.big_ && !b.big_) return Integer(a.small_ / b.small_);
    return divide_exact_slow(a, b);
  }

  // Appends the decimal digits of x, with a leading "-" when negative.
  friend void append_decimal(std::string& out, const Integer& x);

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

  static const Big& as_big(const Integer& x, Big& scratch);
  static Integer from_big(Big&& b);
  static Integer from_int64_min();
  static Big* clone(const Big& b);
  static void destroy(Big* b);
  static int big_sign(const Big& b);
  static bool big_is_even(const Big& b);
  static bool big_equal(const Big& a, const Big& b);
  static Integer negate_big(const Integer& x);
  static Integer add_slow(const Integer& a, const Integer& b);
  static Integer subtract_slow(const Integer& a, const Integer& b);
  static Integer multiply_slow(const Integer& a, const Integer& b);
  static Integer gcd_slow(const Integer& a, const Integer& b);
  static Integer divide_exact_slow(const Integer& a, const Integer& b);

  std::int64_t small_ = 0;  // the value, while big_ is null
  Big* big_ = nullptr;      // owned; set exactly when the value is outside the small range
};

// The decimal form of x.
std::string to_string(const Integer& x);

#endif  // MATCALC_RATIONAL_INTEGER_H_
