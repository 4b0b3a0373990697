/*
 * Reduces a square matrix over a quadratic field in place, reporting each row operation with the
 * matrix after it, then reads a kernel basis off the reduced form. The forward phase notes one
 * column per pivot row, so pivots[i] belongs to row i. The backward phase and field_kernel_basis
 * both index by that pairing, so the basis needs the reduced matrix together with the very vector
 * returned for it.
 */
#include "elimination/field_kernel.h"

#include <cassert>
#include <utility>

namespace {

bool is_one(const Quadratic& x) { return is_rational(x) && is_exactly_one(x.a); }

void scale_to_one(Report& report, QuadraticMatrix& m, std::size_t row, std::size_t column) {
  const Quadratic& p = m.rows[row][column];
  assert(!is_zero(p));
  if (is_one(p)) return;
  // The factor is computed into its own value before the scaling, because p refers into the row
  // that is about to be rewritten.
  const Quadratic factor = inverse(p);
  scale_row(m.rows[row], factor);
  report.take(RowStep<QuadraticMatrix>{
      field_operation(RowOperation::Kind::kScaling, row, row, factor), m, true});
}

void clear(Report& report, QuadraticMatrix& m, std::size_t target, std::size_t pivot_row,
           std::size_t column) {
  const Quadratic& e = m.rows[target][column];
  if (is_zero(e)) return;
  const Quadratic minus_one = quadratic_of(Rational{-1, 1, true}, e.d);
  // With the pivot at 1, an entry e = 3 gives the factor -1/3: the entry becomes -1 and adding the
  // pivot row makes it 0.
  const Quadratic factor = quadratic_div(minus_one, e);
  scale_row(m.rows[target], factor);
  add_row(m.rows[target], m.rows[pivot_row]);
  report.take(RowStep<QuadraticMatrix>{
      field_operation(RowOperation::Kind::kElimination, target, pivot_row, factor), m, true});
}

}  // namespace

std::vector<std::size_t> reduce_over_field(Report& report, QuadraticMatrix& m,
                                           const Quadratic& shift) {
  assert(!m.rows.empty() && column_count(m) == m.rows.size());
  const std::size_t columns = column_count(m);
  report.take(FieldHeadingShown{Heading::kForward, m});
  std::vector<std::size_t> pivots;
  std::size_t r = 0;
  for (std::size_t c = 0; c < columns && r < m.rows.size(); ++c) {
    std::size_t k = r;
    while (k < m.rows.size() && is_zero(m.rows[k][c])) ++k;
    // r stays put, so the next column is tried with the same pivot row.
    if (k == m.rows.size()) continue;
    if (k != r) {
      std::swap(m.rows[r], m.rows[k]);
      report.take(RowStep<QuadraticMatrix>{{RowOperation::Kind::kExchange, r, k}, m, true});
    }
    scale_to_one(report, m, r, c);
    for (std::size_t i = r + 1; i < m.rows.size(); ++i) clear(report, m, i, r, c);
    pivots.push_back(c);
    ++r;
  }
  report.take(FieldHeadingShown{Heading::kEchelonReached, m});
  report.take(RankFound{{pivots.size(), columns, true, shift}});
  report.take(FieldHeadingShown{Heading::kBackward, m});
  for (std::size_t i = pivots.size(); i-- > 0;) {
    // Clearing above a later pivot scaled this whole row and took its own pivot off 1. Row (1, 2)
    // over (0, 1) becomes (-1/2, 0), and the factor -2 restores the 1.
    scale_to_one(report, m, i, pivots[i]);
    for (std::size_t row = i; row-- > 0;) clear(report, m, row, i, pivots[i]);
  }
  report.take(FieldResultShown{m});
  return pivots;
}

std::vector<QuadraticRow> field_kernel_basis(const QuadraticMatrix& reduced,
                                             const std::vector<std::size_t>& pivots) {
  const std::size_t columns = column_count(reduced);
  assert(!reduced.rows.empty());
  const Integer& d = reduced.rows.front().front().d;
  std::vector<bool> is_pivot(columns, false);
  for (const std::size_t p : pivots) is_pivot[p] = true;
  std::vector<QuadraticRow> basis;
  for (std::size_t j = 0; j < columns; ++j) {
    // Each free column yields one vector: the reduced row (1, 3) with its pivot in column 0 gives
    // (-3, 1). If every column has a pivot, the basis is empty.
    if (is_pivot[j]) continue;
    QuadraticRow v(columns, quadratic_of(Rational{0, 1, true}, d));
    v[j] = quadratic_of(Rational{1, 1, true}, d);
    // Row i of the reduced form reads x_p + (entries of free columns) = 0.
    for (std::size_t i = 0; i < pivots.size(); ++i)
      v[pivots[i]] = quadratic_sub(v[pivots[i]], reduced.rows[i][j]);
    basis.push_back(std::move(v));
  }
  return basis;
}
