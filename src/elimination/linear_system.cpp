#include "elimination/linear_system.h"

#include <cassert>
#include <utility>

#include "elimination/steps.h"
#include "report/report.h"

std::vector<std::size_t> eliminate_system_forward(Report& report, Matrix& m) {
  assert(is_rectangular(m) && column_count(m) >= 2);
  const std::size_t unknowns = column_count(m) - 1;
  std::vector<std::size_t> pivots;
  std::size_t r = 0;
  for (std::size_t c = 0; c < unknowns && r < m.rows.size(); ++c) {
    std::size_t k = r;
    while (k < m.rows.size() && is_zero(m.rows[k][c])) ++k;
    if (k == m.rows.size()) continue;  // no pivot: the unknown of c is free
    if (k != r) {
      std::swap(m.rows[r], m.rows[k]);
      report.exchange(r, k, m);
    }
    scale_to_unit_pivot(report, m, r, c, true);
    for (std::size_t i = r + 1; i < m.rows.size(); ++i) clear_entry(report, m, i, r, c, true);
    pivots.push_back(c);
    ++r;
  }
  return pivots;
}

Ranks system_ranks(const Matrix& m, const std::vector<std::size_t>& pivots) {
  Ranks ranks;
  ranks.unknowns = column_count(m) - 1;
  ranks.rank_a = pivots.size();
  ranks.rank_ab = ranks.rank_a;
  // Below the pivot rows every entry of A is 0; a b there is an equation
  // 0 = b.
  for (std::size_t i = ranks.rank_a; i < m.rows.size(); ++i) {
    if (!is_zero(m.rows[i][ranks.unknowns])) {
      ranks.rank_ab = ranks.rank_a + 1;
      break;
    }
  }
  if (ranks.rank_ab > ranks.rank_a) {
    ranks.verdict = Verdict::kNone;
  } else if (ranks.rank_a == ranks.unknowns) {
    ranks.verdict = Verdict::kUnique;
  } else {
    ranks.verdict = Verdict::kInfinitelyMany;
  }
  return ranks;
}

void eliminate_system_backward(Report& report, Matrix& m, const std::vector<std::size_t>& pivots) {
  for (std::size_t i = pivots.size(); i-- > 0;) {
    scale_to_unit_pivot(report, m, i, pivots[i], true);
    for (std::size_t r = i; r-- > 0;) clear_entry(report, m, r, i, pivots[i], true);
  }
}

Solution system_solution(const Matrix& m, const std::vector<std::size_t>& pivots) {
  const std::size_t unknowns = column_count(m) - 1;
  Solution solution(unknowns);
  for (UnknownValue& value : solution) value.free = true;
  for (std::size_t i = 0; i < pivots.size(); ++i) {
    const Row& row = m.rows[i];
    UnknownValue& value = solution[pivots[i]];
    value.free = false;
    // An entry that no operation rewrote keeps its typed form (2/2).
    value.constant = normalize(row[unknowns].numerator, row[unknowns].denominator);
    // Right of its pivot a reduced row is 0 in every other pivot column, so
    // what is left are the coefficients of free unknowns.
    for (std::size_t j = pivots[i] + 1; j < unknowns; ++j) {
      if (is_zero(row[j])) continue;
      value.terms.emplace_back(j, rational_sub(Rational{}, row[j]));
    }
  }
  return solution;
}
