#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "events/events.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "views/views.h"

namespace {

// What a run showed: the matrix before and after each step, whether the
// step was one that combines rows, and the matrices and values of its
// results. A step over a quadratic field (the eigenvectors of an
// eigenvalue that is not rational) holds its place with empty matrices.
struct Shown : Report {
  std::vector<Matrix> steps;
  std::vector<Matrix> befores;
  std::vector<bool> combines;  // an addition, a combination or an elimination
  std::vector<bool> rational;  // false for a step over a quadratic field
  std::vector<bool> console;   // whether the console shows it without --all-steps
  // The matrix that the console showed last before each step, without
  // --all-steps: its steps done silently are not among them.
  std::vector<Matrix> console_befores;
  std::optional<Matrix> result;
  std::optional<Ranks> ranks;
  std::optional<Solution> solution;
  std::vector<StepCheck::Verdict> verdicts;
  std::size_t refused = 0;      // lines refused
  std::size_t factor_outs = 0;  // the determinant's steps that divide a row
  bool singular = false;
  Matrix last;          // the matrix shown last
  Matrix console_last;  // the matrix that the console showed last

  void take(const Event& event) override {
    if (const auto* e = std::get_if<RowStep<Matrix>>(&event)) {
      using Kind = RowOperation::Kind;
      const Kind kind = e->op.kind;
      befores.push_back(last);
      console_befores.push_back(console_last);
      steps.push_back(e->m);
      combines.push_back(kind != Kind::kScaling && kind != Kind::kExchange &&
                         kind != Kind::kFactorOut);
      rational.push_back(true);
      console.push_back(e->console);
      last = e->m;
      if (e->console) console_last = e->m;
      if (kind == Kind::kFactorOut) ++factor_outs;
    }
    if (std::holds_alternative<RowStep<QuadraticMatrix>>(event)) {
      befores.emplace_back();
      console_befores.emplace_back();
      steps.emplace_back();
      combines.push_back(false);
      rational.push_back(false);
      console.push_back(true);
    }
    if (const auto* e = std::get_if<MatrixRead>(&event)) last = console_last = e->m;
    if (const auto* e = std::get_if<HeadingShown>(&event); e && e->m) last = console_last = *e->m;
    if (std::holds_alternative<RowRefused>(event)) ++refused;
    if (const auto* e = std::get_if<ResultShown>(&event)) result = e->m;
    if (const auto* e = std::get_if<RanksFound>(&event)) ranks = e->ranks;
    if (const auto* e = std::get_if<SolutionFound>(&event)) solution = e->solution;
    if (const auto* e = std::get_if<StepChecked>(&event)) verdicts.push_back(e->check.verdict);
    if (const auto* e = std::get_if<MessageShown>(&event)) {
      singular = singular || e->message == Message::kSingular;
    }
  }
};

Shown run_command(const std::string& command, const Matrix& m, Route route) {
  Shown r;
  std::istringstream in(command + "\n" + typed(m));
  command_loop(in, r, route);
  return r;
}

// Equal values, whatever the stored form (2/2 and 1).
bool same_values(const Matrix& a, const Matrix& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    if (a.rows[i].size() != b.rows[i].size()) return false;
    for (std::size_t j = 0; j < a.rows[i].size(); ++j) {
      if (is_zero(rational_sub(a.rows[i][j], b.rows[i][j])) == false) return false;
    }
  }
  return true;
}

// Row echelon form: each row's first non-zero entry right of the one above,
// rows of zeros at the bottom; with `leading_ones`, each such entry 1.
bool is_echelon(const Matrix& m, bool leading_ones) {
  std::size_t previous = 0;
  bool zero_rows = false;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    std::size_t lead = 0;
    while (lead < m.rows[i].size() && is_zero(m.rows[i][lead])) ++lead;
    if (lead == m.rows[i].size()) {
      zero_rows = true;
      continue;
    }
    if (zero_rows || (i > 0 && lead <= previous)) return false;
    if (leading_ones && !is_zero(rational_sub(m.rows[i][lead], Rational{1, 1, true}))) return false;
    previous = lead;
  }
  return true;
}

