#ifndef MATCALC_MATRIX_PRODUCT_H_
#define MATCALC_MATRIX_PRODUCT_H_

#include <optional>

#include "matrix/matrix.h"

// Returns left * right. Every entry is the sum, from 0/1 and in increasing
// k, of left[i][k] * right[k][j], normalised after each product and each
// addition. Returns nothing when the sizes do not fit: left's column count
// differs from right's row count. A left without rows fits any right, and its
// product is a matrix without rows.
// REQUIRES: both matrices are rectangular.
std::optional<Matrix> matrix_product(const Matrix& left, const Matrix& right);

#endif  // MATCALC_MATRIX_PRODUCT_H_
