#include "polynomial/modular_polynomial.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

namespace {

// x^(i*prime) modulo m for i below m's degree: raising to the prime-th
// power is linear over the residues, h(x)^prime = h(x^prime), so it is a
// product of this matrix and h's coefficients, far cheaper than squarings.
using FrobeniusRows = std::vector<ModPolynomial>;

FrobeniusRows frobenius_rows(const ModPolynomial& m, Word prime) {
  const std::size_t n = m.size() - 1;
  FrobeniusRows rows;
  rows.reserve(n);
  rows.push_back(remainder({1}, m, prime));
  const ModPolynomial x_power = power_modulo({0, 1}, prime, m, prime);
  for (std::size_t i = 1; i < n; ++i)
    rows.push_back(multiply_modulo(rows.back(), x_power, m, prime));
  return rows;
}

// h^prime modulo the polynomial of the rows.
// REQUIRES: h is reduced modulo it.
ModPolynomial frobenius(const ModPolynomial& h, const FrobeniusRows& rows, Word prime) {
  ModPolynomial out(rows.size(), 0);
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (h[i] == 0) continue;
    for (std::size_t k = 0; k < rows[i].size(); ++k)
      out[k] = add_mod(out[k], mul_mod(h[i], rows[i][k], prime), prime);
  }
  drop_leading_zeros(out);
  return out;
}

ModPolynomial minus_x(ModPolynomial h, Word prime) {
  h.resize(std::max<std::size_t>(h.size(), 2), 0);
  h[1] = sub_mod(h[1], 1, prime);
  drop_leading_zeros(h);
  return h;
}

ModPolynomial minus_one(ModPolynomial h, Word prime) {
  if (h.empty()) h.push_back(0);
  h[0] = sub_mod(h[0], 1, prime);
  drop_leading_zeros(h);
  return h;
}

// Products of the factors of each degree, ascending: x^(prime^d) - x is
// the product of every monic irreducible of a degree dividing d, so its gcd
// with what is left after the lower degrees is the product of f's factors
// of degree d.
std::vector<std::pair<std::size_t, ModPolynomial>> distinct_degree_factors(const ModPolynomial& f,
                                                                           Word prime) {
  std::vector<std::pair<std::size_t, ModPolynomial>> parts;
  if (f.size() <= 2) {
    if (f.size() == 2) parts.emplace_back(1, f);
    return parts;
  }
  const FrobeniusRows rows = frobenius_rows(f, prime);
  ModPolynomial rest = f;
  ModPolynomial h = remainder({0, 1}, f, prime);
  for (std::size_t d = 1; 2 * d < rest.size(); ++d) {
    h = frobenius(h, rows, prime);
    ModPolynomial g = polynomial_gcd(rest, minus_x(h, prime), prime);
    if (g.size() > 1) {
      rest = quotient(std::move(rest), g, prime);
      parts.emplace_back(d, std::move(g));
    }
  }
  // What is left has no factor of degree at most half its own.
  if (rest.size() > 1) parts.emplace_back(rest.size() - 1, std::move(rest));
  return parts;
}

// A repeatable sequence of residues for the random splitting polynomials.
struct Residues {
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  Word next(Word prime) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % prime;
  }
};

// g's irreducible factors, each of degree d, appended to `out`. For a
// random a, a^((prime^d - 1) / 2) is 1 modulo about half of the factors
// and -1 or 0 modulo the rest (Cantor and Zassenhaus), so its gcd with g
// splits g with probability near one half; the exponent is taken as
// (a * a^prime * ... * a^(prime^(d - 1)))^((prime - 1) / 2).
void equal_degree_factors(const ModPolynomial& g, std::size_t d, Word prime, Residues& residues,
                          std::vector<ModPolynomial>& out) {
  if (g.size() - 1 == d) {
    out.push_back(g);
    return;
  }
  const FrobeniusRows rows = frobenius_rows(g, prime);
  for (;;) {
    ModPolynomial a(g.size() - 1);
    for (Word& c : a) c = residues.next(prime);
    drop_leading_zeros(a);
    if (a.size() < 2) continue;
    ModPolynomial norm = a, power = a;
    for (std::size_t j = 1; j < d; ++j) {
      power = frobenius(power, rows, prime);
      norm = multiply_modulo(norm, power, g, prime);
    }
    const ModPolynomial b = power_modulo(norm, (prime - 1) / 2, g, prime);
    ModPolynomial split = polynomial_gcd(g, minus_one(b, prime), prime);
    if (split.size() > 1 && split.size() < g.size()) {
      const ModPolynomial other = quotient(g, split, prime);
      equal_degree_factors(split, d, prime, residues, out);
      equal_degree_factors(other, d, prime, residues, out);
      return;
    }
  }
}

