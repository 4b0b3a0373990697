#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "polynomial/characteristic_polynomial.h"
#include "polynomial/expansion.h"
#include "polynomial/rational_roots.h"
#include "polynomial/real_roots.h"
#include "polynomial/root_search.h"
#include "rational/factorization.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "views/text_view.h"
#include "words/eigen_words.h"
#include "words/polynomial_words.h"

namespace {

const Rational kZero{0, 1, true};
const Rational kOne{1, 1, true};

Polynomial polynomial_of(std::initializer_list<const char*> rising) {
  Polynomial p;
  for (const char* c : rising) p.coefficients.push_back(value_of(c));
  trim(p);
  return p;
}

Polynomial linear(const Rational& r) {
  Polynomial p;
  p.coefficients = {rational_negate(r), kOne};
  return p;
}

Polynomial t_power(std::size_t k) {
  Polynomial p;
  p.coefficients.assign(k + 1, kZero);
  p.coefficients.back() = kOne;
  return p;
}

bool same(const Polynomial& p, const Polynomial& q) {
  return polynomial_text(p) == polynomial_text(q);
}

// A matrix of polynomials at t = x.
Matrix at(const PolynomialMatrix& m, const Rational& x) {
  Matrix value;
  for (const auto& row : m) {
    value.rows.emplace_back();
    for (const Polynomial& e : row) value.rows.back().push_back(evaluate(e, x));
  }
  return value;
}

// Every polynomial the work writes is right: an entry is where the term
// says, a minor is the matrix without that row and column and its value
// its determinant (checked at a few points), and the value is what the
// terms add up to.
void expect_work_holds(const DeterminantWork& work, const std::string& input) {
  const PolynomialMatrix& m = work.m;
  for (const char* point : {"0", "2", "-1/3"}) {
    const Rational x = value_of(point);
    EXPECT_TRUE(equal_values(evaluate(work.value, x), cofactor_determinant(at(m, x))))
        << input << " at " << point;
  }
  if (work.kind != DeterminantWork::Kind::kExpansion) return;
  Polynomial sum;
  for (const DeterminantWork::Term& term : work.terms) {
    EXPECT_TRUE(same(term.entry, m[term.row][term.column])) << input;
    EXPECT_EQ(work.along_row ? term.row : term.column, work.line) << input;
    EXPECT_EQ(term.sign, (term.row + term.column) % 2 == 0 ? 1 : -1) << input;
    EXPECT_FALSE(term.entry.coefficients.empty()) << input;
    for (std::size_t i = 0, mi = 0; i < m.size(); ++i) {
      if (i == term.row) continue;
      for (std::size_t j = 0, mj = 0; j < m.size(); ++j) {
        if (j == term.column) continue;
        EXPECT_TRUE(same(term.minor->m[mi][mj], m[i][j])) << input;
        ++mj;
      }
      ++mi;
    }
    expect_work_holds(*term.minor, input);
    Polynomial product = polynomial_mul(term.entry, term.minor->value);
    sum = term.sign > 0 ? polynomial_add(sum, product) : polynomial_sub(sum, product);
  }
  EXPECT_TRUE(same(sum, work.value)) << input;
}

// What a run of "sajatertekek" reports of its work by hand.
class WorkRecorder : public ReportTee {
 public:
  WorkRecorder() : ReportTee({&view_}) {}

  void take(const Event& event) override {
    if (const auto* e = std::get_if<CharacteristicMatrix>(&event)) t_minus_a = e->m;
    if (const auto* e = std::get_if<DeterminantWorked>(&event)) {
      expect_work_holds(e->work, input);
      worked = true;
    }
    if (const auto* e = std::get_if<PolynomialFound>(&event)) {
      p = e->p;
      minus_trace = e->minus_trace;
    }
    if (const auto* e = std::get_if<RootSearchBegun>(&event)) search = e->search;
    if (const auto* e = std::get_if<RootDivided>(&event)) divisions.push_back(e->division);
    if (const auto* e = std::get_if<Diagonalization>(&event)) verdict = e->verdict;
    ReportTee::take(event);
  }

