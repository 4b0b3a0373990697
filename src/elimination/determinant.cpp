#include "elimination/determinant.h"

#include <cassert>
#include <utility>

std::optional<Rational> eliminate_for_determinant(Report& report, Matrix& m) {
  const std::size_t n = m.rows.size();
  assert(is_rectangular(m) && column_count(m) == n);
  Rational c{1, 1, true};
  for (std::size_t d = 0; d < n; ++d) {
    std::size_t k = d;
    while (k < n && is_zero(m.rows[k][d])) ++k;
    if (k == n) {
      report.take(ZeroColumn{d});
      return std::nullopt;
    }
    if (k != d) {
      std::swap(m.rows[d], m.rows[k]);
      report.take(RowStep<Matrix>{{RowOperation::Kind::kExchange, d, k}, m, true});
      c = rational_negate(c);
      report.take(DeterminantMultiplier{c});
    }
    const Rational& p = m.rows[d][d];
    if (!is_exactly_one(p)) {
      // Dividing by the pivot is multiplying by its reciprocal; the value
      // taken out is the pivot itself, in lowest terms.
      const Rational pivot = normalize(p.numerator, p.denominator);
      scale_row(m.rows[d], reciprocal(pivot));
      report.take(RowStep<Matrix>{{RowOperation::Kind::kFactorOut, d, d, &pivot}, m, true});
      c = rational_mul(c, pivot);
      report.take(DeterminantMultiplier{c});
    }
    for (std::size_t i = d + 1; i < n; ++i) {
      const Rational& e = m.rows[i][d];
      if (is_zero(e)) continue;
      const Rational factor = rational_negate(e);
      add_scaled_row(m.rows[i], m.rows[d], factor);
      report.take(RowStep<Matrix>{{RowOperation::Kind::kAddition, i, d, &factor}, m, true});
    }
  }
  return c;
}
