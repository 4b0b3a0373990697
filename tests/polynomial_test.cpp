#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "polynomial/characteristic_polynomial.h"
#include "polynomial/expansion.h"
#include "polynomial/polynomial.h"
#include "polynomial/rational_roots.h"
#include "polynomial/real_roots.h"
#include "rational/factorization.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "words/polynomial_words.h"

namespace {

Polynomial rising(const std::vector<const char*>& coefficients) {
  Polynomial p;
  for (const char* c : coefficients) p.coefficients.push_back(value_of(c));
  trim(p);
  return p;
}

std::string listed(const std::vector<Rational>& values) {
  std::string text;
  for (const Rational& v : values) {
    if (!text.empty()) text += ' ';
    text += plain_text(v);
  }
  return text;
}

TEST(PolynomialTest, AHornerSchemeHasTheQuotientAndTheValue) {
  struct Case {
    std::vector<const char*> rising;
    const char* x;
    const char* coefficients;
    const char* values;
  };
  const Case cases[] = {
      {{"-9", "15", "-7", "1"}, "1", "1 -7 15 -9", "1 -6 9 0"},
      {{"-9", "15", "-7", "1"}, "3", "1 -7 15 -9", "1 -4 3 0"},
      {{"-1", "0", "2"}, "1/2", "2 0 -1", "2 1 -1/2"},
      {{"5"}, "7", "5", "5"},
  };
  for (const Case& c : cases) {
    const HornerScheme scheme = horner_scheme(rising(c.rising), value_of(c.x));
    EXPECT_EQ(listed(scheme.coefficients), c.coefficients) << c.values;
    EXPECT_EQ(listed(scheme.values), c.values) << c.values;
  }
}

TEST(PolynomialTest, CountsTheDistinctAndTheRealRoots) {
  struct Case {
    std::vector<const char*> rising;
    std::size_t distinct;
    std::size_t real;
  };
  const Case cases[] = {
      {{"-2", "0", "1"}, 2, 2},                        // t^2 - 2
      {{"2", "0", "1"}, 2, 0},                         // t^2 + 2
      {{"0", "0", "1"}, 1, 1},                         // t^2
      {{"-2", "0", "0", "1"}, 3, 1},                   // t^3 - 2
      {{"4", "0", "-4", "0", "1"}, 2, 2},              // (t^2 - 2)^2
      {{"1", "0", "2", "0", "1"}, 2, 0},               // (t^2 + 1)^2
      {{"-6", "11", "-6", "1"}, 3, 3},                 // (t-1)(t-2)(t-3)
      {{"1", "-1", "1", "-1", "1", "-1", "1"}, 6, 0},  // a 7th root of unity's factor
      {{"-1/2", "0", "0", "-1/3"}, 3, 1},              // -t^3/3 - 1/2
      {{"7"}, 0, 0},
  };
  for (const Case& c : cases) {
    const RootCounts counts = count_roots(rising(c.rising));
    EXPECT_EQ(counts.distinct, c.distinct) << c.rising.size() << " " << c.rising.front();
    EXPECT_EQ(counts.real, c.real) << c.rising.size() << " " << c.rising.front();
  }
}

TEST(PolynomialTest, ProductsAndSumsAreTrimmed) {
  const Polynomial p = rising({"-1", "1"});  // t - 1
  const Polynomial q = rising({"1", "1"});   // t + 1
  EXPECT_EQ(listed(polynomial_mul(p, q).coefficients), "-1 0 1");
  EXPECT_EQ(listed(polynomial_sub(p, p).coefficients), "");
  EXPECT_EQ(listed(polynomial_add(p, q).coefficients), "0 2");
}

}  // namespace

