#include "elimination/silent_inversion.h"

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

// The stepped route brings every entry it touches to lowest terms, and so
// spends most of its time on greatest common divisors that only the matrices
// it shows need. Here the rows are kept as whole numbers and eliminated
// fraction-free (Bareiss): after the pivots of depths 0..d-1, every entry is
// a minor of the widened matrix, each division exact. Row i of the stepped
// route is then a known multiple of whole row i, so its entries are reduced
// only where a matrix is shown.
//
// The multiple: the stepped route replaces row i by -row_i/e + row_k, which
// forgets every factor that the row had before. So after its last clearing,
// at depth k with the whole entry b in the pivot column and the divisor M
// before that depth, row i is (-M/b) times whole row i over the divisor; a
// row never cleared is its typed row, whose whole row is l times it.

namespace {

using WholeRow = std::vector<Integer>;

struct FractionFree {
  std::vector<WholeRow> rows;
  std::vector<std::size_t> origin;  // the typed row that each row is made from
  // Set once the stepped route has replaced the row's typed entries by
  // reduced ones: a step changed it, at least by a factor of 1.
  std::vector<bool> rewritten;
  // The multiple of each row below the pivots made, as a pair.
  std::vector<Integer> multiple_numerator;
  std::vector<Integer> multiple_denominator;
  Integer divisor = 1;  // the last pivot, 1 before the first
  std::size_t pivots = 0;
  std::size_t exchanges = 0;
};

const Rational& reduced(const Rational& r, Rational& scratch) {
  if (r.lowest_terms) return r;
  scratch = normalize(r.numerator, r.denominator);
  return scratch;
}

// The steps need whole numbers: each typed row is taken l times, l the least
// common multiple of its denominators, and its multiple 1/l undoes that.
// The identity's column then holds l too, which changes no row of the
// stepped route once a step has rewritten it.
FractionFree whole_rows(const Matrix& m) {
  const std::size_t n = m.rows.size();
  FractionFree f;
  f.rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Row& typed = m.rows[i];
    Integer l = 1;
    Rational scratch;
    for (std::size_t j = 0; j < n; ++j) {
      const Rational& e = reduced(typed[j], scratch);
      if (!is_zero(e) && !(e.denominator == 1)) l = lcm(l, e.denominator);
    }
    WholeRow row(2 * n);
    for (std::size_t j = 0; j < n; ++j) {
      const Rational& e = reduced(typed[j], scratch);
      if (!is_zero(e)) row[j] = e.numerator * divide_exact(l, e.denominator);
    }
    row[n + i] = l;
    f.rows.push_back(std::move(row));
    f.origin.push_back(i);
    f.rewritten.push_back(false);
    f.multiple_numerator.emplace_back(1);
    f.multiple_denominator.push_back(std::move(l));
  }
  return f;
}

void exchange(FractionFree& f, std::size_t a, std::size_t b) {
  std::swap(f.rows[a], f.rows[b]);
  std::swap(f.origin[a], f.origin[b]);
  std::vector<bool>::swap(f.rewritten[a], f.rewritten[b]);
  std::swap(f.multiple_numerator[a], f.multiple_numerator[b]);
  std::swap(f.multiple_denominator[a], f.multiple_denominator[b]);
  ++f.exchanges;
}

// Row i <- (p*row_i - b*row_k) / divisor over the columns past k, where p
// and b are the entries of rows k and i in column k.
void clear_below(FractionFree& f, std::size_t i, std::size_t k) {
  WholeRow& row = f.rows[i];
  const WholeRow& pivot_row = f.rows[k];
  const Integer& p = pivot_row[k];
  const Integer b = std::move(row[k]);
  row[k] = 0;
  const bool divided = !(f.divisor == 1);
  for (std::size_t j = k + 1; j < row.size(); ++j) {
    Integer& x = row[j];
    const Integer& y = pivot_row[j];
    if (is_zero(b) || is_zero(y)) {
      if (is_zero(x)) continue;
      x = p * x;
    } else {
      x = p * x - b * y;
    }
    if (divided) x = divide_exact(x, f.divisor);
  }
  if (is_zero(b)) return;
  f.rewritten[i] = true;
  f.multiple_numerator[i] = -f.divisor;
  f.multiple_denominator[i] = b;
}

// The forward phase, pivot for pivot as the default route chooses them: the
// diagonal entry, or the first non-zero one below it by an exchange. Returns
// false where a column has none; f.pivots tells the depth.
bool forward_fraction_free(FractionFree& f, const Matrix& typed) {
  const std::size_t n = f.rows.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t r = k;
    while (r < n && is_zero(f.rows[r][k])) ++r;
    if (r == n) return false;
    if (r != k) exchange(f, k, r);
    // A typed pivot other than exactly 1/1 is scaled, its row rewritten.
    if (!is_exactly_one(typed.rows[f.origin[k]][k])) f.rewritten[k] = true;
    for (std::size_t i = k + 1; i < n; ++i) clear_below(f, i, k);
    f.divisor = f.rows[k][k];
    ++f.pivots;
  }
  return true;
}

