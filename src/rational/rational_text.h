#ifndef MATCALC_RATIONAL_RATIONAL_TEXT_H_
#define MATCALC_RATIONAL_RATIONAL_TEXT_H_

#include <cstddef>
#include <ostream>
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

// Reads one token of a matrix line: [+-]?[0-9]+ optionally followed by
// /[+-]?[0-9]+, the numbers of any length, the denominator not 0.
// The pair is kept as typed (2/2 stays 2/2, 1/-3 stays 1/-3, 007 is 7/1).
// On failure the error names the token as typed; the checks run in the order
// empty, malformed, zero denominator.
TokenRead read_rational(std::string_view token);

// At least the length of r's cell.
std::size_t cell_length_bound(const Rational& r);

// Writes the printed form (the "cell") of r at dest and returns its end: one
// leading position holding a space or the minus sign of a negative value,
// then the number, then two spaces after an integer (denominator 1) or one
// after a fraction. The pair is printed as stored, so 2/2 and 3/-4 show as
// typed.
// REQUIRES: dest has room for cell_length_bound(r) characters.
char* format_cell(char* dest, const Rational& r);

// Writes the cell of r to out and returns out.
std::ostream& write_rational(std::ostream& out, const Rational& r);

#endif  // MATCALC_RATIONAL_RATIONAL_TEXT_H_
