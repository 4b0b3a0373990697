#include "main/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string loop(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  command_loop(in, out);
  return out.str();
}

TEST(ConsoleTest, DispatchesOnTheCommandTextInAnyCaseAndSpacing) {
  struct Case {
    const char* line;
    const char* first_output;  // what the chosen handler writes first
  };
  const Case cases[] = {
      {"Gauss\n", "\nadd meg a matrixot\n"},
      {"gauss\n", "\nadd meg a matrixot\n"},
      {" GAUSS\t\n", "\nadd meg a matrixot\n"},
      {"Gauss-Jordan\n", "\nAdd meg a matrixot\n"},
      {"  GAUSS-jordan \n", "\nAdd meg a matrixot\n"},
      {"matrix szorzas\n", "\nadd meg a baloldali matrixot:\n"},
      {"matrix \t szorzas\n", "\nadd meg a baloldali matrixot:\n"},
      {"Matrix Invertalas\n", "\nadd meg a matrixot\n"},
      {"linearis lekepezes\r\n", "\nadd meg a kiindulasi ter bazisait (S matrix): \n"},
      {"\tLINEARIS   LEKEPEZES\n", "\nadd meg a kiindulasi ter bazisait (S matrix): \n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loop(std::string(c.line) + "end\nend\nend\n").rfind(c.first_output, 0), 0u) << c.line;
  }
}

TEST(ConsoleTest, ReportsEveryOtherLineAndAsksAgain) {
  const char* lines[] = {"",
                         " \t ",
                         "Gauss-",
                         "Gaus",
                         "gauss jordan",
                         "Gauss - Jordan",
                         "matrixszorzas",
                         "matrix szorzas x",
                         "Gauss\r\r",
                         "Gauss\v",
                         "GAUSS\xc3\xa9",
                         "Gau\x1b[Ass"};
  for (const char* line : lines) {
    EXPECT_EQ(loop(std::string(line) + "\n"), "\nnem ertelmezheto a parancs\n\n") << line;
  }
}

TEST(ConsoleTest, AbandonedCommandStillEndsWithTheSignOff) {
  std::istringstream in("Gauss\n1 2\n");
  std::ostringstream out;
  run_session(in, out);
  const std::string text = out.str();
  const std::string tail = "\nadd meg a matrixot\na bemenet veget ert az end sor elott\n\nR.Ko.\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

std::string tail_of(const std::string& text, std::size_t length) {
  return text.size() < length ? text : text.substr(text.size() - length);
}

TEST(ConsoleTest, AHundredThousandDigitTokenIsUsedExactly) {
  // N = 10^100000 - 1: scaling the first row by 1/N and clearing below leaves
  // 1/N above the second unit pivot.
  const std::string n(100000, '9');
  std::istringstream in("Gauss\n" + n + " 1\n1 1\nend\n");
  std::ostringstream out;
  run_session(in, out);
  const std::string tail = "AZ EREDMENY: \n\n 1   1/" + n + " \n 0   1  \n\n\n\nR.Ko.\n";
  EXPECT_EQ(tail_of(out.str(), tail.size()), tail);
}

TEST(ConsoleTest, AMillionCharacterLineIsOneRow) {
  // 500,000 entries of 1: a row of that length, scaled by nothing and shown.
  std::string row(1000000, ' ');
  for (std::size_t i = 0; i < row.size(); i += 2) row[i] = '1';
  row.pop_back();
  std::istringstream in("Gauss-Jordan\n" + row + "\nend\n");
  std::ostringstream out;
  run_session(in, out);
  std::string shown;
  for (std::size_t i = 0; i < 500000; ++i) shown += " 1  ";
  const std::string tail = "Az eredmeny:\n\n" + shown + "\n\n\n\nR.Ko.\n";
  EXPECT_EQ(tail_of(out.str(), tail.size()), tail);
}

}  // namespace
