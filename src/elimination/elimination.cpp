#include <cassert>
#include <utility>

#include "elimination/steps.h"
#include "matrix/matrix.h"
#include "report/report.h"

void Matrix::forward_eliminate(Report& report, std::size_t pivot_index, bool& singular,
                               bool console) {
  assert(is_rectangular(*this));
  const std::size_t d = pivot_index;
  if (d >= rows.size() || d >= column_count(*this) || singular) return;
  if (!is_zero(rows[d][d])) {
    scale_to_unit_pivot(report, *this, d, d, console);
    for (std::size_t i = d + 1; i < rows.size(); ++i) clear_entry(report, *this, i, d, d, console);
    return forward_eliminate(report, d + 1, singular, console);
  }
  singular = true;
  for (std::size_t k = d + 1; k < rows.size(); ++k) {
    if (is_zero(rows[k][d])) continue;
    singular = false;
    std::swap(rows[d], rows[k]);
    // The console does this exchange without a word; the other views show it.
    report.exchange(d, k, *this, false);
    forward_eliminate(report, d, singular, console);
    // Each pending exchange repeats the message of a failure further down.
    if (singular) report.message(Message::kSingular);
    return;
  }
  report.message(Message::kSingular);
}

void Matrix::backward_eliminate(Report& report, std::size_t pivot_index, bool& singular,
                                bool console) {
  assert(is_rectangular(*this));
  assert(pivot_index < rows.size() && pivot_index < column_count(*this));
  const std::size_t j = pivot_index;
  if (!is_zero(rows[j][j])) {
    scale_to_unit_pivot(report, *this, j, j, console);
    if (j == 0) return;
    for (std::size_t r = j; r-- > 0;) clear_entry(report, *this, r, j, j, console);
    if (!singular) backward_eliminate(report, j - 1, singular, console);
    return;
  }
  singular = true;
  for (std::size_t k = j; k-- > 0;) {
    if (is_zero(rows[k][j])) continue;
    // No exchange here: the rows from k up are treated first, then the run
    // goes on from the row above j, leaving column j itself uncleared.
    singular = false;
    backward_eliminate(report, k, singular, console);
    if (singular) return report.message(Message::kSingular);
    return backward_eliminate(report, j - 1, singular, console);
  }
  report.message(Message::kSingular);
}
