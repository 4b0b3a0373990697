#include "elimination/step_check.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "elimination/echelon.h"

namespace {

// Takes the events of a computation that nobody is shown.
class Unshown : public Report {
 public:
  void take(const Event&) override {}
};

const Rational kZero{0, 1, true};
const Rational kOne{1, 1, true};

bool is_zero_row(const Row& row) {
  return std::all_of(row.begin(), row.end(), [](const Rational& r) { return is_zero(r); });
}

Integer magnitude(const Integer& x) { return sign(x) < 0 ? -x : x; }

// Compares two coefficients by the keys of preference: the denominator,
// then the absolute numerator, then positive first. Negative where x is
// preferred, 0 where they tie.
int compare_coefficients(const Rational& x, const Rational& y) {
  if (const int d = sign(x.denominator - y.denominator)) return d;
  if (const int n = sign(magnitude(x.numerator) - magnitude(y.numerator))) return n;
  return (sign(x.numerator) > 0 ? 0 : 1) - (sign(y.numerator) > 0 ? 0 : 1);
}

// The preference among forms of a row: a scaling; a = 1; c by its
// coefficient keys; the lowest source row; a by its coefficient keys.
bool preferred(const RowForm& x, const RowForm& y) {
  const bool x_scaling = is_zero(x.c);
  const bool y_scaling = is_zero(y.c);
  if (x_scaling != y_scaling) return x_scaling;
  const bool x_one = x.a == kOne;
  const bool y_one = y.a == kOne;
  if (x_one != y_one) return x_one;
  if (const int c = compare_coefficients(x.c, y.c)) return c < 0;
  if (x.source != y.source) return x.source < y.source;
  return compare_coefficients(x.a, y.a) < 0;
}

// a * u[k] + c * v[k].
Rational combined(const Rational& a, const Row& u, const Rational& c, const Row& v, std::size_t k) {
  if (is_zero(c)) return rational_mul(a, u[k]);
  return rational_add(rational_mul(a, u[k]), rational_mul(c, v[k]));
}

// True when a * u + c * v is w in every entry; stops at the first that
// differs.
bool gives(const Rational& a, const Row& u, const Rational& c, const Row& v, const Row& w) {
  for (std::size_t k = 0; k < w.size(); ++k) {
    if (!(combined(a, u, c, v, k) == w[k])) return false;
  }
  return true;
}

// The number of entries in which a * u + c * v is w.
std::size_t agreements(const Rational& a, const Row& u, const Rational& c, const Row& v,
                       const Row& w) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < w.size(); ++k) n += combined(a, u, c, v, k) == w[k] ? 1 : 0;
  return n;
}

// The (a, c) with a * u + c * v = w in columns p and q, by Cramer's rule;
// nothing where u and v are dependent there.
std::optional<std::pair<Rational, Rational>> solve_columns(const Row& u, const Row& v, const Row& w,
                                                           std::size_t p, std::size_t q) {
  const Rational det = rational_sub(rational_mul(u[p], v[q]), rational_mul(u[q], v[p]));
  if (is_zero(det)) return std::nullopt;
  return std::pair{
      rational_div(rational_sub(rational_mul(w[p], v[q]), rational_mul(w[q], v[p])), det),
      rational_div(rational_sub(rational_mul(u[p], w[q]), rational_mul(u[q], w[p])), det)};
}

// The preferred form that gives w, the row i of the matrix after the step,
// exactly from the rows of before; nothing where none does.
std::optional<RowForm> exact_form(const Matrix& before, const Row& w, std::size_t i) {
  const Row& u = before.rows[i];
  const std::size_t columns = w.size();
  std::optional<RowForm> best;
  const auto consider = [&](RowForm form) {
    if (!best || preferred(form, *best)) best = std::move(form);
  };
  // A scaling: w = a u with a != 0.
  for (std::size_t p = 0; p < columns; ++p) {
    if (is_zero(u[p])) continue;
    const Rational a = rational_div(w[p], u[p]);
    if (!is_zero(a) && gives(a, u, kZero, u, w)) return RowForm{i, a, kZero, i};
    break;
  }
  for (std::size_t j = 0; j < before.rows.size(); ++j) {
    if (j == i) continue;
    const Row& v = before.rows[j];
    // Two columns where u and v are independent fix a and c.
    std::size_t p = 0;
    while (p < columns && is_zero(u[p]) && is_zero(v[p])) ++p;
    if (p == columns) continue;  // both rows are zero: no form with them
    std::optional<std::pair<Rational, Rational>> solution;
    for (std::size_t q = p + 1; q < columns && !solution; ++q)
      solution = solve_columns(u, v, w, p, q);
    if (!solution) {
      // u and v lie on one line: of the forms that give w, the one with
      // a = 1 is preferred.
      std::size_t k = 0;
      while (k < columns && is_zero(v[k])) ++k;
      if (k == columns) continue;
      solution.emplace(kOne, rational_div(rational_sub(w[k], u[k]), v[k]));
    }
    const auto& [a, c] = *solution;
    if (is_zero(c)) continue;  // a scaling, which was tried first
    if (gives(a, u, c, v, w)) consider(RowForm{i, a, c, j});
  }
  return best;
}

