// Checking a student's chain: a Gauss-Jordan elimination of a 20x20 matrix
// written out by hand, one row operation a step, 500 steps in all, checked
// step by step (check_step) and as the whole command from its typed text,
// reported to a view that shows none of it. And the search for the
// operation likely meant at its bounds: a 3 x 5,000 step with one wrong
// row, and a 1,000 x 4 step with every row changed at random.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "check/step_check.h"
#include "commands/commands.h"
#include "rational/rational_text.h"
#include "sink.h"
#include "views/text_view.h"

namespace {

// The starting matrix and the matrix after each of 500 steps: the Gauss-
// Jordan elimination of a random 20x20 matrix, a scaling or one row added to
// another a step, then 100 scalings by 2 and back by 1/2.
std::vector<Matrix> hand_chain() {
  constexpr std::size_t kN = 20;
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> entry(-9, 9);
  Matrix m;
  m.rows.assign(kN, Row(kN));
  for (Row& row : m.rows) {
    for (Rational& e : row) e = Rational{entry(random), 1, true};
  }
  std::vector<Matrix> chain{m};
  for (std::size_t k = 0; k < kN; ++k) {
    std::size_t p = k;
    while (p < kN && is_zero(m.rows[p][k])) ++p;
    if (p == kN) continue;
    if (p != k) {
      std::swap(m.rows[p], m.rows[k]);
      chain.push_back(m);
    }
    scale_row(m.rows[k], reciprocal(m.rows[k][k]));
    chain.push_back(m);
    for (std::size_t i = 0; i < kN; ++i) {
      if (i == k || is_zero(m.rows[i][k])) continue;
      add_scaled_row(m.rows[i], m.rows[k], rational_negate(m.rows[i][k]));
      chain.push_back(m);
    }
  }
  for (std::size_t r = 0; chain.size() < 501; r = (r + 1) % kN) {
    scale_row(m.rows[r], Rational{2, 1, true});
    chain.push_back(m);
    scale_row(m.rows[r], Rational{1, 2, true});
    chain.push_back(m);
  }
  chain.resize(501);
  return chain;
}

std::string typed(const std::vector<Matrix>& chain) {
  std::string text = "ellenorzes\n";
  for (const Matrix& m : chain) {
    for (const Row& row : m.rows) {
      for (std::size_t j = 0; j < row.size(); ++j) {
        if (j > 0) text += ' ';
        text += plain_text(row[j]);
      }
      text += '\n';
    }
    text += "end\n";
  }
  return text + "end\n";
}

void BM_CheckSteps(benchmark::State& state) {
  const std::vector<Matrix> chain = hand_chain();
  for (auto _ : state) {
    std::size_t wrong = 0;
    for (std::size_t k = 1; k < chain.size(); ++k) {
      wrong += check_step(chain[k - 1], chain[k]).verdict == StepCheck::Verdict::kWrong ? 1 : 0;
    }
    if (wrong != 0) state.SkipWithError("a step of the hand chain is wrong");
    benchmark::DoNotOptimize(wrong);
  }
  state.counters["steps"] = static_cast<double>(chain.size() - 1);
}
BENCHMARK(BM_CheckSteps)->Unit(benchmark::kMillisecond);

void BM_CheckCommand(benchmark::State& state) {
  const std::string input = typed(hand_chain());
  for (auto _ : state) {
    std::istringstream in(input);
    in.ignore(input.find('\n') + 1);
    Sink sink(false);
    TextView view(sink.out(), TextView::Part::kDialogueOnly);
    run_check(in, view, Route::kScaled);
  }
  state.counters["bytes"] = static_cast<double>(input.size());
}
BENCHMARK(BM_CheckCommand)->Unit(benchmark::kMillisecond);

Matrix random_matrix(std::mt19937& random, std::size_t rows, std::size_t columns) {
  std::uniform_int_distribution<int> entry(-9, 9);
  Matrix m;
  m.rows.assign(rows, Row(columns));
  for (Row& row : m.rows) {
    for (Rational& e : row) e = Rational{entry(random), 1, true};
  }
  return m;
}

// S2 <- S2 - 2*S1 on a 3 x 5,000 matrix, one entry of it typed one off.
void BM_CheckWideStepWithOneWrongRow(benchmark::State& state) {
  std::mt19937 random(5000);
  const Matrix before = random_matrix(random, 3, 5000);
  Matrix after = before;
  add_scaled_row(after.rows[1], before.rows[0], Rational{-2, 1, true});
  after.rows[1][2500] = rational_add(after.rows[1][2500], Rational{1, 1, true});
  for (auto _ : state) {
    const StepCheck check = check_step(before, after);
    if (check.rows.size() != 1 || check.rows[0].entries.size() != 1)
      state.SkipWithError("the wrong entry is not found");
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckWideStepWithOneWrongRow)->Unit(benchmark::kMillisecond);

// Every row of a 1,000 x 4 matrix typed anew at random.
void BM_CheckTallStepWithEveryRowChanged(benchmark::State& state) {
  std::mt19937 random(1000);
  const Matrix before = random_matrix(random, 1000, 4);
  const Matrix after = random_matrix(random, 1000, 4);
  for (auto _ : state) {
    const StepCheck check = check_step(before, after);
    if (check.rows.size() < 900) state.SkipWithError("the changed rows are not read");
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckTallStepWithEveryRowChanged)->Unit(benchmark::kMillisecond);

}  // namespace
