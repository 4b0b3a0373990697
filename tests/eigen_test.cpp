#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "matrix/product.h"
#include "polynomial/characteristic_polynomial.h"
#include "polynomial/rational_roots.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "views/text_view.h"
#include "words/polynomial_words.h"

namespace {

// Returns x*I - A, the matrix whose determinant is the characteristic polynomial at x. Both loops
// run to the row count, so A must be square. For x = 2 and A = [1 3; 0 5] the result is [1 -3; 0
// -3].
Matrix minus(const Rational& x, const Matrix& a) {
  Matrix m = a;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    for (std::size_t j = 0; j < m.rows.size(); ++j) {
      m.rows[i][j] = rational_sub(i == j ? x : Rational{0, 1}, a.rows[i][j]);
    }
  }
  return m;
}

TEST(CharacteristicPolynomialTest, AgreesWithTheDeterminantAtManyPoints) {
  // The seed is fixed so that a failure repeats from run to run. Changing the order or number of
  // draws changes every later matrix.
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> size(1, 5);
  for (int trial = 0; trial < 200; ++trial) {
    std::istringstream lines(random_square_text(random, size(random)));
    Matrix a;
    for (std::string line; std::getline(lines, line);) a.rows.push_back(read_row(line, 0).row);
    const Polynomial p = characteristic_polynomial(a);
    ASSERT_EQ(degree(p), a.rows.size());
    EXPECT_TRUE(is_exactly_one(p.coefficients.back()));
    // Five distinct points are enough to pin the polynomial down. Both sides are monic of degree n
    // <= 5, so their difference has degree at most 4 and cannot vanish at five points unless it is
    // zero. Raising the largest size above 5 needs more points here.
    for (const char* point : {"0", "1", "-2", "1/3", "7"}) {
      const Rational x = value_of(point);
      EXPECT_TRUE(equal_values(evaluate(p, x), cofactor_determinant(minus(x, a))))
          << display(a) << " at t = " << point << ": " << polynomial_text(p);
    }
  }
}

// What a run of "sajatertekek" reports.
class EigenRecorder : public ReportTee {
 public:
  EigenRecorder() : ReportTee({&ignored_}) {}

  void take(const Event& event) override {
    std::visit(overloaded{
                   [this](const MatrixRead& e) { read = e.m; },
                   [this](const PolynomialFound& e) { polynomial = e.p; },
                   // The split is written only where the last scheme has
                   // not shown it already; the search always holds it.
                   [this](const RootSearchBegun& e) { split = e.search.split; },
                   [this](const RestFactored& e) { factor_step = e.step; },
                   [this](const BasisFound& e) { bases.push_back(held(e.basis)); },
                   [this](const FieldEigenvalueFound& e) {
                     field_values.push_back(e.value);
                     field_multiplicities.push_back(e.multiplicity);
                   },
                   [this](const FieldBasisFound& e) { field_bases.push_back(e.vectors); },
                   [this](const Diagonalization& e) {
                     over = e.verdict.over;
                     field_diagonalized = e.field_p && e.field_d;
                     if (field_diagonalized) {
                       field_pm = *e.field_p;
                       field_dm = *e.field_d;
                     }
                     diagonalized = e.p && e.d;
                     if (diagonalized) {
                       pm = *e.p;
                       dm = *e.d;
                     }
                   },
                   [](const auto&) {},
               },
               event);
    ReportTee::take(event);
  }

  Matrix read;
  Polynomial polynomial;
  RootSplit split;
  std::optional<FactorStep> factor_step;
  std::vector<HeldBasis> bases;
  bool diagonalized = false;
  DiagonalVerdict::Over over = DiagonalVerdict::Over::kNone;
  Matrix pm, dm;
  // The eigenvalues that are not rational, in order, and each one's basis.
  std::vector<Quadratic> field_values;
  std::vector<std::size_t> field_multiplicities;
  std::vector<std::vector<QuadraticRow>> field_bases;
  bool field_diagonalized = false;
  QuadraticMatrix field_pm, field_dm;

 private:
  std::ostringstream sink_;
  TextView ignored_{sink_};
};

// matrix_text is the matrix as typed, its "end" line included.
EigenRecorder run_eigen_on(const std::string& matrix_text) {
  EigenRecorder recorder;
  std::istringstream in("sajatertekek\n" + matrix_text);
  command_loop(in, recorder);
  return recorder;
}

