#include "rational/rational_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

enum class Scan { kMalformed, kOutOfRange, kOk };

// Reads a whole [+-]?[0-9]+ text. Digits are accumulated with saturation, so
// a token of ten thousand digits is reported as out of range, not wrapped.
Scan scan_integer(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return Scan::kMalformed;
  constexpr std::int64_t kLimit = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return Scan::kMalformed;
    magnitude = std::min(kLimit, magnitude * 10 + (text[i] - '0'));
  }
  const std::int64_t signed_value = negative ? -magnitude : magnitude;
  if (signed_value < std::numeric_limits<std::int32_t>::min() ||
      signed_value > std::numeric_limits<std::int32_t>::max()) {
    return Scan::kOutOfRange;
  }
  value = static_cast<std::int32_t>(signed_value);
  return Scan::kOk;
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

  Rational value;
  const Scan numerator = scan_integer(numerator_text, value.numerator);
  const Scan denominator = scan_integer(denominator_text, value.denominator);
  if (numerator == Scan::kMalformed || denominator == Scan::kMalformed) {
    return refuse(token, "egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2");
  }
  if (numerator == Scan::kOutOfRange || denominator == Scan::kOutOfRange) {
    return refuse(token, "a szamok -2147483648 es 2147483647 kozott lehetnek");
  }
  if (value.denominator == 0) return refuse(token, "a nevezo nem lehet 0");
  return TokenRead{value, {}};
}

char* format_cell(char* dest, const Rational& r) {
  constexpr int kDigits = 11;  // "-2147483648"
  // The sign is judged on the exact value, so 65535/65537 keeps its space; a
  // negative stored denominator (3/-4) prints its own minus sign later.
  const bool negative =
      r.numerator != 0 && r.denominator != 0 && ((r.numerator < 0) != (r.denominator < 0));
  if (!negative) *dest++ = ' ';
  dest = std::to_chars(dest, dest + kDigits, r.numerator).ptr;
  if (r.denominator == 1) {
    *dest++ = ' ';
    *dest++ = ' ';
    return dest;
  }
  *dest++ = '/';
  dest = std::to_chars(dest, dest + kDigits, r.denominator).ptr;
  *dest++ = ' ';
  return dest;
}

std::ostream& write_rational(std::ostream& out, const Rational& r) {
  char cell[kMaxCellLength];
  return out.write(cell, format_cell(cell, r) - cell);
}