// The operation on row i of before that agrees with w in the most entries,
// preferred first among equals, and the number of entries; nothing where no
// operation agrees in one.
std::optional<std::pair<RowForm, std::size_t>> likely_form(const Matrix& before, const Row& w,
                                                           std::size_t i) {
  const Row& u = before.rows[i];
  const std::size_t columns = w.size();
  std::optional<std::pair<RowForm, std::size_t>> best;
  const auto consider = [&](const Rational& a, const Rational& c, std::size_t j) {
    if (is_zero(a) && is_zero(c)) return;
    RowForm form{i, a, c, is_zero(c) ? i : j};
    const std::size_t n = agreements(a, u, c, before.rows[form.source], w);
    if (!best || n > best->second || (n == best->second && preferred(form, best->first)))
      best.emplace(std::move(form), n);
  };
  for (std::size_t p = 0; p < columns; ++p) {
    if (!is_zero(u[p])) consider(rational_div(w[p], u[p]), kZero, i);
  }
  // Two entries fix an operation with another row. A wide matrix tries the
  // pairs of nearby columns only: a slip leaves most entries right, so the
  // operation meant agrees with two neighbours somewhere.
  constexpr std::size_t kAllPairs = 40;
  for (std::size_t j = 0; j < before.rows.size(); ++j) {
    if (j == i) continue;
    const Row& v = before.rows[j];
    for (std::size_t p = 0; p < columns; ++p) {
      if (!is_zero(v[p])) consider(kOne, rational_div(rational_sub(w[p], u[p]), v[p]), j);
      const std::size_t last = columns <= kAllPairs ? columns : std::min(columns, p + 3);
      for (std::size_t q = p + 1; q < last; ++q) {
        if (const auto solution = solve_columns(u, v, w, p, q))
          consider(solution->first, solution->second, j);
      }
    }
  }
  return best;
}

RowCheck check_row(const Matrix& before, const Row& w, std::size_t i) {
  RowCheck check;
  check.row = i;
  if (std::optional<RowForm> form = exact_form(before, w, i)) {
    check.allowed = true;
    check.form = std::move(*form);
    return check;
  }
  const auto likely = likely_form(before, w, i);
  if (!likely || likely->second < 2 || 2 * likely->second < w.size()) return check;
  check.likely = true;
  check.form = likely->first;
  const RowForm& f = check.form;
  for (std::size_t k = 0; k < w.size(); ++k) {
    Rational expected = combined(f.a, before.rows[i], f.c, before.rows[f.source], k);
    if (!(expected == w[k])) check.entries.push_back({k, w[k], std::move(expected)});
  }
  return check;
}

// The exchanges, in order, that turn before's rows into after's, where
// after only reorders them.
std::optional<std::vector<std::pair<std::size_t, std::size_t>>> reordering(const Matrix& before,
                                                                           const Matrix& after) {
  std::vector<const Row*> rows;
  for (const Row& row : before.rows) rows.push_back(&row);
  std::vector<std::pair<std::size_t, std::size_t>> exchanges;
  for (std::size_t p = 0; p < rows.size(); ++p) {
    if (*rows[p] == after.rows[p]) continue;
    std::size_t q = p + 1;
    while (q < rows.size() && !(*rows[q] == after.rows[p])) ++q;
    if (q == rows.size()) return std::nullopt;
    std::swap(rows[p], rows[q]);
    exchanges.emplace_back(p, q);
  }
  return exchanges;
}

// The zero rows of before that after leaves out, where it leaves out only
// zero rows and keeps every other row as it was.
std::optional<std::vector<std::size_t>> dropped_zero_rows(const Matrix& before,
                                                          const Matrix& after) {
  std::vector<std::size_t> dropped;
  std::size_t k = 0;
  for (std::size_t i = 0; i < before.rows.size(); ++i) {
    if (k < after.rows.size() && before.rows[i] == after.rows[k]) {
      ++k;
    } else if (is_zero_row(before.rows[i])) {
      dropped.push_back(i);
    } else {
      return std::nullopt;
    }
  }
  if (k != after.rows.size()) return std::nullopt;
  return dropped;
}

