// The commands that study one matrix: its determinant, its rank, its
// kernel and image, its eigenvalues.

#include <optional>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "commands/read_matrix.h"
#include "elimination/determinant.h"
#include "elimination/echelon.h"
#include "polynomial/characteristic_polynomial.h"
#include "polynomial/rational_roots.h"

namespace {

// Asks for the matrix and refuses one without rows, which has no rank or
// determinant to speak of; nothing when it was refused.
std::optional<Matrix> ask_for_rows(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.take(InputComplete{});
  if (m.rows.empty()) {
    report.take(MessageShown{Message::kNoRows});
    return std::nullopt;
  }
  return m;
}

// A - value*I, every entry in lowest terms.
Matrix shifted(const Matrix& a, const Rational& value) {
  Matrix m = a;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    for (std::size_t j = 0; j < m.rows[i].size(); ++j) {
      Rational& e = m.rows[i][j];
      e = i == j ? rational_sub(e, value) : normalize(e.numerator, e.denominator);
    }
  }
  return m;
}

// The matrix whose columns are the vectors.
Matrix from_columns(const std::vector<Row>& columns) {
  Matrix m;
  if (columns.empty()) return m;
  m.rows.assign(columns.front().size(), Row(columns.size()));
  for (std::size_t j = 0; j < columns.size(); ++j) {
    for (std::size_t i = 0; i < columns[j].size(); ++i) m.rows[i][j] = columns[j][i];
  }
  return m;
}

Matrix diagonal(const std::vector<Rational>& values) {
  Matrix m;
  m.rows.assign(values.size(), Row(values.size(), Rational{0, 1, true}));
  for (std::size_t i = 0; i < values.size(); ++i) m.rows[i][i] = values[i];
  return m;
}

}  // namespace

void run_determinant(std::istream& in, Report& report) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  if (column_count(*m) != m->rows.size()) {
    report.take(MessageShown{Message::kNoDeterminant});
    return;
  }
  report.take(HeadingShown{Heading::kForward, &*m});
  const std::optional<Rational> determinant = eliminate_for_determinant(report, *m);
  if (!determinant) {
    report.take(DeterminantValue{Rational{0, 1, true}});
    return;
  }
  report.take(HeadingShown{Heading::kTriangularReached, &*m});
  report.take(DeterminantValue{*determinant});
}

void run_rank(std::istream& in, Report& report) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  const std::vector<std::size_t> pivots = reach_echelon_form(report, *m);
  report.take(RankFound{{pivots.size(), column_count(*m), false, std::nullopt}});
}

void run_kernel(std::istream& in, Report& report) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  const Matrix original = *m;
  const std::vector<std::size_t> pivots = reduce_for_kernel(report, *m, std::nullopt);
  report.take(BasisFound{kernel_basis(*m, pivots)});
  report.take(BasisFound{image_basis(original, pivots)});
}

void run_eigen(std::istream& in, Report& report) {
  std::optional<Matrix> a = ask_for_rows(in, report);
  if (!a) return;
  if (column_count(*a) != a->rows.size()) {
    report.take(MessageShown{Message::kNoEigenvalues});
    return;
  }
  const Polynomial p = characteristic_polynomial(*a);
  report.take(PolynomialFound{p});
  const RootSplit split = split_rational_roots(p);
  if (split.roots.empty()) {
    report.take(MessageShown{Message::kNoRationalEigenvalue});
    return;
  }
  report.take(RootsSplit{split});
  // Diagonalisable over the rationals: every root rational and as many
  // independent eigenvectors as its multiplicity.
  bool diagonalizable = split.rest.coefficients.size() == 1;
  std::vector<Row> eigenvectors;
  std::vector<Rational> eigenvalues;
  for (const RationalRoot& root : split.roots) {
    report.take(EigenvalueFound{root});
    Matrix m = shifted(*a, root.value);
    const std::vector<std::size_t> pivots = reduce_for_kernel(report, m, root.value);
    Basis basis = kernel_basis(m, pivots);
    basis.of = Basis::Of::kEigenvectors;
    report.take(BasisFound{basis});
    if (basis.dimension != root.multiplicity) diagonalizable = false;
    // P needs them all; a basis of eigenvectors has at most n of n entries.
    for (Row& v : all_vectors(basis)) {
      eigenvectors.push_back(std::move(v));
      eigenvalues.push_back(root.value);
    }
  }
  if (!diagonalizable) {
    report.take(Diagonalization{nullptr, nullptr});
    return;
  }
  const Matrix pm = from_columns(eigenvectors);
  const Matrix dm = diagonal(eigenvalues);
  report.take(Diagonalization{&pm, &dm});
}
