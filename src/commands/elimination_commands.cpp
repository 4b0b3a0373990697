#include <algorithm>

#include "commands/commands.h"
#include "commands/read_matrix.h"
#include "elimination/elimination.h"
#include "elimination/inversion.h"
#include "elimination/linear_system.h"

void run_gauss(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.input_complete();
  bool singular = false;
  forward_eliminate(report, m, 0, singular, true);
  report.result(Result::kGauss, m);
}

void run_gauss_jordan(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrixToReduce);
  report.input_complete();
  bool singular = false;
  report.heading(Heading::kForward, &m);
  forward_eliminate(report, m, 0, singular, true);
  report.heading(Heading::kDiagonalReached, &m);
  if (singular) return;
  report.heading(Heading::kBackward, &m);
  // A tall matrix has its pivots only in the leading square block.
  const std::size_t pivots = std::min(m.rows.size(), column_count(m));
  if (pivots > 0) backward_eliminate(report, m, pivots - 1, singular, true);
  report.result(Result::kGaussJordan, m);
}

void run_inverse(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.input_complete();
  invert_matrix(report, m);
}

void run_linear_system(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kAugmented);
  report.input_complete();
  if (m.rows.empty() || column_count(m) < 2) {
    report.message(Message::kSystemShape);
    return;
  }
  report.heading(Heading::kForward, &m);
  const std::vector<std::size_t> pivots = eliminate_system_forward(report, m);
  report.heading(Heading::kEchelonReached, &m);
  const Ranks ranks = system_ranks(m, pivots);
  report.ranks(ranks);
  if (ranks.verdict == Verdict::kNone) return;
  report.heading(Heading::kBackward, &m);
  eliminate_system_backward(report, m, pivots);
  report.result(Result::kLinearSystem, m);
  report.solution(system_solution(m, pivots));
}
