/*
 * Multiplies rational matrices by the row-by-column rule, finishing one result row before starting
 * the next; a size mismatch is reported before any entry is computed.
 */
#include "matrix/product.h"

#include <cassert>

std::optional<Matrix> matrix_product(const Matrix& left, const Matrix& right) {
  assert(is_rectangular(left) && is_rectangular(right));
  Matrix result;
  if (left.rows.empty()) return result;
  if (column_count(left) != right.rows.size()) return std::nullopt;
  const std::size_t columns = column_count(right);
  result.rows.reserve(left.rows.size());
  for (const Row& left_row : left.rows) {
    Row row;
    row.reserve(columns);
    for (std::size_t j = 0; j < columns; ++j) {
      Rational sum{0, 1, true};
      // The size check above makes k a valid index into left_row as well as into right.rows.
      for (std::size_t k = 0; k < right.rows.size(); ++k) {
        sum = rational_add(sum, rational_mul(left_row[k], right.rows[k][j]));
      }
      row.push_back(sum);
    }
    result.rows.push_back(std::move(row));
  }
  return result;
}