// Every eigenvector v of eigenvalue l has A*v = l*v, each eigenvalue's
// vectors are independent and as many as the nullity of A - l*I, and where
// the run says diagonalisable, A*P = P*D.
void expect_eigenvectors_hold(const EigenRecorder& r, const std::string& input) {
  // The loop below uses one index for both lists, so a length mismatch has to stop here. ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(r.bases.size(), r.split.roots.size()) << input;
  const Matrix& a = r.read;
  // A remaining factor with a single coefficient is a constant, meaning that p splits completely
  // into rational linear factors. That is the first of two conditions for being diagonalisable
  // over the rationals; the loop checks the second.
  bool all_complete = r.split.rest.coefficients.size() == 1;
  for (std::size_t k = 0; k < r.bases.size(); ++k) {
    const Rational& l = r.split.roots[k].value;
    const std::vector<Row>& vectors = r.bases[k].vectors;
    for (const Row& v : vectors) {
      for (std::size_t i = 0; i < a.rows.size(); ++i) {
        Rational av{0, 1};
        for (std::size_t j = 0; j < v.size(); ++j)
          av = rational_add(av, rational_mul(a.rows[i][j], v[j]));
        EXPECT_TRUE(equal_values(av, rational_mul(l, v[i]))) << input;
      }
    }
    // The vectors are laid out as rows of a matrix; its rank equals their number exactly when they
    // are independent.
    EXPECT_EQ(rank_of(Matrix{vectors}), vectors.size()) << input;
    // By rank-nullity the eigenspace has dimension n - rank. minus gives l*I - A instead of A -
    // l*I, but a change of sign leaves the rank alone.
    EXPECT_EQ(vectors.size(), a.rows.size() - rank_of(minus(l, a))) << input;
    // Too few independent eigenvectors for one eigenvalue is enough to rule out diagonalising. For
    // [2 1; 0 2] the eigenvalue 2 has multiplicity 2 but a single vector, so the flag drops to
    // false.
    if (vectors.size() != r.split.roots[k].multiplicity) all_complete = false;
  }
  EXPECT_EQ(r.diagonalized, all_complete) << input;
  if (r.diagonalized) {
    // A*P = P*D says column by column that A scales each column of P by the matching diagonal
    // entry of D, which checks the pair without inverting P.
    const Matrix ap = *matrix_product(a, r.pm);
    const Matrix pd = *matrix_product(r.pm, r.dm);
    for (std::size_t i = 0; i < ap.rows.size(); ++i) {
      for (std::size_t j = 0; j < ap.rows[i].size(); ++j) {
        EXPECT_TRUE(equal_values(ap.rows[i][j], pd.rows[i][j])) << input;
      }
    }
  }
}

// Over the field of each eigenvalue that is not rational: every vector of
// its basis is not 0 and (A - l*I)*v = 0 there, as many as its multiplicity
// (A is diagonalisable in the tests that ask), and A*P = P*D column by
// column, each column in its own field.
void expect_field_eigenvectors_hold(const EigenRecorder& r, const std::string& input) {
  ASSERT_EQ(r.field_bases.size(), r.field_values.size()) << input;
  for (std::size_t k = 0; k < r.field_values.size(); ++k) {
    const Quadratic& l = r.field_values[k];
    EXPECT_FALSE(is_rational(l)) << input;
    EXPECT_EQ(r.field_bases[k].size(), r.field_multiplicities[k]) << input;
    for (const QuadraticRow& v : r.field_bases[k]) {
      bool zero = true;
      for (const Quadratic& x : v) zero = zero && is_zero(x);
      EXPECT_FALSE(zero) << input;
      const QuadraticRow av = product(r.read, v);
      for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_TRUE(av[i] == quadratic_mul(l, v[i])) << input << " row " << i;
    }
  }
  ASSERT_TRUE(r.field_diagonalized) << input;
  const std::size_t n = r.read.rows.size();
  ASSERT_EQ(r.field_pm.rows.size(), n) << input;
  for (std::size_t j = 0; j < n; ++j) {
    QuadraticRow column;
    for (std::size_t i = 0; i < n; ++i) column.push_back(r.field_pm.rows[i][j]);
    const Quadratic& l = r.field_dm.rows[j][j];
    const QuadraticRow ap = product(r.read, column);
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_TRUE(ap[i] == quadratic_mul(l, column[i])) << input << " column " << j;
  }
}

