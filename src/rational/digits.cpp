#include "rational/digits.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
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

// The two bases that the conversions between binary and decimal work in: a
// decimal digit of the conversions is nine decimal places.
constexpr std::uint64_t kBinary = std::uint64_t{1} << 32;
constexpr std::uint64_t kDecimal = 1000000000;
constexpr std::size_t kDecimalPlaces = 9;

void trim(Digits& d) {
  while (!d.empty() && d.back() == 0) d.pop_back();
}

Digits slice(const Digits& d, std::size_t from, std::size_t to) {
  from = std::min(from, d.size());
  to = std::min(to, d.size());
  Digits out(d.begin() + static_cast<std::ptrdiff_t>(from),
             d.begin() + static_cast<std::ptrdiff_t>(to));
  trim(out);
  return out;
}

// The functions below are positional arithmetic in base kBase, digits least
// significant first. kBase is at most 2^32, so that a digit product with
// its carry fits 64 bits.

// acc += x * kBase^shift.
template <std::uint64_t kBase>
void add_shifted(Digits& acc, const Digits& x, std::size_t shift) {
  if (x.empty()) return;
  if (acc.size() < shift + x.size()) acc.resize(shift + x.size(), 0);
  // A sum of two digits and a carry is below 2 * kBase: the carry is 0 or 1,
  // found without a division.
  std::uint64_t carry = 0;
  std::size_t at = shift;
  for (std::size_t i = 0; i < x.size(); ++i, ++at) {
    const std::uint64_t t = std::uint64_t{acc[at]} + x[i] + carry;
    carry = t >= kBase;
    acc[at] = static_cast<std::uint32_t>(t - carry * kBase);
  }
  for (; carry != 0; ++at) {
    if (at == acc.size()) acc.push_back(0);
    const std::uint64_t t = std::uint64_t{acc[at]} + carry;
    carry = t >= kBase;
    acc[at] = static_cast<std::uint32_t>(t - carry * kBase);
  }
}

// acc -= x, for an acc not below x.
template <std::uint64_t kBase>
void subtract(Digits& acc, const Digits& x) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < acc.size() && (i < x.size() || borrow != 0); ++i) {
    const std::uint64_t taken = (i < x.size() ? x[i] : 0) + borrow;
    borrow = acc[i] < taken;
    acc[i] = static_cast<std::uint32_t>(acc[i] + borrow * kBase - taken);
  }
  assert(borrow == 0);
  trim(acc);
}