namespace {

TEST(ExpansionTest, TheClassExampleIsExpandedAlongItsThirdRow) {
  const Matrix a = parse_matrix({"2 1 0", "1 2 0", "0 0 3"});
  const DeterminantWork work = work_determinant(t_minus(a));
  ASSERT_EQ(work.kind, DeterminantWork::Kind::kExpansion);
  EXPECT_TRUE(work.along_row);
  EXPECT_EQ(work.line, 2u);
  ASSERT_EQ(work.terms.size(), 1u);
  EXPECT_EQ(work.terms[0].sign, 1);
  EXPECT_EQ(polynomial_text(work.terms[0].entry), "t - 3");
  EXPECT_EQ(work.terms[0].minor->kind, DeterminantWork::Kind::kTwoByTwo);
  EXPECT_EQ(polynomial_text(work.terms[0].minor->value), "t^2 - 4*t + 3");
  EXPECT_EQ(polynomial_text(work.value), "t^3 - 7*t^2 + 15*t - 9");
}

TEST(ExpansionTest, ALineOfZerosWinsAndColumnsComeAfterRows) {
  // In t*I - A, column 1 has two zeros and every row at most one.
  const DeterminantWork work = work_determinant(t_minus(parse_matrix({"1 2 3", "0 4 5", "0 6 7"})));
  EXPECT_FALSE(work.along_row);
  EXPECT_EQ(work.line, 0u);
  EXPECT_EQ(work.terms.size(), 1u);
  // A tie between a row and a column goes to the row.
  const DeterminantWork tie = work_determinant(t_minus(parse_matrix({"1 0 0", "0 2 3", "0 4 5"})));
  EXPECT_TRUE(tie.along_row);
  EXPECT_EQ(tie.line, 0u);
}

TEST(ExpansionTest, TheWorkedDeterminantIsTheCharacteristicPolynomial) {
  std::mt19937 random(31);
  std::uniform_int_distribution<int> entry(-4, 4);
  std::uniform_int_distribution<int> zero(0, 2);
  for (int trial = 0; trial < 200; ++trial) {
    const std::size_t n = 1 + static_cast<std::size_t>(trial % 4);
    Matrix a;
    a.rows.assign(n, Row(n));
    for (Row& row : a.rows) {
      for (Rational& e : row)
        e = zero(random) == 0 ? value_of("0") : value_of(std::to_string(entry(random)));
    }
    EXPECT_EQ(polynomial_text(work_determinant(t_minus(a)).value),
              polynomial_text(characteristic_polynomial(a)))
        << display(a);
  }
}

// det(m) by elimination over the rationals, independent of the modular
// work that makes the characteristic polynomial.
Rational eliminated_determinant(Matrix m) {
  Rational det = value_of("1");
  const std::size_t n = m.rows.size();
  for (std::size_t j = 0; j < n; ++j) {
    std::size_t pivot = j;
    while (pivot < n && is_zero(m.rows[pivot][j])) ++pivot;
    if (pivot == n) return value_of("0");
    if (pivot != j) {
      std::swap(m.rows[pivot], m.rows[j]);
      det = rational_negate(det);
    }
    det = rational_mul(det, m.rows[j][j]);
    for (std::size_t i = j + 1; i < n; ++i) {
      const Rational f = rational_div(m.rows[i][j], m.rows[j][j]);
      for (std::size_t c = j; c < n; ++c)
        m.rows[i][c] = rational_sub(m.rows[i][c], rational_mul(f, m.rows[j][c]));
    }
  }
  return det;
}

// A polynomial of degree n is fixed by its values at n + 1 points: p(x) is
// compared with det(x*I - a) at x = 0, 1, ..., n, and its degree and leading
// coefficient with n and 1.
TEST(CharacteristicPolynomialTest, AgreesWithTheDeterminantAtEnoughPoints) {
  std::mt19937 random(47);
  const std::vector<std::string> long_entries = {
      "123456789012345678901234567890123456789", "-99999999999999999999999999999999999999",
      "170141183460469231731687303715884105727/3", "-1/340282366920938463463374607431768211456"};
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> small(-9, 9);
  for (int trial = 0; trial < 120; ++trial) {
    const std::size_t n = static_cast<std::size_t>(trial % 10);
    const int zeros = trial % 3;  // sparse matrices need exchanges on the way
    Matrix a;
    a.rows.assign(n, Row(n, value_of("0")));
    for (Row& row : a.rows) {
      for (Rational& e : row) {
        const int k = kind(random);
        if (k < 3 * zeros) continue;
        if (k == 9) {
          e = value_of(long_entries[random() % long_entries.size()]);
        } else if (k == 8) {
          e = value_of(std::to_string(small(random)) + "/" + std::to_string(1 + random() % 7));
        } else {
          e = value_of(std::to_string(small(random)));
        }
      }
    }
    const Polynomial p = characteristic_polynomial(a);
    ASSERT_EQ(p.coefficients.size(), n + 1) << display(a);
    EXPECT_TRUE(is_exactly_one(p.coefficients.back())) << display(a);
    for (std::size_t x = 0; x <= n; ++x) {
      Matrix shifted = a;
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
          shifted.rows[i][j] = rational_negate(a.rows[i][j]);
          if (i == j)
            shifted.rows[i][j] = rational_add(shifted.rows[i][j], value_of(std::to_string(x)));
        }
      }
      const Rational x_value = value_of(std::to_string(x));
      EXPECT_TRUE(equal_values(evaluate(p, x_value), eliminated_determinant(shifted)))
          << "x = " << x << "\n"
          << display(a);
    }
  }
}

}  // namespace

