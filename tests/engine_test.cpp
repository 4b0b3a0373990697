/*
 * Runs the two phases of row elimination on small exact matrices and compares the lines reported,
 * the stop flag and the displayed result with hand-worked text. A TextView over a string stream
 * collects the reports while the engine changes the matrix in place. The corner-case tables keep
 * only the operation and singular lines; the last two tests compare the entire output, matrices
 * included. The forward tests share one helper, while the backward test starts from echelon forms
 * and supplies the pivot columns itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "elimination/engine.h"
#include "matrix/matrix.h"
#include "test_util.h"
#include "views/text_view.h"

namespace {

struct Case {
  const char* name;
  Matrix input;
  // False silences the scaling and adding lines but not the singular ones: the pending-exchange
  // case runs with false and still expects three of them.
  bool verbose;
  std::vector<std::string> reports;  // report and singular lines, in order
  bool singular;
  const char* result;  // display of the matrix afterwards
};

// Keeps lines by their opening words, which drops the matrices printed between operations, so a
// table entry lists the operations alone.
std::vector<std::string> reports_of(const std::string& text) {
  return lines_starting_with(text, {"szorzom", "hozzaadom", "a matrix"});
}

// The trailing space belongs to the expected line, since whole strings are compared.
const char kSingular[] = "a matrix szingularis ";

// The Gauss command's forward phase, on the diagonal; true where it found
// the matrix singular.
bool forward_on_diagonal(Report& report, Matrix& m, bool console) {
  const Strategy strategy = diagonal_strategy(Route::kScaled);
  // Passing the column count as the limit ends a tall matrix early: the 4x2 case is done after two
  // pivots and keeps two zero rows.
  return eliminate_forward(EliminationRun<Matrix>{report, m, strategy, console}, column_count(m))
      .stopped;
}

TEST(EngineTest, ForwardStepCornerCases) {
  // In a line adding to a row, the factor multiplies the row being changed, not the pivot row: it
  // is -1 divided by the entry to clear. In the first case row 4 reaches 0 0 -1/2 -1/2, so the
  // factor is 2, giving 0 0 -1 -1. Adding row 3, 0 0 1 1/3, leaves -2/3 as the last pivot, hence
  // the final scaling by -3/2.
  const Case cases[] = {
      {"exchange with the fourth row",
       parse_matrix({"0 1 1 1", "0 2 1 1", "0 0 3 1", "2 0 0 1"}),
       true,
       {"szorzom a 1. sort:  1/2 ", "szorzom a 2. sort:  1/2 ",
        "hozzaadom a 4. sorhoz, -1  szor a 2. sort ", "szorzom a 3. sort:  1/3 ",
        "hozzaadom a 4. sorhoz,  2  szor a 3. sort ", "szorzom a 4. sort: -3/2 "},
       false,
       "\n 1   0   0   1/2 \n 0   1   1/2  1/2 \n 0   0   1   1/3 \n 0   0   0   1  \n\n\n"},
      {"the same silently",
       parse_matrix({"0 1 1 1", "0 2 1 1", "0 0 3 1", "2 0 0 1"}),
       false,
       {},
       false,
       "\n 1   0   0   1/2 \n 0   1   1/2  1/2 \n 0   0   1   1/3 \n 0   0   0   1  \n\n\n"},
      {"one message per pending exchange",
       parse_matrix({"0 1 0 0", "1 0 0 0", "0 0 0 0", "0 0 1 0"}),
       false,
       {kSingular, kSingular, kSingular},
       true,
       "\n 1   0   0   0  \n 0   1   0   0  \n 0   0   1   0  \n 0   0   0   0  \n\n\n"},
      {"first column of zeros",
       parse_matrix({"0 1", "0 2"}),
       true,
       {kSingular},
       true,
       "\n 0   1  \n 0   2  \n\n\n"},
      {"typed 2/2 pivot is scaled by one",
       parse_matrix({"2/2 4/2", "0 1"}),
       true,
       {"szorzom a 1. sort:  1  "},
       false,
       "\n 1   2  \n 0   1  \n\n\n"},
      {"tall: stops at the column count",
       parse_matrix({"0 2", "0 3", "0 4", "1 1"}),
       true,
       {"szorzom a 2. sort:  1/3 ", "hozzaadom a 3. sorhoz, -1/4 szor a 2. sort ",
        "hozzaadom a 4. sorhoz, -1/2 szor a 2. sort "},
       false,
       "\n 1   1  \n 0   1  \n 0   0  \n 0   0  \n\n\n"},
      {"wide: diagonal only",
       parse_matrix({"2 4 6 8", "1 3 5 7"}),
       true,
       {"szorzom a 1. sort:  1/2 ", "hozzaadom a 2. sorhoz, -1  szor a 1. sort ",
        "szorzom a 2. sort: -1  "},
       false,
       "\n 1   2   3   4  \n 0   1   2   3  \n\n\n"},
      {"no rows", Matrix{}, true, {}, false, "\n\n\n"},
  };
  for (const Case& c : cases) {
    // The table is const and elimination overwrites its matrix, so the run needs a copy.
    Matrix m = c.input;
    std::ostringstream out;
    TextView view(out);
    const bool singular = forward_on_diagonal(view, m, c.verbose);
    EXPECT_EQ(reports_of(out.str()), c.reports) << c.name;
    EXPECT_EQ(singular, c.singular) << c.name;
    EXPECT_EQ(display(m), c.result) << c.name;
  }
}

TEST(EngineTest, BackwardStepCornerCases) {
  struct BackwardCase {
    const char* name;
    Matrix input;  // an echelon form
    // Zero-based pivot columns, listed by row from the top; zero rows have no entry. {0, 2} puts
    // the second row's pivot in the third column.
    std::vector<std::size_t> pivots;
    bool verbose;
    std::vector<std::string> reports;
    const char* result;
  };
  // Clearing above a pivot spoils the upper row's own leading 1, which a later scaling restores.
  // For 1 -3 over 0 1, the factor 1/3 turns row 1 into 1/3 -1, adding row 2 gives 1/3 0, and
  // scaling by 3 gives 1 0.
  const BackwardCase cases[] = {
      {"entry above scaled back later",
       parse_matrix({"1 -3", "0 1"}),
       {0, 1},
       true,
       {"hozzaadom a 1. sorhoz,  1/3 szor a 2. sort ", "szorzom a 1. sort:  3  "},
       "\n 1   0  \n 0   1  \n\n\n"},
      {"the same silently",
       parse_matrix({"1 -3", "0 1"}),
       {0, 1},
       false,
       {},
       "\n 1   0  \n 0   1  \n\n\n"},
      {"nearest row above first",
       parse_matrix({"1 0 2", "0 1 3", "0 0 1"}),
       {0, 1, 2},
       true,
       {"hozzaadom a 2. sorhoz, -1/3 szor a 3. sort ",
        "hozzaadom a 1. sorhoz, -1/2 szor a 3. sort ", "szorzom a 2. sort: -3  ",
        "szorzom a 1. sort: -2  "},
       "\n 1   0   0  \n 0   1   0  \n 0   0   1  \n\n\n"},
      {"a pivot not yet 1 and a zero row below",
       parse_matrix({"1 2 0", "0 3 5", "0 0 0"}),
       {0, 1},
       true,
       {"szorzom a 2. sort:  1/3 ", "hozzaadom a 1. sorhoz, -1/2 szor a 2. sort ",
        "szorzom a 1. sort: -2  "},
       "\n 1   0  -10/3 \n 0   1   5/3 \n 0   0   0  \n\n\n"},
      {"a column without a pivot is left as it is",
       parse_matrix({"1 2 3", "0 0 2"}),
       {0, 2},
       true,
       {"szorzom a 2. sort:  1/2 ", "hozzaadom a 1. sorhoz, -1/3 szor a 2. sort ",
        "szorzom a 1. sort: -3  "},
       "\n 1   2   0  \n 0   0   1  \n\n\n"},
  };
  for (const BackwardCase& c : cases) {
    Matrix m = c.input;
    std::ostringstream out;
    TextView view(out);
    const Strategy strategy = route_strategy(Route::kScaled);
    eliminate_backward(EliminationRun<Matrix>{view, m, strategy, c.verbose}, c.pivots);
    EXPECT_EQ(reports_of(out.str()), c.reports) << c.name;
    EXPECT_EQ(display(m), c.result) << c.name;
  }
}

TEST(EngineTest, ReportsShowTheMatrixAfterEachOperation) {
  Matrix m = parse_matrix({"2 4", "1 3"});
  std::ostringstream out;
  TextView view(out);
  forward_on_diagonal(view, m, true);
  // Comparing the full text pins the order: an operation's line comes first, then the matrix as
  // that operation left it.
  EXPECT_EQ(out.str(),
            "szorzom a 1. sort:  1/2 \n\n 1   2  \n 1   3  \n\n\n"
            "hozzaadom a 2. sorhoz, -1  szor a 1. sort \n\n 1   2  \n 0  -1  \n\n\n"
            "szorzom a 2. sort: -1  \n\n 1   2  \n 0   1  \n\n\n");
}

TEST(EngineTest, PivotsPastTheWordLimitsAreScaledExactly) {
  struct PivotCase {
    const char* pivot;
    const char* report;
  };
  // The reciprocals have denominators one past the signed 32-bit or 64-bit maximum. In the last
  // case the signs cancel and 6/18446744073709551616 reduces to 3/9223372036854775808, which is 3
  // over 2^63.
  const PivotCase cases[] = {
      {"-2147483648", "szorzom a 1. sort: -1/2147483648 \n\n 1  \n\n\n"},
      {"-2147483648/3", "szorzom a 1. sort: -3/2147483648 \n\n 1  \n\n\n"},
      {"-18446744073709551616/-6", "szorzom a 1. sort:  3/9223372036854775808 \n\n 1  \n\n\n"},
  };
  for (const PivotCase& c : cases) {
    Matrix m = parse_matrix({c.pivot});
    std::ostringstream out;
    TextView view(out);
    EXPECT_FALSE(forward_on_diagonal(view, m, true)) << c.pivot;
    EXPECT_EQ(out.str(), c.report) << c.pivot;
  }
}

}  // namespace
