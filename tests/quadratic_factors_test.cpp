#include "polynomial/quadratic_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_util.h"
#include "words/polynomial_words.h"

namespace {

// The product of the factors given from the highest power down, each as a
// space-separated list of coefficients.
Polynomial product_of(const std::vector<std::string>& factors) {
  Polynomial p{{value_of("1")}};
  for (const std::string& text : factors) {
    std::vector<Rational> falling;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      falling.push_back(value_of(text.substr(at, end - at)));
      at = end + 1;
    }
    Polynomial factor;
    factor.coefficients.assign(falling.rbegin(), falling.rend());
    p = polynomial_mul(p, factor);
  }
  return p;
}

std::string listed(const std::vector<FactorPower>& factors) {
  std::string text;
  for (const FactorPower& f : factors) {
    // Joined in place: g++ 12 at -O3 takes "(" + a temporary for an
    // overlapping copy.
    if (!text.empty()) text += " * ";
    text += '(';
    text += polynomial_text(f.factor);
    text += ')';
    if (f.multiplicity > 1) {
      text += '^';
      text += std::to_string(f.multiplicity);
    }
  }
  return text;
}

TEST(QuadraticFactorsTest, SplitsOffEveryQuadraticAndLeavesTheRest) {
  struct Case {
    std::vector<std::string> factors;
    const char* expected;
  };
  const Case cases[] = {
      {{"1 0 -3", "1 0 -2"}, "(t^2 - 2) * (t^2 - 3)"},
      {{"1 0 -2", "1 0 1"}, "(t^2 + 1) * (t^2 - 2)"},
      {{"1 0 1", "1 -2 2", "1 0 0 -2"}, "(t^2 + 1) * (t^2 - 2*t + 2) * (t^3 - 2)"},
      {{"1 0 -2", "1 1 1", "1 0 -2"}, "(t^2 + t + 1) * (t^2 - 2)^2"},
      {{"1 0 -1/2", "1 0 1/3"}, "(t^2 + 1/3) * (t^2 - 1/2)"},
      {{"2 0 -1", "3 0 1"}, "(t^2 + 1/3) * (t^2 - 1/2)"},
      {{"1 0 2", "1 0 -2"}, "(t^2 - 2) * (t^2 + 2)"},
      {{"1 -12345678 987654321", "1 7 1000003"},
       "(t^2 + 7*t + 1000003) * (t^2 - 12345678*t + 987654321)"},
      {{"1 0 1", "1 0 1", "1 0 1"}, "(t^2 + 1)^3"},
      // t^5 + t + 1 = (t^2 + t + 1)(t^3 - t^2 + 1)
      {{"1 1 1", "1 0 0 0 1 1"}, "(t^2 + t + 1)^2 * (t^3 - t^2 + 1)"},
  };
  for (const Case& c : cases) {
    const Polynomial f = product_of(c.factors);
    EXPECT_EQ(listed(quadratic_factors(f)), c.expected) << polynomial_text(f);
  }
}

// Polynomials without a quadratic factor come back whole: irreducible
// quartics whose roots pair into real quadratics with irrational
// coefficients, and degrees below 4.
TEST(QuadraticFactorsTest, KeepsAPolynomialWithoutAQuadraticFactorWhole) {
  const std::vector<std::string> cases[] = {
      {"1 0 0 0 1"},      // t^4 + 1 = (t^2 + sqrt(2) t + 1)(t^2 - sqrt(2) t + 1)
      {"1 0 -10 0 1"},    // roots +-sqrt(2) +- sqrt(3)
      {"1 0 0 -2"},       // a cubic
      {"1 0 -3"},         // a quadratic
      {"1 0 0 1 0 0 1"},  // the ninth cyclotomic polynomial
  };
  for (const std::vector<std::string>& factors : cases) {
    const Polynomial f = product_of(factors);
    const std::vector<FactorPower> found = quadratic_factors(f);
    ASSERT_EQ(found.size(), 1u) << polynomial_text(f);
    EXPECT_EQ(polynomial_text(found[0].factor), polynomial_text(f));
    EXPECT_EQ(found[0].multiplicity, 1u);
  }
}

}  // namespace
