#include "dialogue/console.h"
#include "commands/catalogue.h"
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

TEST(ConsoleTest, AThousandCheckedStepsAreEachAnswered) {
  std::string input = "ellenorzes\n1 2\n3 4\nend\n";
  for (int k = 0; k < 500; ++k) input += "2 4\n3 4\nend\n1 2\n3 4\nend\n";
  std::istringstream in(input + "end\n");
  std::ostringstream out;
  run_session(in, out);
  const std::string text = out.str();
  EXPECT_NE(text.find("1000. lepes: helyes\n  S1 <- 1/2*S1\n"), std::string::npos);
  const std::string tail = "\nminden lepes helyes\na vegso matrix nem lepcsos alaku\n\nR.Ko.\n";
  EXPECT_EQ(tail_of(text, tail.size()), tail);
}

// Keeps the kinds of prompt of a run, a prompt repeated at once (a chain's
// steps) once; everything else goes to a text view that nobody reads.
class PromptRecorder : public ReportTee {
 public:
  PromptRecorder() : ReportTee({&ignored_}) {}
  void take(const Event& event) override {
    const auto* e = std::get_if<PromptShown>(&event);
    if (e && (prompts.empty() || prompts.back() != e->prompt)) prompts.push_back(e->prompt);
    ReportTee::take(event);
  }
  std::vector<Prompt> prompts;

 private:
  std::ostringstream sink_;
  TextView ignored_{sink_};
};

TEST(ConsoleTest, EachCommandAsksForTheMatricesItsTableNames) {
  for (const CommandEntry& entry : catalogue()) {
    std::istringstream in(std::string(entry.text) + "\n1\nend\n1\nend\n1\nend\n1\nend\n");
    PromptRecorder recorder;
    command_loop(in, recorder);
    EXPECT_EQ(recorder.prompts, entry.prompts) << entry.text;
  }
}

// Keeps the command that a run dispatched to.
class CommandRecorder : public ReportTee {
 public:
  CommandRecorder() : ReportTee({&ignored_}) {}
  void take(const Event& event) override {
    if (const auto* e = std::get_if<CommandChosen>(&event)) commands.push_back(e->command);
    ReportTee::take(event);
  }
  std::vector<Command> commands;

 private:
  std::ostringstream sink_;
  TextView ignored_{sink_};
};

std::vector<Command> dispatched(const std::string& input) {
  CommandRecorder recorder;
  std::istringstream in(input);
  command_loop(in, recorder);
  return recorder.commands;
}

TEST(ConsoleTest, CommandLinesAsPeopleTypeThemRunTheirCommand) {
  struct Case {
    const char* line;
    Command command;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFGauss", Command::kGauss},                // a file with a BOM
      {"m\xC3\xA1trix szorz\xC3\xA1s", Command::kProduct},   // UTF-8
      {"M\xC3\x81TRIX SZORZ\xC3\x81S", Command::kProduct},   // UTF-8 capitals
      {"m\xA0trix szorz\xA0s", Command::kProduct},           // code page 852
      {"line\xA0ris lek\x82pez\x82s", Command::kLinearMap},  // code page 852
      {"line\xE1ris lek\xE9pez\xE9s", Command::kLinearMap},  // code page 1250
      {"m\xE1trix invert\xE1l\xE1s", Command::kInverse},     // code page 1250
      {"Gauss\xE2\x80\x93Jordan", Command::kGaussJordan},    // en dash, UTF-8
      {"Gauss\xE2\x88\x92Jordan", Command::kGaussJordan},    // minus sign, UTF-8
      {"Gauss\x96Jordan", Command::kGaussJordan},            // en dash, 1250
      {"Gauss\x97Jordan", Command::kGaussJordan},            // em dash, 1250
      {"egyenletrendszer", Command::kLinearSystem},
      {"determin\xC3\xA1ns", Command::kDeterminant},
      {"magt\xC3\xA9r", Command::kKernel},
      {"saj\xC3\xA1t\xC3\xA9rt\xC3\xA9kek", Command::kEigen},
      {"saj\xA0t\x82rt\x82kek", Command::kEigen},  // code page 852
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dispatched(std::string(c.line) + "\nend\n"), std::vector<Command>{c.command})
        << c.line;
  }
}

TEST(ConsoleTest, OtherAccentsAndMarksNameNoCommand) {
  const char* const lines[] = {
      "m\xC3\xA4trix szorzas",    // a-umlaut is not a Hungarian letter
      "Gauss\xE2\x80\xA2Jordan",  // a bullet is not a dash
      "Gauss\xE2\x80Jordan",      // cut UTF-8, and no code page reads it as a dash
      "\xEF\xBB\xBF",             // a mark alone
      "Gauss\xEF\xBB\xBF",        // a mark that is not at the start
      "magt\xC3\xA9r x",
  };
  for (const char* line : lines) {
    EXPECT_TRUE(dispatched(std::string(line) + "\nend\n").empty()) << line;
  }
  // The mark is dropped only at the start of the input.
  EXPECT_TRUE(dispatched("x\n\xEF\xBB\xBFGauss\nend\n").empty());
}

}  // namespace
