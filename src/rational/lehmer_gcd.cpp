#include "rational/lehmer_gcd.h"

#include <bit>
#include <cassert>
#include <utility>

namespace {

// The cofactors stay below this, so that a cofactor times a digit, plus a
// carry, fits in 63 bits.
constexpr std::int64_t kCofactorLimit = std::int64_t{1} << 31;

// Bits [shift, shift + 63) of the number.
std::uint64_t bits_at(const Digits& d, std::size_t shift) {
  std::uint64_t value = 0;
  for (std::size_t bit = 0; bit < 63;) {
    const std::size_t at = shift + bit;
    const std::size_t digit = at / 32;
    if (digit >= d.size()) break;
    const std::size_t offset = at % 32;
    const std::size_t taken = std::min<std::size_t>(32 - offset, 63 - bit);
    const std::uint64_t part =
        (std::uint64_t{d[digit]} >> offset) & ((std::uint64_t{1} << taken) - 1);
    value |= part << bit;
    bit += taken;
  }
  return value;
}

// a*u + b*v, which the caller knows to be a natural number.
Digits combine(std::int64_t a, const Digits& u, std::int64_t b, const Digits& v) {
  Digits out(u.size());
  std::int64_t carry = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    const std::int64_t vi = i < v.size() ? static_cast<std::int64_t>(v[i]) : 0;
    // Each product is below 2^63 - 2^32 in size and the two have opposite
    // signs, so the sum and the carry fit.
    const std::int64_t t = a * static_cast<std::int64_t>(u[i]) + b * vi + carry;
    out[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;  // arithmetic: floor(t / 2^32)
  }
  assert(carry == 0);
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

}  // namespace

bool lehmer_reduce(Digits& u, Digits& v) {
  assert(!v.empty() && u.size() >= v.size());
  bool changed = false;
  while (v.size() > 2 && u.size() < v.size() + 2) {
    // Knuth's Algorithm L on x and y, the leading 63 bits of u and the bits
    // of v at the same place. A quotient is taken only when both bounds,
    // (x + a)/(y + c) and (x + b)/(y + d), agree on it: then it is the
    // quotient of the whole numbers. The sums are done modulo 2^64; their
    // true values lie in [0, 2^63].
    const std::size_t length = 32 * u.size() - static_cast<std::size_t>(std::countl_zero(u.back()));
    const std::size_t shift = length - 63;
    std::uint64_t x = bits_at(u, shift);
    std::uint64_t y = bits_at(v, shift);
    std::int64_t a = 1, b = 0, c = 0, d = 1;
    for (;;) {
      const std::uint64_t yc = y + static_cast<std::uint64_t>(c);
      const std::uint64_t yd = y + static_cast<std::uint64_t>(d);
      if (yc == 0 || yd == 0) break;
      const std::uint64_t q = (x + static_cast<std::uint64_t>(a)) / yc;
      if (q != (x + static_cast<std::uint64_t>(b)) / yd ||
          q >= static_cast<std::uint64_t>(kCofactorLimit))
        break;
      const std::int64_t next_c = a - static_cast<std::int64_t>(q) * c;
      const std::int64_t next_d = b - static_cast<std::int64_t>(q) * d;
      if (next_c <= -kCofactorLimit || next_c >= kCofactorLimit || next_d <= -kCofactorLimit ||
          next_d >= kCofactorLimit)
        break;
      a = c;
      c = next_c;
      b = d;
      d = next_d;
      const std::uint64_t next_y = x - q * y;
      x = y;
      y = next_y;
    }
    if (b == 0) break;  // no quotient known: the caller divides
    Digits next_u = combine(a, u, b, v);
    Digits next_v = combine(c, u, d, v);
    u = std::move(next_u);
    v = std::move(next_v);
    changed = true;
    if (v.empty()) break;
  }
  return changed;
}
