#ifndef MATCALC_RATIONAL_RATIONAL_TEXT_H_
#define MATCALC_RATIONAL_RATIONAL_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "rational/rational.h"

// Why a token is not a number; words/ words it for the user.
enum class TokenProblem {
  kNone,
  kNotANumber,       // not an integer, a fraction or a decimal
  kZeroDenominator,  // a fraction whose denominator is 0
  kLookAlikeMinus,   // a dash that is no minus sign stands where a sign may
};

// The outcome of reading one token: a value, or why the token is not a
// number.
struct TokenRead {
  Rational value;
  TokenProblem problem = TokenProblem::kNone;

  bool ok() const { return problem == TokenProblem::kNone; }
};

// Reads one token of a matrix line, of any length:
// - an integer [+-]?[0-9]+ or a fraction of two, integer/integer, kept as
//   typed (2/2 stays 2/2, 1/-3 stays 1/-3, 007 is 7/1);
// - a decimal [+-]?[0-9]*[.,][0-9]+ with a point or a decimal comma, which
//   has no typed pair to keep and is stored in lowest terms (2,50 is 5/2).
// A sign may also be written as text pasted from a document or a page has
// it: the minus sign U+2212 or the en dash U+2013 in UTF-8, or code page
// 1250's en dash (the byte 0x96). Another dash in a sign's place (a hyphen,
// an em dash, a fullwidth minus) is refused as kLookAlikeMinus.
// On failure the problem is the first found: a look-alike dash, malformed,
// then a zero denominator.
TokenRead read_rational(std::string_view token);

// The dash at the start of text that is no minus sign but looks like one,
// as its bytes ("\xe2\x80\x94" for the em dash); empty where text starts
// with none.
std::string_view look_alike_minus(std::string_view text);

// True for the ASCII digits 0..9.
inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Appends the byte as two lower-case hex digits: every escape of a byte in
// the program's texts ("\x1b", "\u001b") writes it so.
void append_hex_byte(std::string& out, unsigned char byte);

// The stored pair without the cell's padding: "-3/4", "2/2", "3/-4", "7".
std::string plain_text(const Rational& r);

// Appends the decimal form of x to text, with a leading "-" when negative.
void append_integer(std::string& text, const Integer& x);

// Appends plain_text(r) to text.
void append_plain(std::string& text, const Rational& r);

// scaled / 10^places with every place written: "0.303426" for 303426 and
// places = 6, "-12.000500" for -12000500.
std::string decimal_text(const Integer& scaled, std::size_t places);

#endif  // MATCALC_RATIONAL_RATIONAL_TEXT_H_
