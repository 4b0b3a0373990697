/*
 * Converts between text and exact fractions. Reading tries the decimal form first and falls back
 * to an integer or a fraction, whose pair stays unreduced. Writing goes through append_integer for
 * both halves of a pair, while decimal_text places a point in an already scaled integer.
 */
#include "rational/rational_text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

// True for a whole [+-]?[0-9]+ text, of any length.
bool is_integer_text(std::string_view text) {
  // One sign at most is dropped, so "+" alone and "--1" both fail.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

// A decimal's exact value, in lowest terms: the digits without the point
// over the power of ten that the digits after it make. Empty unless text is
// [+-]?[0-9]*[.,][0-9]+.
std::optional<Rational> read_decimal(std::string_view text) {
  // Splits at the first separator; a second one, as in 1.2.3, stays in the fraction and fails the
  // digit test.
  const std::size_t point = text.find_first_of(".,");
  if (point == std::string_view::npos) return std::nullopt;
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(point + 1);
  std::string_view sign;
  if (!whole.empty() && (whole.front() == '+' || whole.front() == '-')) {
    sign = whole.substr(0, 1);
    whole.remove_prefix(1);
  }
  if (fraction.empty() || !std::all_of(whole.begin(), whole.end(), is_ascii_digit) ||
      !std::all_of(fraction.begin(), fraction.end(), is_ascii_digit)) {
    return std::nullopt;
  }
  // The sign goes in front of the joined digits, so -0.5 keeps its minus: -05 over 10 becomes
  // -1/2.
  const Integer digits = Integer::from_decimal(std::string(sign).append(whole).append(fraction));
  std::string power(fraction.size() + 1, '0');  // 10^k for k digits after the point
  power.front() = '1';
  return normalize(digits, Integer::from_decimal(power));
}

// The value keeps its default of 0/1, so callers must look at the problem first.
TokenRead refuse(TokenProblem problem) {
  TokenRead result;
  result.problem = problem;
  return result;
}

}  // namespace

void append_hex_byte(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789abcdef";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

TokenRead read_rational(std::string_view token) {
  if (std::optional<Rational> decimal = read_decimal(token))
    return TokenRead{*decimal, TokenProblem::kNone};
  const std::size_t slash = token.find('/');
  // Without a slash, substr takes the whole token. A second slash stays in the denominator and
  // makes the token malformed.
  const std::string_view numerator_text = token.substr(0, slash);
  const std::string_view denominator_text =
      slash == std::string_view::npos ? std::string_view("1") : token.substr(slash + 1);
  if (!is_integer_text(numerator_text) || !is_integer_text(denominator_text)) {
    return refuse(TokenProblem::kNotANumber);
  }
  TokenRead result;
  result.value.denominator = Integer::from_decimal(denominator_text);
  if (is_zero(result.value.denominator)) return refuse(TokenProblem::kZeroDenominator);
  result.value.numerator = Integer::from_decimal(numerator_text);
  // The flag has to match the typed pair: 1/-3 and 0/5 (gcd 5) go without it, while 0/1 gets it.
  result.value.lowest_terms = sign(result.value.denominator) > 0 &&
                              gcd(result.value.numerator, result.value.denominator) == 1;
  return result;
}

void append_integer(std::string& text, const Integer& x) {
  if (const std::optional<std::int64_t> word = to_word(x)) {
    // The longest 64-bit value takes 20 characters with its minus, so to_chars cannot run out of
    // room.
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, *word).ptr);
  } else {
    text += to_string(x);
  }
}

void append_plain(std::string& text, const Rational& r) {
  append_integer(text, r.numerator);
  // Only a denominator of exactly 1 is left out; 3/-1 is written in full.
  if (r.denominator == 1) return;
  text += '/';
  append_integer(text, r.denominator);
}

std::string plain_text(const Rational& r) {
  std::string text;
  append_plain(text, r);
  return text;
}

std::string decimal_text(const Integer& scaled, std::size_t places) {
  std::string digits = to_string(absolute(scaled));
  // Zeros are padded until one digit stands before the point: 5 with 2 places becomes 005, then
  // 0.05. Working on the absolute value keeps the minus out of the count.
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, 1, '.');
  return (sign(scaled) < 0 ? "-" : "") + digits;
}
