#include "check/step_check.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "check/row_readings.h"
#include "elimination/engine.h"

namespace {

// Takes the events of a computation that nobody is shown.
class Unshown : public Report {
 public:
  void take(const Event&) override {}
};

const Rational kOne{1, 1, true};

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

// The rows of before that stand in after, in order, where after leaves out
// only zero rows of before: a zero row is kept where after has a zero row
// in its place and enough zero rows are left to leave out. Nothing where
// before has too few zero rows.
std::optional<std::vector<std::size_t>> kept_rows(const Matrix& before, const Matrix& after) {
  const std::size_t rows = before.rows.size();
  std::size_t to_leave = rows - after.rows.size();
  std::size_t zeros_left = 0;
  for (const Row& row : before.rows) zeros_left += is_zero_row(row) ? 1 : 0;
  if (zeros_left < to_leave) return std::nullopt;
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < rows; ++i) {
    if (is_zero_row(before.rows[i])) {
      const std::size_t p = kept.size();
      const bool zero_in_place = p < after.rows.size() && is_zero_row(after.rows[p]);
      const bool must_leave = zeros_left == to_leave;
      --zeros_left;
      if (to_leave > 0 && (must_leave || !zero_in_place)) {
        --to_leave;
        continue;
      }
    }
    kept.push_back(i);
  }
  return kept;
}

// True when the step is certainly invertible without a rank: every changed
// row keeps a non-zero multiple of itself and adds unchanged rows, so the
// step's matrix is triangular after reordering, with a non-zero diagonal.
bool plainly_invertible(const std::vector<RowCheck>& rows) {
  std::vector<std::size_t> changed;
  for (const RowCheck& r : rows) changed.push_back(r.row);
  return std::all_of(rows.begin(), rows.end(), [&](const RowCheck& r) {
    return r.exact && !is_zero(r.exact->a) &&
           std::none_of(r.exact->terms.begin(), r.exact->terms.end(), [&](const RowTerm& t) {
             return std::find(changed.begin(), changed.end(), t.source) != changed.end();
           });
  });
}

// The operations done in order on m, each on the matrix that the one
// before left, as on paper.
Matrix done(Matrix m, const std::vector<TypedOperation>& operations) {
  for (const TypedOperation& op : operations) {
    assert(op.form.row < m.rows.size() && op.other < m.rows.size());
    if (op.exchange) {
      if (op.form.row != op.other) std::swap(m.rows[op.form.row], m.rows[op.other]);
      continue;
    }
    Row row = m.rows[op.form.row];
    scale_row(row, op.form.a);
    for (const RowTerm& t : op.form.terms) add_scaled_row(row, m.rows[t.source], t.c);
    m.rows[op.form.row] = std::move(row);
  }
  return m;
}

// The exchange of two rows of before after which the operations give
// typed: the console brings a pivot up without a line of its own, and its
// next step's notation is written on the rows as they stand after it.
// A row that no operation writes shows the exchange where it moved;
// otherwise both rows are ones that the operations write.
std::optional<std::pair<std::size_t, std::size_t>> unwritten_exchange(
    const Matrix& before, const std::vector<TypedOperation>& operations, const Matrix& typed) {
  const std::size_t n = before.rows.size();
  std::vector<bool> written(n, false);
  for (const TypedOperation& op : operations) {
    written[op.form.row] = true;
    if (op.exchange) written[op.other] = true;
  }
  std::size_t moved = 0;
  while (moved < n && (written[moved] || before.rows[moved] == typed.rows[moved])) ++moved;
  std::vector<std::pair<std::size_t, std::size_t>> candidates;
  std::vector<std::size_t> rows;  // the rows that may take part
  for (std::size_t q = 0; q < n; ++q) {
    if (moved < n ? q != moved && before.rows[q] == typed.rows[moved] : written[q])
      rows.push_back(q);
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (moved < n) {
      candidates.emplace_back(std::min(moved, rows[k]), std::max(moved, rows[k]));
      continue;
    }
    for (std::size_t l = k + 1; l < rows.size(); ++l) candidates.emplace_back(rows[k], rows[l]);
  }
  for (const auto& [p, q] : candidates) {
    if (before.rows[p] == before.rows[q]) continue;
    Matrix exchanged = before;
    std::swap(exchanged.rows[p], exchanged.rows[q]);
    if (done(std::move(exchanged), operations).rows == typed.rows) return std::pair{p, q};
  }
  return std::nullopt;
}

// True when every row that the operation names is a row of m (only the
// assertions ask).
[[maybe_unused]] bool names_rows_of(const Matrix& m, const TypedOperation& op) {
  const std::size_t n = m.rows.size();
  return op.form.row < n && op.other < n &&
         std::all_of(op.form.terms.begin(), op.form.terms.end(),
                     [n](const RowTerm& t) { return t.source < n; });
}

// The form with its rows counted in the whole matrix before the step.
void renumber(RowForm& form, const std::vector<std::size_t>& kept) {
  form.row = kept[form.row];
  for (RowTerm& t : form.terms) t.source = kept[t.source];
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
  const Strategy strategy = route_strategy(Route::kScaled);
  const EliminationRun<Matrix> run{unshown, m, strategy, true};
  eliminate_backward(run, eliminate_forward(run, column_count(m)).pivots);
  return in_lowest_terms(m);
}

std::size_t matrix_rank(Matrix m) {
  Unshown unshown;
  const Strategy strategy = route_strategy(Route::kScaled);
  return eliminate_forward(EliminationRun<Matrix>{unshown, m, strategy, true}, column_count(m))
      .pivots.size();
}

