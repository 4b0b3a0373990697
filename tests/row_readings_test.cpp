#include "check/row_readings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "check/reading_points.h"
#include "check_test_util.h"

namespace {

// The entries that a likely reading misses as the tables write them,
// columns counted from 1: "3: 5 for 0", 5 typed where the reading gives 0.
std::vector<std::string> entries_text(const RowCheck& check) {
  std::vector<std::string> entries;
  for (const WrongEntry& e : check.entries)
    entries.push_back(std::to_string(e.column + 1) + ": " + plain_text(e.typed) + " for " +
                      plain_text(e.expected));
  return entries;
}

struct Case {
  const char* before;
  std::size_t row;  // counted from 1
  const char* w;
  const char* exact;   // "" where no reading gives w
  const char* likely;  // "" where none is named
  std::vector<std::string> entries;
};

// Checks one case: the readings named, the entries missed, and that each
// reading named gives w, or w but the entries it misses.
void expect_readings(const Case& c) {
  const Matrix before = matrix_of(c.before);
  const Row w = row_of(c.w);
  // The matrix typed: the one before with w in the row's place.
  Matrix after = before;
  after.rows[c.row - 1] = w;
  StepRows rows(before, after);
  const RowCheck check = read_changed_row(rows, w, c.row - 1);
  const std::string shown = std::string(c.before) + " | S" + std::to_string(c.row) + " = " + c.w;
  EXPECT_EQ(check.row, c.row - 1) << shown;
  EXPECT_EQ(check.exact ? text_of(*check.exact) : "", c.exact) << shown;
  EXPECT_EQ(check.likely ? text_of(*check.likely) : "", c.likely) << shown;
  EXPECT_EQ(entries_text(check), c.entries) << shown;
  if (check.exact) {
    EXPECT_EQ(check.exact->row, c.row - 1) << shown;
    for (std::size_t k = 0; k < w.size(); ++k)
      EXPECT_EQ(entry_of(before, *check.exact, k), w[k]) << shown << " column " << k + 1;
  }
  if (check.likely) {
    std::size_t missed = 0;
    for (std::size_t k = 0; k < w.size(); ++k) {
      const Rational given = entry_of(before, *check.likely, k);
      if (given == w[k]) continue;
      ASSERT_LT(missed, check.entries.size()) << shown;
      EXPECT_EQ(check.entries[missed].column, k) << shown;
      EXPECT_EQ(check.entries[missed].expected, given) << shown;
      ++missed;
    }
    EXPECT_EQ(missed, check.entries.size()) << shown;
  }
}

TEST(RowReadingsTest, ARowThatAPlainStepGivesIsReadAsThatStep) {
  const Case cases[] = {
      {"1 2 3;2 5 8", 2, "0 1 2", "a=1 S1=-2", "", {}},
      {"3 1 1;1 2 1", 2, "0 5/3 2/3", "a=1 S1=-1/3", "", {}},
      {"2 1;3 5", 2, "0 7", "a=2 S1=-3", "", {}},
      {"2 4 6;1 1 1", 1, "1 2 3", "a=1/2", "", {}},
      // A zero row: any factor of its own gives the row; it is read as
      // taking the other row, or as the other moved in where it comes
      // unscaled.
      {"0 0 0;1 2 3", 1, "2 4 6", "a=1 S2=2", "", {}},
      {"0 0 0;1 2 3", 1, "1 2 3", "a=0 S2=1", "", {}},
      // Past one other row, whole shares through the row space.
      {"1 0 0 1;0 1 0 1;0 0 1 1;1 1 1 5", 4, "0 0 0 2", "a=1 S1=-1 S2=-1 S3=-1", "", {}},
      {"1 2 1;2 1 3;3 3 5", 3, "0 0 1", "a=1 S1=-1 S2=-1", "", {}},
      // Rows on one line: the row taking the other, not scaled.
      {"1 2;2 4", 2, "3 6", "a=1 S1=1", "", {}},
  };
  for (const Case& c : cases) expect_readings(c);
}

TEST(RowReadingsTest, ASlipIsNamedWhereOnlyAFarFetchedReadingGivesTheRow) {
  const Case cases[] = {
      {"1 2;3 4", 2, "0 -3", "a=3/2 S1=-9/2", "a=1 S1=-3", {"2: -3 for -2"}},
      {"2 1;4 5", 2, "0 4", "a=4/3 S1=-8/3", "a=1 S1=-2", {"2: 4 for 3"}},
      // A plain step beside it is no slip.
      {"2 1;4 5", 2, "0 3", "a=1 S1=-2", "", {}},
  };
  for (const Case& c : cases) expect_readings(c);
}

// Where no reading gives the row, one that misses it is named where it
// agrees in at least two entries and in at least half of them; in two
// columns only a plain step that missed the other entry.
TEST(RowReadingsTest, ARowThatNoReadingGivesIsNamedByTheNearestStep) {
  const Case cases[] = {
      {"1 0 0;0 1 0", 2, "2 1 5", "", "a=1 S1=2", {"3: 5 for 0"}},
      {"1 0 0;0 1 0", 2, "0 1 5", "", "a=1", {"3: 5 for 0"}},
      {"1 0 0 0;0 1 0 0", 2, "7 1 5 6", "", "a=1 S1=7", {"3: 5 for 0", "4: 6 for 0"}},
      {"1 0;2 0", 2, "2 7", "", "a=1", {"2: 7 for 0"}},
      {"1 2 3 4;4 5 6 7;7 8 10 9", 2, "4 5 7 7", "", "a=1", {"3: 7 for 6"}},
  };
  for (const Case& c : cases) expect_readings(c);
}

TEST(RowReadingsTest, ARowFarFromEveryReadingIsNotNamed) {
  const Case cases[] = {
      // Three columns: two entries missed is too many.
      {"1 0 0;0 1 0", 2, "0 0 5", "", "", {}},
      // Four: three are.
      {"1 0 0 0;0 1 0 0", 2, "0 0 5 6", "", "", {}},
      // Two columns: the nearest step, S2 + 3*S1 with 7/3 for 0, is no
      // plain step with a slip.
      {"1 0;2 0", 2, "5 7/3", "", "", {}},
      {"1 0 0 0 0;0 1 0 0 0", 1, "5 7 9 11 13", "", "", {}},
  };
  for (const Case& c : cases) expect_readings(c);
}

}  // namespace
