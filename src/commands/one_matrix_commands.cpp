// The commands that study one matrix: its determinant, its rank, its
// kernel and image, its eigenvalues.

#include <optional>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "commands/read_matrix.h"
#include "elimination/determinant.h"
#include "elimination/echelon.h"
#include "matrix/product.h"
#include "polynomial/characteristic_polynomial.h"
#include "polynomial/expansion.h"
#include "polynomial/rational_roots.h"
#include "polynomial/root_search.h"

namespace {

// Asks for the matrix and refuses one without rows, which has no rank or
// determinant to speak of; nothing when it was refused.
std::optional<Matrix> ask_for_rows(std::istream& in, Report& report) {
  Matrix m = ask_for_matrix(in, report, Prompt::kMatrix);
  report.take(InputComplete{});
  // The check comes after InputComplete, so the input counts as finished even when the matrix is
  // refused.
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
      // The value leaves the diagonal alone; the other entries are just reduced, 2/4 to 1/2. For
      // [3 1; 0 3] and the value 3 the result is [0 1; 0 0].
      e = i == j ? rational_sub(e, value) : normalize(e.numerator, e.denominator);
    }
  }
  return m;
}

// The matrix whose columns are the vectors: a Matrix of Rows, or a
// QuadraticMatrix of QuadraticRows.
template <typename M, typename R>
M from_columns(const std::vector<R>& columns) {
  M m;
  if (columns.empty()) return m;
  m.rows.assign(columns.front().size(), R(columns.size()));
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

// The columns without a pivot: the free unknowns of m*x = 0.
std::vector<std::size_t> free_columns(std::size_t columns, const std::vector<std::size_t>& pivots) {
  std::vector<std::size_t> free;
  for (std::size_t j = 0, k = 0; j < columns; ++j) {
    if (k < pivots.size() && pivots[k] == j) {
      ++k;
    } else {
      free.push_back(j);
    }
  }
  return free;
}

// The coefficient of t^(n-1) in det(t*I - A), found without the determinant. For [1 2; 3 4] it is
// -5, as in t^2 - 5t - 2. The matrix must be square.
Rational minus_trace(const Matrix& a) {
  Rational sum{0, 1, true};
  for (std::size_t i = 0; i < a.rows.size(); ++i) sum = rational_add(sum, a.rows[i][i]);
  return rational_negate(sum);
}

// q(A) by Horner's rule, q's coefficients times the identity.
Matrix evaluated_at(const Polynomial& q, const Matrix& a) {
  Matrix value = diagonal(std::vector<Rational>(a.rows.size(), Rational{0, 1, true}));
  // Coefficients are stored from the constant up, so the loop runs from the leading one down. For
  // q = t^2 - 5t - 2 the value goes from 0 to I, to A - 5I, to A^2 - 5A - 2I.
  for (std::size_t k = q.coefficients.size(); k-- > 0;) {
    // The product exists because a is square and value has the same size; the callers must keep to
    // that.
    value = *matrix_product(value, a);
    for (std::size_t i = 0; i < a.rows.size(); ++i)
      value.rows[i][i] = rational_add(value.rows[i][i], q.coefficients[k]);
  }
  return value;
}

bool is_zero_matrix(const Matrix& m) {
  for (const Row& row : m.rows) {
    for (const Rational& e : row) {
      if (!is_zero(e.numerator)) return false;
    }
  }
  return true;
}

// Over which field A is diagonalisable when no rational eigenvalue is
// defective and some root of p is not rational: q(A) = 0 for the product q
// of p's distinct irreducible factors, or over none.
DiagonalVerdict::Over field_of(const Matrix& a, const RootSearch& search) {
  const std::vector<FactorPower>& factors = search.split.rest_factors;
  bool square_free = true;
  std::size_t real = 0, distinct = 0;
  for (std::size_t k = 0; k < search.leftovers.size(); ++k) {
    const LeftoverFactor& leftover = search.leftovers[k];
    // Where there are factors, factors[k] and leftovers[k] must describe the same one. Without
    // any, the multiplicity counts as 1 and the test below rests on the distinct roots alone.
    const std::size_t multiplicity = factors.empty() ? 1 : factors[k].multiplicity;
    // A repeated root leaves fewer distinct roots than the degree: (t^2 + 1)^2 has degree 4 but 2
    // distinct roots.
    square_free =
        square_free && multiplicity == 1 && leftover.distinct_roots == degree(leftover.factor);
    real += leftover.real_roots;
    distinct += leftover.distinct_roots;
  }
  for (const RationalRoot& root : search.split.roots)
    square_free = square_free && root.multiplicity == 1;
  // A square-free p is q itself, and p(A) = 0 (Cayley and Hamilton).
  if (!square_free) {
    // Each factor enters q once, so (t^2 - 2)^2 * (t - 1) gives (t^2 - 2) * (t - 1). As q has no
    // repeated root, A is diagonalisable over the complexes exactly when q(A) = 0.
    Polynomial q{{Rational{1, 1, true}}};
    for (const LeftoverFactor& leftover : search.leftovers)
      q = polynomial_mul(q, square_free_part(leftover.factor));
    for (const RationalRoot& root : search.split.roots) {
      Polynomial factor;
      factor.coefficients = {rational_negate(root.value), Rational{1, 1, true}};
      q = polynomial_mul(q, factor);
    }
    if (!is_zero_matrix(evaluated_at(q, a))) return DiagonalVerdict::Over::kNone;
  }
  // Rational roots are real and stay out of both counts. A leftover t^2 - 2 counts 2 real of 2
  // distinct and gives the reals; t^2 + 1 counts 0 of 2 and gives the complexes.
  return real == distinct ? DiagonalVerdict::Over::kReals : DiagonalVerdict::Over::kComplexes;
}

// The characteristic polynomial, worked out by hand for at most 4 rows.
Polynomial report_polynomial(const Matrix& a, Report& report) {
  const std::size_t n = a.rows.size();
  const PolynomialMatrix t_a = t_minus(a);
  report.take(CharacteristicMatrix{t_a});
  Polynomial p;
  const bool derived = n <= 4;
  if (derived) {
    const DeterminantWork work = work_determinant(t_a);
    report.take(DeterminantWorked{work});
    p = work.value;
  } else {
    p = characteristic_polynomial(a);
  }
  const Rational c = minus_trace(a);
  // The flag derived tells whether a DeterminantWorked event came before this one.
  report.take(PolynomialFound{p, n, c, derived});
  return p;
}

}  // namespace

