/*
 * Runs two dialogues: the product of two typed matrices, and the matrix of a linear map in given
 * bases, T^-1 * A * S. Both read their operands first, report InputComplete, then compute, passing
 * each outcome to the report. A failed step ends the command with a message and no result.
 */
#include "commands/commands.h"
#include "commands/read_matrix.h"
#include "elimination/inversion.h"
#include "matrix/product.h"

namespace {

// left * right, or the mismatch message, which ends the command.
std::optional<Matrix> product_or_report(Report& report, const Matrix& left, const Matrix& right) {
  std::optional<Matrix> product = matrix_product(left, right);
  if (!product) report.take(MessageShown{Message::kSizeMismatch});
  return product;
}

}  // namespace

void run_product(std::istream& in, Report& report, Route) {
  const Matrix left = ask_for_matrix(in, report, Prompt::kLeft);
  const Matrix right = ask_for_matrix(in, report, Prompt::kRight);
  report.take(InputComplete{});
  const std::optional<Matrix> result = product_or_report(report, left, right);
  if (!result) return;
  report.take(ResultShown{Result::kProduct, *result});
}

void run_linear_map(std::istream& in, Report& report, Route route) {
  // Input ending early throws InputEndedError out of these reads, so nothing is computed from an
  // incomplete set.
  const Matrix s = ask_for_matrix(in, report, Prompt::kSourceBasis);
  const Matrix a = ask_for_matrix(in, report, Prompt::kMap);
  // Not const: the inversion works in place, and t then holds T^-1.
  Matrix t = ask_for_matrix(in, report, Prompt::kTargetBasis);
  report.take(InputComplete{});
  report.take(HeadingShown{Heading::kInvertingT, nullptr});
  if (!invert_matrix(report, t, route)) {
    // Without T^-1 there is no matrix of the map to show.
    report.take(MessageShown{Message::kTNotInvertible});
    return;
  }
  report.take(HeadingShown{Heading::kTInverse, &t});
  // A size mismatch between T and A shows up only here, after the inversion.
  const std::optional<Matrix> ta = product_or_report(report, t, a);
  if (!ta) return;
  report.take(HeadingShown{Heading::kTimesA, &*ta});
  // With T 2x2, A 2x3 and S 3x3, both products are 2x3.
  const std::optional<Matrix> tas = product_or_report(report, *ta, s);
  if (!tas) return;
  report.take(HeadingShown{Heading::kTimesS, &*tas});
  report.take(ResultShown{Result::kLinearMap, *tas});
}
