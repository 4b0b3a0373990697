// The step check on chains written as students write them: a Gauss-Jordan
// elimination by hand, each step one of the kinds students make (the
// table below), every step checked as written and again with one entry
// slipped. What a checker must never do is call correct work wrong.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "check/step_check.h"
#include "test_util.h"
#include "words/check_words.h"

namespace {

Rational q(std::int64_t n, std::int64_t d = 1) { return normalize(Integer(n), Integer(d)); }

bool zero_row(const Row& row) {
  for (const Rational& r : row) {
    if (!is_zero(r)) return false;
  }
  return true;
}

// a * row + c * other.
Row combined(const Rational& a, const Row& row, const Rational& c, const Row& other) {
  Row out(row.size());
  for (std::size_t k = 0; k < row.size(); ++k)
    out[k] = rational_add(rational_mul(a, row[k]), rational_mul(c, other[k]));
  return out;
}

Row scaled(const Row& row, const Rational& a) { return combined(a, row, q(0), row); }

// The greatest common divisor of a row of whole numbers; 0 for another.
std::int64_t content(const Row& row) {
  Integer g = 0;
  for (const Rational& r : row) {
    if (!(r.denominator == 1)) return 0;
    g = gcd(g, r.numerator);
  }
  return to_word(g).value_or(0);
}

// The state of a chain: the matrix and the pivot being worked on.
struct Chain {
  Matrix m;
  std::size_t row = 0;
  std::size_t column = 0;
};

// A step as a student wrote it: the matrix after it and the rows it
// changed (rows of the matrix after it).
struct Written {
  Matrix after;
  std::vector<std::size_t> changed;
};

// The rows below or above the pivot that still have an entry in its column.
std::vector<std::size_t> rows_to_clear(const Chain& s) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < s.m.rows.size(); ++i) {
    if (i != s.row && !is_zero(s.m.rows[i][s.column])) rows.push_back(i);
  }
  return rows;
}

using Kind = std::function<std::optional<Written>(std::mt19937&, const Chain&)>;

// S_i <- S_i - (e/p) * S_pivot: the textbook step, fractions and all.
std::optional<Written> fraction_elimination(std::mt19937& random, const Chain& s) {
  const auto rows = rows_to_clear(s);
  if (rows.empty()) return std::nullopt;
  const std::size_t i = rows[random() % rows.size()];
  const Row& pivot = s.m.rows[s.row];
  Written w{s.m, {i}};
  w.after.rows[i] =
      combined(q(1), s.m.rows[i],
               rational_negate(rational_div(s.m.rows[i][s.column], pivot[s.column])), pivot);
  return w;
}

// True when the row is all whole numbers: the integer steps are made on
// such rows only.
bool whole_row(const Row& row) {
  for (const Rational& r : row) {
    if (!(r.denominator == 1)) return false;
  }
  return true;
}

// S_i <- p * S_i - e * S_pivot: no fraction enters.
std::optional<Written> integer_step(std::mt19937& random, const Chain& s) {
  const auto rows = rows_to_clear(s);
  if (rows.empty()) return std::nullopt;
  const std::size_t i = rows[random() % rows.size()];
  if (!whole_row(s.m.rows[i]) || !whole_row(s.m.rows[s.row]))
    return fraction_elimination(random, s);
  Rational p = s.m.rows[s.row][s.column];
  Rational e = s.m.rows[i][s.column];
  if (sign(p.numerator) < 0) {
    p = rational_negate(p);
    e = rational_negate(e);
  }
  Written w{s.m, {i}};
  w.after.rows[i] = combined(p, s.m.rows[i], rational_negate(e), s.m.rows[s.row]);
  return w;
}