void run_determinant(std::istream& in, Report& report, Route) {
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

void run_rank(std::istream& in, Report& report, Route) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  const std::vector<std::size_t> pivots = reach_echelon_form(report, *m);
  report.take(RankFound{{pivots.size(), column_count(*m), false, std::nullopt}});
}

void run_kernel(std::istream& in, Report& report, Route) {
  std::optional<Matrix> m = ask_for_rows(in, report);
  if (!m) return;
  const Matrix original = *m;
  const std::vector<std::size_t> pivots = reduce_for_kernel(report, *m, std::nullopt);
  const std::vector<std::size_t> free = free_columns(column_count(*m), pivots);
  report.take(FreeUnknowns{free, nullptr});
  report.take(BasisFound{kernel_basis(*m, pivots)});
  report.take(BasisFound{image_basis(original, pivots)});
}

namespace {

// The eigenvalues that are roots of p's quadratic factors, each pair as a
// student works it: A - l*I eliminated over the field of l for the first
// root, its conjugate's eigenvectors the conjugates of those. Each
// eigenvector goes to `vectors` with its eigenvalue in `values`, and each
// eigenvalue with too few of them to `defects`. Returns false where some
// factor has degree 3 or more, whose roots are not worked out.
bool work_quadratic_eigenvalues(const Matrix& a, const RootSearch& search, Report& report,
                                std::vector<QuadraticRow>& vectors, std::vector<Quadratic>& values,
                                std::vector<Defect>& defects) {
  bool all_quadratic = true;
  for (std::size_t k = 0; k < search.leftovers.size(); ++k) {
    const LeftoverFactor& leftover = search.leftovers[k];
    if (!leftover.quadratic) {
      all_quadratic = false;
      continue;
    }
    const std::vector<FactorPower>& factors = search.split.rest_factors;
    const std::size_t multiplicity = factors.empty() ? 1 : factors[k].multiplicity;
    const Quadratic& value = leftover.quadratic->plus;
    const Quadratic& other = leftover.quadratic->minus;
    report.take(FieldEigenvalueFound{value, multiplicity, false});
    QuadraticMatrix m = shifted_over_field(a, value);
    const std::vector<std::size_t> pivots = reduce_for_kernel(report, m, value);
    const std::vector<std::size_t> free = free_columns(column_count(m), pivots);
    report.take(FreeUnknowns{free, &value});
    const std::vector<QuadraticRow> basis = kernel_basis(m, pivots);
    report.take(FieldBasisFound{value, basis, false});
    report.take(FieldEigenvalueFound{other, multiplicity, true});
    std::vector<QuadraticRow> conjugates;
    for (const QuadraticRow& v : basis) conjugates.push_back(conjugate(v));
    report.take(FieldBasisFound{other, conjugates, true});
    if (basis.size() != multiplicity) {
      defects.push_back({value, basis.size(), multiplicity});
      defects.push_back({other, basis.size(), multiplicity});
    }
    for (std::size_t j = 0; j < basis.size(); ++j) {
      vectors.push_back(basis[j]);
      values.push_back(value);
    }
    for (QuadraticRow& v : conjugates) {
      vectors.push_back(std::move(v));
      values.push_back(other);
    }
  }
  return all_quadratic;
}

QuadraticMatrix field_diagonal(const std::vector<Quadratic>& values) {
  QuadraticMatrix m;
  m.rows.assign(values.size(), QuadraticRow(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j)
      m.rows[i][j] = i == j ? values[i] : quadratic_of(Rational{0, 1, true}, values[i].d);
  }
  return m;
}

Quadratic as_quadratic(const Rational& r) { return quadratic_of(r, Integer{-1}); }

}  // namespace