// P*B*P^-1 for a random unimodular-ish P (a product of elementary row
// additions).
Matrix similar_to(std::mt19937& random, const Matrix& b) {
  const std::size_t n = b.rows.size();
  Matrix p, p_inverse;
  p.rows.assign(n, Row(n, Rational{0, 1}));
  p_inverse.rows = p.rows;
  // P and its inverse both start as the identity, and each step below keeps their product equal to
  // it. So no matrix inversion is needed.
  for (std::size_t i = 0; i < n; ++i) p.rows[i][i] = p_inverse.rows[i][i] = Rational{1, 1};
  // The upper bound is n - 1 in an unsigned type, so b must have at least one row.
  std::uniform_int_distribution<std::size_t> index(0, n - 1);
  std::uniform_int_distribution<int> factor(-2, 2);
  for (std::size_t step = 0; step < 3 * n; ++step) {
    const std::size_t i = index(random), j = index(random);
    const int f = factor(random);
    // With i == j the step would multiply a row by 1 + f, which for f = -1 wipes it out and leaves
    // P without an inverse. A 1 by 1 matrix therefore always keeps P = I.
    if (i == j || f == 0) continue;
    // Row i += f * row j on P; column j -= f * column i on P^-1.
    for (std::size_t c = 0; c < n; ++c) {
      p.rows[i][c] = rational_add(p.rows[i][c], rational_mul(Rational{f, 1}, p.rows[j][c]));
    }
    for (std::size_t r = 0; r < n; ++r) {
      p_inverse.rows[r][j] =
          rational_sub(p_inverse.rows[r][j], rational_mul(Rational{f, 1}, p_inverse.rows[r][i]));
    }
  }
  // The factors f are integers, so P and its inverse stay integer matrices and a B of integers
  // gives an integer result. The characteristic polynomial is that of B.
  return *matrix_product(*matrix_product(p, b), p_inverse);
}

// P*D*P^-1 for a diagonal D of chosen eigenvalues with repeats.
Matrix similar_to_diagonal(std::mt19937& random, const std::vector<Rational>& diagonal) {
  Matrix d;
  d.rows.assign(diagonal.size(), Row(diagonal.size(), Rational{0, 1}));
  for (std::size_t i = 0; i < diagonal.size(); ++i) d.rows[i][i] = diagonal[i];
  return similar_to(random, d);
}

// The diagonal matrix, with random entries above the diagonal where `upper`.
Matrix triangular(std::mt19937& random, const std::vector<Rational>& diagonal, bool upper) {
  // Without `upper` the range shrinks to 0..0, so the same loop yields a plain diagonal matrix. In
  // both cases the eigenvalues are the diagonal entries.
  std::uniform_int_distribution<int> entry(upper ? -4 : 0, upper ? 4 : 0);
  Matrix m;
  m.rows.assign(diagonal.size(), Row(diagonal.size(), Rational{0, 1}));
  for (std::size_t i = 0; i < diagonal.size(); ++i) {
    m.rows[i][i] = diagonal[i];
    for (std::size_t j = i + 1; j < diagonal.size(); ++j) m.rows[i][j] = Rational{entry(random), 1};
  }
  return m;
}

TEST(EigenTest, FindsTheEigenvaluesOfMatricesBuiltFromThem) {
  std::mt19937 random(1215);
  std::uniform_int_distribution<int> size(1, 6), numerator(-60, 60), denominator(1, 4),
      repeat(0, 2);
  enum class Kind { kDiagonal, kTriangular, kSimilar };
  for (const Kind kind : {Kind::kDiagonal, Kind::kTriangular, Kind::kSimilar}) {
    for (int trial = 0; trial < 80; ++trial) {
      // Eigenvalues across -60..60, some fractions, some repeated.
      std::vector<Rational> diagonal;
      // Maps each eigenvalue's text to its multiplicity. Comparing maps makes the order in which
      // the roots are reported irrelevant.
      std::map<std::string, std::size_t> expected;
      for (int i = size(random); i > 0; --i) {
        // One draw in three repeats the previous value, so multiple eigenvalues are common. The
        // first value has nothing to repeat and is always drawn fresh.
        const Rational v = repeat(random) == 0 && !diagonal.empty()
                               ? diagonal.back()
                               : normalize(numerator(random), denominator(random));
        diagonal.push_back(v);
        ++expected[plain_text(v)];
      }
      const std::string input =
          typed(kind == Kind::kSimilar ? similar_to_diagonal(random, diagonal)
                                       : triangular(random, diagonal, kind == Kind::kTriangular));
      const EigenRecorder r = run_eigen_on(input);
      std::map<std::string, std::size_t> found;
      for (const RationalRoot& root : r.split.roots)
        found[plain_text(root.value)] = root.multiplicity;
      EXPECT_EQ(found, expected) << input;
      // A triangular matrix with a repeated diagonal entry may lack eigenvectors, so nothing is
      // claimed for that kind here; expect_eigenvectors_hold works out the right answer from the
      // multiplicities. The other two kinds are diagonalisable by construction.
      if (kind != Kind::kTriangular) {
        EXPECT_TRUE(r.diagonalized) << input;
      }
      expect_eigenvectors_hold(r, input);
    }
  }
}

