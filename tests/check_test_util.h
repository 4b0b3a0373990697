#ifndef MATCALC_TESTS_CHECK_TEST_UTIL_H_
#define MATCALC_TESTS_CHECK_TEST_UTIL_H_

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/values.h"
#include "matrix/matrix.h"
#include "matrix/matrix_io.h"
#include "rational/rational_text.h"

// The tables of the checker's inner units write a row as typed ("1 -2
// 3/4") and a matrix as its rows separated by ';', every entry in lowest
// terms, as the checker takes them.

// A row as typed, in lowest terms; throws std::invalid_argument on one
// that the reader refuses.
inline Row row_of(const std::string& text) {
  RowRead read = read_row(text, 0);
  if (!read.ok()) throw std::invalid_argument(text);
  for (Rational& r : read.row) r = normalize(r.numerator, r.denominator);
  return read.row;
}

// A matrix as rows separated by ';'; throws as row_of does.
inline Matrix matrix_of(const std::string& rows) {
  Matrix m;
  std::size_t start = 0;
  while (start <= rows.size()) {
    const std::size_t end = std::min(rows.find(';', start), rows.size());
    m.rows.push_back(row_of(rows.substr(start, end - start)));
    start = end + 1;
  }
  return m;
}

// A row as the tables write it: its entries separated by spaces.
inline std::string text_of(const Row& row) {
  std::string text;
  for (const Rational& r : row) {
    if (!text.empty()) text += ' ';
    text += plain_text(r);
  }
  return text;
}

// A reading as the tables write it, rows counted from 1 as students count
// them: "a=2 S1=-3" for 2 * (the row) - 3 * (row 1).
inline std::string text_of(const RowForm& form) {
  std::string text = "a=" + plain_text(form.a);
  for (const RowTerm& t : form.terms) {
    text += " S";
    text += std::to_string(t.source + 1);
    text += '=';
    text += plain_text(t.c);
  }
  return text;
}

// Terms as the tables write them: "S1=-3 S2=1/2", rows counted from 1;
// throws std::invalid_argument on another text.
inline std::vector<RowTerm> terms_of(const std::string& text) {
  std::vector<RowTerm> terms;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string term = text.substr(start, end - start);
    const std::size_t equals = term.find('=');
    if (term.size() < 4 || term[0] != 'S' || equals == std::string::npos)
      throw std::invalid_argument(text);
    const std::size_t row = std::stoul(term.substr(1, equals - 1));
    terms.push_back({row - 1, row_of(term.substr(equals + 1)).front()});
    start = end + 1;
  }
  return terms;
}

#endif  // MATCALC_TESTS_CHECK_TEST_UTIL_H_