// The roots of g, a monic product of distinct linear factors. For a shift c,
// (x + c)^((prime - 1) / 2) - 1 vanishes at the roots r with r + c a non-zero
// square, about half of them, so its gcd with g splits g for most c
// (Cantor and Zassenhaus); c runs 1, 2, ..., which keeps runs repeatable.
void roots_of_linear_factors(const ModPolynomial& g, Word prime, std::vector<Word>& roots) {
  if (g.size() < 2) return;
  if (g.size() == 2) {
    roots.push_back(sub_mod(0, g[0], prime));
    return;
  }
  for (Word c = 1;; ++c) {
    ModPolynomial h = power_modulo({c % prime, 1}, (prime - 1) / 2, g, prime);
    const ModPolynomial d = polynomial_gcd(g, minus_one(std::move(h), prime), prime);
    if (d.size() > 1 && d.size() < g.size()) {
      roots_of_linear_factors(d, prime, roots);
      roots_of_linear_factors(quotient(g, d, prime), prime, roots);
      return;
    }
  }
}

}  // namespace

void drop_leading_zeros(ModPolynomial& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

ModPolynomial reduced(const IntegerPolynomial& f, Word prime) {
  assert(prime > 0 && prime < (Word{1} << 32));
  ModPolynomial a;
  a.reserve(f.size());
  for (const Integer& c : f) a.push_back(word_residue(c, static_cast<std::uint32_t>(prime)));
  drop_leading_zeros(a);
  return a;
}

ModPolynomial derivative(const ModPolynomial& a, Word prime) {
  ModPolynomial d;
  for (std::size_t k = 1; k < a.size(); ++k) d.push_back(mul_mod(a[k], k % prime, prime));
  drop_leading_zeros(d);
  return d;
}

ModPolynomial monic(ModPolynomial a, Word prime) {
  assert(!a.empty());
  const Word inverse = inverse_mod(a.back(), prime);
  for (Word& c : a) c = mul_mod(c, inverse, prime);
  return a;
}

ModPolynomial multiply(const ModPolynomial& a, const ModPolynomial& b, Word prime) {
  if (a.empty() || b.empty()) return {};
  ModPolynomial product(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j)
      product[i + j] = (product[i + j] + a[i] * b[j]) % prime;
  }
  drop_leading_zeros(product);
  return product;
}

ModPolynomial remainder(ModPolynomial a, const ModPolynomial& b, Word prime) {
  assert(!b.empty());
  const Word inverse = inverse_mod(b.back(), prime);
  while (a.size() >= b.size()) {
    const Word q = mul_mod(a.back(), inverse, prime);
    const std::size_t shift = a.size() - b.size();
    for (std::size_t k = 0; k + 1 < b.size(); ++k)
      a[shift + k] = sub_mod(a[shift + k], mul_mod(q, b[k], prime), prime);
    a.pop_back();
    drop_leading_zeros(a);
  }
  return a;
}

ModPolynomial quotient(ModPolynomial a, const ModPolynomial& b, Word prime) {
  assert(!b.empty() && a.size() >= b.size());
  const Word inverse = inverse_mod(b.back(), prime);
  ModPolynomial q(a.size() - b.size() + 1);
  for (std::size_t k = q.size(); k-- > 0;) {
    q[k] = mul_mod(a[k + b.size() - 1], inverse, prime);
    for (std::size_t j = 0; j < b.size(); ++j)
      a[k + j] = sub_mod(a[k + j], mul_mod(q[k], b[j], prime), prime);
  }
  return q;
}

