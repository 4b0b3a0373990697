#include "rational/integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rational/digits.h"

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

Integer parse(const std::string& text) { return Integer::from_decimal(text); }

// prefix + s, built by appending: g++ 12 at -O3 falsely warns (-Wrestrict)
// on operator+ with a literal on the left.
std::string prefixed(const char* prefix, const std::string& s) {
  std::string out(prefix);
  out += s;
  return out;
}

const Integer k2To63 = parse("9223372036854775808");
const Integer k2To64 = parse("18446744073709551616");
const Integer k2To127 = parse("170141183460469231731687303715884105728");

TEST(IntegerTest, ArithmeticAroundTheWordLimitsIsExact) {
  struct Case {
    const char* name;
    Integer result;
    const char* expected;
  };
  const Case cases[] = {
      {"2^31-1 + 1", Integer(2147483647) + 1, "2147483648"},
      {"-2^31 - 1", Integer(-2147483648LL) - 1, "-2147483649"},
      {"-(-2^31)", -Integer(-2147483648LL), "2147483648"},
      {"2^16 * 2^16", Integer(65536) * 65536, "4294967296"},
      {"(2^32-1)(2^32+1)", Integer(4294967295LL) * 4294967297LL, "18446744073709551615"},
      {"2^63-1 + 1", Integer(kInt64Max) + 1, "9223372036854775808"},
      {"-(2^63-1) - 1", Integer(-kInt64Max) - 1, "-9223372036854775808"},
      {"-(-2^63)", -Integer(kInt64Min), "9223372036854775808"},
      {"-2^63 * -1", Integer(kInt64Min) * -1, "9223372036854775808"},
      {"2^63 - 1", k2To63 - 1, "9223372036854775807"},
      {"-2^63 + 1", Integer(kInt64Min) + 1, "-9223372036854775807"},
      {"2^64 - 2^64", k2To64 - k2To64, "0"},
      {"2^32 * 2^32", Integer(4294967296LL) * 4294967296LL, "18446744073709551616"},
      {"2^64 * 2^63", k2To64 * k2To63, "170141183460469231731687303715884105728"},
      {"2^127 - 1", k2To127 - 1, "170141183460469231731687303715884105727"},
      {"(2^127-1)(2^127+1)", (k2To127 - 1) * (k2To127 + 1),
       "28948022309329048855892746252171976963317496166410141009864396001978282409983"},
      {"gcd(2^127, 3*2^64)", gcd(k2To127, k2To64 * 3), "18446744073709551616"},
      {"gcd(-2^63, 2^62)", gcd(Integer(kInt64Min), Integer(4611686018427387904LL)),
       "4611686018427387904"},
      {"gcd(2^127-1, 2^64)", gcd(k2To127 - 1, k2To64), "1"},
      {"gcd(0, -5)", gcd(Integer(0), -5), "5"},
      {"gcd(-2^63, 0)", gcd(Integer(kInt64Min), 0), "9223372036854775808"},
      {"2^127 / -2^63", divide_exact(k2To127, -k2To63), "-18446744073709551616"},
      {"-2^63 / -1", divide_exact(Integer(kInt64Min), -1), "9223372036854775808"},
      {"-2^63 / 2", divide_exact(Integer(kInt64Min), 2), "-4611686018427387904"},
      {"2^64 / 2^64", divide_exact(k2To64, k2To64), "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_string(c.result), c.expected) << c.name;
    // A value has one representation: equal to the same number read from text.
    EXPECT_TRUE(c.result == parse(c.expected)) << c.name;
  }
}

TEST(IntegerTest, SignAndParityOnBothSidesOfTheWordLimit) {
  struct Case {
    Integer value;
    int sign;
    bool even;
  };
  const Case cases[] = {
      {0, 0, true},          {-7, -1, false},         {kInt64Max, 1, false},
      {kInt64Min, -1, true}, {k2To127 + 1, 1, false}, {-k2To127, -1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(c.value), c.sign) << to_string(c.value);
    EXPECT_EQ(is_even(c.value), c.even) << to_string(c.value);
    EXPECT_EQ(is_zero(c.value), c.sign == 0) << to_string(c.value);
  }
}

TEST(IntegerTest, ReadsAndWritesDecimalsOfAnyLength) {
  const std::string hundred = prefixed("1234567890", std::string(90, '7'));
  struct Case {
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"+007", "7"},
      {std::string(100, '0') + "1", "1"},
      {prefixed("-", std::string(30, '0')) + "42", "-42"},
      {"9223372036854775807", "9223372036854775807"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"0009223372036854775808", "9223372036854775808"},
      {hundred, hundred},
      {prefixed("-", hundred), prefixed("-", hundred)},
      {prefixed("+", hundred), hundred},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_string(parse(c.text)), c.written) << c.text;
  }
}

