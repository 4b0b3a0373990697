/*
 * Keeps an integer either as an int64 in small_ or as a BigInt built by hand in the bytes of
 * big_storage_, with is_big_ telling which of the two is live. The slow paths view their operands
 * as big numbers, let the library compute, and hand the result to from_big, which goes back to the
 * small form whenever the value fits. Text conversion and powers are built on top of these.
 */
#include "rational/integer.h"

#include <charconv>
#include <new>
#include <stdexcept>

struct Integer::Big {
  BigInt value;
};

namespace {

// The small range is symmetric, so INT64_MIN is left out and negating a small value cannot
// overflow.
constexpr std::int64_t kSmallMax = std::numeric_limits<std::int64_t>::max();

// Decimal digits that always fit the small range: 10^18 < 2^63.
constexpr std::size_t kSmallDigits = 18;

}  // namespace

Integer::Big& Integer::big_of(Integer& x) {
  // The class reserves raw bytes for a type defined only here, so a Big that outgrows them must
  // stop the build.
  static_assert(sizeof(Big) <= sizeof(x.big_storage_) && alignof(Big) <= alignof(Integer));
  assert(x.is_big_);
  return *std::launder(reinterpret_cast<Big*>(x.big_storage_));
}

const Integer::Big& Integer::big_of(const Integer& x) {
  assert(x.is_big_);
  return *std::launder(reinterpret_cast<const Big*>(x.big_storage_));
}

// The result may refer to scratch, so scratch has to outlive it; a big x is returned without a
// copy.
const Integer::Big& Integer::as_big(const Integer& x, Big& scratch) {
  if (x.is_big_) return big_of(x);
  scratch.value = x.small_;
  return scratch;
}

// Chooses the form by value alone: 2^63 - 1 becomes small, while 2^63 and -2^63 stay big.
// big_sign, big_equal and the other big_ helpers rely on the flag set here.
Integer Integer::from_big(Big&& b) {
  Integer result;
  if (b.value >= -kSmallMax && b.value <= kSmallMax) {
    result.small_ = b.value.convert_to<std::int64_t>();
  } else {
    new (result.big_storage_) Big{std::move(b.value)};
    result.is_big_ = true;
  }
  return result;
}

Integer Integer::from_int64_min() { return from_big(Big{BigInt(kInt64Min)}); }

void Integer::copy_big(const Integer& other) {
  assert(!is_big_);
  new (big_storage_) Big(big_of(other));
  is_big_ = true;
}

// REQUIRES: this is small and other is big. Leaves other as a small 0, with its Big already
// destroyed.
void Integer::move_big(Integer& other) {
  assert(!is_big_);
  new (big_storage_) Big{std::move(big_of(other).value)};
  is_big_ = true;
  other.destroy_big();
}

void Integer::destroy_big() {
  big_of(*this).~Big();
  is_big_ = false;
  small_ = 0;
}

int Integer::big_sign(const Integer& x) { return big_of(x).value.sign(); }

bool Integer::big_is_even(const Integer& x) {
  return !boost::multiprecision::bit_test(big_of(x).value, 0);
}

std::size_t Integer::big_decimal_length_bound(const Integer& x) {
  // msb accepts only positive numbers, hence abs; zero cannot come here, since from_big makes it
  // small.
  const std::uint64_t bits = boost::multiprecision::msb(abs(big_of(x).value)) + 1;
  const std::uint64_t bound = decimal_length_bound_for_bits(bits);
  // Only a number larger than the address space could get here.
  if (bound > std::numeric_limits<std::size_t>::max()) throw std::length_error("decimal form");
  return static_cast<std::size_t>(bound);
}

bool Integer::big_equal(const Integer& a, const Integer& b) {
  return big_of(a).value == big_of(b).value;
}

Integer Integer::negate_big(const Integer& x) { return from_big(Big{-big_of(x).value}); }

