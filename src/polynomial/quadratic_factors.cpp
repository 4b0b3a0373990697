#include "polynomial/quadratic_factors.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "polynomial/integer_polynomial.h"

namespace {

using Complex = std::complex<long double>;

// Past this degree the pairs are too many to try and the roots too crowded
// to be told apart in long double.
constexpr std::size_t kLargestDegree = 100;
// A candidate's coefficients are read off only while long double holds them
// to well within a half.
constexpr long double kLargestCoefficient = 4503599627370496.0L;  // 2^52

long double approximate(const Integer& x) {
  if (const std::optional<std::int64_t> w = to_word(x)) return static_cast<long double>(*w);
  return std::strtold(to_string(x).c_str(), nullptr);
}

// The complex roots of p (given by its coefficients, [k] multiplying x^k)
// by the simultaneous iteration of Aberth and Ehrlich, or nothing where it
// does not settle or the numbers leave long double's range.
std::optional<std::vector<Complex>> complex_roots(const std::vector<long double>& p) {
  const std::size_t n = p.size() - 1;
  const long double pi = 3.14159265358979323846L;
  // Start on a circle of the roots' geometric mean size.
  const long double radius =
      std::pow(std::fabs(p.front() / p.back()), 1.0L / static_cast<long double>(n));
  std::vector<Complex> z(n);
  for (std::size_t k = 0; k < n; ++k)
    z[k] = std::polar(radius,
                      2 * pi * static_cast<long double>(k) / static_cast<long double>(n) + 0.4L);
  for (int iteration = 0; iteration < 500; ++iteration) {
    long double largest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      Complex value = p.back(), slope = 0;
      for (std::size_t k = n; k-- > 0;) {
        slope = slope * z[i] + value;
        value = value * z[i] + p[k];
      }
      if (value == Complex(0)) continue;
      const Complex ratio = value / slope;
      Complex sum = 0;
      for (std::size_t j = 0; j < n; ++j) {
        if (j != i) sum += Complex(1) / (z[i] - z[j]);
      }
      const Complex step = ratio / (Complex(1) - ratio * sum);
      if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) return std::nullopt;
      z[i] -= step;
      largest = std::max(largest, std::abs(step) / std::max(1.0L, std::abs(z[i])));
    }
    if (largest < 1e-16L) return z;
  }
  return z;  // the last iterate: each candidate is confirmed exactly anyway
}

// The nearest integer to x, where x lies within a quarter of one that
// long double holds exactly.
std::optional<Integer> near_integer(long double x) {
  if (!(std::fabs(x) < kLargestCoefficient)) return std::nullopt;
  const long double r = std::nearbyint(x);
  if (std::fabs(x - r) > 0.25L) return std::nullopt;
  return Integer(static_cast<std::int64_t>(r));
}

// The root of `roots` nearest to z among those not yet used.
std::size_t nearest(const std::vector<Complex>& roots, const std::vector<bool>& used, Complex z) {
  std::size_t best = roots.size();
  for (std::size_t k = 0; k < roots.size(); ++k) {
    if (!used[k] && (best == roots.size() || std::abs(roots[k] - z) < std::abs(roots[best] - z)))
      best = k;
  }
  return best;
}

// Monic t^2 + b t + c: by the roots' sum -b, then by the size of their
// product c, then by c.
bool before(const FactorPower& x, const FactorPower& y) {
  const Rational& bx = x.factor.coefficients[1];
  const Rational& by = y.factor.coefficients[1];
  if (!(bx == by)) return sign(rational_sub(by, bx).numerator) < 0;
  const Rational& cx = x.factor.coefficients[0];
  const Rational& cy = y.factor.coefficients[0];
  const int by_size = sign(rational_sub(rational_mul(cx, cx), rational_mul(cy, cy)).numerator);
  if (by_size != 0) return by_size < 0;
  return sign(rational_sub(cx, cy).numerator) < 0;
}

}  // namespace

std::vector<FactorPower> quadratic_factors(const Polynomial& f) {
  assert(degree(f) >= 1);
  IntegerPolynomial rest = to_integers(f);
  const Integer lead = rest.back();
  const std::size_t n = rest.size() - 1;
  std::vector<FactorPower> factors;
  if (n >= 4 && n <= kLargestDegree) {
    std::vector<long double> p;
    for (const Integer& c : rest) p.push_back(approximate(c));
    const bool finite =
        std::all_of(p.begin(), p.end(), [](long double c) { return std::isfinite(c); });
    const std::optional<std::vector<Complex>> roots =
        finite && p.front() != 0 ? complex_roots(p) : std::nullopt;
    if (roots) {
      std::vector<bool> used(n, false);
      for (std::size_t i = 0; i < n && rest.size() > 3; ++i) {
        for (std::size_t j = i + 1; j < n && !used[i]; ++j) {
          if (used[j]) continue;
          // A rational factor of a primitive integer polynomial is, made
          // primitive, a t^2 + b t + c with a dividing the leading
          // coefficient L, so L times its monic coefficients are integers.
          const Complex sum = p.back() * ((*roots)[i] + (*roots)[j]);
          const Complex product = p.back() * ((*roots)[i] * (*roots)[j]);
          if (std::fabs(sum.imag()) > 0.25L || std::fabs(product.imag()) > 0.25L) continue;
          const std::optional<Integer> b = near_integer(-sum.real());
          const std::optional<Integer> c = near_integer(product.real());
          if (!b || !c) continue;
          IntegerPolynomial candidate = {*c, *b, lead};
          make_primitive(candidate);
          std::size_t multiplicity = 0;
          while (std::optional<IntegerPolynomial> q = quotient_if_divisible(rest, candidate)) {
            rest = std::move(*q);
            ++multiplicity;
          }
          if (multiplicity == 0) continue;
          const Complex zi = (*roots)[i], zj = (*roots)[j];
          used[i] = used[j] = true;
          for (std::size_t k = 1; k < multiplicity; ++k) {
            used[nearest(*roots, used, zi)] = true;
            used[nearest(*roots, used, zj)] = true;
          }
          factors.push_back({monic_of(candidate), multiplicity});
        }
      }
    }
  }
  // A quadratic left over is irreducible too: f has no rational root.
  if (rest.size() == 3 && !factors.empty()) {
    factors.push_back({monic_of(rest), 1});
    rest = {1};
  }
  std::sort(factors.begin(), factors.end(), before);
  if (rest.size() > 1) factors.push_back({monic_of(rest), 1});
  return factors;
}

std::vector<FactorPower> in_written_order(std::vector<FactorPower> factors) {
  std::stable_sort(factors.begin(), factors.end(), [](const FactorPower& x, const FactorPower& y) {
    assert(degree(x.factor) >= 2 && degree(y.factor) >= 2);
    const std::size_t dx = degree(x.factor), dy = degree(y.factor);
    if (dx == 2 && dy == 2) return before(x, y);
    return dx < dy;
  });
  return factors;
}