TEST(IntegerTest, HundredThousandDigitsSurviveArithmetic) {
  const std::string nines(100000, '9');
  const Integer big = parse(nines);
  EXPECT_EQ(to_string(big + 1), prefixed("1", std::string(100000, '0')));
  EXPECT_EQ(to_string(divide_exact(big * big, big)), nines);
  EXPECT_EQ(to_string(gcd(big, big * 7)), nines);
}

// The decimal text of x, read digit by digit modulo m: a residue found
// without the library's conversions.
std::uint32_t residue_of_text(const std::string& digits, std::uint32_t m) {
  std::uint64_t r = 0;
  for (char c : digits) r = (r * 10 + static_cast<std::uint64_t>(c - '0')) % m;
  return static_cast<std::uint32_t>(r);
}

// Long numbers, with a sign and leading zeros, at lengths around the sizes
// where the portable conversions split the number and where the portable
// reading turns to the conversion by halves (150,000 digits): the value read has the
// residues of the text, and is written back as the text without its zeros.
// The same expectations hold in both builds, so the portable integers are
// held to what GMP reads.
TEST(IntegerTest, LongDecimalsReadTheirOwnValueAndWriteItBack) {
  struct Case {
    std::size_t length;
    const char* prefix;
    std::size_t zeros_inside;  // a run of zeros in the middle of the digits
  };
  const Case cases[] = {
      {19, "", 0},      {20, "-", 0},         {287, "+000", 0}, {288, "-", 100},
      {289, "", 200},   {577, "-00", 0},      {5000, "", 2304}, {5000, "-", 0},
      {100001, "+", 0}, {100001, "-", 50000}, {150000, "-", 0}, {150001, "+0", 70000},
  };
  std::mt19937_64 random(20270104);
  for (const Case& c : cases) {
    std::string digits(1, static_cast<char>('1' + random() % 9));
    while (digits.size() < c.length) digits += static_cast<char>('0' + random() % 10);
    const std::size_t middle = c.length / 2 - c.zeros_inside / 2;
    digits.replace(middle, c.zeros_inside, c.zeros_inside, '0');
    const bool negative = c.prefix[0] == '-';
    const Integer x = parse(prefixed(c.prefix, digits));
    const std::string label = std::to_string(c.length) + " digits after \"" + c.prefix + "\"";
    EXPECT_EQ(to_string(x), negative ? prefixed("-", digits) : digits) << label;
    EXPECT_EQ(sign(x), negative ? -1 : 1) << label;
    for (const std::uint32_t m : {4294967291u, 1000000007u, 998244353u}) {
      const std::uint32_t r = residue_of_text(digits, m);
      EXPECT_EQ(word_residue(x, m), negative && r != 0 ? m - r : r) << label << " mod " << m;
    }
  }
}

