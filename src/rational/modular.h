#ifndef MATCALC_RATIONAL_MODULAR_H_
#define MATCALC_RATIONAL_MODULAR_H_

#include <cassert>
#include <cstdint>

// Arithmetic on residues modulo m below 2^32, in machine words: a product of
// two residues fits in 64 bits on every platform, the 32-bit and WebAssembly
// builds included.
using Word = std::uint64_t;

// REQUIRES (each): the residues are below m.
inline Word mul_mod(Word a, Word b, Word m) { return a * b % m; }
inline Word add_mod(Word a, Word b, Word m) { return a + b >= m ? a + b - m : a + b; }
inline Word sub_mod(Word a, Word b, Word m) { return a >= b ? a - b : a + m - b; }

// base^exponent modulo m; any base.
// REQUIRES: 0 < m < 2^32.
Word power_mod(Word base, Word exponent, Word m);

// 1/a modulo a prime.
// REQUIRES: prime is a prime below 2^32 that does not divide a.
Word inverse_mod(Word a, Word prime);

// Whether n is a prime, decided exactly.
// REQUIRES: n < 2^32.
bool word_is_prime(Word n);

// The largest prime below n.
// REQUIRES: 2 < n <= 2^32.
Word prime_below(Word n);

#endif  // MATCALC_RATIONAL_MODULAR_H_
