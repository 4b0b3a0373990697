#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_util.h"
#include "words/notation.h"

namespace {

// Each object is described once and written in every form; a row of the
// tables below is one object with its plain, Unicode and TeX texts.
struct Forms {
  const char* plain;
  const char* unicode;
  const char* tex;
};

template <typename Write>
void expect_forms(const Forms& expected, Write write, const std::string& name) {
  const std::pair<const Notation*, const char*> forms[] = {
      {&kPlainText, expected.plain}, {&kUnicodeText, expected.unicode}, {&kTexMath, expected.tex}};
  for (const auto& [notation, text] : forms) {
    std::string out;
    write(out, *notation);
    EXPECT_EQ(out, text) << name;
  }
}

Polynomial polynomial(std::initializer_list<const char*> rising) {
  Polynomial p;
  for (const char* c : rising) p.coefficients.push_back(value_of(c));
  return p;
}

TEST(NotationTest, EachOperationIsWrittenInEveryForm) {
  using Kind = RowOperation::Kind;
  struct Case {
    Kind kind;
    std::size_t row;
    std::size_t other;
    const char* factor;
    Forms forms;
    std::size_t tex_width;
  };
  const Case cases[] = {
      {Kind::kElimination,
       1,
       0,
       "-1",
       {"S2 <- -1*S2 + S1", "S₂ ← −1·S₂ + S₁", "S_{2} \\leftarrow -1\\cdot S_{2} + S_{1}"},
       2},
      {Kind::kElimination,
       0,
       1,
       "1",
       {"S1 <- S1 + S2", "S₁ ← S₁ + S₂", "S_{1} \\leftarrow S_{1} + S_{2}"},
       0},
      {Kind::kScaling,
       1,
       1,
       "1/2",
       {"S2 <- 1/2*S2", "S₂ ← 1/2·S₂", "S_{2} \\leftarrow \\dfrac{1}{2}\\cdot S_{2}"},
       1},
      {Kind::kScaling,
       11,
       11,
       "-3/4",
       {"S12 <- -3/4*S12", "S₁₂ ← −3/4·S₁₂", "S_{12} \\leftarrow -\\dfrac{3}{4}\\cdot S_{12}"},
       2},
      {Kind::kExchange, 0, 2, nullptr, {"S1 <-> S3", "S₁ ↔ S₃", "S_{1} \\leftrightarrow S_{3}"}, 0},
      {Kind::kFactorOut,
       1,
       1,
       "3",
       {"S2 <- S2 : 3", "S₂ ← S₂ : 3", "S_{2} \\leftarrow S_{2} : 3"},
       1},
      {Kind::kFactorOut,
       4,
       4,
       "-2/3",
       {"S5 <- S5 : (-2/3)", "S₅ ← S₅ : (−2/3)",
        "S_{5} \\leftarrow S_{5} : \\left(-\\dfrac{2}{3}\\right)"},
       2},
      {Kind::kFactorOut,
       4,
       4,
       "2/3",
       {"S5 <- S5 : (2/3)", "S₅ ← S₅ : (2/3)", "S_{5} \\leftarrow S_{5} : \\dfrac{2}{3}"},
       1},
      {Kind::kAddition,
       2,
       0,
       "-2",
       {"S3 <- S3 - 2*S1", "S₃ ← S₃ − 2·S₁", "S_{3} \\leftarrow S_{3} - 2\\cdot S_{1}"},
       1},
      {Kind::kAddition,
       2,
       0,
       "1/2",
       {"S3 <- S3 + 1/2*S1", "S₃ ← S₃ + 1/2·S₁",
        "S_{3} \\leftarrow S_{3} + \\dfrac{1}{2}\\cdot S_{1}"},
       1},
      {Kind::kAddition,
       2,
       1,
       "-1",
       {"S3 <- S3 - S2", "S₃ ← S₃ − S₂", "S_{3} \\leftarrow S_{3} - S_{2}"},
       0},
  };
  for (const Case& c : cases) {
    const Rational factor = value_of(c.factor ? c.factor : "0");
    const RowOperation op{c.kind, c.row, c.other, c.factor ? &factor : nullptr};
    expect_forms(
        c.forms, [&](std::string& out, const Notation& n) { append_operation(out, op, n); },
        c.forms.plain);
    std::string tex;
    EXPECT_EQ(append_operation(tex, op, kTexMath), c.tex_width) << c.forms.plain;
  }
}

TEST(NotationTest, APolynomialIsWrittenInFallingPowers) {
  struct Case {
    std::vector<const char*> rising;
    Forms forms;
  };
  const Case cases[] = {
      {{"6", "-5", "1"}, {"t^2 - 5*t + 6", "t² − 5·t + 6", "t^{2} - 5t + 6"}},
      {{"0", "-1/2"}, {"-1/2*t", "−1/2·t", "-\\dfrac{1}{2}t"}},
      {{"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"},
       {"t^10 - 1", "t¹⁰ − 1", "t^{10} - 1"}},
      {{"1"}, {"1", "1", "1"}},
      {{}, {"0", "0", "0"}},
  };
  for (const Case& c : cases) {
    Polynomial p;
    for (const char* coefficient : c.rising) p.coefficients.push_back(value_of(coefficient));
    expect_forms(
        c.forms, [&](std::string& out, const Notation& n) { append_polynomial(out, p, n); },
        c.forms.plain);
  }
}

TEST(NotationTest, AFactorizationNamesEachRootThenTheRest) {
  RootSplit split;
  split.roots = {{value_of("-1/2"), 1}, {value_of("0"), 2}, {value_of("3"), 3}};
  split.rest = polynomial({"-2", "0", "1"});
  expect_forms(
      {"p(t) = (t + 1/2)*t^2*(t - 3)^3*(t^2 - 2)", "p(t) = (t + 1/2)t²(t − 3)³(t² − 2)",
       "p(t) = (t + \\dfrac{1}{2})\\allowbreak t^{2}\\allowbreak (t - 3)^{3}"
       "\\allowbreak (t^{2} - 2)"},
      [&](std::string& out, const Notation& n) { append_factors(out, split, n); }, "factors");
  split.rest = polynomial({"1"});
  expect_forms(
      {"p(t) = (t + 1/2)*t^2*(t - 3)^3", "p(t) = (t + 1/2)t²(t − 3)³",
       "p(t) = (t + \\dfrac{1}{2})\\allowbreak t^{2}\\allowbreak (t - 3)^{3}"},
      [&](std::string& out, const Notation& n) { append_factors(out, split, n); }, "no rest");
}

TEST(NotationTest, AnUnknownIsItsConstantAndTheFreeUnknowns) {
  struct Case {
    UnknownValue value;
    Forms forms;
  };
  const Case cases[] = {
      {{false, value_of("2"), {{1, value_of("-2")}}},
       {"x1 = 2 - 2*x2", "x₁ = 2 − 2·x₂", "x_{1} = 2 - 2x_{2}"}},
      {{false, value_of("0"), {{3, value_of("-1/2")}, {4, value_of("1")}}},
       {"x1 = -1/2*x4 + x5", "x₁ = −1/2·x₄ + x₅", "x_{1} = -\\dfrac{1}{2}x_{4} + x_{5}"}},
      {{false, value_of("-7/3"), {}}, {"x1 = -7/3", "x₁ = −7/3", "x_{1} = -\\dfrac{7}{3}"}},
      {{false, value_of("0"), {}}, {"x1 = 0", "x₁ = 0", "x_{1} = 0"}},
      {{true, value_of("0"), {}}, {"x1", "x₁", "x_{1}"}},
  };
  for (const Case& c : cases) {
    expect_forms(
        c.forms, [&](std::string& out, const Notation& n) { append_unknown(out, 0, c.value, n); },
        c.forms.plain);
  }
}

TEST(NotationTest, TheEigenvaluesMatricesAndRanksNameTheShift) {
  RankLine rank;
  rank.rank = 2;
  rank.shift = value_of("-1/2");
  expect_forms(
      {"rang(A + 1/2*I) = 2", "rang(A + 1/2·I) = 2",
       "\\operatorname{rang}(A + \\dfrac{1}{2}I) = 2"},
      [&](std::string& out, const Notation& n) { append_rank(out, rank, n); }, "rank");
  rank.shift = value_of("0");
  expect_forms(
      {"rang(A) = 2", "rang(A) = 2", "\\operatorname{rang}(A) = 2"},
      [&](std::string& out, const Notation& n) { append_rank(out, rank, n); }, "shift 0");
  expect_forms(
      {"p(t) = det(t*I - A) = t - 3", "p(t) = det(t·I − A) = t − 3",
       "p(t) = \\det(tI - A) = t - 3"},
      [&](std::string& out, const Notation& n) {
        append_characteristic(out, polynomial({"-3", "1"}), n);
      },
      "characteristic");
}

}  // namespace
