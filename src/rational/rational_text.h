#ifndef MATCALC_RATIONAL_RATIONAL_TEXT_H_
#define MATCALC_RATIONAL_RATIONAL_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "rational/rational.h"

// The outcome of reading one token: a value, or the user-facing reason why
// the token is not a number.
struct TokenRead {
  Rational value;
  std::string error;  // empty exactly when value holds the token's number

  bool ok() const { return error.empty(); }
};

// Reads one token of a matrix line, of any length:
// - an integer [+-]?[0-9]+ or a fraction of two, integer/integer, kept as
//   typed (2/2 stays 2/2, 1/-3 stays 1/-3, 007 is 7/1);
// - a decimal [+-]?[0-9]*[.,][0-9]+ with a point or a decimal comma, which
//   has no typed pair to keep and is stored in lowest terms (2,50 is 5/2).
// On failure the error names the token (see quote_token): malformed first,
// then a zero denominator.
TokenRead read_rational(std::string_view token);

// The token as an error message shows it, safe for any terminal: every byte
// outside 0x21..0x7e is written as \xhh, and of a token longer than 40 bytes
// only the first 40 are shown, followed by "...".
std::string quote_token(std::string_view token);

// The stored pair without the cell's padding: "-3/4", "2/2", "3/-4", "7".
std::string plain_text(const Rational& r);

// Appends the decimal form of x to text, with a leading "-" when negative.
void append_integer(std::string& text, const Integer& x);

// Appends plain_text(r) to text.
void append_plain(std::string& text, const Rational& r);

#endif  // MATCALC_RATIONAL_RATIONAL_TEXT_H_