  std::string input;
  PolynomialMatrix t_minus_a;
  bool worked = false;
  Polynomial p;
  Rational minus_trace;
  RootSearch search;
  std::vector<RootDivision> divisions;
  DiagonalVerdict verdict;
  std::ostringstream text;

 private:
  TextView view_{text};
};

TEST(EigenWorkTest, EveryPolynomialOfTheWorkIsRightAndTheChecksHold) {
  std::mt19937 random(20261216);
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t n = 1 + static_cast<std::size_t>(trial % 6);
    WorkRecorder r;
    r.input = random_square_text(random, static_cast<int>(n));
    std::istringstream in("sajatertekek\n" + r.input + "end\n");
    command_loop(in, r);
    Matrix a = parse_matrix({});
    std::istringstream lines(r.input);
    for (std::string line; std::getline(lines, line);) a.rows.push_back(read_row(line, 0).row);
    const std::string& input = r.input;

    // t*I - A, the work (by hand up to 4 rows), the polynomial and its checks.
    ASSERT_EQ(r.t_minus_a.size(), n) << input;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        const Polynomial expected =
            i == j ? linear(a.rows[i][i])
                   : polynomial_of({plain_text(rational_negate(a.rows[i][j])).c_str()});
        EXPECT_TRUE(same(r.t_minus_a[i][j], expected)) << input;
      }
    }
    EXPECT_EQ(r.worked, n <= 4) << input;
    EXPECT_TRUE(same(r.p, characteristic_polynomial(a))) << input;
    EXPECT_TRUE(equal_values(r.minus_trace, r.p.coefficients[n - 1])) << input;
    const Rational det = cofactor_determinant(a);
    EXPECT_TRUE(equal_values(r.p.coefficients[0], n % 2 == 0 ? det : rational_negate(det)))
        << input;

    // P and Q: the polynomial searched times t^k is a multiple of p.
    const RootSearch& s = r.search;
    const Polynomial back = polynomial_mul(s.searched, t_power(s.zero_multiplicity));
    // p is monic: the multiple is p times the leading coefficient.
    Polynomial scaled = r.p;
    for (Rational& c : scaled.coefficients) c = rational_mul(c, back.coefficients.back());
    EXPECT_TRUE(same(back, scaled)) << input;
    if (s.name != 'p') {
      for (const Rational& c : s.searched.coefficients) EXPECT_EQ(c.denominator, 1) << input;
    }

    // Each Horner scheme divides exactly, and the running product is the
    // polynomial searched.
    Polynomial dividend = s.searched;
    for (const RootDivision& d : r.divisions) {
      EXPECT_TRUE(is_zero(d.scheme.values.back().numerator)) << input;
      EXPECT_TRUE(same(polynomial_mul(linear(d.scheme.x), d.quotient), dividend)) << input;
      Polynomial product = d.quotient;
      for (const Rational& root : d.roots) product = polynomial_mul(product, linear(root));
      EXPECT_TRUE(same(product, s.searched)) << input;
      dividend = d.quotient;
    }

    // Every rational root but 0 is a listed candidate.
    if (s.candidates && !s.candidates->positive.empty()) {
      EXPECT_EQ(Integer(static_cast<std::int64_t>(2 * s.candidates->positive.size())),
                s.candidates->count)
          << input;
      for (const RationalRoot& root : s.split.roots) {
        if (is_zero(root.value.numerator)) continue;
        const Rational magnitude =
            sign(root.value.numerator) < 0 ? rational_negate(root.value) : root.value;
        bool listed = false;
        for (const Rational& c : s.candidates->positive)
          listed = listed || equal_values(c, magnitude);
        EXPECT_TRUE(listed) << input << " root " << plain_text(root.value);
      }
    }
  }
}

