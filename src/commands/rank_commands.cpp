/*
 * Finds the determinant, the rank, or the kernel and image of one typed matrix. Each command reads
 * it through a helper that turns away an empty one, then eliminates in place. Rank and kernel
 * share a forward phase whose pivots give the rank by their number; for the kernel they also steer
 * the backward phase and both bases.
 */
#include <optional>
#include <vector>

#include "commands/commands.h"
#include "elimination/determinant.h"
#include "elimination/echelon.h"
#include "matrix/matrix_io.h"

namespace {

// Asks for the matrix and refuses one without rows, which has no rank or
// determinant to speak of; nothing when it was refused.
std::optional<Matrix> ask_for_rows(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.input_complete();
  if (m.rows.empty()) {
    report.message(Message::kNoRows);
    return std::nullopt;
  }
  return m;
}

// The forward phase over every column, from its heading to the echelon form.
std::vector<std::size_t> reach_echelon_form(Report& report, Matrix& m) {
  report.heading(Heading::kForward, &m);
  std::vector<std::size_t> pivots = eliminate_to_echelon(report, m, column_count(m));
  report.heading(Heading::kEchelonReached, &m);
  return pivots;
}

}  // namespace

void run_determinant(std::istream& in, Report& report) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  if (column_count(*m) != m->rows.size()) {
    report.message(Message::kNoDeterminant);
    return;
  }
  report.heading(Heading::kForward, &*m);
  const std::optional<Rational> determinant = eliminate_for_determinant(report, *m);
  // An absent value means that the determinant is 0, and no triangular form is shown.
  if (!determinant) {
    report.determinant(Rational{0, 1, true});
    return;
  }
  report.heading(Heading::kTriangularReached, &*m);
  report.determinant(*determinant);
}

void run_rank(std::istream& in, Report& report) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  const std::vector<std::size_t> pivots = reach_echelon_form(report, *m);
  report.rank({pivots.size(), column_count(*m), false});
}

void run_kernel(std::istream& in, Report& report) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  // The image basis is taken from the typed columns, because row operations change the column
  // space.
  const Matrix original = *m;
  const std::vector<std::size_t> pivots = reach_echelon_form(report, *m);
  report.rank({pivots.size(), column_count(*m), true});
  report.heading(Heading::kBackward, &*m);
  eliminate_echelon_backward(report, *m, pivots);
  report.result(Result::kKernel, *m);
  // This must follow the backward phase, as it reads the reduced matrix.
  report.basis(kernel_basis(*m, pivots));
  report.basis(image_basis(original, pivots));
}
