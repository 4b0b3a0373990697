/*
 * Runs the commands that eliminate by a chosen route. Each reads one matrix, reports the input
 * complete and then works on that same matrix, so every heading and result shows the state reached
 * so far. The pivots of a forward pass feed the backward pass, which fixes their order.
 */
#include "commands/commands.h"
#include "commands/read_matrix.h"
#include "elimination/engine.h"
#include "elimination/inversion.h"
#include "elimination/linear_system.h"

void run_gauss(std::istream& in, Report& report, Route route) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.take(InputComplete{});
  const Strategy strategy = diagonal_strategy(route);
  // The outcome is not looked at: the matrix is reported as the result even if the elimination
  // stopped early.
  eliminate_forward(EliminationRun<Matrix>{report, m, strategy, true}, column_count(m));
  report.take(ResultShown{Result::kGauss, m});
}

void run_gauss_jordan(std::istream& in, Report& report, Route route) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrixToReduce);
  report.take(InputComplete{});
  const Strategy strategy = diagonal_strategy(route);
  const EliminationRun<Matrix> run{report, m, strategy, true};
  report.take(HeadingShown{Heading::kForward, &m});
  const Forward forward = eliminate_forward(run, column_count(m));
  // The default route looks for its pivots on the diagonal; the others
  // find the reduced row echelon form that every matrix has.
  const bool diagonal = strategy.empty_column == EmptyColumn::kStopSingular;
  report.take(HeadingShown{diagonal ? Heading::kDiagonalReached : Heading::kEchelonReached, &m});
  // A stopped run has no backward phase and no result; the heading above has already shown how far
  // it came.
  if (forward.stopped) return;
  report.take(HeadingShown{Heading::kBackward, &m});
  eliminate_backward(run, forward.pivots);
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
  // Two columns are the least: one unknown and the right side.
  if (m.rows.empty() || column_count(m) < 2) {
    report.take(MessageShown{Message::kSystemShape});
    return;
  }
  report.take(HeadingShown{Heading::kForward, &m});
  // For the rows 1 2 -1 3, 2 4 1 3 and 0 0 1 -1 the pivots fall in columns 0 and 2, counted from
  // zero, and column 1 stays free.
  const std::vector<std::size_t> pivots = eliminate_system_forward(report, m, route);
  report.take(HeadingShown{Heading::kEchelonReached, &m});
  const Ranks ranks = system_ranks(m, pivots);
  report.take(RanksFound{ranks});
  // The ranks are already reported, so the reader sees why no solution follows.
  if (ranks.verdict == Verdict::kNone) return;
  report.take(HeadingShown{Heading::kBackward, &m});
  eliminate_system_backward(report, m, pivots, route);
  report.take(ResultShown{Result::kLinearSystem, m});
  // Read from the matrix after the backward pass, with the forward pass's pivots.
  report.take(SolutionFound{system_solution(m, pivots)});
}
