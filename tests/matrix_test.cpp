/*
 * Checks exact row arithmetic on fractions, the depth of matrix copies and the scaling of a vector
 * to whole numbers. scale_row and add_row change the row they are given, and results are compared
 * as stored pairs, so a value that is right but not reduced fails.
 */
#include "matrix/matrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each entry is followed by a space, hence the trailing one in the expected texts.
std::string show(const Row& row) {
  std::string text;
  for (const Rational& r : row) {
    text += to_string(r.numerator) + "/" + to_string(r.denominator) + " ";
  }
  return text;
}

TEST(MatrixTest, ScaleRowNormalisesEveryEntry) {
  struct Case {
    Row row;
    Rational factor;
    const char* expected;
  };
  // Even a factor of 1 reduces: 2/2 becomes 1/1 and 0/7 becomes 0/1. In 1/3 times 1/-2 the sign
  // moves to the numerator.
  const Case cases[] = {
      {{{1, 2}, {-3, 1}, {0, 1}}, {2, 3}, "1/3 -2/1 0/1 "},
      {{{2, 3}, {-4, 1}}, {-1, 1}, "-2/3 4/1 "},
      {{{2, 2}, {0, 7}}, {1, 1}, "1/1 0/1 "},
      {{{1, 3}}, {1, -2}, "-1/6 "},
      {{}, {5, 1}, ""},
  };
  // Copied, since scale_row writes into the row.
  for (Case c : cases) {
    EXPECT_EQ(show(scale_row(c.row, c.factor)), c.expected) << c.expected;
  }
}

// The third entry of the other row has no partner and is ignored.
TEST(MatrixTest, AddRowUsesOnlyTheChangedRowsLength) {
  Row row{{1, 2}, {1, 3}};
  const Row other{{1, 2}, {2, 3}, {7, 1}};
  EXPECT_EQ(show(add_row(row, other)), "1/1 1/1 ");
  Row empty;
  EXPECT_EQ(show(add_row(empty, other)), "");
}

TEST(MatrixTest, RowOperationsGoPastTheWordLimits) {
  Row row{{1, 1}, {65536, 1}};
  EXPECT_EQ(show(scale_row(row, {65536, 1})), "65536/1 4294967296/1 ");
  // The sum uses the row as scaled above: 2^32 + 1/2^32 = (2^64 + 1)/2^32, whose numerator no
  // longer fits in 64 bits.
  const Row other{{-65536, 1}, {1, 4294967296LL}};
  EXPECT_EQ(show(add_row(row, other)), "0/1 18446744073709551617/4294967296 ");
}

TEST(MatrixTest, CopiesAreDeep) {
  Matrix a{{{{1, 1}, {2, 1}}}};
  Matrix b = a;
  scale_row(b.rows[0], {3, 1});
  EXPECT_EQ(show(a.rows[0]), "1/1 2/1 ");
  EXPECT_EQ(column_count(a), 2u);
  EXPECT_EQ(column_count(Matrix{}), 0u);
}

}  // namespace

namespace {

Row row_of(std::initializer_list<std::pair<long, long>> entries) {
  Row row;
  for (const auto& [n, d] : entries) row.push_back(normalize(Integer(n), Integer(d)));
  return row;
}

TEST(MatrixTest, AWholeMultipleIsTheSmallestWithoutACommonDivisor) {
  struct Case {
    Row v;
    Rational factor;
    Row whole;
  };
  const Case cases[] = {
      {row_of({{1, 4}, {1, 1}}), normalize(4, 1), row_of({{1, 1}, {4, 1}})},
      {row_of({{-1, 2}, {1, 3}, {1, 1}}), normalize(6, 1), row_of({{-3, 1}, {2, 1}, {6, 1}})},
      // The numerators' common divisor is taken out as well.
      {row_of({{2, 3}, {4, 3}}), normalize(3, 2), row_of({{1, 1}, {2, 1}})},
      {row_of({{0, 1}, {-5, 7}}), normalize(7, 5), row_of({{0, 1}, {-1, 1}})},
  };
  // The factors are positive, so signs are kept: 0, -5/7 becomes 0, -1.
  for (const Case& c : cases) {
    const WholeMultiple m = whole_multiple(c.v);
    EXPECT_EQ(m.factor.numerator, c.factor.numerator) << show(c.v);
    EXPECT_EQ(m.factor.denominator, c.factor.denominator) << show(c.v);
    EXPECT_EQ(show(m.vector), show(c.whole)) << show(c.v);
    EXPECT_TRUE(is_whole_row(m.vector)) << show(c.v);
  }
  EXPECT_FALSE(is_whole_row(row_of({{1, 1}, {1, 2}})));
  // row_of has already reduced 4/2 to 2/1 here.
  EXPECT_TRUE(is_whole_row(row_of({{4, 2}, {-3, 1}})));
}

}  // namespace