// 10^k built by products, against the text 1 and k zeros, where k crosses
// the sizes of the conversions' parts: the zeros fill whole parts.
TEST(IntegerTest, PowersOfTenAgreeWithTheirText) {
  Integer power(1);
  std::size_t k = 0;
  for (const std::size_t target : {18u, 19u, 287u, 288u, 289u, 576u, 577u, 9216u, 20000u}) {
    for (; k < target; ++k) power = power * 10;
    const std::string text = prefixed("1", std::string(k, '0'));
    EXPECT_EQ(to_string(power), text) << "10^" << k;
    EXPECT_EQ(parse(text), power) << "10^" << k;
    EXPECT_EQ(to_string(-power), prefixed("-", text)) << "-10^" << k;
    EXPECT_EQ(parse(prefixed("-", text)), -power) << "-10^" << k;
    EXPECT_EQ(to_string(power - 1), std::string(k, '9')) << "10^" << k << " - 1";
    EXPECT_EQ(parse(std::string(k, '9')), power - 1) << "10^" << k << " - 1";
  }
}

// The bound must hold the real length, and stay close to it: a bound a few
// positions short of the real one must fail here, on the smallest values.
TEST(IntegerTest, DecimalLengthBoundHoldsTheRealLengthClosely) {
  std::vector<std::string> magnitudes;
  for (const std::size_t k : {1, 2, 18, 19, 20, 38, 39, 40, 100, 301, 302, 1000, 1001, 5000}) {
    magnitudes.push_back(std::string(1, '1').append(k, '0'));  // 10^k
    magnitudes.push_back(std::string(k, '9'));                 // 10^k - 1
  }
  Integer power = 1;
  for (int k = 1; k <= 4100; ++k) {
    power = power * 2;
    if (k % 64 <= 1 || k % 1000 == 0) {
      magnitudes.push_back(to_string(power));      // 2^k
      magnitudes.push_back(to_string(power - 1));  // 2^k - 1
    }
  }
  for (const std::string& magnitude : magnitudes) {
    for (const std::string& text : {magnitude, std::string("-").append(magnitude)}) {
      const std::size_t bound = decimal_length_bound(parse(text));
      EXPECT_GE(bound, text.size()) << text;
      // A machine word's bound is the longest word; past it, 0.302 per bit
      // against log10(2) gives at most one position per thousand bits too
      // many, and one for the sign of a positive value.
      if (magnitude.size() > 19) {
        EXPECT_LE(bound, text.size() + 3 + text.size() / 300) << text;
      }
    }
  }
}

// The bound as a function of the bit count, up to sizes that no 32-bit
// size_t can hold in its intermediate products: a 4.4-million-digit value
// has 14.7 million bits, and bits * 302 passes 2^32 there.
TEST(IntegerTest, DecimalLengthBoundForBitsDoesNotWrap) {
  const std::uint64_t bit_counts[] = {
      1, 2, 63, 64, 65, 1000, 14221312, 14700000, 14221313, 1ULL << 32, 10000000000ULL, 1ULL << 40};
  for (const std::uint64_t bits : bit_counts) {
    // 2^bits - 1 has floor(bits * log10(2)) + 1 digits; one more for the sign.
    const auto longest = static_cast<std::uint64_t>(
                             std::floor(static_cast<long double>(bits) * 0.30102999566398119521L)) +
                         2;
    const std::uint64_t bound = Integer::decimal_length_bound_for_bits(bits);
    EXPECT_GE(bound, longest) << bits;
    EXPECT_LE(bound, longest + 1 + bits / 1000) << bits;
  }
}

