#include "polynomial/characteristic_polynomial.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include "rational/modular.h"

namespace {

using IntegerMatrix = std::vector<std::vector<Integer>>;
using WordMatrix = std::vector<std::vector<Word>>;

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

// A number of bits that every coefficient of det(x*I - b) stays below in
// magnitude. The coefficient of x^(n-k) is a sum of C(n, k) <= 2^n
// principal minors of order k, and by Hadamard's inequality each is at most
// the product of the lengths of its rows, each no longer than the whole row
// of b: sqrt(s) < 2^ceil(bits(s)/2) for the row's sum of squares s (a zero
// row only makes a minor 0). A minor is also that of the transpose, so the
// columns bound it as well, and the smaller bound is taken: a companion
// matrix has all its long entries in one column.
std::size_t coefficient_bits(const IntegerMatrix& b) {
  const std::size_t n = b.size();
  std::vector<Integer> row_squares(n, 0), column_squares(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      const Integer square = b[i][j] * b[i][j];
      row_squares[i] = row_squares[i] + square;
      column_squares[j] = column_squares[j] + square;
    }
  }
  std::size_t rows = 0, columns = 0;
  for (std::size_t i = 0; i < n; ++i) {
    rows += (bit_length(row_squares[i]) + 1) / 2;
    columns += (bit_length(column_squares[i]) + 1) / 2;
  }
  return n + std::min(rows, columns);
}

// At least the first `count` primes below 2^31, from the largest down, kept
// for the next call; each is above 2^30, so that k of them multiply to more
// than 2^(30k).
const std::vector<Word>& primes(std::size_t count) {
  static std::vector<Word> known;
  while (known.size() < count)
    known.push_back(prime_below(known.empty() ? Word{1} << 31 : known.back()));
  return known;
}

// Brings h to upper Hessenberg form modulo prime by similarities, column by
// column: a non-zero entry below the subdiagonal is exchanged up to it
// (rows and columns alike), then each entry below is cleared by subtracting
// a multiple u of the subdiagonal row, undone on the columns by adding u
// times the cleared row's column to the subdiagonal's.
void to_hessenberg(WordMatrix& h, Word prime) {
  const std::size_t n = h.size();
  for (std::size_t j = 0; j + 2 < n; ++j) {
    std::size_t pivot = j + 1;
    while (pivot < n && h[pivot][j] == 0) ++pivot;
    if (pivot == n) continue;
    if (pivot != j + 1) {
      std::swap(h[pivot], h[j + 1]);
      for (std::vector<Word>& row : h) std::swap(row[pivot], row[j + 1]);
    }
    const Word inverse = inverse_mod(h[j + 1][j], prime);
    for (std::size_t i = j + 2; i < n; ++i) {
      if (h[i][j] == 0) continue;
      const Word u = mul_mod(h[i][j], inverse, prime);
      const std::vector<Word>& top = h[j + 1];
      std::vector<Word>& row = h[i];
      for (std::size_t c = j; c < n; ++c)
        row[c] = sub_mod(row[c], mul_mod(u, top[c], prime), prime);
      for (std::vector<Word>& r : h) r[j + 1] = add_mod(r[j + 1], mul_mod(u, r[i], prime), prime);
    }
  }
}

// det(x*I - h) modulo prime, [k] multiplying x^k, for h upper Hessenberg:
// with p_m the polynomial of the leading m x m block,
// p_m = (x - h[m-1][m-1]) p_(m-1)
//       - sum over i of h[m-1-i][m-1] * h[m-1][m-2] * ... * h[m-i][m-i-1] * p_(m-1-i).
std::vector<Word> hessenberg_polynomial(const WordMatrix& h, Word prime) {
  const std::size_t n = h.size();
  std::vector<std::vector<Word>> p(n + 1);
  p[0] = {1};
  for (std::size_t m = 1; m <= n; ++m) {
    std::vector<Word> next(m + 1, 0);
    const Word diagonal = h[m - 1][m - 1];
    for (std::size_t k = 0; k < m; ++k) {
      next[k + 1] = add_mod(next[k + 1], p[m - 1][k], prime);
      next[k] = sub_mod(next[k], mul_mod(diagonal, p[m - 1][k], prime), prime);
    }
    Word product = 1;
    for (std::size_t i = 1; i < m; ++i) {
      product = mul_mod(product, h[m - i][m - i - 1], prime);
      if (product == 0) break;
      const Word f = mul_mod(h[m - 1 - i][m - 1], product, prime);
      for (std::size_t k = 0; k < p[m - 1 - i].size(); ++k)
        next[k] = sub_mod(next[k], mul_mod(f, p[m - 1 - i][k], prime), prime);
    }
    p[m] = std::move(next);
  }
  return std::move(p[n]);
}

std::vector<Word> polynomial_modulo(const IntegerMatrix& b, Word prime) {
  WordMatrix h(b.size(), std::vector<Word>(b.size()));
  for (std::size_t i = 0; i < b.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j)
      h[i][j] = word_residue(b[i][j], static_cast<std::uint32_t>(prime));
  }
  to_hessenberg(h, prime);
  return hessenberg_polynomial(h, prime);
}

}  // namespace

Polynomial characteristic_polynomial(const Matrix& a) {
  const std::size_t n = a.rows.size();
  assert(is_rectangular(a) && column_count(a) == n);
  if (n == 0) return Polynomial{{Rational{1, 1, true}}};
  IntegerMatrix b;
  const Integer d = to_common_denominator(a, b);

  // The coefficients below x^n, each kept from 0 up to the product of the
  // primes so far; with a sign bit beside the bound, the product exceeds
  // twice any coefficient's magnitude.
  const std::size_t count = (coefficient_bits(b) + 1) / 30 + 1;
  std::vector<Integer> c(n, 0);
  Integer product = 1;
  const std::vector<Word>& moduli = primes(count);
  for (std::size_t m = 0; m < count; ++m) {
    const Word prime = moduli[m];
    const std::vector<Word> r = polynomial_modulo(b, prime);
    const Word step = inverse_mod(word_residue(product, static_cast<std::uint32_t>(prime)), prime);
    for (std::size_t k = 0; k < n; ++k) {
      const Word have = word_residue(c[k], static_cast<std::uint32_t>(prime));
      const Word t = mul_mod(sub_mod(r[k], have, prime), step, prime);
      if (t != 0) c[k] = c[k] + product * Integer(static_cast<std::int64_t>(t));
    }
    product = product * Integer(static_cast<std::int64_t>(prime));
  }

  const Integer half = divide_floor(product, 2);
  Polynomial result;
  result.coefficients.resize(n + 1);
  result.coefficients[n] = Rational{1, 1, true};
  Integer power = d;  // d^(n-k)
  for (std::size_t k = n; k-- > 0;) {
    const Integer value = sign(c[k] - half) > 0 ? c[k] - product : c[k];
    result.coefficients[k] = normalize(value, power);
    power = power * d;
  }
  trim(result);
  return result;
}
