/*
 * Checks matrix product, inversion and the linear map command, first on fixed cases with their
 * exact text and then on random matrices. The random command test builds a Grid, writes it as
 * input text with typed, runs the command into a TextView and reads the printed matrix back with
 * printed_after. The expected values come from a small Fraction arithmetic and a Gauss-Jordan
 * written here, so an error in the calculator's arithmetic cannot hide in both sides. The last
 * test stays with Matrix and Rational and multiplies each inverse back. The generators have fixed
 * seeds, so a failing matrix comes up again in the next run.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "elimination/engine.h"
#include "elimination/inversion.h"
#include "matrix/product.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "views/text_view.h"

namespace {

// In the first case the top left cell is 1*1 + 2*0 + 3*1/2 = 5/2. The two empty cases are not
// symmetric: an empty left matrix gives an empty product, while an empty right one does not fit a
// left matrix that has a column.
TEST(ProductTest, MultipliesOrTellsTheSizesDoNotFit) {
  struct Case {
    const char* name;
    Matrix left, right;
    const char* result;  // nullptr: the sizes do not fit
  };
  const Case cases[] = {
      {"2x3 times 3x2", parse_matrix({"1 2 3", "4 5 6"}), parse_matrix({"1 0", "0 1", "1/2 -1"}),
       "\n 5/2 -1  \n 7  -1  \n\n\n"},
      {"fractions", parse_matrix({"1/2"}), parse_matrix({"2/3"}), "\n 1/3 \n\n\n"},
      {"row times column", parse_matrix({"1/2 1/2"}), parse_matrix({"1", "1"}), "\n 1  \n\n\n"},
      {"typed forms are rewritten", parse_matrix({"2/2"}), parse_matrix({"3/-6"}), "\n-1/2 \n\n\n"},
      {"sizes do not fit", parse_matrix({"1 2 3", "4 5 6"}), parse_matrix({"1 2 3", "4 5 6"}),
       nullptr},
      {"right without rows", parse_matrix({"1"}), Matrix{}, nullptr},
      {"left without rows", Matrix{}, parse_matrix({"1"}), "\n\n\n"},
  };
  for (const Case& c : cases) {
    const std::optional<Matrix> result = matrix_product(c.left, c.right);
    // The assertion ends the test on a mismatch, so the display below is compared only when a text
    // is expected.
    ASSERT_EQ(result.has_value(), c.result != nullptr) << c.name;
    if (result) {
      EXPECT_EQ(display(*result), c.result) << c.name;
    }
  }
}

// The sum is 9223372036854775807 + 1 + 1/4. Its second term already passes the largest signed
// 64-bit value, and over the denominator 4 the numerator becomes 4*9223372036854775808 + 1 =
// 36893488147419103233.
TEST(ProductTest, SumsPastTheWordLimitsAreExact) {
  const std::optional<Matrix> result =
      matrix_product(parse_matrix({"9223372036854775807 1 1/2"}), parse_matrix({"1", "1", "1/2"}));
  ASSERT_TRUE(result);
  EXPECT_EQ(display(*result), "\n 36893488147419103233/4 \n\n\n");
}

// The matrix left behind depends on the outcome: the inverse alone on success, the extended matrix
// when singular, and the input unchanged when not square. A matrix without rows counts as
// inverted.
TEST(InversionTest, ReportsEachStageAndTellsTheOutcome) {
  struct Case {
    const char* name;
    Matrix input;
    bool inverted;
    const char* output;
    const char* left;  // display of the matrix left to the caller
  };
  const Case cases[] = {
      {"2x2", parse_matrix({"1 2", "3 4"}), true,
       "kibovitem egysegmatrixxal\n\n 1   2   1   0  \n 3   4   0   1  \n\n\n"
       "Gaussolom\n\n 1   2   1   0  \n 0   1   3/2 -1/2 \n\n\n"
       "Jordanelem\n\n 1   0  -2   1  \n 0   1   3/2 -1/2 \n\n\n"
       "a matrix jobb oldala az inverz\n",
       "\n-2   1  \n 3/2 -1/2 \n\n\n"},
      {"1x1", parse_matrix({"2"}), true,
       "kibovitem egysegmatrixxal\n\n 2   1  \n\n\n"
       "Gaussolom\n\n 1   1/2 \n\n\n"
       "Jordanelem\n\n 1   1/2 \n\n\n"
       "a matrix jobb oldala az inverz\n",
       "\n 1/2 \n\n\n"},
      {"singular", parse_matrix({"0"}), false,
       "kibovitem egysegmatrixxal\n\n 0   1  \n\n\n"
       "a matrix szingularis \n"
       "Gaussolom\n\n 0   1  \n\n\n",
       "\n 0   1  \n\n\n"},
      {"not square", parse_matrix({"1 2 3", "4 5 6"}), false,
       "nem negyzetes, igy nem invertalhato\n", "\n 1   2   3  \n 4   5   6  \n\n\n"},
      {"no rows", Matrix{}, true,
       "kibovitem egysegmatrixxal\n\n\n\nGaussolom\n\n\n\nJordanelem\n\n\n\n"
       "a matrix jobb oldala az inverz\n",
       "\n\n\n"},
  };
  for (const Case& c : cases) {
    // invert_matrix works in place, so each case hands it a copy.
    Matrix m = c.input;
    std::ostringstream out;
    TextView view(out);
    EXPECT_EQ(invert_matrix(view, m), c.inverted) << c.name;
    EXPECT_EQ(out.str(), c.output) << c.name;
    EXPECT_EQ(display(m), c.left) << c.name;
  }
}

// Exact fractions of the test's own, independent of the calculator's code.
struct Fraction {
  // Kept in lowest terms with d positive, so that equal values have equal fields. The default is
  // zero, which multiply needs for its sums.
  long long n = 0, d = 1;
};

// Takes a non-zero d. The sign moves to the numerator before the division by the gcd: 3/-6 becomes
// -3/6, then -1/2. Zero becomes 0/1, since gcd(0, d) is d.
Fraction make(long long n, long long d) {
  if (d < 0) n = -n, d = -d;
  const long long g = std::gcd(n, d);
  return {n / g, d / g};
}
Fraction operator+(Fraction a, Fraction b) { return make(a.n * b.d + b.n * a.d, a.d * b.d); }
Fraction operator-(Fraction a, Fraction b) { return make(a.n * b.d - b.n * a.d, a.d * b.d); }
Fraction operator*(Fraction a, Fraction b) { return make(a.n * b.n, a.d * b.d); }
// b must not be zero, as its numerator becomes the denominator. inverse divides by its pivot
// alone, which is non-zero.
Fraction operator/(Fraction a, Fraction b) { return make(a.n * b.d, a.d * b.n); }
bool operator==(Fraction a, Fraction b) { return a.n == b.n && a.d == b.d; }

using Grid = std::vector<std::vector<Fraction>>;

// Reads b[0] for the width, so b needs at least one row, and the rows of a must be as long as b
// has rows.
Grid multiply(const Grid& a, const Grid& b) {
  Grid c(a.size(), std::vector<Fraction>(b[0].size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b[0].size(); ++j)
      for (std::size_t k = 0; k < b.size(); ++k) c[i][j] = c[i][j] + a[i][k] * b[k][j];
  return c;
}

// Gauss-Jordan with the first non-zero pivot; returns false when singular.
bool inverse(Grid a, Grid& inv) {
  const std::size_t n = a.size();
  inv.assign(n, std::vector<Fraction>(n));
  // inv starts as the identity and gets every row operation done on a, so it holds the inverse
  // once a is reduced.
  for (std::size_t i = 0; i < n; ++i) inv[i][i] = {1, 1};
  for (std::size_t c = 0; c < n; ++c) {
    // The search starts at row c because the rows above already hold the pivots of earlier
    // columns.
    std::size_t p = c;
    while (p < n && a[p][c].n == 0) ++p;
    if (p == n) return false;
    std::swap(a[p], a[c]);
    std::swap(inv[p], inv[c]);
    // Copied before the loop, since a[c][c] itself turns into 1 at j == c and the later cells
    // would be divided by that.
    const Fraction pivot = a[c][c];
    for (std::size_t j = 0; j < n; ++j) a[c][j] = a[c][j] / pivot, inv[c][j] = inv[c][j] / pivot;
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c || a[r][c].n == 0) continue;
      // Copied for the same reason: a[r][c] becomes 0 on the way.
      const Fraction f = a[r][c];
      for (std::size_t j = 0; j < n; ++j) {
        a[r][j] = a[r][j] - f * a[c][j];
        inv[r][j] = inv[r][j] - f * inv[c][j];
      }
    }
  }
  return true;
}

// Writes the grid as a user types it; a row of 1/2 and 3 becomes "1/2 3". The closing "end" lets
// several matrices follow each other in one input.
std::string typed(const Grid& g) {
  std::string text;
  for (const auto& row : g) {
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (j > 0) text += ' ';
      text += std::to_string(row[j].n);
      if (row[j].d != 1) {
        text += '/';
        text += std::to_string(row[j].d);
      }
    }
    text += "\n";
  }
  return text + "end\n";
}

// The rows of the matrix display that follows `heading` in text, each cut to
// its last `keep` cells.
Grid printed_after(const std::string& text, const std::string& heading, std::size_t keep) {
  Grid g;
  const std::size_t at = text.find(heading + "\n\n");
  // A missing heading gives an empty grid, which then fails the comparison in the caller.
  if (at == std::string::npos) return g;
  std::istringstream in(text.substr(at + heading.size() + 2));
  for (std::string line; std::getline(in, line) && !line.empty();) {
    std::istringstream cells(line);
    std::vector<Fraction> row;
    for (std::string cell; cells >> cell;) {
      const std::size_t slash = cell.find('/');
      row.push_back(slash == std::string::npos ? make(std::stoll(cell), 1)
                                               : make(std::stoll(cell.substr(0, slash)),
                                                      std::stoll(cell.substr(slash + 1))));
    }
    // keep must not exceed the number of cells. With keep 2 the extended row "1 0 -2 1" gives -2
    // and 1, the inverse's half.
    g.emplace_back(row.end() - static_cast<long>(keep), row.end());
  }
  return g;
}

Grid random_grid(std::mt19937& random, std::size_t rows, std::size_t columns) {
  // Small whole entries keep the long long products of Fraction small, as it does not check for
  // overflow.
  std::uniform_int_distribution<int> entry(-4, 4);
  Grid g(rows, std::vector<Fraction>(columns));
  for (auto& row : g)
    for (auto& f : row) f = make(entry(random), 1);
  return g;
}

TEST(InversionTest, PrintedInverseAndLinearMapAgreeWithIndependentArithmetic) {
  std::mt19937 random(42);
  int checked = 0;
  while (checked < 60) {
    const std::size_t n = 1 + random() % 4;
    const std::size_t m = 1 + random() % 4;
    const Grid t = random_grid(random, n, n);
    Grid t_inverse;
    // Singular matrices are drawn again without being counted, so 60 invertible ones are really
    // checked.
    if (!inverse(t, t_inverse)) continue;
    ++checked;

    std::istringstream in(typed(t));
    std::ostringstream out;
    TextView view(out);
    run_inverse(in, view, Route::kScaled);
    const Grid printed = printed_after(out.str(), "Jordanelem", n);
    Grid identity(n, std::vector<Fraction>(n));
    for (std::size_t i = 0; i < n; ++i) identity[i][i] = {1, 1};
    EXPECT_TRUE(multiply(printed, t) == identity) << typed(t);

    const Grid s = random_grid(random, m, m);
    const Grid a = random_grid(random, n, m);
    // The order of input is s (m by m), a (n by m), t (n by n). The expected result is the inverse
    // of t times a times s, which has m columns, hence the keep of m below.
    std::istringstream map_in(typed(s) + typed(a) + typed(t));
    std::ostringstream map_out;
    TextView map_view(map_out);
    run_linear_map(map_in, map_view, Route::kScaled);
    const Grid result = printed_after(
        map_out.str(),
        "a megadott kiindulasi ter bazisabol a kepter bazisaba kepezo Linearis Trnaszformacio "
        "matrixa:",
        m);
    EXPECT_TRUE(result == multiply(multiply(t_inverse, a), s)) << typed(s) << typed(a) << typed(t);
  }
}

// A random square matrix as typed: integers in -99..99, and with
// fractions allowed also simple fractions such as -7/3 or 5/6.
Matrix random_square(std::mt19937& random, std::size_t n, bool fractions) {
  std::uniform_int_distribution<int> entry(-99, 99);
  std::uniform_int_distribution<int> denominator(1, 9);
  std::uniform_int_distribution<int> small(-9, 9);
  Matrix m;
  for (std::size_t i = 0; i < n; ++i) {
    Row row;
    for (std::size_t j = 0; j < n; ++j) {
      // With fractions off, the && draws nothing from the generator, so the flag also changes the
      // numbers that follow.
      const bool fraction = fractions && random() % 2 == 0;
      const std::string token =
          fraction ? std::to_string(small(random)) + "/" + std::to_string(denominator(random))
                   : std::to_string(entry(random));
      // Going through text lets unreduced forms such as 4/6 reach the elimination.
      row.push_back(read_rational(token).value);
    }
    m.rows.push_back(row);
  }
  return m;
}

Matrix identity(std::size_t n) {
  Matrix m;
  for (std::size_t i = 0; i < n; ++i) {
    m.rows.emplace_back(n, Rational{0, 1});
    m.rows.back()[i] = Rational{1, 1};
  }
  return m;
}

TEST(InversionTest, InverseTimesMatrixIsTheIdentityExactly) {
  std::mt19937 random(20261215);
  int inverted = 0;
  for (int trial = 0; trial < 120; ++trial) {
    // Sizes run through 1 to 8, and trials 2, 5, 8 and so on allow fractions.
    const std::size_t n = 1 + trial % 8;
    const Matrix typed = random_square(random, n, trial % 3 == 2);
    Matrix inverse = typed;
    std::ostringstream out;
    TextView view(out);
    if (!invert_matrix(view, inverse)) continue;
    ++inverted;
    const std::optional<Matrix> product = matrix_product(inverse, typed);
    ASSERT_TRUE(product) << display(typed);
    EXPECT_EQ(display(*product), display(identity(n))) << display(typed);

    // The same matrix is reduced again without the identity beside it. An invertible one must end
    // as the identity itself.
    Matrix reduced = typed;
    const Strategy strategy = diagonal_strategy(Route::kScaled);
    const EliminationRun<Matrix> run{view, reduced, strategy, false};
    const Forward forward = eliminate_forward(run, n);
    ASSERT_FALSE(forward.stopped) << display(typed);
    // The backward pass works from the pivots that the forward pass found, so it has to come
    // second.
    eliminate_backward(run, forward.pivots);
    EXPECT_EQ(display(reduced), display(identity(n))) << display(typed);
  }
  // Random matrices of this kind are almost never singular.
  EXPECT_GT(inverted, 110);
}

}  // namespace
