#ifndef MATCALC_VIEWS_CONSOLE_TEXT_H_
#define MATCALC_VIEWS_CONSOLE_TEXT_H_

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>

#include "matrix/matrix.h"

// The console's forms of a number and of a matrix row: the cell, and the
// row's line of cells.

// At least the length of r's cell. Throws std::length_error for a value whose
// cell could not fit the address space. Inline: a verbose elimination asks
// for millions of them.
inline std::size_t cell_length_bound(const Rational& r) {
  std::size_t length;
  if (__builtin_add_overflow(decimal_length_bound(r.numerator), decimal_length_bound(r.denominator),
                             &length) ||
      __builtin_add_overflow(length, std::size_t{3}, &length)) {
    throw std::length_error("cell");
  }
  return length;
}

// Writes the printed form (the "cell") of r at dest and returns its end: one
// leading position holding a space or the minus sign of a negative value,
// then the number, then two spaces after an integer (denominator 1) or one
// after a fraction. The pair is printed as stored, so 2/2 and 3/-4 show as
// typed.
// REQUIRES: [dest, limit) holds at least cell_length_bound(r) characters.
char* format_cell(char* dest, char* limit, const Rational& r);

// Writes the cell of r to out and returns out.
std::ostream& write_cell(std::ostream& out, const Rational& r);

// Appends the display line of row: the cells of its first `columns` entries.
// REQUIRES: row has at least `columns` entries.
void append_row_display(std::string& line, const Row& row, std::size_t columns);

#endif  // MATCALC_VIEWS_CONSOLE_TEXT_H_
