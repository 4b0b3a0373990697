#include "elimination/inversion.h"

#include <cassert>
#include <vector>

#include "elimination/engine.h"
#include "elimination/silent_inversion.h"

namespace {

void append_identity(Matrix& m) {
  const std::size_t n = m.rows.size();
  for (std::size_t i = 0; i < n; ++i) {
    m.rows[i].reserve(2 * n);
    for (std::size_t j = 0; j < n; ++j) m.rows[i].push_back(Rational{i == j ? 1 : 0, 1, true});
  }
}

void keep_right_half(Matrix& m) {
  const auto n = static_cast<Row::difference_type>(m.rows.size());
  // The left n columns hold the identity by now, so only the inverse remains.
  for (Row& row : m.rows) row.erase(row.begin(), row.begin() + n);
}

// The forward and the backward phase on the widened m, each step reported
// (none of them shown on the console). Returns false where m is singular.
bool eliminate_widened(Report& report, Matrix& m, Route route) {
  const std::size_t n = m.rows.size();
  const Strategy strategy = diagonal_strategy(route);
  const EliminationRun<Matrix> run{report, m, strategy, false};
  const Forward forward = eliminate_forward(run, n);
  report.take(HeadingShown{Heading::kWidenedForward, &m});
  if (forward.stopped) return false;
  if (forward.pivots.size() < n) {
    report.take(MessageShown{Message::kSingular});
    return false;
  }
  eliminate_backward(run, forward.pivots);
  report.take(HeadingShown{Heading::kWidenedBackward, &m});
  return true;
}

}  // namespace

bool invert_matrix(Report& report, Matrix& m, Route route) {
  assert(is_rectangular(m));
  const std::size_t n = m.rows.size();
  if (column_count(m) != n) {
    report.take(MessageShown{Message::kNotSquare});
    return false;
  }
  append_identity(m);
  report.take(HeadingShown{Heading::kWidened, &m});
  // Where no one sees the default route's steps, only its pivots are found,
  // and only the matrices shown are brought to lowest terms.
  const bool silent = route == Route::kScaled && !report.shows_hidden_steps();
  if (!(silent ? eliminate_widened_silently(report, m) : eliminate_widened(report, m, route))) {
    return false;
  }
  keep_right_half(m);
  report.take(ResultShown{Result::kInverse, m});
  return true;
}
