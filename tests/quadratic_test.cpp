#include "rational/quadratic.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "matrix/quadratic_matrix.h"
#include "polynomial/root_search.h"
#include "rational/factorization.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "words/notation.h"

namespace {

// d is stored as given, so callers pass a square-free d themselves: 8 would have to be entered as
// b doubled and d = 2.
Quadratic number(const char* a, const char* b, std::int64_t d) {
  return Quadratic{value_of(a), value_of(b), d};
}

// append_quadratic adds to the end of its target, so each call starts from an empty string.
std::string quadratic_text(const Quadratic& x, const Notation& n = kPlainText) {
  std::string out;
  append_quadratic(out, x, n);
  return out;
}

// For failure messages: the stored parts follow the written form, as in "2*sqrt(2) [0, 2]", so a
// wrong a or b can be told from a mistake in the writing.
std::string text(const Quadratic& x) {
  return quadratic_text(x) + " [" + plain_text(x.a) + ", " + plain_text(x.b) + "]";
}

// A vector over the field made whole, both parts of every entry: as an
// eigenvector of a matrix 1 to 9 is written in class.
TEST(QuadraticTest, AWholeMultipleMakesBothPartsWhole) {
  const QuadraticRow v{number("-1/2", "3/22", 33), number("1/4", "3/44", 33), number("1", "0", 33)};
  const QuadraticWholeMultiple m = whole_multiple(v);
  EXPECT_EQ(plain_text(m.factor), "44");
  ASSERT_EQ(m.vector.size(), 3u);
  EXPECT_EQ(text(m.vector[0]), "-22 + 6*sqrt(33) [-22, 6]");
  EXPECT_EQ(text(m.vector[1]), "11 + 3*sqrt(33) [11, 3]");
  EXPECT_EQ(text(m.vector[2]), "44 [44, 0]");
  EXPECT_FALSE(is_whole_row(v));
  EXPECT_TRUE(is_whole_row(m.vector));
  // A common divisor of the parts is taken out: (2 + 2i, 4) is 2*(1 + i, 2).
  const QuadraticWholeMultiple halved =
      whole_multiple(QuadraticRow{number("2", "2", -1), number("4", "0", -1)});
  EXPECT_EQ(plain_text(halved.factor), "1/2");
  EXPECT_EQ(text(halved.vector[0]), "1 + i [1, 1]");
}

TEST(QuadraticTest, WritesEachNumberInItsSimplestForm) {
  struct Case {
    Quadratic x;
    std::string expected;
  };
  const Case cases[] = {
      {number("2", "1", 2), "2 + sqrt(2)"},
      {number("2", "-1", 2), "2 - sqrt(2)"},
      {number("1/2", "1/2", 5), "1/2 + 1/2*sqrt(5)"},
      {number("1/2", "-3/2", 5), "1/2 - 3/2*sqrt(5)"},
      {number("0", "-1", 2), "-sqrt(2)"},
      {number("0", "2", 2), "2*sqrt(2)"},
      {number("1", "1", -1), "1 + i"},
      {number("0", "-1", -1), "-i"},
      {number("0", "2", -1), "2*i"},
      {number("3", "-2", -7), "3 - 2*i*sqrt(7)"},
      {number("-1/2", "1/2", -3), "-1/2 + 1/2*i*sqrt(3)"},
      {number("0", "1", -3), "i*sqrt(3)"},
      {number("-5/3", "0", 2), "-5/3"},
      {number("0", "0", -1), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(quadratic_text(c.x), c.expected) << c.expected;
  EXPECT_EQ(quadratic_text(number("1/2", "-3/2", 5), kUnicodeText), "1/2 − 3/2·√5");
  EXPECT_EQ(quadratic_text(number("3", "-2", -7), kUnicodeText), "3 − 2·i·√7");
  EXPECT_EQ(quadratic_text(number("1/2", "-3/2", 5), kTexMath),
            "\\frac{1}{2} - \\frac{3}{2}\\sqrt{5}");
  EXPECT_EQ(quadratic_text(number("0", "-1", -1), kTexMath), "-i");
}

// The roots of t^2 + b*t + c: the discriminant with its square taken out,
// and the formula to the simplest form.
TEST(QuadraticTest, TheRootsOfAQuadraticAreWrittenInSimplestForm) {
  const std::string big = "1" + std::string(500, '0');  // 10^500
  struct Case {
    std::string b, c;
    std::string discriminant, formula;
  };
  const Case cases[] = {
      {"-4", "2", "D = 8 = 2^2*2", "t = (4 +- 2*sqrt(2))/2 = 2 +- sqrt(2)"},
      {"0", "1", "D = -4 = 2^2*(-1)", "t = (0 +- 2*i)/2 = +- i"},
      {"0", "-3", "D = 12 = 2^2*3", "t = (0 +- 2*sqrt(3))/2 = +- sqrt(3)"},
      {"1", "1", "D = -3", "t = (-1 +- i*sqrt(3))/2 = -1/2 +- 1/2*i*sqrt(3)"},
      {"-1", "-1", "D = 5", "t = (1 +- sqrt(5))/2 = 1/2 +- 1/2*sqrt(5)"},
      {"-2", "2", "D = -4 = 2^2*(-1)", "t = (2 +- 2*i)/2 = 1 +- i"},
      {"-6", "37", "D = -112 = 4^2*(-7)", "t = (6 +- 4*i*sqrt(7))/2 = 3 +- 2*i*sqrt(7)"},
      {"-1", "-1/16", "D = 5/4 = (1/2)^2*5", "t = (1 +- 1/2*sqrt(5))/2 = 1/2 +- 1/4*sqrt(5)"},
      {"0", "-2/3", "D = 8/3 = (2/3)^2*6", "t = (0 +- 2/3*sqrt(6))/2 = +- 1/3*sqrt(6)"},
      // t^2 - 2*10^1000: D = 8*10^1000, whose square part is 2*10^500.
      {"0", "-2" + big.substr(1) + big.substr(1),
       "D = 8" + big.substr(1) + big.substr(1) + " = 2" + big.substr(1) + "^2*2",
       "t = (0 +- 2" + big.substr(1) + "*sqrt(2))/2 = +- " + big + "*sqrt(2)"},
  };
  for (const Case& c : cases) {
    const Rational one = value_of("1"), b = value_of(c.b.c_str()), cc = value_of(c.c.c_str());
    const Rational d = rational_sub(rational_mul(b, b), rational_mul(value_of("4"), cc));
    const QuadraticRoots roots = quadratic_roots(one, b, d);
    std::string discriminant, formula;
    append_discriminant(discriminant, d, roots, kPlainText);
    append_quadratic_formula(formula, one, b, roots, kPlainText);
    EXPECT_EQ(discriminant, c.discriminant) << c.b << " " << c.c.size();
    EXPECT_EQ(formula, c.formula) << c.b << " " << c.c.size();
    EXPECT_TRUE(roots.simplest) << c.b;
    // Each root is a root: r^2 + b*r + c = 0 in its field.
    for (const Quadratic& r : {roots.plus, roots.minus}) {
      const Quadratic value =
          quadratic_add(quadratic_add(quadratic_mul(r, r), quadratic_mul(quadratic_of(b, r.d), r)),
                        quadratic_of(cc, r.d));
      EXPECT_TRUE(is_zero(value)) << c.b << " " << c.c.size();
    }
  }
  std::string formula;
  const QuadraticRoots roots = quadratic_roots(value_of("1"), value_of("-4"), value_of("8"));
  append_quadratic_formula(formula, value_of("1"), value_of("-4"), roots, kTexMath);
  EXPECT_EQ(formula, "t = \\frac{4 \\pm 2\\sqrt{2}}{2} = 2 \\pm \\sqrt{2}");
}

// The field's laws on numbers of Q(sqrt(d)) for several d, with random
// rational parts, small enough that a wrong sign or a lost d shows.
TEST(QuadraticTest, TheOperationsKeepTheFieldsLaws) {
  // A fixed seed makes a failing round come back on the next run.
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> part(-9, 9);
  std::uniform_int_distribution<int> below(1, 5);
  // Either numerator can be 0, so rational numbers, pure multiples of sqrt(d) and zero itself also
  // turn up.
  const auto any = [&](std::int64_t d) {
    return Quadratic{normalize(part(random), below(random)), normalize(part(random), below(random)),
                     d};
  };
  // None of these is a square, so sqrt(d) is irrational and a + b*sqrt(d) is zero only when a and
  // b both are. That is why every nonzero y below has an inverse.
  for (const std::int64_t d : {-1, -3, 2, 5, -7, 30}) {
    const Quadratic zero = quadratic_of(value_of("0"), d);
    const Quadratic one = quadratic_of(value_of("1"), d);
    for (int round = 0; round < 200; ++round) {
      const Quadratic x = any(d), y = any(d), z = any(d);
      const std::string name = text(x) + " " + text(y) + " " + text(z);
      EXPECT_EQ(quadratic_mul(x, quadratic_add(y, z)),
                quadratic_add(quadratic_mul(x, y), quadratic_mul(x, z)))
          << name;
      EXPECT_EQ(quadratic_mul(quadratic_mul(x, y), z), quadratic_mul(x, quadratic_mul(y, z)))
          << name;
      EXPECT_EQ(quadratic_mul(x, y), quadratic_mul(y, x)) << name;
      EXPECT_EQ(quadratic_add(quadratic_sub(x, y), y), x) << name;
      EXPECT_EQ(quadratic_mul(x, one), x) << name;
      EXPECT_EQ(quadratic_add(x, zero), x) << name;
      // x * conj(x) is the norm, a rational; and the conjugate of a
      // product is the product of the conjugates.
      EXPECT_EQ(quadratic_mul(x, conjugate(x)), quadratic_of(norm(x), d)) << name;
      EXPECT_EQ(conjugate(quadratic_mul(x, y)), quadratic_mul(conjugate(x), conjugate(y))) << name;
      // Zero has no inverse. The laws above hold for it too, so the skip comes after them.
      if (is_zero(y)) continue;
      EXPECT_EQ(quadratic_mul(y, inverse(y)), one) << name;
      EXPECT_EQ(quadratic_mul(quadratic_div(x, y), y), x) << name;
    }
  }
}

TEST(QuadraticTest, RationalNumbersComputeAsRationals) {
  const char* values[] = {"3/4", "-2", "0", "7/5", "-1/9"};
  for (const char* u : values) {
    for (const char* v : values) {
      // The 2 is arbitrary: with b = 0 on both sides the root never enters, and the results must
      // match plain rational arithmetic.
      const Quadratic x = quadratic_of(value_of(u), 2);
      const Quadratic y = quadratic_of(value_of(v), 2);
      const std::string name = std::string(u) + " " + v;
      EXPECT_EQ(quadratic_add(x, y).a, rational_add(value_of(u), value_of(v))) << name;
      EXPECT_EQ(quadratic_mul(x, y).a, rational_mul(value_of(u), value_of(v))) << name;
      EXPECT_TRUE(is_rational(quadratic_mul(x, y))) << name;
      if (is_zero(y)) continue;
      EXPECT_EQ(quadratic_div(x, y), quadratic_of(rational_div(value_of(u), value_of(v)), 2))
          << name;
    }
  }
}

TEST(QuadraticTest, TheInverseOfTheRootsOfTheRotationAndTheWorkbookMatrix) {
  // 1/i = -i; 1/(2 + sqrt(2)) = 1 - sqrt(2)/2; 1/(1 + i) = 1/2 - i/2.
  EXPECT_EQ(quadratic_text(inverse(number("0", "1", -1))), "-i");
  // By conjugate over norm: the norm of 2 + sqrt(2) is 4 - 2 = 2, and (2 - sqrt(2))/2 is the value
  // expected.
  EXPECT_EQ(quadratic_text(inverse(number("2", "1", 2))), "1 - 1/2*sqrt(2)");
  EXPECT_EQ(quadratic_text(inverse(number("1", "1", -1))), "1/2 - 1/2*i");
}

// Multiplies exponent times, so an exponent of 0 gives "1". The result is decimal text because the
// cases below hold their numbers that way.
std::string power_of(const char* base, int exponent) {
  Integer b = Integer::from_decimal(base), p = 1;
  for (int k = 0; k < exponent; ++k) p = p * b;
  return to_string(p);
}

TEST(SquareSplitTest, TakesEverySquareFactorItCanFind) {
  // Primes of 25, 31 and 50 digits: the factor search splits none of them
  // off a product of their size.
  const char* p25 = "1000000000000000000000007";
  const char* p31 = "1000000000000000000000000000057";
  const char* q = "10000000000000000000000000000000000000000000000009";
  // n = root^2 * rest, with the sign of n kept in rest: -108 = 6^2 * (-3). certain is false when
  // rest may still hide a square that was not found.
  struct Case {
    std::string n;
    std::string root, rest;
    bool certain;
  };
  const Case cases[] = {
      {"8", "2", "2", true},
      {"12", "2", "3", true},
      {"-4", "2", "-1", true},
      {"-3", "1", "-3", true},
      {"1", "1", "1", true},
      {"-108", "6", "-3", true},
      {"720", "12", "5", true},
      {power_of("1000003", 2), "1000003", "1", true},
      {"2" + std::string(1000, '0'), "1" + std::string(500, '0'), "2", true},
      // A square of a number the search cannot split is still found whole.
      {to_string(Integer::from_decimal(q) * Integer::from_decimal(q) * 3), q, "3", true},
      // A cube of it gives one factor to the root and one to the rest.
      {power_of(q, 3), q, q, false},
      // A product of two large primes cannot be told from a square-free
      // number: it stays under the root, and the split says so.
      {to_string(Integer::from_decimal(p25) * Integer::from_decimal(p31) * 4), "2",
       to_string(Integer::from_decimal(p25) * Integer::from_decimal(p31)), false},
  };
  for (const Case& c : cases) {
    const SquareSplit s = split_square(Integer::from_decimal(c.n));
    EXPECT_EQ(to_string(s.root), c.root) << c.n;
    EXPECT_EQ(to_string(s.rest), c.rest) << c.n;
    EXPECT_EQ(s.certain, c.certain) << c.n;
  }
}

// With p = b^k, the root must be b at p and b - 1 just below it. The larger powers are far beyond
// what a double holds exactly, so a floating-point estimate alone would miss that step.
TEST(SquareSplitTest, FloorRootIsExactOnPowersAndBelowThem) {
  for (std::size_t k = 1; k <= 7; ++k) {
    for (const char* base : {"1", "2", "3", "97", "1000003", "123456789012345678901234567890"}) {
      const Integer b = Integer::from_decimal(base);
      Integer p = 1;
      for (std::size_t j = 0; j < k; ++j) p = p * b;
      EXPECT_EQ(floor_root(p, k), b) << base << " " << k;
      // For base 1 this is the root of 0, which is 0 for each k.
      EXPECT_EQ(floor_root(p - 1, k), b - 1) << base << " " << k;
      // One more than b^k reaches (b + 1)^k only when k is 1; for k = 2 and b = 1, the root of 2
      // is still 1.
      EXPECT_EQ(floor_root(p + 1, k), k == 1 ? b + 1 : b) << base << " " << k;
    }
  }
  EXPECT_EQ(floor_root(0, 3), 0);
}

}  // namespace
