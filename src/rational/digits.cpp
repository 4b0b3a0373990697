#include "rational/digits.h"

#include <algorithm>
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

bool less(const Digits& a, const Digits& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i];
  return false;
}

std::uint64_t word_of(const Digits& d) {
  std::uint64_t w = 0;
  for (std::size_t i = d.size(); i-- > 0;) w = (w << 32) | d[i];
  return w;
}

Digits digits_of(std::uint64_t w) {
  Digits d;
  for (; w != 0; w >>= 32) d.push_back(static_cast<std::uint32_t>(w));
  return d;
}

std::uint64_t word_gcd(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) return a | b;
  const int shift = std::countr_zero(a | b);
  a >>= std::countr_zero(a);
  while (b != 0) {
    b >>= std::countr_zero(b);
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << shift;
}

}  // namespace

Digits remainder(const Digits& u, const Digits& v) {
  assert(!v.empty() && v.back() != 0);
  if (less(u, v)) return u;
  const std::size_t n = v.size();
  if (n == 1) {
    std::uint64_t r = 0;
    for (std::size_t i = u.size(); i-- > 0;) r = ((r << 32) | u[i]) % v[0];
    return digits_of(r);
  }
  // Both shifted so that v's top digit has its high bit set: then each
  // estimated quotient digit is at most 2 too big.
  const int s = std::countl_zero(v.back());
  const auto shifted = [s](const Digits& d, std::size_t size) {
    Digits out(size, 0);
    for (std::size_t i = 0; i < d.size(); ++i) {
      const std::uint64_t w = std::uint64_t{d[i]} << s;
      out[i] |= static_cast<std::uint32_t>(w);
      if (i + 1 < size) out[i + 1] = static_cast<std::uint32_t>(w >> 32);
    }
    return out;
  };
  const Digits vn = shifted(v, n);
  Digits un = shifted(u, u.size() + 1);
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  for (std::size_t j = u.size() - n + 1; j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
    std::uint64_t qhat = top / vn[n - 1];
    std::uint64_t rhat = top % vn[n - 1];
    while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
      --qhat;
      rhat += vn[n - 1];
      if (rhat >= kBase) break;
    }
    // un[j..j+n] -= qhat * vn, adding vn back once where that went below 0.
    std::int64_t borrow = 0;
    std::int64_t t = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t p = qhat * vn[i];
      t = static_cast<std::int64_t>(un[i + j]) - borrow -
          static_cast<std::int64_t>(p & 0xFFFFFFFFu);
      un[i + j] = static_cast<std::uint32_t>(t);
      borrow = static_cast<std::int64_t>(p >> 32) - (t >> 32);
    }
    t = static_cast<std::int64_t>(un[j + n]) - borrow;
    un[j + n] = static_cast<std::uint32_t>(t);
    if (t < 0) {
      std::uint64_t carry = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = std::uint64_t{un[i + j]} + vn[i] + carry;
        un[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
      }
      un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
    }
  }
  Digits r(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t w = (std::uint64_t{un[i + 1]} << 32) | un[i];
    r[i] = static_cast<std::uint32_t>(w >> s);
  }
  while (!r.empty() && r.back() == 0) r.pop_back();
  return r;
}

Digits digits_gcd(Digits u, Digits v) {
  if (less(u, v)) std::swap(u, v);
  while (v.size() > 2) {
    if (!lehmer_reduce(u, v)) {
      Digits r = remainder(u, v);
      u = std::move(v);
      v = std::move(r);
    }
  }
  if (v.empty()) return u;
  const std::uint64_t w = word_of(v);
  return digits_of(word_gcd(w, word_of(remainder(u, v))));
}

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

std::string decimal_text(Digits d) {
  if (d.empty()) return "0";
  // Nine decimal digits at a time, the lowest first.
  constexpr std::uint32_t kChunk = 1000000000;
  std::vector<std::uint32_t> chunks;
  while (!d.empty()) {
    std::uint64_t r = 0;
    for (std::size_t i = d.size(); i-- > 0;) {
      const std::uint64_t w = (r << 32) | d[i];
      d[i] = static_cast<std::uint32_t>(w / kChunk);
      r = w % kChunk;
    }
    while (!d.empty() && d.back() == 0) d.pop_back();
    chunks.push_back(static_cast<std::uint32_t>(r));
  }
  std::string text = std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(chunks[i]);
    text.append(9 - part.size(), '0');
    text += part;
  }
  return text;
}