// Block-diagonal matrices of companions of irreducible quadratics t^2 + bt
// + c (some repeated, some with a rational eigenvalue beside them), made
// dense by a similarity: the rest of p splits into exactly those
// quadratics, and the verdict is over the reals exactly when every
// quadratic has real roots (a repeated companion block keeps the matrix
// diagonalisable over the complex numbers).
TEST(EigenTest, SplitsMatricesSimilarToQuadraticBlocks) {
  std::mt19937 random(1218);
  std::uniform_int_distribution<int> blocks(1, 3), coefficient(-6, 6), coin(0, 2);
  for (int trial = 0; trial < 60; ++trial) {
    std::vector<std::pair<int, int>> quadratics;
    for (int k = blocks(random); k > 0 || quadratics.size() < 2; --k) {
      if (!quadratics.empty() && coin(random) == 0) {
        quadratics.push_back(quadratics.back());
        continue;
      }
      int b, c, root;
      do {
        b = coefficient(random);
        c = coefficient(random);
        root = 0;
        while (root * root < b * b - 4 * c) ++root;
      } while (root * root == b * b - 4 * c);
      quadratics.emplace_back(b, c);
    }
    const bool with_rational = coin(random) == 0;
    const std::size_t n = 2 * quadratics.size() + (with_rational ? 1 : 0);
    Matrix block;
    block.rows.assign(n, Row(n, Rational{0, 1}));
    std::map<std::string, std::size_t> expected;
    bool real = true;
    for (std::size_t k = 0; k < quadratics.size(); ++k) {
      const auto [b, c] = quadratics[k];
      block.rows[2 * k][2 * k + 1] = Rational{-c, 1};
      block.rows[2 * k + 1][2 * k] = Rational{1, 1};
      block.rows[2 * k + 1][2 * k + 1] = Rational{-b, 1};
      Polynomial q;
      q.coefficients = {Rational{c, 1}, Rational{b, 1}, Rational{1, 1}};
      ++expected[polynomial_text(q)];
      real = real && b * b - 4 * c > 0;
    }
    if (with_rational) block.rows[n - 1][n - 1] = Rational{coefficient(random), 1};
    const std::string input = typed(similar_to(random, block));
    const EigenRecorder r = run_eigen_on(input);
    std::map<std::string, std::size_t> found;
    for (const FactorPower& f : r.split.rest_factors)
      found[polynomial_text(f.factor)] += f.multiplicity;
    EXPECT_EQ(found, expected) << input;
    EXPECT_EQ(r.split.roots.size(), with_rational ? 1u : 0u) << input;
    EXPECT_EQ(r.over, real ? DiagonalVerdict::Over::kReals : DiagonalVerdict::Over::kComplexes)
        << input;
    expect_field_eigenvectors_hold(r, input);
    EXPECT_EQ(r.field_values.size(), 2 * expected.size()) << input;
  }
}

// The companion matrix of the product of the factors, each given from the
// highest power down.
Matrix companion_of(const std::vector<std::string>& factors) {
  Polynomial p{{Rational{1, 1}}};
  for (const std::string& text : factors) {
    std::vector<Rational> falling;
    std::istringstream in(text);
    for (std::string token; in >> token;) falling.push_back(value_of(token));
    Polynomial f;
    f.coefficients.assign(falling.rbegin(), falling.rend());
    p = polynomial_mul(p, f);
  }
  const std::size_t n = degree(p);
  Matrix m;
  m.rows.assign(n, Row(n, Rational{0, 1}));
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) m.rows[i][i - 1] = Rational{1, 1};
    m.rows[i][n - 1] = rational_negate(p.coefficients[i]);
  }
  return m;
}