MatrixForm form_of(const Matrix& m) {
  bool reduced = true;
  bool leading_ones = true;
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
    if (!(value == kOne)) leading_ones = false;
    for (std::size_t k = 0; k < m.rows.size() && reduced; ++k) {
      if (k != i && !is_zero(m.rows[k][column])) reduced = false;
    }
  }
  if (!leading_ones) return MatrixForm::kEchelon;
  return reduced ? MatrixForm::kReduced : MatrixForm::kEchelonLeadingOnes;
}

StepCheck check_step(const Matrix& typed_before, const Matrix& typed_after) {
  assert(!typed_before.rows.empty() && is_rectangular(typed_before) && is_rectangular(typed_after));
  const Matrix before = in_lowest_terms(typed_before);
  const Matrix after = in_lowest_terms(typed_after);
  StepCheck check;
  check.row_count = after.rows.size();
  check.column_count = column_count(after);
  check.before_row_count = before.rows.size();
  check.before_column_count = column_count(before);
  std::optional<std::vector<std::size_t>> kept;
  if (check.column_count == check.before_column_count &&
      check.row_count <= check.before_row_count) {
    kept = kept_rows(before, after);
  }
  if (!kept) {
    check.verdict = StepCheck::Verdict::kWrong;
    check.reason = StepCheck::Reason::kShape;
    return check;
  }
  Matrix old;
  for (std::size_t i = 0, k = 0; i < before.rows.size(); ++i) {
    if (k < kept->size() && (*kept)[k] == i) {
      old.rows.push_back(before.rows[i]);
      ++k;
    } else {
      check.dropped.push_back(i);
    }
  }
  if (old.rows == after.rows) {
    if (!check.dropped.empty()) check.verdict = StepCheck::Verdict::kCorrect;
    return check;
  }
  if (auto exchanges = reordering(old, after)) {
    check.verdict = StepCheck::Verdict::kCorrect;
    for (auto& [p, q] : *exchanges) check.exchanges.emplace_back((*kept)[p], (*kept)[q]);
    return check;
  }
  StepRows rows(old, after);
  bool all_read = true;
  bool slip = false;
  for (std::size_t i = 0; i < after.rows.size(); ++i) {
    if (old.rows[i] == after.rows[i]) continue;
    RowCheck row = read_changed_row(rows, after.rows[i], i);
    all_read = all_read && row.exact;
    slip = slip || (row.exact && row.likely);
    check.rows.push_back(std::move(row));
  }
  if (!all_read || !plainly_invertible(check.rows)) {
    const std::size_t rank = rows.space ? rows.space->basis.size() : matrix_rank(old);
    check.singular = matrix_rank(after) < rank;
  }
  for (RowCheck& row : check.rows) {
    if (row.exact) renumber(*row.exact, *kept);
    if (row.likely) renumber(*row.likely, *kept);
  }
  if (!all_read || check.singular) {
    check.verdict = StepCheck::Verdict::kWrong;
    check.reason = all_read ? StepCheck::Reason::kSingular : StepCheck::Reason::kRows;
    return check;
  }
  check.verdict = slip ? StepCheck::Verdict::kLikelyWrong : StepCheck::Verdict::kCorrect;
  return check;
}

StepCheck check_typed_step(const Matrix& before, const std::vector<TypedOperation>& operations,
                           const Matrix& after) {
  assert(!before.rows.empty() && is_rectangular(before) && is_rectangular(after));
  assert(std::all_of(operations.begin(), operations.end(),
                     [&](const TypedOperation& op) { return names_rows_of(before, op); }));
  StepCheck check = check_step(before, after);
  // Operations keep the matrix's shape: a matrix of another one is judged
  // as it stands.
  if (check.reason == StepCheck::Reason::kShape || after.rows.size() != before.rows.size())
    return check;
  check.typed = operations;
  const Matrix start = in_lowest_terms(before);
  const Matrix expected = done(start, operations);
  const Matrix typed = in_lowest_terms(after);
  // The step is judged by the operations: the readings of the matrix typed
  // stay only to say what gives a row that differs from them.
  const std::vector<RowCheck> readings = std::move(check.rows);
  const bool right_anyway = check.verdict == StepCheck::Verdict::kCorrect ||
                            check.verdict == StepCheck::Verdict::kLikelyWrong;
  check.exchanges.clear();
  check.rows.clear();
  check.dropped.clear();
  check.typed_match = expected.rows == typed.rows;
  if (!check.typed_match) {
    if (const auto exchange = unwritten_exchange(start, operations, typed)) {
      check.exchanges.push_back(*exchange);
      check.typed_match = true;
    }
  }
  if (check.typed_match) {
    check.verdict = check.singular ? StepCheck::Verdict::kWrong : StepCheck::Verdict::kCorrect;
    check.reason = check.singular ? StepCheck::Reason::kSingular : StepCheck::Reason::kNone;
    return check;
  }
  for (std::size_t i = 0; i < typed.rows.size(); ++i) {
    if (expected.rows[i] == typed.rows[i]) continue;
    RowCheck row;
    row.row = i;
    for (std::size_t k = 0; k < typed.rows[i].size(); ++k) {
      if (!(expected.rows[i][k] == typed.rows[i][k]))
        row.entries.push_back({k, typed.rows[i][k], expected.rows[i][k]});
    }
    const auto read = std::find_if(readings.begin(), readings.end(),
                                   [i](const RowCheck& r) { return r.row == i; });
    if (right_anyway && read != readings.end()) row.exact = read->exact;
    check.rows.push_back(std::move(row));
  }
  check.verdict = StepCheck::Verdict::kWrong;
  check.reason = StepCheck::Reason::kRows;
  return check;
}
