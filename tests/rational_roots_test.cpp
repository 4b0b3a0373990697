#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "polynomial/rational_roots.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "words/polynomial_words.h"

namespace {

Polynomial product(const Polynomial& a, const Polynomial& b) {
  Polynomial c;
  c.coefficients.assign(a.coefficients.size() + b.coefficients.size() - 1, Rational{0, 1, true});
  for (std::size_t i = 0; i < a.coefficients.size(); ++i) {
    for (std::size_t j = 0; j < b.coefficients.size(); ++j) {
      c.coefficients[i + j] =
          rational_add(c.coefficients[i + j], rational_mul(a.coefficients[i], b.coefficients[j]));
    }
  }
  trim(c);
  return c;
}

// p (t - root).
Polynomial times_linear(const Polynomial& p, const Rational& root) {
  return product(p, Polynomial{{rational_negate(root), Rational{1, 1, true}}});
}

Polynomial from_coefficients(const std::vector<std::string>& coefficients) {
  Polynomial p;
  for (const std::string& c : coefficients) p.coefficients.push_back(value_of(c));
  trim(p);
  return p;
}

// The monic polynomial with the given roots (each as often as listed) times
// the given monic rest, lowest power first.
Polynomial with_roots(const std::vector<std::string>& roots,
                      std::vector<std::string> rest = {"1"}) {
  Polynomial p = from_coefficients(rest);
  for (const std::string& r : roots) p = times_linear(p, value_of(r));
  trim(p);
  return p;
}

std::string described(const RootSplit& split) {
  std::string text;
  for (const RationalRoot& root : split.roots) {
    text += plain_text(root.value) + "^" + std::to_string(root.multiplicity) + " ";
  }
  return text + "| " + polynomial_text(split.rest);
}

bool less_value(const Rational& a, const Rational& b) {
  return sign(rational_sub(a, b).numerator) < 0;
}

// What split_rational_roots must say of the product of (t - r) over roots
// and the monic rest, which has no rational root: the roots with their
// multiplicities, increasing, and the rest.
std::string expected_split(std::vector<Rational> roots, const Polynomial& rest) {
  std::sort(roots.begin(), roots.end(), less_value);
  std::string text;
  for (std::size_t i = 0; i < roots.size();) {
    std::size_t j = i;
    while (j < roots.size() && is_zero(rational_sub(roots[j], roots[i]))) ++j;
    text += plain_text(roots[i]) + "^" + std::to_string(j - i) + " ";
    i = j;
  }
  return text + "| " + polynomial_text(rest);
}

// Monic polynomials without a rational root, irreducible over the rationals.
const std::vector<std::vector<std::string>>& irreducible_factors() {
  static const std::vector<std::vector<std::string>> factors = {
      {"-2", "0", "1"},
      {"1", "0", "1"},
      {"1", "1", "1"},
      {"-3/4", "0", "1"},
      {"-2", "0", "0", "1"},
      {"-1", "-1", "0", "1"},
      {"1", "0", "0", "0", "1"},
      {"1", "0", "-10", "0", "1"},
      {"-1", "-1", "0", "0", "0", "1"},
      {"-2", "0", "0", "0", "0", "1"},
  };
  return factors;
}

// c^-n g(c t) for g of degree n: monic, irreducible when g is, its roots
// those of g divided by c.
Polynomial scaled(const Polynomial& g, const Rational& c) {
  Polynomial p = g;
  const std::size_t n = p.coefficients.size() - 1;
  Rational power{1, 1, true};  // c^(k - n), from k = n down
  for (std::size_t k = n + 1; k-- > 0;) {
    p.coefficients[k] = rational_mul(p.coefficients[k], power);
    power = rational_div(power, c);
  }
  return p;
}

TEST(RationalRootsTest, FindsEveryRationalRootWithItsMultiplicity) {
  struct Case {
    std::vector<std::string> roots;
    std::vector<std::string> rest;
    std::string split;
  };
  const std::string big = "123456789012345678901234567890123456789";
  const Case cases[] = {
      {{"1", "2", "3"}, {"1"}, "1^1 2^1 3^1 | 1"},
      {{"2", "2", "-1"}, {"-2", "0", "1"}, "-1^1 2^2 | t^2 - 2"},
      {{"0", "0", "5"}, {"1"}, "0^2 5^1 | 1"},
      {{}, {"1", "0", "1"}, "| t^2 + 1"},
      {{"1/2", "-2/3", "-2/3"}, {"1"}, "-2/3^2 1/2^1 | 1"},
      {{"1/1024", "3/1024"}, {"1"}, "1/1024^1 3/1024^1 | 1"},
      {{big, "-" + big + "/7", "1/" + big},
       {"1"},
       "-" + big + "/7^1 1/" + big + "^1 " + big + "^1 | 1"},
      {{"-1", "1"}, {"-3", "0", "1"}, "-1^1 1^1 | t^2 - 3"},
      {{"7/3", "7/3", "7/3", "7/3"}, {"1"}, "7/3^4 | 1"},
      {{"0"}, {"1"}, "0^1 | 1"},
      {{"-5/2"}, {"1", "0", "1"}, "-5/2^1 | t^2 + 1"},
  };
  for (const Case& c : cases) {
    const Polynomial p = with_roots(c.roots, c.rest);
    EXPECT_EQ(described(split_rational_roots(p)), c.split) << polynomial_text(p);
  }
}

TEST(RationalRootsTest, IrrationalRootsCloseToRationalOnesAreNotTakenForThem) {
  // t^2 - 2 has roots near 1.41421356; (t - 99/70)(t - 140/99) has rational
  // roots near them; their product must keep both apart.
  const Polynomial p = with_roots({"99/70", "140/99"}, {"-2", "0", "1"});
  EXPECT_EQ(described(split_rational_roots(p)), "140/99^1 99/70^1 | t^2 - 2");
}

// Roots where a search that halves intervals would split them: integers,
// powers of two and their sums, their halves, and the pairs that were once
// lost (4 and 7, 1 and 5/3, -37 and -32, -4/3 twice), alone and beside each
// irreducible factor.
TEST(RationalRootsTest, RootsOnTheSplitPointsOfABisectionAreFound) {
  const std::vector<std::vector<std::string>> root_sets = {
      {"4", "7"},
      {"1", "5/3"},
      {"-37", "-32"},
      {"-1", "-4/3", "1/2", "-5/3"},
      {"7", "4", "-2"},
      {"-4/3", "-4/3", "2", "5", "-1"},
      {"1", "2", "4", "8", "16", "32"},
      {"-1", "-2", "-4", "-8"},
      {"3", "5", "6", "12", "24", "48"},
      {"1/2", "1/4", "3/4", "3/8", "5/8"},
      {"1099511627776", "1099511627777", "-1099511627776"},
      {"0", "0", "1", "1", "2"},
      {"2", "2", "2", "1/2", "1/2"},
      {"65536", "-65536", "65537/65536"},
  };
  std::vector<std::vector<std::string>> rests = irreducible_factors();
  rests.push_back({"1"});
  for (const std::vector<std::string>& roots : root_sets) {
    for (const std::vector<std::string>& rest : rests) {
      const Polynomial p = with_roots(roots, rest);
      std::vector<Rational> values;
      for (const std::string& r : roots) values.push_back(value_of(r));
      EXPECT_EQ(described(split_rational_roots(p)), expected_split(values, from_coefficients(rest)))
          << polynomial_text(p);
    }
  }
}

// The primes that the search tries first are 2147483647, 2147483629 and
// 2147483587. Roots that meet modulo the first two (1 and 1 + their
// product), or whose denominators are those primes, leave the polynomial
// not square-free, or short of its degree, modulo both: the search goes on
// to the third prime. Roots that are 0 modulo the first prime, and roots
// near the bound of the reconstruction, are lifted like any other.
TEST(RationalRootsTest, RootsThatMeetModuloTheFirstPrimesAreFound) {
  const std::vector<std::vector<std::string>> root_sets = {
      {"1", "4611685975477714964"},
      {"1", "4611685975477714964", "4611685975477714964"},
      {"1/2147483647", "2/2147483629"},
      {"-1/2147483647", "1/2147483647", "3/2147483587"},
      {"2147483647", "-2147483647", "4611685975477714963"},
      {"0", "2147483647/2147483629", "2147483629/2147483647"},
  };
  std::vector<std::vector<std::string>> rests = irreducible_factors();
  rests.push_back({"1"});
  for (const std::vector<std::string>& roots : root_sets) {
    for (const std::vector<std::string>& rest : rests) {
      const Polynomial p = with_roots(roots, rest);
      std::vector<Rational> values;
      for (const std::string& r : roots) values.push_back(value_of(r));
      EXPECT_EQ(described(split_rational_roots(p)), expected_split(values, from_coefficients(rest)))
          << polynomial_text(p);
    }
  }
}

// A rational whose numerator and denominator have from 1 to 30 digits,
// either sign; sometimes an integer, 0, or a small integer over a small
// power of two, where a bisection splits.
Rational random_rational(std::mt19937_64& random) {
  std::uniform_int_distribution<int> digits(1, 30), digit(0, 9), kind(0, 11), small(-60, 60),
      two_power(0, 6);
  const auto number = [&] {
    std::string text(1, static_cast<char>('1' + digit(random) % 9));
    for (int d = digits(random); d > 1; --d) text += static_cast<char>('0' + digit(random));
    return Integer::from_decimal(text);
  };
  const int k = kind(random);
  if (k == 0) return Rational{0, 1, true};
  if (k == 1) return Rational{small(random), 1, true};
  if (k == 2) return normalize(small(random), std::int64_t{1} << two_power(random));
  const Integer numerator = k % 2 == 0 ? -number() : number();
  return normalize(numerator, k < 5 ? Integer(1) : number());
}

// The differential test: polynomials built from random rational roots (some
// repeated) and irreducible factors scaled by random rationals; the roots
// found, with their multiplicities, must be the ones built, and the rest the
// product of the factors.
TEST(RationalRootsTest, RandomPolynomialsGiveBackTheRootsTheyWereBuiltFrom) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> root_count(0, 7), repeat(1, 3), factor_count(0, 2);
  std::uniform_int_distribution<std::size_t> pick(0, irreducible_factors().size() - 1);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<Rational> roots;
    for (int r = root_count(random); r > 0; --r) {
      const Rational root = random_rational(random);
      for (int m = repeat(random); m > 0 && roots.size() < 9; --m) roots.push_back(root);
    }
    Polynomial rest{{Rational{1, 1, true}}};
    for (int f = factor_count(random); f > 0; --f) {
      Rational c = random_rational(random);
      if (is_zero(c)) c = Rational{1, 1, true};
      rest = product(rest, scaled(from_coefficients(irreducible_factors()[pick(random)]), c));
    }
    if (roots.empty() && rest.coefficients.size() == 1) continue;
    Polynomial p = rest;
    for (const Rational& r : roots) p = times_linear(p, r);
    trim(p);
    EXPECT_EQ(described(split_rational_roots(p)), expected_split(roots, rest))
        << polynomial_text(p);
  }
}

}  // namespace
