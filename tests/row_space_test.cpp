#include "check/row_space.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "check_test_util.h"

namespace {

constexpr std::size_t kNone = 99;  // left_out beyond every table's rows

std::size_t left_out_of(const Matrix& m, std::size_t left_out) {
  return left_out == kNone ? m.rows.size() : left_out;
}

std::string basis_text(const RowSpace& space) {
  std::string text;
  for (const RowSpace::Vector& v : space.basis) {
    if (!text.empty()) text += ';';
    text += text_of(v.row);
  }
  return text;
}

TEST(RowSpaceTest, TheBasisIsTakenTopDownWithTheRowsThatMakeIt) {
  struct Case {
    const char* matrix;
    std::size_t left_out;
    const char* basis;
    std::vector<std::size_t> pivots;
    std::vector<std::size_t> sources;
  };
  const Case cases[] = {
      // The third row depends on the first two and adds nothing.
      {"1 2 3;4 5 6;7 8 9", kNone, "1 2 3;0 1 2", {0, 1}, {0, 1}},
      // Without the first row the basis starts from the second.
      {"1 2 3;4 5 6;7 8 9", 0, "1 5/4 3/2;0 1 2", {0, 1}, {1, 2}},
      {"1 2 3;4 5 6;7 8 9", 2, "1 2 3;0 1 2", {0, 1}, {0, 1}},
      // A zero row is no source; a later vector may lead further left: the
      // basis is reduced at the pivots before it, not sorted.
      {"0 0 0;0 2 4;1 1 1", kNone, "0 1 2;1 0 -1", {1, 0}, {1, 2}},
      // A row equal to an earlier one adds nothing; one with a 0 where a
      // pivot is keeps its own lead.
      {"2 4;1 2;0 3", kNone, "1 2;0 1", {0, 1}, {0, 2}},
      {"0 0;0 0", kNone, "", {}, {}},
      {"3 6", 0, "", {}, {}},
      {"-2/3 0 4", kNone, "1 0 -6", {0}, {0}},
  };
  for (const Case& c : cases) {
    const Matrix m = matrix_of(c.matrix);
    const RowSpace space = row_space(m, left_out_of(m, c.left_out));
    EXPECT_EQ(basis_text(space), c.basis) << c.matrix << " without " << c.left_out;
    EXPECT_EQ(space.sources, c.sources) << c.matrix << " without " << c.left_out;
    ASSERT_EQ(space.basis.size(), c.pivots.size()) << c.matrix;
    for (std::size_t k = 0; k < space.basis.size(); ++k) {
      const RowSpace::Vector& v = space.basis[k];
      EXPECT_EQ(v.pivot, c.pivots[k]) << c.matrix << " vector " << k;
      // made_of gives the vector back from the matrix's own rows.
      ASSERT_EQ(v.made_of.size(), k + 1) << c.matrix << " vector " << k;
      Row made(v.row.size(), normalize(Integer(0), Integer(1)));
      for (std::size_t s = 0; s < v.made_of.size(); ++s)
        add_scaled_row(made, m.rows[space.sources[s]], v.made_of[s]);
      EXPECT_EQ(text_of(made), text_of(v.row)) << c.matrix << " vector " << k;
    }
  }
}

TEST(RowSpaceTest, ARowOfTheSpaceIsReadFromItsSources) {
  struct Case {
    const char* matrix;
    std::size_t left_out;
    const char* w;
    std::size_t i;
    const char* form;
  };
  const Case cases[] = {
      // Row 3 is no source: w comes from the others alone (a = 0).
      {"1 2 3;4 5 6;7 8 9", kNone, "7 8 9", 2, "a=0 S1=-1 S2=2"},
      {"1 2 3;4 5 6;7 8 9", kNone, "5 7 9", 0, "a=1 S2=1"},
      {"1 2 3;4 5 6;7 8 9", kNone, "1 2 3", 1, "a=0 S1=1"},
      {"1 2 3;4 5 6;7 8 9", kNone, "0 0 0", 0, "a=0"},
      // The row left out is no source either.
      {"1 0;0 1;1 1", 2, "1 1", 2, "a=0 S1=1 S2=1"},
      {"1 0;0 1;1 1", 0, "2 3", 0, "a=0 S2=1 S3=2"},
      {"0 0 0;0 2 4;1 1 1", kNone, "2 4 6", 1, "a=1 S3=2"},
      {"2 1;1 3", kNone, "1/2 0", 0, "a=3/10 S2=-1/10"},
      {"0 0", 1, "0 0", 0, "a=0"},
  };
  for (const Case& c : cases) {
    const Matrix m = matrix_of(c.matrix);
    const auto form = express(row_space(m, left_out_of(m, c.left_out)), row_of(c.w), c.i);
    ASSERT_TRUE(form) << c.matrix << " | " << c.w;
    EXPECT_EQ(form->row, c.i) << c.matrix << " | " << c.w;
    EXPECT_EQ(text_of(*form), c.form) << c.matrix << " | " << c.w;
  }
}

TEST(RowSpaceTest, ARowOutsideTheSpaceHasNoReading) {
  struct Case {
    const char* matrix;
    std::size_t left_out;
    const char* w;
  };
  const Case cases[] = {
      {"1 2 3;4 5 6;7 8 9", kNone, "1 0 0"},
      // The row left out is not in the space made without it.
      {"1 0;2 0;1 1", 2, "0 1"},
      {"0 0", kNone, "1 0"},
      {"1 2", kNone, "1 99999999999999999999"},
  };
  for (const Case& c : cases) {
    const Matrix m = matrix_of(c.matrix);
    EXPECT_FALSE(express(row_space(m, left_out_of(m, c.left_out)), row_of(c.w), 0))
        << c.matrix << " | " << c.w;
  }
}

TEST(RowSpaceTest, AddedTermsStayInRowOrderWithoutZeros) {
  struct Case {
    const char* terms;
    std::size_t source;  // counted from 1, as the terms are
    const char* c;
    const char* result;
  };
  const Case cases[] = {
      {"", 2, "3", "a=1 S2=3"},
      {"S1=1 S3=2", 2, "-1", "a=1 S1=1 S2=-1 S3=2"},
      {"S2=1", 1, "-4", "a=1 S1=-4 S2=1"},
      {"S1=1 S3=2", 4, "1", "a=1 S1=1 S3=2 S4=1"},
      {"S1=1 S3=2", 1, "1/2", "a=1 S1=3/2 S3=2"},
      // A term that cancels goes; a zero is not added.
      {"S1=1 S3=2", 3, "-2", "a=1 S1=1"},
      {"S1=1", 5, "0", "a=1 S1=1"},
      {"", 1, "0", "a=1"},
  };
  for (const Case& c : cases) {
    RowForm form{0, normalize(Integer(1), Integer(1)), terms_of(c.terms)};
    add_term(form.terms, c.source - 1, row_of(c.c).front());
    EXPECT_EQ(text_of(form), c.result) << c.terms << " + " << c.c << "*S" << c.source;
  }
}

TEST(RowSpaceTest, ParallelRowsAreFoundWhateverTheirScaleAndSign) {
  const Matrix m = matrix_of("1 2;2 4;-3 -6;0 0;0 1;1/2 1;2 3;0 -7");
  const RowDirections directions = row_directions(m);
  struct Case {
    const char* r;
    std::vector<std::size_t> rows;
  };
  const Case cases[] = {
      {"1 2", {0, 1, 2, 5}}, {"-1/3 -2/3", {0, 1, 2, 5}},
      {"0 5", {4, 7}},       {"0 -1/9", {4, 7}},
      {"4 6", {6}},          {"1 3", {}},
      {"2 1", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parallel_rows(directions, row_of(c.r)), c.rows) << c.r;
  // The zero row has no direction.
  std::size_t placed = 0;
  for (const auto& [key, rows] : directions.rows) placed += rows.size();
  EXPECT_EQ(placed, 7u);
}

}  // namespace
