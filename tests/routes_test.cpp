#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "events/events.h"
#include "rational/rational_text.h"
#include "test_util.h"

namespace {

// What a run showed: the matrix after each step, whether the step was one
// that combines rows, and the matrices and values of its results.
struct Shown : Report {
  std::vector<Matrix> steps;
  std::vector<bool> combines;  // an addition, a combination or an elimination
  std::optional<Matrix> result;
  std::optional<Ranks> ranks;
  std::optional<Solution> solution;
  std::vector<StepCheck::Verdict> verdicts;
  bool singular = false;

  void take(const Event& event) override {
    const Matrix* m = nullptr;
    if (const auto* e = std::get_if<Scaling>(&event)) m = &e->m;
    if (const auto* e = std::get_if<Exchange>(&event)) m = &e->m;
    if (const auto* e = std::get_if<Elimination>(&event)) m = &e->m;
    if (const auto* e = std::get_if<Addition>(&event)) m = &e->m;
    if (const auto* e = std::get_if<Combination>(&event)) m = &e->m;
    if (m) {
      steps.push_back(*m);
      combines.push_back(!std::holds_alternative<Scaling>(event) &&
                         !std::holds_alternative<Exchange>(event));
    }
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

TEST(RoutesTest, TheCheckAcceptsEveryStepOfEveryRoute) {
  for (const Case& c : cases()) {
    for (const Route route : {Route::kScaled, Route::kLeadingOne, Route::kInteger}) {
      const Shown r = run_command("Gauss-Jordan", c.m, route);
      if (r.steps.empty()) continue;
      std::string chain = typed(c.m);
      for (const Matrix& step : r.steps) chain += typed(step);
      Shown checked;
      std::istringstream in("ellenorzes\n" + chain + "end\n");
      command_loop(in, checked);
      ASSERT_EQ(checked.verdicts.size(), r.steps.size()) << c.name;
      for (std::size_t k = 0; k < checked.verdicts.size(); ++k) {
        // The default route rewrites a typed 2/2 pivot by a scaling by 1,
        // which changes no value: the check calls it unchanged.
        const Matrix& before = k == 0 ? c.m : r.steps[k - 1];
        const StepCheck::Verdict expected = same_values(before, r.steps[k])
                                                ? StepCheck::Verdict::kUnchanged
                                                : StepCheck::Verdict::kCorrect;
        EXPECT_EQ(checked.verdicts[k], expected)
            << c.name << ' ' << route_name(route) << " step " << k + 1;
      }
    }
  }
}

}  // namespace
