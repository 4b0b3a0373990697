/*
 * Row arithmetic and tests on exact fractions, the building blocks for work on whole matrices. The
 * row operations change their first argument in place and return it, while the tests and the
 * whole-number functions leave their input alone and normalise copies where lowest terms matter.
 */
#include "matrix/matrix.h"

#include <cassert>

std::size_t column_count(const Matrix& m) { return m.rows.empty() ? 0 : m.rows.front().size(); }

// A matrix without rows counts as rectangular, since no row can differ.
bool is_rectangular(const Matrix& m) {
  const std::size_t columns = column_count(m);
  for (const Row& row : m.rows) {
    if (row.size() != columns) return false;
  }
  return true;
}

bool is_zero_row(const Row& row) {
  for (const Rational& entry : row) {
    if (!is_zero(entry)) return false;
  }
  return true;
}

Row& scale_row(Row& row, const Rational& factor) {
  // The factor is read again for each entry, so it must not be a reference to an entry of this
  // same row.
  for (Rational& entry : row) entry = rational_mul(entry, factor);
  return row;
}

Row& add_row(Row& row, const Row& other) {
  assert(other.size() >= row.size());
  assert(&other != &row);
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = rational_add(row[i], other[i]);
  return row;
}

Row& add_scaled_row(Row& row, const Row& other, const Rational& factor) {
  assert(other.size() >= row.size());
  assert(&other != &row);
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (is_zero(other[i])) {
      // Nothing is added; the entry is only brought to lowest terms.
      if (!row[i].lowest_terms) row[i] = normalize(row[i].numerator, row[i].denominator);
      continue;
    }
    row[i] = rational_add(row[i], rational_mul(factor, other[i]));
  }
  return row;
}

bool is_whole_row(const Row& row) {
  for (const Rational& entry : row) {
    // An entry may be stored unreduced, such as 4/2, which is whole only once normalised.
    if (!is_whole(normalize(entry.numerator, entry.denominator))) return false;
  }
  return true;
}

Rational whole_factor(const Row& v) {
  assert(!is_zero_row(v));
  // k is the least common multiple of the denominators over the greatest
  // common divisor of the numerators, both of the entries in lowest terms.
  Integer denominators = 1, numerators = 0;
  // For (2/3, 4/5) the denominators give lcm 15 and the numerators gcd 2, so k is 15/2 and k*v is
  // (5, 6). The gcd starts at 0 because gcd(0, n) is n without its sign; a zero vector would leave
  // it 0, the denominator of the result.
  for (const Rational& entry : v) {
    const Rational e = normalize(entry.numerator, entry.denominator);
    denominators = lcm(denominators, e.denominator);
    numerators = gcd(numerators, e.numerator);
  }
  return normalize(denominators, numerators);
}

WholeMultiple whole_multiple(const Row& v) {
  WholeMultiple multiple{whole_factor(v), {}};
  multiple.vector.reserve(v.size());
  for (const Rational& entry : v) multiple.vector.push_back(rational_mul(entry, multiple.factor));
  return multiple;
}