// The whole column cleared at once, by fractions or by whole numbers.
std::optional<Written> whole_column(std::mt19937& random, const Chain& s) {
  const auto rows = rows_to_clear(s);
  if (rows.size() < 2) return std::nullopt;
  bool whole = random() % 2 == 0;
  for (const Row& row : s.m.rows) whole = whole && whole_row(row);
  Written w{s.m, rows};
  const Row& pivot = s.m.rows[s.row];
  for (const std::size_t i : rows) {
    const Rational& e = s.m.rows[i][s.column];
    const Rational& p = pivot[s.column];
    w.after.rows[i] = whole
                          ? combined(p, s.m.rows[i], rational_negate(e), pivot)
                          : combined(q(1), s.m.rows[i], rational_negate(rational_div(e, p)), pivot);
  }
  return w;
}

// The pivot row divided by its pivot: a leading one.
std::optional<Written> leading_one(std::mt19937&, const Chain& s) {
  const Rational& p = s.m.rows[s.row][s.column];
  if (is_exactly_one(p)) return std::nullopt;
  Written w{s.m, {s.row}};
  w.after.rows[s.row] = scaled(s.m.rows[s.row], reciprocal(p));
  return w;
}

// A row divided by the common divisor of its entries.
std::optional<Written> divided_by_content(std::mt19937& random, const Chain& s) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < s.m.rows.size(); ++i) {
    if (content(s.m.rows[i]) > 1) rows.push_back(i);
  }
  if (rows.empty()) return std::nullopt;
  const std::size_t i = rows[random() % rows.size()];
  Written w{s.m, {i}};
  w.after.rows[i] = scaled(s.m.rows[i], q(1, content(s.m.rows[i])));
  return w;
}

// Two operations on one row in one step: the elimination, then the row
// divided by its content or made to lead with 1.
std::optional<Written> eliminated_and_divided(std::mt19937& random, const Chain& s) {
  const auto rows = rows_to_clear(s);
  if (rows.empty()) return std::nullopt;
  const std::size_t i = rows[random() % rows.size()];
  const Row& pivot = s.m.rows[s.row];
  const Rational& p = pivot[s.column];
  const Rational& e = s.m.rows[i][s.column];
  Row row = whole_row(pivot) && whole_row(s.m.rows[i])
                ? combined(p, s.m.rows[i], rational_negate(e), pivot)
                : combined(q(1), s.m.rows[i], rational_negate(rational_div(e, p)), pivot);
  if (zero_row(row)) return std::nullopt;
  const std::int64_t g = content(row);
  Rational by;
  if (g > 1 && random() % 2 == 0) {
    by = q(1, g);
  } else {
    std::size_t k = 0;
    while (is_zero(row[k])) ++k;
    by = reciprocal(row[k]);
  }
  if (is_exactly_one(by)) return std::nullopt;
  Written w{s.m, {i}};
  w.after.rows[i] = scaled(row, by);
  return w;
}

// Two eliminations on one row written as one, as in back substitution:
// S_i - c1 * S_j - c2 * S_k, the shares chosen to clear two entries.
std::optional<Written> two_eliminations(std::mt19937& random, const Chain& s) {
  const std::size_t rows = s.m.rows.size();
  const std::size_t columns = column_count(s.m);
  if (rows < 3 || columns < 3) return std::nullopt;
  const std::size_t i = random() % rows;
  const std::size_t j = (i + 1 + random() % (rows - 1)) % rows;
  std::size_t k = (i + 1 + random() % (rows - 1)) % rows;
  if (k == j) return std::nullopt;
  const Row& u = s.m.rows[i];
  const Row& v = s.m.rows[j];
  const Row& x = s.m.rows[k];
  for (std::size_t p = 0; p < columns; ++p) {
    for (std::size_t r = p + 1; r < columns; ++r) {
      if (is_zero(u[p]) || is_zero(u[r])) continue;
      const Rational det = rational_sub(rational_mul(v[p], x[r]), rational_mul(v[r], x[p]));
      if (is_zero(det)) continue;
      // c1 * v + c2 * x = -u in columns p and r.
      const Rational c1 = rational_div(rational_sub(rational_mul(rational_negate(u[p]), x[r]),
                                                    rational_mul(rational_negate(u[r]), x[p])),
                                       det);
      const Rational c2 = rational_div(rational_sub(rational_mul(v[p], rational_negate(u[r])),
                                                    rational_mul(v[r], rational_negate(u[p]))),
                                       det);
      if (is_zero(c1) || is_zero(c2)) continue;
      Written w{s.m, {i}};
      w.after.rows[i] = combined(q(1), combined(q(1), u, c1, v), c2, x);
      return w;
    }
  }
  return std::nullopt;
}

