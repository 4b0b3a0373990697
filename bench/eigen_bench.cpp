// The eigenvalue command without output: the characteristic polynomial, its
// rational roots and the elimination of A - l*I for each, reported to a view
// that shows none of it.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "matrix/product.h"
#include "rational/rational_text.h"
#include "report/report.h"
#include "sink.h"
#include "views/text_view.h"

namespace {

std::string typed(const Matrix& m) {
  std::string text;
  for (const Row& row : m.rows) {
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (j > 0) text += ' ';
      text += plain_text(row[j]);
    }
    text += '\n';
  }
  return text + "end\n";
}

Matrix random_matrix(int n) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> entry(-9, 9);
  Matrix m;
  m.rows.assign(n, Row(n));
  for (Row& row : m.rows) {
    for (Rational& e : row) e = Rational{entry(random), 1, true};
  }
  return m;
}

// P * D * P^-1 with D = diag(-15/2, -14/2, ..., 14/2), 30 distinct
// eigenvalues, and P a product of random row additions (so that P^-1 is
// known exactly without an inversion).
Matrix similar_to_distinct_diagonal(int n) {
  std::mt19937 random(1215);
  std::uniform_int_distribution<int> index(0, n - 1);
  std::uniform_int_distribution<int> factor(-2, 2);
  Matrix p, p_inverse, d;
  p.rows.assign(n, Row(n, Rational{0, 1, true}));
  p_inverse.rows = p.rows;
  d.rows = p.rows;
  for (int i = 0; i < n; ++i) {
    p.rows[i][i] = p_inverse.rows[i][i] = Rational{1, 1, true};
    d.rows[i][i] = normalize(i - n / 2, 2);
  }
  for (int step = 0; step < 3 * n; ++step) {
    const int i = index(random), j = index(random);
    const Rational f{factor(random), 1, true};
    if (i == j || is_zero(f)) continue;
    for (int c = 0; c < n; ++c)
      p.rows[i][c] = rational_add(p.rows[i][c], rational_mul(f, p.rows[j][c]));
    for (int r = 0; r < n; ++r) {
      p_inverse.rows[r][j] =
          rational_sub(p_inverse.rows[r][j], rational_mul(f, p_inverse.rows[r][i]));
    }
  }
  return *matrix_product(*matrix_product(p, d), p_inverse);
}

// Passes the events on to a view, counting the eigenvalues and noting the
// diagonalisation, so that a benchmark can tell that the run did its work.
class EigenCount : public ReportTee {
 public:
  explicit EigenCount(Report& view) : ReportTee({&view}) {}
  void eigenvalue(const RationalRoot& root) override {
    ++eigenvalues;
    ReportTee::eigenvalue(root);
  }
  void diagonalization(const Matrix* p, const Matrix* d) override {
    diagonalized = p != nullptr;
    ReportTee::diagonalization(p, d);
  }
  int eigenvalues = 0;
  bool diagonalized = false;
};

// Runs the command on input; expected_eigenvalues > 0 asks for that many,
// and for a diagonalisation.
void run(benchmark::State& state, const std::string& input, int expected_eigenvalues) {
  Sink sink(false);
  TextView view(sink.out(), TextView::Part::kDialogueOnly);
  for (auto _ : state) {
    EigenCount count(view);
    std::istringstream in(input);
    run_eigen(in, count);
    if (expected_eigenvalues > 0 &&
        (count.eigenvalues != expected_eigenvalues || !count.diagonalized)) {
      state.SkipWithError("not the eigenvalues the matrix was built from");
      break;
    }
  }
}

void BM_EigenRandom(benchmark::State& state) {
  run(state, typed(random_matrix(static_cast<int>(state.range(0)))), 0);
}

void BM_EigenSimilarToDistinctDiagonal(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  run(state, typed(similar_to_distinct_diagonal(n)), n);
}

BENCHMARK(BM_EigenRandom)->ArgName("n")->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSimilarToDistinctDiagonal)->ArgName("n")->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
