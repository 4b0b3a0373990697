/*
 * Brings a matrix to echelon or reduced form by the scaled route and reads bases of the kernel and
 * the image. Rational and quadratic matrices share the same templates, with overloads choosing the
 * event that each type reports. The pivot columns found by the forward phase steer the backward
 * phase, and the basis functions need that same list. The kernel is read from the reduced form,
 * the image from the matrix before any row operation.
 */
#include "elimination/echelon.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "elimination/engine.h"

namespace {

void report_heading(Report& report, Heading heading, Matrix& m) {
  report.take(HeadingShown{heading, &m});
}
void report_heading(Report& report, Heading heading, QuadraticMatrix& m) {
  report.take(FieldHeadingShown{heading, m});
}
void report_reduced(Report& report, Matrix& m) { report.take(ResultShown{Result::kKernel, m}); }
void report_reduced(Report& report, QuadraticMatrix& m) { report.take(FieldResultShown{m}); }

template <typename M>
std::vector<std::size_t> forward_between_headings(const EliminationRun<M>& run) {
  report_heading(run.report, Heading::kForward, run.m);
  std::vector<std::size_t> pivots = eliminate_forward(run, column_count(run.m)).pivots;
  report_heading(run.report, Heading::kEchelonReached, run.m);
  return pivots;
}

template <typename M>
std::vector<std::size_t> reduce(Report& report, M& m, const std::optional<Quadratic>& shift) {
  const Strategy strategy = route_strategy(Route::kScaled);
  const EliminationRun<M> run{report, m, strategy, true};
  const std::vector<std::size_t> pivots = forward_between_headings(run);
  // The rank is the number of pivots and is settled once the forward phase ends. The backward
  // phase changes entries above the pivots but moves no pivot, so the same list serves both phases
  // and the caller.
  report.take(RankFound{{pivots.size(), column_count(m), true, shift}});
  report_heading(report, Heading::kBackward, m);
  eliminate_backward(run, pivots);
  report_reduced(report, m);
  return pivots;
}

}  // namespace

std::vector<std::size_t> reach_echelon_form(Report& report, Matrix& m) {
  const Strategy strategy = route_strategy(Route::kScaled);
  return forward_between_headings(EliminationRun<Matrix>{report, m, strategy, true});
}

std::vector<std::size_t> reduce_for_kernel(Report& report, Matrix& m,
                                           const std::optional<Quadratic>& shift) {
  assert(is_rectangular(m) && !m.rows.empty());
  return reduce(report, m, shift);
}

std::vector<std::size_t> reduce_for_kernel(Report& report, QuadraticMatrix& m,
                                           const Quadratic& shift) {
  assert(!m.rows.empty() && column_count(m) == m.rows.size());
  assert(std::all_of(m.rows.begin(), m.rows.end(), [&shift](const QuadraticRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [&shift](const Quadratic& x) { return is_rational(x) || x.d == shift.d; });
  }));
  return reduce(report, m, shift);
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
            // For the reduced rows (1 2 0 3) and (0 0 1 4) with pivots {0, 2} the free columns are
            // 1 and 3. Then k = 1 gives j = 3: v starts as (0 0 0 1), v[0] becomes -3 and v[2]
            // becomes -4, so v = (-3 0 -4 1).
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

std::vector<QuadraticRow> kernel_basis(const QuadraticMatrix& reduced,
                                       const std::vector<std::size_t>& pivots) {
  const std::size_t columns = column_count(reduced);
  assert(!reduced.rows.empty());
  // The zeros and ones made below take the d of the matrix's first entry, so the matrix needs at
  // least one row and one column.
  const Integer& d = reduced.rows.front().front().d;
  std::vector<bool> is_pivot(columns, false);
  for (const std::size_t p : pivots) is_pivot[p] = true;
  std::vector<QuadraticRow> basis;
  for (std::size_t j = 0; j < columns; ++j) {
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

// Row operations change the column space but keep the relations between columns, so the pivots
// only say which original columns to take. The rows (1 2) and (2 4) have pivots {0} and give (1
// 2); the reduced form's column (1 0) would span another space.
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