void run_eigen(std::istream& in, Report& report, Route) {
  std::optional<Matrix> a = ask_for_rows(in, report);
  if (!a) return;
  if (column_count(*a) != a->rows.size()) {
    report.take(MessageShown{Message::kNoEigenvalues});
    return;
  }
  const Polynomial p = report_polynomial(*a, report);
  const RootSearch search = search_roots(p);
  report.take(RootSearchBegun{search});
  for (const RootDivision& division : search.divisions)
    report.take(RootDivided{search.name, division});
  const RootSplit& split = search.split;
  if (split.roots.empty()) report.take(MessageShown{Message::kNoRationalEigenvalue});
  // The console and the documents leave out a split that the last Horner
  // product already reads as; the JSON keeps every split, marked so.
  const auto written = [&](const RootSplit& s) {
    return (!s.roots.empty() && !last_division_shows(search, s)) || !s.rest_factors.empty();
  };
  const auto take_split = [&](const RootSplit& s) {
    if (!s.roots.empty() || !s.rest_factors.empty()) report.take(RootsSplit{s, written(s)});
  };
  if (search.paired_split) take_split(*search.paired_split);
  if (search.factor_step) report.take(RestFactored{*search.factor_step});
  take_split(split);
  for (const LeftoverFactor& leftover : search.leftovers) report.take(LeftoverLooked{leftover});
  DiagonalVerdict verdict;
  std::vector<Row> eigenvectors;
  std::vector<Rational> eigenvalues;
  for (const RationalRoot& root : split.roots) {
    report.take(EigenvalueFound{root});
    Matrix m = shifted(*a, root.value);
    const Quadratic shift = as_quadratic(root.value);
    const std::vector<std::size_t> pivots = reduce_for_kernel(report, m, shift);
    const std::vector<std::size_t> free = free_columns(column_count(m), pivots);
    report.take(FreeUnknowns{free, &shift});
    Basis basis = kernel_basis(m, pivots);
    basis.of = Basis::Of::kEigenvectors;
    report.take(BasisFound{basis});
    if (basis.dimension != root.multiplicity)
      verdict.defects.push_back({shift, basis.dimension, root.multiplicity});
    // P needs them all; a basis of eigenvectors has at most n of n entries.
    for (Row& v : all_vectors(basis)) {
      eigenvectors.push_back(std::move(v));
      eigenvalues.push_back(root.value);
    }
  }
  std::vector<QuadraticRow> field_vectors;
  std::vector<Quadratic> field_values;
  const bool all_quadratic =
      work_quadratic_eigenvalues(*a, search, report, field_vectors, field_values, verdict.defects);
  if (!verdict.defects.empty()) {
    verdict.over = DiagonalVerdict::Over::kNone;
  } else if (split.rest.coefficients.size() == 1) {
    verdict.over = DiagonalVerdict::Over::kRationals;
  } else {
    verdict.over = field_of(*a, search);
  }
  if (verdict.over == DiagonalVerdict::Over::kRationals) {
    const Matrix pm = from_columns<Matrix>(eigenvectors);
    const Matrix dm = diagonal(eigenvalues);
    report.take(Diagonalization{verdict, &pm, &dm});
    return;
  }
  if (verdict.over == DiagonalVerdict::Over::kNone || !all_quadratic) {
    report.take(Diagonalization{verdict, nullptr, nullptr});
    return;
  }
  // Every eigenvalue has its full set of eigenvectors: P and D over the
  // field they need, the rational ones first.
  std::vector<QuadraticRow> columns;
  std::vector<Quadratic> values;
  for (std::size_t k = 0; k < eigenvectors.size(); ++k) {
    QuadraticRow column;
    for (const Rational& x : eigenvectors[k]) column.push_back(as_quadratic(x));
    columns.push_back(std::move(column));
    values.push_back(as_quadratic(eigenvalues[k]));
  }
  columns.insert(columns.end(), field_vectors.begin(), field_vectors.end());
  values.insert(values.end(), field_values.begin(), field_values.end());
  const QuadraticMatrix pm = from_columns<QuadraticMatrix>(columns);
  const QuadraticMatrix dm = field_diagonal(values);
  report.take(Diagonalization{verdict, nullptr, nullptr, &pm, &dm});
}
