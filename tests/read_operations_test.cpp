/*
 * Checks how typed row operations are recognised, read, refused and answered in the dialogue.
 * is_operation_line tells an operation from a row of numbers, and read_operations turns the line
 * into a list of operations or a refusal, given the number of rows of the matrix. Refusals are
 * compared as the console's plain text and as the documents' accented text. The last tests feed
 * whole scripts to command_loop, where a step is optional operation lines followed by the matrix
 * they lead to, closed by end.
 */
#include "commands/read_operations.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dialogue/console.h"
#include "views/text_view.h"
#include "words/check_words.h"
#include "words/notation.h"
#include "words/refusal_words.h"

namespace {

// The operations read, written back in the calculator's notation, "; "
// between them.
std::string written(const OperationsRead& read) {
  std::string text;
  // Writing the operations back compares what was understood rather than what was typed, so
  // different spellings of one operation share one expected text.
  for (const TypedOperation& op : read.operations) {
    if (!text.empty()) text += "; ";
    // An exchange takes its second row from op.other; the other operations are described by
    // op.form alone.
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
    // The normal form of the line: terms of the same row are added up, a division becomes a
    // factor, and fractions are reduced. Without an arrow the first row named is the one changed,
    // so 2S3 - 3S1 reads as S3 <- 2*S3 - 3*S1.
    const char* operations;
  };
  // A signed fraction after the colon is one divisor. S1 : -2/-4 divides by 1/2 and gives 2*S1,
  // while dividing by -2 and then by -4 would give 1/8*S1.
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
      // A number in parentheses, as the determinant writes its divisors.
      {"S1 <- S1 : (3/2)", "S1 <- 2/3*S1"},
      {"S2 <- S2 : (-1)", "S2 <- -S2"},
      {"S₁ ← S₁ : (−9)", "S1 <- -1/9*S1"},
      {"S2 <- S2 : (+4)", "S2 <- 1/4*S2"},
      {"S2 <- (-1/2)*S2 + S1", "S2 <- -1/2*S2 + S1"},
      {"S2 <- -5/8*S2 + S1", "S2 <- -5/8*S2 + S1"},
      // A denominator with its sign, as a matrix line takes 3/-4.
      {"S1 <- -2/-4*S1", "S1 <- 1/2*S1"},
      {"S1 <- S1 : (-2/-4)", "S1 <- 2*S1"},
      {"S1 <- S1 : -2/-4", "S1 <- 2*S1"},
      {"S2 <- S2 - 1/-3 S1", "S2 <- S2 + 1/3*S1"},
      {"S1 <- 3/+4*S1", "S1 <- 3/4*S1"},
      // The documents' TeX, with or without its dollars.
      {"$S_{2} \\leftarrow -\\frac{5}{8}\\cdot S_{2} + S_{1}$", "S2 <- -5/8*S2 + S1"},
      {"S_{1} \\leftarrow S_{1} : \\left(-9\\right)", "S1 <- -1/9*S1"},
      {"S_{1} \\leftarrow S_{1} : \\left(-\\frac{3}{2}\\right)", "S1 <- -2/3*S1"},
      {"S_{1} \\leftarrow S_{1} : \\frac{3}{2}", "S1 <- 2/3*S1"},
      {"S_{3} \\leftarrow S_{3} - \\tfrac{1}{2}\\cdot S_{2}", "S3 <- S3 - 1/2*S2"},
      {"$S_{1} \\leftrightarrow S_{3}$", "S1 <-> S3"},
      {"$$S_{1} \\leftrightarrow S_{3}$$", "S1 <-> S3"},
      {"$S_{1} \\leftarrow 2\\cdot S_{1}; S_{2} \\leftarrow S_{2} - S_{1}$",
       "S1 <- 2*S1; S2 <- S2 - S1"},
      // A row left as it is, by either arrow.
      {"S1 <- S1", "S1 <- S1"},
      {"S1 <-> S1", "S1 <-> S1"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(is_operation_line(c.line)) << c.line;
    // The 3 is the number of rows of the matrix, which bounds the row numbers a line may name.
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
  // S4294967297 is 2^32 + 1, which would pass for row 1 if the number were cut to 32 bits. S1 <-
  // S1 - S1 is refused like a factor of 0, because its terms cancel and leave no row at all; S2 <-
  // S1 is accepted above, since another row remains.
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
      {"S2 <- S2 : 0", "nem ertelmezheto sormuvelet: 'S2 <- S2 : 0' (a nevezo nem lehet 0)"},
      {"S2 <- S2 : (0)", "nem ertelmezheto sormuvelet: 'S2 <- S2 : (0)' (a nevezo nem lehet 0)"},
      {"S2 <- S2 / -0", "nem ertelmezheto sormuvelet: 'S2 <- S2 / -0' (a nevezo nem lehet 0)"},
      {"S2 <- S2 : 1/0", "nem ertelmezheto sormuvelet: 'S2 <- S2 : 1/0' (a nevezo nem lehet 0)"},
      {"S1 <- 1/0*S1", "nem ertelmezheto sormuvelet: 'S1 <- 1/0*S1' (a nevezo nem lehet 0)"},
      {"S2 <- S2 + 3/0 S1",
       "nem ertelmezheto sormuvelet: 'S2 <- S2 + 3/0 S1' (a nevezo nem lehet 0)"},
      {"S1 <- S1 : 3/-0", "nem ertelmezheto sormuvelet: 'S1 <- S1 : 3/-0' (a nevezo nem lehet 0)"},
      {"S1 <- 1/-0*S1", "nem ertelmezheto sormuvelet: 'S1 <- 1/-0*S1' (a nevezo nem lehet 0)"},
      {"S1 <- S1 : (2/-0)",
       "nem ertelmezheto sormuvelet: 'S1 <- S1 : (2/-0)' (a nevezo nem lehet 0)"},
      // A dollar that neither opens nor closes the operation's formula.
      {"$S_{1} \\leftarrow \\frac{1}{2}\\cdot S_{1}$ $",
       "nem ertelmezheto sormuvelet: '$S_{1} \\leftarrow \\frac{1}{2}\\cdot S_{1}$ $' (peldaul "
       "S2 <- S2 - 2*S1, S1 <-> S3 vagy S1 <- 1/2*S1)"},
      {"S1 <- $2*S1",
       "nem ertelmezheto sormuvelet: 'S1 <- $2*S1' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"$S1 <- 2*S1$$",
       "nem ertelmezheto sormuvelet: '$S1 <- 2*S1$$' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S2 <- S2 : (3/2",
       "nem ertelmezheto sormuvelet: 'S2 <- S2 : (3/2' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S2 <- () S2",
       "nem ertelmezheto sormuvelet: 'S2 <- () S2' (peldaul S2 <- S2 - 2*S1, S1 <-> S3 vagy "
       "S1 <- 1/2*S1)"},
      {"S_{2} \\leftarrow \\sqrt{2}\\cdot S_{2}",
       "nem ertelmezheto sormuvelet: 'S_{2} \\leftarrow \\sqrt{2}\\cdot S_{2}' (peldaul S2 <- "
       "S2 - 2*S1, S1 <-> S3 vagy S1 <- 1/2*S1)"},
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
    // A line is taken whole or not at all: the good operation before Sx is dropped too, though the
    // message quotes only the part that failed.
    EXPECT_TRUE(read.operations.empty()) << c.line;
    // The refusal carries the text it quotes, so unlike a token's problem it needs no second
    // argument.
    EXPECT_EQ(row_problem_text(read.refusal), c.message) << c.line;
  }
}

TEST(ReadOperationsTest, TheDocumentsSayTheRefusalWithAccents) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The quoted part stays as typed, with <- or ←, while the example in the hint uses the
  // documents' own signs. In 0 S1 the blank stands for a multiplication, so the factor of 0 is
  // still found.
  const Case cases[] = {
      {"S9 <- S1", "nem értelmezhető sorművelet: „S9 <- S1” (a mátrixnak 3 sora van)"},
      {"S1 <- 0 S1", "nem értelmezhető sorművelet: „S1 <- 0 S1” (a sort 0-val nem szorozhatom)"},
      {"S₂ ← S₂ : 0", "nem értelmezhető sorművelet: „S₂ ← S₂ : 0” (a nevező nem lehet 0)"},
      {"S₂ ← x",
       "nem értelmezhető sorművelet: „S₂ ← x” (például S₂ ← S₂ − 2·S₁, S₁ ↔ S₃ vagy "
       "S₁ ← 1/2·S₁)"},
  };
  for (const Case& c : cases) {
    const OperationsRead read = read_operations(c.line, 3);
    ASSERT_FALSE(read.refusal.ok()) << c.line;
    EXPECT_EQ(document_row_problem_text(read.refusal), c.message) << c.line;
  }
}

