/*
 * Feeds typed lines of row operations to the reader for a matrix of three rows and compares what
 * comes back: the operations, written out again in plain notation, or the refusal, as its whole
 * message. Lines that must be read also have to pass is_operation_line, and rows of numbers must
 * fail it. A refusal is worded by two functions, one in plain letters for the first table of
 * messages, one with accents for the second.
 */
#include "commands/read_operations.h"

#include <gtest/gtest.h>

#include <string>

#include "words/notation.h"
#include "words/words.h"

namespace {

// The operations read, written back in the calculator's notation, "; "
// between them.
std::string written(const OperationsRead& read) {
  std::string text;
  for (const TypedOperation& op : read.operations) {
    // The separator goes before each operation but the first, so an empty list gives an empty
    // text.
    if (!text.empty()) text += "; ";
    if (op.exchange) {
      text += exchange_text({op.form.row, op.other}, kPlainText);
    } else {
      text += row_operation_text(op.form, kPlainText);
    }
  }
  return text;
}

TEST(ReadOperationsTest, ReadsTheNotationLeniently) {
  struct Case {
    const char* line;
    const char* operations;
  };
  // The second text is the normal form of the reading: 0,5 becomes 1/2, a division by -3 the
  // factor -1/3, and shares of one row are summed, so - S1 + S1 drops out. Without an arrow the
  // changed row is here the first one named, as S3 in 2S3 - 3S1.
  const Case cases[] = {
      {"S2 <- S2 - 2*S1", "S2 <- S2 - 2*S1"},
      {"S2 <-> S3", "S2 <-> S3"},
      {"S1 <- 1/2*S1", "S1 <- 1/2*S1"},
      {"S2 <- S2 - 2*S1; S3 <- S3 - 3*S1", "S2 <- S2 - 2*S1; S3 <- S3 - 3*S1"},
      {"S₂ ← S₂ − 2·S₁", "S2 <- S2 - 2*S1"},
      {"S₁ ↔ S₃", "S1 <-> S3"},
      {"S2 <- S2 - 2S1", "S2 <- S2 - 2*S1"},
      {"S2 - 2S1", "S2 <- S2 - 2*S1"},
      {"2S3 - 3S1", "S3 <- 2*S3 - 3*S1"},
      {"s3 <- s3 - s1 - s2", "S3 <- S3 - S1 - S2"},
      {"S3 <- S3 + S1 - 2*S2", "S3 <- S3 + S1 - 2*S2"},
      {"S2 <- S2 : 3", "S2 <- 1/3*S2"},
      {"S2 <- S2 / -3", "S2 <- -1/3*S2"},
      {"S2 <- S1", "S2 <- S1"},
      {"S1 <- 0,5*S1", "S1 <- 1/2*S1"},
      {"S2 <- S2 - S1 + S1 - S3", "S2 <- S2 - S3"},
      {"  S1 <-> S2 ;; S2 <- -S2 ; ", "S1 <-> S2; S2 <- -S2"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(is_operation_line(c.line)) << c.line;
    const OperationsRead read = read_operations(c.line, 3);
    EXPECT_TRUE(read.refusal.ok()) << c.line;
    EXPECT_EQ(written(read), c.operations) << c.line;
  }
}

TEST(ReadOperationsTest, RefusesWhatIsNoOperationOfTheMatrix) {
  struct Case {
    const char* line;
    const char* message;
  };
  // 4294967297 is 2^32 + 1, which would pass for row 1 if cut to 32 bits. S1 - S1 sums to 0 and
  // leaves no term, so it is refused as a zero factor, while S2 : 0 gets the examples.
  const Case cases[] = {
      {"S9 <- S1", "nem ertelmezheto sormuvelet: 'S9 <- S1' (a matrixnak 3 sora van)"},
      {"S1 <- S1 - 2*S4",
       "nem ertelmezheto sormuvelet: 'S1 <- S1 - 2*S4' (a matrixnak 3 sora van)"},
      {"S4294967297 <- S1",
       "nem ertelmezheto sormuvelet: 'S4294967297 <- S1' (a matrixnak 3 sora van)"},
      {"S0 <-> S1", "nem ertelmezheto sormuvelet: 'S0 <-> S1' (a matrixnak 3 sora van)"},
      {"S1 <- 0*S1", "nem ertelmezheto sormuvelet: 'S1 <- 0*S1' (a sort 0-val nem szorozhatom)"},
      {"S1 <- S1 - S1",
       "nem ertelmezheto sormuvelet: 'S1 <- S1 - S1' (a sort 0-val nem szorozhatom)"},
      {"S2 -* S1",
       "nem ertelmezheto sormuvelet: 'S2 -* S1' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S1 <-> S1",
       "nem ertelmezheto sormuvelet: 'S1 <-> S1' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S2 <- S2 : 0",
       "nem ertelmezheto sormuvelet: 'S2 <- S2 : 0' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S2 <- S2 - 2*S1; Sx",
       "nem ertelmezheto sormuvelet: 'Sx' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S <- S1",
       "nem ertelmezheto sormuvelet: 'S <- S1' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
  };
  for (const Case& c : cases) {
    const OperationsRead read = read_operations(c.line, 3);
    ASSERT_FALSE(read.refusal.ok()) << c.line;
    // One bad operation refuses the whole line: the good one before Sx is not handed back.
    EXPECT_TRUE(read.operations.empty()) << c.line;
    EXPECT_EQ(row_problem_text(read.refusal), c.message) << c.line;
  }
}

TEST(ReadOperationsTest, TheDocumentsSayTheRefusalWithAccents) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"S9 <- S1", "nem értelmezhető sorművelet: „S9 <- S1” (a mátrixnak 3 sora van)"},
      {"S1 <- 0 S1", "nem értelmezhető sorművelet: „S1 <- 0 S1” (a sort 0-val nem szorozhatom)"},
      {"S₂ ← x", "nem értelmezhető sorművelet: „S₂ ← x” (például S₂ ← S₂ − 2·S₁, S₁ ↔ S₃ vagy "
                 "S₁ ← 1/2·S₁)"},
  };
  for (const Case& c : cases) {
    const OperationsRead read = read_operations(c.line, 3);
    ASSERT_FALSE(read.refusal.ok()) << c.line;
    EXPECT_EQ(document_row_problem_text(read.refusal), c.message) << c.line;
  }
}

TEST(ReadOperationsTest, RowsOfNumbersAreNoOperationLines) {
  // A sign or a decimal comma at the start does not make a line an operation.
  for (const char* line : {"1 2 3", "-1/2 0", "  ", "end", ",5 1"}) {
    EXPECT_FALSE(is_operation_line(line)) << line;
  }
}

}  // namespace
