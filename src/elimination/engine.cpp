/*
 * Runs Gauss and Jordan elimination in exact arithmetic, with a Strategy deciding how pivots are
 * treated and entries cleared. eliminate_forward finds a pivot for each column, exchanges it into
 * place, works it and clears below it; eliminate_backward takes the resulting pivot list and
 * clears above, so it must follow on the same matrix. Both go through work_pivot and clear, which
 * pick the row operation. Each operation changes the matrix in place first and is reported
 * afterwards, so a Report sees the matrix as the step left it.
 */
#include "elimination/engine.h"

#include <cassert>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

template <typename M>
constexpr bool kRational = std::is_same_v<M, Matrix>;

// A factor is pointed to by the field of RowOperation that its number type
// has.
RowOperation with_factor(RowOperation::Kind kind, std::size_t row, std::size_t other,
                         const Rational& factor) {
  return {kind, row, other, &factor};
}
RowOperation with_factor(RowOperation::Kind kind, std::size_t row, std::size_t other,
                         const Quadratic& factor) {
  return field_operation(kind, row, other, factor);
}

// A rational operation points to its factor, and a combination also to its terms. These are locals
// of the calling function, so a Report that keeps a step beyond take must copy them.
template <typename M>
void report_step(const EliminationRun<M>& run, const RowOperation& op) {
  run.report.take(RowStep<M>{op, run.m, run.console});
}

// The row scaled into whole numbers without a common divisor; a row of
// whole numbers only loses its common divisor.
void make_primitive(const EliminationRun<Matrix>& run, std::size_t row) {
  // A row of zeros has no common divisor to take out. Otherwise (1/2 1/3) is multiplied by 6 into
  // (3 2), and (4 6) by 1/2 into (2 3).
  if (is_zero_row(run.m.rows[row])) return;
  const Rational factor = whole_factor(run.m.rows[row]);
  if (is_exactly_one(factor)) return;
  scale_row(run.m.rows[row], factor);
  report_step(run, {RowOperation::Kind::kScaling, row, row, &factor});
}

template <typename M>
void scale_to_unit(const EliminationRun<M>& run, std::size_t row, std::size_t column) {
  const auto& p = run.m.rows[row][column];
  assert(!is_zero(p));
  if (is_exactly_one(p)) return;
  // p refers into the row about to be scaled, so the factor is computed first; afterwards p reads
  // as 1.
  const auto factor = reciprocal(p);
  scale_row(run.m.rows[row], factor);
  report_step(run, with_factor(RowOperation::Kind::kScaling, row, row, factor));
}

// Dividing by the pivot is multiplying by its reciprocal; the value taken
// out is the pivot itself, in lowest terms.
void factor_out(const EliminationRun<Matrix>& run, std::size_t row, std::size_t column) {
  const Rational& p = run.m.rows[row][column];
  if (is_exactly_one(p)) return;
  // A copy, since scaling turns the entry p refers to into 1 while the report still needs the old
  // pivot.
  const Rational pivot = normalize(p.numerator, p.denominator);
  scale_row(run.m.rows[row], reciprocal(pivot));
  report_step(run, {RowOperation::Kind::kFactorOut, row, row, &pivot});
}

template <typename M>
void work_pivot(const EliminationRun<M>& run, PivotWork work, std::size_t row, std::size_t column) {
  switch (work) {
    case PivotWork::kNone:
      return;
    case PivotWork::kUnit:
      return scale_to_unit(run, row, column);
    case PivotWork::kUnitByValue:
      // A pivot typed as 2/2 is 1 already: multiplying its row by 1 would
      // be a step that changes nothing a student could see.
      if constexpr (kRational<M>) {
        if (is_one(run.m.rows[row][column])) return;
      }
      return scale_to_unit(run, row, column);
    case PivotWork::kFactorOut:
      // factor_out takes rational runs only, so the call must be discarded at compile time for a
      // quadratic matrix.
      if constexpr (kRational<M>) return factor_out(run, row, column);
      assert(false && "a factor taken out over the rationals only");
  }
}

template <typename M>
void clear_scaled(const EliminationRun<M>& run, std::size_t target, std::size_t pivot_row,
                  std::size_t column) {
  const auto& e = run.m.rows[target][column];
  // Relies on a pivot of 1: an entry of 3 gives the factor -1/3, the entry becomes -1 and adding
  // the pivot row makes it 0. The whole target row is scaled, so in the backward phase its own
  // pivot of 1 would become -1/3 and needs work_pivot when its turn comes.
  const auto factor = negated_reciprocal(e);
  scale_row(run.m.rows[target], factor);
  add_row(run.m.rows[target], run.m.rows[pivot_row]);
  report_step(run, with_factor(RowOperation::Kind::kElimination, target, pivot_row, factor));
}

