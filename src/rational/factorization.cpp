#include "rational/factorization.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

namespace {

// Trial division runs through the primes below this bound.
constexpr std::int64_t kTrialBound = 1 << 14;
// Pollard's rho gives up on a number after this many steps; a factor of up
// to about twice as many digits as its logarithm is usually found first.
constexpr int kRhoSteps = 1 << 15;

bool less(const Integer& a, const Integer& b) { return sign(a - b) < 0; }

Integer absolute(const Integer& n) { return sign(n) < 0 ? -n : n; }

Integer power_mod(Integer base, Integer exponent, const Integer& m) {
  Integer result = 1;
  base = floor_remainder(base, m);
  const Integer two = 2;
  while (!is_zero(exponent)) {
    if (!is_even(exponent)) result = floor_remainder(result * base, m);
    base = floor_remainder(base * base, m);
    exponent = divide_floor(exponent, two);
  }
  return result;
}

// One round of Miller and Rabin: false proves n composite.
// REQUIRES: n odd and above base + 1; n - 1 = odd * 2^twos.
bool passes_round(const Integer& n, const Integer& base, const Integer& odd, int twos) {
  const Integer n_minus_one = n - 1;
  Integer x = power_mod(base, odd, n);
  if (x == 1 || x == n_minus_one) return true;
  for (int i = 1; i < twos; ++i) {
    x = floor_remainder(x * x, n);
    if (x == n_minus_one) return true;
  }
  return false;
}

// A non-trivial factor of n, composite and odd, or nothing when Brent's
// variant of Pollard's rho finds none in its steps. The products of
// differences are gathered a hundred at a time for one gcd.
std::optional<Integer> rho_factor(const Integer& n) {
  for (std::int64_t c = 1; c <= 3; ++c) {
    Integer x = 2, y = 2, product = 1;
    int steps = 0;
    for (std::int64_t limit = 1; steps < kRhoSteps; limit *= 2) {
      x = y;
      for (std::int64_t k = 0; k < limit && steps < kRhoSteps; ++k, ++steps) {
        y = floor_remainder(y * y + c, n);
        product = floor_remainder(product * absolute(x - y), n);
        if (steps % 100 != 99) continue;
        const Integer g = gcd(product, n);
        if (g == n) break;  // the cycle closed inside the batch; next c
        if (!(g == 1)) return g;
      }
      const Integer g = gcd(product, n);
      if (g == n) break;
      if (!(g == 1)) return g;
    }
  }
  return std::nullopt;
}

void add_factor(std::vector<PrimePower>& factors, const Integer& base, std::size_t exponent,
                bool prime) {
  for (PrimePower& f : factors) {
    if (f.base == base) {
      f.exponent += exponent;
      return;
    }
  }
  factors.push_back({base, exponent, prime});
}

// Splits n, which has no factor below the trial bound, into primes as far
// as the rho method reaches.
void split(const Integer& n, std::vector<PrimePower>& factors) {
  if (n == 1) return;
  if (is_probable_prime(n)) {
    add_factor(factors, n, 1, true);
    return;
  }
  const std::optional<Integer> d = rho_factor(n);
  if (!d) {
    add_factor(factors, n, 1, false);
    return;
  }
  split(*d, factors);
  split(divide_exact(n, *d), factors);
}

}  // namespace

bool is_probable_prime(const Integer& n) {
  if (less(n, 2)) return false;
  for (const std::int64_t p : {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                               43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97}) {
    if (floor_remainder(n, p) == 0) return n == p;
  }
  Integer odd = n - 1;
  int twos = 0;
  for (; is_even(odd); ++twos) odd = divide_exact(odd, 2);
  // The first primes as bases: deterministic below 3.3 * 10^24, and a
  // composite passes each base with a chance below 1/4 beyond.
  for (const std::int64_t base : {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,
                                  41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89}) {
    if (!passes_round(n, base, odd, twos)) return false;
  }
  return true;
}

std::vector<PrimePower> factorize(const Integer& n) {
  assert(!is_zero(n));
  Integer rest = absolute(n);
  std::vector<PrimePower> factors;
  for (std::int64_t p = 2; p < kTrialBound && !(rest == 1); p += p == 2 ? 1 : 2) {
    if (less(rest, p * p)) break;
    std::size_t exponent = 0;
    while (floor_remainder(rest, p) == 0) {
      rest = divide_exact(rest, p);
      ++exponent;
    }
    if (exponent > 0) factors.push_back({p, exponent, true});
  }
  // What is left has no factor below the bound, nor below its square root
  // when the loop stopped there: below the bound's square it is prime.
  if (less(rest, kTrialBound * kTrialBound)) {
    if (!(rest == 1)) factors.push_back({rest, 1, true});
  } else {
    split(rest, factors);
  }
  std::sort(factors.begin(), factors.end(),
            [](const PrimePower& a, const PrimePower& b) { return less(a.base, b.base); });
  return factors;
}
