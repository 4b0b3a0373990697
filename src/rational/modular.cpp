/*
 * Everything here rests on power_mod: inverses and the primality test raise to powers through it,
 * and prime_below runs that test on one candidate after another.
 */
#include "rational/modular.h"

#include <initializer_list>

Word power_mod(Word base, Word exponent, Word m) {
  assert(m > 0 && m < (Word{1} << 32));
  // Taking 1 % m makes the result 0 when m is 1, even for exponent 0.
  Word result = 1 % m;
  base %= m;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = mul_mod(result, base, m);
    base = mul_mod(base, base, m);
  }
  return result;
}

Word inverse_mod(Word a, Word prime) {
  assert(a % prime != 0);
  return power_mod(a, prime - 2, prime);  // Fermat
}

// Miller and Rabin with the first twelve primes as bases, which decide every
// n below 3.3 * 10^24, and so every word here.
bool word_is_prime(Word n) {
  assert(n < (Word{1} << 32));
  if (n < 2) return false;
  for (const Word p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    if (n % p == 0) return n == p;
  }
  // Splits n - 1 into odd * 2^twos: n = 13 gives odd = 3 and twos = 2.
  Word odd = n - 1;
  int twos = 0;
  for (; odd % 2 == 0; odd /= 2) ++twos;
  for (const Word base : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    Word x = power_mod(base, odd, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int i = 1; i < twos && composite; ++i) {
      x = mul_mod(x, x, n);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

Word prime_below(Word n) {
  assert(n > 2 && n <= (Word{1} << 32));
  // Stepping down first keeps n itself out; the loop ends at 2 at the latest.
  do --n;
  while (!word_is_prime(n));
  return n;
}
