#include "polynomial/characteristic_polynomial.h"

#include <cassert>
#include <vector>

namespace {

using IntegerMatrix = std::vector<std::vector<Integer>>;

// d*a with d the least common denominator of a's entries; returns d.
Integer to_common_denominator(const Matrix& a, IntegerMatrix& b) {
  Integer d = 1;
  for (const Row& row : a.rows) {
    for (const Rational& x : row) {
      const Rational r = normalize(x.numerator, x.denominator);
      d = d * divide_exact(r.denominator, gcd(d, r.denominator));
    }
  }
  b.assign(a.rows.size(), std::vector<Integer>(a.rows.size()));
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    for (std::size_t j = 0; j < a.rows.size(); ++j) {
      const Rational r = normalize(a.rows[i][j].numerator, a.rows[i][j].denominator);
      b[i][j] = r.numerator * divide_exact(d, r.denominator);
    }
  }
  return d;
}

}  // namespace

Polynomial characteristic_polynomial(const Matrix& a) {
  const std::size_t n = a.rows.size();
  assert(is_rectangular(a) && column_count(a) == n);
  if (n == 0) return Polynomial{{Rational{1, 1, true}}};
  IntegerMatrix b;
  const Integer d = to_common_denominator(a, b);

  // Coefficients from the highest power down, of the trailing principal
  // submatrix that starts at row and column i.
  std::vector<Integer> p = {1, -b[n - 1][n - 1]};
  for (std::size_t i = n - 1; i-- > 0;) {
    const std::size_t m = n - 1 - i;
    std::vector<Integer> column(m + 2);
    column[0] = 1;
    column[1] = -b[i][i];
    std::vector<Integer> v(m);  // M^k * C
    for (std::size_t r = 0; r < m; ++r) v[r] = b[i + 1 + r][i];
    for (std::size_t k = 0; k < m; ++k) {
      Integer rv = 0;
      for (std::size_t r = 0; r < m; ++r) rv = rv + b[i][i + 1 + r] * v[r];
      column[k + 2] = -rv;
      if (k + 1 == m) break;
      std::vector<Integer> next(m);
      for (std::size_t r = 0; r < m; ++r) {
        Integer sum = 0;
        for (std::size_t c = 0; c < m; ++c) sum = sum + b[i + 1 + r][i + 1 + c] * v[c];
        next[r] = std::move(sum);
      }
      v = std::move(next);
    }
    std::vector<Integer> q(m + 2);
    for (std::size_t r = 0; r < m + 2; ++r) {
      Integer sum = 0;
      for (std::size_t c = 0; c <= r && c < m + 1; ++c) sum = sum + column[r - c] * p[c];
      q[r] = std::move(sum);
    }
    p = std::move(q);
  }

  Polynomial result;
  result.coefficients.resize(n + 1);
  Integer power = 1;  // d^(n-k)
  for (std::size_t k = n + 1; k-- > 0;) {
    result.coefficients[k] = normalize(p[n - k], power);
    power = power * d;
  }
  trim(result);
  return result;
}
