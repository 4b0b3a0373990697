#ifndef MATCALC_TESTS_TEST_UTIL_H_
#define MATCALC_TESTS_TEST_UTIL_H_

#include <initializer_list>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "events/values.h"
#include "matrix/matrix_io.h"
#include "rational/rational_text.h"
#include "views/console_text.h"
#include "words/refusal_words.h"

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

// The matrix as a user types it: its rows, then "end".
inline std::string typed(const Matrix& m) {
  std::string text;
  for (const Row& row : m.rows) {
    for (std::size_t j = 0; j < row.size(); ++j) {
      text += plain_text(row[j]) + (j + 1 < row.size() ? " " : "\n");
    }
  }
  return text + "end\n";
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

// A basis with its vectors made, for a test that looks at them after the
// run, when what the Basis reads from is gone.
struct HeldBasis {
  Basis::Of of = Basis::Of::kKernel;
  std::vector<Row> vectors;
};

inline HeldBasis held(const Basis& basis) { return {basis.of, all_vectors(basis)}; }

// The Basis that reads the held vectors.
// REQUIRES: held outlives the Basis.
inline Basis as_basis(const HeldBasis& held) {
  return {held.of, held.vectors.size(), [&held](std::size_t k) { return held.vectors[k]; }};
}

// The value of a number typed as the reader takes it, in lowest terms.
inline Rational value_of(const std::string& token) {
  const TokenRead read = read_rational(token);
  if (!read.ok()) throw std::invalid_argument(token);
  return normalize(read.value.numerator, read.value.denominator);
}

// Equal as values: 2/2 equals 1.
inline bool equal_values(const Rational& a, const Rational& b) {
  return is_zero(rational_sub(a, b));
}

// The determinant by cofactor expansion along the first row: no elimination,
// no pivots, nothing shared with the program's own way.
inline Rational cofactor_determinant(const Matrix& m) {
  const std::size_t n = m.rows.size();
  if (n == 0) return Rational{1, 1};
  if (n == 1) return m.rows[0][0];
  Rational sum{0, 1};
  for (std::size_t j = 0; j < n; ++j) {
    if (is_zero(m.rows[0][j])) continue;
    Matrix minor;
    for (std::size_t i = 1; i < n; ++i) {
      Row row;
      for (std::size_t k = 0; k < n; ++k) {
        if (k != j) row.push_back(m.rows[i][k]);
      }
      minor.rows.push_back(row);
    }
    const Rational term = rational_mul(m.rows[0][j], cofactor_determinant(minor));
    sum = j % 2 == 0 ? rational_add(sum, term) : rational_sub(sum, term);
  }
  return sum;
}

// The rank by an elimination of its own, over all rows at once.
inline std::size_t rank_of(Matrix m) {
  std::size_t rank = 0;
  const std::size_t columns = column_count(m);
  for (std::size_t c = 0; c < columns && rank < m.rows.size(); ++c) {
    std::size_t k = rank;
    while (k < m.rows.size() && is_zero(m.rows[k][c])) ++k;
    if (k == m.rows.size()) continue;
    std::swap(m.rows[rank], m.rows[k]);
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      if (i == rank || is_zero(m.rows[i][c])) continue;
      const Rational f = rational_div(m.rows[i][c], m.rows[rank][c]);
      for (std::size_t j = 0; j < columns; ++j) {
        m.rows[i][j] = rational_sub(m.rows[i][j], rational_mul(f, m.rows[rank][j]));
      }
    }
    ++rank;
  }
  return rank;
}

// A random n x n matrix as typed: entries from -3 to 3, about a third of
// them 0 and one in ten halves, so that lines of zeros and fractions occur.
inline std::string random_square_text(std::mt19937& random, int n) {
  std::uniform_int_distribution<int> entry(-3, 3);
  std::uniform_int_distribution<int> kind(0, 9);
  std::string text;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int k = kind(random);
      text += k < 3    ? "0"
              : k == 9 ? std::to_string(entry(random)) + "/2"
                       : std::to_string(entry(random));
      text += j + 1 < n ? " " : "\n";
    }
  }
  return text;
}

#endif  // MATCALC_TESTS_TEST_UTIL_H_
