#include "elimination/echelon.h"

#include <cassert>
#include <utility>

#include "elimination/steps.h"

std::vector<std::size_t> eliminate_to_echelon(Report& report, Matrix& m, std::size_t columns) {
  assert(is_rectangular(m) && columns <= column_count(m));
  std::vector<std::size_t> pivots;
  std::size_t r = 0;
  for (std::size_t c = 0; c < columns && r < m.rows.size(); ++c) {
    if (!bring_up_pivot(report, m, r, c, true)) continue;
    scale_to_unit_pivot(report, m, r, c, true);
    for (std::size_t i = r + 1; i < m.rows.size(); ++i) clear_entry(report, m, i, r, c, true);
    pivots.push_back(c);
    ++r;
  }
  return pivots;
}

void eliminate_echelon_backward(Report& report, Matrix& m, const std::vector<std::size_t>& pivots) {
  for (std::size_t i = pivots.size(); i-- > 0;) {
    scale_to_unit_pivot(report, m, i, pivots[i], true);
    for (std::size_t r = i; r-- > 0;) clear_entry(report, m, r, i, pivots[i], true);
  }
}

std::vector<std::size_t> reach_echelon_form(Report& report, Matrix& m) {
  report.take(HeadingShown{Heading::kForward, &m});
  std::vector<std::size_t> pivots = eliminate_to_echelon(report, m, column_count(m));
  report.take(HeadingShown{Heading::kEchelonReached, &m});
  return pivots;
}

std::vector<std::size_t> reduce_for_kernel(Report& report, Matrix& m,
                                           const std::optional<Quadratic>& shift) {
  const std::vector<std::size_t> pivots = reach_echelon_form(report, m);
  report.take(RankFound{{pivots.size(), column_count(m), true, shift}});
  report.take(HeadingShown{Heading::kBackward, &m});
  eliminate_echelon_backward(report, m, pivots);
  report.take(ResultShown{Result::kKernel, m});
  return pivots;
}

Basis kernel_basis(const Matrix& reduced, const std::vector<std::size_t>& pivots) {
  const std::size_t columns = column_count(reduced);
  std::vector<bool> is_pivot(columns, false);
  for (const std::size_t p : pivots) is_pivot[p] = true;
  std::vector<std::size_t> free_columns;
  for (std::size_t j = 0; j < columns; ++j) {
    if (!is_pivot[j]) free_columns.push_back(j);
  }
  const std::size_t dimension = free_columns.size();
  return {Basis::Of::kKernel, dimension,
          [&reduced, &pivots, free_columns = std::move(free_columns), columns](std::size_t k) {
            const std::size_t j = free_columns[k];
            Row v(columns, Rational{0, 1, true});
            v[j] = Rational{1, 1, true};
            // Row i of the reduced form reads x_p + (entries of free columns) = 0.
            for (std::size_t i = 0; i < pivots.size(); ++i) {
              v[pivots[i]] = rational_negate(reduced.rows[i][j]);
            }
            return v;
          }};
}

Basis image_basis(const Matrix& original, const std::vector<std::size_t>& pivots) {
  return {Basis::Of::kImage, pivots.size(), [&original, &pivots](std::size_t k) {
            Row w;
            w.reserve(original.rows.size());
            for (const Row& row : original.rows) {
              const Rational& e = row[pivots[k]];
              w.push_back(normalize(e.numerator, e.denominator));
            }
            return w;
          }};
}
