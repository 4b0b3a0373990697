#include <algorithm>

#include "commands/commands.h"
#include "commands/read_matrix.h"
#include "elimination/elimination.h"
#include "elimination/inversion.h"
#include "elimination/linear_system.h"
#include "elimination/routes.h"

void run_gauss(std::istream& in, Report& report, Route route) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.take(InputComplete{});
  if (route == Route::kScaled) {
    bool singular = false;
    forward_eliminate(report, m, 0, singular, true);
  } else {
    route_forward(report, m, column_count(m), route, true);
  }
  report.take(ResultShown{Result::kGauss, m});
}

void run_gauss_jordan(std::istream& in, Report& report, Route route) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrixToReduce);
  report.take(InputComplete{});
  if (route != Route::kScaled) {
    // Every matrix has a reduced row echelon form, whatever its pivots.
    report.take(HeadingShown{Heading::kForward, &m});
    const std::vector<std::size_t> pivots = route_forward(report, m, column_count(m), route, true);
    report.take(HeadingShown{Heading::kEchelonReached, &m});
    report.take(HeadingShown{Heading::kBackward, &m});
    route_backward(report, m, pivots, route, true);
    report.take(ResultShown{Result::kGaussJordan, m});
    return;
  }
  bool singular = false;
  report.take(HeadingShown{Heading::kForward, &m});
  forward_eliminate(report, m, 0, singular, true);
  report.take(HeadingShown{Heading::kDiagonalReached, &m});
  if (singular) return;
  report.take(HeadingShown{Heading::kBackward, &m});
  // A tall matrix has its pivots only in the leading square block.
  const std::size_t pivots = std::min(m.rows.size(), column_count(m));
  if (pivots > 0) backward_eliminate(report, m, pivots - 1, singular, true);
  report.take(ResultShown{Result::kGaussJordan, m});
}

void run_inverse(std::istream& in, Report& report, Route route) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.take(InputComplete{});
  invert_matrix(report, m, route);
}

void run_linear_system(std::istream& in, Report& report, Route route) {
  Matrix m = ask_for_matrix(in, report, Prompt::kAugmented);
  report.take(InputComplete{});
  if (m.rows.empty() || column_count(m) < 2) {
    report.take(MessageShown{Message::kSystemShape});
    return;
  }
  report.take(HeadingShown{Heading::kForward, &m});
  const std::vector<std::size_t> pivots = eliminate_system_forward(report, m, route);
  report.take(HeadingShown{Heading::kEchelonReached, &m});
  const Ranks ranks = system_ranks(m, pivots);
  report.take(RanksFound{ranks});
  if (ranks.verdict == Verdict::kNone) return;
  report.take(HeadingShown{Heading::kBackward, &m});
  eliminate_system_backward(report, m, pivots, route);
  report.take(ResultShown{Result::kLinearSystem, m});
  report.take(SolutionFound{system_solution(m, pivots)});
}
