#include "elimination/elimination.h"

#include <cassert>
#include <utility>

#include "elimination/steps.h"

void forward_eliminate(Report& report, Matrix& m, std::size_t pivot_index, bool& singular,
                       bool console) {
  assert(is_rectangular(m));
  std::vector<Row>& rows = m.rows;
  const std::size_t d = pivot_index;
  if (d >= rows.size() || d >= column_count(m) || singular) return;
  if (!is_zero(rows[d][d])) {
    scale_to_unit_pivot(report, m, d, d, console);
    for (std::size_t i = d + 1; i < rows.size(); ++i) clear_entry(report, m, i, d, d, console);
    return forward_eliminate(report, m, d + 1, singular, console);
  }
  singular = true;
  for (std::size_t k = d + 1; k < rows.size(); ++k) {
    if (is_zero(rows[k][d])) continue;
    singular = false;
    std::swap(rows[d], rows[k]);
    // The console does this exchange without a word; the other views show it.
    report.take(RowStep<Matrix>{{RowOperation::Kind::kExchange, d, k}, m, false});
    forward_eliminate(report, m, d, singular, console);
    // Each pending exchange repeats the message of a failure further down.
    if (singular) report.take(MessageShown{Message::kSingular});
    return;
  }
  report.take(MessageShown{Message::kSingular});
}

void backward_eliminate(Report& report, Matrix& m, std::size_t pivot_index, bool& singular,
                        bool console) {
  assert(is_rectangular(m));
  assert(pivot_index < m.rows.size() && pivot_index < column_count(m));
  const std::vector<Row>& rows = m.rows;
  const std::size_t j = pivot_index;
  if (!is_zero(rows[j][j])) {
    scale_to_unit_pivot(report, m, j, j, console);
    if (j == 0) return;
    for (std::size_t r = j; r-- > 0;) clear_entry(report, m, r, j, j, console);
    if (!singular) backward_eliminate(report, m, j - 1, singular, console);
    return;
  }
  singular = true;
  for (std::size_t k = j; k-- > 0;) {
    if (is_zero(rows[k][j])) continue;
    // No exchange here: the rows from k up are treated first, then the run
    // goes on from the row above j, leaving column j itself uncleared.
    singular = false;
    backward_eliminate(report, m, k, singular, console);
    if (singular) return report.take(MessageShown{Message::kSingular});
    return backward_eliminate(report, m, j - 1, singular, console);
  }
  report.take(MessageShown{Message::kSingular});
}