namespace {

// The expected values are from an independent computation (a 40-digit
// polynomial root finder); each row is also checked exactly: the root lies
// within half a unit of the last place of the value given.
TEST(RealRootsTest, RoundsEveryRealRootToSixPlaces) {
  struct Case {
    std::vector<const char*> rising;
    std::vector<const char*> roots;
  };
  const Case cases[] = {
      {{"-13", "47", "-14", "1"}, {"0.303426", "4.834602", "8.861973"}},
      {{"-2", "-2", "0", "1"}, {"1.769292"}},
      {{"-1", "-1", "0", "1"}, {"1.324718"}},
      {{"2", "0", "-4", "0", "1"}, {"-1.847759", "-0.765367", "0.765367", "1.847759"}},
      {{"1", "-7", "0", "0", "0", "0", "3"}, {"0.142861", "1.153756"}},
      {{"4", "0", "0", "-4", "0", "0", "1"}, {"1.259921"}},  // (t^3 - 2)^2
      {{"1", "0", "1"}, {}},
      {{"-2", "0", "1"}, {"-1.414214", "1.414214"}},
      {{"1", "0", "0", "1"}, {"-1.000000"}},  // an exact root, and t^2 - t + 1
      // 1/2000000 is where 0.000000 turns into 0.000001: it rounds up.
      {{"-1/2000000", "1", "-1/2000000", "1"}, {"0.000001"}},
      {{"0", "-1", "0", "1"}, {"-1.000000", "0.000000", "1.000000"}},
      {{"-1000001/1000000", "1"}, {"1.000001"}},
  };
  for (const Case& c : cases) {
    const Polynomial p = rising(c.rising);
    const std::vector<Integer> roots = rounded_real_roots(p, 6);
    const Polynomial simple = square_free_part(p);
    std::vector<std::string> texts;
    for (const Integer& r : roots) {
      texts.push_back(decimal_text(r, 6));
      // p's simple factors change sign, or are 0, within [r - 1/2, r + 1/2]
      // millionths.
      const Rational low = normalize(r * 2 - 1, 2000000);
      const Rational high = normalize(r * 2 + 1, 2000000);
      EXPECT_LE(sign(evaluate(simple, low).numerator) * sign(evaluate(simple, high).numerator), 0)
          << c.rising.front() << " " << texts.back();
    }
    EXPECT_EQ(texts, std::vector<std::string>(c.roots.begin(), c.roots.end())) << c.rising.front();
  }
}

// Products of known factors: distinct rational roots, some twice (so that
// the square-free part needs the exact gcd), and quadratics (t - u)^2 + w
// without real roots; each root near 1, near 10^30 or near 1/1000, so that
// one polynomial may hold roots far apart in size. Each count is known, and
// each root's six places are its value rounded exactly.
TEST(RealRootsTest, CountsAndRoundsTheKnownRootsOfRandomProducts) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> numerator(-60, 60);
  std::uniform_int_distribution<int> denominator(1, 7);
  std::uniform_int_distribution<int> count(0, 4);
  std::uniform_int_distribution<int> twice(0, 3);
  std::uniform_int_distribution<int> size(0, 2);
  const Rational sizes[] = {value_of("1"), value_of("1" + std::string(30, '0')),
                            value_of("1/1000")};
  for (int trial = 0; trial < 200; ++trial) {
    Polynomial p;
    p.coefficients = {value_of("1")};
    std::vector<Rational> roots;
    for (int k = count(random); k-- > 0;) {
      const Rational r =
          rational_mul(sizes[size(random)], normalize(numerator(random), denominator(random)));
      if (std::any_of(roots.begin(), roots.end(), [&](const Rational& x) { return x == r; }))
        continue;
      roots.push_back(r);
      Polynomial factor;
      factor.coefficients = {rational_negate(r), value_of("1")};
      p = polynomial_mul(p, factor);
      if (twice(random) == 0) p = polynomial_mul(p, factor);
    }
    std::size_t quadratics = 0;
    for (int k = count(random) / 2; k-- > 0; ++quadratics) {
      // t^2 - 2u t + u^2 + w, w > 0, u a quarter of an integer.
      const Rational& scale = sizes[size(random)];
      const Rational u = rational_mul(scale, normalize(numerator(random), 4));
      const Rational w =
          rational_mul(rational_mul(scale, scale), normalize(quadratics + 1, denominator(random)));
      Polynomial factor;
      factor.coefficients = {rational_add(rational_mul(u, u), w), rational_mul(u, value_of("-2")),
                             value_of("1")};
      p = polynomial_mul(p, factor);
    }
    std::sort(roots.begin(), roots.end(), [](const Rational& x, const Rational& y) {
      return sign(rational_sub(x, y).numerator) < 0;
    });
    const std::string name = polynomial_text(p);
    const RootCounts counts = count_roots(p);
    EXPECT_EQ(counts.distinct, roots.size() + 2 * quadratics) << name;
    EXPECT_EQ(counts.real, roots.size()) << name;
    const std::vector<Integer> rounded = rounded_real_roots(p, 6);
    std::vector<std::string> expected;
    for (const Rational& r : roots) {
      // r * 10^6 + 1/2, rounded down.
      const Integer millionths =
          divide_floor(r.numerator * 2000000 + r.denominator, r.denominator * 2);
      expected.push_back(decimal_text(millionths, 6));
    }
    std::vector<std::string> got;
    for (const Integer& r : rounded) got.push_back(decimal_text(r, 6));
    EXPECT_EQ(got, expected) << name;
  }
}