// 2^k has floor(k * log10(2)) + 1 digits, and so has 2^k - 1 (no power of
// two is a power of ten). Built by squaring, and measured by that count, so
// that the test needs no decimal conversion of millions of digits.
TEST(IntegerTest, DecimalLengthBoundHoldsForMillionsOfDigits) {
  // 2^24 bits: past the point where bits * 302 wraps in 32 bits.
  const std::uint64_t k = 1 << 24;
  Integer x = 2;
  for (int i = 0; i < 24; ++i) x = x * x;  // 2^(2^24): 5,050,446 digits
  const std::size_t digits = 5050446;
  ASSERT_EQ(static_cast<std::size_t>(std::floor(k * 0.30102999566398119521L)) + 1, digits);
  for (const Integer& value : {x, x - 1, -x, 1 - x}) {
    const std::size_t length = digits + (sign(value) < 0);
    const std::size_t bound = decimal_length_bound(value);
    EXPECT_GE(bound, length);
    EXPECT_LE(bound, length + 3 + length / 300);
  }
}

TEST(IntegerTest, FloorDivisionRoundsDownOnBothSidesOfTheWordLimit) {
  struct Case {
    const char* a;
    const char* b;
    const char* floor;
    const char* remainder;
  };
  const Case cases[] = {
      {"7", "2", "3", "1"},
      {"-7", "2", "-4", "1"},
      {"7", "-2", "-4", "-1"},
      {"-7", "-2", "3", "-1"},
      {"-8", "2", "-4", "0"},
      {"0", "-5", "0", "0"},
      {"9223372036854775807", "-1", "-9223372036854775807", "0"},
      {"-9223372036854775808", "3", "-3074457345618258603", "1"},
      {"100000000000000000000000000001", "-10", "-10000000000000000000000000001", "-9"},
      {"-100000000000000000000000000000", "100000000000000000000000000000", "-1", "0"},
      {"-100000000000000000000000000001", "100000000000000000000000000000", "-2",
       "99999999999999999999999999999"},
      {"-1", "100000000000000000000000000000", "-1", "99999999999999999999999999999"},
      {"5", "-100000000000000000000000000000", "-1", "-99999999999999999999999999995"},
  };
  for (const Case& c : cases) {
    const Integer a = Integer::from_decimal(c.a), b = Integer::from_decimal(c.b);
    EXPECT_EQ(to_string(divide_floor(a, b)), c.floor) << c.a << " / " << c.b;
    EXPECT_EQ(to_string(floor_remainder(a, b)), c.remainder) << c.a << " mod " << c.b;
  }
}

TEST(IntegerTest, BitLengthOfBothSigns) {
  struct Case {
    const char* x;
    std::size_t bits;
  };
  const Case cases[] = {
      {"0", 0},
      {"1", 1},
      {"-5", 3},
      {"9223372036854775807", 63},
      {"-9223372036854775808", 64},
      {"18446744073709551616", 65},
      {"-340282366920938463463374607431768211455", 128},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bit_length(Integer::from_decimal(c.x)), c.bits) << c.x;
  }
}

}  // namespace

