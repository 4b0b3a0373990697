#ifndef MATCALC_RATIONAL_BIG_INTEGER_H_
#define MATCALC_RATIONAL_BIG_INTEGER_H_

// The one place that chooses the library behind integers of any size. Both
// choices speak the same Boost.Multiprecision interface, so no other file
// depends on which one is built: GMP where the platform has it (Linux), the
// portable, header-only cpp_int where it does not (the Windows executable).
// Only rational/integer.h includes this header: Integer keeps the value in
// place, so it needs its size. It also says what happens when the library
// cannot allocate.

#include <cstddef>
#include <cstdlib>

#if MATCALC_USE_GMP

#include <gmp.h>

#include <boost/multiprecision/gmp.hpp>

using BigInt = boost::multiprecision::mpz_int;

// GMP's allocation functions may neither return a failure nor throw through
// the library (its manual says so), so the program's own end the run:
// on_failure is called, and must not return.
namespace big_memory {
inline void (*on_failure)() = nullptr;
inline bool failing_soon = false;
inline std::size_t allocations_left = 0;

inline void* checked(void* p) {
  if (p == nullptr) {
    if (on_failure != nullptr) on_failure();
    std::abort();
  }
  return p;
}
inline bool forced_failure() {
  if (!failing_soon) return false;
  if (allocations_left == 0) return true;
  --allocations_left;
  return false;
}
inline void* allocate(std::size_t size) {
  return checked(forced_failure() ? nullptr : std::malloc(size));
}
inline void* reallocate(void* p, std::size_t, std::size_t size) {
  return checked(forced_failure() ? nullptr : std::realloc(p, size));
}
inline void release(void* p, std::size_t) { std::free(p); }
}  // namespace big_memory

// Makes a failed allocation of big integers call on_failure, which must not
// return (GMP cannot be told of a failure any other way). Call it before any
// big integer exists.
inline void set_big_allocation_failure(void (*on_failure)()) {
  big_memory::on_failure = on_failure;
  mp_set_memory_functions(big_memory::allocate, big_memory::reallocate, big_memory::release);
}

// For tests: after `count` more allocations of big integers succeed, the
// next fails as if memory had run out.
// REQUIRES: kBigAllocationFailureCanBeForced.
inline constexpr bool kBigAllocationFailureCanBeForced = true;
inline void fail_big_allocation_after(std::size_t count) {
  big_memory::failing_soon = true;
  big_memory::allocations_left = count;
}

// q = a / b where b divides a. GMP's exact division skips the remainder work
// of the general one.
inline void divide_exactly(BigInt& q, const BigInt& a, const BigInt& b) {
  mpz_divexact(q.backend().data(), a.backend().data(), b.backend().data());
}

// gcd(|a|, |b|).
inline BigInt greatest_common_divisor(const BigInt& a, const BigInt& b) {
  return boost::multiprecision::gcd(a, b);
}

#else

#include <boost/multiprecision/cpp_int.hpp>
#include <iterator>
#include <utility>

#include "rational/lehmer_gcd.h"

using BigInt = boost::multiprecision::cpp_int;

inline void divide_exactly(BigInt& q, const BigInt& a, const BigInt& b) { q = a / b; }

// gcd(|a|, |b|). cpp_int's own gcd is binary: a subtraction and a shift of
// the whole numbers for every bit or two, which made it most of the time of
// an elimination. Lehmer's reduction takes some 30 quotients per pass over
// the numbers; a division steps in where it cannot, and cpp_int finishes
// once a number fits in a word.
inline BigInt greatest_common_divisor(const BigInt& a, const BigInt& b) {
  BigInt u = boost::multiprecision::abs(a);
  BigInt v = boost::multiprecision::abs(b);
  if (u < v) std::swap(u, v);
  Digits du;
  Digits dv;
  while (v != 0) {
    if (boost::multiprecision::msb(v) < 64) return boost::multiprecision::gcd(u, v);
    du.clear();
    dv.clear();
    boost::multiprecision::export_bits(u, std::back_inserter(du), 32, false);
    boost::multiprecision::export_bits(v, std::back_inserter(dv), 32, false);
    if (lehmer_reduce(du, dv)) {
      boost::multiprecision::import_bits(u, du.begin(), du.end(), 32, false);
      if (dv.empty()) return u;
      boost::multiprecision::import_bits(v, dv.begin(), dv.end(), 32, false);
    } else {
      u %= v;
      std::swap(u, v);
    }
  }
  return u;
}

// The portable integers allocate through operator new, whose failure throws
// std::bad_alloc, which the program catches: nothing to set up.
inline void set_big_allocation_failure(void (*)()) {}
inline constexpr bool kBigAllocationFailureCanBeForced = false;
inline void fail_big_allocation_after(std::size_t) {}

#endif

#endif  // MATCALC_RATIONAL_BIG_INTEGER_H_