// True when the step is certainly invertible without a rank: every changed
// row keeps a non-zero multiple of itself and adds an unchanged row, so the
// step's matrix is triangular after reordering, with a non-zero diagonal.
bool plainly_invertible(const std::vector<RowCheck>& rows) {
  std::vector<std::size_t> changed;
  for (const RowCheck& r : rows) changed.push_back(r.row);
  return std::all_of(rows.begin(), rows.end(), [&](const RowCheck& r) {
    return !is_zero(r.form.a) && (is_zero(r.form.c) || std::find(changed.begin(), changed.end(),
                                                                 r.form.source) == changed.end());
  });
}

}  // namespace

Matrix in_lowest_terms(const Matrix& m) {
  Matrix out = m;
  for (Row& row : out.rows) {
    for (Rational& r : row) {
      if (!r.lowest_terms) r = normalize(r.numerator, r.denominator);
    }
  }
  return out;
}

Matrix reduced_row_echelon(Matrix m) {
  Unshown unshown;
  const std::vector<std::size_t> pivots = eliminate_to_echelon(unshown, m, column_count(m));
  eliminate_echelon_backward(unshown, m, pivots);
  return in_lowest_terms(m);
}

std::size_t matrix_rank(Matrix m) {
  Unshown unshown;
  return eliminate_to_echelon(unshown, m, column_count(m)).size();
}

MatrixForm form_of(const Matrix& m) {
  bool reduced = true;
  std::size_t previous = 0;  // the column after the leading entry above
  bool zero_seen = false;
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    const Row& row = m.rows[i];
    const auto lead =
        std::find_if(row.begin(), row.end(), [](const Rational& r) { return !is_zero(r); });
    if (lead == row.end()) {
      zero_seen = true;
      continue;
    }
    const auto column = static_cast<std::size_t>(lead - row.begin());
    if (zero_seen || (i > 0 && column < previous)) return MatrixForm::kNone;
    previous = column + 1;
    const Rational value = normalize(lead->numerator, lead->denominator);
    if (!(value == kOne)) reduced = false;
    for (std::size_t k = 0; k < m.rows.size() && reduced; ++k) {
      if (k != i && !is_zero(m.rows[k][column])) reduced = false;
    }
  }
  return reduced ? MatrixForm::kReduced : MatrixForm::kEchelon;
}

StepCheck check_step(const Matrix& typed_before, const Matrix& typed_after) {
  assert(!typed_before.rows.empty());
  const Matrix before = in_lowest_terms(typed_before);
  const Matrix after = in_lowest_terms(typed_after);
  StepCheck check;
  check.row_count = after.rows.size();
  check.column_count = column_count(after);
  check.before_row_count = before.rows.size();
  check.before_column_count = column_count(before);
  if (check.column_count != check.before_column_count || check.row_count > check.before_row_count) {
    check.verdict = StepCheck::Verdict::kWrong;
    check.reason = StepCheck::Reason::kShape;
    return check;
  }
  if (check.row_count < check.before_row_count) {
    std::optional<std::vector<std::size_t>> dropped = dropped_zero_rows(before, after);
    if (!dropped) {
      check.verdict = StepCheck::Verdict::kWrong;
      check.reason = StepCheck::Reason::kShape;
      return check;
    }
    check.verdict = StepCheck::Verdict::kCorrect;
    check.dropped = std::move(*dropped);
    return check;
  }
  if (before.rows == after.rows) return check;
  if (auto exchanges = reordering(before, after)) {
    check.verdict = StepCheck::Verdict::kCorrect;
    check.exchanges = std::move(*exchanges);
    return check;
  }
  bool all_allowed = true;
  for (std::size_t i = 0; i < after.rows.size(); ++i) {
    if (before.rows[i] == after.rows[i]) continue;
    check.rows.push_back(check_row(before, after.rows[i], i));
    all_allowed = all_allowed && check.rows.back().allowed;
  }
  if (!all_allowed) {
    check.verdict = StepCheck::Verdict::kWrong;
    check.reason = StepCheck::Reason::kRows;
    return check;
  }
  if (!plainly_invertible(check.rows) && matrix_rank(before) != matrix_rank(after)) {
    check.verdict = StepCheck::Verdict::kWrong;
    check.reason = StepCheck::Reason::kSingular;
    return check;
  }
  check.verdict = StepCheck::Verdict::kCorrect;
  return check;
}
