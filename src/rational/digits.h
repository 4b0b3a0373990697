#ifndef MATCALC_RATIONAL_DIGITS_H_
#define MATCALC_RATIONAL_DIGITS_H_

#include <cstdint>
#include <string>
#include <vector>

// Natural numbers as digits in base 2^32, least significant first, without
// leading zeros (zero has no digits), and the operations that the portable
// integers do better on them than in cpp_int's 64-bit limbs: these need only
// 32x32-bit products and 64/32-bit divisions, which every target has in
// hardware, where cpp_int's 128-bit words are a library call in WebAssembly.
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

// u mod v, by long division (Knuth's Algorithm D) on the digits.
// REQUIRES: v > 0.
Digits remainder(const Digits& u, const Digits& v);

// gcd(u, v): Lehmer's reductions, with a division wherever they cannot go
// on, and a binary gcd of words at the end. Only 32x32-bit products and
// 64/32-bit divisions.
Digits digits_gcd(Digits u, Digits v);

// The number in decimal.
std::string decimal_text(Digits d);

#endif  // MATCALC_RATIONAL_DIGITS_H_