void clear_subtract(const EliminationRun<Matrix>& run, std::size_t target, std::size_t pivot_row,
                    std::size_t column) {
  // With a pivot of 1, an entry of 3 is cleared by adding -3 times the pivot row. The target
  // itself is not scaled.
  const Rational factor = rational_negate(run.m.rows[target][column]);
  add_scaled_row(run.m.rows[target], run.m.rows[pivot_row], factor);
  report_step(run, {RowOperation::Kind::kAddition, target, pivot_row, &factor});
}

void clear_integer(const EliminationRun<Matrix>& run, std::size_t target, std::size_t pivot_row,
                   std::size_t column) {
  const Rational& e = run.m.rows[target][column];
  const Rational& p = run.m.rows[pivot_row][column];
  // The changed row keeps a positive multiplier, as a course writes it:
  // with p < 0, |p|*row + e*(pivot row) is the same step up to the sign.
  const bool negative = sign(p.numerator) * sign(p.denominator) < 0;
  // Both multipliers are fixed before the target row changes, since e refers into it. For p = 2
  // and e = 3 they are 2 and -3, giving 2*3 - 3*2 = 0; for p = -2 they are 2 and 3, giving 2*3 +
  // 3*(-2) = 0.
  const Rational own = negative ? rational_negate(p) : normalize(p.numerator, p.denominator);
  const Rational factor = negative ? normalize(e.numerator, e.denominator) : rational_negate(e);
  if (is_exactly_one(own)) {
    add_scaled_row(run.m.rows[target], run.m.rows[pivot_row], factor);
    report_step(run, {RowOperation::Kind::kAddition, target, pivot_row, &factor});
  } else {
    scale_row(run.m.rows[target], own);
    add_scaled_row(run.m.rows[target], run.m.rows[pivot_row], factor);
    const std::vector<RowTerm> terms{{pivot_row, factor}};
    report_step(run, {RowOperation::Kind::kCombination, target, target, &own, &terms});
  }
  // Cross-multiplying makes entries grow, so the common divisor is taken out after each clearing,
  // as a step of its own.
  make_primitive(run, target);
}

template <typename M>
void clear(const EliminationRun<M>& run, std::size_t target, std::size_t pivot_row,
           std::size_t column) {
  // No step is reported for an entry that is already 0, and clear_scaled never has to take the
  // reciprocal of 0.
  if (is_zero(run.m.rows[target][column])) return;
  switch (run.strategy.clearing) {
    case Clearing::kScaled:
      return clear_scaled(run, target, pivot_row, column);
    case Clearing::kSubtract:
      if constexpr (kRational<M>) {
        assert(is_one(run.m.rows[pivot_row][column]));
        return clear_subtract(run, target, pivot_row, column);
      }
      break;
    case Clearing::kInteger:
      if constexpr (kRational<M>) return clear_integer(run, target, pivot_row, column);
      break;
  }
  assert(false && "the leading-one and the whole-number clearing over the rationals only");
}

// The row at or below `row` that holds the pivot of `column`, or the row
// count where the column has none.
template <typename M>
std::size_t find_pivot(const EliminationRun<M>& run, std::size_t row, std::size_t column) {
  const auto& rows = run.m.rows;
  switch (run.strategy.search) {
    case PivotSearch::kFirstNonZero:
      while (row < rows.size() && is_zero(rows[row][column])) ++row;
      return row;
  }
  return rows.size();
}

}  // namespace

Strategy route_strategy(Route route) {
  Strategy s;
  switch (route) {
    case Route::kScaled:
      break;
    case Route::kLeadingOne:
      s.forward_pivot = PivotWork::kUnitByValue;
      // The forward phase already made each pivot 1, and subtracting a lower row keeps it so,
      // because that row has 0 in the pivot columns to its left.
      s.backward_pivot = PivotWork::kNone;
      s.clearing = Clearing::kSubtract;
      break;
    case Route::kInteger:
      s.primitive_rows_first = true;
      s.forward_pivot = PivotWork::kNone;
      s.backward_pivot = PivotWork::kNone;
      s.clearing = Clearing::kInteger;
      s.unit_pivots_last = true;
      break;
  }
  return s;
}

