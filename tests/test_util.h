#ifndef MATCALC_TESTS_TEST_UTIL_H_
#define MATCALC_TESTS_TEST_UTIL_H_

#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "matrix/matrix_io.h"
#include "report/report.h"
#include "views/console_text.h"

// A matrix typed as lines, the way a user types it.
inline Matrix parse_matrix(std::initializer_list<const char*> lines) {
  Matrix m;
  for (const char* line : lines) {
    RowRead read = read_row(line, 0);
    if (!read.ok()) throw std::invalid_argument(row_problem_text(read));
    m.rows.push_back(read.row);
  }
  return m;
}

// The matrix as the console shows it: a line end, a line of cells per row,
// two line ends.
inline std::string display(const Matrix& m) {
  std::string text = "\n";
  for (const Row& row : m.rows) {
    append_row_display(text, row, column_count(m));
    text += '\n';
  }
  return text + "\n\n";
}

// The lines of text that start with one of the given prefixes, in order.
inline std::vector<std::string> lines_starting_with(const std::string& text,
                                                    std::initializer_list<const char*> prefixes) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    for (const char* prefix : prefixes) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
  }
  return found;
}

#endif  // MATCALC_TESTS_TEST_UTIL_H_
