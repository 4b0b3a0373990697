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
#include "polynomial/integer_factorization.h"
#include "polynomial/polynomial.h"
#include "polynomial/real_roots.h"
#include "rational/rational_text.h"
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

Matrix random_matrix(int n, int largest) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> entry(-largest, largest);
  Matrix m;
  m.rows.assign(n, Row(n));
  for (Row& row : m.rows) {
    for (Rational& e : row) e = Rational{entry(random), 1, true};
  }
  return m;
}

// P * D * P^-1 with P a product of random row additions (so that P^-1 is
// known exactly without an inversion).
Matrix similar_to(const Matrix& d) {
  const int n = static_cast<int>(d.rows.size());
  std::mt19937 random(1215);
  std::uniform_int_distribution<int> index(0, n - 1);
  std::uniform_int_distribution<int> factor(-2, 2);
  Matrix p, p_inverse;
  p.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int i = 0; i < n; ++i) p.rows[i][i] = Rational{1, 1, true};
  p_inverse.rows = p.rows;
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

// Similar to diag(-15/2, -14/2, ..., 14/2) for n = 30: n distinct
// eigenvalues.
Matrix similar_to_distinct_diagonal(int n) {
  Matrix d;
  d.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int i = 0; i < n; ++i) d.rows[i][i] = normalize(i - n / 2, 2);
  return similar_to(d);
}

// Passes the events on to a view, counting the eigenvalues and noting the
// diagonalisation, so that a benchmark can tell that the run did its work.
class EigenCount : public ReportTee {
 public:
  explicit EigenCount(Report& view) : ReportTee({&view}) {}
  void take(const Event& event) override {
    if (std::holds_alternative<EigenvalueFound>(event)) ++eigenvalues;
    if (const auto* e = std::get_if<Diagonalization>(&event)) diagonalized = e->p != nullptr;
    ReportTee::take(event);
  }
  int eigenvalues = 0;
  bool diagonalized = false;
};

// Passes the events on to a view, counting the runs of real roots that
// round alike where every real root of a factor has its places.
class AlikeCount : public ReportTee {
 public:
  explicit AlikeCount(Report& view) : ReportTee({&view}) {}
  void take(const Event& event) override {
    if (const auto* e = std::get_if<LeftoverLooked>(&event)) {
      const std::vector<Integer>& values = e->leftover.approximations;
      if (values.size() == e->leftover.real_roots) alike += alike_runs(values).size();
    }
    ReportTee::take(event);
  }
  std::size_t alike = 0;
};

// Runs the command on input; expected_eigenvalues >= 0 asks for that many
// rational eigenvalues, and, when there are any, for a diagonalisation.
void run(benchmark::State& state, const std::string& input, int expected_eigenvalues) {
  Sink sink(false);
  TextView view(sink.out(), TextView::Part::kDialogueOnly);
  for (auto _ : state) {
    EigenCount count(view);
    std::istringstream in(input);
    run_eigen(in, count, Route::kScaled);
    if (expected_eigenvalues >= 0 && (count.eigenvalues != expected_eigenvalues ||
                                      count.diagonalized != (expected_eigenvalues > 0))) {
      state.SkipWithError("not the eigenvalues the matrix was built from");
      break;
    }
  }
}

void BM_EigenRandom(benchmark::State& state) {
  run(state, typed(random_matrix(static_cast<int>(state.range(0)), 9)), -1);
}

void BM_EigenRandomTwoDigits(benchmark::State& state) {
  run(state, typed(random_matrix(static_cast<int>(state.range(0)), 99)), -1);
}

Integer power_of_ten(int exponent) {
  // Built in place: g++ 12 at -O3 mistakes a literal joined to a string for
  // an overlapping copy.
  std::string digits(static_cast<std::size_t>(exponent) + 1, '0');
  digits[0] = '1';
  return Integer::from_decimal(digits);
}

// A random n x n matrix of entries up to 10^digits: its characteristic
// polynomial has no rational root, and each of its real roots is isolated
// and given to six places.
void BM_EigenRandomLongEntries(benchmark::State& state) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> digit(0, 9);
  const int n = static_cast<int>(state.range(0));
  Matrix m;
  m.rows.assign(n, Row(n));
  for (Row& row : m.rows) {
    for (Rational& e : row) {
      std::string digits(static_cast<std::size_t>(state.range(1)), '0');
      for (char& c : digits) c = static_cast<char>('0' + digit(random));
      e = Rational{
          Integer::from_decimal(digits) - power_of_ten(static_cast<int>(state.range(1)) - 1) * 5, 1,
          true};
    }
  }
  run(state, typed(m), 0);
}

// A 2 x 2 of entries of e digits with an irrational pair of eigenvalues:
// the discriminant's square part is sought in a number of 2e digits.
void BM_EigenIrrationalPairOfLongEntries(benchmark::State& state) {
  const Integer big = power_of_ten(static_cast<int>(state.range(0)));
  Matrix m;
  m.rows = {{Rational{big + 3, 1, true}, Rational{big * 7 + 1, 1, true}},
            {Rational{big * 2 + 5, 1, true}, Rational{big - 11, 1, true}}};
  run(state, typed(m), 0);
}