TEST(EigenWorkTest, TheVerdictSaysWhyAndOverWhichField) {
  struct Case {
    std::vector<const char*> rows;
    // The verdict's lines at the end of the console text, up to P and D
    // where they follow.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"1 1", "0 1"},
       {"nem diagonalizalhato: az 1 sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2"}},
      // A defective rational eigenvalue outweighs the irrational ones.
      {{"5 1 0 0", "0 5 0 0", "0 0 0 2", "0 0 1 0"},
       {"nem diagonalizalhato: az 5 sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2"}},
      {{"0 2", "1 0"},
       {"a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis",
        "a valos szamok felett diagonalizalhato: P^-1 * A * P = D"}},
      {{"0 -1", "1 0"},
       {"a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis",
        "a valos szamok felett nem, a komplex szamok felett diagonalizalhato: P^-1 * A * P = D"}},
      // (t^2 - 2)^2 twice over: diagonalisable where each root has two
      // eigenvectors, not where A is the companion matrix.
      {{"0 2 0 0", "1 0 0 0", "0 0 0 2", "0 0 1 0"},
       {"a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis",
        "a valos szamok felett diagonalizalhato: P^-1 * A * P = D"}},
      {{"0 -1 0 0", "1 0 0 0", "0 0 0 -1", "0 0 1 0"},
       {"a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis",
        "a valos szamok felett nem, a komplex szamok felett diagonalizalhato: P^-1 * A * P = D"}},
      {{"0 0 0 -4", "1 0 0 0", "0 1 0 4", "0 0 1 0"},
       {"nem diagonalizalhato: a sqrt(2) sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2",
        "nem diagonalizalhato: a -sqrt(2) sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2"}},
      // A cubic's repeated square: no eigenvectors worked out, so the test
      // of its square-free part speaks.
      {{"0 0 0 0 0 -1", "1 0 0 0 0 -2", "0 1 0 0 0 -1", "0 0 1 0 0 -2", "0 0 0 1 0 -2",
        "0 0 0 0 1 0"},
       {"a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis",
        "a komplex szamok felett sem diagonalizalhato"}},
      // A root worked out with too few eigenvectors is named beside a cubic
      // whose roots are not: A is diagonalisable over no field.
      {{"1 1 0 0 0", "0 1 0 0 0", "0 0 0 0 2", "0 0 1 0 0", "0 0 0 1 0"},
       {"nem diagonalizalhato: az 1 sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2"}},
      {{"0 0 0 -4 0 0 0", "1 0 0 0 0 0 0", "0 1 0 4 0 0 0", "0 0 1 0 0 0 0", "0 0 0 0 0 0 2",
        "0 0 0 0 1 0 0", "0 0 0 0 0 1 0"},
       {"nem diagonalizalhato: a sqrt(2) sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2",
        "nem diagonalizalhato: a -sqrt(2) sajatertek geometriai multiplicitasa 1, algebrai "
        "multiplicitasa 2"}},
      // A rational eigenvalue beside a cubic with one real root.
      {{"3 0 0 0", "0 0 0 2", "0 1 0 0", "0 0 1 0"},
       {"a racionalis szamok felett nem diagonalizalhato: nem minden sajaterteke racionalis",
        "a valos szamok felett nem, a komplex szamok felett diagonalizalhato"}},
  };
  for (const Case& c : cases) {
    std::string input;
    for (const char* row : c.rows) input += std::string(row) + "\n";
    WorkRecorder r;
    std::istringstream in("sajatertekek\n" + input + "end\n");
    command_loop(in, r);
    std::vector<std::string> lines;
    std::istringstream text(r.text.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // The verdict's lines follow the last eigenspace (or what had no
    // rational root) and end the command's output.
    const auto first = std::find(lines.begin(), lines.end(), c.lines.front());
    ASSERT_NE(first, lines.end()) << input << r.text.str();
    const std::vector<std::string> tail(first, std::find(first, lines.end(), "P:"));
    EXPECT_EQ(tail, c.lines) << input;
  }
}