bool is_whole_matrix(const Matrix& m) {
  for (const Row& row : m.rows) {
    if (!is_whole_row(row)) return false;
  }
  return true;
}

struct Case {
  const char* name;
  Matrix m;
};

// Small matrices of every shape: pivots on and off the diagonal, exchanges,
// columns without a pivot, fractions, negative pivots.
std::vector<Case> cases() {
  return {
      {"3x3 regular", parse_matrix({"2 1 -1", "-3 -1 2", "-2 1 2"})},
      {"zero first pivot", parse_matrix({"0 2 1", "1 1 0", "2 0 3"})},
      {"singular 3x3", parse_matrix({"1 2 3", "4 5 6", "7 8 9"})},
      {"2x3 of full rank, pivot off the diagonal", parse_matrix({"1 0 1", "3 0 1"})},
      {"wide of rank 2", parse_matrix({"1 2 1 4", "2 4 0 2", "3 6 1 6"})},
      {"tall", parse_matrix({"1 2", "3 4", "5 6"})},
      {"zero column first", parse_matrix({"0 1 2", "0 2 5"})},
      {"fractions", parse_matrix({"1/2 1/3", "2/3 -1/4"})},
      {"negative pivots", parse_matrix({"-2 4 6", "-3 5 1", "4 -6 -2"})},
      {"zero matrix", parse_matrix({"0 0", "0 0"})},
      // Entries typed as 2/2 and 4/2, a pivot of -1, equal rows.
      {"typed forms", parse_matrix({"2/2 4/2 -3", "-1 1 6/3", "1 2 -3"})},
      {"repeated rows", parse_matrix({"3 6 9", "3 6 9", "1 1 1"})},
      {"1x1", parse_matrix({"-7"})},
  };
}

const Route kRoutes[] = {Route::kLeadingOne, Route::kInteger};

const char* route_name(Route route) {
  return route == Route::kInteger      ? "integer"
         : route == Route::kLeadingOne ? "leading-one"
                                       : "scaled";
}

TEST(RoutesTest, GaussJordanEndsInTheReducedFormThatTheKernelShows) {
  for (const Case& c : cases()) {
    const Shown kernel = run_command("magter", c.m, Route::kScaled);
    ASSERT_TRUE(kernel.result) << c.name;
    for (const Route route : kRoutes) {
      const Shown r = run_command("Gauss-Jordan", c.m, route);
      ASSERT_TRUE(r.result) << c.name << ' ' << route_name(route);
      EXPECT_TRUE(same_values(*r.result, *kernel.result)) << c.name << ' ' << route_name(route);
      EXPECT_FALSE(r.singular) << c.name << ' ' << route_name(route);
    }
  }
}

TEST(RoutesTest, GaussEndsInAnEchelonForm) {
  for (const Case& c : cases()) {
    for (const Route route : kRoutes) {
      const Shown r = run_command("Gauss", c.m, route);
      ASSERT_TRUE(r.result) << c.name;
      EXPECT_TRUE(is_echelon(*r.result, route == Route::kLeadingOne))
          << c.name << ' ' << route_name(route);
    }
  }
}

TEST(RoutesTest, InverseIsTheDefaultRoutesAndSingularExactlyWhenTheMatrixIs) {
  for (const Case& c : cases()) {
    if (c.m.rows.size() != column_count(c.m)) continue;
    const Shown scaled = run_command("matrix invertalas", c.m, Route::kScaled);
    for (const Route route : kRoutes) {
      const Shown r = run_command("matrix invertalas", c.m, route);
      EXPECT_EQ(r.singular, scaled.singular) << c.name << ' ' << route_name(route);
      ASSERT_EQ(r.result.has_value(), scaled.result.has_value()) << c.name;
      if (r.result) {
        EXPECT_TRUE(same_values(*r.result, *scaled.result)) << c.name;
      }
    }
  }
}

