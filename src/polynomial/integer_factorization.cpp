#include "polynomial/integer_factorization.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "polynomial/modular_polynomial.h"
#include "rational/modular.h"

namespace {

// How many primes that keep f square-free are looked at before the lifting
// starts: each may rule out more degrees, and the one with the fewest
// factors is lifted. An image costs little beside a lifting to the bound,
// and a random polynomial of degree 40 with coefficients of thousands of
// digits may need nine before it is proven irreducible.
constexpr int kPrimesTried = 30;

IntegerPolynomial reduce(IntegerPolynomial a, const Integer& m) {
  for (Integer& c : a) c = floor_remainder(c, m);
  drop_leading_zeros(a);
  return a;
}

// The residue of c between -m/2 and m/2, where a factor's true
// coefficients lie once m passes twice their bound.
Integer symmetric(const Integer& c, const Integer& m) {
  const Integer r = floor_remainder(c, m);
  return sign(r + r - m) > 0 ? r - m : r;
}

IntegerPolynomial symmetric(IntegerPolynomial a, const Integer& m) {
  for (Integer& c : a) c = symmetric(c, m);
  drop_leading_zeros(a);
  return a;
}

IntegerPolynomial times(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  if (a.empty() || b.empty()) return {};
  IntegerPolynomial product(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (is_zero(a[i])) continue;
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] = product[i + j] + a[i] * b[j];
  }
  drop_leading_zeros(product);
  return product;
}

IntegerPolynomial add(IntegerPolynomial a, const IntegerPolynomial& b, int sign_of_b) {
  a.resize(std::max(a.size(), b.size()), 0);
  for (std::size_t k = 0; k < b.size(); ++k) a[k] = sign_of_b > 0 ? a[k] + b[k] : a[k] - b[k];
  drop_leading_zeros(a);
  return a;
}

IntegerPolynomial from_residues(const ModPolynomial& a) {
  IntegerPolynomial p;
  for (const Word c : a) p.push_back(Integer(static_cast<std::int64_t>(c)));
  return p;
}

// a = q*h + r modulo m, deg r < deg h.
struct Division {
  IntegerPolynomial q;
  IntegerPolynomial r;
};
// REQUIRES: h is monic of positive degree.
Division divide_monic(IntegerPolynomial a, const IntegerPolynomial& h, const Integer& m) {
  assert(h.size() >= 2 && h.back() == 1);
  a = reduce(std::move(a), m);
  const std::size_t n = h.size() - 1;
  Division out;
  if (a.size() > n) out.q.assign(a.size() - n, 0);
  for (std::size_t k = a.size(); k-- > n;) {
    const Integer c = floor_remainder(a[k], m);
    if (is_zero(c)) continue;
    out.q[k - n] = c;
    for (std::size_t j = 0; j <= n; ++j) a[k - n + j] = a[k - n + j] - c * h[j];
  }
  a.resize(std::min(a.size(), n));
  out.q = reduce(std::move(out.q), m);
  out.r = reduce(std::move(a), m);
  return out;
}

// 1/a modulo m by the extended Euclidean algorithm.
// REQUIRES: a is prime to m > 1.
Integer inverse_modulo(const Integer& a, const Integer& m) {
  Integer r0 = m, r1 = floor_remainder(a, m), t0 = 0, t1 = 1;
  while (!is_zero(r1)) {
    const Integer q = divide_floor(r0, r1);
    r0 = r0 - q * r1;
    std::swap(r0, r1);
    t0 = t0 - q * t1;
    std::swap(t0, t1);
  }
  assert(r0 == 1);
  return floor_remainder(t0, m);
}

