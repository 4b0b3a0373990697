#include "rational/integer.h"

#include <charconv>

#include "rational/big_integer.h"

struct Integer::Big {
  BigInt value;
};

namespace {

constexpr std::int64_t kSmallMax = std::numeric_limits<std::int64_t>::max();

// Decimal digits that always fit the small range: 10^18 < 2^63.
constexpr std::size_t kSmallDigits = 18;

}  // namespace

const Integer::Big& Integer::as_big(const Integer& x, Big& scratch) {
  if (x.big_) return *x.big_;
  scratch.value = x.small_;
  return scratch;
}

Integer Integer::from_big(Big&& b) {
  Integer result;
  if (b.value >= -kSmallMax && b.value <= kSmallMax) {
    result.small_ = b.value.convert_to<std::int64_t>();
  } else {
    result.big_ = new Big{std::move(b.value)};
  }
  return result;
}

Integer Integer::from_int64_min() { return from_big(Big{BigInt(kInt64Min)}); }

Integer::Big* Integer::clone(const Big& b) { return new Big(b); }

void Integer::destroy(Big* b) { delete b; }

int Integer::big_sign(const Big& b) { return b.value.sign(); }

bool Integer::big_is_even(const Big& b) { return !boost::multiprecision::bit_test(b.value, 0); }

bool Integer::big_equal(const Big& a, const Big& b) { return a.value == b.value; }

Integer Integer::negate_big(const Integer& x) { return from_big(Big{-x.big_->value}); }

Integer Integer::add_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  return from_big(Big{as_big(a, sa).value + as_big(b, sb).value});
}

Integer Integer::subtract_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  return from_big(Big{as_big(a, sa).value - as_big(b, sb).value});
}

Integer Integer::multiply_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  return from_big(Big{as_big(a, sa).value * as_big(b, sb).value});
}

Integer Integer::gcd_slow(const Integer& a, const Integer& b) {
  Big sa, sb;
  return from_big(Big{boost::multiprecision::gcd(as_big(a, sa).value, as_big(b, sb).value)});
}

Integer Integer::divide_exact_slow(const Integer& a, const Integer& b) {
  Big sa, sb, q;
  divide_exactly(q.value, as_big(a, sa).value, as_big(b, sb).value);
  return from_big(std::move(q));
}

void append_decimal(std::string& out, const Integer& x) {
  if (x.big_) {
    out += x.big_->value.str();
    return;
  }
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, x.small_).ptr);
}

std::string to_string(const Integer& x) {
  std::string text;
  append_decimal(text, x);
  return text;
}

Integer Integer::from_decimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // The library would read a leading 0 as the mark of an octal number.
  const std::size_t first = text.find_first_not_of('0');
  text.remove_prefix(first == std::string_view::npos ? text.size() : first);
  assert(text.find_first_not_of("0123456789") == std::string_view::npos);
  Integer result;
  if (text.size() <= kSmallDigits) {
    for (char c : text) result.small_ = result.small_ * 10 + (c - '0');
  } else {
    result = from_big(Big{BigInt(std::string(text))});
  }
  return negative ? -result : result;
}