// Roots at powers of two from 2^-9 to 2^90, and their negatives: the
// search halves the exponents first, and some of these are the points
// where it splits them, found exactly there.
TEST(RealRootsTest, FindsRootsAtThePowersOfTwoWhereTheSearchSplits) {
  Polynomial p;
  p.coefficients = {value_of("1")};
  std::vector<std::string> expected;
  for (int e = -9; e <= 90; e += 11) {
    Integer two_e = 1;
    for (int k = 0; k < (e < 0 ? -e : e); ++k) two_e = two_e * 2;
    const Rational root = e < 0 ? Rational{1, two_e, true} : Rational{two_e, 1, true};
    Polynomial factor;
    factor.coefficients = {rational_negate(rational_mul(root, root)), value_of("0"), value_of("1")};
    p = polynomial_mul(p, factor);
    expected.push_back(decimal_text(
        divide_floor(root.numerator * 2000000 + root.denominator, root.denominator * 2), 6));
  }
  std::vector<std::string> all;
  for (auto r = expected.rbegin(); r != expected.rend(); ++r) all.push_back("-" + *r);
  all.insert(all.end(), expected.begin(), expected.end());
  EXPECT_EQ(count_roots(p).real, all.size());
  const std::vector<Integer> rounded = rounded_real_roots(p, 6);
  std::vector<std::string> got;
  for (const Integer& r : rounded) got.push_back(decimal_text(r, 6));
  EXPECT_EQ(got, all);
}

