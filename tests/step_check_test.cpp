#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "check/step_check.h"
#include "commands/read_operations.h"
#include "test_util.h"
#include "words/check_words.h"

namespace {

// Matrices as the tables below type them: rows separated by ';'.
Matrix typed(const std::string& rows) {
  Matrix m;
  std::size_t start = 0;
  while (start <= rows.size()) {
    const std::size_t end = std::min(rows.find(';', start), rows.size());
    RowRead read = read_row(rows.substr(start, end - start), 0);
    if (!read.ok()) throw std::invalid_argument(rows);
    if (!read.row.empty()) m.rows.push_back(read.row);
    start = end + 1;
  }
  return m;
}

// The verdict and the lines under it, as the console prints them.
std::string verdict(const Matrix& before, const Matrix& after) {
  const StepCheck check = check_step(before, after);
  std::string text = step_verdict_line(1, check.verdict);
  for (const std::string& line : check_lines(check)) text += '\n' + line;
  return text;
}

TEST(StepCheckTest, EachStepGetsItsVerdictAndItsOperations) {
  struct Case {
    const char* before;
    const char* after;
    const char* verdict;
  };
  const Case cases[] = {
      {"1 2;3 4", "1 2;3 4", "1. lepes: a matrix nem valtozott"},
      {"1 2;3 4", "2/2 4/2;3 4", "1. lepes: a matrix nem valtozott"},
      {"1 2;4 6", "1 2;2 3", "1. lepes: helyes\n  S2 <- 1/2*S2"},
      {"1 2;4 6", "1 2;-4 -6", "1. lepes: helyes\n  S2 <- -S2"},
      {"1 2 3;2 5 8", "1 2 3;0 1 2", "1. lepes: helyes\n  S2 <- S2 - 2*S1"},
      {"3 1 1;1 2 1", "3 1 1;0 5/3 2/3", "1. lepes: helyes\n  S2 <- S2 - 1/3*S1"},
      {"3 1 1;1 2 1", "3 1 1;0 -5/3 -2/3", "1. lepes: helyes\n  S2 <- -S2 + 1/3*S1"},
      {"1 0;0 1;2 3", "4 6;0 1;2 3", "1. lepes: helyes\n  S1 <- 2*S3"},
      {"1 2;3 4;5 6", "5 6;3 4;1 2", "1. lepes: helyes\n  S1 <-> S3"},
      {"1 2;3 4;5 6", "3 4;5 6;1 2", "1. lepes: helyes\n  S1 <-> S2\n  S2 <-> S3"},
      {"1 2 3;2 1 1;3 1 2", "1 2 3;0 -3 -5;0 -5 -7",
       "1. lepes: helyes\n  S2 <- S2 - 2*S1\n  S3 <- S3 - 3*S1"},
      // A zero row: any a gives the same row, and a = 1 is preferred.
      {"0 0 0;1 2 3", "2 4 6;1 2 3", "1. lepes: helyes\n  S1 <- S1 + 2*S2"},
      // Rows on one line: the plainest reading, the row taking the other.
      {"1 2;2 4", "1 2;3 6", "1. lepes: helyes\n  S2 <- S2 + S1"},
      {"1 2;2 4", "1 2;0 0", "1. lepes: helyes\n  S2 <- S2 - 2*S1"},
      // With two columns any two independent rows give every row: a slip is
      // likelier than a reading nobody writes.
      {"1 2;3 4", "1 2;0 -3",
       "1. lepes: valoszinuleg hibas\n  a 2. sor csak igy jon ki: S2 <- 3/2*S2 - 9/2*S1\n"
       "  a 2. sor: valoszinuleg S2 <- S2 - 3*S1\n    a 2. elem: -3, helyesen: -2"},
      {"2 1;4 5", "2 1;0 4",
       "1. lepes: valoszinuleg hibas\n  a 2. sor csak igy jon ki: S2 <- 4/3*S2 - 8/3*S1\n"
       "  a 2. sor: valoszinuleg S2 <- S2 - 2*S1\n    a 2. elem: 4, helyesen: 3"},
      {"2 1;4 5", "2 1;0 3", "1. lepes: helyes\n  S2 <- S2 - 2*S1"},
      // The row scaled so that adding the pivot row clears the entry, as
      // the default elimination does it: fixed by that entry, however long
      // the factor; a slip in it is still found.
      {"5 1;8 3", "5 1;0 -7/8", "1. lepes: helyes\n  S2 <- -5/8*S2 + S1"},
      {"1 2 3;0 4 5;0 7 2", "1 2 3;0 4 5;0 0 27/7", "1. lepes: helyes\n  S3 <- -4/7*S3 + S2"},
      {"5 1 2;8 3 1", "5 1 2;0 -7/8 19/8",
       "1. lepes: hibas\n  a 2. sor: valoszinuleg S2 <- -5/8*S2 + S1\n    a 3. elem: 19/8, "
       "helyesen: 11/8"},
      // Cleared across as the whole-number elimination does it,
      // |p|*row - sign(p)*e*(pivot row): both factors fixed by the entry,
      // however long; a slip in such a step is found in it.
      {"-131 1;2620 1", "-131 1;0 2751", "1. lepes: helyes\n  S2 <- 131*S2 + 2620*S1"},
      {"500 3507;-1250 579", "500 3507;0 4673250", "1. lepes: helyes\n  S2 <- 500*S2 + 1250*S1"},
      {"-131 1;2620 1", "-131 1;0 2752",
       "1. lepes: valoszinuleg hibas\n  a 2. sor csak igy jon ki: S2 <- 2752/21*S2 + 55040/21*S1\n"
       "  a 2. sor: valoszinuleg S2 <- 131*S2 + 2620*S1\n    a 2. elem: 2752, helyesen: 2751"},
      // A zero row moved down and the row brought up scaled to a leading 1,
      // as an elimination does it: the scaling is fixed by the row; to a 2
      // it is not one that is made.
      {"1 -5 0;0 1 6/5;0 0 0;0 0 -6/7", "1 -5 0;0 1 6/5;0 0 1;0 0 0",
       "1. lepes: helyes\n  S3 <- S3 - 7/6*S4\n  S4 <- S3"},
      {"1 -5 0;0 1 6/5;0 0 0;0 0 -6/7", "1 -5 0;0 1 6/5;0 0 2;0 0 0",
       "1. lepes: valoszinuleg hibas\n  a 3. sor csak igy jon ki: S3 <- -7/3*S4\n"
       "  a 3. sor: valoszinuleg valtozatlan\n    a 3. elem: 2, helyesen: 0\n  S4 <- S3"},
      // The same with a row moved down that is not zero: the exchange and
      // the scaling read back; a slip in the row brought up is still found
      // at its entry.
      {"0 -3;-91 -6;-1 -4", "1 6/91;0 -3;-1 -4", "1. lepes: helyes\n  S1 <- -1/91*S2\n  S2 <- S1"},
      {"0 -3;-91 -6;-1 -4", "1 7/91;0 -3;-1 -4",
       "1. lepes: valoszinuleg hibas\n  az 1. sor csak igy jon ki: S1 <- 17/13*S1 - S3\n"
       "  az 1. sor: valoszinuleg S1 <- S1 - S3\n    a 2. elem: 1/13, helyesen: 1\n  S2 <- S1"},
      // Several operations in one step, each row read from the rows before.
      {"1 2 1;2 1 3;3 3 5", "1 2 1;2 1 3;0 0 1", "1. lepes: helyes\n  S3 <- S3 - S1 - S2"},
      {"1 1 1;1 2 3;1 3 6", "1 1 1;0 1 2;0 0 1",
       "1. lepes: helyes\n  S2 <- S2 - S1\n  S3 <- S3 + S1 - 2*S2"},
      {"2 1 3;4 5 6", "2 1 3;0 1 0", "1. lepes: helyes\n  S2 <- 1/3*S2 - 2/3*S1"},
      {"2 1 3;4 5 6", "2 1 3;0 3 0", "1. lepes: helyes\n  S2 <- S2 - 2*S1"},
      // A zero row moved down: the rows copied.
      {"0 0 0;1 2 3;4 5 7", "1 2 3;0 0 0;0 -3 -5",
       "1. lepes: helyes\n  S1 <- S2\n  S2 <- S1\n  S3 <- S3 - 4*S2"},
      {"1 2;0 0", "1 2", "1. lepes: helyes\n  a 2. sor elhagyva (nullsor)"},
      {"0 0;1 2;0 0", "1 2",
       "1. lepes: helyes\n  az 1. sor elhagyva (nullsor)\n"
       "  a 3. sor elhagyva (nullsor)"},
      {"1 2;3 4", "4 6;4 6",
       "1. lepes: hibas\n  S1 <- S1 + S2\n  S2 <- S2 + S1\n  a lepes nem visszafordithato"},
      {"1 2 3;4 5 6", "1 2 3;4 5 6;7 8 9",
       "1. lepes: hibas\n  a matrix merete 3 x 3, az elozo matrixe 2 x 3"},
      {"1 2;3 4", "1 2 0;3 4 0",
       "1. lepes: hibas\n  a matrix merete 2 x 3, az elozo matrixe 2 x 2"},
      {"1 2;3 4", "1 2", "1. lepes: hibas\n  a matrix merete 1 x 2, az elozo matrixe 2 x 2"},
      {"1 2 3;0 1 2", "1 0 -2;0 1 2",
       "1. lepes: hibas\n  az 1. sor: valoszinuleg S1 <- S1 - 2*S2\n    a 3. elem: -2, helyesen: "
       "-1"},
      {"1 0 0 0 0;0 1 0 0 0", "5 7 9 11 13;0 1 0 0 0",
       "1. lepes: hibas\n  az 1. sor: nem talalok sormuveletet, amely ezt adna"},
      // One row: only scalings; a row made zero has no form.
      {"2 4 6", "1 2 3", "1. lepes: helyes\n  S1 <- 1/2*S1"},
      {"2 4 6", "0 0 0",
       "1. lepes: hibas\n  az 1. sor: nem talalok sormuveletet, amely ezt adna\n"
       "  a lepes nem visszafordithato"},
      {"1 0;0 1", "1 0;0 0",
       "1. lepes: hibas\n  a 2. sor: valoszinuleg valtozatlan\n    a 2. elem: 0, helyesen: 1\n"
       "  a lepes nem visszafordithato"},
      // A zero row left out beside a row operation.
      {"1 2 3;0 0 0;2 5 8", "1 2 3;0 1 2",
       "1. lepes: helyes\n  a 2. sor elhagyva (nullsor)\n  S3 <- S3 - 2*S1"},
      // A row that should have stayed.
      {"1 2 3 4;4 5 6 7;7 8 10 9", "1 2 3 4;4 5 7 7;7 8 10 9",
       "1. lepes: hibas\n  a 2. sor: valoszinuleg valtozatlan\n    a 3. elem: 7, helyesen: 6"},
      // One column: every entry is its own row.
      {"2;3;5", "1;3;5", "1. lepes: helyes\n  S1 <- 1/2*S1"},
      // Past 64 bits.
      {"1 99999999999999999999;1 0", "1 99999999999999999999;0 -99999999999999999999",
       "1. lepes: helyes\n  S2 <- S2 - S1"},
      // A right row beside a probably wrong one: only a reading nobody
      // writes gives it, S3 - S1 misses one entry.
      {"1 2 3 4;2 3 4 6;1 1 1 1", "1 2 3 4;0 -1 -2 -2;0 -1 -2 -5",
       "1. lepes: valoszinuleg hibas\n  S2 <- S2 - 2*S1\n"
       "  a 3. sor csak igy jon ki: S3 <- 3*S3 + S1 - 2*S2\n"
       "  a 3. sor: valoszinuleg S3 <- S3 - S1\n    a 4. elem: -5, helyesen: -3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(verdict(typed(c.before), typed(c.after)), c.verdict) << c.before << " -> " << c.after;
  }
}

// The same lines in the documents' words, as the page shows them: the
// operations and numbers in Unicode notation.
TEST(StepCheckTest, EachStepIsSaidInTheDocumentsWords) {
  struct Case {
    const char* before;
    const char* after;
    const char* words;
  };
  const Case cases[] = {
      {"1 2;3 4", "1 2;3 4", "1. lépés: A mátrix nem változott"},
      {"1 2 3;2 5 8", "1 2 3;0 1 2", "1. lépés: Helyes\nS₂ ← S₂ − 2·S₁"},
      {"1 2;3 4;5 6", "3 4;5 6;1 2", "1. lépés: Helyes\nS₁ ↔ S₂\nS₂ ↔ S₃"},
      {"0 0;1 2;0 0", "1 2",
       "1. lépés: Helyes\nAz 1. sor elhagyva (nullsor)\nA 3. sor elhagyva (nullsor)"},
      {"1 2;3 4", "4 6;4 6",
       "1. lépés: Hibás\nS₁ ← S₁ + S₂\nS₂ ← S₂ + S₁\nA lépés nem visszafordítható"},
      {"1 2;3 4", "1 2 0;3 4 0", "1. lépés: Hibás\nA mátrix mérete 2 × 3, az előző mátrixé 2 × 2"},
      {"1 2 3;0 1 2", "1 0 -2;0 1 2",
       "1. lépés: Hibás\nAz 1. sor: valószínűleg S₁ ← S₁ − 2·S₂\nA 3. elem: −2, helyesen: −1"},
      {"2 4 6", "0 0 0",
       "1. lépés: Hibás\nAz 1. sor: nem találok sorműveletet, amely ezt adná\n"
       "A lépés nem visszafordítható"},
      {"2 1;4 5", "2 1;0 4",
       "1. lépés: Valószínűleg hibás\nA 2. sor csak így jön ki: S₂ ← 4/3·S₂ − 8/3·S₁\n"
       "A 2. sor: valószínűleg S₂ ← S₂ − 2·S₁\nA 2. elem: 4, helyesen: 3"},
      {"1 2 3 4;4 5 6 7;7 8 10 9", "1 2 3 4;4 5 7 7;7 8 10 9",
       "1. lépés: Hibás\nA 2. sor: valószínűleg változatlan\nA 3. elem: 7, helyesen: 6"},
  };
  for (const Case& c : cases) {
    const StepCheck check = check_step(typed(c.before), typed(c.after));
    std::string text = document_step_verdict_line(1, check.verdict);
    for (const WordsLine& line : document_check_lines(check, kUnicodeText)) {
      text += '\n';
      for (const WordsPart& part : line) text += part.text;
    }
    EXPECT_EQ(text, c.words) << c.before << " -> " << c.after;
  }
}

// A step whose operations the student typed is judged by them alone.
TEST(StepCheckTest, TypedOperationsMustGiveTheMatrixTyped) {
  struct Case {
    const char* before;
    const char* operations;
    const char* after;
    const char* verdict;
  };
  const Case cases[] = {
      {"1 2;3 4", "S2 <- S2 - 3*S1", "1 2;0 -2", "1. lepes: helyes\n  S2 <- S2 - 3*S1"},
      // Each operation on the matrix the one before left, as on paper.
      {"1 1 1;1 2 3;1 3 6", "S2 - S1; S3 - S1; S3 <- S3 - 2*S2", "1 1 1;0 1 2;0 0 1",
       "1. lepes: helyes\n  S2 <- S2 - S1\n  S3 <- S3 - S1\n  S3 <- S3 - 2*S2"},
      {"1 2;3 4", "S1 <-> S2", "3 4;1 2", "1. lepes: helyes\n  S1 <-> S2"},
      // A slip that no reading would see in two columns: the typed
      // operation shows it, and what the matrix typed is.
      {"1 2;3 4", "S2 <- S2 - 3*S1", "1 2;0 -3",
       "1. lepes: hibas\n  a 2. sor:\n    a 2. elem: -3, helyesen: -2\n"
       "  a beirt matrix ezzel jon ki: S2 <- 3/2*S2 - 9/2*S1"},
      // Right operations, a row the student did not change.
      {"1 2 3;2 5 8;3 7 1", "S2 <- S2 - 2*S1; S3 <- S3 - 3*S1", "1 2 3;0 1 2;3 7 1",
       "1. lepes: hibas\n  a 3. sor:\n    az 1. elem: 3, helyesen: 0\n"
       "    a 2. elem: 7, helyesen: 1\n    a 3. elem: 1, helyesen: -8"},
      // A matrix of another shape is judged as it stands.
      {"1 2;0 0", "S1 <- 2*S1", "1 2", "1. lepes: helyes\n  a 2. sor elhagyva (nullsor)"},
      // The operations give the matrix, but the step cannot be undone.
      {"1 2;3 4", "S2 <- S1", "1 2;1 2",
       "1. lepes: hibas\n  S2 <- S1\n  a lepes nem visszafordithato"},
      // The step after an exchange that the console makes without a line:
      // its notation is written on the rows exchanged, and the exchange is
      // written back before it, whether a row that no operation writes
      // shows it or only written rows take part.
      {"0 2 1;1 1 0;2 0 3", "S3 <- -1/2*S3 + S1", "1 1 0;0 2 1;0 1 -3/2",
       "1. lepes: helyes\n  S1 <-> S2\n  S3 <- -1/2*S3 + S1"},
      {"0 2;3 1", "S1 <- 1/3*S1", "1 1/3;0 2", "1. lepes: helyes\n  S1 <-> S2\n  S1 <- 1/3*S1"},
      {"0 2;3 1", "S1 <- 1/3*S1; S2 <- 1/2*S2", "1 1/3;0 1",
       "1. lepes: helyes\n  S1 <-> S2\n  S1 <- 1/3*S1\n  S2 <- 1/2*S2"},
      // Two exchanges are not one.
      {"1 0 0;0 2 0;0 0 3", "S1 <- 2*S1", "0 4 0;0 0 3;2 0 0",
       "1. lepes: hibas\n  az 1. sor:\n    az 1. elem: 0, helyesen: 2\n    a 2. elem: 4, "
       "helyesen: 0\n  a beirt matrix ezzel jon ki: S1 <- 2*S2\n  a 2. sor:\n    a 2. elem: 0, "
       "helyesen: 2\n    a 3. elem: 3, helyesen: 0\n  a beirt matrix ezzel jon ki: S2 <- S3\n"
       "  a 3. sor:\n    az 1. elem: 2, helyesen: 0\n    a 3. elem: 0, helyesen: 3\n"
       "  a beirt matrix ezzel jon ki: S3 <- 2*S1"},
  };
  for (const Case& c : cases) {
    const Matrix before = typed(c.before);
    const OperationsRead read = read_operations(c.operations, before.rows.size());
    ASSERT_TRUE(read.refusal.ok()) << c.operations;
    const StepCheck check = check_typed_step(before, read.operations, typed(c.after));
    std::string text = step_verdict_line(1, check.verdict);
    for (const std::string& line : check_lines(check)) text += '\n' + line;
    EXPECT_EQ(text, c.verdict) << c.before << " | " << c.operations << " -> " << c.after;
  }
}

TEST(StepCheckTest, TheChainIsSummedUpForTheStatusLine) {
  struct Case {
    CheckSummary summary;
    const char* status;
  };
  const Case cases[] = {
      {{3, {}, {}, MatrixForm::kReduced}, "3 lépés helyes"},
      {{3, {2}, {}, MatrixForm::kNone}, "2 lépés helyes, 1 hibás: a 2."},
      {{6, {1, 5}, {3}, MatrixForm::kNone},
       "3 lépés helyes, 2 hibás: az 1., az 5., 1 valószínűleg hibás: a 3."},
  };
  for (const Case& c : cases) EXPECT_EQ(document_summary_status(c.summary), c.status) << c.status;
}

TEST(StepCheckTest, AMatrixIsReducedEchelonWithOrWithoutLeadingOnesOrNeither) {
  struct Case {
    const char* rows;
    MatrixForm form;
  };
  const Case cases[] = {
      {"1 0 2;0 1 3", MatrixForm::kReduced}, {"1 2 0;0 0 1;0 0 0", MatrixForm::kReduced},
      {"0 0;0 0", MatrixForm::kReduced},     {"2/2 0;0 1", MatrixForm::kReduced},
      {"2 1;0 3", MatrixForm::kEchelon},     {"1 1;0 1", MatrixForm::kEchelonLeadingOnes},
      {"1 2 3;0 0 5", MatrixForm::kEchelon}, {"0 1 2;0 0 1", MatrixForm::kEchelonLeadingOnes},
      {"0 1;1 0", MatrixForm::kNone},        {"1 2;0 0;0 1", MatrixForm::kNone},
      {"1 2;1 3", MatrixForm::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(form_of(typed(c.rows)), c.form) << c.rows;
}

// A random row operation of every kind that a student makes, on `m`.
Matrix random_step(std::mt19937& random, const Matrix& m) {
  std::uniform_int_distribution<std::size_t> row(0, m.rows.size() - 1);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> small(-4, 4);
  const auto nonzero = [&] {
    int n = 0;
    while (n == 0) n = small(random);
    int d = 0;
    while (d == 0) d = small(random);
    return normalize(Integer(n), Integer(d));
  };
  Matrix next = m;
  const std::size_t i = row(random);
  std::size_t j = row(random);
  while (j == i) j = row(random);
  switch (kind(random)) {
    case 0:
      std::swap(next.rows[i], next.rows[j]);
      break;
    case 1:
      scale_row(next.rows[i], nonzero());
      break;
    case 2:
      add_scaled_row(next.rows[i], m.rows[j], nonzero());
      break;
    default: {
      // A whole column cleared with one pivot row, in one step.
      for (std::size_t k = 0; k < m.rows.size(); ++k) {
        if (k != i) add_scaled_row(next.rows[k], m.rows[i], nonzero());
      }
    }
  }
  return in_lowest_terms(next);
}

// before with the operations of a correct step done on it.
Matrix replayed(const Matrix& before, const StepCheck& check) {
  Matrix m = in_lowest_terms(before);
  for (const auto& [row, other] : check.exchanges) std::swap(m.rows[row], m.rows[other]);
  const Matrix old = m;
  for (const RowCheck& r : check.rows) {
    Row row = old.rows[r.row];
    scale_row(row, r.exact->a);
    for (const RowTerm& t : r.exact->terms) add_scaled_row(row, old.rows[t.source], t.c);
    m.rows[r.row] = in_lowest_terms(Matrix{{row}}).rows[0];
  }
  return m;
}

Matrix random_matrix(std::mt19937& random, std::size_t rows, std::size_t columns) {
  std::uniform_int_distribution<int> entry(-9, 9);
  Matrix m;
  m.rows.assign(rows, Row(columns));
  for (Row& row : m.rows) {
    for (Rational& r : row) r = normalize(Integer(entry(random)), Integer(1));
  }
  return m;
}

TEST(StepCheckTest, RandomChainsOfAllowedStepsAreRightAndReplay) {
  std::mt19937 random(20261216);
  for (int chain = 0; chain < 40; ++chain) {
    Matrix m = random_matrix(random, 4, 5);
    for (int step = 0; step < 12; ++step) {
      const Matrix next = random_step(random, m);
      const StepCheck check = check_step(m, next);
      ASSERT_NE(check.verdict, StepCheck::Verdict::kWrong) << display(m) << display(next);
      EXPECT_EQ(replayed(m, check).rows, next.rows) << display(m) << display(next);
      m = next;
    }
  }
}

// The readings written are replayed by plain row arithmetic where the rows
// before depend on each other (a reading is then not unique), where the
// changed row is one of them, and in a tall matrix on both sides of the
// size past which only some rows are tried, with a row taken from far off.
TEST(StepCheckTest, EveryReadingWrittenGivesItsRowWhereRowsDependOnEachOther) {
  struct Case {
    Matrix before;
    Matrix after;
    const char* what;
  };
  std::vector<Case> cases = {
      {typed("1 2 3;1 2 3;0 1 1"), typed("1 2 3;1 2 3;1 3 4"), "two equal rows"},
      {typed("1 2;2 4;0 1"), typed("1 2;2 5;0 1"), "the changed row depends on another"},
      {typed("0 0 0;1 0 0;0 1 0"), typed("1 1 0;1 0 0;0 1 0"), "a zero row takes two others"},
      {typed("1 2;3 4;4 6"), typed("1 2;3 4;0 0"), "a row made zero by two others"},
  };
  std::mt19937 random(64);
  for (const std::size_t rows : {std::size_t{64}, std::size_t{65}, std::size_t{80}}) {
    const Matrix before = random_matrix(random, rows, 4);
    Matrix after = before;
    add_scaled_row(after.rows[10], before.rows[rows - 3], normalize(Integer(-2), Integer(1)));
    add_scaled_row(after.rows[rows - 1], before.rows[2], normalize(Integer(3), Integer(1)));
    cases.push_back({before, after, "a row taken from far off"});
  }
  for (const Case& c : cases) {
    const StepCheck check = check_step(c.before, c.after);
    ASSERT_EQ(check.verdict, StepCheck::Verdict::kCorrect) << c.what << verdict(c.before, c.after);
    EXPECT_EQ(replayed(c.before, check).rows, in_lowest_terms(c.after).rows) << c.what;
    EXPECT_EQ(matrix_rank(c.after), matrix_rank(c.before)) << c.what;
  }
}

TEST(StepCheckTest, OneChangedEntryIsFoundWithItsRightValue) {
  std::mt19937 random(1216);
  std::uniform_int_distribution<int> delta(1, 5);
  int found = 0;
  int valid_by_chance = 0;
  int tied = 0;
  for (int chain = 0; chain < 200; ++chain) {
    const Matrix m = random_matrix(random, 4, 5);
    Matrix next = random_step(random, m);
    const StepCheck right = check_step(m, next);
    if (right.rows.empty()) continue;  // an exchange: a changed entry makes a new row
    const RowForm meant = *right.rows.front().exact;
    const std::size_t column = static_cast<std::size_t>(random() % 5);
    const Rational expected = next.rows[meant.row][column];
    next.rows[meant.row][column] =
        rational_add(expected, normalize(Integer(delta(random)), Integer(1)));
    const StepCheck check = check_step(m, next);
    if (check.verdict == StepCheck::Verdict::kCorrect) {
      ++valid_by_chance;  // the changed row is by chance a plain reading too
      continue;
    }
    const std::string shown = display(m) + display(next) + verdict(m, next);
    const RowCheck* wrong = nullptr;
    for (const RowCheck& r : check.rows) {
      if (r.likely) wrong = &r;
      if (r.row != meant.row) {
        EXPECT_TRUE(r.exact && !r.likely) << shown;
      }
    }
    ASSERT_NE(wrong, nullptr) << shown;
    EXPECT_EQ(wrong->row, meant.row) << shown;
    // Every entry but one agrees with the operation meant; where another
    // agrees in as many and is plainer, it is named instead.
    ASSERT_EQ(wrong->entries.size(), 1u) << shown;
    const RowForm& likely = *wrong->likely;
    if (!(likely.a == meant.a && likely.terms.size() == meant.terms.size() &&
          std::equal(likely.terms.begin(), likely.terms.end(), meant.terms.begin(),
                     [](const RowTerm& x, const RowTerm& y) {
                       return x.source == y.source && x.c == y.c;
                     }))) {
      ++tied;
      continue;
    }
    ++found;
    EXPECT_EQ(wrong->entries[0].column, column) << shown;
    EXPECT_EQ(wrong->entries[0].expected, expected) << shown;
    EXPECT_EQ(wrong->entries[0].typed, next.rows[meant.row][column]) << shown;
  }
  EXPECT_GT(found, 100);
  EXPECT_LT(valid_by_chance + tied, found / 10);
}

TEST(StepCheckTest, ASlipInAWideRowIsFoundByNearbyColumns) {
  // Past 40 columns only pairs of nearby columns fix a likely operation.
  std::mt19937 random(60);
  const Matrix m = random_matrix(random, 3, 60);
  // a = 2, which no single entry fixes: a pair of columns must.
  Matrix next = m;
  scale_row(next.rows[1], normalize(Integer(2), Integer(1)));
  add_scaled_row(next.rows[1], m.rows[0], normalize(Integer(-3), Integer(2)));
  next = in_lowest_terms(next);
  const Rational expected = next.rows[1][47];
  next.rows[1][47] = rational_add(expected, normalize(Integer(1), Integer(1)));
  const StepCheck check = check_step(m, next);
  ASSERT_EQ(check.rows.size(), 1u);
  const RowCheck& r = check.rows[0];
  ASSERT_TRUE(r.likely);
  ASSERT_EQ(r.likely->terms.size(), 1u);
  EXPECT_EQ(r.likely->terms[0].source, 0u);
  EXPECT_EQ(r.likely->a, normalize(Integer(2), Integer(1)));
  EXPECT_EQ(r.likely->terms[0].c, normalize(Integer(-3), Integer(2)));
  ASSERT_EQ(r.entries.size(), 1u);
  EXPECT_EQ(r.entries[0].column, 47u);
  EXPECT_EQ(r.entries[0].expected, expected);
}

}  // namespace
