#include "check/reading_points.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "check_test_util.h"

namespace {

// A reading of row `row` (counted from 1) with its own factor a and terms.
RowForm form_of_row(std::size_t row, const char* a, const char* terms) {
  return {row - 1, row_of(a).front(), terms_of(terms)};
}

// The prices of the steps that students write and of those nobody writes,
// by the scale in reading_points.cpp.
TEST(ReadingPointsTest, AReadingIsPricedByHowFarFetchedItIs) {
  struct Case {
    const char* before;
    std::size_t row;
    const char* a;
    const char* terms;
    const char* given;
    std::size_t points;
    const char* what;
  };
  const Case cases[] = {
      {"1 2 3;2 5 8", 2, "1", "", "2 5 8", 0, "the row unchanged"},
      {"1 2 3;2 5 8", 2, "1", "S1=-2", "0 1 2", 2, "one row taken, clearing an entry"},
      {"493 1;12 5", 2, "1", "S1=-12/493", "0 2453/493", 2,
       "a share fixed by the entry it clears, however long"},
      {"1 2 1;2 1 3;3 3 5", 3, "1", "S1=-1 S2=-1", "0 0 1", 5, "two rows, two entries cleared"},
      {"1 0 0 1;0 1 0 1;0 0 1 1;1 1 1 5", 4, "1", "S1=-1 S2=-1 S3=-1", "0 0 0 2", 8,
       "three rows, three entries cleared"},
      {"2 1;3 5", 2, "2", "S1=-3", "0 7", 3, "the smallest whole own factor"},
      {"2 1;3 5", 2, "4", "S1=-6", "0 14", 5, "twice the smallest"},
      {"2 1;3 5", 2, "8", "S1=-12", "0 28", 6, "four times the smallest"},
      {"5 1;8 3", 2, "-5/8", "S1=1", "0 -7/8", 3, "scaled so that adding the other clears"},
      {"5 1;8 3", 2, "5/8", "S1=-1", "0 7/8", 13, "the same with the share -1"},
      {"2 1 3;4 5 6", 2, "1/3", "S1=-2/3", "0 1 0", 4, "divided to a leading 1"},
      {"1 1;2 8", 2, "1/6", "S1=-1/3", "0 1", 4, "divided to a leading 1"},
      {"1 1;2 8", 2, "1/2", "S1=-1", "0 3", 8, "divided to nothing that a division is for"},
      {"1 2;3 4", 2, "3/2", "S1=-9/2", "0 -3", 10, "fractions on a row that takes another"},
      {"2 4 6", 1, "1/2", "", "1 2 3", 2, "scaled to a leading 1"},
      {"-25/36 1", 1, "-36/25", "", "1 -36/25", 2, "to a leading 1 by whatever factor"},
      {"1 2", 1, "-1", "", "-1 -2", 1, "the sign changed"},
      {"1 2", 1, "3", "", "3 6", 3, "scaled to a common divisor"},
      {"1 2;3 4", 2, "0", "S1=1", "1 2", 4, "another row copied in its place"},
      {"1 2;3 4", 2, "0", "S1=2", "2 4", 5, "another row scaled in its place"},
      {"1 2;3 4", 2, "1", "S1=1/2", "7/2 5", 7, "a fraction that clears nothing"},
      {"1 2;3 4", 2, "2", "S1=1", "7 10", 6, "scaled where nothing is cleared"},
      {"1 -5 0;0 1 6/5;0 0 0;0 0 -6/7", 3, "1", "S4=-7/6", "0 0 1", 6,
       "a zero row taking a row brought up to a leading 1"},
      {"1 -5 0;0 1 6/5;0 0 0;0 0 -6/7", 3, "1", "S4=-7/3", "0 0 2", 11,
       "the same to a 2, which no one makes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        points_of(matrix_of(c.before), form_of_row(c.row, c.a, c.terms), row_of(c.given), false),
        c.points)
        << c.what << ": " << c.before << " | " << c.a << " " << c.terms;
  }
}

// A slip is preferred only to readings nobody writes: the step meant plus
// its slip costs less than the far-fetched exact reading.
TEST(ReadingPointsTest, APlainStepWithASlipIsCheaperThanAFarFetchedReading) {
  const Matrix before = matrix_of("1 2;3 4");
  const std::size_t meant = points_of(before, form_of_row(2, "1", "S1=-3"), row_of("0 -2"), false) +
                            slip_points(row_of("-3").front(), row_of("-2").front());
  const std::size_t far_fetched =
      points_of(before, form_of_row(2, "3/2", "S1=-9/2"), row_of("0 -3"), false);
  EXPECT_EQ(meant, 8u);
  EXPECT_LT(meant, far_fetched);
}

// The whole-number route's step |p|*row - sign(p)*e*(pivot row), however
// long its factors, costs less than a plain step with a slip that would
// give the row as typed but for one entry.
TEST(ReadingPointsTest, TheWholeNumberRoutesStepBeatsAPlainStepWithASlip) {
  const Matrix before = matrix_of("-131 1;2620 1");
  const std::size_t route =
      points_of(before, form_of_row(2, "131", "S1=2620"), row_of("0 2751"), false);
  const std::size_t slipped =
      points_of(before, form_of_row(2, "1", "S1=20"), row_of("0 21"), false) +
      slip_points(row_of("2751").front(), row_of("21").front());
  EXPECT_LT(route, slipped);
}

// A row replaced by another scaled to a leading 1, where the row replaced
// now stands in the other's place, is an exchange and a scaling: cheaper
// than the same reading where no exchange happened.
TEST(ReadingPointsTest, ARowBroughtUpToALeadingOneBesideTheRowItReplacedIsAnExchange) {
  const Matrix before = matrix_of("0 -3;-91 -6;-1 -4");
  const RowForm up = form_of_row(1, "0", "S2=-1/91");
  const Row given = row_of("1 6/91");
  EXPECT_LT(points_of(before, up, given, true), points_of(before, up, given, false));
}

TEST(ReadingPointsTest, ASlipAsStudentsMakeThemCostsLess) {
  struct Case {
    const char* typed;
    const char* expected;
    std::size_t points;
  };
  const Case cases[] = {
      {"-3", "3", kSlipPoints},
      {"2/5", "-2/5", kSlipPoints},
      {"5", "2", kSlipPoints},
      {"-1", "2", kSlipPoints},
      {"0", "-3", kSlipPoints},
      {"7/2", "5/2", kSlipPoints},
      {"99999999999999999999", "99999999999999999998", kSlipPoints},
      {"6", "2", kSlipPoints + 3},
      {"0", "4", kSlipPoints + 3},
      {"2", "5/2", kSlipPoints + 3},
      {"1/3", "1/2", kSlipPoints + 3},
      {"-3", "4", kSlipPoints + 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slip_points(row_of(c.typed).front(), row_of(c.expected).front()), c.points)
        << c.typed << " for " << c.expected;
  }
}

TEST(ReadingPointsTest, AnEntryIsClearedWhereTheRowAndARowTakenHadANumber) {
  struct Case {
    const char* before;
    std::size_t row;
    const char* a;
    const char* terms;
    const char* given;
    std::size_t cleared;
  };
  const Case cases[] = {
      {"1 2 3;2 5 8", 2, "1", "S1=-2", "0 1 2", 1},
      // A 0 where the row had one already is not cleared.
      {"1 0 3;2 0 8", 2, "1", "S1=-2", "0 0 2", 1},
      // Nor one where the rows taken had a 0: a copy clears nothing.
      {"0 1;2 3", 2, "0", "S1=1", "0 1", 0},
      {"1 2 1;2 1 3;3 3 5", 3, "1", "S1=-1 S2=-1", "0 0 1", 2},
      // Counted in the row given, whether or not the reading gives it.
      {"1 2;3 4", 2, "1", "S1=-3", "0 -3", 1},
      {"1 2;3 4", 2, "1", "", "0 0", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        cleared_entries(matrix_of(c.before), form_of_row(c.row, c.a, c.terms), row_of(c.given)),
        c.cleared)
        << c.before << " | " << c.a << " " << c.terms << " -> " << c.given;
  }
}

TEST(ReadingPointsTest, AnEntryOfAReadingIsItsCombinationOfTheRows) {
  struct Case {
    const char* before;
    std::size_t row;
    const char* a;
    const char* terms;
    const char* entries;  // every column's
  };
  const Case cases[] = {
      {"1 2 3;4 5 6", 2, "1", "S1=-4", "0 -3 -6"},
      {"1 2 3;4 5 6", 2, "0", "S1=2", "2 4 6"},
      {"1 2 3;4 5 6", 2, "2/3", "S1=1/2", "19/6 13/3 11/2"},
      {"1 2 3;4 5 6", 1, "-1", "", "-1 -2 -3"},
      {"0 0;3 4", 1, "5", "S2=-1", "-3 -4"},
      {"1 0;0 1;2 2", 3, "1", "S1=-2 S2=-2", "0 0"},
      {"1 99999999999999999999;0 1", 1, "1", "S2=-99999999999999999999", "1 0"},
  };
  for (const Case& c : cases) {
    const Matrix before = matrix_of(c.before);
    const RowForm form = form_of_row(c.row, c.a, c.terms);
    Row entries;
    for (std::size_t k = 0; k < before.rows[0].size(); ++k)
      entries.push_back(entry_of(before, form, k));
    EXPECT_EQ(text_of(entries), c.entries) << c.before << " | " << c.a << " " << c.terms;
    for (const Rational& r : entries) EXPECT_TRUE(r.lowest_terms) << c.before;
  }
}

}  // namespace
