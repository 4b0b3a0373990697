#ifndef MATCALC_COMMANDS_READ_MATRIX_H_
#define MATCALC_COMMANDS_READ_MATRIX_H_

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <vector>

#include "events/events.h"
#include "matrix/matrix.h"

// The dialogue of typing a matrix, as every command holds it.

// Thrown when the input ends before a matrix is closed with "end". The
// command that was reading stops; the dispatcher reports it.
struct InputEndedError : std::runtime_error {
  InputEndedError();
};

// Appends a row to m for each line of in until the closing line, then reports
// the matrix as read. A line without entries is skipped; a refused line is
// reported with the reason and is read again; the rows already read stay.
// Throws InputEndedError when the input ends before the closing line.
std::istream& read_matrix(std::istream& in, Report& report, Matrix& m);

// Reads a step of a checked chain: lines of row operations (see
// commands/read_operations.h) while no row has been read, for a matrix of
// `rows` rows, then the matrix as read_matrix does. A refused operation is
// reported as a refused line and is read again.
std::istream& read_step(std::istream& in, Report& report, std::size_t rows, Matrix& m,
                        std::vector<TypedOperation>& operations);

// Reports the prompt, then reads a matrix as read_matrix does.
Matrix ask_for_matrix(std::istream& in, Report& report, Prompt prompt);

#endif  // MATCALC_COMMANDS_READ_MATRIX_H_