Strategy diagonal_strategy(Route route) {
  Strategy s = route_strategy(route);
  if (route == Route::kScaled) {
    s.empty_column = EmptyColumn::kStopSingular;
    s.silent_exchanges = true;
  }
  return s;
}

Strategy determinant_strategy() {
  Strategy s;
  s.empty_column = EmptyColumn::kStop;
  s.forward_pivot = PivotWork::kFactorOut;
  // Adding a multiple of another row leaves the determinant alone, whereas the scaled clearing
  // would multiply it by a factor for each row cleared.
  s.clearing = Clearing::kSubtract;
  return s;
}

template <typename M>
Forward eliminate_forward(const EliminationRun<M>& run, std::size_t columns) {
  M& m = run.m;
  const Strategy& s = run.strategy;
  assert(is_rectangular(m) && columns <= column_count(m));
  if constexpr (kRational<M>) {
    if (s.primitive_rows_first) {
      for (std::size_t i = 0; i < m.rows.size(); ++i) {
        if (!is_whole_row(m.rows[i])) make_primitive(run, i);
      }
    }
  } else {
    assert(!s.primitive_rows_first && "whole rows over the rationals only");
  }
  Forward forward;
  std::size_t exchanges = 0;
  for (std::size_t c = 0; c < columns && forward.pivots.size() < m.rows.size(); ++c) {
    // The pivots found so far fill the top rows, so their count is the next row to fill. A column
    // passed by leaves r as it is, and the next column is tried from the same row.
    const std::size_t r = forward.pivots.size();
    const std::size_t k = find_pivot(run, r, c);
    if (k == m.rows.size()) {
      if (s.empty_column == EmptyColumn::kPassBy) continue;
      forward.stopped = true;
      if (s.empty_column == EmptyColumn::kStopSingular) {
        // One message, and one more for each exchange made before, as the recursive
        // forward_eliminate repeats it on its way back: two exchanges give three messages.
        for (std::size_t i = 0; i <= exchanges; ++i) {
          run.report.take(MessageShown{Message::kSingular});
        }
      }
      return forward;
    }
    if (k != r) {
      std::swap(m.rows[r], m.rows[k]);
      run.report.take(
          RowStep<M>{{RowOperation::Kind::kExchange, r, k}, m, run.console && !s.silent_exchanges});
      ++exchanges;
    }
    work_pivot(run, s.forward_pivot, r, c);
    for (std::size_t i = r + 1; i < m.rows.size(); ++i) clear(run, i, r, c);
    forward.pivots.push_back(c);
  }
  return forward;
}

// What a forward phase can have left: pivot columns rising, one per row
// from the top, each entry there not 0.
template <typename M>
[[maybe_unused]] bool are_pivots_of(const M& m, const std::vector<std::size_t>& pivots) {
  if (pivots.size() > m.rows.size()) return false;
  for (std::size_t i = 0; i < pivots.size(); ++i) {
    if (pivots[i] >= column_count(m) || (i > 0 && pivots[i] <= pivots[i - 1])) return false;
    if (is_zero(m.rows[i][pivots[i]])) return false;
  }
  return true;
}

template <typename M>
void eliminate_backward(const EliminationRun<M>& run, const std::vector<std::size_t>& pivots) {
  assert(are_pivots_of(run.m, pivots));
  // From the last pivot up, so that row i already has 0 in the later pivot columns when it is
  // added to the rows above. Those columns therefore stay clear; going from the top would fill
  // them again.
  for (std::size_t i = pivots.size(); i-- > 0;) {
    work_pivot(run, run.strategy.backward_pivot, i, pivots[i]);
    for (std::size_t r = i; r-- > 0;) clear(run, r, i, pivots[i]);
  }
  if (!run.strategy.unit_pivots_last) return;
  // Only now do fractions enter, each row's once.
  for (std::size_t i = 0; i < pivots.size(); ++i) {
    work_pivot(run, PivotWork::kUnitByValue, i, pivots[i]);
  }
}

// The templates are defined in this source file, so other sources can link only to the matrix
// types instantiated here.
template Forward eliminate_forward(const EliminationRun<Matrix>&, std::size_t);
template Forward eliminate_forward(const EliminationRun<QuadraticMatrix>&, std::size_t);
template void eliminate_backward(const EliminationRun<Matrix>&, const std::vector<std::size_t>&);
template void eliminate_backward(const EliminationRun<QuadraticMatrix>&,
                                 const std::vector<std::size_t>&);