TEST(EigenWordsTest, TheArticleIsTheOneTheNumberIsReadWith) {
  struct Case {
    const char* written;
    const char* article;
  };
  const Case cases[] = {
      {"1", "az"},    {"2", "a"},     {"5", "az"},       {"10", "a"},   {"11", "a"},
      {"50", "az"},   {"55", "az"},   {"100", "a"},      {"500", "az"}, {"1000", "az"},
      {"1999", "az"}, {"10000", "a"}, {"1000000", "az"}, {"-1", "a"},   {"-5", "a"},
      {"1/2", "az"},  {"3/5", "a"},   {"t - 2", "a"},    {"x2", "a"},   {"A", "az"},
  };
  for (const Case& c : cases) EXPECT_STREQ(article(c.written), c.article) << c.written;
}

TEST(EigenWordsTest, CandidatesAreListedUpToThirtyTwoAndCountedBeyond) {
  struct Case {
    std::initializer_list<const char*> rising;  // an integer polynomial, p(0) != 0
    const char* line;
  };
  const Case cases[] = {
      {{"-9", "15", "-7", "1"}, "a lehetseges racionalis gyokok: +-1, +-3, +-9"},
      {{"1", "-5", "6"}, "a lehetseges racionalis gyokok: +-1/6, +-1/3, +-1/2, +-1"},
      {{"-12", "0", "4"},
       "a lehetseges racionalis gyokok: +-1/4, +-1/2, +-3/4, +-1, +-3/2, +-2, +-3, +-4, +-6, "
       "+-12"},
      // 216 = 2^3 3^3: 16 divisors, exactly 32 candidates, still listed.
      {{"216", "1"},
       "a lehetseges racionalis gyokok: +-1, +-2, +-3, +-4, +-6, +-8, +-9, +-12, +-18, +-24, "
       "+-27, +-36, +-54, +-72, +-108, +-216"},
      // 360 = 2^3 3^2 5: 24 divisors, 48 candidates.
      {{"360", "1"},
       "a lehetseges racionalis gyokok: +-p/q, ahol p a konstans tag (360) osztoja, q a "
       "foegyutthato (1) osztoja (48 jelolt)"},
      // Two primes of 11 and 12 digits: every divisor found, so listed.
      {{"9483984204097773788057", "1"},
       "a lehetseges racionalis gyokok: +-1, +-46922137697, +-202121741881, "
       "+-9483984204097773788057"},
      // 7 and 36 share no prime: 2 * 3 * 3 ways, twice.
      {{"7", "-36", "36"},
       "a lehetseges racionalis gyokok: +-p/q, ahol p a konstans tag (7) osztoja, q a "
       "foegyutthato (36) osztoja (36 jelolt)"},
  };
  for (const Case& c : cases) {
    const Polynomial q = polynomial_of(c.rising);
    RootSearch search;
    search.candidates = root_candidates(q);
    const std::vector<std::string> lines = root_search_lines(search);
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0], c.line);
  }
}