ModPolynomial polynomial_gcd(ModPolynomial a, ModPolynomial b, Word prime) {
  while (!b.empty()) {
    ModPolynomial r = remainder(std::move(a), b, prime);
    a = std::move(b);
    b = std::move(r);
  }
  return a.empty() ? a : monic(std::move(a), prime);
}

Bezout bezout(const ModPolynomial& a, const ModPolynomial& b, Word prime) {
  assert(a.size() >= 2 && b.size() >= 2);
  // Each remainder r_k = s_k*a + t_k*b; the last non-zero one is a unit.
  ModPolynomial r0 = a, r1 = b;
  ModPolynomial s0 = {1}, s1 = {}, t0 = {}, t1 = {1};
  while (!r1.empty()) {
    const Word inverse = inverse_mod(r1.back(), prime);
    ModPolynomial q;
    ModPolynomial r = r0;
    if (r.size() >= r1.size()) q.assign(r.size() - r1.size() + 1, 0);
    while (r.size() >= r1.size()) {
      const std::size_t shift = r.size() - r1.size();
      const Word c = mul_mod(r.back(), inverse, prime);
      q[shift] = c;
      for (std::size_t k = 0; k < r1.size(); ++k)
        r[shift + k] = sub_mod(r[shift + k], mul_mod(c, r1[k], prime), prime);
      drop_leading_zeros(r);
    }
    drop_leading_zeros(q);
    const auto step = [&](ModPolynomial& x0, ModPolynomial& x1) {
      ModPolynomial next = x0;
      const ModPolynomial product = multiply(q, x1, prime);
      next.resize(std::max(next.size(), product.size()), 0);
      for (std::size_t k = 0; k < product.size(); ++k)
        next[k] = sub_mod(next[k], product[k], prime);
      drop_leading_zeros(next);
      x0 = std::move(x1);
      x1 = std::move(next);
    };
    step(s0, s1);
    step(t0, t1);
    r0 = std::move(r1);
    r1 = std::move(r);
  }
  assert(r0.size() == 1);
  const Word inverse = inverse_mod(r0[0], prime);
  for (Word& c : s0) c = mul_mod(c, inverse, prime);
  for (Word& c : t0) c = mul_mod(c, inverse, prime);
  return Bezout{std::move(s0), std::move(t0)};
}

ModPolynomial multiply_modulo(const ModPolynomial& a, const ModPolynomial& b,
                              const ModPolynomial& m, Word prime) {
  return remainder(multiply(a, b, prime), m, prime);
}

ModPolynomial power_modulo(ModPolynomial base, Word exponent, const ModPolynomial& m, Word prime) {
  assert(!m.empty());
  ModPolynomial result = remainder({1}, m, prime);
  base = remainder(std::move(base), m, prime);
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = multiply_modulo(result, base, m, prime);
    base = multiply_modulo(base, base, m, prime);
  }
  return result;
}

std::vector<Word> roots_modulo(const ModPolynomial& f, Word prime) {
  assert(f.size() >= 2 && prime % 2 == 1);
  // x^prime - x is the product of (x - r) over every residue r, so its gcd
  // with f is the product of f's linear factors.
  const ModPolynomial m = monic(f, prime);
  std::vector<Word> roots;
  roots_of_linear_factors(
      polynomial_gcd(m, minus_x(power_modulo({0, 1}, prime, m, prime), prime), prime), prime,
      roots);
  return roots;
}

std::vector<ModPolynomial> irreducible_factors(const ModPolynomial& f, Word prime) {
  assert(!f.empty() && f.back() == 1 && prime % 2 == 1);
  std::vector<ModPolynomial> factors;
  Residues residues;
  for (const auto& [d, part] : distinct_degree_factors(f, prime))
    equal_degree_factors(part, d, prime, residues, factors);
  return factors;
}

std::vector<std::size_t> factor_degrees(const ModPolynomial& f, Word prime) {
  assert(!f.empty() && f.back() == 1);
  std::vector<std::size_t> degrees;
  for (const auto& [d, part] : distinct_degree_factors(f, prime))
    degrees.insert(degrees.end(), (part.size() - 1) / d, d);
  return degrees;
}
