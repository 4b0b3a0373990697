/*
 * Solves a linear system held as an augmented matrix whose last column is b. The forward phase
 * yields the pivot columns, from which system_ranks decides whether there is no solution, one or
 * infinitely many. The backward phase then reduces the same matrix, system_solution reads each
 * pivot unknown as a constant plus terms in the free ones, and vector_form regroups these by free
 * unknown. The pivots vector links the stages, its index being the row.
 */
#include "elimination/linear_system.h"

#include <cassert>
#include <utility>

#include "elimination/engine.h"

std::vector<std::size_t> eliminate_system_forward(Report& report, Matrix& m, Route route) {
  assert(is_rectangular(m) && column_count(m) >= 2);
  const Strategy strategy = route_strategy(route);
  // The last column is left out of the search, so b can't supply a pivot.
  return eliminate_forward(EliminationRun<Matrix>{report, m, strategy, true}, column_count(m) - 1)
      .pivots;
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
      // One such row settles it: b is a single column and can raise the rank by 1 at most.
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

void eliminate_system_backward(Report& report, Matrix& m, const std::vector<std::size_t>& pivots,
                               Route route) {
  const Strategy strategy = route_strategy(route);
  eliminate_backward(EliminationRun<Matrix>{report, m, strategy, true}, pivots);
}

// Rows below the pivots are not read, so a contradiction 0 = b there has to be ruled out
// beforehand through system_ranks.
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
      // The term changes sign as it moves to the other side: the row 1 0 2 | 5 reads x0 = 5 -
      // 2*x2.
      value.terms.emplace_back(j, rational_negate(row[j]));
    }
  }
  return solution;
}

VectorForm vector_form(const Solution& solution) {
  const Rational zero{0, 1, true};
  VectorForm form;
  form.particular.reserve(solution.size());
  for (const UnknownValue& value : solution)
    form.particular.push_back(value.free ? zero : value.constant);
  for (std::size_t f = 0; f < solution.size(); ++f) {
    if (!solution[f].free) continue;
    Row direction(solution.size(), zero);
    direction[f] = Rational{1, 1, true};
    for (std::size_t j = 0; j < solution.size(); ++j) {
      for (const auto& [unknown, coefficient] : solution[j].terms) {
        // For x0 = 5 - 2*x2 and f = 2, direction[0] becomes -2. Free unknowns carry no terms, so
        // the other free positions stay 0.
        if (unknown == f) direction[j] = coefficient;
      }
    }
    form.directions.emplace_back(f, std::move(direction));
  }
  return form;
}
