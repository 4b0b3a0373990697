#ifndef MATCALC_RATIONAL_DIGITS_H_
#define MATCALC_RATIONAL_DIGITS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// The sizes, in digits, from which the product splits its factors
// (Karatsuba's method) and the decimal conversions split the number (into
// halves whose place value is a power of the base computed once per
// conversion); below them the quadratic ways are faster. The defaults suit
// the program; tests lower them to reach every branch on small numbers.
struct DigitCutoffs {
  std::size_t karatsuba_from = 48;
  std::size_t split_from = 32;
};

// a * b, by Karatsuba's method above the cutoff.
// REQUIRES: cutoffs.karatsuba_from >= 4.
Digits digits_product(const Digits& a, const Digits& b, DigitCutoffs cutoffs = {});

// The number in decimal, in time near that of a product of its size.
// REQUIRES: cutoffs.karatsuba_from >= 4 and cutoffs.split_from >= 2.
std::string decimal_text(const Digits& d, DigitCutoffs cutoffs = {});

// The number that text writes in decimal (leading zeros allowed; the empty
// text is 0), in time near that of a product of its size.
// REQUIRES: text has only the characters 0-9; cutoffs.karatsuba_from >= 4
// and cutoffs.split_from >= 2.
Digits digits_from_decimal(std::string_view text, DigitCutoffs cutoffs = {});

#endif  // MATCALC_RATIONAL_DIGITS_H_