template <std::uint64_t kBase>
Digits schoolbook_product(const Digits& a, const Digits& b) {
  if (a.empty() || b.empty()) return {};
  // How many rows of digit products a 64-bit column can take on top of a
  // digit before it must give its carry on: 1 in base 2^32, where every
  // product is carried at once, and 18 in base 10^9, where the division
  // that carries is then done once per 18 rows instead of for every product.
  constexpr std::uint64_t kRowsPerCarry = (UINT64_MAX - kBase) / ((kBase - 1) * (kBase - 1));
  if constexpr (kRowsPerCarry < 2) {
    Digits out(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.size(); ++j) {
        const std::uint64_t t = out[i + j] + std::uint64_t{a[i]} * b[j] + carry;
        out[i + j] = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
      }
      out[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    trim(out);
    return out;
  } else {
    std::vector<std::uint64_t> columns(a.size() + b.size(), 0);
    const auto carry_on = [&columns] {
      std::uint64_t carry = 0;
      for (std::uint64_t& column : columns) {
        const std::uint64_t t = column + carry;
        column = t % kBase;
        carry = t / kBase;
      }
      assert(carry == 0);
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (std::size_t j = 0; j < b.size(); ++j) columns[i + j] += std::uint64_t{a[i]} * b[j];
      if ((i + 1) % kRowsPerCarry == 0) carry_on();
    }
    carry_on();
    Digits out(columns.begin(), columns.end());
    trim(out);
    return out;
  }
}

// Karatsuba's method: three products of half the length instead of four.
// Each recursive call has a longer factor strictly shorter than this one's
// (which needs karatsuba_from >= 4: a sum of halves has up to half + 1
// digits).
template <std::uint64_t kBase>
Digits karatsuba_product(const Digits& a, const Digits& b, std::size_t karatsuba_from) {
  const Digits& longer = a.size() >= b.size() ? a : b;
  const Digits& shorter = a.size() >= b.size() ? b : a;
  const std::size_t n = shorter.size();
  if (n < karatsuba_from) return schoolbook_product<kBase>(shorter, longer);
  if (2 * n <= longer.size()) {
    // Halves of the longer factor would leave the shorter one all in the low
    // half; slices as long as the shorter one keep each product balanced.
    Digits out;
    for (std::size_t at = 0; at < longer.size(); at += n)
      add_shifted<kBase>(
          out, karatsuba_product<kBase>(slice(longer, at, at + n), shorter, karatsuba_from), at);
    return out;
  }
  const std::size_t m = (longer.size() + 1) / 2;
  const Digits a0 = slice(longer, 0, m);
  const Digits a1 = slice(longer, m, longer.size());
  const Digits b0 = slice(shorter, 0, m);
  const Digits b1 = slice(shorter, m, shorter.size());
  Digits low = karatsuba_product<kBase>(a0, b0, karatsuba_from);
  const Digits high = karatsuba_product<kBase>(a1, b1, karatsuba_from);
  Digits sum_a = a0;
  add_shifted<kBase>(sum_a, a1, 0);
  Digits sum_b = b0;
  add_shifted<kBase>(sum_b, b1, 0);
  Digits middle = karatsuba_product<kBase>(sum_a, sum_b, karatsuba_from);
  subtract<kBase>(middle, low);
  subtract<kBase>(middle, high);
  add_shifted<kBase>(low, middle, m);
  add_shifted<kBase>(low, high, 2 * m);
  return low;
}

// The number with the base-kFrom digits d[begin, end), in base kTo, one
// digit at a time: quadratic, and the fastest way for a few digits.
template <std::uint64_t kFrom, std::uint64_t kTo>
Digits convert_by_digits(const Digits& d, std::size_t begin, std::size_t end) {
  static_assert(kFrom <= kBinary && kTo <= kBinary && kFrom < UINT64_MAX / kTo);
  Digits out;
  for (std::size_t i = end; i-- > begin;) {
    std::uint64_t carry = d[i];
    for (std::uint32_t& digit : out) {
      const std::uint64_t t = digit * kFrom + carry;
      digit = static_cast<std::uint32_t>(t % kTo);
      carry = t / kTo;
    }
    for (; carry != 0; carry /= kTo) out.push_back(static_cast<std::uint32_t>(carry % kTo));
  }
  return out;
}

// kFrom^(2^k) in base kTo, for every k with 2^k below the length.
template <std::uint64_t kFrom, std::uint64_t kTo>
std::vector<Digits> place_values(std::size_t length, std::size_t karatsuba_from) {
  std::vector<Digits> powers;
  Digits base;
  for (std::uint64_t v = kFrom; v != 0; v /= kTo)
    base.push_back(static_cast<std::uint32_t>(v % kTo));
  powers.push_back(std::move(base));
  for (std::size_t k = 1; (std::size_t{1} << k) < length; ++k)
    powers.push_back(karatsuba_product<kTo>(powers.back(), powers.back(), karatsuba_from));
  return powers;
}

// The same number as convert_by_digits, as high * kFrom^(2^k) + low, where
// the low part has the largest power of two of digits below the length:
// every part of one size then has the same place value, computed once for
// the whole conversion, and the products are as fast as Karatsuba's method.
template <std::uint64_t kFrom, std::uint64_t kTo>
Digits convert_by_halves(const Digits& d, std::size_t begin, std::size_t end,
                         const std::vector<Digits>& powers, const DigitCutoffs& cutoffs) {
  const std::size_t length = end - begin;
  if (length < cutoffs.split_from) return convert_by_digits<kFrom, kTo>(d, begin, end);
  std::size_t k = 0;
  while ((std::size_t{2} << k) < length) ++k;
  const std::size_t low_length = std::size_t{1} << k;
  Digits out = karatsuba_product<kTo>(
      convert_by_halves<kFrom, kTo>(d, begin + low_length, end, powers, cutoffs), powers[k],
      cutoffs.karatsuba_from);
  add_shifted<kTo>(out,
                   convert_by_halves<kFrom, kTo>(d, begin, begin + low_length, powers, cutoffs), 0);
  return out;
}

template <std::uint64_t kFrom, std::uint64_t kTo>
Digits convert(const Digits& d, const DigitCutoffs& cutoffs) {
  assert(cutoffs.karatsuba_from >= 4 && cutoffs.split_from >= 2);
  if (d.size() < cutoffs.split_from) return convert_by_digits<kFrom, kTo>(d, 0, d.size());
  const std::vector<Digits> powers = place_values<kFrom, kTo>(d.size(), cutoffs.karatsuba_from);
  return convert_by_halves<kFrom, kTo>(d, 0, d.size(), powers, cutoffs);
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

Digits digits_product(const Digits& a, const Digits& b, DigitCutoffs cutoffs) {
  assert(cutoffs.karatsuba_from >= 4);
  return karatsuba_product<kBinary>(a, b, cutoffs.karatsuba_from);
}

std::string decimal_text(const Digits& d, DigitCutoffs cutoffs) {
  const Digits decimal = convert<kBinary, kDecimal>(d, cutoffs);
  if (decimal.empty()) return "0";
  std::string text = std::to_string(decimal.back());
  text.reserve(text.size() + (decimal.size() - 1) * kDecimalPlaces);
  for (std::size_t i = decimal.size() - 1; i-- > 0;) {
    char places[kDecimalPlaces];
    char* const end = std::to_chars(places, places + kDecimalPlaces, decimal[i]).ptr;
    const auto written = static_cast<std::size_t>(end - places);
    text.append(kDecimalPlaces - written, '0');
    text.append(places, written);
  }
  return text;
}

Digits digits_from_decimal(std::string_view text, DigitCutoffs cutoffs) {
  assert(text.find_first_not_of("0123456789") == std::string_view::npos);
  Digits decimal((text.size() + kDecimalPlaces - 1) / kDecimalPlaces);
  for (std::size_t i = 0; i < decimal.size(); ++i) {
    const std::size_t end = text.size() - i * kDecimalPlaces;
    const std::size_t begin = end > kDecimalPlaces ? end - kDecimalPlaces : 0;
    std::uint32_t value = 0;
    for (std::size_t at = begin; at < end; ++at)
      value = value * 10 + static_cast<std::uint32_t>(text[at] - '0');
    decimal[i] = value;
  }
  trim(decimal);
  return convert<kDecimal, kBinary>(decimal, cutoffs);
}