// One row with two others, small whole shares that clear an entry, as in
// S3 <- S3 - S1 - S2.
std::optional<Written> row_with_two_others(std::mt19937& random, const Chain& s) {
  const std::size_t rows = s.m.rows.size();
  if (rows < 3) return std::nullopt;
  const std::size_t i = random() % rows;
  const std::size_t j = (i + 1 + random() % (rows - 1)) % rows;
  const std::size_t k = (i + 1 + random() % (rows - 1)) % rows;
  if (k == j) return std::nullopt;
  const int shares[] = {1, -1, 2, -2};
  std::vector<Row> clearing;
  for (const int c1 : shares) {
    for (const int c2 : shares) {
      const Row row =
          combined(q(1), combined(q(1), s.m.rows[i], q(c1), s.m.rows[j]), q(c2), s.m.rows[k]);
      for (std::size_t p = 0; p < row.size(); ++p) {
        if (is_zero(row[p]) && !is_zero(s.m.rows[i][p]) && !is_zero(s.m.rows[j][p]) &&
            !is_zero(s.m.rows[k][p])) {
          clearing.push_back(row);
          break;
        }
      }
    }
  }
  if (clearing.empty()) return std::nullopt;
  Written w{s.m, {i}};
  w.after.rows[i] = clearing[random() % clearing.size()];
  return w;
}

// The pivot row exchanged with a lower one.
std::optional<Written> exchanged(std::mt19937& random, const Chain& s) {
  if (s.row + 1 >= s.m.rows.size()) return std::nullopt;
  std::uniform_int_distribution<std::size_t> pick(s.row + 1, s.m.rows.size() - 1);
  const std::size_t i = pick(random);
  if (s.m.rows[i] == s.m.rows[s.row]) return std::nullopt;
  Written w{s.m, {}};
  std::swap(w.after.rows[i], w.after.rows[s.row]);
  return w;
}

// A zero row left out, and with it an elimination where there is one to do.
std::optional<Written> zero_row_left_out(std::mt19937& random, const Chain& s) {
  std::size_t z = 0;
  while (z < s.m.rows.size() && !zero_row(s.m.rows[z])) ++z;
  if (z == s.m.rows.size() || s.m.rows.size() < 2) return std::nullopt;
  Written w{s.m, {}};
  const auto rows = rows_to_clear(s);
  if (!rows.empty() && random() % 2 == 0) {
    const std::size_t i = rows.front();
    const Row& pivot = s.m.rows[s.row];
    w.after.rows[i] =
        combined(q(1), s.m.rows[i],
                 rational_negate(rational_div(s.m.rows[i][s.column], pivot[s.column])), pivot);
    w.changed.push_back(i < z ? i : i - 1);
  }
  w.after.rows.erase(w.after.rows.begin() + static_cast<std::ptrdiff_t>(z));
  return w;
}

struct KindCase {
  const char* name;
  Kind make;
};

const KindCase kKinds[] = {
    {"single operation with fractions", fraction_elimination},
    {"integer step S3 <- 2*S3 - 3*S1", integer_step},
    {"whole column at once", whole_column},
    {"leading one", leading_one},
    {"row divided by its content", divided_by_content},
    {"two operations on one row", eliminated_and_divided},
    {"two eliminations on one row", two_eliminations},
    {"one row with two others", row_with_two_others},
    {"exchange", exchanged},
    {"zero row left out", zero_row_left_out},
};

