#include "rational/rational_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

// True for a whole [+-]?[0-9]+ text, of any length.
bool is_integer_text(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

TokenRead refuse(std::string_view token, std::string_view reason) {
  TokenRead result;
  result.error = "hibas elem: '";
  result.error.append(token);
  result.error += "' (";
  result.error.append(reason);
  result.error += ')';
  return result;
}

// Writes x's digits at dest and returns their end.
// REQUIRES: dest has room for decimal_length_bound(x) characters.
char* write_decimal(char* dest, const Integer& x) {
  if (const std::optional<std::int64_t> word = to_word(x)) {
    return std::to_chars(dest, dest + 20, *word).ptr;
  }
  const std::string digits = to_string(x);
  return std::copy(digits.begin(), digits.end(), dest);
}

}  // namespace

TokenRead read_rational(std::string_view token) {
  if (token.empty()) {
    TokenRead result;
    result.error = "ures elem a sorban: a szamokat egy-egy szokoz valassza el";
    return result;
  }
  const std::size_t slash = token.find('/');
  const std::string_view numerator_text = token.substr(0, slash);
  const std::string_view denominator_text =
      slash == std::string_view::npos ? std::string_view("1") : token.substr(slash + 1);
  if (!is_integer_text(numerator_text) || !is_integer_text(denominator_text)) {
    return refuse(token, "egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2");
  }
  TokenRead result;
  result.value.denominator = Integer::from_decimal(denominator_text);
  if (is_zero(result.value.denominator)) return refuse(token, "a nevezo nem lehet 0");
  result.value.numerator = Integer::from_decimal(numerator_text);
  result.value.lowest_terms = sign(result.value.denominator) > 0 &&
                              gcd(result.value.numerator, result.value.denominator) == 1;
  return result;
}

std::size_t cell_length_bound(const Rational& r) {
  return decimal_length_bound(r.numerator) + decimal_length_bound(r.denominator) + 3;
}

char* format_cell(char* dest, const Rational& r) {
  // The sign is judged on the exact value, so 65535/65537 keeps its space; a
  // negative stored denominator (3/-4) prints its own minus sign later.
  if (sign(r.numerator) * sign(r.denominator) >= 0) *dest++ = ' ';
  dest = write_decimal(dest, r.numerator);
  if (r.denominator == 1) {
    *dest++ = ' ';
  } else {
    *dest++ = '/';
    dest = write_decimal(dest, r.denominator);
  }
  *dest++ = ' ';
  return dest;
}

std::ostream& write_rational(std::ostream& out, const Rational& r) {
  std::string cell(cell_length_bound(r), ' ');
  return out.write(cell.data(), format_cell(cell.data(), r) - cell.data());
}
