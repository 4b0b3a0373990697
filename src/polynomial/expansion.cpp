/*
 * Builds t*I - A with polynomial entries and works out determinants by cofactor expansion, keeping
 * the intermediate steps. Entries from t_minus are trimmed, so a zero entry is an empty
 * coefficient list, which is what the choice of line and the skipping of terms test for. Larger
 * matrices recurse on their minors down to 2x2, and each level returns a record with its own
 * matrix, terms and value that owns the records of its minors.
 */
#include "polynomial/expansion.h"

#include <cassert>
#include <utility>

namespace {

// Trimming turns c = 0 into the empty polynomial, the one form is_zero_polynomial recognises as
// zero.
Polynomial constant(const Rational& c) {
  Polynomial p;
  p.coefficients.push_back(c);
  trim(p);
  return p;
}

bool is_zero_polynomial(const Polynomial& p) { return p.coefficients.empty(); }

PolynomialMatrix without(const PolynomialMatrix& m, std::size_t row, std::size_t column) {
  PolynomialMatrix minor;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (i == row) continue;
    minor.emplace_back();
    for (std::size_t j = 0; j < m.size(); ++j) {
      if (j != column) minor.back().push_back(m[i][j]);
    }
  }
  return minor;
}

// The line with the most zero entries: rows before columns, then the lower
// index, where they tie.
std::pair<bool, std::size_t> line_to_expand(const PolynomialMatrix& m) {
  const std::size_t n = m.size();
  bool along_row = true;
  std::size_t best_line = 0;
  std::size_t best = 0;
  bool found = false;
  for (const bool row : {true, false}) {
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t zeros = 0;
      for (std::size_t l = 0; l < n; ++l) {
        zeros += is_zero_polynomial(row ? m[k][l] : m[l][k]) ? 1 : 0;
      }
      // The strict comparison keeps the earliest line on a tie, and found lets the first line in
      // even when it has no zeros.
      if (!found || zeros > best) {
        found = true;
        best = zeros;
        along_row = row;
        best_line = k;
      }
    }
  }
  return {along_row, best_line};
}

}  // namespace

PolynomialMatrix t_minus(const Matrix& a) {
  const std::size_t n = a.rows.size();
  PolynomialMatrix m(n, std::vector<Polynomial>(n));
  for (std::size_t i = 0; i < n; ++i) {
    assert(a.rows[i].size() == n);
    for (std::size_t j = 0; j < n; ++j) {
      Polynomial entry = constant(rational_negate(a.rows[i][j]));
      if (i == j)
        entry = polynomial_add(entry, Polynomial{{Rational{0, 1, true}, Rational{1, 1, true}}});
      m[i][j] = std::move(entry);
    }
  }
  return m;
}

DeterminantWork work_determinant(const PolynomialMatrix& m) {
  assert(!m.empty() && m.size() <= 4);
  DeterminantWork work;
  work.m = m;
  if (m.size() == 1) {
    work.kind = DeterminantWork::Kind::kSingle;
    work.value = m[0][0];
    return work;
  }
  if (m.size() == 2) {
    work.kind = DeterminantWork::Kind::kTwoByTwo;
    work.value = polynomial_sub(polynomial_mul(m[0][0], m[1][1]), polynomial_mul(m[0][1], m[1][0]));
    return work;
  }
  work.kind = DeterminantWork::Kind::kExpansion;
  std::tie(work.along_row, work.line) = line_to_expand(m);
  for (std::size_t k = 0; k < m.size(); ++k) {
    const std::size_t row = work.along_row ? work.line : k;
    const std::size_t column = work.along_row ? k : work.line;
    // A zero entry adds nothing, so its minor is not worked out; if the whole line is zero, terms
    // stays empty and value remains the zero polynomial.
    if (is_zero_polynomial(m[row][column])) continue;
    DeterminantWork::Term term;
    // Indices from 0 give the same parity as indices from 1, since both shift together: row 1,
    // column 2 sums to 3 and takes a minus.
    term.sign = (row + column) % 2 == 0 ? 1 : -1;
    term.row = row;
    term.column = column;
    term.entry = m[row][column];
    term.minor = std::make_unique<DeterminantWork>(work_determinant(without(m, row, column)));
    const Polynomial product = polynomial_mul(term.entry, term.minor->value);
    work.value =
        term.sign > 0 ? polynomial_add(work.value, product) : polynomial_sub(work.value, product);
    work.terms.push_back(std::move(term));
  }
  return work;
}
