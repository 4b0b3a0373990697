#ifndef MATCALC_RATIONAL_LEHMER_GCD_H_
#define MATCALC_RATIONAL_LEHMER_GCD_H_

#include <cstdint>
#include <vector>

// Natural numbers as digits in base 2^32, least significant first, without
// leading zeros (zero has no digits).
using Digits = std::vector<std::uint32_t>;

// Lehmer's reduction for the gcd of big numbers: replaces u and v by later
// remainders of Euclid's algorithm on them, taking up to about 30 quotients
// at a time from the numbers' leading 63 bits, so that the numbers
// themselves are only touched once per 30 or so steps. gcd(u, v) does not
// change. Stops when v has at most two digits, when u has two or more
// digits more than v, or when the leading bits cannot tell the next
// quotient (which then wants a division); returns whether it changed u and
// v. Uses only 32x32-bit products, which every target (WebAssembly
// included) has in hardware.
// REQUIRES: u >= v > 0.
bool lehmer_reduce(Digits& u, Digits& v);

#endif  // MATCALC_RATIONAL_LEHMER_GCD_H_