// f = g*h modulo the last modulus, from f = g*h modulo the prime, the
// first: each step of Hensel's lemma (as von zur Gathen and Gerhard write
// it) carries g, h and s*g + t*h = 1 from m to a modulus up to m^2.
// REQUIRES: f is monic modulo every modulus, g and h are monic and coprime
// modulo the prime, each modulus divides the square of the one before.
void lift_pair(const IntegerPolynomial& f, IntegerPolynomial& g, IntegerPolynomial& h,
               const ModPolynomial& g0, const ModPolynomial& h0, Word prime,
               const std::vector<Integer>& moduli) {
  const Bezout st = bezout(g0, h0, prime);
  IntegerPolynomial s = from_residues(st.s), t = from_residues(st.t);
  for (std::size_t i = 1; i < moduli.size(); ++i) {
    const Integer& n = moduli[i];
    const IntegerPolynomial e = reduce(add(f, times(g, h), -1), n);
    const Division qr = divide_monic(times(s, e), h, n);
    g = reduce(add(add(g, times(t, e), 1), times(qr.q, g), 1), n);
    h = reduce(add(h, qr.r, 1), n);
    if (i + 1 == moduli.size()) break;
    const IntegerPolynomial b =
        reduce(add(add(times(s, g), times(t, h), 1), IntegerPolynomial{1}, -1), n);
    const Division cd = divide_monic(times(s, b), h, n);
    s = reduce(add(s, cd.r, -1), n);
    t = reduce(add(add(t, times(t, b), -1), times(cd.q, g), -1), n);
  }
}

ModPolynomial product_of(const std::vector<ModPolynomial>& factors, std::size_t from,
                         std::size_t to, Word prime) {
  ModPolynomial p = {1};
  for (std::size_t k = from; k < to; ++k) p = multiply(p, factors[k], prime);
  return p;
}

// The monic factors modulo the last modulus of f, monic there, that are
// the given ones modulo the prime: the product split in two halves, that
// lifted, and each half in turn.
void lift_factors(const IntegerPolynomial& f, const std::vector<ModPolynomial>& factors,
                  std::size_t from, std::size_t to, Word prime, const std::vector<Integer>& moduli,
                  std::vector<IntegerPolynomial>& lifted) {
  if (to - from == 1) {
    lifted.push_back(f);
    return;
  }
  const std::size_t middle = from + (to - from) / 2;
  const ModPolynomial g0 = product_of(factors, from, middle, prime);
  const ModPolynomial h0 = product_of(factors, middle, to, prime);
  IntegerPolynomial g = from_residues(g0), h = from_residues(h0);
  lift_pair(f, g, h, g0, h0, prime, moduli);
  lift_factors(g, factors, from, middle, prime, moduli, lifted);
  lift_factors(h, factors, middle, to, prime, moduli, lifted);
}

// prime^e for the exponents from 1 up to `exponent`, each at most twice the
// one before, as far as one Hensel step reaches.
std::vector<Integer> lifting_moduli(Word prime, std::size_t exponent) {
  std::vector<std::size_t> exponents;
  for (std::size_t e = exponent; e > 1; e = (e + 1) / 2) exponents.push_back(e);
  exponents.push_back(1);
  std::vector<Integer> moduli;
  const Integer p(static_cast<std::int64_t>(prime));
  for (std::size_t i = exponents.size(); i-- > 0;) moduli.push_back(power(p, exponents[i]));
  return moduli;
}

// The modular factors lifted to monic factors modulo prime^exponent of f,
// which is lc(f) times their product there.
std::vector<IntegerPolynomial> lifted_factors(const IntegerPolynomial& f,
                                              const std::vector<ModPolynomial>& modular, Word prime,
                                              std::size_t exponent) {
  const std::vector<Integer> moduli = lifting_moduli(prime, exponent);
  const Integer& m = moduli.back();
  const IntegerPolynomial monic_f = reduce(times(f, {inverse_modulo(f.back(), m)}), m);
  std::vector<IntegerPolynomial> lifted;
  lift_factors(monic_f, modular, 0, modular.size(), prime, moduli, lifted);
  return lifted;
}

// Twice a bound on the coefficients of c*g/lc(g) for every factor g of f
// and every divisor c of lc(f) (Mignotte: |g_i| <= binomial(m, i) M(g),
// and M(g)*|c/lc(g)| <= M(f) <= |f|_2 <= sqrt(n + 1) max |f_i|), plus one.
Integer lifting_bound(const IntegerPolynomial& f) {
  const std::size_t n = f.size() - 1;
  Integer largest = 0;
  for (const Integer& c : f) {
    if (sign(absolute(c) - largest) > 0) largest = absolute(c);
  }
  const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n + 1))) + 1;
  return power(Integer(2), n) * largest * root + 1;
}