// Moves the pivot on where its column is cleared; false at the end.
bool advance(Chain& s) {
  const std::size_t rows = s.m.rows.size();
  const std::size_t columns = column_count(s.m);
  while (s.row < rows && s.column < columns) {
    if (s.row >= s.m.rows.size()) return false;
    if (is_zero(s.m.rows[s.row][s.column])) {
      std::size_t below = s.row + 1;
      while (below < s.m.rows.size() && is_zero(s.m.rows[below][s.column])) ++below;
      if (below == s.m.rows.size()) {
        ++s.column;
        continue;
      }
      return true;  // an exchange is due
    }
    if (!rows_to_clear(s).empty()) return true;
    ++s.row;
    ++s.column;
  }
  return false;
}

struct Checked {
  const char* kind;
  Matrix before;
  Written written;
};

// The steps of chains on random integer matrices of the given shapes.
std::vector<Checked> corpus(std::mt19937& random, std::size_t chains, std::size_t rows_to,
                            std::size_t columns_from, std::size_t columns_to) {
  std::vector<Checked> steps;
  std::uniform_int_distribution<int> entry(-6, 6);
  std::uniform_int_distribution<std::size_t> rows(2, rows_to);
  std::uniform_int_distribution<std::size_t> columns(columns_from, columns_to);
  for (std::size_t n = 0; n < chains; ++n) {
    Chain s;
    s.m.rows.assign(rows(random), Row(columns(random)));
    for (Row& row : s.m.rows) {
      for (Rational& r : row) r = q(entry(random));
    }
    // Now and then a zero row, as eliminations leave them.
    if (random() % 4 == 0) s.m.rows.back().assign(s.m.rows.back().size(), q(0));
    for (int step = 0; step < 12 && advance(s); ++step) {
      const KindCase& kind = kKinds[random() % std::size(kKinds)];
      std::optional<Written> w =
          is_zero(s.m.rows[s.row][s.column]) ? exchanged(random, s) : kind.make(random, s);
      if (!w || w->after.rows == s.m.rows) continue;
      steps.push_back({kind.name, s.m, *w});
      s.m = w->after;
      if (s.m.rows.size() < steps.back().before.rows.size()) s.row = s.column = 0;
    }
  }
  return steps;
}

std::string shown(const Checked& c, const Matrix& after) {
  std::string text = std::string(c.kind) + display(c.before) + display(after);
  const StepCheck check = check_step(c.before, after);
  text += step_verdict_line(1, check.verdict);
  for (const std::string& line : check_lines(check)) text += '\n' + line;
  return text;
}

// A slip of the kind students make: a sign lost, one or two off.
Rational slipped(std::mt19937& random, const Rational& right) {
  switch (random() % 5) {
    case 0:
      if (!is_zero(right)) return rational_negate(right);
      [[fallthrough]];
    case 1:
      return rational_add(right, q(1));
    case 2:
      return rational_sub(right, q(1));
    case 3:
      return rational_add(right, q(2));
    default:
      return rational_sub(right, q(2));
  }
}

struct Figures {
  std::size_t correct = 0;
  std::size_t correct_called_wrong = 0;
  std::size_t correct_called_likely_wrong = 0;
  std::size_t slips = 0;
  std::size_t slips_found = 0;  // at their row and entry, with the right value
  std::size_t slips_flagged = 0;
};

