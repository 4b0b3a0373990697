#include "elimination/routes.h"

#include <cassert>

#include "elimination/steps.h"

namespace {

// Scales the row into whole numbers without a common divisor; a row of whole
// numbers only loses its common divisor.
void make_primitive(Report& report, Matrix& m, std::size_t row, bool console) {
  if (is_zero_row(m.rows[row])) return;
  const Rational factor = whole_factor(m.rows[row]);
  if (is_exactly_one(factor)) return;
  scale_row(m.rows[row], factor);
  report.take(RowStep<Matrix>{{RowOperation::Kind::kScaling, row, row, &factor}, m, console});
}

// Makes the pivot 1. A pivot typed as 2/2 is 1 already: multiplying its row
// by 1 would be a step that changes nothing a student could see.
void divide_by_pivot(Report& report, Matrix& m, std::size_t row, std::size_t column, bool console) {
  const Rational& p = m.rows[row][column];
  if (!is_exactly_one(normalize(p.numerator, p.denominator))) {
    scale_to_unit_pivot(report, m, row, column, console);
  }
}

// Makes the entry of `target` in `column` 0 with the pivot row's pivot.
void clear_by_route(Report& report, Matrix& m, std::size_t target, std::size_t pivot_row,
                    std::size_t column, Route route, bool console) {
  const Rational& e = m.rows[target][column];
  if (is_zero(e)) return;
  const Rational& p = m.rows[pivot_row][column];
  if (route == Route::kLeadingOne) {
    assert(is_exactly_one(normalize(p.numerator, p.denominator)));
    const Rational factor = rational_negate(e);
    add_scaled_row(m.rows[target], m.rows[pivot_row], factor);
    return report.take(
        RowStep<Matrix>{{RowOperation::Kind::kAddition, target, pivot_row, &factor}, m, console});
  }
  // The changed row keeps a positive multiplier, as a course writes it:
  // with p < 0, |p|*row + e*(pivot row) is the same step up to the sign.
  const bool negative = sign(p.numerator) * sign(p.denominator) < 0;
  const Rational own = negative ? rational_negate(p) : normalize(p.numerator, p.denominator);
  const Rational factor = negative ? normalize(e.numerator, e.denominator) : rational_negate(e);
  if (is_exactly_one(own)) {
    add_scaled_row(m.rows[target], m.rows[pivot_row], factor);
    report.take(
        RowStep<Matrix>{{RowOperation::Kind::kAddition, target, pivot_row, &factor}, m, console});
  } else {
    scale_row(m.rows[target], own);
    add_scaled_row(m.rows[target], m.rows[pivot_row], factor);
    const std::vector<RowTerm> terms{{pivot_row, factor}};
    report.take(RowStep<Matrix>{
        {RowOperation::Kind::kCombination, target, target, &own, &terms}, m, console});
  }
  make_primitive(report, m, target, console);
}

}  // namespace

std::vector<std::size_t> route_forward(Report& report, Matrix& m, std::size_t columns, Route route,
                                       bool console) {
  assert(route != Route::kScaled);
  assert(is_rectangular(m) && columns <= column_count(m));
  if (route == Route::kInteger) {
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      if (!is_whole_row(m.rows[i])) make_primitive(report, m, i, console);
    }
  }
  std::vector<std::size_t> pivots;
  std::size_t r = 0;
  for (std::size_t c = 0; c < columns && r < m.rows.size(); ++c) {
    if (!bring_up_pivot(report, m, r, c, console)) continue;
    if (route == Route::kLeadingOne) divide_by_pivot(report, m, r, c, console);
    for (std::size_t i = r + 1; i < m.rows.size(); ++i) {
      clear_by_route(report, m, i, r, c, route, console);
    }
    pivots.push_back(c);
    ++r;
  }
  return pivots;
}

void route_backward(Report& report, Matrix& m, const std::vector<std::size_t>& pivots, Route route,
                    bool console) {
  assert(route != Route::kScaled);
  for (std::size_t i = pivots.size(); i-- > 0;) {
    for (std::size_t r = i; r-- > 0;) clear_by_route(report, m, r, i, pivots[i], route, console);
  }
  if (route != Route::kInteger) return;
  // Only now do fractions enter, each row's once.
  for (std::size_t i = 0; i < pivots.size(); ++i) {
    divide_by_pivot(report, m, i, pivots[i], console);
  }
}