// Roots where six places are easily got wrong: next to the point where the
// rounding turns, pairs and a triple closer than the last place (some on
// either side of a turn, so that they differ by far less than 10^-6 and
// round differently), a complex pair just off the real line, long
// coefficients and roots far out. The references are each real root to 50
// significant digits, from mpmath's polyroots at 400 digits on the exact
// coefficients, written out with mpmath.nstr(root, 50); the six places
// are the reference rounded exactly, which the test checks too.
TEST(RealRootsTest, RoundsRootsAtTheTrapsOfSixPlacesAsFiftyDigitsDo) {
  struct Case {
    std::vector<const char*> rising;
    std::vector<const char*> references;
    std::vector<const char*> places;
  };
  const Case cases[] = {
      // (t - 0.1234565)^2 - 2*10^-40: 2.8*10^-20 apart, on either side of where the rounding turns
      {{"76207536961249999999999999999999999999/5000000000000000000000000000000000000000",
        "-246913/1000000", "1"},
       {"0.12345649999999999998585786437626904951198311275790",
        "0.12345650000000000001414213562373095048801688724210"},
       {"0.123456", "0.123457"}},
      // the same mirrored: a half rounds upwards, towards zero
      {{"76207536961249999999999999999999999999/5000000000000000000000000000000000000000",
        "246913/1000000", "1"},
       {"-0.12345650000000000001414213562373095048801688724210",
        "-0.12345649999999999998585786437626904951198311275790"},
       {"-0.123457", "-0.123456"}},
      // (t - 0.1234565)(t^2 + 1) + 10^-30: 10^-30 below the turn
      {{"-123456499999999999999999999999/1000000000000000000000000000000", "1", "-246913/2000000",
        "1"},
       {"0.12345649999999999999999999999901501269134612053624"},
       {"0.123456"}},
      // (t - 0.1234565)(t^2 + 1) - 10^-30: 10^-30 above it
      {{"-123456500000000000000000000001/1000000000000000000000000000000", "1", "-246913/2000000",
        "1"},
       {"0.12345650000000000000000000000098498730865387946376"},
       {"0.123457"}},
      // (t^2 - 3)((t - 1/3)^2 - 2*10^-30): a pair 2.8*10^-15 apart, parted by halving
      {{"-499999999999999999999999999991/1500000000000000000000000000000", "2",
        "-13000000000000000000000000000009/4500000000000000000000000000000", "-2/3", "1"},
       {"-1.7320508075688772935274463415058723669428052538104",
        "0.33333333333333191911977096023828453164460912363525",
        "0.33333333333333474754689570642838213502205754303141",
        "1.7320508075688772935274463415058723669428052538104"},
       {"-1.732051", "0.333333", "0.333333", "1.732051"}},
      // (t - 2/7)^2 - 2*10^-18: 2.8*10^-9 apart
      {{"1999999999999999951/24500000000000000000", "-4/7", "1"},
       {"0.28571428430007215191261923691259699007601620714461",
        "0.28571428712849927665880933451597443849541236428396"},
       {"0.285714", "0.285714"}},
      // (t - 1/3)^3 - 2*10^-60 (t - 1/3) - 10^-95: three roots within 3*10^-30
      {{"-99999999999999999999999999999999999999999999999999999999998200000000000000000000000000000"
        "000027/"
        "270000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000",
        "499999999999999999999999999999999999999999999999999999999997/"
        "1500000000000000000000000000000000000000000000000000000000000",
        "-1", "1"},
       {"0.33333333333333333333333333333191912227096686744186",
        "0.33333333333333333333333333333333332833333333327083",
        "0.33333333333333333333333333333474754939569979928731"},
       {"0.333333", "0.333333", "0.333333"}},
      // (t^2 - 2)((t - 1/3)^2 + 2*10^-40): a complex pair 1.4*10^-20 off the real line
      {{"-5000000000000000000000000000000000000009/22500000000000000000000000000000000000000",
        "4/3",
        "-84999999999999999999999999999999999999991/45000000000000000000000000000000000000000",
        "-2/3", "1"},
       {"-1.4142135623730950488016887242096980785696718753769",
        "1.4142135623730950488016887242096980785696718753769"},
       {"-1.414214", "1.414214"}},
      // (t^2 - 2)(10^20 t^2 - 2*10^20 - 1): two pairs 3.5*10^-21 apart
      {{"400000000000000000002", "0", "-400000000000000000001", "0", "100000000000000000000"},
       {"-1.4142135623730950488052242581156308161916716777701",
        "-1.4142135623730950488016887242096980785696718753769",
        "1.4142135623730950488016887242096980785696718753769",
        "1.4142135623730950488052242581156308161916716777701"},
       {"-1.414214", "-1.414214", "1.414214", "1.414214"}},
      // (t - 10^15 - 0.0000005)^2 - 3*10^-40: a pair far out on either side of a turn
      {{"10000000000000000000010000000000000000000002499999999999999999999999997/"
        "10000000000000000000000000000000000000000",
        "-2000000000000000000001/1000000", "1"},
       {"1000000000000000.0000004999999999999826794919243112",
        "1000000000000000.0000005000000000000173205080756888"},
       {"1000000000000000.000000", "1000000000000000.000001"}},
      // t^5 - 2(10^50 t - 1)^2: two roots 10^-1550 apart, and one near 2.7*10^33
      {{"-2", "400000000000000000000000000000000000000000000000000",
        "-20000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000",
        "0", "0", "1"},
       {"0."
        "000000000000000000000000000000000000000000000000010000000000000000000000000000000000000000"
        "000000000",
        "0."
        "000000000000000000000000000000000000000000000000010000000000000000000000000000000000000000"
        "000000000",
        "2714417616594906571518089469679489.2048051077694891"},
       {"0.000000", "0.000000", "2714417616594906571518089469679489.204805"}},
      // t(t - 10^15)^2 - 1: two roots 6.3*10^-8 apart near 10^15, and one near 10^-30
      {{"-1", "1000000000000000000000000000000", "-2000000000000000", "1"},
       {"0.0000000000000000000000000000010000000000000000000000000000000000000000000020000",
        "999999999999999.99999996837722339831620668001056456",
        "1000000000000000.0000000316227766016837933199884354"},
       {"0.000000", "1000000000000000.000000", "1000000000000000.000000"}},
  };
  for (const Case& c : cases) {
    const Polynomial p = rising(c.rising);
    const std::string name = polynomial_text(p);
    std::vector<std::string> from_references;
    for (const char* r : c.references) {
      const Rational x = value_of(r);
      from_references.push_back(
          decimal_text(divide_floor(x.numerator * 2000000 + x.denominator, x.denominator * 2), 6));
    }
    const std::vector<std::string> places(c.places.begin(), c.places.end());
    EXPECT_EQ(from_references, places) << name;
    std::vector<std::string> got;
    for (const Integer& r : rounded_real_roots(p, 6)) got.push_back(decimal_text(r, 6));
    EXPECT_EQ(got, places) << name;
    EXPECT_EQ(count_roots(p).real, places.size()) << name;
  }
}