TEST(RoutesTest, LinearSystemHasTheDefaultRoutesRanksAndSolution) {
  const Matrix systems[] = {
      parse_matrix({"2 1 -1 8", "-3 -1 2 -11", "-2 1 2 -3"}),
      parse_matrix({"1 2 1 4", "2 4 0 2", "3 6 1 6"}),
      parse_matrix({"1 1 2", "2 2 5"}),
      parse_matrix({"0 2 4 6", "0 1 2 3", "0 0 0 0"}),
      parse_matrix({"1/2 1/3 1", "2/3 -1/4 2"}),
  };
  for (const Matrix& m : systems) {
    const Shown scaled = run_command("egyenletrendszer", m, Route::kScaled);
    ASSERT_TRUE(scaled.ranks) << typed(m);
    for (const Route route : kRoutes) {
      const Shown r = run_command("egyenletrendszer", m, route);
      ASSERT_TRUE(r.ranks) << typed(m);
      EXPECT_EQ(r.ranks->rank_a, scaled.ranks->rank_a) << typed(m);
      EXPECT_EQ(r.ranks->rank_ab, scaled.ranks->rank_ab) << typed(m);
      EXPECT_EQ(r.ranks->verdict, scaled.ranks->verdict) << typed(m);
      ASSERT_EQ(r.solution.has_value(), scaled.solution.has_value()) << typed(m);
      if (!r.solution) continue;
      ASSERT_EQ(r.solution->size(), scaled.solution->size());
      for (std::size_t k = 0; k < r.solution->size(); ++k) {
        const UnknownValue& a = (*r.solution)[k];
        const UnknownValue& b = (*scaled.solution)[k];
        EXPECT_EQ(a.free, b.free) << typed(m) << " x" << k + 1;
        EXPECT_EQ(a.constant, b.constant) << typed(m) << " x" << k + 1;
        EXPECT_EQ(a.terms.size(), b.terms.size()) << typed(m) << " x" << k + 1;
      }
    }
  }
}

TEST(RoutesTest, IntegerRouteShowsNoFractionBeforeItsLastPhase) {
  for (const Case& c : cases()) {
    if (!is_whole_matrix(c.m)) continue;
    for (const char* command : {"Gauss", "Gauss-Jordan", "matrix invertalas"}) {
      if (std::string(command) == "matrix invertalas" && c.m.rows.size() != column_count(c.m)) {
        continue;
      }
      const Shown r = run_command(command, c.m, Route::kInteger);
      // The last phase is the scalings after the last step that combines rows.
      std::size_t end = r.steps.size();
      while (end > 0 && !r.combines[end - 1]) --end;
      for (std::size_t k = 0; k < end; ++k) {
        EXPECT_TRUE(is_whole_matrix(r.steps[k])) << c.name << ' ' << command << " step " << k + 1;
      }
    }
  }
}

// A run's steps as each view writes their notation, in the order of the
// steps: the console's with --notation, with and without --all-steps
// (`shown_only`: then only the steps it shows, each typed on the matrix
// shown before it), the JSON's, the LaTeX and the Markdown document's.
struct Written {
  const char* view;
  std::vector<std::string> notations;
  bool shown_only = false;
  bool with_notation = true;  // false: the matrices only
};

// The notation under each step of the console text: its lines two blanks
// in that start with a row.
std::vector<std::string> console_notations(const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : lines_starting_with(text, {"  S"}))
    found.push_back(line.substr(2));
  return found;
}

std::vector<std::string> json_notations(const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : lines_starting_with(text, {"{\"event\":\"step\""})) {
    const std::string key = "\"notation\":\"";
    const std::size_t from = line.find(key) + key.size();
    found.push_back(line.substr(from, line.find('"', from) - from));
  }
  return found;
}

// Each formula between $ of a document that holds an arrow of a row
// operation.
std::vector<std::string> document_notations(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = text.find("\\left"); at != std::string::npos;
       at = text.find("\\left", at + 1)) {
    if (text.compare(at, 10, "\\leftarrow") != 0 && text.compare(at, 15, "\\leftrightarrow") != 0)
      continue;
    const std::size_t open = text.rfind('$', at) + 1;
    found.push_back(text.substr(open, text.find('$', at) - open));
  }
  return found;
}

