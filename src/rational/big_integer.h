#ifndef MATCALC_RATIONAL_BIG_INTEGER_H_
#define MATCALC_RATIONAL_BIG_INTEGER_H_

// The one place that chooses the library behind integers of any size. Both
// choices speak the same Boost.Multiprecision interface, so no other file
// depends on which one is built: GMP where the platform has it (Linux), the
// portable, header-only cpp_int where it does not (the Windows executable).
// Only rational/integer.h includes this header: Integer keeps the value in
// place, so it needs its size.

#if MATCALC_USE_GMP

#include <gmp.h>

#include <boost/multiprecision/gmp.hpp>

using BigInt = boost::multiprecision::mpz_int;

// q = a / b where b divides a. GMP's exact division skips the remainder work
// of the general one.
inline void divide_exactly(BigInt& q, const BigInt& a, const BigInt& b) {
  mpz_divexact(q.backend().data(), a.backend().data(), b.backend().data());
}

#else

#include <boost/multiprecision/cpp_int.hpp>

using BigInt = boost::multiprecision::cpp_int;

inline void divide_exactly(BigInt& q, const BigInt& a, const BigInt& b) { q = a / b; }

#endif

#endif  // MATCALC_RATIONAL_BIG_INTEGER_H_