namespace {

// Euclid's algorithm on Integer's own division: a reference for gcd that
// shares none of its code.
Integer euclid(Integer a, Integer b) {
  while (!is_zero(b)) {
    Integer r = a - divide_floor(a, b) * b;
    a = b;
    b = r;
  }
  return sign(a) < 0 ? -a : a;
}

// Pseudo-random numbers of `digits` decimal digits.
Integer random_integer(std::mt19937_64& random, std::size_t digits) {
  std::string text(1, static_cast<char>('1' + random() % 9));
  while (text.size() < digits) text += static_cast<char>('0' + random() % 10);
  return parse(random() % 2 == 0 ? text : prefixed("-", text));
}

// The residue modulo a word is the floor remainder of Integer's own
// division, on both sides of zero and of the word limit.
TEST(IntegerTest, ResidueModuloAWordIsTheFloorRemainder) {
  std::mt19937_64 random(18);
  const std::uint32_t moduli[] = {1, 2, 7, 2147483647, 4294967291u, 4294967295u};
  std::vector<Integer> values = {parse("0"), parse("-1"), parse("9223372036854775807"),
                                 parse("-9223372036854775808"), parse("18446744073709551616")};
  for (const std::size_t digits : {1, 19, 20, 40, 300}) {
    for (int k = 0; k < 4; ++k) values.push_back(random_integer(random, digits));
  }
  for (const Integer& x : values) {
    for (const std::uint32_t m : moduli) {
      const Integer expected = floor_remainder(x, Integer(static_cast<std::int64_t>(m)));
      EXPECT_EQ(Integer(static_cast<std::int64_t>(word_residue(x, m))), expected)
          << to_string(x) << " mod " << m;
    }
  }
}

TEST(IntegerTest, GcdOfBigNumbersAgreesWithEuclid) {
  struct Case {
    const char* name;
    Integer a;
    Integer b;
  };
  // Consecutive Fibonacci numbers take the most steps, each of quotient 1.
  Integer f0(0), f1(1);
  for (int i = 0; i < 700; ++i) {
    Integer next = f0 + f1;
    f0 = f1;
    f1 = next;
  }
  const Integer big = parse("123456789012345678901234567890123456789012345678901234567890");
  std::vector<Case> cases = {
      {"Fibonacci 700 and 699", f1, f0},
      {"Fibonacci 700 and 699 squared", f1 * f1, f0 * f0},
      {"a number and itself", big, big},
      {"a number and its multiple", big * 977, big},
      {"a number and one more", big + 1, big},
      {"2^127 and 2^64", k2To127, k2To64},
      {"2^127 and 2^127 - 1", k2To127, k2To127 - 1},
      {"2^127 * 3 and 2^64 * 9", k2To127 * 3, k2To64 * 9},
      {"a big and a small one", big * big, Integer(6)},
      {"far apart in size", big * big * big * big + 12345, big + 7},
  };
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 300; ++i) {
    const Integer common = random_integer(random, 1 + random() % 60);
    cases.push_back({"random with a common factor",
                     common * random_integer(random, 1 + random() % 80),
                     common * random_integer(random, 1 + random() % 80)});
    cases.push_back({"random", random_integer(random, 1 + random() % 150),
                     random_integer(random, 1 + random() % 150)});
  }
  for (const Case& c : cases) {
    const Integer expected = euclid(c.a, c.b);
    EXPECT_EQ(to_string(gcd(c.a, c.b)), to_string(expected))
        << c.name << ": " << to_string(c.a) << ", " << to_string(c.b);
    EXPECT_EQ(to_string(gcd(c.b, c.a)), to_string(expected)) << c.name << ", swapped";
  }
}

Integer from_digits(const Digits& d) {
  Integer value(0);
  for (std::size_t i = d.size(); i-- > 0;) value = value * Integer(4294967296LL) + Integer(d[i]);
  return value;
}

// A pass keeps the gcd and leaves later remainders, in order; a pass that
// cannot tell a quotient changes nothing.
TEST(DigitsTest, ReducesKeepingTheGcdAndLeavesLaterRemainders) {
  struct Case {
    const char* name;
    Digits u;
    Digits v;
    bool changes;
  };
  const Case cases[] = {
      {"three digits",
       {0x12345678u, 0x9ABCDEF0u, 0x87654321u},
       {0x0FEDCBA9u, 0x13579BDFu, 0x2468ACE0u},
       true},
      {"many digits",
       {9, 8, 7, 6, 5, 4, 3, 2, 0xF0000000u},
       {1, 2, 3, 4, 5, 6, 7, 8, 0x90000000u},
       true},
      // u far longer than v: a division is needed first.
      {"far apart", {1, 2, 3, 4, 5}, {7, 8, 9}, false},
      // v of two digits: left to a word gcd.
      {"v within a word", {1, 2, 3}, {1, 2}, false},
      // Equal numbers, and 2^95 + 5 and 2^94 + 3: the leading bits cannot
      // confirm the first quotient.
      {"equal", {7, 7, 7}, {7, 7, 7}, false},
      {"close to twice", {5, 0, 0x80000000u}, {3, 0, 0x40000000u}, false},
  };
  for (const Case& c : cases) {
    Digits u = c.u;
    Digits v = c.v;
    EXPECT_EQ(lehmer_reduce(u, v), c.changes) << c.name;
    EXPECT_EQ(to_string(gcd(from_digits(u), from_digits(v))),
              to_string(gcd(from_digits(c.u), from_digits(c.v))))
        << c.name;
    EXPECT_TRUE(u.empty() || u.back() != 0) << c.name;
    EXPECT_TRUE(v.empty() || v.back() != 0) << c.name;
    if (!c.changes) {
      EXPECT_EQ(u, c.u) << c.name;
      EXPECT_EQ(v, c.v) << c.name;
    } else {
      EXPECT_LT(sign(from_digits(u) - from_digits(c.u)), 0) << c.name;
      EXPECT_GE(sign(from_digits(u) - from_digits(v)), 0) << c.name;
    }
  }
}

