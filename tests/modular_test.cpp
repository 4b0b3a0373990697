#include "rational/modular.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Trial division, the reference for the word prime test.
bool divides_out(Word n) {
  if (n < 2) return false;
  for (Word d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

TEST(ModularTest, DecidesPrimesAsTrialDivisionDoes) {
  // Below 3000, then around the squares of primes and the strong
  // pseudoprimes to small bases, where Miller and Rabin can go wrong.
  std::vector<Word> numbers;
  for (Word n = 0; n < 3000; ++n) numbers.push_back(n);
  for (const Word n :
       {25326001ull, 3215031751ull, 4294967291ull, 4294967295ull, 4294967279ull, 2147483647ull,
        2147483649ull, 1373653ull, 65521ull * 65521ull, 46337ull * 92681ull}) {
    if (n < (Word{1} << 32)) numbers.push_back(n);
  }
  for (const Word n : numbers) EXPECT_EQ(word_is_prime(n), divides_out(n)) << n;
}

TEST(ModularTest, PrimesBelowAndInverses) {
  struct Case {
    Word n;
    Word prime;
  };
  const Case cases[] = {{3, 2},
                        {12, 11},
                        {Word{1} << 31, 2147483647},
                        {2147483647, 2147483629},
                        {Word{1} << 32, 4294967291}};
  for (const Case& c : cases) EXPECT_EQ(prime_below(c.n), c.prime) << c.n;
  for (const Word p : {Word{2}, Word{7}, Word{2147483647}, Word{4294967291}}) {
    for (const Word a : {Word{1}, Word{3}, p - 1, p / 2 + 1}) {
      if (a % p == 0) continue;
      EXPECT_EQ(mul_mod(a % p, inverse_mod(a, p), p), 1u) << a << " mod " << p;
    }
  }
  EXPECT_EQ(power_mod(5, 0, 1), 0u);
  EXPECT_EQ(power_mod(3, 200, 4294967291), power_mod(9, 100, 4294967291));
}

}  // namespace