TEST(ReadOperationsTest, RowsOfNumbersAreNoOperationLines) {
  // A stray letter makes a wrong entry of the matrix, not an operation: no
  // row's name follows it.
  for (const char* line : {"1 2 3", "-1/2 0", "  ", "end", ",5 1", "1 2 s", "s", "S 1", "1 Sx"}) {
    EXPECT_FALSE(is_operation_line(line)) << line;
  }
  // Being an operation line does not mean being a valid one. S <- S1 and x <- 1 count because of
  // their arrow, so that the answer is about an operation and not about a wrong matrix entry.
  // Without an arrow, a row's name such as S2 is enough.
  for (const char* line : {"S2 - 2S1", "2S3 - 3S1", "s2 : -3", "S₂ ← S₁",
                           "$S_{1} \\leftrightarrow S_{2}$", "S <- S1", "x <- 1"}) {
    EXPECT_TRUE(is_operation_line(line)) << line;
  }
}

// What the console answers to the lines of a step, from its prompt to the
// next one or the end of the run.
std::string answered(const std::string& step) {
  // The script gives the command and the starting matrix 1 2; 3 4. The step brings the end of its
  // own matrix, and the last end answers the prompt for the next step, closing the chain.
  std::istringstream in("ellenorzes\n1 2\n3 4\nend\n" + step + "end\n");
  std::ostringstream out;
  TextView view(out);
  command_loop(in, view);
  const std::string text = out.str();
  const std::string prompt =
      "add meg az 1. lepes utani matrixot, vagy csak egy end sort, ha nincs tobb lepes\n";
  const std::size_t from = text.find(prompt);
  // Without the prompt the whole output comes back, so the failed comparison shows what the
  // console really said.
  if (from == std::string::npos) return text;
  const std::size_t start = from + prompt.size();
  // The search begins behind the first prompt. If no second step is asked for, as when the chain
  // ends without a matrix, the rest of the output is the answer.
  const std::size_t next = text.find("add meg a 2. lepes", start);
  return text.substr(start, (next == std::string::npos ? text.size() : next) - start);
}