// A small operand goes to the library as a machine word: its word versions
// of the operations skip building a big value for it. Two small operands get
// here only when the machine operation overflowed.
template <typename Op>
Integer Integer::combine(const Integer& a, const Integer& b, Op op) {
  // One operand must be widened before op runs, or the machine operation would overflow again.
  if (!a.is_big_ && !b.is_big_) return from_big(Big{op(BigInt(a.small_), b.small_)});
  // The operands keep their order, which subtraction needs.
  if (!a.is_big_) return from_big(Big{op(a.small_, big_of(b).value)});
  if (!b.is_big_) return from_big(Big{op(big_of(a).value, b.small_)});
  return from_big(Big{op(big_of(a).value, big_of(b).value)});
}

Integer Integer::add_slow(const Integer& a, const Integer& b) {
  return combine(a, b, [](const auto& x, const auto& y) { return BigInt(x + y); });
}

Integer Integer::subtract_slow(const Integer& a, const Integer& b) {
  return combine(a, b, [](const auto& x, const auto& y) { return BigInt(x - y); });
}

Integer Integer::multiply_slow(const Integer& a, const Integer& b) {
  return combine(a, b, [](const auto& x, const auto& y) { return BigInt(x * y); });
}

Integer Integer::gcd_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  return from_big(Big{greatest_common_divisor(as_big(a, sa).value, as_big(b, sb).value)});
}

Integer Integer::divide_exact_slow(const Integer& a, const Integer& b) {
  Big sa, sb, q;
  divide_exactly(q.value, as_big(a, sa).value, as_big(b, sb).value);
  return from_big(std::move(q));
}

Integer Integer::divide_floor_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  const BigInt& x = as_big(a, sa).value;
  const BigInt& y = as_big(b, sb).value;
  // The library's quotient is truncated towards zero.
  BigInt q = x / y;
  // Truncation differs from the floor only for an inexact quotient of operands with unlike signs:
  // -7 / 2 gives -3, and -3 * 2 is not -7, so q becomes -4.
  if (q * y != x && (x.sign() < 0) != (y.sign() < 0)) --q;
  return from_big(Big{std::move(q)});
}

Integer Integer::floor_remainder_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  const BigInt& y = as_big(b, sb).value;
  // The library's remainder has the sign of the dividend.
  BigInt r = as_big(a, sa).value % y;
  // Moves the remainder to the sign of the divisor, matching divide_floor_slow: -7 % 2 gives -1,
  // then -1 + 2 = 1, and -4 * 2 + 1 = -7.
  if (r.sign() != 0 && (r.sign() < 0) != (y.sign() < 0)) r += y;
  return from_big(Big{std::move(r)});
}

std::size_t Integer::big_bit_length(const Integer& x) {
  return static_cast<std::size_t>(boost::multiprecision::msb(abs(big_of(x).value))) + 1;
}

std::uint32_t Integer::big_magnitude_remainder(const Integer& x, std::uint32_t m) {
  return magnitude_remainder(big_of(x).value, m);
}

std::string to_string(const Integer& x) {
  if (x.is_big_) return decimal_string(Integer::big_of(x).value);
  char digits[24];
  // A sign and 19 digits fit in the buffer, so to_chars cannot fail; it writes no terminator,
  // hence the end pointer.
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, x.small_).ptr);
}

// Accepts one leading sign; an empty text, a lone sign or only zeros give 0.
Integer Integer::from_decimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // The library would read a leading 0 as the mark of an octal number.
  const std::size_t first = text.find_first_not_of('0');
  text.remove_prefix(first == std::string_view::npos ? text.size() : first);
  assert(text.find_first_not_of("0123456789") == std::string_view::npos);
  Integer result;
  // Counted after the leading zeros are gone. A number of 19 digits takes the big path even if it
  // fits int64, and from_big then makes it small.
  if (text.size() <= kSmallDigits) {
    for (char c : text) result.small_ = result.small_ * 10 + (c - '0');
  } else {
    result = from_big(Big{natural_from_decimal(text)});
  }
  return negative ? -result : result;
}

// Squares once per bit of the exponent: for 5 = 101 in binary, result takes base, skips base^2 and
// takes base^4. Exponent 0 gives 1, for base 0 too.
Integer power(const Integer& base, std::size_t exponent) {
  Integer result = 1;
  Integer square = base;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = result * square;
    // The last square would be thrown away: on long numbers it is the
    // dearest product.
    if (exponent > 1) square = square * square;
  }
  return result;
}
