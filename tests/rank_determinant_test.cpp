/*
 * Types whole sessions into command_loop and checks what the determinant, kernel-and-image and
 * rank commands report. A StepChecker receives the events, replays each row operation on its own
 * copy of the matrix, and keeps the reported results. The tests then compare those results with a
 * cofactor determinant or a rank computed from the matrix as read. Most inputs are random small
 * matrices from fixed seeds, and the typed text is attached to failures so that a case can be
 * replayed by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "views/text_view.h"

namespace {

// Shapes are compared before entries, so b is not read out of range. The inner call picks the
// overload for two rationals.
bool equal_values(const Matrix& a, const Matrix& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    if (a.rows[i].size() != b.rows[i].size()) return false;
    for (std::size_t j = 0; j < a.rows[i].size(); ++j) {
      if (!equal_values(a.rows[i][j], b.rows[i][j])) return false;
    }
  }
  return true;
}

// Follows a run's row operations: each step's matrix must be the matrix
// before it with the stated operation applied, and each multiplier c must
// keep det(A) = c * det(the matrix shown). Keeps the results.
class StepChecker : public ReportTee {
 public:
  // Bases are constructed before members, so ignored_ does not exist yet here; only its address is
  // passed on.
  StepChecker() : ReportTee({&ignored_}) {}

  void take(const Event& event) override {
    std::visit(overloaded{
                   [this](const MatrixRead& e) { read = e.m; },
                   [this](const HeadingShown& e) {
                     // A heading without a matrix leaves shown_ as it was, so the next step still
                     // starts from the last matrix shown.
                     if (e.m) shown_ = *e.m;
                   },
                   [this](const RowStep<Matrix>& e) { apply(e.op, e.m); },
                   [this](const DeterminantMultiplier& e) {
                     // Checked when the multiplier is reported, against shown_ at that moment. For
                     // A = [2 0; 0 1], factoring 2 out of the first row shows the identity, and
                     // det(A) = 2 * 1 must hold.
                     const Rational expected = cofactor_determinant(read);
                     EXPECT_TRUE(equal_values(
                         rational_mul(e.multiplier, cofactor_determinant(shown_)), expected))
                         << "det(A) = " << plain_text(e.multiplier)
                         << " * det(shown) does not hold";
                   },
                   [this](const DeterminantValue& e) { determinants.push_back(e.value); },
                   [this](const RankFound& e) { ranks.push_back(e.rank); },
                   [this](const BasisFound& e) { bases.push_back(held(e.basis)); },
                   [](const auto&) {},
               },
               event);
    ReportTee::take(event);
  }

  // The input matrix. Unlike shown_, it is not changed by row operations, so it stays the
  // reference for the determinant, the rank and the bases.
  Matrix read;
  std::vector<Rational> determinants;
  std::vector<RankLine> ranks;
  // Kept in the order reported; the kernel test expects the kernel first and the image second.
  std::vector<HeldBasis> bases;
  // Counts replayed row operations, so 0 means that the run reported none.
  int steps = 0;

 private:
  // Does op to the matrix shown and expects m.
  void apply(const RowOperation& op, const Matrix& m) {
    std::vector<Row>& rows = shown_.rows;
    switch (op.kind) {
      case RowOperation::Kind::kExchange:
        std::swap(rows[op.row], rows[op.other]);
        return expect_shown(m, "exchange");
      case RowOperation::Kind::kScaling:
        scale_row(rows[op.row], *op.factor);
        return expect_shown(m, "scaling");
      case RowOperation::Kind::kElimination:
        // The scaling comes first and the other row is added unscaled: with factor 3, [1 2] and
        // [-3 5] give [3 6] + [-3 5] = [0 11].
        scale_row(rows[op.row], *op.factor);
        add_row(rows[op.row], Row(rows[op.other]));
        return expect_shown(m, "elimination");
      case RowOperation::Kind::kFactorOut:
        // Taking a factor out divides the row by it: factor 2 turns [4 6] into [2 3].
        scale_row(rows[op.row], rational_div(Rational{1, 1}, *op.factor));
        return expect_shown(m, "factor-out");
      case RowOperation::Kind::kAddition:
        // Here the factor belongs to the other row and the changed row keeps coefficient 1, the
        // reverse of an elimination.
        add_scaled_row(rows[op.row], Row(rows[op.other]), *op.factor);
        return expect_shown(m, "addition");
      case RowOperation::Kind::kCombination: {
        // Only rows[op.row] changes below, so the copy matters for a term whose source is that
        // same row: it must add the old values, not the partly combined ones.
        const std::vector<Row> before = rows;
        scale_row(rows[op.row], *op.factor);
        for (const RowTerm& term : *op.terms)
          add_scaled_row(rows[op.row], before[term.source], term.c);
        return expect_shown(m, "combination");
      }
    }
  }

  void expect_shown(const Matrix& m, const char* kind) {
    ++steps;
    EXPECT_TRUE(equal_values(m, shown_)) << kind << ": the matrix shown\n"
                                         << display(m) << "is not the one before with the "
                                         << "operation applied\n"
                                         << display(shown_);
    // Goes on from the reported matrix, not the computed one, so a single wrong step fails once
    // and later steps are judged on their own.
    shown_ = m;
  }

  std::ostringstream sink_;
  TextView ignored_{sink_};
  Matrix shown_;
};

// A rows x columns matrix as typed: small integers, many zeros, now and then
// a fraction, so that exchanges, fraction pivots and zero columns all occur.
std::string random_matrix_text(std::mt19937& random, int rows, int columns) {
  std::uniform_int_distribution<int> entry(-4, 4);
  std::uniform_int_distribution<int> kind(0, 9);
  std::string text;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const int k = kind(random);
      if (k < 3) {
        text += "0";
      } else if (k == 9) {
        // The entry plus 4 lies in 0..8, so the denominator lies in 1..5 and is never zero.
        // Unreduced fractions such as 2/2 can occur.
        text += std::to_string(entry(random)) + "/" + std::to_string(1 + (entry(random) + 4) % 5);
      } else {
        text += std::to_string(entry(random));
      }
      text += j + 1 < columns ? " " : "\n";
    }
  }
  return text + "end\n";
}

// Each input gets a new checker, so results of different runs never mix.
StepChecker run(const std::string& input) {
  StepChecker checker;
  std::istringstream in(input);
  command_loop(in, checker);
  return checker;
}

TEST(DeterminantTest, AgreesWithCofactorExpansionAndKeepsItsMultiplierTrue) {
  std::mt19937 random(20261215);
  // Cofactor expansion grows like n!, so the size stays at 5 or below.
  std::uniform_int_distribution<int> size(1, 5);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = size(random);
    const std::string input = "determinans\n" + random_matrix_text(random, n, n);
    const StepChecker checker = run(input);
    // ASSERT leaves the test at once, which keeps determinants[0] below from reading an empty
    // vector.
    ASSERT_EQ(checker.determinants.size(), 1u) << input;
    EXPECT_TRUE(equal_values(checker.determinants[0], cofactor_determinant(checker.read)))
        << input << "gave " << plain_text(checker.determinants[0]);
  }
}

TEST(DeterminantTest, SmallCases) {
  struct Case {
    const char* input;
    const char* determinant;
  };
  // By hand: 2*5 - 1*4 = 6, a single exchange gives -1, and a zero column gives 0. The comma in
  // 0,5 is a decimal comma, so 1/2 * -4 = -2. The last product, 2^32 * 2^32 = 2^64, no longer fits
  // in 64 bits.
  const Case cases[] = {
      {"determinans\n2 1\n4 5\nend\n", "6"},
      {"determinans\n0 1\n1 0\nend\n", "-1"},
      {"determinans\n0 1\n0 5\nend\n", "0"},
      {"determinans\n2/2\nend\n", "1"},
      {"determinans\n0,5 0\n0 -4\nend\n", "-2"},
      {"determinans\n4294967296 0\n0 4294967296\nend\n", "18446744073709551616"},
  };
  for (const Case& c : cases) {
    const StepChecker checker = run(c.input);
    ASSERT_EQ(checker.determinants.size(), 1u) << c.input;
    EXPECT_EQ(plain_text(checker.determinants[0]), c.determinant) << c.input;
  }
}

// An empty matrix, a 1 x 2 and a 2 x 1 have no determinant, and no row operation may be reported
// for them either.
TEST(DeterminantTest, RefusedShapesGiveNoValue) {
  for (const char* input :
       {"determinans\nend\n", "determinans\n1 2\nend\n", "determinans\n1\n2\nend\n"}) {
    const StepChecker checker = run(input);
    EXPECT_TRUE(checker.determinants.empty()) << input;
    EXPECT_EQ(checker.steps, 0) << input;
  }
}

// A·v = 0 for each kernel vector, the vectors independent and as many as the
// columns without a pivot; the image vectors are columns of A, independent,
// as many as the rank.
TEST(KernelTest, BasesAgreeWithAnIndependentRank) {
  std::mt19937 random(1215);
  std::uniform_int_distribution<int> size(1, 5);
  for (int trial = 0; trial < 300; ++trial) {
    const int rows = size(random);
    const int columns = size(random);
    const std::string input = "magter\n" + random_matrix_text(random, rows, columns);
    const StepChecker checker = run(input);
    const Matrix& a = checker.read;
    const std::size_t rank = rank_of(a);
    ASSERT_EQ(checker.ranks.size(), 1u) << input;
    EXPECT_EQ(checker.ranks[0].rank, rank) << input;
    EXPECT_EQ(checker.ranks[0].columns, column_count(a)) << input;
    ASSERT_EQ(checker.bases.size(), 2u) << input;
    const HeldBasis& kernel = checker.bases[0];
    const HeldBasis& image = checker.bases[1];
    ASSERT_EQ(kernel.of, Basis::Of::kKernel);
    ASSERT_EQ(image.of, Basis::Of::kImage);
    EXPECT_EQ(kernel.vectors.size(), column_count(a) - rank) << input;
    EXPECT_EQ(image.vectors.size(), rank) << input;
    for (const Row& v : kernel.vectors) {
      // Needed before the products below, which use the indices of v on the rows of A.
      ASSERT_EQ(v.size(), column_count(a)) << input;
      for (const Row& row : a.rows) {
        Rational sum{0, 1};
        for (std::size_t j = 0; j < v.size(); ++j)
          sum = rational_add(sum, rational_mul(row[j], v[j]));
        EXPECT_TRUE(is_zero(sum)) << input;
      }
    }
    // Vectors placed as rows are independent exactly when the rank equals their number. An empty
    // basis must give rank 0.
    EXPECT_EQ(rank_of(Matrix{kernel.vectors}), kernel.vectors.size()) << input;
    EXPECT_EQ(rank_of(Matrix{image.vectors}), image.vectors.size()) << input;
    for (const Row& w : image.vectors) {
      // The columns are those of A as read, not of the reduced matrix, whose columns generally
      // span another space.
      bool is_a_column = false;
      for (std::size_t j = 0; j < column_count(a) && !is_a_column; ++j) {
        bool same = true;
        for (std::size_t i = 0; i < a.rows.size(); ++i)
          same = same && equal_values(w[i], a.rows[i][j]);
        is_a_column = same;
      }
      EXPECT_TRUE(is_a_column) << input;
    }
  }
}

// Only the rank is compared here, so the shapes may go up to 6 x 6 without any cofactor expansion.
TEST(RankTest, AgreesWithAnIndependentRank) {
  std::mt19937 random(1216);
  std::uniform_int_distribution<int> size(1, 6);
  for (int trial = 0; trial < 300; ++trial) {
    const std::string input = "rang\n" + random_matrix_text(random, size(random), size(random));
    const StepChecker checker = run(input);
    ASSERT_EQ(checker.ranks.size(), 1u) << input;
    EXPECT_EQ(checker.ranks[0].rank, rank_of(checker.read)) << input;
    EXPECT_FALSE(checker.ranks[0].with_columns) << input;
  }
}

}  // namespace
