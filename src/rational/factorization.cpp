#include "rational/factorization.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

#ifndef __SIZEOF_INT128__
#include <boost/multiprecision/cpp_int.hpp>
#endif

#include "rational/modular.h"

namespace {

// The primes below this bound are divided out first.
constexpr std::int64_t kTrialBound = 1 << 14;
// A part without such a prime factor is tested and split by Pollard's rho
// method only up to this many bits, and the method gives up after this many
// steps (a factor up to about 2^26 is usually found by then).
constexpr std::size_t kSplitBits = 160;
constexpr int kRhoSteps = 1 << 13;

const std::vector<std::int64_t>& small_primes() {
  static const std::vector<std::int64_t> primes = [] {
    std::vector<bool> composite(kTrialBound, false);
    std::vector<std::int64_t> found;
    for (std::int64_t p = 2; p < kTrialBound; ++p) {
      if (composite[p]) continue;
      found.push_back(p);
      for (std::int64_t m = p * p; m < kTrialBound; m += p) composite[m] = true;
    }
    return found;
  }();
  return primes;
}

// The product of the small primes: its gcd with a number holds the small
// primes that divide it, found with one gcd instead of a division each.
const Integer& small_primorial() {
  static const Integer product = [] {
    // Multiplied in a balanced tree, so that no step multiplies a long
    // number by a short one many times over.
    std::vector<Integer> level;
    for (const std::int64_t p : small_primes()) level.push_back(p);
    while (level.size() > 1) {
      std::vector<Integer> next;
      for (std::size_t k = 0; k + 1 < level.size(); k += 2) next.push_back(level[k] * level[k + 1]);
      if (level.size() % 2 == 1) next.push_back(level.back());
      level = std::move(next);
    }
    return level.front();
  }();
  return product;
}

bool divides(const Integer& d, const Integer& n) { return is_zero(floor_remainder(n, d)); }

// Divides every factor p out of n and returns how many there were: by p,
// p^2, p^4, ... while they divide, then back down, so that a high power
// costs a few long divisions.
// REQUIRES: p divides n.
std::size_t divide_out(Integer& n, const Integer& p) {
  std::vector<Integer> powers{p};
  std::size_t exponent = 0;
  while (divides(powers.back(), n)) {
    n = divide_exact(n, powers.back());
    exponent += std::size_t{1} << (powers.size() - 1);
    powers.push_back(powers.back() * powers.back());
  }
  for (std::size_t k = powers.size() - 1; k-- > 0;) {
    if (divides(powers[k], n)) {
      n = divide_exact(n, powers[k]);
      exponent += std::size_t{1} << k;
    }
  }
  return exponent;
}

bool less(const Integer& a, const Integer& b) { return sign(a - b) < 0; }

// The same tests on machine words for numbers below 2^32, which are most:
// a product of two residues then fits in 64 bits on every platform.
constexpr Word kWordLimit = Word{1} << 32;

// n as a machine word, when it is below kWordLimit.
std::optional<Word> small_word(const Integer& n) {
  const std::optional<std::int64_t> w = to_word(n);
  if (!w || *w < 0 || static_cast<Word>(*w) >= kWordLimit) return std::nullopt;
  return static_cast<Word>(*w);
}

Word word_gcd(Word a, Word b) {
  while (b != 0) {
    a %= b;
    std::swap(a, b);
  }
  return a;
}

Integer power_mod(Integer base, Integer exponent, const Integer& m) {
  if (const std::optional<Word> w = small_word(m)) {
    if (const std::optional<std::int64_t> e = to_word(exponent)) {
      const std::int64_t b = *to_word(floor_remainder(base, m));
      return static_cast<std::int64_t>(
          ::power_mod(static_cast<Word>(b), static_cast<Word>(*e), *w));
    }
  }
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
std::optional<Integer> word_rho_factor(Word n) {
  for (Word c = 1; c <= 3; ++c) {
    Word x = 2, y = 2, product = 1;
    int steps = 0;
    for (Word limit = 1; steps < kRhoSteps; limit *= 2) {
      x = y;
      for (Word k = 0; k < limit && steps < kRhoSteps; ++k, ++steps) {
        y = (mul_mod(y, y, n) + c) % n;
        product = mul_mod(product, x > y ? x - y : y - x, n);
        if (steps % 100 != 99) continue;
        const Word g = word_gcd(product, n);
        if (g == n) break;
        if (g != 1) return static_cast<std::int64_t>(g);
      }
      const Word g = word_gcd(product, n);
      if (g == n) break;
      if (g != 1) return static_cast<std::int64_t>(g);
    }
  }
  return std::nullopt;
}

// Parts of up to this many bits are split in 128-bit words, where a step
// costs some 20 ns instead of some 300 on long integers. That buys the
// steps that find a factor up to about 2^36 (12 digits) in some 20 ms, so
// that the numbers a student meets, of some 25 digits, are split whole.
// (125 bits, not 127: a part is carried over from an Integer in two pieces
// that int64 holds.)
constexpr std::size_t kWideBits = 125;
constexpr std::size_t kWideRhoSteps = std::size_t{1} << 20;

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;  // a GNU type, which -Wpedantic flags
#else
// Where the compiler has no 128-bit type (32-bit targets), Boost's
// fixed-width one wraps the same way: the same factors, found more slowly.
using Wide = boost::multiprecision::uint128_t;
#endif

// Arithmetic modulo an odd n < 2^127 in Montgomery's form: x stands for
// x * 2^-128 mod n, so that a product needs no division by n. The rho
// iteration works on these residues directly; it needs only a map that
// reduces modulo each prime factor of n, and the factor 2^-128 is a unit.
struct WideModulus {
  Wide n;
  Wide inverse;  // -1/n modulo 2^128
};

WideModulus wide_modulus(Wide n) {
  assert(n % 2 == 1);
  // Newton's step doubles the bits of 1/n that are right; n * n = 1 mod 8.
  // Negations are written ~v + 1, which both kinds of Wide wrap alike.
  Wide x = n;
  for (int k = 0; k < 6; ++k) x *= ~(n * x) + 3;  // 2 - n * x
  return {n, ~x + 1};
}

// The product x * y * 2^-128 modulo m.n, below m.n.
// REQUIRES: x, y < m.n.
Wide wide_mul(Wide x, Wide y, const WideModulus& m) {
  const auto full = [](Wide a, Wide b, Wide& high, Wide& low) {
    const Wide mask = ~std::uint64_t{0};
    const Wide a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const Wide p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const Wide middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    low = (p00 & mask) | (middle << 64);
    high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  };
  Wide high, low, mh, ml;
  full(x, y, high, low);
  // q = low * (-1/n) makes low + q * n divisible by 2^128 (Montgomery).
  full(low * m.inverse, m.n, mh, ml);
  const Wide t = high + mh + (low != 0 ? 1 : 0);  // below 2n < 2^127
  return t >= m.n ? t - m.n : t;
}

Wide wide_gcd(Wide a, Wide b) {
  while (b != 0) {
    a %= b;
    std::swap(a, b);
  }
  return a;
}

// An Integer and a Wide meet in pieces of 62 bits, which int64 holds.
constexpr std::int64_t kPieceBits = 62;

// REQUIRES: 0 <= n < 2^125.
Wide to_wide(const Integer& n) {
  const Integer piece = std::int64_t{1} << kPieceBits;
  const Integer high = divide_floor(n, piece);
  return (static_cast<Wide>(*to_word(high)) << kPieceBits) +
         static_cast<Wide>(*to_word(floor_remainder(n, piece)));
}

// REQUIRES: x < 2^125.
Integer from_wide(Wide x) {
  const Wide mask = (Wide{1} << kPieceBits) - 1;
  return Integer(static_cast<std::int64_t>(x >> kPieceBits)) * (std::int64_t{1} << kPieceBits) +
         Integer(static_cast<std::int64_t>(x & mask));
}

// Brent's rho as in word_rho_factor, on 128-bit words, with kWideRhoSteps
// shared by its constants.
std::optional<Integer> wide_rho_factor(Wide n) {
  const WideModulus m = wide_modulus(n);
  std::size_t steps = 0;
  for (Wide c = 1; c <= 3 && steps < kWideRhoSteps; ++c) {
    Wide x = 2, y = 2, product = 1;
    for (std::size_t limit = 1; steps < kWideRhoSteps; limit *= 2) {
      x = y;
      Wide g = 1;
      for (std::size_t k = 0; k < limit && steps < kWideRhoSteps; ++k, ++steps) {
        y = wide_mul(y, y, m) + c;
        if (y >= n) y -= n;
        product = wide_mul(product, x > y ? x - y : y - x, m);
        if (k % 128 == 127 && (g = wide_gcd(product, n)) != 1) break;
      }
      if (g == 1) g = wide_gcd(product, n);
      if (g == n) break;  // the cycle closed inside the batch; next c
      if (g != 1) return from_wide(g);
    }
  }
  return std::nullopt;
}

std::optional<Integer> rho_factor(const Integer& n) {
  if (const std::optional<Word> w = small_word(n)) return word_rho_factor(*w);
  if (bit_length(n) <= kWideBits) return wide_rho_factor(to_wide(n));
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
  if (const std::optional<Word> w = small_word(n)) return word_is_prime(*w);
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
  Integer small = gcd(rest, small_primorial());
  for (const std::int64_t p : small_primes()) {
    if (small == 1) break;
    if (!divides(p, small)) continue;
    small = divide_exact(small, p);
    factors.push_back({p, divide_out(rest, p), true});
  }
  // What is left has no factor below the bound: below the bound's square it
  // is prime.
  if (rest == 1) return factors;
  if (less(rest, kTrialBound * kTrialBound)) {
    factors.push_back({rest, 1, true});
  } else if (bit_length(rest) <= kSplitBits) {
    split(rest, factors);
  } else {
    factors.push_back({rest, 1, false});
  }
  std::sort(factors.begin(), factors.end(),
            [](const PrimePower& a, const PrimePower& b) { return less(a.base, b.base); });
  return factors;
}

Integer floor_root(const Integer& x, std::size_t k) {
  assert(sign(x) >= 0 && k >= 1);
  if (k == 1 || sign(x) == 0) return x;
  // Newton's step from above never goes below the root and falls while
  // above it: y' = ((k - 1) y + x / y^(k-1)) / k.
  Integer y = 1;
  for (std::size_t b = 0; b < (bit_length(x) + k - 1) / k; ++b) y = y * 2;
  const Integer steps = static_cast<std::int64_t>(k - 1);
  const Integer divisor = static_cast<std::int64_t>(k);
  while (true) {
    const Integer next = divide_floor(steps * y + divide_floor(x, power(y, k - 1)), divisor);
    if (sign(next - y) >= 0) break;
    y = next;
  }
  assert(sign(power(y, k) - x) <= 0 && sign(power(y + 1, k) - x) > 0);
  return y;
}

namespace {

// x = base^exponent with the largest exponent that the primes up to 31 give.
std::pair<Integer, std::size_t> perfect_power(Integer x) {
  std::size_t exponent = 1;
  for (bool found = true; found;) {
    found = false;
    for (const std::size_t k : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}) {
      if (bit_length(x) < 2 * k) break;
      const Integer r = floor_root(x, k);
      if (power(r, k) == x) {
        x = r;
        exponent *= k;
        found = true;
        break;
      }
    }
  }
  return {x, exponent};
}

}  // namespace

SquareSplit split_square(const Integer& n) {
  assert(!is_zero(n));
  SquareSplit s;
  for (PrimePower f : factorize(n)) {
    if (!f.prime) {
      const auto [base, exponent] = perfect_power(f.base);
      f.base = base;
      f.exponent *= exponent;
    }
    for (std::size_t k = 0; k < f.exponent / 2; ++k) s.root = s.root * f.base;
    if (f.exponent % 2 == 1) {
      s.rest = s.rest * f.base;
      if (!f.prime) {
        s.certain = false;
        s.unsplit = f.base;
      }
    }
  }
  if (sign(n) < 0) s.rest = -s.rest;
  return s;
}
