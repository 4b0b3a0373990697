#include "matrix/matrix_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_util.h"

namespace {

const char kAgain[] = "add meg ujra ezt a sort\n";
const char kEmpty[] = "ures elem a sorban: a szamokat egy-egy szokoz valassza el";

TEST(MatrixIoTest, ReadRowReportsTheFirstProblem) {
  struct Case {
    const char* line;
    std::size_t required;
    std::string error;
  };
  const Case cases[] = {
      {"", 0, kEmpty},
      {" 1 2", 0, kEmpty},
      {"1 2 ", 0, kEmpty},
      {"1  2", 0, kEmpty},
      {"1 x 1/0", 0, "hibas elem: 'x' (egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2)"},
      {"1 1/0 x", 0, "hibas elem: '1/0' (a nevezo nem lehet 0)"},
      // The length is compared only once every token is a number.
      {"1 2 3", 2, "a sornak 3 eleme van, de az elso sornak 2"},
      {"1 2 x", 2, "hibas elem: 'x' (egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2)"},
      {"7", 12, "a sornak 1 eleme van, de az elso sornak 12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_row(c.line, c.required).error, c.error) << "'" << c.line << "'";
  }
}

TEST(MatrixIoTest, ReadMatrixAsksAgainForARefusedLineAndKeepsTheRest) {
  std::istringstream in("1 2\r\n3 4 5\nEND\n end\nend \n3 4\nend\nnot read\n");
  std::ostringstream out;
  Matrix m;
  read_matrix(in, out, m);
  EXPECT_EQ(out.str(),
            std::string("a sornak 3 eleme van, de az elso sornak 2\n") + kAgain +
                "hibas elem: 'END' (egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2)\n" + kAgain +
                kEmpty + "\n" + kAgain +
                "hibas elem: 'end' (egesz szam vagy tort kell, peldaul 3, -2 vagy 1/2)\n" + kAgain);
  EXPECT_EQ(display(m), "\n 1   2  \n 3   4  \n\n\n");
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "not read");
}

TEST(MatrixIoTest, ReadMatrixThrowsWhenTheInputEndsBeforeEnd) {
  const char* inputs[] = {"", "1 2\n", "1 2\n3 4", "1 2\nen"};
  for (const char* input : inputs) {
    std::istringstream in(input);
    std::ostringstream out;
    Matrix m;
    EXPECT_THROW(read_matrix(in, out, m), InputEndedError) << input;
  }
}

TEST(MatrixIoTest, ALastLineWithoutNewlineStillCounts) {
  std::istringstream in("1/2 -3\nend");
  std::ostringstream out;
  Matrix m;
  read_matrix(in, out, m);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(display(m), "\n 1/2 -3  \n\n\n");
}

TEST(MatrixIoTest, WriteMatrixShowsTypedFormsAndTheEmptyMatrix) {
  EXPECT_EQ(display(Matrix{}), "\n\n\n");
  EXPECT_EQ(display(Matrix{{{{2, 2}, {4, 2}}, {{3, -4}, {-5, 1}}}}),
            "\n 2/2  4/2 \n3/-4 -5  \n\n\n");
}

}  // namespace