std::vector<Written> written_by_views(const std::string& input, Route route) {
  std::vector<Written> views;
  const struct {
    const char* name;
    Format format;
    bool all_steps;
    std::vector<std::string> (*notations)(const std::string&);
  } formats[] = {{"console", Format::kText, true, console_notations},
                 {"console, shown steps", Format::kText, false, console_notations},
                 {"json", Format::kJson, true, json_notations},
                 {"latex", Format::kLatex, true, document_notations},
                 {"markdown", Format::kMarkdown, true, document_notations}};
  for (const auto& f : formats) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream dialogue;
    const std::unique_ptr<Report> report = make_report(f.format, out, dialogue, f.all_steps, true);
    command_loop(in, *report, route);
    views.push_back({f.name, f.notations(out.str()), !f.all_steps});
  }
  return views;
}

// A chain of steps as a run made them: the matrix it starts from and the
// run's steps that follow one another from it.
struct Chain {
  Matrix start;
  std::vector<std::size_t> steps;
};

// The run's chains: a step that does not start from the matrix of the step
// before begins a new one (the eigenvalues' and an inversion's stages);
// a step over a quadratic field is none of them. With `shown_only`, the
// steps that the console shows, each from the matrix it showed before.
std::vector<Chain> chains_of(const Shown& run, bool shown_only) {
  const std::vector<Matrix>& befores = shown_only ? run.console_befores : run.befores;
  std::vector<Chain> chains;
  std::size_t previous = 0;
  for (std::size_t k = 0; k < run.steps.size(); ++k) {
    if (shown_only && !run.console[k]) continue;
    if (run.rational[k]) {
      const bool follows = !chains.empty() && chains.back().steps.back() == previous &&
                           befores[k].rows == run.steps[previous].rows;
      if (!follows) chains.push_back({befores[k], {}});
      chains.back().steps.push_back(k);
    }
    previous = k;
  }
  return chains;
}

// Matrices of the routes' table and more that the determinant and the
// eigenvalues need: fractional and negative pivots and factors, pivots
// that scale a row by a long fraction, a zero row that an exchange moves
// down before the row brought up is scaled and a row that is not zero
// moved so, long whole factors, rational eigenvalues.
std::vector<Case> check_cases() {
  std::vector<Case> all = cases();
  all.push_back({"fractional pivots", parse_matrix({"3/2 1 -1/3", "1/4 -2/5 1", "2 1/2 3/4"})});
  all.push_back({"long scalings", parse_matrix({"8 3 1 2", "5 1 2 7", "3 7 -4 1", "9 2 6 5"})});
  all.push_back({"negative factors", parse_matrix({"-9 3 1", "3 -1 2", "4 1 -2"})});
  all.push_back(
      {"zero row moved down", parse_matrix({"1 -5 0", "3/-4 0 -9/2", "-1 5 0", "3/-4 -5/8 -9"})});
  // The whole-number route clears by |p|*row - sign(p)*e*(pivot row):
  // long factors, fixed by the entry.
  all.push_back({"long whole factors", parse_matrix({"-131 1", "2620 1"})});
  all.push_back({"long whole factors of a system", parse_matrix({"500 3507", "-1250 579"})});
  // The console folds the exchange that brings a pivot up into its
  // scaling: the row moved down is not zero.
  all.push_back({"row moved down", parse_matrix({"0 -3", "-91 -6", "-1 -4"})});
  all.push_back(
      {"row moved down, long pivot",
       parse_matrix({"0 -653 88", "953 0 -1", "9 0 -843", "834 2 56", "1 -1/4 0", "35 34 -535"})});
  all.push_back({"rational eigenvalues", parse_matrix({"2 0 0", "1 3 0", "4 -1 5"})});
  all.push_back({"repeated eigenvalue", parse_matrix({"2 1", "-1 4"})});
  all.push_back({"typed eigenvalues", parse_matrix({"4/2 0", "1/2 -6/3"})});
  return all;
}

// The command's dialogue for the matrix: its prompts each given m.
std::string dialogue_of(const char* command, const Matrix& m) {
  const bool linear_map = std::string(command) == "linearis lekepezes";
  return std::string(command) + "\n" + typed(m) + (linear_map ? typed(m) + typed(m) : "");
}

