/*
 * Checks exact rational arithmetic: reduction to lowest terms, the four operations, reciprocals
 * and the two tests for one. Tables of cases compare the stored pair as text, so a misplaced sign
 * or a missed reduction fails even when the value is right. They cover zero denominators and
 * numbers beyond 64 bits. The last test compares normalize with a slow trial division over many
 * 32-bit pairs.
 */
#include "rational/rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// Its negation, 2147483648, does not fit in 32 bits, which is why so many cases are built around
// it.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Prints the pair as stored, without reducing it, so 2/2 and 1/1 give different text.
std::string show(const Rational& r) {
  return to_string(r.numerator) + "/" + to_string(r.denominator);
}

TEST(RationalTest, NormalizeReducesAndMovesTheSign) {
  struct Case {
    std::int64_t n, d;
    const char* expected;
  };
  // Zero over anything, 0/0 included, becomes 0/1. Over a zero denominator only factors of two
  // leave the numerator: 12/0 becomes 3/0, while 7/0 stays. The last case is -2^63 / -2 = 2^62.
  const Case cases[] = {
      {6, 4, "3/2"},
      {-6, -4, "3/2"},
      {3, -2, "-3/2"},
      {9, 27, "1/3"},
      {15, 25, "3/5"},
      {0, -7, "0/1"},
      {0, 0, "0/1"},
      {12, 0, "3/0"},
      {-12, 0, "-3/0"},
      {7, 0, "7/0"},
      {kMin, 3, "-2147483648/3"},
      {kMin, 6, "-1073741824/3"},
      {kMin, kMin, "1/1"},
      {kMax, -1, "-2147483647/1"},
      {std::int64_t{kMax} * 4, std::int64_t{kMax} * 6, "2/3"},
      {kMin, -1, "2147483648/1"},
      {1, kMin, "-1/2147483648"},
      {std::int64_t{1} << 40, 3, "1099511627776/3"},
      {std::numeric_limits<std::int64_t>::min(), -2, "4611686018427387904/1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(show(normalize(c.n, c.d)), c.expected) << c.n << "/" << c.d;
  }
}

TEST(RationalTest, ArithmeticGivesTheExactReducedValue) {
  using Op = Rational (*)(const Rational&, const Rational&);
  struct Case {
    const char* name;
    Op op;
    Rational left, right;
    const char* expected;
  };
  // Many operands are deliberately unreduced or have a negative denominator, such as 2/2 and 1/-3.
  // In 4:0 the raw pair 4/0 is halved twice to 1/0. The sum 3/0 + 1/2 is (3*2 + 1*0)/(0*2) = 6/0,
  // which reduces to 3/0.
  const Case cases[] = {
      {"1/2+1/3", rational_add, {1, 2}, {1, 3}, "5/6"},
      {"1/2-1/2", rational_sub, {1, 2}, {1, 2}, "0/1"},
      {"2/3*3/4", rational_mul, {2, 3}, {3, 4}, "1/2"},
      {"1/2:-1/3", rational_div, {1, 2}, {-1, 3}, "-3/2"},
      {"5:0", rational_div, {5, 1}, {0, 1}, "5/0"},
      {"4:0", rational_div, {4, 1}, {0, 1}, "1/0"},
      {"typed 2/2+1/-3", rational_add, {2, 2}, {1, -3}, "2/3"},
      {"max/2*2/max", rational_mul, {kMax, 2}, {2, kMax}, "1/1"},
      {"min-min", rational_sub, {kMin, 1}, {kMin, 1}, "0/1"},
      {"1/-min+1/-min", rational_add, {1, kMin}, {1, kMin}, "-1/1073741824"},
      {"max+min", rational_add, {kMax, 1}, {kMin, 1}, "-1/1"},
      // A zero denominator (from dividing by zero) is carried as a raw pair.
      {"3/0+1/2", rational_add, {3, 0}, {1, 2}, "3/0"},
      {"1/2-3/0", rational_sub, {1, 2}, {3, 0}, "-3/0"},
      {"3/0*2/1", rational_mul, {3, 0}, {2, 1}, "3/0"},
      {"0/1*1/0", rational_mul, {0, 1}, {1, 0}, "0/1"},
      {"(5:0):2", rational_div, {5, 0}, {2, 1}, "5/0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(show(c.op(c.left, c.right)), c.expected) << c.name;
  }
}

TEST(RationalTest, ArithmeticPastTheWordLimitsIsExact) {
  using Op = Rational (*)(const Rational&, const Rational&);
  // The 1 is added after the conversion to Integer; in std::int64_t the sum would overflow.
  const Integer two_to_63 = Integer(std::numeric_limits<std::int64_t>::max()) + 1;
  const Integer two_to_64 = two_to_63 * 2;
  const Integer two_to_127 = two_to_64 * two_to_63;
  struct Case {
    const char* name;
    Op op;
    Rational left, right;
    const char* expected;
  };
  // Intermediate values outgrow the machine word even where the result is small: (2^32+1)/2^31 +
  // (2^32-1)/2^31 = 2^33/2^31 = 4. In (2^127-1)/2^64 - 2^63 the large parts cancel and leave
  // -1/2^64.
  const Case cases[] = {
      {"65536*65536", rational_mul, {65536, 1}, {65536, 1}, "4294967296/1"},
      {"max+1", rational_add, {kMax, 1}, {1, 1}, "2147483648/1"},
      {"min-1", rational_sub, {kMin, 1}, {1, 1}, "-2147483649/1"},
      {"min*-1", rational_mul, {kMin, 1}, {-1, 1}, "2147483648/1"},
      {"1:min", rational_div, {1, 1}, {kMin, 1}, "-1/2147483648"},
      {"1/max+1/(max-1)", rational_add, {1, kMax}, {1, kMax - 1}, "4294967293/4611686011984936962"},
      {"(2^32+1)/2^31+(2^32-1)/2^31",
       rational_add,
       {4294967297LL, 2147483648LL},
       {4294967295LL, 2147483648LL},
       "4/1"},
      {"1/2^63+1/2^63", rational_add, {1, two_to_63}, {1, two_to_63}, "1/4611686018427387904"},
      {"2^64/3*3/2^64", rational_mul, {two_to_64, 3}, {3, two_to_64}, "1/1"},
      {"(1-2^63)/(2^64+1)*(2^64+1)/(2^63-1)",
       rational_mul,
       {1 - two_to_63, two_to_64 + 1},
       {two_to_64 + 1, two_to_63 - 1},
       "-1/1"},
      {"(2^127-1)/2^64-2^63",
       rational_sub,
       {two_to_127 - 1, two_to_64},
       {two_to_63, 1},
       "-1/18446744073709551616"},
      {"2^127/(2^64-1):(2^63/(1-2^64))",
       rational_div,
       {two_to_127, two_to_64 - 1},
       {two_to_63, 1 - two_to_64},
       "-18446744073709551616/1"},
      {"typed 2^64/2^64 * 1/3", rational_mul, {two_to_64, two_to_64}, {1, 3}, "1/3"},
  };
  for (const Case& c : cases) {
    const Rational result = c.op(c.left, c.right);
    EXPECT_EQ(show(result), c.expected) << c.name;
    // The flag must be set on each result, also when an operand was an unreduced pair such as
    // 2^64/2^64.
    EXPECT_TRUE(result.lowest_terms) << c.name;
  }
}

TEST(RationalTest, ReciprocalsMoveTheSignAndReduceTypedPairs) {
  struct Case {
    Rational value;
    const char* reciprocal;
    const char* negated;
  };
  // The third member, true, marks a pair as already in lowest terms; the others must be reduced
  // first. From 1/-3 the reciprocal is -3/1, with the sign on the numerator, and -6/-4 gives 2/3.
  const Case cases[] = {
      {{3, 4, true}, "4/3", "-4/3"}, {{-3, 4, true}, "-4/3", "4/3"},
      {{2, 2}, "1/1", "-1/1"},       {{1, -3}, "-3/1", "3/1"},
      {{-6, -4}, "2/3", "-2/3"},     {{kMin, 1, true}, "-1/2147483648", "1/2147483648"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(show(reciprocal(c.value)), c.reciprocal) << show(c.value);
    EXPECT_EQ(show(negated_reciprocal(c.value)), c.negated) << show(c.value);
  }
}

TEST(RationalTest, IsOneByValueAndIsExactlyOneByThePair) {
  struct Case {
    Rational value;
    bool one;
    bool exactly_one;
  };
  // 2/2 has the value 1 but is not the pair 1/1, so the two answers differ. 0/0 is not one
  // although its two halves are equal, in line with normalize, which makes it 0/1.
  const Case cases[] = {
      {{1, 1, true}, true, true},  {{2, 2}, true, false},   {{-3, -3}, true, false},
      {{0, 0}, false, false},      {{1, -1}, false, false}, {{0, 1, true}, false, false},
      {{kMin, kMin}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_one(c.value), c.one) << show(c.value);
    EXPECT_EQ(is_exactly_one(c.value), c.exactly_one) << show(c.value);
    // By value, 1 is what normalize brings to 1/1.
    EXPECT_EQ(is_one(c.value), is_exactly_one(normalize(c.value.numerator, c.value.denominator)))
        << show(c.value);
  }
}

// The reduction by plain trial division over odd divisors, in wrapping 32-bit
// arithmetic, as the calculator's results were first defined. Returns false
// when the procedure wraps (negating -2147483648), where no comparison holds.
bool trial_division_normalize(std::int32_t n, std::int32_t d, Rational& out) {
  if (d < 0) {
    // -kMin does not fit in 32 bits, so a pair that would need it is given up.
    if (n == kMin || d == kMin) return false;
    n = -n;
    d = -d;
  }
  // Zero must be settled before the divisions: for 0/0 the halving loop below would never end.
  if (n == 0) {
    out = {0, 1};
    return true;
  }
  // A zero d counts as even, so 12/0 becomes 6/0 and then 3/0, and stops once n is odd.
  while (n % 2 == 0 && d % 2 == 0) {
    n /= 2;
    d /= 2;
  }
  // Odd divisors suffice once the common twos are gone. 9/27 goes to 3/9 and 1/3 at k = 3, and n
  // == 1 then ends the search.
  for (std::int32_t k = 3;; k += 2) {
    if (n == 1 || d == 1) break;
    // kMin stays negative here, so the test below stops at once. That is right, because -2^31 has
    // no odd divisor above 1.
    const std::int32_t abs_n = n == kMin ? kMin : (n < 0 ? -n : n);
    if (abs_n < k || d < k) break;
    while (n % k == 0 && d % k == 0) {
      n /= k;
      d /= k;
      if (n == 1 || d == 1) break;
    }
  }
  out = {n, d};
  return true;
}

TEST(RationalTest, NormalizeAgreesWithTrialDivision) {
  std::mt19937 random(20261215);
  // One side small keeps the trial division short; the other ranges over the
  // whole 32-bit line, boundaries included.
  const std::int32_t boundaries[] = {kMin, kMin + 1, -65536, -1, 0, 1, 2, 65536, kMax - 1, kMax};
  const std::int32_t small_boundaries[] = {-65536, -2, -1, 0, 1, 2, 3, 65536};
  std::uniform_int_distribution<std::int32_t> any(kMin, kMax);
  std::uniform_int_distribution<std::int32_t> small(-5000, 5000);
  // Pairs g*a/g*b with a large common factor g made of small primes: the
  // trial division removes g quickly and then stops at the small a and b.
  std::uniform_int_distribution<int> exponent(0, 8);
  std::uniform_int_distribution<std::int64_t> cofactor(-60, 60);
  auto common_factor_pair = [&]() -> std::pair<std::int32_t, std::int32_t> {
    std::int64_t g = 1;
    for (std::int64_t p : {2, 3, 5, 7, 11, 13}) {
      // The bound keeps g at or below 35791394, so g times a cofactor of up to 60 is at most
      // 2147483640 and the casts lose nothing.
      for (int e = exponent(random); e > 0 && g * p <= kMax / 60; --e) g *= p;
    }
    return {static_cast<std::int32_t>(g * cofactor(random)),
            static_cast<std::int32_t>(g * cofactor(random))};
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  // Each kind of pair is tried both ways round, since numerator and denominator are treated
  // differently for signs and zeros.
  for (std::int32_t a : boundaries) {
    for (std::int32_t b : small_boundaries) {
      pairs.emplace_back(a, b);
      pairs.emplace_back(b, a);
    }
    for (int i = 0; i < 200; ++i) {
      pairs.emplace_back(a, small(random));
      pairs.emplace_back(small(random), a);
    }
  }
  for (int i = 0; i < 20000; ++i) {
    pairs.emplace_back(any(random), small(random));
    pairs.emplace_back(small(random), any(random));
    pairs.push_back(common_factor_pair());
  }
  int compared = 0;
  for (const auto& [n, d] : pairs) {
    Rational expected;
    // Pairs that the 32-bit procedure cannot handle are left out of the comparison and of the
    // count.
    if (!trial_division_normalize(n, d, expected)) continue;
    ++compared;
    EXPECT_EQ(show(normalize(n, d)), show(expected)) << n << "/" << d;
  }
  // Guards against a test that passes by skipping: 10 * (16 + 400) + 3 * 20000 = 64160 pairs are
  // built, so at most 4159 may be left out.
  EXPECT_GT(compared, 60000);
}

}  // namespace
