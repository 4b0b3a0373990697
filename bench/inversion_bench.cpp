// The inversion, the linear-system and the determinant command, each beside
// the same row operations done directly on GMP's own rationals.
//
// The inversion command on an n-by-n matrix of random integers in -99..99
// (entries of a hundred digits and more on the way), beside the same row
// operations done directly on GMP's own rationals with no output: the cost of
// the calculator's arithmetic, its bookkeeping and its output against the bare
// arithmetic of the reference library. The console without every step takes
// the silent route (BM_InversionCommand, route 0); BM_InversionCommandStepped
// is the same command with every step computed and reported.

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands.h"
#include "sink.h"
#include "views/text_view.h"

namespace {

std::vector<std::vector<int>> random_matrix(int n) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> entry(-99, 99);
  std::vector<std::vector<int>> m(n, std::vector<int>(n));
  for (auto& row : m)
    for (int& e : row) e = entry(random);
  return m;
}

std::string typed(const std::vector<std::vector<int>>& m) {
  std::string text;
  for (const auto& row : m) {
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (j > 0) text += ' ';
      text += std::to_string(row[j]);
    }
    text += '\n';
  }
  return text + "end\n";
}

using MpqRow = std::vector<mpq_class>;

// The calculator's steps without recursion or reports: a unit pivot, then
// every other row in the pivot column is scaled by -1/e and has the pivot row
// added. A zero pivot is exchanged with the first lower row that has none.
bool invert_with_mpq(std::vector<MpqRow>& a) {
  const std::size_t n = a.size();
  auto scale = [](MpqRow& row, const mpq_class& f) {
    for (mpq_class& x : row) x *= f;
  };
  auto clear = [&](std::size_t target, std::size_t pivot) {
    if (sgn(a[target][pivot]) == 0) return;
    const mpq_class factor = -1 / a[target][pivot];
    scale(a[target], factor);
    for (std::size_t k = 0; k < a[target].size(); ++k) a[target][k] += a[pivot][k];
  };
  auto unit_pivot = [&](std::size_t d) {
    if (a[d][d] != 1) scale(a[d], 1 / a[d][d]);
  };
  for (std::size_t d = 0; d < n; ++d) {
    std::size_t k = d;
    while (k < n && sgn(a[k][d]) == 0) ++k;
    if (k == n) return false;
    std::swap(a[d], a[k]);
    unit_pivot(d);
    for (std::size_t i = d + 1; i < n; ++i) clear(i, d);
  }
  for (std::size_t j = n; j-- > 0;) {
    unit_pivot(j);
    for (std::size_t r = j; r-- > 0;) clear(r, j);
  }
  for (MpqRow& row : a) row.erase(row.begin(), row.begin() + static_cast<long>(n));
  return true;
}

// Keeps the length of the longest entry of every row that a step changes.
struct LongestEntry : Report {
  std::size_t digits = 0;
  void take(const Event& event) override {
    const auto* e = std::get_if<RowStep<Matrix>>(&event);
    if (!e || e->op.kind == RowOperation::Kind::kExchange) return;
    for (const Rational& x : e->m.rows[e->op.row]) {
      digits = std::max({digits, to_string(x.numerator).size(), to_string(x.denominator).size()});
    }
  }
};

// Second argument: the route (0 scaled, 1 leading ones, 2 whole numbers).
// The counter "digits" is the longest entry, in decimal digits, of a row
// that a step changed: how far the whole numbers of the integer route grow.
void BM_InversionCommand(benchmark::State& state) {
  const std::string input = typed(random_matrix(static_cast<int>(state.range(0))));
  const auto route = static_cast<Route>(state.range(1));
  Sink sink(true);
  TextView view(sink.out());
  for (auto _ : state) {
    std::istringstream in(input);
    run_inverse(in, view, route);
  }
  LongestEntry longest;
  std::istringstream in(input);
  run_inverse(in, longest, route);
  state.counters["digits"] = static_cast<double>(longest.digits);
}

// Stands beside a view to ask for the steps that it does silently, so that
// the inversion takes its stepped route: what the console paid for them.
struct WantsEveryStep : Report {
  void take(const Event&) override {}
};

// The inversion command for the console to the null device, by the stepped
// route that a view showing every step gets: each step computed and reported,
// the console showing only the three stages and the inverse.
void BM_InversionCommandStepped(benchmark::State& state) {
  const std::string input = typed(random_matrix(static_cast<int>(state.range(0))));
  Sink sink(true);
  TextView view(sink.out());
  WantsEveryStep wants;
  ReportTee both({&view, &wants});
  for (auto _ : state) {
    std::istringstream in(input);
    run_inverse(in, both, Route::kScaled);
  }
}

void BM_InversionOnMpq(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto m = random_matrix(n);
  for (auto _ : state) {
    std::vector<MpqRow> a(n, MpqRow(2 * n));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) a[i][j] = m[i][j];
      a[i][n + i] = 1;
    }
    benchmark::DoNotOptimize(invert_with_mpq(a));
  }
}

