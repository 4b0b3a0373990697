/*
 * Does exact arithmetic on rows and matrices with entries a + b*sqrt(d). Rational entries are
 * first lifted into the field with quadratic_of, taking d from the value or vector at hand.
 * scale_row and add_row change the row they are given and return it, while the other operations
 * build new results. Preconditions are checked only by assert.
 */
#include "matrix/quadratic_matrix.h"

#include <cassert>

std::size_t column_count(const QuadraticMatrix& m) {
  return m.rows.empty() ? 0 : m.rows.front().size();
}

bool is_rectangular(const QuadraticMatrix& m) {
  for (const QuadraticRow& row : m.rows) {
    if (row.size() != column_count(m)) return false;
  }
  return true;
}

QuadraticMatrix shifted_over_field(const Matrix& a, const Quadratic& value) {
  assert(column_count(a) == a.rows.size());
  QuadraticMatrix m;
  m.rows.reserve(a.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    QuadraticRow row;
    row.reserve(a.rows[i].size());
    for (const Rational& e : a.rows[i]) row.push_back(quadratic_of(e, value.d));
    // Column i must exist in row i, hence the need for a square matrix.
    row[i] = quadratic_sub(row[i], value);
    m.rows.push_back(std::move(row));
  }
  return m;
}

QuadraticRow& scale_row(QuadraticRow& row, const Quadratic& factor) {
  // factor must not refer to an entry of row: it would change before the later entries are
  // multiplied.
  for (Quadratic& entry : row) entry = quadratic_mul(entry, factor);
  return row;
}

QuadraticRow& add_row(QuadraticRow& row, const QuadraticRow& other) {
  assert(other.size() >= row.size());
  assert(&other != &row);
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = quadratic_add(row[i], other[i]);
  return row;
}

QuadraticRow conjugate(const QuadraticRow& row) {
  QuadraticRow c;
  c.reserve(row.size());
  for (const Quadratic& x : row) c.push_back(conjugate(x));
  return c;
}

QuadraticRow product(const Matrix& a, const QuadraticRow& v) {
  assert(!v.empty() && v.size() == column_count(a));
  QuadraticRow w;
  w.reserve(a.rows.size());
  for (const Row& row : a.rows) {
    // The zero carries v's d so that the first addition stays in one field.
    Quadratic sum = quadratic_of(Rational{0, 1, true}, v.front().d);
    for (std::size_t j = 0; j < row.size(); ++j)
      sum = quadratic_add(sum, quadratic_mul(quadratic_of(row[j], v[j].d), v[j]));
    w.push_back(sum);
  }
  return w;
}

bool is_whole_row(const QuadraticRow& row) {
  for (const Quadratic& x : row) {
    if (!is_whole(x.a) || !is_whole(x.b)) return false;
  }
  return true;
}

QuadraticWholeMultiple whole_multiple(const QuadraticRow& v) {
  Integer denominators = 1, numerators = 0;
  for (const Quadratic& x : v) {
    for (const Rational* part : {&x.a, &x.b}) {
      // With the parts 2/3 and 4/5, the lcm is 15 and the gcd 2, so the factor 15/2 gives 5 and 6.
      // Parts must be in lowest terms for the factor to be the smallest.
      denominators = lcm(denominators, part->denominator);
      numerators = gcd(numerators, part->numerator);
    }
  }
  // Zero parts leave the gcd as it is, so only a zero vector ends with 0 here, which would become
  // the factor's denominator.
  assert(!is_zero(numerators));
  QuadraticWholeMultiple multiple{normalize(denominators, numerators), {}};
  const Quadratic k = quadratic_of(multiple.factor, v.front().d);
  multiple.vector.reserve(v.size());
  for (const Quadratic& x : v) multiple.vector.push_back(quadratic_mul(x, k));
  return multiple;
}
