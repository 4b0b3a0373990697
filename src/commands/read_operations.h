#ifndef MATCALC_COMMANDS_READ_OPERATIONS_H_
#define MATCALC_COMMANDS_READ_OPERATIONS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "events/values.h"
#include "matrix/matrix_io.h"

// Reading the row operations that a student writes beside the arrow of a
// step, in the notation the calculator writes and leniently: "S2 <- S2 -
// 2*S1", "S2 <-> S3", "S1 <- 1/2*S1", "S2 <- S2 : 3"; several on a line
// separated by ";"; the arrows ← ↔, the signs − and ·, and S₂ for S2
// accepted; "*" optional before S; and an operation without an arrow,
// "S2 - 2S1", read as S2 <- S2 - 2*S1 (its first row is the one changed).

// True when the line is one of row operations, not a row of numbers: its
// first word starts with S or s.
bool is_operation_line(std::string_view line);

// The operations of a line, or the first one refused.
struct OperationsRead {
  std::vector<TypedOperation> operations;  // in the order typed
  RowRead refusal;                         // problem kOperation where one is refused
};

// Reads the operations of the line for a matrix of `rows` rows. An
// operation is refused where it is not one, names a row that the matrix
// does not have, or leaves a row 0 times itself; the refusal's token is the
// operation as typed, its required_length the number of rows.
OperationsRead read_operations(std::string_view line, std::size_t rows);

#endif  // MATCALC_COMMANDS_READ_OPERATIONS_H_
