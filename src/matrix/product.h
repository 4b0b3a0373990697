#ifndef MATCALC_MATRIX_PRODUCT_H_
#define MATCALC_MATRIX_PRODUCT_H_

#include <ostream>

#include "matrix/matrix.h"

// Returns left * right. Every entry is the sum, from 0/1 and in increasing
// k, of left[i][k] * right[k][j], normalised after each product and each
// addition. When left's column count differs from right's row count, writes
// "nem megfeleloek a matrixok" to out with no line end and returns a matrix
// without rows. A left without rows gives a matrix without rows silently.
// REQUIRES: both matrices are rectangular.
Matrix matrix_product(std::ostream& out, const Matrix& left, const Matrix& right);

#endif  // MATCALC_MATRIX_PRODUCT_H_