// Only here, where a row is shown, does a gcd come in.
Row reduced_row(const WholeRow& whole, const Integer& numerator, const Integer& denominator) {
  Row row;
  row.reserve(whole.size());
  const bool plain = numerator == 1;
  for (const Integer& x : whole) row.push_back(normalize(plain ? x : x * numerator, denominator));
  return row;
}

// The widened matrix as the stepped forward phase leaves it.
Matrix forward_matrix(const FractionFree& f, const Matrix& typed) {
  Matrix m;
  m.rows.reserve(f.rows.size());
  for (std::size_t i = 0; i < f.rows.size(); ++i) {
    if (!f.rewritten[i]) {
      m.rows.push_back(typed.rows[f.origin[i]]);
    } else if (i < f.pivots) {
      m.rows.push_back(reduced_row(f.rows[i], 1, f.rows[i][i]));
    } else {
      m.rows.push_back(
          reduced_row(f.rows[i], f.multiple_numerator[i], f.multiple_denominator[i] * f.divisor));
    }
  }
  return m;
}

// det * A^-1 in whole numbers, det the last pivot, by substitution up the
// triangle that the forward phase left: each division is exact, as the
// quotient is an entry of det * A^-1.
// REQUIRES: the forward phase made every pivot.
std::vector<WholeRow> inverse_times_determinant(const FractionFree& f) {
  const std::size_t n = f.rows.size();
  std::vector<WholeRow> z(n, WholeRow(n));
  for (std::size_t k = n; k-- > 0;) {
    const WholeRow& u = f.rows[k];
    for (std::size_t c = 0; c < n; ++c) {
      Integer sum = is_zero(u[n + c]) ? Integer(0) : f.divisor * u[n + c];
      for (std::size_t j = k + 1; j < n; ++j) {
        if (!is_zero(u[j]) && !is_zero(z[j][c])) sum = sum - u[j] * z[j][c];
      }
      z[k][c] = divide_exact(sum, u[k]);
    }
  }
  return z;
}

// The widened matrix as the stepped backward phase leaves it, [I | A^-1]: a
// row that no step rewrote keeps its typed entries, which is a row whose
// typed entries are 0 right of its pivot too.
Matrix backward_matrix(const FractionFree& f, const Matrix& typed) {
  const std::size_t n = f.rows.size();
  const std::vector<WholeRow> z = inverse_times_determinant(f);
  Matrix m;
  m.rows.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const Row& own = typed.rows[f.origin[k]];
    bool rewritten = f.rewritten[k];
    for (std::size_t j = k + 1; j < n && !rewritten; ++j) rewritten = !is_zero(own[j]);
    Row row;
    row.reserve(2 * n);
    for (std::size_t j = 0; j < n; ++j) {
      row.push_back(rewritten ? Rational{j == k ? 1 : 0, 1, true} : own[j]);
    }
    for (const Integer& x : z[k]) row.push_back(normalize(x, f.divisor));
    m.rows.push_back(std::move(row));
  }
  return m;
}

// True for n x 2n with the identity, in lowest terms, as its right half, and
// no zero denominator.
[[maybe_unused]] bool is_widened(const Matrix& m) {
  const std::size_t n = m.rows.size();
  if (!is_rectangular(m) || column_count(m) != 2 * n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (is_zero(m.rows[i][j].denominator)) return false;
      const Rational& e = m.rows[i][n + j];
      if (!e.lowest_terms || !(e == Rational{i == j ? 1 : 0, 1, true})) return false;
    }
  }
  return true;
}

}  // namespace

bool eliminate_widened_silently(Report& report, Matrix& m) {
  assert(is_widened(m));
  const Matrix typed = std::move(m);
  FractionFree f = whole_rows(typed);
  const bool regular = forward_fraction_free(f, typed);
  m = forward_matrix(f, typed);
  if (!regular) {
    // The stepped route says it once, and again for each exchange on the way.
    for (std::size_t i = 0; i <= f.exchanges; ++i) report.take(MessageShown{Message::kSingular});
    report.take(HeadingShown{Heading::kWidenedForward, &m});
    return false;
  }
  report.take(HeadingShown{Heading::kWidenedForward, &m});
  m = backward_matrix(f, typed);
  report.take(HeadingShown{Heading::kWidenedBackward, &m});
  return true;
}