// Companion matrices of products of irreducible factors, some quadratics
// among higher factors where pairing roots does not find them: p splits
// into exactly the factors, the step's product is what it factors, and
// each quadratic's two roots get eigenvectors with A*v = l*v.
TEST(EigenTest, SplitsEveryQuadraticFactorOutOfHigherFactors) {
  struct Case {
    std::vector<std::string> factors;  // monic, irreducible
  };
  const Case cases[] = {
      {{"1 0 -5", "1 -2 -1", "1 0 1 -1"}},
      {{"1 6 -9", "1 0 0 -1 -1", "1 0 0 0 0 0 0 -2"}},
      {{"1 0 -3", "1 0 -3", "1 0 0 0 -2"}},
      {{"1 123456789012345678901 -5", "1 0 1 -1", "1 0 0 0 -1 -1"}},
      {{"1 0 1 -1", "1 0 1 -1", "1 -1 -1"}},
  };
  for (const Case& c : cases) {
    const Matrix a = companion_of(c.factors);
    const std::string input = typed(a);
    const EigenRecorder r = run_eigen_on(input);
    std::map<std::string, std::size_t> expected, found;
    std::size_t quadratics = 0;
    for (const std::string& text : c.factors) {
      std::vector<Rational> falling;
      std::istringstream in(text);
      for (std::string token; in >> token;) falling.push_back(value_of(token));
      Polynomial f;
      f.coefficients.assign(falling.rbegin(), falling.rend());
      if (++expected[polynomial_text(f)] == 1 && degree(f) == 2) ++quadratics;
    }
    for (const FactorPower& f : r.split.rest_factors)
      found[polynomial_text(f.factor)] += f.multiplicity;
    EXPECT_EQ(found, expected) << input;
    // Where pairing roots leaves a part that splits, the step's product is
    // that part.
    if (r.factor_step) {
      Polynomial multiplied{{Rational{1, 1}}};
      for (const FactorPower& f : r.factor_step->factors) {
        for (std::size_t k = 0; k < f.multiplicity; ++k)
          multiplied = polynomial_mul(multiplied, f.factor);
      }
      EXPECT_EQ(polynomial_text(multiplied), polynomial_text(r.factor_step->polynomial)) << input;
    }
    ASSERT_EQ(r.field_values.size(), 2 * quadratics) << input;
    ASSERT_EQ(r.field_bases.size(), r.field_values.size()) << input;
    for (std::size_t k = 0; k < r.field_values.size(); ++k) {
      EXPECT_FALSE(r.field_bases[k].empty()) << input;
      for (const QuadraticRow& v : r.field_bases[k]) {
        const QuadraticRow av = product(a, v);
        for (std::size_t i = 0; i < v.size(); ++i)
          EXPECT_TRUE(av[i] == quadratic_mul(r.field_values[k], v[i])) << input << " row " << i;
      }
    }
  }
}

TEST(EigenTest, RandomMatricesMissNoIntegerEigenvalue) {
  std::mt19937 random(1216);
  std::uniform_int_distribution<int> size(1, 4);
  for (int trial = 0; trial < 200; ++trial) {
    std::string input;
    std::uniform_int_distribution<int> entry(-3, 3);
    const int n = size(random);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) input += std::to_string(entry(random)) + (j + 1 < n ? " " : "\n");
    }
    input += "end\n";
    const EigenRecorder r = run_eigen_on(input);
    ASSERT_EQ(degree(r.polynomial), static_cast<std::size_t>(n)) << input;
    // An integer matrix's polynomial is monic with integer coefficients, so
    // its rational roots are integers; |root| <= n * 3 bounds them here.
    std::size_t count = 0;
    for (int x = -3 * n; x <= 3 * n; ++x) {
      if (is_zero(evaluate(r.polynomial, Rational{x, 1}))) ++count;
    }
    std::size_t reported = 0;
    for (const RationalRoot& root : r.split.roots) {
      EXPECT_TRUE(is_zero(evaluate(r.polynomial, root.value))) << input;
      ++reported;
    }
    EXPECT_EQ(reported, count) << input;
    if (count > 0) expect_eigenvectors_hold(r, input);
  }
}

}  // namespace
