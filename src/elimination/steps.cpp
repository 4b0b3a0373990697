/*
 * Each operation changes the matrix in place and then reports it once, or stays silent where
 * nothing changed. A column needs its pivot brought up, then scaled to 1, before other entries are
 * cleared.
 */
#include "elimination/steps.h"

#include <cassert>
#include <utility>

void scale_to_unit_pivot(Report& report, Matrix& m, std::size_t row, std::size_t column,
                         bool console) {
  const Rational& p = m.rows[row][column];
  assert(!is_zero(p));
  if (is_exactly_one(p)) return;
  // Computed before scaling, which overwrites the entry that p refers to.
  const Rational factor = reciprocal(p);
  scale_row(m.rows[row], factor);
  report.take(RowStep<Matrix>{{RowOperation::Kind::kScaling, row, row, &factor}, m, console});
}

void clear_entry(Report& report, Matrix& m, std::size_t target, std::size_t pivot_row,
                 std::size_t column, bool console) {
  const Rational& e = m.rows[target][column];
  if (is_zero(e)) return;
  // With e = 3 the factor is -1/3: row (3, 6) becomes (-1, -2), and adding pivot row (1, 5) leaves
  // (0, 3).
  const Rational factor = negated_reciprocal(e);
  scale_row(m.rows[target], factor);
  add_row(m.rows[target], m.rows[pivot_row]);
  report.take(
      RowStep<Matrix>{{RowOperation::Kind::kElimination, target, pivot_row, &factor}, m, console});
}

bool bring_up_pivot(Report& report, Matrix& m, std::size_t row, std::size_t column, bool console) {
  assert(row < m.rows.size() && column < column_count(m));
  // Rows above are never searched, so pivots already placed there stay put.
  std::size_t k = row;
  while (k < m.rows.size() && is_zero(m.rows[k][column])) ++k;
  if (k == m.rows.size()) return false;
  if (k != row) {
    std::swap(m.rows[row], m.rows[k]);
    report.take(RowStep<Matrix>{{RowOperation::Kind::kExchange, row, k}, m, console});
  }
  return true;
}