TEST(ReadOperationsTest, TheConsoleAnswersEachLineOfAStep) {
  struct Case {
    const char* step;
    const char* answer;
  };
  // A refused line leaves nothing behind: after S1 <- S1 : 0 the same matrix counts as unchanged,
  // while after a valid S1 <- S1 it counts as a correct step. The step typed after 1 2 s is found
  // without a typed operation: 3 - 3*1 = 0 and 4 - 3*2 = -2. Where S1 <-> S1 is typed but the rows
  // really changed places, the exchange found is listed before the typed one.
  const Case cases[] = {
      {"S1 <- S1 : 0\n1 2\n3 4\nend\n",
       "nem ertelmezheto sormuvelet: 'S1 <- S1 : 0' (a nevezo nem lehet 0)\n"
       "add meg ujra ezt a sort\n1. lepes: a matrix nem valtozott\n\n"},
      {"S1 <- 1/0*S1\n1 2\n3 4\nend\n",
       "nem ertelmezheto sormuvelet: 'S1 <- 1/0*S1' (a nevezo nem lehet 0)\n"
       "add meg ujra ezt a sort\n1. lepes: a matrix nem valtozott\n\n"},
      // A row of the step with a letter in it.
      {"1 2 s\n1 2\n0 -2\nend\n",
       "hibas elem: 's' (egesz szam, tort vagy tizedes tort kell, peldaul 3, -2, 1/2 vagy 0,5)\n"
       "add meg ujra ezt a sort\n1. lepes: helyes\n  S2 <- S2 - 3*S1\n\n"},
      // A stray dollar after the formula: the line is asked for again.
      {"$S_{1} \\leftarrow \\frac{1}{2}\\cdot S_{1}$ $\n$S_{1} \\leftarrow \\frac{1}{2}\\cdot "
       "S_{1}$\n1/2 1\n3 4\nend\n",
       "nem ertelmezheto sormuvelet: '$S_{1} \\leftarrow \\frac{1}{2}\\cdot S_{1}$ $' (peldaul "
       "S2 <- S2 - 2*S1, S1 <-> S3 vagy S1 <- 1/2*S1)\nadd meg ujra ezt a sort\n1. lepes: "
       "helyes\n  S1 <- 1/2*S1\n\n"},
      // Both arrows leave a row as it is.
      {"S1 <- S1\n1 2\n3 4\nend\n", "1. lepes: helyes\n  S1 <- S1\n\n"},
      {"S1 <-> S1\n1 2\n3 4\nend\n", "1. lepes: helyes\n  S1 <-> S1\n\n"},
      {"S1 <-> S1\n3 4\n1 2\nend\n", "1. lepes: helyes\n  S1 <-> S2\n  S1 <-> S1\n\n"},
      // Operations before the end of the chain have no matrix to give.
      {"S2 <- S2 - 3*S1\n",
       "a matrix nelkuli sormuveleteket nem hasznaltam fel\nnincs ellenorizendo lepes\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(answered(c.step), c.answer) << c.step;
}

TEST(ReadOperationsTest, OperationsLeftWithoutAMatrixAreSaidAtTheEndOfTheChain) {
  // The first step, S2 <- S2 - 3*S1, is complete. The two operations after it would lead on to 1
  // 0; 0 1, but end comes in place of that matrix.
  std::istringstream in(
      "ellenorzes\n1 2\n3 4\nend\n1 2\n0 -2\nend\nS2 <- -1/2*S2; S1 <- S1 - 2*S2\nend\n");
  std::ostringstream out;
  TextView view(out);
  command_loop(in, view);
  const std::string text = out.str();
  // The notice has to follow the second prompt directly, and the verdict on the finished step
  // still stands after it. With no finished step the console says instead that there was nothing
  // to check, as in the table above.
  EXPECT_NE(text.find("add meg a 2. lepes utani matrixot, vagy csak egy end sort, ha nincs tobb "
                      "lepes\na matrix nelkuli sormuveleteket nem hasznaltam fel\nminden lepes "
                      "helyes\n"),
            std::string::npos)
      << text;
}

}  // namespace