// Whether the command takes the matrix: a square one where it must be.
bool takes(const char* command, const Matrix& m) {
  const std::string name = command;
  const bool square = m.rows.size() == column_count(m);
  if (name == "egyenletrendszer") return column_count(m) >= 2;
  if (name == "matrix invertalas" || name == "linearis lekepezes" || name == "determinans" ||
      name == "sajatertekek")
    return square;
  return true;
}

TEST(RoutesTest, TheCheckAcceptsEveryStepOfEveryRunAsEachViewWritesIt) {
  const char* const routed[] = {"Gauss", "Gauss-Jordan", "matrix invertalas", "linearis lekepezes",
                                "egyenletrendszer"};
  const char* const unrouted[] = {"determinans", "rang", "magter", "sajatertekek"};
  std::size_t checked_steps = 0;
  std::size_t factor_outs = 0;
  for (const Case& c : check_cases()) {
    std::vector<std::pair<const char*, Route>> runs;
    for (const char* command : routed) {
      for (const Route route : {Route::kScaled, Route::kLeadingOne, Route::kInteger})
        runs.emplace_back(command, route);
    }
    for (const char* command : unrouted) runs.emplace_back(command, Route::kScaled);
    for (const auto& [command, route] : runs) {
      if (!takes(command, c.m)) continue;
      const std::string input = dialogue_of(command, c.m);
      const std::string name = std::string(c.name) + ", " + command + ", " + route_name(route);
      Shown run;
      std::istringstream run_in(input);
      command_loop(run_in, run, route);
      factor_outs += run.factor_outs;
      std::vector<Written> views = written_by_views(input, route);
      views.push_back({"matrices only", {}, false, false});
      views.push_back({"matrices only, shown steps", {}, true, false});
      for (const Written& view : views) {
        const bool with_notation = view.with_notation;
        // The notation of each step the view shows, by the step's index.
        std::vector<std::string> notations(run.steps.size());
        std::size_t shown = 0;
        for (std::size_t k = 0; k < run.steps.size(); ++k) {
          if (view.shown_only && !run.console[k]) continue;
          if (shown < view.notations.size()) notations[k] = view.notations[shown];
          ++shown;
        }
        if (with_notation) {
          ASSERT_EQ(view.notations.size(), shown) << name << ' ' << view.view;
        }
        for (const Chain& chain : chains_of(run, view.shown_only)) {
          std::string typed_chain = "ellenorzes\n" + typed(chain.start);
          for (const std::size_t k : chain.steps) {
            if (with_notation) typed_chain += notations[k] + '\n';
            typed_chain += typed(run.steps[k]);
          }
          Shown checked;
          std::istringstream in(typed_chain + "end\n");
          command_loop(in, checked);
          EXPECT_EQ(checked.refused, 0u) << name << ' ' << view.view << '\n' << typed_chain;
          ASSERT_EQ(checked.verdicts.size(), chain.steps.size()) << name << ' ' << view.view;
          for (std::size_t s = 0; s < chain.steps.size(); ++s) {
            const std::size_t k = chain.steps[s];
            // A step that changes no value (the default route's scaling of
            // a typed 2/2 pivot by 1) is unchanged where only matrices are
            // typed; its operation typed gives the matrix, and is right.
            const Matrix& before = view.shown_only ? run.console_befores[k] : run.befores[k];
            const StepCheck::Verdict expected = !with_notation && same_values(before, run.steps[k])
                                                    ? StepCheck::Verdict::kUnchanged
                                                    : StepCheck::Verdict::kCorrect;
            EXPECT_EQ(checked.verdicts[s], expected)
                << name << ' ' << view.view << " step " << k + 1 << '\n'
                << typed_chain;
            ++checked_steps;
          }
        }
      }
    }
  }
  // The table reaches the determinant's factor-outs and many steps.
  EXPECT_GT(factor_outs, 20u);
  EXPECT_GT(checked_steps, 3000u);
}

}  // namespace
