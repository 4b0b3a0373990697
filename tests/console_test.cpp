#include "main/console.h"
#include "views/text_view.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string loop(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  TextView view(out);
  command_loop(in, view);
  return out.str();
}

// Texts that tell the commands apart: each command prints exactly the set of
// them that its row names, and no two commands print the same set.
const char* const kMarkers[] = {"AZ EREDMENY: ",         "Az eredmeny:",
                                "az eredemeny matrix: ", "kibovitem egysegmatrixxal",
                                "Invertalom T-t",        "a bovitett matrixnak legalabb"};

std::string markers_in(const std::string& text) {
  std::string found;
  for (std::size_t i = 0; i < std::size(kMarkers); ++i) {
    if (text.find(kMarkers[i]) != std::string::npos) found += static_cast<char>('0' + i);
  }
  return found;
}

TEST(ConsoleTest, DispatchesOnTheCommandTextInAnyCaseAndSpacing) {
  struct Case {
    const char* line;
    const char* markers;  // the indexes into kMarkers that only this command prints
  };
  const Case cases[] = {
      {"Gauss\n", "0"},
      {"gauss\n", "0"},
      {" GAUSS\t\n", "0"},
      {"Gauss-Jordan\n", "1"},
      {"  GAUSS-jordan \n", "1"},
      {"matrix szorzas\n", "2"},
      {"matrix \t szorzas\n", "2"},
      {"matrix invertalas\n", "3"},
      {"Matrix Invertalas\n", "3"},
      {"linearis lekepezes\r\n", "34"},
      {"\tLINEARIS   LEKEPEZES\n", "34"},
      {"egyenletrendszer\n", "5"},
      {" EgyenletRendszer \n", "5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markers_in(loop(std::string(c.line) + "2\nend\n2\nend\n2\nend\n")), c.markers)
        << c.line;
  }
}

TEST(ConsoleTest, RunsOneCommandAndIgnoresTheLinesAfterIt) {
  for (const char* rest : {"Gauss-Jordan\n2\nend\n", "matrix szorzas\n", "nonsense\n", "\n"}) {
    std::istringstream alone("Gauss\n2\nend\n");
    std::istringstream followed(std::string("Gauss\n2\nend\n") + rest);
    std::ostringstream alone_out;
    std::ostringstream followed_out;
    run_session(alone, alone_out);
    run_session(followed, followed_out);
    EXPECT_EQ(followed_out.str(), alone_out.str()) << rest;
    EXPECT_EQ(markers_in(followed_out.str()), "0") << rest;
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

// Keeps the prompts of a run; everything else goes to a text view that
// nobody reads.
class PromptRecorder : public ReportTee {
 public:
  PromptRecorder() : ReportTee({&ignored_}) {}
  void prompt(Prompt p) override { prompts.push_back(p); }
  std::vector<Prompt> prompts;

 private:
  std::ostringstream sink_;
  TextView ignored_{sink_};
};

TEST(ConsoleTest, EachCommandAsksForTheMatricesItsTableNames) {
  for (const Command command : kAllCommands) {
    std::istringstream in(std::string(text_of(command)) + "\nend\nend\nend\n");
    PromptRecorder recorder;
    command_loop(in, recorder);
    EXPECT_EQ(recorder.prompts, prompts_of(command)) << text_of(command);
  }
}

}  // namespace