// Pairs (t - r)^2 - e with r near a point where the rounding turns and e a
// non-square from 10^-6 down to 10^-60, or the complex (t - r)^2 + e, times
// t^2 - 3: each real root r +- sqrt(e) rounds to floor((A +- sqrt(B)) / C)
// for integers A, B, C, and as sqrt(B) is irrational that is
// floor((A + floor(sqrt(B))) / C) or floor((A - floor(sqrt(B)) - 1) / C),
// found without the program's search.
TEST(RealRootsTest, RoundsClosePairsAsTheirSquareRootsDo) {
  std::mt19937 random(2027);
  std::uniform_int_distribution<int> turn(-2000000, 2000000);
  std::uniform_int_distribution<int> offset(-3, 3);
  std::uniform_int_distribution<int> places(8, 40);
  std::uniform_int_distribution<int> halves(3, 30);
  std::uniform_int_distribution<int> radicand(0, 4);
  std::uniform_int_distribution<int> complex(0, 3);
  const int radicands[] = {2, 3, 5, 6, 7};
  const Integer scale = 1000000;
  const auto ten_to = [](int k) {
    Integer p = 1;
    while (k-- > 0) p = p * 10;
    return p;
  };
  // The roots u/v +- sqrt(p/q) times scale, rounded.
  const auto rounded_pair = [&](const Rational& r, const Rational& e) {
    const Integer& u = r.numerator;
    const Integer& v = r.denominator;
    const Integer a = (scale * u * 2 + v) * e.denominator;
    const Integer b = v * v * scale * scale * 4 * e.numerator * e.denominator;
    const Integer c = v * e.denominator * 2;
    const Integer root = floor_root(b, 2);
    return std::vector<Integer>{divide_floor(a - root - 1, c), divide_floor(a + root, c)};
  };
  for (int trial = 0; trial < 60; ++trial) {
    const Rational r = rational_add(normalize(Integer(turn(random)) * 2 + 1, scale * 2),
                                    normalize(offset(random), ten_to(places(random))));
    const Rational e = normalize(radicands[radicand(random)], ten_to(2 * halves(random)));
    const bool real = complex(random) != 0;
    Polynomial pair;
    pair.coefficients = {rational_add(rational_mul(r, r), real ? rational_negate(e) : e),
                         rational_mul(r, value_of("-2")), value_of("1")};
    const Polynomial p = polynomial_mul(pair, rising({"-3", "0", "1"}));
    std::vector<Integer> expected = rounded_pair(Rational{0, 1, true}, value_of("3"));
    if (real) {
      const std::vector<Integer> both = rounded_pair(r, e);
      expected.insert(expected.end(), both.begin(), both.end());
    }
    std::sort(expected.begin(), expected.end(),
              [](const Integer& x, const Integer& y) { return sign(x - y) < 0; });
    std::vector<std::string> want;
    for (const Integer& x : expected) want.push_back(decimal_text(x, 6));
    std::vector<std::string> got;
    for (const Integer& x : rounded_real_roots(p, 6)) got.push_back(decimal_text(x, 6));
    EXPECT_EQ(got, want) << polynomial_text(p);
  }
}

// Runs of equal values among the rounded roots, which are distinct roots
// that round alike.
TEST(RealRootsTest, FindsTheRunsOfRootsThatRoundAlike) {
  struct Case {
    std::vector<int> rounded;
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // first, count
  };
  const Case cases[] = {
      {{}, {}},
      {{5}, {}},
      {{1, 2, 3}, {}},
      {{1, 1}, {{0, 2}}},
      {{-4, -4, 0, 7, 7, 7}, {{0, 2}, {3, 3}}},
      {{0, 3, 3, 9}, {{1, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<Integer> rounded;
    for (int r : c.rounded) rounded.push_back(r);
    std::vector<std::pair<std::size_t, std::size_t>> got;
    for (const AlikeRun& run : alike_runs(rounded)) got.emplace_back(run.first, run.count);
    EXPECT_EQ(got, c.runs) << c.rounded.size();
  }
}

}  // namespace
