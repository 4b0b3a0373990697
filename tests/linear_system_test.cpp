/*
 * Runs the equation system command through run_session and checks the printed answer by putting it
 * back into the equations. Random systems are typed in as text, and the ranks, the verdict, the
 * line of each unknown and the vector form are read back from the output. read_unknown_line turns
 * a solution line into a Printed, which the test evaluates for random values of the free unknowns.
 * A second test compares the exact wording of the lines for chosen single equations.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/console.h"
#include "rational/rational_text.h"
#include "test_util.h"
#include "words/result_words.h"

namespace {

// A token that cannot be read is recorded as a failure, but the run goes on with the value
// returned: ASSERT_TRUE would not compile in a function that returns a value.
Rational value_of(const std::string& token) {
  const TokenRead read = read_rational(token);
  EXPECT_TRUE(read.ok()) << token;
  return read.value;
}

// One printed solution line, read back: free, or a constant plus terms.
struct Printed {
  // A free unknown keeps the zero constant and no terms. Each term pairs the index of an unknown,
  // counted from 0, with its coefficient.
  bool free = false;
  Rational constant{0, 1};
  std::vector<std::pair<std::size_t, Rational>> terms;
};

// Reads "xi tetszoleges" or "xi = 2 - 2*x2 + x4 - 1/2*x5".
Printed read_unknown_line(const std::string& line, std::size_t index) {
  // For "x1 = -1/2*x2 + 3/2*x3" the result is the constant 0 and the terms (1, -1/2) and (2, 3/2).
  Printed p;
  std::istringstream words(line);
  std::string name, word;
  words >> name >> word;
  EXPECT_EQ(name, unknown_name(index)) << line;
  if (word == "tetszoleges") {
    p.free = true;
    return p;
  }
  EXPECT_EQ(word, "=") << line;
  bool negative = false;
  bool first = true;
  while (words >> word) {
    if (!first && (word == "+" || word == "-")) {
      negative = word == "-";
      continue;
    }
    // Only the first term has its minus attached. It is cut off here so that "-x2" reads as a bare
    // x2 with the coefficient 1, negated below. A negative constant keeps its sign for value_of.
    if (first && word.size() > 1 && word[0] == '-' && word.find('x') != std::string::npos) {
      negative = true;
      word.erase(0, 1);
    }
    first = false;
    const std::size_t x = word.find('x');
    Rational coefficient{1, 1};
    if (x == std::string::npos) {
      coefficient = value_of(word);
    } else if (x > 0) {
      EXPECT_EQ(word[x - 1], '*') << line;
      coefficient = value_of(word.substr(0, x - 1));
    }
    if (negative) coefficient = rational_sub(Rational{0, 1}, coefficient);
    // A minus holds for one term only.
    negative = false;
    if (x == std::string::npos) {
      p.constant = coefficient;
    } else {
      p.terms.emplace_back(std::stoul(word.substr(x + 1)) - 1, coefficient);
    }
  }
  return p;
}

// A system of 1..5 equations in 1..5 unknowns with small entries, many zeros
// and, now and then, a row that repeats another (a dependent equation).
Matrix random_system(std::mt19937& random) {
  std::uniform_int_distribution<int> size(1, 5);
  std::uniform_int_distribution<int> entry(-4, 4);
  const int equations = size(random);
  const int unknowns = size(random);
  Matrix m;
  for (int i = 0; i < equations; ++i) {
    // The first row is the one repeated, so this starts with the second. One value of nine gives a
    // repeat.
    if (i > 0 && entry(random) == 4) {
      m.rows.push_back(m.rows.front());
      continue;
    }
    Row row;
    // One entry more than the unknowns: the last is the right side b.
    for (int j = 0; j <= unknowns; ++j) {
      const int e = entry(random);
      // -3, 0 and 3 all become 0, so a third of the entries are zeros on average.
      row.push_back(Rational{e % 3 == 0 ? 0 : e, 1, true});
    }
    m.rows.push_back(row);
  }
  return m;
}

// Substitutes the printed solution, for random values of the free unknowns,
// into A x = b, and checks the ranks and the verdict against an independent
// elimination.
TEST(LinearSystemTest, PrintedSolutionsSolveTheTypedSystems) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> free_value(-9, 9);
  int solved = 0;
  int with_free = 0;
  int without_solution = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const Matrix system = random_system(random);
    const std::size_t n = column_count(system) - 1;
    std::istringstream in("egyenletrendszer\n" + typed(system));
    std::ostringstream out;
    run_session(in, out);
    const std::string text = out.str();

    Matrix a = system;
    // Without its last column the system is the coefficient matrix A.
    for (Row& row : a.rows) row.pop_back();
    const std::size_t rank_a = rank_of(a);
    const std::size_t rank_ab = rank_of(system);
    Ranks expected;
    expected.rank_a = rank_a;
    expected.rank_ab = rank_ab;
    expected.unknowns = n;
    const std::vector<std::string> found = lines_starting_with(text, {"rang(A)"});
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_EQ(found.front(), ranks_sentence(expected)) << text;
    // The order of the questions matters: rank_a can equal n in a system without a solution too.
    // For x1 + x2 = 1 both ranks are 1 and n is 2, which gives infinitely many solutions.
    const char* verdict = rank_ab > rank_a ? "nincs megoldas"
                          : rank_a == n    ? "egyetlen megoldas"
                                           : "vegtelen sok megoldas";
    EXPECT_NE(text.find(found.front() + "\n" + verdict + "\n"), std::string::npos) << text;
    if (rank_ab > rank_a) {
      ++without_solution;
      EXPECT_EQ(text.find("a megoldas:"), std::string::npos) << text;
      continue;
    }

    const std::size_t start = text.find("a megoldas:\n");
    ASSERT_NE(start, std::string::npos) << text;
    // 12 is the length of "a megoldas:" with its line end.
    std::istringstream lines(text.substr(start + 12));
    std::vector<Printed> printed;
    std::size_t free_count = 0;
    for (std::size_t j = 0; j < n; ++j) {
      std::string line;
      ASSERT_TRUE(std::getline(lines, line)) << text;
      printed.push_back(read_unknown_line(line, j));
      free_count += printed.back().free;
    }
    EXPECT_EQ(free_count, n - rank_a) << text;
    ++solved;
    with_free += free_count > 0;
    // With free unknowns the vector form follows: A times its particular
    // vector is b, and A times each direction, 1 at its unknown, is 0.
    std::string form;
    std::getline(lines, form);
    const std::string lead = "a megoldas vektoros alakban: x = ";
    // The vector form must be there exactly when an unknown is free. With a single solution, form
    // holds whatever line follows, or stays empty at the end of the text.
    ASSERT_EQ(form.rfind(lead, 0) == 0, free_count > 0) << text;
    if (free_count > 0) {
      std::vector<std::pair<std::optional<std::size_t>, Row>> terms;
      std::istringstream parts(form.substr(lead.size()));
      // Cutting at ')' leaves one vector in each part. Of " + x2*(-1, 1" the x before the bracket
      // gives index 1, and the entries are -1 and 1. A part with no x there is the particular
      // vector.
      for (std::string part; std::getline(parts, part, ')');) {
        const std::size_t open = part.find('(');
        ASSERT_NE(open, std::string::npos) << form;
        const std::size_t x = part.find('x');
        std::optional<std::size_t> unknown;
        if (x != std::string::npos && x < open)
          unknown = std::stoul(part.substr(x + 1, part.find('*') - x - 1)) - 1;
        Row v;
        std::istringstream entries(part.substr(open + 1));
        for (std::string entry; std::getline(entries, entry, ',');)
          v.push_back(value_of(entry.substr(entry.find_first_not_of(' '))));
        ASSERT_EQ(v.size(), n) << form;
        terms.emplace_back(unknown, std::move(v));
      }
      std::size_t directions = 0;
      for (const auto& [unknown, v] : terms) {
        if (unknown) {
          ++directions;
          EXPECT_TRUE(printed[*unknown].free) << form;
          EXPECT_TRUE(equal_values(v[*unknown], Rational{1, 1})) << form;
        }
        for (const Row& row : system.rows) {
          Rational lhs{0, 1};
          for (std::size_t j = 0; j < n; ++j) lhs = rational_add(lhs, rational_mul(row[j], v[j]));
          EXPECT_TRUE(equal_values(lhs, unknown ? Rational{0, 1} : row[n])) << form;
        }
      }
      // Together with the check that each direction belongs to a free unknown, this catches a
      // missing or surplus direction.
      EXPECT_EQ(directions, free_count) << form;
    }

    for (int round = 0; round < 2; ++round) {
      std::vector<Rational> x(n, Rational{0, 1});
      // The free unknowns get their values first, because the line of a bound one may refer to a
      // free one with a higher index.
      for (std::size_t j = 0; j < n; ++j) {
        if (printed[j].free) x[j] = Rational{free_value(random), 1};
      }
      for (std::size_t j = 0; j < n; ++j) {
        if (printed[j].free) continue;
        Rational v = printed[j].constant;
        for (const auto& [k, c] : printed[j].terms) {
          // A bound unknown on the right side would be read from x before it has its value.
          ASSERT_TRUE(printed[k].free) << text;
          v = rational_add(v, rational_mul(c, x[k]));
        }
        x[j] = v;
      }
      for (const Row& row : system.rows) {
        Rational lhs{0, 1};
        for (std::size_t j = 0; j < n; ++j) lhs = rational_add(lhs, rational_mul(row[j], x[j]));
        EXPECT_TRUE(equal_values(lhs, row[n])) << text;
      }
    }
  }
  // The random systems reach every verdict often.
  EXPECT_GT(solved, 100);
  // These counts keep the test from passing while one of the branches above is hardly reached.
  EXPECT_GT(with_free, 30);
  EXPECT_GT(without_solution, 30);
}

// A zero constant is left out when terms follow, yet "x1 = 0" is written when nothing else stands
// there. A coefficient of 1 or -1 shows as the bare unknown, and -2/4 is printed as -1/2.
TEST(LinearSystemTest, SolutionLinesFollowTheNumberForms) {
  struct Case {
    const char* typed;  // one equation, the last entry is b
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"1 0", {"x1 = 0"}},
      {"2/2 4/2", {"x1 = 2"}},
      {"1 -1 0", {"x1 = x2", "x2 tetszoleges"}},
      {"1 1 0", {"x1 = -x2", "x2 tetszoleges"}},
      {"2 1 -3 0", {"x1 = -1/2*x2 + 3/2*x3", "x2 tetszoleges", "x3 tetszoleges"}},
      {"0 0 1 5", {"x1 tetszoleges", "x2 tetszoleges", "x3 = 5"}},
      {"1 1/3 -2/4", {"x1 = -1/2 - 1/3*x2", "x2 tetszoleges"}},
  };
  for (const Case& c : cases) {
    std::istringstream in(std::string("egyenletrendszer\n") + c.typed + "\nend\n");
    std::ostringstream out;
    run_session(in, out);
    const std::string text = out.str();
    const std::size_t start = text.find("a megoldas:\n");
    ASSERT_NE(start, std::string::npos) << c.typed;
    std::istringstream lines(text.substr(start + 12));
    // Only the listed lines are compared; text after them, such as the vector form, is not looked
    // at.
    for (const std::string& expected : c.lines) {
      std::string line;
      std::getline(lines, line);
      EXPECT_EQ(line, expected) << c.typed;
    }
  }
}

}  // namespace