// diag(10^e, 10^e + 1): two roots next to each other, far out.
void BM_EigenDiagonalOfLongEntries(benchmark::State& state) {
  const Integer big = power_of_ten(static_cast<int>(state.range(0)));
  Matrix m;
  m.rows = {{Rational{big, 1, true}, Rational{0, 1, true}},
            {Rational{0, 1, true}, Rational{big + 1, 1, true}}};
  run(state, typed(m), 2);
}

// The 1x1 matrix [10^e + 7], whose eigenvalue is its entry.
void BM_EigenOneLongEntry(benchmark::State& state) {
  Matrix m;
  m.rows = {{Rational{power_of_ten(static_cast<int>(state.range(0))) + 7, 1, true}}};
  run(state, typed(m), 1);
}

// Upper triangular with n distinct diagonal entries of 20-digit numerators
// and denominators and small entries above: the polynomial's leading
// coefficient, once the entries are made integers, has hundreds of digits.
void BM_EigenTriangularLongDenominators(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> digit(0, 9), entry(-9, 9);
  const auto twenty_digits = [&] {
    std::string text(1, static_cast<char>('1' + digit(random) % 9));
    for (int d = 1; d < 20; ++d) text += static_cast<char>('0' + digit(random));
    return Integer::from_decimal(text);
  };
  Matrix m;
  m.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int i = 0; i < n; ++i) {
    m.rows[i][i] =
        normalize(digit(random) % 2 == 0 ? twenty_digits() : -twenty_digits(), twenty_digits());
    for (int j = i + 1; j < n; ++j) m.rows[i][j] = Rational{entry(random), 1, true};
  }
  run(state, typed(m), n);
}

// The companion matrix of t^n - 2 (10^50 t - 1)^2, which has no rational
// root but two real ones within 10^-50 of each other.
void BM_EigenCompanionOfCloseRoots(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Integer c = power_of_ten(50);
  // p(t) = t^n + a_2 t^2 + a_1 t + a_0; the last column holds -a_k.
  const Integer minus_a[3] = {2, -4 * c, 2 * c * c};
  Matrix m;
  m.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int i = 0; i < n; ++i) {
    if (i > 0) m.rows[i][i - 1] = Rational{1, 1, true};
    if (i < 3) m.rows[i][n - 1] = Rational{minus_a[i], 1, true};
  }
  run(state, typed(m), 0);
}

// The companion matrix of a monic polynomial of degree n whose other
// coefficients are random numbers of e digits: the work is the count of its
// real roots and their six places.
void BM_EigenCompanionOfLongCoefficients(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> digit(0, 9);
  Matrix m;
  m.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int i = 0; i < n; ++i) {
    if (i > 0) m.rows[i][i - 1] = Rational{1, 1, true};
    std::string digits(static_cast<std::size_t>(state.range(1)), '0');
    for (char& c : digits) c = static_cast<char>('0' + digit(random));
    const Integer value = Integer::from_decimal(digits);
    m.rows[i][n - 1] = Rational{digit(random) % 2 == 0 ? value : -value, 1, true};
  }
  run(state, typed(m), -1);
}

// The companion matrix of r(t)(3t - 1)^2 - s made monic, r of degree n - 2
// with random coefficients of e digits and s the sign of r(1/3): two real
// roots some 10^(-e/2) apart around 1/3, which six places cannot part, among
// those of a long polynomial. Checked to give every real root its places,
// the two said to round alike.
void BM_EigenCompanionWithClosePair(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> digit(0, 9);
  Polynomial r;
  for (int k = 0; k + 2 < n; ++k) {
    std::string digits(static_cast<std::size_t>(state.range(1)), '0');
    for (char& c : digits) c = static_cast<char>('0' + digit(random));
    const Integer value = Integer::from_decimal(digits);
    r.coefficients.push_back(Rational{digit(random) % 2 == 0 ? value : -value, 1, true});
  }
  r.coefficients.push_back(Rational{1, 1, true});
  const int s = sign(evaluate(r, Rational{1, 3, true}).numerator);
  Polynomial square;
  square.coefficients = {Rational{1, 1, true}, Rational{-6, 1, true}, Rational{9, 1, true}};
  Polynomial p = polynomial_mul(r, square);
  p.coefficients.front() = rational_sub(p.coefficients.front(), Rational{s, 1, true});
  Matrix m;
  m.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int i = 0; i < n; ++i) {
    if (i > 0) m.rows[i][i - 1] = Rational{1, 1, true};
    m.rows[i][n - 1] = rational_negate(rational_div(p.coefficients[i], Rational{9, 1, true}));
  }
  const std::string input = typed(m);
  Sink sink(false);
  TextView view(sink.out(), TextView::Part::kDialogueOnly);
  for (auto _ : state) {
    AlikeCount count(view);
    std::istringstream in(input);
    run_eigen(in, count, Route::kScaled);
    if (count.alike != 1) {
      state.SkipWithError("the close pair is not given its places");
      break;
    }
  }
}

