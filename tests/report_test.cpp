/*
 * Pins the Hungarian wording of ordinals and row operations: the article before a number, and the
 * formula and the sentence of a step. Rows are counted from 0 in a RowOperation and from 1 in the
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "test_util.h"
#include "words/words.h"

namespace {

TEST(ReportTest, AnOrdinalTakesTheArticleOfHowItIsSaid) {
  struct Case {
    std::size_t n;
    const char* text;
  };
  // The article is az before a vowel sound, so the first digit does not settle it: 1 is egy and
  // 1000 ezer, both with az, but 10 is tíz and 100 száz, both with a.
  const Case cases[] = {
      {1, "az 1."},
      {2, "a 2."},
      {5, "az 5."},
      {10, "a 10."},
      {11, "a 11."},
      {50, "az 50."},
      {55, "az 55."},
      {100, "a 100."},
      {150, "a 150."},
      {500, "az 500."},
      {1000, "az 1000."},
      {1500, "az 1500."},
      {2000, "a 2000."},
      {5000, "az 5000."},
      {10000, "a 10000."},
      {100000, "a 100000."},
      {1000000, "az 1000000."},
  };
  for (const Case& c : cases) EXPECT_EQ(with_article(c.n), c.text) << c.n;
}

TEST(ReportTest, EachOperationIsWrittenInTheUsualNotation) {
  using Kind = RowOperation::Kind;
  struct Case {
    Kind kind;
    std::size_t row;
    std::size_t other;
    const char* factor;
    const char* notation;
    const char* sentence;
  };
  // The factor multiplies the changed row in an elimination, but the other row in an addition: -2
  // with rows 2 and 0 gives S₃ − 2·S₁.
  const Case cases[] = {
      {Kind::kElimination, 1, 0, "-1", "S₂ ← −1·S₂ + S₁",
       "a 2. sort szorzom, majd hozzáadom az 1. sort"},
      {Kind::kElimination, 0, 1, "1", "S₁ ← S₁ + S₂",
       "az 1. sort szorzom, majd hozzáadom a 2. sort"},
      {Kind::kScaling, 1, 1, "1/2", "S₂ ← 1/2·S₂", "a 2. sort szorzom"},
      {Kind::kScaling, 11, 11, "-3/4", "S₁₂ ← −3/4·S₁₂", "a 12. sort szorzom"},
      {Kind::kExchange, 0, 2, nullptr, "S₁ ↔ S₃", "felcserélem az 1. és a 3. sort"},
      {Kind::kFactorOut, 1, 1, "3", "S₂ ← S₂ : 3",
       "a 2. sorból kiemelek, a tényező a determináns elé kerül"},
      {Kind::kFactorOut, 4, 4, "-2/3", "S₅ ← S₅ : (−2/3)",
       "az 5. sorból kiemelek, a tényező a determináns elé kerül"},
      {Kind::kAddition, 2, 0, "-2", "S₃ ← S₃ − 2·S₁",
       "a 3. sorhoz hozzáadom az 1. sor többszörösét"},
      {Kind::kAddition, 2, 0, "1/2", "S₃ ← S₃ + 1/2·S₁",
       "a 3. sorhoz hozzáadom az 1. sor többszörösét"},
      {Kind::kAddition, 2, 1, "-1", "S₃ ← S₃ − S₂", "a 3. sorhoz hozzáadom a 2. sor többszörösét"},
  };
  for (const Case& c : cases) {
    const Matrix factor = parse_matrix({c.factor ? c.factor : "0"});
    // The operation points into factor, which must outlive it; an exchange has no factor and
    // passes null, so the 0 parsed above goes unused.
    const RowOperation op{c.kind, c.row, c.other, c.factor ? &factor.rows[0][0] : nullptr};
    EXPECT_EQ(operation_notation(op), c.notation) << c.notation;
    EXPECT_EQ(document_step_sentence(op), c.sentence) << c.notation;
  }
}

}  // namespace
