#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "polynomial/polynomial.h"
#include "rational/rational_text.h"
#include "test_util.h"

namespace {

Polynomial rising(const std::vector<const char*>& coefficients) {
  Polynomial p;
  for (const char* c : coefficients) p.coefficients.push_back(value_of(c));
  trim(p);
  return p;
}

std::string listed(const std::vector<Rational>& values) {
  std::string text;
  for (const Rational& v : values) text += (text.empty() ? "" : " ") + plain_text(v);
  return text;
}

TEST(PolynomialTest, AHornerSchemeHasTheQuotientAndTheValue) {
  struct Case {
    std::vector<const char*> rising;
    const char* x;
    const char* coefficients;
    const char* values;
  };
  const Case cases[] = {
      {{"-9", "15", "-7", "1"}, "1", "1 -7 15 -9", "1 -6 9 0"},
      {{"-9", "15", "-7", "1"}, "3", "1 -7 15 -9", "1 -4 3 0"},
      {{"-1", "0", "2"}, "1/2", "2 0 -1", "2 1 -1/2"},
      {{"5"}, "7", "5", "5"},
  };
  for (const Case& c : cases) {
    const HornerScheme scheme = horner_scheme(rising(c.rising), value_of(c.x));
    EXPECT_EQ(listed(scheme.coefficients), c.coefficients) << c.values;
    EXPECT_EQ(listed(scheme.values), c.values) << c.values;
  }
}

TEST(PolynomialTest, SturmCountsTheDistinctRealRoots) {
  struct Case {
    std::vector<const char*> rising;
    std::size_t roots;
  };
  const Case cases[] = {
      {{"-2", "0", "1"}, 2},                        // t^2 - 2
      {{"2", "0", "1"}, 0},                         // t^2 + 2
      {{"0", "0", "1"}, 1},                         // t^2
      {{"-2", "0", "0", "1"}, 1},                   // t^3 - 2
      {{"4", "0", "-4", "0", "1"}, 2},              // (t^2 - 2)^2
      {{"-6", "11", "-6", "1"}, 3},                 // (t-1)(t-2)(t-3)
      {{"1", "-1", "1", "-1", "1", "-1", "1"}, 0},  // a 7th root of unity's factor
      {{"7"}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(distinct_real_roots(rising(c.rising)), c.roots) << c.rising.size();
  }
}

TEST(PolynomialTest, ProductsAndSumsAreTrimmed) {
  const Polynomial p = rising({"-1", "1"});  // t - 1
  const Polynomial q = rising({"1", "1"});   // t + 1
  EXPECT_EQ(listed(polynomial_mul(p, q).coefficients), "-1 0 1");
  EXPECT_EQ(listed(polynomial_sub(p, p).coefficients), "");
  EXPECT_EQ(listed(polynomial_add(p, q).coefficients), "0 2");
}

}  // namespace