// Random pairs, many with a common factor: the gcd and the remainder on
// digits are right, and every pass keeps the gcd.
TEST(DigitsTest, GcdAndRemainderOfRandomPairs) {
  std::mt19937_64 random(1215);
  const auto digits_of = [](Integer x) {
    Digits d;
    const Integer base(4294967296LL);
    while (!is_zero(x)) {
      const Integer high = divide_floor(x, base);
      d.push_back(static_cast<std::uint32_t>(*to_word(x - high * base)));
      x = high;
    }
    return d;
  };
  int changed = 0;
  for (int i = 0; i < 400; ++i) {
    const std::size_t length = 30 + random() % 150;
    Integer a = random_integer(random, length);
    Integer b = random_integer(random, length - random() % 25);
    if (i % 2 == 0) {
      const Integer common = random_integer(random, 1 + random() % 40);
      a = a * common;
      b = b * common;
    }
    if (sign(a) < 0) a = -a;
    if (sign(b) < 0) b = -b;
    if (sign(a - b) < 0) std::swap(a, b);
    Digits u = digits_of(a);
    Digits v = digits_of(b);
    const std::string label = to_string(a) + ", " + to_string(b);
    EXPECT_EQ(to_string(from_digits(digits_gcd(u, v))), to_string(gcd(a, b))) << label;
    EXPECT_EQ(to_string(from_digits(remainder(u, v))), to_string(a - divide_floor(a, b) * b))
        << label;
    EXPECT_EQ(to_string(from_digits(remainder(v, u))), to_string(b)) << label;
    EXPECT_EQ(decimal_text(u), to_string(a)) << label;
    if (lehmer_reduce(u, v)) ++changed;
    EXPECT_EQ(to_string(gcd(from_digits(u), from_digits(v))), to_string(gcd(a, b))) << label;
    EXPECT_GE(sign(from_digits(u) - from_digits(v)), 0) << label;
    EXPECT_TRUE(u.empty() || u.back() != 0) << label;
    EXPECT_TRUE(v.empty() || v.back() != 0) << label;
  }
  EXPECT_GT(changed, 100);  // the pairs close enough in size were reduced
}

