#ifndef MATCALC_COMMANDS_READ_OPERATIONS_H_
#define MATCALC_COMMANDS_READ_OPERATIONS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "events/values.h"
#include "matrix/matrix_io.h"

// Reading the row operations that a student writes beside the arrow of a
// step, in the notation the calculator writes and leniently: "S2 <- S2 -
// 2*S1", "S2 <-> S3", "S1 <- 1/2*S1", "S2 <- S2 : 3", "S1 <- S1 : (-3/2)";
// several on a line separated by ";"; the arrows ← ↔, the signs − and ·,
// and S₂ for S2 accepted, and the documents' TeX ("S_{2} \leftarrow
// -\frac{5}{8}\cdot S_{2} + S_{1}"); "*" optional before S; a number in
// parentheses; a denominator with its sign, as in a matrix line (3/-4);
// and an operation without an arrow, "S2 - 2S1", read as
// S2 <- S2 - 2*S1 (its first row is the one changed).

// True when the line is one of row operations, not a row of numbers: it
// has an arrow, or a row's name (S or s and its number, S2, S₂, S_{2}).
bool is_operation_line(std::string_view line);

// The operations of a line, or the first one refused.
struct OperationsRead {
  std::vector<TypedOperation> operations;  // in the order typed
  RowRead refusal;                         // problem kOperation where one is refused
};

// Reads the operations of the line for a matrix of `rows` rows. An
// operation is refused where it is not one (a $ that neither opens nor
// closes its formula among them), names a row that the matrix
// does not have, leaves a row 0 times itself or divides by 0; the
// refusal's token is the operation as typed, its required_length the
// number of rows. A row exchanged with itself, S1 <-> S1, is read as S1 <-
// S1 is: an operation that leaves the row as it is.
OperationsRead read_operations(std::string_view line, std::size_t rows);

#endif  // MATCALC_COMMANDS_READ_OPERATIONS_H_
