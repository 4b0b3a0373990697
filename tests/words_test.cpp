/*
 * Compares Hungarian wording with fixed tables, the article before an ordinal and the sentences
 * for row operations, using EXPECT_EQ so that one mismatch does not stop the rows after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "test_util.h"
#include "words/words.h"

namespace {

TEST(WordsTest, AnOrdinalTakesTheArticleOfHowItIsSaid) {
  struct Case {
    std::size_t n;
    const char* text;
  };
  // The spoken number decides, not its digits: 1 (egy), 5 (öt) and 1000 (ezer) begin with a vowel
  // and take "az", while 10 (tíz) and 100 (száz) take "a".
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

TEST(WordsTest, EachOperationHasTheDocumentsSentence) {
  using Kind = RowOperation::Kind;
  struct Case {
    Kind kind;
    // Rows count from 0 here and from 1 in the sentence, so row 11 reads as 12.
    std::size_t row;
    std::size_t other;
    const char* sentence;
  };
  const Case cases[] = {
      {Kind::kElimination, 1, 0, "a 2. sort szorzom, majd hozzáadom az 1. sort"},
      {Kind::kElimination, 0, 1, "az 1. sort szorzom, majd hozzáadom a 2. sort"},
      {Kind::kScaling, 11, 11, "a 12. sort szorzom"},
      {Kind::kExchange, 0, 2, "felcserélem az 1. és a 3. sort"},
      {Kind::kFactorOut, 4, 4, "az 5. sorból kiemelek, a tényező a determináns elé kerül"},
      {Kind::kAddition, 2, 1, "a 3. sorhoz hozzáadom a 2. sor többszörösét"},
  };
  const Rational factor = value_of("2");
  for (const Case& c : cases) {
    // An exchange has no factor, so its pointer is null.
    const RowOperation op{c.kind, c.row, c.other, c.kind == Kind::kExchange ? nullptr : &factor};
    EXPECT_EQ(document_step_sentence(op), c.sentence) << c.sentence;
  }
}

}  // namespace
