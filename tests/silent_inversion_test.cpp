/*
 * Runs the same matrix inversion twice, once with a receiver that wants the silently done steps
 * reported and once without, and requires both runs to agree in everything but the steps. A
 * recorder placed beside the console in a tee makes that choice and logs the other events, while
 * the console's text and the matrix left behind are kept for comparison. The inputs are a table of
 * edge cases, seeded random matrices and whole linear map dialogues. The last two tests check
 * which reports ask for the hidden steps, and that a view asking for them does get them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "elimination/inversion.h"
#include "test_util.h"
#include "views/document_view.h"
#include "views/json_view.h"
#include "views/text_view.h"
#include "views/views.h"

namespace {

// Every stored pair of the matrix with its flag: 2/2 and 1 differ here, and
// so does a reduced pair from one that only looks reduced.
std::string pairs(const Matrix& m) {
  std::string text;
  for (const Row& row : m.rows) {
    for (const Rational& e : row) {
      // A pair whose lowest_terms flag is off gets an apostrophe after it, so two pairs with equal
      // numbers but different flags give different text.
      text +=
          to_string(e.numerator) + '/' + to_string(e.denominator) + (e.lowest_terms ? " " : "' ");
    }
    text += '\n';
  }
  return text;
}

// The events of a run that are not steps, one line each, with the stored
// pairs of the matrix that it shows as the event comes; the steps are
// counted. Whether it wants the steps done silently is its own choice.
class Recorder : public Report {
 public:
  explicit Recorder(bool wants_hidden_steps) : wants_hidden_steps_(wants_hidden_steps) {}

  void take(const Event& event) override {
    // Steps leave before anything is logged: the two routes differ in them by design, and one line
    // for a step would make the logs unequal.
    if (is_step(event)) {
      ++steps;
      return;
    }
    // The index of the event's alternative starts the line, so a kind with no branch of its own
    // below still counts by its place and order in the log, though not by its contents.
    std::string line = "event " + std::to_string(event.index());
    std::visit(overloaded{
                   [&line](const HeadingShown& e) {
                     line += " heading " + std::to_string(static_cast<int>(e.heading));
                     // The matrix is written out while the event is being taken, so the log holds
                     // its state at that moment, whatever later row operations do to it.
                     if (e.m) line += '\n' + pairs(*e.m);
                   },
                   [&line](const MessageShown& e) {
                     line += " message " + std::to_string(static_cast<int>(e.message));
                   },
                   [&line](const ResultShown& e) {
                     line += " result " + std::to_string(static_cast<int>(e.result)) + '\n' +
                             pairs(e.m);
                   },
                   [&line](const MatrixRead& e) { line += '\n' + pairs(e.m); },
                   [](const auto&) {},
               },
               event);
    log += line + '\n';
  }
  // The tee passes this wish on: one receiver that answers true is enough for the inversion to
  // report its steps.
  bool shows_hidden_steps() const override { return wants_hidden_steps_; }

  std::string log;
  std::size_t steps = 0;

 private:
  bool wants_hidden_steps_;
};

// What one inversion reported and left.
struct Outcome {
  bool inverted;
  std::string log;      // the events other than steps
  std::size_t steps;    // the steps reported
  std::string console;  // the console text without --all-steps
  std::string left;     // the stored pairs of the matrix left
};

// Inverts m for a console with a second receiver that wants the steps done
// silently or not: with it, the stepped route runs; without, the silent one.
Outcome invert_for(const Matrix& m, bool steps_wanted) {
  Recorder recorder(steps_wanted);
  std::ostringstream out;
  // This console does not ask for every step, yet in the stepped run the tee hands it all of them.
  // Its text matches the silent run's only if it leaves those steps out itself.
  TextView console(out);
  ReportTee both({&console, &recorder});
  // The inversion works in place, so it gets a copy; the caller's matrix must stay as it was for
  // the second run.
  Matrix left = m;
  const bool inverted = invert_matrix(both, left);
  return {inverted, recorder.log, recorder.steps, out.str(), pairs(left)};
}

void expect_same_but_steps(const Matrix& m, const std::string& label) {
  const Outcome stepped = invert_for(m, true);
  const Outcome silent = invert_for(m, false);
  EXPECT_EQ(silent.inverted, stepped.inverted) << label;
  EXPECT_EQ(silent.log, stepped.log) << label;
  EXPECT_EQ(silent.console, stepped.console) << label;
  EXPECT_EQ(silent.left, stepped.left) << label;
  // Only the silent count is checked here, for every input; that the stepped route reports steps
  // at all is checked for one matrix in the last test.
  EXPECT_EQ(silent.steps, 0u) << label;
}

TEST(SilentInversionTest, ReportsWhatTheSteppedRouteReportsButTheSteps) {
  struct Case {
    const char* name;
    Matrix input;
  };
  // The exchange cases differ in where the zero pivot turns up. In "exchange deeper", clearing
  // below the first 1 turns 2 4 7 into 0 0 1 and 1 3 5 into 0 1 2, so the second pivot must come
  // from the third row. In "singular after an exchange", the rows become 1 2 3, 0 1 2 and 0 1 2,
  // and the last one vanishes. The typed forms such as 2/2 and 0/3 matter because the stored pairs
  // are compared, not just their values.
  const Case cases[] = {
      {"2x2", parse_matrix({"1 2", "3 4"})},
      {"1x1", parse_matrix({"2"})},
      {"1x1 negative", parse_matrix({"-3/7"})},
      {"1x1 typed 2/2", parse_matrix({"2/2"})},
      {"1x1 singular", parse_matrix({"0"})},
      {"no rows", Matrix{}},
      {"identity with typed zeros", parse_matrix({"1 0/3 0", "0/5 1 0", "0 -0 1"})},
      {"typed one left of a pivot", parse_matrix({"1 2/2", "0 1"})},
      {"typed forms rewritten", parse_matrix({"2/2 1/-3", "4/2 -6/-4"})},
      {"negative pivots", parse_matrix({"-1/2 3/4 5", "2/-6 0 1", "7 -8 9/9"})},
      {"decimals", parse_matrix({"0.5 1.25", "2 -0.75"})},
      {"exchange only", parse_matrix({"0 1", "1 0"})},
      {"exchange first", parse_matrix({"0 2 1", "3 1 0", "1 1 1"})},
      {"exchange deeper", parse_matrix({"1 2 3", "2 4 7", "1 3 5"})},
      {"exchanges at two depths", parse_matrix({"0 1 0 2", "1 0 3 0", "2 0 6 1", "0 0 1 1"})},
      {"singular: zero column", parse_matrix({"0 1", "0 2"})},
      {"singular at the last depth", parse_matrix({"1 2", "2 4"})},
      {"singular after an exchange", parse_matrix({"0 1 2", "1 2 3", "2 5 8"})},
      {"singular after two exchanges", parse_matrix({"0 1 1 1", "1 1 1 1", "1 1 0 1", "2 3 1 3"})},
      {"singular in the middle, rows below untouched",
       parse_matrix({"1 1 1", "1 1 1", "0/2 0 2/2"})},
      {"singular with a typed row below", parse_matrix({"2 4 1", "1 2 3", "0 0 6/3"})},
      {"long entries",
       parse_matrix({"123456789012345678901234567890 1 -3", "1 98765432109876543210/7 2",
                     "-5/11 7 999999999999999999999999/1000000000000000000001"})},
      {"word limits", parse_matrix({"9223372036854775807 -9223372036854775807",
                                    "9223372036854775806 9223372036854775807"})},
  };
  for (const Case& c : cases) expect_same_but_steps(c.input, c.name);
}

TEST(SilentInversionTest, RandomMatricesReportTheSameAsTheSteppedRoute) {
  // The seed is fixed and the generator's sequence is set by the standard, so a failing trial
  // comes back on the next run.
  std::mt19937 random(20270104);
  // Mostly 0 and small entries, so that exchanges and singular matrices are
  // common; now and then a typed form or a long fraction.
  const char* const tokens[] = {
      "0",  "0",   "0",    "1",   "1",   "-1",    "2",  "3",
      "-5", "2/2", "1/-3", "0/4", "7/2", "-12/8", "40", "123456789123/987654321"};
  const std::size_t token_count = sizeof(tokens) / sizeof(tokens[0]);
  for (int trial = 0; trial < 400; ++trial) {
    // Sizes go round from 1 to 7: trial 0 gives 1, trial 6 gives 7 and trial 7 gives 1 again.
    const std::size_t n = 1 + trial % 7;
    Matrix m;
    for (std::size_t i = 0; i < n; ++i) {
      std::string line;
      for (std::size_t j = 0; j < n; ++j) {
        // Four of the sixteen tokens have the value 0 (0 three times and 0/4), so about a quarter
        // of the entries are zero.
        line += std::string(j > 0 ? " " : "") + tokens[random() % token_count];
      }
      // Each line is parsed as a matrix of one row, and that row is taken over, so the entries
      // keep the forms in which they were typed.
      m.rows.push_back(parse_matrix({line.c_str()}).rows.front());
    }
    expect_same_but_steps(m, typed(m));
  }
}

TEST(SilentInversionTest, LinearMapConsoleIsTheSameWithAndWithoutTheSteps) {
  struct Case {
    const char* name;
    const char* input;  // S, A and T, as typed
  };
  const Case cases[] = {
      {"regular T", "1 0\n0 1\nend\n1 2\n3 4\nend\n0 2\n1 1/-3\nend\n"},
      {"singular T", "1 0\n0 1\nend\n1 2\n3 4\nend\n0 2\n0 1\nend\n"},
      {"T typed as the identity", "2\nend\n3\nend\n2/2\nend\n"},
  };
  for (const Case& c : cases) {
    std::string consoles[2];
    for (const bool steps_wanted : {true, false}) {
      Recorder recorder(steps_wanted);
      std::ostringstream out;
      TextView console(out);
      ReportTee both({&console, &recorder});
      // The run reads its input to the end of the dialogue, so each pass needs a fresh stream.
      std::istringstream in(c.input);
      run_linear_map(in, both, Route::kScaled);
      // Index 1 holds the console of the stepped run, index 0 that of the silent one.
      consoles[steps_wanted ? 1 : 0] = out.str();
    }
    EXPECT_EQ(consoles[0], consoles[1]) << c.name;
    // Without this, two consoles that both stopped before the elimination would pass as equal.
    EXPECT_NE(consoles[0].find("Gaussolom"), std::string::npos) << c.name;
  }
}

TEST(SilentInversionTest, OnlyTheConsoleWithoutEveryStepLeavesTheStepsOut) {
  std::ostringstream out, dialogue;
  struct Case {
    const char* name;
    std::unique_ptr<Report> report;
    bool shows;
  };
  // No event is sent to these reports; they are only asked for their answer, so they can share one
  // stream. The text report answers true only when made with every step, while the LaTeX and JSON
  // reports do so without that argument.
  Case cases[] = {
      {"console", std::make_unique<TextView>(out), false},
      {"console with every step", std::make_unique<TextView>(out, TextView::Part::kAllSteps), true},
      {"dialogue only", std::make_unique<TextView>(out, TextView::Part::kDialogueOnly), false},
      {"json", std::make_unique<JsonView>(out), true},
      {"latex", std::make_unique<DocumentView>(out, kLatexMarkup), true},
      {"markdown", std::make_unique<DocumentView>(out, kMarkdownMarkup), true},
      {"text report", make_report(Format::kText, out, dialogue), false},
      {"text report with every step", make_report(Format::kText, out, dialogue, true), true},
      {"latex report", make_report(Format::kLatex, out, dialogue), true},
      {"json report", make_report(Format::kJson, out, dialogue), true},
      {"a report of its own", std::make_unique<Recorder>(true), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.report->shows_hidden_steps(), c.shows) << c.name;

  TextView console(out);
  TextView every_step(out, TextView::Part::kAllSteps);
  JsonView json(out);
  // A tee without receivers wants no hidden steps, and one receiver that wants them decides for
  // all, whether it stands last, as json does, or first, as every_step does.
  EXPECT_FALSE(ReportTee({}).shows_hidden_steps());
  EXPECT_FALSE(ReportTee({&console}).shows_hidden_steps());
  EXPECT_TRUE(ReportTee({&console, &json}).shows_hidden_steps());
  EXPECT_TRUE(ReportTee({&every_step, &console}).shows_hidden_steps());
}

TEST(SilentInversionTest, EveryStepStillReachesAViewThatShowsThem) {
  const Matrix m = parse_matrix({"0 2 1", "3 1 0", "1 1 1"});
  const Outcome stepped = invert_for(m, true);
  const Outcome silent = invert_for(m, false);
  EXPECT_GT(stepped.steps, 0u);
  EXPECT_EQ(silent.steps, 0u);

  std::ostringstream all, plain;
  TextView all_steps(all, TextView::Part::kAllSteps);
  TextView console(plain);
  Matrix a = m, b = m;
  ASSERT_TRUE(invert_matrix(all_steps, a));
  ASSERT_TRUE(invert_matrix(console, b));
  // The first pivot is 0 and the second row starts with 3, so the inversion must exchange rows 1
  // and 2; this is the console's sentence for that step.
  EXPECT_NE(all.str().find("felcserelem a 1. es a 2. sort"), std::string::npos) << all.str();
  EXPECT_GT(all.str().size(), plain.str().size());
}

}  // namespace
