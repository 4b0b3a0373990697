#ifndef MATCALC_COMMANDS_READ_MATRIX_H_
#define MATCALC_COMMANDS_READ_MATRIX_H_

#include <istream>
#include <stdexcept>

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

// Reports the prompt, then reads a matrix as read_matrix does.
Matrix ask_for_matrix(std::istream& in, Report& report, Prompt prompt);

#endif  // MATCALC_COMMANDS_READ_MATRIX_H_