// A 40-by-40 system of rank 30: 30 equations of random integers in -99..99,
// and 10 that are sums of two of them, so that the system has a solution
// with 10 free unknowns and both phases run through.
std::vector<std::vector<int>> rank_deficient_system() {
  std::vector<std::vector<int>> m = random_matrix(41);
  m.resize(40);
  for (int i = 30; i < 40; ++i) {
    for (int j = 0; j < 41; ++j) m[i][j] = m[i - 30][j] + m[i - 29][j];
  }
  return m;
}

// The command's row operations without reports: column by column, an
// exchange for a zero pivot, a unit pivot and the entries below cleared;
// then from the last pivot up, the entries above cleared.
std::size_t solve_with_mpq(std::vector<MpqRow>& a) {
  const std::size_t unknowns = a.front().size() - 1;
  auto scale = [](MpqRow& row, const mpq_class& f) {
    for (mpq_class& x : row) x *= f;
  };
  auto clear = [&](std::size_t target, std::size_t pivot, std::size_t c) {
    if (sgn(a[target][c]) == 0) return;
    const mpq_class factor = -1 / a[target][c];
    scale(a[target], factor);
    for (std::size_t k = 0; k < a[target].size(); ++k) a[target][k] += a[pivot][k];
  };
  std::vector<std::size_t> pivots;
  std::size_t r = 0;
  for (std::size_t c = 0; c < unknowns && r < a.size(); ++c) {
    std::size_t k = r;
    while (k < a.size() && sgn(a[k][c]) == 0) ++k;
    if (k == a.size()) continue;
    std::swap(a[r], a[k]);
    if (a[r][c] != 1) scale(a[r], 1 / a[r][c]);
    for (std::size_t i = r + 1; i < a.size(); ++i) clear(i, r, c);
    pivots.push_back(c);
    ++r;
  }
  for (std::size_t i = pivots.size(); i-- > 0;) {
    for (std::size_t above = i; above-- > 0;) clear(above, i, pivots[i]);
  }
  return pivots.size();
}

void BM_LinearSystemCommand(benchmark::State& state) {
  const std::string input = typed(rank_deficient_system());
  Sink sink(true);
  TextView view(sink.out());
  for (auto _ : state) {
    std::istringstream in(input);
    run_linear_system(in, view, Route::kScaled);
  }
}

void BM_LinearSystemOnMpq(benchmark::State& state) {
  const auto m = rank_deficient_system();
  for (auto _ : state) {
    std::vector<MpqRow> a(m.size(), MpqRow(m.front().size()));
    for (std::size_t i = 0; i < m.size(); ++i) {
      for (std::size_t j = 0; j < m[i].size(); ++j) a[i][j] = m[i][j];
    }
    if (solve_with_mpq(a) != 30) state.SkipWithError("the system is not of rank 30");
  }
}

// The determinant's row operations without reports: an exchange for a zero
// pivot, the pivot factored out of its row, then pivot-row multiples added to
// the rows below.
mpq_class determinant_with_mpq(std::vector<MpqRow>& a) {
  const std::size_t n = a.size();
  mpq_class c = 1;
  for (std::size_t d = 0; d < n; ++d) {
    std::size_t k = d;
    while (k < n && sgn(a[k][d]) == 0) ++k;
    if (k == n) return 0;
    if (k != d) {
      std::swap(a[d], a[k]);
      c = -c;
    }
    if (a[d][d] != 1) {
      const mpq_class p = a[d][d];
      const mpq_class f = 1 / p;
      for (mpq_class& x : a[d]) x *= f;
      c *= p;
    }
    for (std::size_t i = d + 1; i < n; ++i) {
      if (sgn(a[i][d]) == 0) continue;
      const mpq_class f = -a[i][d];
      for (std::size_t j = 0; j < n; ++j) {
        if (sgn(a[d][j]) != 0) a[i][j] += f * a[d][j];
      }
    }
  }
  return c;
}

// The command as a whole with its steps reported to a view that shows none
// of them: reading, elimination and bookkeeping, no output.
void BM_DeterminantCommand(benchmark::State& state) {
  const std::string input = typed(random_matrix(static_cast<int>(state.range(0))));
  Sink sink(false);
  TextView view(sink.out(), TextView::Part::kDialogueOnly);
  for (auto _ : state) {
    std::istringstream in(input);
    run_determinant(in, view, Route::kScaled);
  }
}

void BM_DeterminantOnMpq(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto m = random_matrix(n);
  for (auto _ : state) {
    std::vector<MpqRow> a(n, MpqRow(n));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) a[i][j] = m[i][j];
    }
    benchmark::DoNotOptimize(determinant_with_mpq(a));
  }
}

BENCHMARK(BM_InversionCommand)
    ->ArgNames({"n", "route"})
    ->Args({40, 0})
    ->Args({80, 0})
    ->Args({40, 1})
    ->Args({40, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InversionCommandStepped)
    ->ArgName("n")
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InversionOnMpq)->ArgName("n")->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearSystemCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearSystemOnMpq)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeterminantCommand)->ArgName("n")->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeterminantOnMpq)->ArgName("n")->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
