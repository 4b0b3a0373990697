#include "polynomial/integer_factorization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "test_util.h"
#include "words/polynomial_words.h"

namespace {

// A polynomial from its coefficients from the highest power down, given as
// a space-separated list.
Polynomial falling(const std::string& text) {
  std::vector<Rational> coefficients;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    coefficients.push_back(value_of(text.substr(at, end - at)));
    at = end + 1;
  }
  Polynomial p;
  p.coefficients.assign(coefficients.rbegin(), coefficients.rend());
  trim(p);
  return p;
}

Polynomial monic(const Polynomial& p) {
  Polynomial m = p;
  const Rational lead = p.coefficients.back();
  for (Rational& c : m.coefficients) c = rational_div(c, lead);
  return m;
}

Polynomial power_of(const Polynomial& p, std::size_t k) {
  Polynomial out{{value_of("1")}};
  for (std::size_t i = 0; i < k; ++i) out = polynomial_mul(out, p);
  return out;
}

// The factors as text, each monic with its multiplicity, sorted: a multiset
// that two factorizations share exactly when they agree up to units.
std::vector<std::string> multiset(const std::vector<FactorPower>& factors) {
  std::vector<std::string> texts;
  for (const FactorPower& f : factors) {
    texts.push_back(polynomial_text(monic(f.factor)) + " ^" + std::to_string(f.multiplicity));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

Polynomial product(const std::vector<FactorPower>& factors) {
  Polynomial p{{value_of("1")}};
  for (const FactorPower& f : factors) p = polynomial_mul(p, power_of(f.factor, f.multiplicity));
  return p;
}

struct Known {
  const char* factor;  // irreducible over the rationals, from the highest power down
  std::size_t multiplicity;
};

struct Case {
  const char* name;
  std::vector<Known> factors;
};

// Products of factors known to be irreducible (by Eisenstein's criterion,
// an irrational root of a quadratic, a cubic without rational root, or a
// classical example), so the factorization is known beforehand.
const Case kCases[] = {
    {"two quadratics and a cubic", {{"1 0 -5", 1}, {"1 -2 -1", 1}, {"1 0 1 -1", 1}}},
    {"quadratic in a quintic", {{"1 0 -5", 1}, {"1 0 1 -1", 1}}},
    {"two cubics", {{"1 0 0 -2", 1}, {"1 0 3 1", 1}}},
    {"quintic and quadratic", {{"1 0 0 0 -1 -1", 1}, {"1 0 1", 1}}},
    {"repeated quadratic and cubic", {{"1 0 -2", 2}, {"1 0 1 -1", 3}}},
    {"six quadratics",
     {{"1 6 -9", 1}, {"1 0 1", 1}, {"1 1 1", 1}, {"1 -3 1", 1}, {"1 0 -7", 1}, {"1 4 2", 1}}},
    {"not monic", {{"3 2 -7", 1}, {"5 0 -1 2", 1}, {"2 0 -3", 1}}},
    {"long coefficients",
     {{"1 1000000000000000000000000000000 -7", 1},
      {"1 0 0 -100000000000000000001", 1},
      {"1 0 0 0 0 -12345678901234567890123 6", 1}}},
    // The minimal polynomial of sqrt(2) + sqrt(3) + sqrt(5): it splits into
    // at least four factors modulo every prime, so only a subset of all of
    // them gives it back.
    {"splits modulo every prime", {{"1 0 -40 0 352 0 -960 0 576", 1}, {"1 0 -10 0 1", 1}}},
    {"three that split modulo every prime",
     {{"1 0 -40 0 352 0 -960 0 576", 1}, {"1 0 -10 0 1", 1}, {"1 0 -16 0 4", 1}}},
    {"irreducible of degree 12", {{"1 0 0 0 0 0 0 0 0 0 0 -1 -1", 1}}},
    {"repeated quartic", {{"1 0 -10 0 1", 2}}},
};

TEST(IntegerFactorizationTest, FindsTheKnownIrreducibleFactorsOfAProduct) {
  for (const Case& c : kCases) {
    std::vector<FactorPower> expected;
    Polynomial p{{value_of("1")}};
    for (const Known& k : c.factors) {
      const Polynomial f = falling(k.factor);
      expected.push_back({monic(f), k.multiplicity});
      p = polynomial_mul(p, power_of(f, k.multiplicity));
    }
    p = monic(p);
    const std::vector<FactorPower> found = factor_over_rationals(p);
    EXPECT_EQ(multiset(found), multiset(expected)) << c.name;
    EXPECT_EQ(polynomial_text(product(found)), polynomial_text(p)) << c.name;
  }
}

TEST(IntegerFactorizationTest, KeepsAnIrreduciblePolynomialWhole) {
  const char* const kIrreducible[] = {
      "1 0 1 -1",                                 // no rational root
      "1 0 0 0 0 -1 -1",                          // t^6 - t - 1
      "1 0 -10 0 1",                              // splits modulo every prime
      "7 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 0 0 0 6",  // Eisenstein at 3
  };
  for (const char* text : kIrreducible) {
    const Polynomial f = monic(falling(text));
    const std::vector<FactorPower> found = factor_over_rationals(f);
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_EQ(polynomial_text(found[0].factor), polynomial_text(f)) << text;
    EXPECT_EQ(found[0].multiplicity, 1u) << text;
  }
}

TEST(IntegerFactorizationTest, SquareFreeFactorsAscendByDegreeAndArePrimitive) {
  const IntegerPolynomial a = {-3, 0, 2};     // 2t^2 - 3
  const IntegerPolynomial b = {-1, 1, 0, 3};  // 3t^3 + t - 1
  IntegerPolynomial f(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) f[i + j] = f[i + j] + a[i] * b[j];
  const std::vector<IntegerPolynomial> found = square_free_factors(f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], a);
  EXPECT_EQ(found[1], b);
}

// Products of random monic quadratics and cubics, irreducible or not: the
// factors found multiply to the product, and each divides one of the
// factors multiplied, so nothing is merged that was apart.
TEST(IntegerFactorizationTest, RefinesRandomProducts) {
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> coefficient(-30, 30), degree(2, 3), count(2, 5);
  for (int round = 0; round < 40; ++round) {
    std::vector<Polynomial> parts;
    Polynomial p{{value_of("1")}};
    const int n = count(random);
    for (int k = 0; k < n; ++k) {
      Polynomial f;
      const int d = degree(random);
      for (int j = 0; j < d; ++j) f.coefficients.push_back(Rational{coefficient(random), 1, true});
      f.coefficients.push_back(value_of("1"));
      trim(f);
      parts.push_back(f);
      p = polynomial_mul(p, f);
    }
    const std::vector<FactorPower> found = factor_over_rationals(p);
    EXPECT_EQ(polynomial_text(product(found)), polynomial_text(p)) << polynomial_text(p);
    for (const FactorPower& f : found) {
      const bool divides = std::any_of(parts.begin(), parts.end(), [&](const Polynomial& part) {
        return quotient_if_divisible(to_integers(part), to_integers(f.factor)).has_value();
      });
      EXPECT_TRUE(divides) << polynomial_text(f.factor) << " in " << polynomial_text(p);
    }
  }
}

}  // namespace
