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

// The ways of writing a minus sign that read as "-", each as its bytes.
constexpr std::string_view kMinusSigns[] = {"\xE2\x88\x92", "\xE2\x80\x93", "\x96"};
// Dashes that look like a minus sign and are none.
constexpr std::string_view kLookAlikes[] = {
    "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x92", "\xE2\x80\x94", "\xE2\x80\x95",
    "\xEF\xB9\xA3", "\xEF\xBC\x8D", "\x97"};

// The length of the minus sign at the start of text, other than "-"; 0 for
// none.
std::size_t other_minus(std::string_view text) {
  for (const std::string_view minus : kMinusSigns) {
    if (text.substr(0, minus.size()) == minus) return minus.size();
  }
  return 0;
}

// token with "-" for each minus sign written otherwise where a sign may
// stand: at the start and after the slash of a fraction.
std::string with_ascii_minus(std::string_view token) {
  std::string plain;
  for (std::size_t i = 0; i < token.size();) {
    const bool sign_place = i == 0 || token[i - 1] == '/';
    const std::size_t length = sign_place ? other_minus(token.substr(i)) : 0;
    if (length > 0) {
      plain += '-';
      i += length;
    } else {
      plain += token[i++];
    }
  }
  return plain;
}

// The value keeps its default of 0/1, so callers must look at the problem first.
TokenRead refuse(TokenProblem problem) {
  TokenRead result;
  result.problem = problem;
  return result;
}

// A token whose signs are ASCII.
TokenRead read_plain_token(std::string_view token) {
  if (std::optional<Rational> decimal = read_decimal(token))
    return TokenRead{*decimal, TokenProblem::kNone};
  const std::size_t slash = token.find('/');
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
  result.value.lowest_terms = sign(result.value.denominator) > 0 &&
                              gcd(result.value.numerator, result.value.denominator) == 1;
  return result;
}

}  // namespace


void append_hex_byte(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789abcdef";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

std::string_view look_alike_minus(std::string_view text) {
  for (const std::string_view dash : kLookAlikes) {
    if (text.substr(0, dash.size()) == dash) return dash;
  }
  return {};
}

TokenRead read_rational(std::string_view token) {
  // Most tokens are plain ASCII, read as they are.
  if (std::none_of(token.begin(), token.end(),
                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return read_plain_token(token);
  const std::size_t slash = token.find('/');
  if (!look_alike_minus(token).empty() ||
      (slash != std::string_view::npos && !look_alike_minus(token.substr(slash + 1)).empty()))
    return refuse(TokenProblem::kLookAlikeMinus);
  return read_plain_token(with_ascii_minus(token));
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