// A higher factor's values, with distinct roots that round alike said so
// after the last of them, at the console and in the documents.
TEST(EigenWordsTest, RootsThatRoundAlikeAreSaidSoAfterTheLastOfThem) {
  struct Case {
    std::vector<int> millionths;
    const char* values;    // the console line after "kozelitoleg: "
    const char* document;  // document_alike_roots of the first run
  };
  const Case cases[] = {
      {{303426, 4834602}, "0.303426, 4.834602", nullptr},
      {{0, 0, 1414214},
       "0.000000, 0.000000 (2 kulonbozo gyok ugyanazzal a hat tizedesjegyes ertekkel), 1.414214",
       "2 különböző gyök ugyanazzal a hat tizedesjegyes értékkel"},
      {{-1414214, -1414214, 333333, 333333, 333333},
       "-1.414214, -1.414214 (2 kulonbozo gyok ugyanazzal a hat tizedesjegyes ertekkel), "
       "0.333333, 0.333333, 0.333333 (3 kulonbozo gyok ugyanazzal a hat tizedesjegyes ertekkel)",
       "2 különböző gyök ugyanazzal a hat tizedesjegyes értékkel"},
      {{123456, 123457}, "0.123456, 0.123457", nullptr},
  };
  for (const Case& c : cases) {
    LeftoverFactor leftover;
    leftover.factor = polynomial_of({"-1", "0", "0", "1", "1"});
    for (int m : c.millionths) leftover.approximations.push_back(m);
    leftover.real_roots = c.millionths.size();
    leftover.distinct_roots = 4;
    const std::vector<std::string> lines = leftover_lines(leftover);
    ASSERT_EQ(lines.size(), 2u) << c.values;
    EXPECT_EQ(lines[1],
              std::string("a t^4 + t^3 - 1 tenyezo valos gyokei kozelitoleg: ") + c.values);
    const std::vector<AlikeRun> runs = alike_runs(leftover.approximations);
    if (c.document == nullptr) {
      EXPECT_TRUE(runs.empty()) << c.values;
    } else {
      ASSERT_FALSE(runs.empty()) << c.values;
      EXPECT_EQ(document_alike_roots(runs.front().count), c.document);
    }
  }
}

TEST(FactorizationTest, SplitsIntoPrimePowers) {
  struct Case {
    const char* n;
    const char* factors;  // "base^exponent" joined by " * ", "?" after one not split
  };
  const Case cases[] = {
      {"1", ""},
      {"-12", "2^2 * 3^1"},
      {"360", "2^3 * 3^2 * 5^1"},
      {"2147483647", "2147483647^1"},  // a prime past the trial bound squared
      // Two primes past the trial bound, which the rho method separates.
      {"1000036000099", "1000003^1 * 1000033^1"},
      {"10000000000000000000000000000000000000000", "2^40 * 5^40"},
      // Primes of 11 and 12 digits, of 10 and 19, and of 12 and 17: split
      // in 128-bit words.
      {"9483984204097773788057", "46922137697^1 * 202121741881^1"},
      {"2305843025354595015495857657", "1000000007^1 * 2305843009213693951^1"},
      {"1000000000030006100000000183", "100000000003^1 * 10000000000000061^1"},
      // 2^61 - 1 times 2^64 - 59, both prime, a part of 125 bits, the
      // longest the words hold: past the steps, kept whole.
      {"42535295865117307778430344311653531707", "42535295865117307778430344311653531707^1?"},
      // 2^128 + 1, two primes of 17 and 22 digits: past the rho method's
      // steps, kept whole and marked.
      {"340282366920938463463374607431768211457", "340282366920938463463374607431768211457^1?"},
  };
  for (const Case& c : cases) {
    std::string written;
    for (const PrimePower& f : factorize(Integer::from_decimal(c.n))) {
      if (!written.empty()) written += " * ";
      written += to_string(f.base) + '^' + std::to_string(f.exponent) + (f.prime ? "" : "?");
    }
    EXPECT_EQ(written, c.factors) << c.n;
  }
}

TEST(FactorizationTest, TellsPrimesFromComposites) {
  for (const char* prime :
       {"2", "97", "2147483647", "2305843009213693951", "170141183460469231731687303715884105727"})
    EXPECT_TRUE(is_probable_prime(Integer::from_decimal(prime))) << prime;
  for (const char* composite : {"1", "0", "561", "3215031751", "341550071728321",
                                "170141183460469231731687303715884105729"})
    EXPECT_FALSE(is_probable_prime(Integer::from_decimal(composite))) << composite;
}

}  // namespace