Figures measure(const std::vector<Checked>& steps, std::mt19937& random, bool show_false_alarms,
                bool show_misses) {
  Figures f;
  for (const Checked& c : steps) {
    const StepCheck check = check_step(c.before, c.written.after);
    ++f.correct;
    if (check.verdict == StepCheck::Verdict::kWrong) {
      ++f.correct_called_wrong;
      ADD_FAILURE() << "a correct step called wrong: " << shown(c, c.written.after);
    }
    if (check.verdict == StepCheck::Verdict::kLikelyWrong) {
      ++f.correct_called_likely_wrong;
      if (show_false_alarms) std::cout << "likely wrong: " << shown(c, c.written.after) << '\n';
    }
    // A slip is an arithmetic error in an entry that the step computed: one
    // that changed, and not the 0 that the step made, which is what the
    // student aimed at.
    Matrix after = in_lowest_terms(c.written.after);
    std::vector<std::pair<std::size_t, std::size_t>> computed;
    for (const std::size_t row : c.written.changed) {
      const Row* old = row < c.before.rows.size() ? &c.before.rows[row] : nullptr;
      for (std::size_t k = 0; k < after.rows[row].size(); ++k) {
        const Rational& value = after.rows[row][k];
        if (!is_zero(value) && old && !(rational_sub(value, (*old)[k]) == q(0)))
          computed.emplace_back(row, k);
      }
    }
    if (computed.empty()) continue;
    const auto [row, column] = computed[random() % computed.size()];
    const Rational right = after.rows[row][column];
    after.rows[row][column] = slipped(random, right);
    // A slip back to the entry as it was is no arithmetic error; and where
    // the row has no other number, the slipped row is the right one
    // scaled, a correct step of two operations that no checker may call
    // wrong.
    if (row < c.before.rows.size() && after.rows[row][column] == c.before.rows[row][column])
      continue;
    std::size_t numbers = 0;
    for (const Rational& r : c.written.after.rows[row]) numbers += is_zero(r) ? 0 : 1;
    if (numbers == 1) continue;
    const StepCheck slip = check_step(c.before, after);
    ++f.slips;
    bool found = false;
    const bool flagged = slip.verdict == StepCheck::Verdict::kWrong ||
                         slip.verdict == StepCheck::Verdict::kLikelyWrong;
    for (const RowCheck& r : slip.rows) {
      found = found || (flagged && r.row == row && r.likely && r.entries.size() == 1 &&
                        r.entries[0].column == column && r.entries[0].expected == right);
    }
    f.slips_flagged += flagged ? 1 : 0;
    f.slips_found += found ? 1 : 0;
    if (!found && show_misses)
      std::cout << "missed (row " << row + 1 << ", entry " << column + 1 << "): " << shown(c, after)
                << '\n';
  }
  return f;
}

double percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

TEST(StepCheckCorpusTest, CorrectStepsAreNeverWrongAndSlipsAreFound) {
  std::mt19937 random(20261217);
  // Three to five columns on two to four rows; two columns on two rows, the
  // commonest exercise (a 2 x 2 inverse or determinant by hand).
  const std::vector<Checked> wide = corpus(random, 400, 4, 3, 5);
  const std::vector<Checked> narrow = corpus(random, 800, 2, 2, 2);
  // Set to see what the figures count.
  const bool show = std::getenv("MATCALC_SHOW_FALSE_ALARMS") != nullptr;
  const bool misses = std::getenv("MATCALC_SHOW_MISSED_SLIPS") != nullptr;
  const Figures w = measure(wide, random, show, misses);
  const Figures n = measure(narrow, random, show, misses);
  const std::size_t correct = w.correct + n.correct;
  const std::size_t slips = w.slips + n.slips;
  std::cout << "corpus: " << correct << " correct steps, "
            << w.correct_called_wrong + n.correct_called_wrong << " called wrong, "
            << w.correct_called_likely_wrong + n.correct_called_likely_wrong << " probably wrong ("
            << percent(w.correct_called_likely_wrong + n.correct_called_likely_wrong, correct)
            << "%); " << slips << " slips, " << percent(w.slips_found + n.slips_found, slips)
            << "% found at their entry; two columns: " << n.slips << " slips, "
            << percent(n.slips_flagged, n.slips) << "% flagged\n";
  EXPECT_GT(correct, 1000u);
  EXPECT_EQ(w.correct_called_wrong + n.correct_called_wrong, 0u);
  EXPECT_LE(percent(w.correct_called_likely_wrong + n.correct_called_likely_wrong, correct), 3.0);
  EXPECT_GE(percent(w.slips_found + n.slips_found, slips), 93.0);
  EXPECT_GE(percent(n.slips_flagged, n.slips), 60.0);
}

}  // namespace