// Divisors of one and two digits, the top bit set or not, and a quotient
// digit that the estimate gets wrong: the cases where long division slips.
TEST(DigitsTest, RemainderAndGcdAtTheEdges) {
  struct Case {
    const char* name;
    Digits u;
    Digits v;
  };
  const Case cases[] = {
      {"one digit", {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {7}},
      {"two digits, top bit set", {1, 2, 3, 4}, {0xFFFFFFFFu, 0x80000000u}},
      {"two digits, small top", {0, 0, 0, 1}, {1, 1}},
      {"estimate too big", {0, 0, 0x80000000u, 0x7FFFFFFFu}, {1, 0, 0x80000000u}},
      {"u below v", {5, 6}, {1, 2, 3}},
      {"equal", {9, 8, 7}, {9, 8, 7}},
      {"u a multiple of v", {0, 0, 0, 6}, {0, 0, 3}},
      {"gcd of a word and a long number",
       {0x12345678u, 0x9ABCDEF0u, 0x11111111u, 0x22222222u},
       {0xF0F0F0F0u, 0x0F0F0F0Fu}},
  };
  for (const Case& c : cases) {
    const Integer a = from_digits(c.u);
    const Integer b = from_digits(c.v);
    EXPECT_EQ(to_string(from_digits(remainder(c.u, c.v))), to_string(a - divide_floor(a, b) * b))
        << c.name;
    EXPECT_EQ(to_string(from_digits(digits_gcd(c.u, c.v))), to_string(euclid(a, b))) << c.name;
    EXPECT_EQ(to_string(from_digits(digits_gcd(c.v, c.u))), to_string(euclid(a, b))) << c.name;
  }
}

TEST(DigitsTest, DecimalTextKeepsTheZerosInsideAChunk) {
  struct Case {
    Digits digits;
    const char* text;
  };
  const Case cases[] = {
      {{}, "0"},
      {{1}, "1"},
      {{999999999}, "999999999"},
      {{1000000000}, "1000000000"},
      {{0, 1}, "4294967296"},
      {{0, 0, 1}, "18446744073709551616"},
      // 10^18 + 1: a chunk of zeros between two ones.
      {{0xA7640001u, 0x0DE0B6B3u}, "1000000000000000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(decimal_text(c.digits), c.text) << c.text;
}

// The cutoffs that send every number of more than a few digits through
// Karatsuba's method and the conversions by halves, and those that send
// every number through the quadratic ways.
constexpr DigitCutoffs kSplitEverything{4, 2};
constexpr DigitCutoffs kSplitNothing{std::numeric_limits<std::size_t>::max(),
                                     std::numeric_limits<std::size_t>::max()};

Digits random_digits(std::mt19937_64& random, std::size_t size) {
  Digits d(size);
  for (std::uint32_t& digit : d) digit = static_cast<std::uint32_t>(random());
  if (!d.empty() && d.back() == 0) d.back() = 1;
  return d;
}

// Factors where Karatsuba's method changes its course: around the cutoff, a
// shorter factor of half the longer one or just over it (slices or halves),
// a half that is all zeros, and digits all 2^32 - 1, whose half sums carry.
TEST(DigitsTest, KaratsubaProductAgreesWithTheSchoolbookOne) {
  struct Case {
    std::string name;
    Digits a;
    Digits b;
  };
  const Digits all_ones(9, 0xFFFFFFFFu);
  std::vector<Case> cases = {
      {"zero", {}, {1, 2, 3, 4, 5}},
      {"all ones", all_ones, all_ones},
      {"all ones of uneven lengths", all_ones, Digits(5, 0xFFFFFFFFu)},
      {"powers of the base", {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
      {"low halves zero", {0, 0, 0, 0, 0, 0, 0, 0, 3}, all_ones},
      {"zeros inside", {1, 0, 0, 0, 0, 0, 0, 2}, {3, 0, 0, 0, 0, 4}},
  };
  std::mt19937_64 random(1215);
  for (std::size_t n = 1; n <= 70; ++n) {
    for (const std::size_t m : {std::size_t{1}, n / 2, n / 2 + 1, n - 1, n, 2 * n, 2 * n + 1}) {
      cases.push_back({"random", random_digits(random, n), random_digits(random, m)});
    }
  }
  for (const Case& c : cases) {
    const std::string label =
        c.name + ", " + std::to_string(c.a.size()) + " by " + std::to_string(c.b.size());
    const Digits schoolbook = digits_product(c.a, c.b, kSplitNothing);
    EXPECT_EQ(from_digits(schoolbook), from_digits(c.a) * from_digits(c.b)) << label;
    EXPECT_TRUE(schoolbook.empty() || schoolbook.back() != 0) << label;
    EXPECT_EQ(digits_product(c.a, c.b, kSplitEverything), schoolbook) << label;
    EXPECT_EQ(digits_product(c.b, c.a, kSplitEverything), schoolbook) << label;
    EXPECT_EQ(digits_product(c.a, c.b, {5, 2}), schoolbook) << label;
    EXPECT_EQ(digits_product(c.a, c.b), schoolbook) << label;
  }
}

// Texts where the conversions by halves change their course: empty, zero,
// leading zeros, lengths just at and around the sizes of the parts (a part
// is 9 decimal places times a power of two), powers of ten, whose low parts
// are all zeros, runs of nines (every digit in base 10^9 the largest, for
// the largest carries), and runs of zeros inside a part. Both ways
// agree with the conversion digit by digit, at several cutoffs.
TEST(DigitsTest, DecimalConversionByHalvesAgreesWithTheDigitByDigitOne) {
  std::vector<std::string> texts = {"",          "0",         "000", "7", "0000000000000000000042",
                                    "999999999", "1000000000"};
  for (const std::size_t k : {17u, 18u, 19u, 35u, 36u, 37u, 287u, 288u, 289u, 300u, 1000u}) {
    texts.push_back(prefixed("1", std::string(k, '0')));
    texts.push_back(std::string(k, '9'));
    texts.push_back(prefixed("1", std::string(k, '0')) + "1");
  }
  std::mt19937_64 random(20270104);
  for (int i = 0; i < 60; ++i) {
    std::string text;
    const std::size_t length = 1 + random() % 800;
    while (text.size() < length) text += static_cast<char>('0' + random() % 10);
    if (i % 3 == 0) text.insert(random() % length, std::string(9 + random() % 80, '0'));
    texts.push_back(text);
  }
  // Products of 40 or 100 digits by the schoolbook method in base 10^9
  // carry once per 18 rows, the most that 64 bits hold.
  const DigitCutoffs cutoffs[] = {kSplitEverything, {4, 3}, {6, 5}, {40, 2}, {100, 2}, {}};
  for (const std::string& text : texts) {
    const std::size_t first = text.find_first_not_of('0');
    const std::string written = first == std::string::npos ? "0" : text.substr(first);
    const Digits reference = digits_from_decimal(text, kSplitNothing);
    EXPECT_EQ(to_string(from_digits(reference)), written) << text;
    EXPECT_EQ(decimal_text(reference, kSplitNothing), written) << text;
    for (const DigitCutoffs& c : cutoffs) {
      EXPECT_EQ(digits_from_decimal(text, c), reference) << text;
      EXPECT_EQ(decimal_text(reference, c), written) << text;
    }
  }
}

// Numbers given by their 2^32-digits, whose low parts are all zeros or all
// ones: the decimal text by halves is that of the number.
TEST(DigitsTest, DecimalTextByHalvesOfPowersOfTheBase) {
  std::vector<Digits> numbers;
  for (const std::size_t size : {2u, 3u, 4u, 5u, 8u, 9u, 16u, 17u, 33u, 64u, 65u}) {
    Digits power(size, 0);
    power.back() = 1;
    numbers.push_back(power);
    numbers.push_back(Digits(size, 0xFFFFFFFFu));
    Digits hole(size, 0);
    hole.front() = 1;
    hole.back() = 0x80000000u;
    numbers.push_back(hole);
  }
  for (const Digits& d : numbers) {
    const std::string expected = to_string(from_digits(d));
    const std::string label = std::to_string(d.size()) + " digits, top " + std::to_string(d.back());
    EXPECT_EQ(decimal_text(d, kSplitNothing), expected) << label;
    EXPECT_EQ(decimal_text(d, kSplitEverything), expected) << label;
    EXPECT_EQ(decimal_text(d), expected) << label;
    EXPECT_EQ(digits_from_decimal(expected, kSplitEverything), d) << label;
  }
}

}  // namespace