// Which degrees a factor over the integers can have, given the degrees of
// the factors modulo a prime: the sums of some of them.
std::vector<bool> subset_sums(const std::vector<std::size_t>& degrees, std::size_t n) {
  std::vector<bool> sums(n + 1, false);
  sums[0] = true;
  for (const std::size_t d : degrees) {
    for (std::size_t k = n + 1; k-- > d;) sums[k] = sums[k] || sums[k - d];
  }
  return sums;
}

// f modulo a prime that keeps its degree and its square-freeness, made
// monic there, with its irreducible factors' degrees.
struct Image {
  Word prime;
  ModPolynomial monic_image;
  std::size_t factor_count;
};

// True factors of f put together from the lifted factors u (monic modulo
// m, f = lc(f) times their product there), and what is left of f.
struct Recombination {
  std::vector<IntegerPolynomial> factors;
  std::vector<std::size_t> sizes;  // of the subset that gave each factor
  IntegerPolynomial rest;
};

// For each subset S of u's factors not yet used, the smallest first and at
// most `largest` of them: lc(f) times the product of S taken symmetrically;
// where its primitive part divides f it is a factor, and irreducible when
// every subset up to half of those left is tried, as no smaller subset gave
// one. The constant term is tried first, as a division's remainder, before
// any product is made.
Recombination recombined(IntegerPolynomial f, const std::vector<IntegerPolynomial>& u,
                         const Integer& m, const std::vector<bool>& degrees, std::size_t largest) {
  std::vector<std::size_t> left(u.size());
  for (std::size_t k = 0; k < u.size(); ++k) left[k] = k;
  Recombination out;
  for (std::size_t size = 1; size <= largest && 2 * size <= left.size();) {
    std::vector<std::size_t> pick(size);
    for (std::size_t k = 0; k < size; ++k) pick[k] = k;
    bool found = false;
    for (;;) {
      std::size_t degree = 0;
      for (const std::size_t k : pick) degree += u[left[k]].size() - 1;
      const Integer& lead = f.back();
      bool divides = degrees[degree];
      if (divides) {
        Integer constant = lead;
        for (const std::size_t k : pick) constant = floor_remainder(constant * u[left[k]][0], m);
        constant = symmetric(constant, m);
        divides = !is_zero(constant) && is_zero(floor_remainder(lead * f[0], constant));
      }
      if (divides) {
        IntegerPolynomial g = {lead};
        for (const std::size_t k : pick) g = reduce(times(g, u[left[k]]), m);
        g = symmetric(std::move(g), m);
        make_primitive(g);
        if (std::optional<IntegerPolynomial> q = quotient_if_divisible(f, g)) {
          f = std::move(*q);
          out.factors.push_back(std::move(g));
          out.sizes.push_back(size);
          for (std::size_t k = size; k-- > 0;)
            left.erase(left.begin() + static_cast<long>(pick[k]));
          found = true;
          break;
        }
      }
      // The next subset of this size, in lexicographic order.
      std::size_t k = size;
      while (k > 0 && pick[k - 1] == left.size() - size + k - 1) --k;
      if (k == 0) break;
      ++pick[k - 1];
      for (std::size_t j = k; j < size; ++j) pick[j] = pick[j - 1] + 1;
    }
    if (!found) ++size;
  }
  out.rest = std::move(f);
  return out;
}

// Whether f is square-free modulo one of the first two primes below 2^31,
// which proves it square-free: a repeated factor stays one modulo every
// prime. Nearly every square-free f is, and this spares the remainder
// sequence over the integers, slow for long coefficients.
bool square_free_modulo_a_prime(const IntegerPolynomial& f) {
  Word prime = Word{1} << 31;
  for (int k = 0; k < 2; ++k) {
    prime = prime_below(prime);
    const ModPolynomial image = reduced(f, prime);
    if (image.size() == f.size() &&
        polynomial_gcd(image, derivative(image, prime), prime).size() == 1)
      return true;
  }
  return false;
}

bool before(const IntegerPolynomial& a, const IntegerPolynomial& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t k = a.size(); k-- > 0;) {
    const int s = sign(a[k] - b[k]);
    if (s != 0) return s < 0;
  }
  return false;
}

}  // namespace

