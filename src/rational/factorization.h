#ifndef MATCALC_RATIONAL_FACTORIZATION_H_
#define MATCALC_RATIONAL_FACTORIZATION_H_

#include <cstddef>
#include <vector>

#include "rational/integer.h"

// The prime factors of an integer, as far as a bounded search finds them.

// A prime (or, where the search gave up, a composite whose factors it could
// not find) and its exponent.
struct PrimePower {
  Integer base;
  std::size_t exponent = 0;
  bool prime = true;
};

// |n| as a product of powers, bases ascending and distinct. The primes
// below 2^14 are found first, larger ones by Pollard's rho method in a part
// of at most 160 bits, within a fixed number of steps: many in a part of up
// to 125 bits, which machine words hold (a prime factor of up to some 12
// digits is found, in some 20 ms at most), few beyond, so that a number of
// thousands of digits costs about a millisecond. A part that is longer or
// resists is kept whole with prime = false.
// REQUIRES: n is not 0.
std::vector<PrimePower> factorize(const Integer& n);

// True when n is a prime, up to a chance below 4^-24 for a composite
// (Miller and Rabin with 24 bases).
bool is_probable_prime(const Integer& n);

// n as root^2 * rest, root > 0: every square that factorize() finds is taken
// into root, and so is every perfect power among the parts it cannot split
// (a part that is a square or a cube of a number it could not split). When
// such a part is left with an odd exponent, rest may still hold a square
// factor: certain is then false and unsplit is that part.
struct SquareSplit {
  Integer root = 1;
  Integer rest = 1;  // with the sign of n
  bool certain = true;
  Integer unsplit = 1;
};
// REQUIRES: n is not 0.
SquareSplit split_square(const Integer& n);

// The largest integer r with r^k <= x.
// REQUIRES: x >= 0, k >= 1.
Integer floor_root(const Integer& x, std::size_t k);

#endif  // MATCALC_RATIONAL_FACTORIZATION_H_
