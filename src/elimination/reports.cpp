/*
 * Writes the Hungarian console text for row operations, each followed by the matrix, and for a
 * singular matrix, returning a stream for chaining.
 */
#include "elimination/reports.h"

#include "matrix/matrix_io.h"
#include "rational/rational_text.h"

std::ostream& report_scaling(std::ostream& out, std::size_t row, const Rational& factor,
                             const Matrix& m) {
  out << "szorzom a " << row + 1 << ". sort: ";
  write_rational(out, factor) << std::endl;
  return write_matrix(out, m);
}

std::ostream& report_elimination(std::ostream& out, std::size_t changed, const Rational& factor,
                                 std::size_t pivot, const Matrix& m) {
  // With changed = 2 and pivot = 0, row 3 is named as the target and row 1 as the source.
  out << "hozzaadom a " << changed + 1 << ". sorhoz, ";
  write_rational(out, factor) << "szor a " << pivot + 1 << ". sort " << std::endl;
  return write_matrix(out, m);
}

std::ostream& report_singular(std::ostream& out) {
  return out << "a matrix szingularis " << std::endl;
}
