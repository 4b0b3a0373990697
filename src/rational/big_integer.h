#ifndef MATCALC_RATIONAL_BIG_INTEGER_H_
#define MATCALC_RATIONAL_BIG_INTEGER_H_

// The one place that chooses the library behind integers of any size. Both
// choices speak the same Boost.Multiprecision interface, so no other file
// depends on which one is built: GMP where the platform has it (Linux), the
// portable, header-only cpp_int where it does not (the Windows executable).
// Only rational/integer.h includes this header: Integer keeps the value in
// place, so it needs its size. It also says what happens when the library
// cannot allocate.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

// x in decimal, "-" before a negative number.
inline std::string decimal_string(const BigInt& x) { return x.str(); }

// The natural number that text writes in decimal.
// REQUIRES: text is [0-9]+ without a leading zero.
inline BigInt natural_from_decimal(std::string_view text) {
  assert(!text.empty() && text.front() != '0');
  return BigInt(std::string(text));
}

// |x| modulo m.
// REQUIRES: m is not 0.
inline std::uint32_t magnitude_remainder(const BigInt& x, std::uint32_t m) {
  return static_cast<std::uint32_t>(mpz_tdiv_ui(x.backend().data(), m));
}

#else

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

#include "rational/digits.h"

using BigInt = boost::multiprecision::cpp_int;

inline void divide_exactly(BigInt& q, const BigInt& a, const BigInt& b) { q = a / b; }

// The magnitude's digits in base 2^32, read from cpp_int's limbs.
inline Digits digits_of(const BigInt& x) {
  using Limb = boost::multiprecision::limb_type;
  const auto& backend = x.backend();
  Digits d;
  d.reserve(backend.size() * sizeof(Limb) / 4);
  for (unsigned i = 0; i < backend.size(); ++i) {
    Limb limb = backend.limbs()[i];
    for (std::size_t k = 0; k < sizeof(Limb) / 4; ++k) {
      d.push_back(static_cast<std::uint32_t>(limb));
      if constexpr (sizeof(Limb) > 4) limb >>= 32;
    }
  }
  while (!d.empty() && d.back() == 0) d.pop_back();
  return d;
}

// The natural number of the digits.
inline BigInt from_digits(const Digits& d) {
  using Limb = boost::multiprecision::limb_type;
  constexpr std::size_t kPerLimb = sizeof(Limb) / 4;
  BigInt x;
  if (d.empty()) return x;
  const auto limbs = static_cast<unsigned>((d.size() + kPerLimb - 1) / kPerLimb);
  auto& backend = x.backend();
  backend.resize(limbs, limbs);
  for (unsigned i = 0; i < limbs; ++i) {
    Limb limb = 0;
    for (std::size_t k = kPerLimb; k-- > 0;) {
      const std::size_t at = i * kPerLimb + k;
      if constexpr (sizeof(Limb) > 4) limb <<= 32;
      if (at < d.size()) limb |= d[at];
    }
    backend.limbs()[i] = limb;
  }
  backend.normalize();
  return x;
}

// gcd(|a|, |b|). cpp_int's own gcd is binary, a subtraction and a shift of
// the whole numbers for every bit or two, which made it most of the time of
// an elimination; and its divisions use 128-bit words, which WebAssembly
// does not have. digits_gcd works on 32-bit digits throughout.
inline BigInt greatest_common_divisor(const BigInt& a, const BigInt& b) {
  if (a == 0) return boost::multiprecision::abs(b);
  if (b == 0) return boost::multiprecision::abs(a);
  return from_digits(digits_gcd(digits_of(a), digits_of(b)));
}

// x in decimal, "-" before a negative number. cpp_int's own conversion
// divides in 128-bit words, one division of the whole number for every few
// digits.
inline std::string decimal_string(const BigInt& x) {
  std::string text = decimal_text(digits_of(x));
  if (x < 0) text.insert(text.begin(), '-');
  return text;
}

// The length of text from which natural_from_decimal reads by halves.
// cpp_int's own reading multiplies the whole number by 10^19 for every 19
// digits: quadratic in the length, but on 64-bit limbs, and faster than the
// conversion by halves on 32-bit digits up to about 150,000 digits
// (measured on x86-64).
inline constexpr std::size_t kReadByHalvesFrom = 150000;

// The natural number that text writes in decimal.
// REQUIRES: text is [0-9]+ without a leading zero.
inline BigInt natural_from_decimal(std::string_view text) {
  assert(!text.empty() && text.front() != '0');
  if (text.size() < kReadByHalvesFrom) return BigInt(std::string(text));
  return from_digits(digits_from_decimal(text));
}

// |x| modulo m, by 32-bit digits: cpp_int's own divides in 128-bit words.
// REQUIRES: m is not 0.
inline std::uint32_t magnitude_remainder(const BigInt& x, std::uint32_t m) {
  const Digits d = digits_of(x);
  std::uint64_t r = 0;
  for (std::size_t k = d.size(); k-- > 0;) r = ((r << 32) | d[k]) % m;
  return static_cast<std::uint32_t>(r);
}

// The portable integers allocate through operator new, whose failure throws
// std::bad_alloc, which the program catches: nothing to set up.
inline void set_big_allocation_failure(void (*)()) {}
inline constexpr bool kBigAllocationFailureCanBeForced = false;
inline void fail_big_allocation_after(std::size_t) {}

#endif

#endif  // MATCALC_RATIONAL_BIG_INTEGER_H_
