#ifndef MATCALC_MATRIX_MATRIX_H_
#define MATCALC_MATRIX_MATRIX_H_

#include <cstddef>
#include <vector>

#include "rational/rational.h"

class Report;

// One matrix row, an entry per column, stored contiguously.
using Row = std::vector<Rational>;

// A row-major matrix of exact fractions. Copies are deep. The number of
// columns is the length of the first row; the input rules keep all rows
// equally long, and the operations below require it.
struct Matrix {
  std::vector<Row> rows;

  // Gauss step at depth pivot_index (defined in elimination/): makes the
  // diagonal entry 1 and clears the entries below it, then continues at the
  // next depth. A zero pivot is exchanged with the first lower row that has a
  // non-zero entry in its column, a step that the console never shows; when
  // there is none, `singular` is set and the singular message is reported.
  // Every scaling and elimination is reported together with the whole matrix
  // after it, as shown on the console when `console` is set.
  // Stops at once when pivot_index reaches the row or the column count.
  // REQUIRES: all rows have the same length.
  void forward_eliminate(Report& report, std::size_t pivot_index, bool& singular, bool console);

  // Jordan step at index pivot_index (defined in elimination/): makes the
  // diagonal entry 1, clears the entries above it from the nearest row up,
  // then continues with the row above while `singular` is clear.
  // REQUIRES: pivot_index < rows.size() and pivot_index < column count; all
  // rows have the same length.
  void backward_eliminate(Report& report, std::size_t pivot_index, bool& singular, bool console);
};

// The length of the first row, or 0 for a matrix without rows.
std::size_t column_count(const Matrix& m);

// True when every row is as long as the first.
bool is_rectangular(const Matrix& m);

// Multiplies every entry of row by factor (each entry comes out normalised).
Row& scale_row(Row& row, const Rational& factor);

// Adds other into row entry by entry (each entry comes out normalised).
// REQUIRES: other.size() >= row.size(); other is not row itself.
Row& add_row(Row& row, const Row& other);

// Adds factor times other into row entry by entry (each entry comes out
// normalised).
// REQUIRES: other.size() >= row.size(); other is not row itself.
Row& add_scaled_row(Row& row, const Row& other, const Rational& factor);

#endif  // MATCALC_MATRIX_MATRIX_H_
