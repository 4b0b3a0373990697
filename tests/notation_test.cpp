/*
 * Checks that operations, polynomials, solutions and ranks are written correctly as plain text,
 * Unicode text and TeX, and that the step lines of the console agree with the matrices around
 * them. The table tests describe an object once and hand a writing callback to expect_forms, which
 * runs it with each notation. The last test runs whole sessions on random matrices instead, reads
 * the console output back with the small parsers defined above it and replays the steps in
 * rational arithmetic. Those parsers understand the plain form alone, so a change to that form has
 * to be made in them as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/console.h"
#include "test_util.h"
#include "views/views.h"
#include "words/notation.h"

namespace {

// Each object is described once and written in every form; a row of the
// tables below is one object with its plain, Unicode and TeX texts.
struct Forms {
  const char* plain;
  const char* unicode;
  const char* tex;
};

// The callback receives a string and a notation and appends its text. The name only labels a
// failure, so that the table row can be found.
template <typename Write>
void expect_forms(const Forms& expected, Write write, const std::string& name) {
  const std::pair<const Notation*, const char*> forms[] = {
      {&kPlainText, expected.plain}, {&kUnicodeText, expected.unicode}, {&kTexMath, expected.tex}};
  for (const auto& [notation, text] : forms) {
    // Fresh for each notation, because the writers append to what is already there.
    std::string out;
    write(out, *notation);
    EXPECT_EQ(out, text) << name;
  }
}

// The coefficient at index k belongs to t^k, so {"-2", "0", "1"} is t^2 - 2.
Polynomial polynomial(std::initializer_list<const char*> rising) {
  Polynomial p;
  for (const char* c : rising) p.coefficients.push_back(value_of(c));
  return p;
}

// Rows are counted from 0 in the operation and from 1 in the text. In an elimination the factor
// multiplies the changed row and the other row is added as it is; in an addition the factor
// multiplies the other row, and its sign becomes the operator between the terms.
TEST(NotationTest, EachOperationIsWrittenInEveryForm) {
  using Kind = RowOperation::Kind;
  struct Case {
    Kind kind;
    std::size_t row;
    std::size_t other;
    // Null for an exchange, which has no factor.
    const char* factor;
    Forms forms;
    // The value append_operation returns for TeX. In these cases it is the width of the factor as
    // written, with a fraction as wide as one digit: -3/4 gives 2 and 1/2 gives 1. A factor that
    // is not written gives 0, and a sign that went into the operator is not counted, so the
    // addition with -2 gives 1.
    std::size_t tex_width;
  };
  // After the division sign, the text forms put a fraction in parentheses, since S5 : 2/3 could be
  // read as two divisions. The TeX form has a built-up fraction and needs them only for the minus
  // sign.
  const Case cases[] = {
      {Kind::kElimination,
       1,
       0,
       "-1",
       {"S2 <- -1*S2 + S1", "S₂ ← −1·S₂ + S₁", "S_{2} \\leftarrow -1\\cdot S_{2} + S_{1}"},
       2},
      {Kind::kElimination,
       0,
       1,
       "1",
       {"S1 <- S1 + S2", "S₁ ← S₁ + S₂", "S_{1} \\leftarrow S_{1} + S_{2}"},
       0},
      {Kind::kScaling,
       1,
       1,
       "1/2",
       {"S2 <- 1/2*S2", "S₂ ← 1/2·S₂", "S_{2} \\leftarrow \\frac{1}{2}\\cdot S_{2}"},
       1},
      {Kind::kScaling,
       11,
       11,
       "-3/4",
       {"S12 <- -3/4*S12", "S₁₂ ← −3/4·S₁₂", "S_{12} \\leftarrow -\\frac{3}{4}\\cdot S_{12}"},
       2},
      {Kind::kExchange, 0, 2, nullptr, {"S1 <-> S3", "S₁ ↔ S₃", "S_{1} \\leftrightarrow S_{3}"}, 0},
      {Kind::kFactorOut,
       1,
       1,
       "3",
       {"S2 <- S2 : 3", "S₂ ← S₂ : 3", "S_{2} \\leftarrow S_{2} : 3"},
       1},
      {Kind::kFactorOut,
       4,
       4,
       "-2/3",
       {"S5 <- S5 : (-2/3)", "S₅ ← S₅ : (−2/3)",
        "S_{5} \\leftarrow S_{5} : \\left(-\\frac{2}{3}\\right)"},
       2},
      {Kind::kFactorOut,
       4,
       4,
       "2/3",
       {"S5 <- S5 : (2/3)", "S₅ ← S₅ : (2/3)", "S_{5} \\leftarrow S_{5} : \\frac{2}{3}"},
       1},
      {Kind::kAddition,
       2,
       0,
       "-2",
       {"S3 <- S3 - 2*S1", "S₃ ← S₃ − 2·S₁", "S_{3} \\leftarrow S_{3} - 2\\cdot S_{1}"},
       1},
      {Kind::kAddition,
       2,
       0,
       "1/2",
       {"S3 <- S3 + 1/2*S1", "S₃ ← S₃ + 1/2·S₁",
        "S_{3} \\leftarrow S_{3} + \\frac{1}{2}\\cdot S_{1}"},
       1},
      {Kind::kAddition,
       2,
       1,
       "-1",
       {"S3 <- S3 - S2", "S₃ ← S₃ − S₂", "S_{3} \\leftarrow S_{3} - S_{2}"},
       0},
  };
  for (const Case& c : cases) {
    const Rational factor = value_of(c.factor ? c.factor : "0");
    // The operation holds a pointer to the factor, so the factor is a named variable that outlives
    // it. The "0" above is never pointed to; it just gives value_of something to read when there
    // is no factor.
    const RowOperation op{c.kind, c.row, c.other, c.factor ? &factor : nullptr};
    expect_forms(
        c.forms, [&](std::string& out, const Notation& n) { append_operation(out, op, n); },
        c.forms.plain);
    std::string tex;
    EXPECT_EQ(append_operation(tex, op, kTexMath), c.tex_width) << c.forms.plain;
  }
}

TEST(NotationTest, APolynomialIsWrittenInFallingPowers) {
  struct Case {
    std::vector<const char*> rising;
    Forms forms;
  };
  // Terms with coefficient 0 are skipped and a coefficient of 1 is written only for the constant,
  // so the last coefficient of t^10 - 1 leaves no trace. The polynomial without coefficients is
  // written as 0, not as an empty text.
  const Case cases[] = {
      {{"6", "-5", "1"}, {"t^2 - 5*t + 6", "t² − 5·t + 6", "t^{2} - 5t + 6"}},
      {{"0", "-1/2"}, {"-1/2*t", "−1/2·t", "-\\frac{1}{2}t"}},
      {{"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"},
       {"t^10 - 1", "t¹⁰ − 1", "t^{10} - 1"}},
      {{"1"}, {"1", "1", "1"}},
      {{}, {"0", "0", "0"}},
  };
  for (const Case& c : cases) {
    Polynomial p;
    for (const char* coefficient : c.rising) p.coefficients.push_back(value_of(coefficient));
    expect_forms(
        c.forms, [&](std::string& out, const Notation& n) { append_polynomial(out, p, n); },
        c.forms.plain);
  }
}

TEST(NotationTest, AFactorizationNamesEachRootThenTheRest) {
  RootSplit split;
  // Each pair is a root and its multiplicity, and the factor shows the root with its sign turned:
  // -1/2 gives (t + 1/2). The root 0 gives a bare power of t without parentheses, and a
  // multiplicity of 1 gets no exponent.
  split.roots = {{value_of("-1/2"), 1}, {value_of("0"), 2}, {value_of("3"), 3}};
  split.rest = polynomial({"-2", "0", "1"});
  expect_forms(
      {"p(t) = (t + 1/2)*t^2*(t - 3)^3*(t^2 - 2)", "p(t) = (t + 1/2)t²(t − 3)³(t² − 2)",
       "p(t) = (t + \\frac{1}{2})\\allowbreak t^{2}\\allowbreak (t - 3)^{3}"
       "\\allowbreak (t^{2} - 2)"},
      [&](std::string& out, const Notation& n) { append_factors(out, split, n); }, "factors");
  // A constant rest of 1 means the roots account for the whole polynomial, so no further factor is
  // written.
  split.rest = polynomial({"1"});
  expect_forms(
      {"p(t) = (t + 1/2)*t^2*(t - 3)^3", "p(t) = (t + 1/2)t²(t − 3)³",
       "p(t) = (t + \\frac{1}{2})\\allowbreak t^{2}\\allowbreak (t - 3)^{3}"},
      [&](std::string& out, const Notation& n) { append_factors(out, split, n); }, "no rest");
}

TEST(NotationTest, AnUnknownIsItsConstantAndTheFreeUnknowns) {
  struct Case {
    UnknownValue value;
    Forms forms;
  };
  // The fields are whether the unknown is free, its constant, and the free unknowns with their
  // coefficients, with indices from 0, so index 1 is x2. A constant of 0 is dropped when other
  // terms follow but kept when it stands alone. A free unknown is written as its name without an
  // equation.
  const Case cases[] = {
      {{false, value_of("2"), {{1, value_of("-2")}}},
       {"x1 = 2 - 2*x2", "x₁ = 2 − 2·x₂", "x_{1} = 2 - 2x_{2}"}},
      {{false, value_of("0"), {{3, value_of("-1/2")}, {4, value_of("1")}}},
       {"x1 = -1/2*x4 + x5", "x₁ = −1/2·x₄ + x₅", "x_{1} = -\\frac{1}{2}x_{4} + x_{5}"}},
      {{false, value_of("-7/3"), {}}, {"x1 = -7/3", "x₁ = −7/3", "x_{1} = -\\frac{7}{3}"}},
      {{false, value_of("0"), {}}, {"x1 = 0", "x₁ = 0", "x_{1} = 0"}},
      {{true, value_of("0"), {}}, {"x1", "x₁", "x_{1}"}},
  };
  for (const Case& c : cases) {
    expect_forms(
        c.forms, [&](std::string& out, const Notation& n) { append_unknown(out, 0, c.value, n); },
        c.forms.plain);
  }
}

// The work over a quadratic field names its matrix and its factors as a
// teacher writes them: the sign of a pure radical goes into the operator, a
// number of two terms stands in parentheses.
TEST(NotationTest, TheWorkOverAFieldNamesItsNumbers) {
  struct Case {
    Quadratic value;
    Forms forms;
  };
  // A Quadratic holds a, b and d for a + b*sqrt(d), and d = -1 is written with i. Subtracting -2*i
  // therefore gives "A + 2*i*I". With b = 0 the radical vanishes and the number is written as a
  // rational one, whatever d is.
  const Case cases[] = {
      {Quadratic{value_of("2"), value_of("1"), 2},
       {"A - (2 + sqrt(2))*I", "A − (2 + √2)·I", "A - \\left(2 + \\sqrt{2}\\right)I"}},
      {Quadratic{value_of("0"), value_of("1"), -1}, {"A - i*I", "A − i·I", "A - iI"}},
      {Quadratic{value_of("0"), value_of("-2"), -1}, {"A + 2*i*I", "A + 2·i·I", "A + 2iI"}},
      {Quadratic{value_of("-1/2"), value_of("0"), 5},
       {"A + 1/2*I", "A + 1/2·I", "A + \\frac{1}{2}I"}},
  };
  for (const Case& c : cases) {
    expect_forms(
        c.forms,
        [&](std::string& out, const Notation& n) { append_shifted_matrix(out, c.value, n); },
        c.forms.plain);
  }
  const Quadratic factor{value_of("1"), value_of("-1"), 2};
  RowOperation op{RowOperation::Kind::kElimination, 1, 0, nullptr};
  // field_factor takes the place of the rational factor, which is null here. It is a pointer too,
  // so both numbers below are named variables that live as long as they are used.
  op.field_factor = &factor;
  expect_forms(
      {"S2 <- (1 - sqrt(2))*S2 + S1", "S₂ ← (1 − √2)·S₂ + S₁",
       "S_{2} \\leftarrow \\left(1 - \\sqrt{2}\\right)\\cdot S_{2} + S_{1}"},
      [&](std::string& out, const Notation& n) { append_operation(out, op, n); }, "factor");
  // The same operation with b = 0 must read exactly like the one with the rational factor -1: no
  // parentheses and no radical.
  const Quadratic rational{value_of("-1"), value_of("0"), 2};
  op.field_factor = &rational;
  expect_forms(
      {"S2 <- -1*S2 + S1", "S₂ ← −1·S₂ + S₁", "S_{2} \\leftarrow -1\\cdot S_{2} + S_{1}"},
      [&](std::string& out, const Notation& n) { append_operation(out, op, n); },
      "rational factor");
}

TEST(NotationTest, TheEigenvaluesMatricesAndRanksNameTheShift) {
  RankLine rank;
  rank.rank = 2;
  rank.shift = quadratic_of(value_of("-1/2"), -1);
  expect_forms(
      {"rang(A + 1/2*I) = 2", "rang(A + 1/2·I) = 2", "\\operatorname{rang}(A + \\frac{1}{2}I) = 2"},
      [&](std::string& out, const Notation& n) { append_rank(out, rank, n); }, "rank");
  // With a shift of 0 the matrix is named A alone, without a term 0*I.
  rank.shift = quadratic_of(value_of("0"), -1);
  expect_forms(
      {"rang(A) = 2", "rang(A) = 2", "\\operatorname{rang}(A) = 2"},
      [&](std::string& out, const Notation& n) { append_rank(out, rank, n); }, "shift 0");
  expect_forms(
      {"p(t) = det(t*I - A) = t - 3", "p(t) = det(t·I − A) = t − 3",
       "p(t) = \\det(tI - A) = t - 3"},
      [&](std::string& out, const Notation& n) {
        append_characteristic(out, polynomial({"-3", "1"}), n);
      },
      "characteristic");
}

// True for "-3", "3/4", "12": a number as the console shows it.
bool is_number(const std::string& word) {
  // A leading minus is skipped only if something follows it, so a lone "-" is left for the digit
  // check to refuse.
  std::size_t k = word.size() > 1 && word[0] == '-' ? 1 : 0;
  const std::size_t slash = word.find('/');
  const auto digits = [&](std::size_t from, std::size_t to) {
    // An empty range is not a number, which refuses "3/" and "/4".
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
      if (word[i] < '0' || word[i] > '9') return false;
    return true;
  };
  if (slash == std::string::npos) return digits(k, word.size());
  // A minus in the denominator or a second slash fails the digit check, so "3/-4" and "1/2/3" are
  // not numbers.
  return digits(k, slash) && digits(slash + 1, word.size());
}

// A console matrix display's row: its cells as numbers, or nothing for a
// line that is not one.
std::optional<Row> displayed_row(const std::string& line) {
  std::istringstream words(line);
  Row row;
  for (std::string word; words >> word;) {
    // One word that is not a number disqualifies the whole line, so headings and step lines are
    // never taken for rows.
    if (!is_number(word)) return std::nullopt;
    row.push_back(value_of(word));
  }
  // A blank line gives nothing rather than an empty row, which lets it end a matrix in the replay.
  if (row.empty()) return std::nullopt;
  return row;
}

// Returns a*x + c*y entry by entry. The row y must be at least as long as x. The result is a new
// row, so a caller may assign it to one of the operands.
Row combined(const Rational& a, const Row& x, const Rational& c, const Row& y) {
  Row r;
  for (std::size_t j = 0; j < x.size(); ++j)
    r.push_back(rational_add(rational_mul(a, x[j]), rational_mul(c, y[j])));
  return r;
}

// "S3" as the row it names, from 0.
std::size_t row_of(const std::string& name) { return std::stoul(name.substr(1)) - 1; }

// "-1/3*S2" or "S2": the factor and the row.
std::pair<Rational, std::size_t> term_of(const std::string& word) {
  // A term without a star has the factor 1. "-1/3*S2" gives -1/3 and row 1.
  const std::size_t star = word.find('*');
  if (star == std::string::npos) return {value_of("1"), row_of(word)};
  return {value_of(word.substr(0, star)), row_of(word.substr(star + 1))};
}

// Applies the console's notation of a step ("S2 <- -1/3*S2 + S1", "S1 <->
// S2", "S2 <- S2 : (2/3)", "S3 <- S3 - S1") to the matrix; false for a line
// that reads as none of them.
bool apply_notation(const std::string& text, Matrix& m) {
  // The cases are told apart by the number of words and the signs between them. Rows named in the
  // text must exist in the matrix, as the indices are used unchecked.
  std::istringstream in(text);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  if (w.size() == 3 && w[1] == "<->") {
    std::swap(m.rows[row_of(w[0])], m.rows[row_of(w[2])]);
    return true;
  }
  if (w.size() < 3 || w[1] != "<-") return false;
  const std::size_t i = row_of(w[0]);
  const Rational zero = value_of("0");
  // The division form comes before the general one because its third word is the bare row and its
  // fourth a colon. Parentheses around the divisor are stripped, then the row is multiplied by the
  // reciprocal: for (2/3) by 3/2.
  if (w.size() == 5 && w[3] == ":") {
    std::string f = w[4];
    if (f.front() == '(') f = f.substr(1, f.size() - 2);
    m.rows[i] = combined(rational_div(value_of("1"), value_of(f)), m.rows[i], zero, m.rows[i]);
    return true;
  }
  const auto [a, same] = term_of(w[2]);
  // The first term must be the changed row itself; otherwise the line would describe no step on
  // that row.
  if (same != i) return false;
  if (w.size() == 3) {
    m.rows[i] = combined(a, m.rows[i], zero, m.rows[i]);
    return true;
  }
  if (w.size() != 5 || (w[3] != "+" && w[3] != "-")) return false;
  auto [c, j] = term_of(w[4]);
  // The operator carries the sign, so "S3 <- S3 - 2*S1" is replayed with c = -2.
  if (w[3] == "-") c = rational_negate(c);
  m.rows[i] = combined(a, m.rows[i], c, m.rows[j]);
  return true;
}

// The shapes are compared first, so the entry loop can index both matrices alike.
bool same_matrix(const Matrix& a, const Matrix& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    if (a.rows[i].size() != b.rows[i].size()) return false;
    for (std::size_t j = 0; j < a.rows[i].size(); ++j)
      if (!equal_values(a.rows[i][j], b.rows[i][j])) return false;
  }
  return true;
}

// With --notation and --all-steps, every notation line the console writes,
// applied to the matrix shown before it, gives the matrix shown after it.
TEST(NotationTest, TheConsoleNotationOfEveryStepReplays) {
  const char* const commands[] = {
      "Gauss", "Gauss-Jordan", "matrix invertalas", "egyenletrendszer", "determinans",
      "rang",  "magter",       "sajatertekek"};
  // A fixed seed, so that a failure comes back on the next run with the same standard library.
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> size(1, 5);
  std::uniform_int_distribution<int> entry(-4, 4);
  std::size_t replayed = 0;
  for (int trial = 0; trial < 240; ++trial) {
    const std::string command = commands[trial % 8];
    const bool square =
        command == "matrix invertalas" || command == "determinans" || command == "sajatertekek";
    const int rows = size(random);
    // A system of equations gets one more column for the right-hand sides, so it has at least two.
    const int columns = square ? rows : size(random) + (command == "egyenletrendszer" ? 1 : 0);
    std::string input = command + "\n";
    Matrix typed;
    for (int i = 0; i < rows; ++i) {
      std::string line;
      for (int j = 0; j < columns; ++j) {
        const int e = entry(random);
        // The draws -3, 0 and 3 all become 0, a third of the entries, and 4 becomes 4/3. The
        // matrices thus hold many zeros and some fractions.
        line += (e % 3 == 0 ? std::string("0") : std::to_string(e) + (e == 4 ? "/3" : ""));
        line += j + 1 < columns ? " " : "";
      }
      // There is at least one column and each entry is written as a number, so the line parses as
      // a row and the optional holds a value.
      typed.rows.push_back(*displayed_row(line));
      input += line + "\n";
    }
    input += "end\n";
    std::ostringstream out, dialogue;
    const std::unique_ptr<Report> report = make_report(Format::kText, out, dialogue, true, true);
    std::istringstream in(input);
    run_session(in, *report);

    // The last matrix shown (at first the one typed, which the console does
    // not show again), the notation waiting for the next one, and the
    // matrix being read; the dialogue's example matrix before the prompt is
    // none of them.
    std::istringstream lines(out.str());
    Matrix last = typed, current;
    std::string pending;
    bool prompted = false;
    // Closes the matrix being gathered. If a step is waiting, it is applied to a copy of the
    // previous matrix and compared with the new one. Without a waiting step the new matrix is
    // simply the base for the next. Calls with no rows gathered do nothing, so several other lines
    // in a row do no harm.
    const auto matrix_ended = [&] {
      if (current.rows.empty()) return;
      if (!pending.empty()) {
        Matrix expected = last;
        EXPECT_TRUE(apply_notation(pending, expected)) << input << pending;
        EXPECT_TRUE(same_matrix(expected, current)) << input << pending;
        ++replayed;
        pending.clear();
      }
      last = current;
      current.rows.clear();
    };
    for (std::string line; std::getline(lines, line);) {
      // Everything up to and including the first prompt line is passed over.
      if (!prompted) {
        prompted = line.rfind("add meg", 0) == 0;
        continue;
      }
      // The work over a quadratic field, which this replay's rows cannot
      // hold, comes after every rational eigenvalue.
      const std::string eigenvalue = "sajatertek: ";
      // The value between the label and the comma must read as a number; one with a radical does
      // not and ends the replay. Without a comma find returns npos, and substr then takes the rest
      // of the line.
      if (line.rfind(eigenvalue, 0) == 0 &&
          !displayed_row(line.substr(eigenvalue.size(), line.find(',') - eigenvalue.size())))
        break;
      if (std::optional<Row> row = displayed_row(line)) {
        current.rows.push_back(std::move(*row));
        continue;
      }
      // This has to come before the step line is looked at: the matrix above a step is its
      // starting point, and closing it later would compare it with the step that follows it.
      matrix_ended();
      if (line.rfind("  S", 0) == 0) {
        // A step still waiting here had no matrix after it and would be overwritten unchecked.
        EXPECT_TRUE(pending.empty()) << input << line;
        pending = line.substr(2);
      }
    }
    // The output may stop, or the loop may break, right after a row, with no other line to close
    // the last matrix.
    matrix_ended();
    EXPECT_TRUE(pending.empty()) << input;
  }
  // If the parsers recognised no step lines, every comparison above would be skipped and the test
  // would pass without checking anything. Over 240 sessions this asks for more than four steps
  // each on average.
  EXPECT_GT(replayed, 1000u);
}

}  // namespace
