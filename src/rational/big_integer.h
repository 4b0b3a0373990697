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

#else

#include <boost/multiprecision/cpp_int.hpp>

using BigInt = boost::multiprecision::cpp_int;

inline void divide_exactly(BigInt& q, const BigInt& a, const BigInt& b) { q = a / b; }

// The portable integers allocate through operator new, whose failure throws
// std::bad_alloc, which the program catches: nothing to set up.
inline void set_big_allocation_failure(void (*)()) {}
inline constexpr bool kBigAllocationFailureCanBeForced = false;
inline void fail_big_allocation_after(std::size_t) {}

#endif

#endif  // MATCALC_RATIONAL_BIG_INTEGER_H_