// A random positive integer of `digits` digits.
Integer random_integer(std::mt19937& random, int digits) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string text(1, static_cast<char>('1' + digit(random) % 9));
  for (int k = 1; k < digits; ++k) text += static_cast<char>('0' + digit(random));
  return Integer::from_decimal(text);
}

// Similar to a block diagonal matrix of n/2 companion blocks of
// t^2 - b*t - c with b and c random numbers of e digits, c > 0 in every
// other block and c < -b^2/4 in the rest: a polynomial of degree n with
// n/4 real and n/4 complex quadratic factors and no rational root. The
// factors are found and each pair of roots is worked over its field, whose
// elimination grows steeply with the digits: 16 rows of 100 digits take
// some 14 s, so 12 rows stand for the long coefficients, and the factoring
// alone of degree 80 has a benchmark of its own.
void BM_EigenSimilarToQuadraticBlocks(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int e = static_cast<int>(state.range(1));
  std::mt19937 random(20261219);
  const auto random_digits = [&] { return random_integer(random, e); };
  Matrix d;
  d.rows.assign(n, Row(n, Rational{0, 1, true}));
  for (int k = 0; 2 * k + 1 < n; ++k) {
    const Integer b = random_digits();
    const Integer c = k % 2 == 0 ? random_digits() : -(b * b + random_digits());
    d.rows[2 * k + 1][2 * k] = Rational{1, 1, true};
    d.rows[2 * k][2 * k + 1] = Rational{c, 1, true};
    d.rows[2 * k + 1][2 * k + 1] = Rational{b, 1, true};
  }
  run(state, typed(similar_to(d)), 0);
}

// The factors over the integers of the product of n/2 monic quadratics
// t^2 - b*t - c with b and c random numbers of e digits, as in the blocks
// above: Zassenhaus's method with n/2 true factors among up to n modular
// ones.
void BM_FactorProductOfQuadratics(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int e = static_cast<int>(state.range(1));
  std::mt19937 random(20261219);
  const auto random_digits = [&] { return random_integer(random, e); };
  Polynomial p{{Rational{1, 1, true}}};
  for (int k = 0; 2 * k + 1 < n; ++k) {
    const Integer b = random_digits();
    const Integer c = k % 2 == 0 ? random_digits() : -(b * b + random_digits());
    Polynomial q;
    q.coefficients = {Rational{-c, 1, true}, Rational{-b, 1, true}, Rational{1, 1, true}};
    p = polynomial_mul(p, q);
  }
  std::size_t factors = 0;
  for (auto _ : state) {
    const std::vector<FactorPower> found = factor_over_rationals(p);
    factors = found.size();
    benchmark::DoNotOptimize(factors);
  }
  if (factors != static_cast<std::size_t>(n / 2)) state.SkipWithError("wrong factor count");
}

// The companion of t^2 + t + N, N = (2^61 - 1)(2^64 - 59) of 125 bits,
// the longest part split in machine words: the factor search spends its
// whole budget on the constant term and keeps it whole.
void BM_EigenResistingConstant(benchmark::State& state) {
  run(state, "0 -42535295865117307778430344311653531707\n1 -1\nend\n", 0);
}

// The companion of t^2 + N for N = 46922137697 * 202121741881: the
// candidates of the rational root test need N's two prime factors.
void BM_EigenConstantOfTwoElevenDigitPrimes(benchmark::State& state) {
  run(state, "0 -9483984204097773788057\n1 0\nend\n", 0);
}

void BM_EigenSimilarToDistinctDiagonal(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  run(state, typed(similar_to_distinct_diagonal(n)), n);
}

BENCHMARK(BM_EigenRandom)->ArgName("n")->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSimilarToDistinctDiagonal)->ArgName("n")->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenRandomTwoDigits)->ArgName("n")->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenDiagonalOfLongEntries)
    ->ArgName("digits")
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenRandomLongEntries)
    ->ArgNames({"n", "digits"})
    ->Args({40, 30})
    ->Args({40, 1000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenCompanionOfLongCoefficients)
    ->ArgNames({"n", "digits"})
    ->Args({110, 1000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenCompanionWithClosePair)
    ->ArgNames({"n", "digits"})
    ->Args({110, 1000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenIrrationalPairOfLongEntries)
    ->ArgName("digits")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenOneLongEntry)->ArgName("digits")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenTriangularLongDenominators)
    ->ArgName("n")
    ->Arg(30)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSimilarToQuadraticBlocks)
    ->ArgNames({"n", "digits"})
    ->Args({12, 2})
    ->Args({12, 20})
    ->Args({12, 100})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorProductOfQuadratics)
    ->ArgNames({"n", "digits"})
    ->Args({80, 100})
    ->Args({110, 1000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenCompanionOfCloseRoots)->ArgName("n")->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenResistingConstant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenConstantOfTwoElevenDigitPrimes)->Unit(benchmark::kMillisecond);

}  // namespace