std::vector<IntegerPolynomial> square_free_factors(const IntegerPolynomial& f) {
  assert(f.size() >= 2 && sign(f.back()) > 0);
  const std::size_t n = f.size() - 1;
  if (n == 1) return {f};
  if (is_zero(f[0])) {
    std::vector<IntegerPolynomial> factors =
        square_free_factors(IntegerPolynomial(f.begin() + 1, f.end()));
    factors.push_back({0, 1});
    std::sort(factors.begin(), factors.end(), before);
    return factors;
  }
  std::vector<bool> degrees(n + 1, true);
  std::optional<Image> best;
  Word prime = Word{1} << 31;
  for (int good = 0; good < kPrimesTried;) {
    prime = prime_below(prime);
    ModPolynomial image = reduced(f, prime);
    if (image.size() != f.size() ||
        polynomial_gcd(image, derivative(image, prime), prime).size() != 1)
      continue;
    ++good;
    image = monic(std::move(image), prime);
    const std::vector<std::size_t> found = factor_degrees(image, prime);
    const std::vector<bool> sums = subset_sums(found, n);
    for (std::size_t d = 0; d <= n; ++d) degrees[d] = degrees[d] && sums[d];
    if (std::none_of(degrees.begin() + 1, degrees.end() - 1, [](bool b) { return b; })) return {f};
    if (!best || found.size() < best->factor_count) best = Image{prime, image, found.size()};
  }
  const Word prime_used = best->prime;
  const std::vector<ModPolynomial> modular = irreducible_factors(best->monic_image, prime_used);
  // p^k > 2B; the prime exceeds 2^30, so 30 bits to a power.
  const std::size_t full = (bit_length(lifting_bound(f)) + 1 + 29) / 30;
  // The bound holds for any factor, and is far above the coefficients of
  // most: a product of many short factors has long coefficients. So the
  // lifting goes first to lower powers, doubling, where the single factors
  // and pairs are tried; a factor found there is confirmed by division all
  // the same, and the parts are factored on their own.
  for (std::size_t exponent = std::max<std::size_t>(2, 2 * full / n); exponent < full;
       exponent *= 2) {
    const Recombination early = recombined(f, lifted_factors(f, modular, prime_used, exponent),
                                           lifting_moduli(prime_used, exponent).back(), degrees, 2);
    if (early.factors.empty()) continue;
    std::vector<IntegerPolynomial> factors;
    for (std::size_t k = 0; k < early.factors.size(); ++k) {
      // A factor from one irreducible factor modulo the prime is irreducible.
      if (early.sizes[k] == 1) {
        factors.push_back(early.factors[k]);
      } else {
        for (IntegerPolynomial& g : square_free_factors(early.factors[k]))
          factors.push_back(std::move(g));
      }
    }
    if (early.rest.size() > 1) {
      for (IntegerPolynomial& g : square_free_factors(early.rest)) factors.push_back(std::move(g));
    }
    std::sort(factors.begin(), factors.end(), before);
    return factors;
  }
  Recombination last = recombined(f, lifted_factors(f, modular, prime_used, full),
                                  lifting_moduli(prime_used, full).back(), degrees, n);
  std::vector<IntegerPolynomial> factors = std::move(last.factors);
  if (last.rest.size() > 1) factors.push_back(std::move(last.rest));
  std::sort(factors.begin(), factors.end(), before);
  return factors;
}

std::vector<FactorPower> factor_over_rationals(const Polynomial& f) {
  assert(f.coefficients.size() >= 2 && is_exactly_one(f.coefficients.back()));
  const IntegerPolynomial q = to_integers(f);
  IntegerPolynomial part = q;
  if (part.size() > 2 && !square_free_modulo_a_prime(part)) {
    const IntegerPolynomial repeated = polynomial_gcd(part, derivative(part));
    if (repeated.size() > 1) {
      part = exact_quotient(std::move(part), repeated);
      make_primitive(part);
    }
  }
  std::vector<FactorPower> factors;
  for (const IntegerPolynomial& g : square_free_factors(part)) {
    FactorPower power{monic_of(g), 0};
    IntegerPolynomial rest = q;
    while (std::optional<IntegerPolynomial> r = quotient_if_divisible(rest, g)) {
      rest = std::move(*r);
      ++power.multiplicity;
    }
    assert(power.multiplicity > 0);
    factors.push_back(std::move(power));
  }
  return factors;
}
