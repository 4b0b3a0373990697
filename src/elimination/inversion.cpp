#include "elimination/inversion.h"

#include <cassert>
#include <vector>

#include "elimination/elimination.h"
#include "elimination/routes.h"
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
  for (Row& row : m.rows) row.erase(row.begin(), row.begin() + n);
}

// The forward and backward phase by a route other than the default; m is
// widened.
bool eliminate_widened(Report& report, Matrix& m, Route route) {
  const std::size_t n = m.rows.size();
  const std::vector<std::size_t> pivots = route_forward(report, m, n, route, false);
  report.take(HeadingShown{Heading::kWidenedForward, &m});
  if (pivots.size() < n) {
    report.take(MessageShown{Message::kSingular});
    return false;
  }
  route_backward(report, m, pivots, route, false);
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
  // No one sees the default route's steps: the pivots alone are found as it
  // would, and only the matrices shown are brought to lowest terms.
  const bool silent = route == Route::kScaled && !report.shows_hidden_steps();
  if (route != Route::kScaled || silent) {
    const bool regular =
        silent ? eliminate_widened_silently(report, m) : eliminate_widened(report, m, route);
    if (!regular) return false;
    keep_right_half(m);
    report.take(ResultShown{Result::kInverse, m});
    return true;
  }

  bool singular = false;
  forward_eliminate(report, m, 0, singular, false);
  report.take(HeadingShown{Heading::kWidenedForward, &m});
  if (singular) return false;

  if (n > 0) backward_eliminate(report, m, n - 1, singular, false);
  report.take(HeadingShown{Heading::kWidenedBackward, &m});
  if (singular) return false;

  keep_right_half(m);
  report.take(ResultShown{Result::kInverse, m});
  return true;
}
