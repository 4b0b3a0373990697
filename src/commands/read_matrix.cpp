/*
 * Reads a typed matrix line by line and reports what became of it. One loop serves both public
 * readers, and a null list of operations marks the plain one. Refused lines are reported and
 * reading goes on, until the closing line or InputEndedError.
 */
#include "commands/read_matrix.h"

#include <string>
#include <utility>

#include "commands/read_operations.h"
#include "matrix/matrix_io.h"

InputEndedError::InputEndedError() : std::runtime_error("the input ended inside a matrix") {}

namespace {

// Reads the matrix's lines until the closing one; `operations`, where set,
// takes the lines of row operations before the first row.
void read_lines(std::istream& in, Report& report, Matrix& m, std::size_t rows,
                std::vector<TypedOperation>* operations) {
  std::string line;
  while (true) {
    if (!read_line(in, line)) throw InputEndedError();
    if (is_end_line(line)) {
      // Closing at once is allowed and leaves m without rows, which run_check takes as the end of
      // the chain.
      report.take(MatrixRead{m});
      return;
    }
    // Once m has a row, such a line goes to read_row like the rest.
    if (operations && m.rows.empty() && is_operation_line(line)) {
      OperationsRead read = read_operations(line, rows);
      // A refused line adds none of its operations.
      if (read.refusal.ok()) {
        for (TypedOperation& op : read.operations) operations->push_back(std::move(op));
      } else {
        report.take(RowRefused{read.refusal});
      }
      continue;
    }
    RowRead read = read_row(line, column_count(m));
    if (!read.ok()) {
      report.take(RowRefused{read});
    } else if (!read.row.empty()) {
      m.rows.push_back(std::move(read.row));
    }
  }
}

}  // namespace

std::istream& read_matrix(std::istream& in, Report& report, Matrix& m) {
  read_lines(in, report, m, 0, nullptr);
  return in;
}

std::istream& read_step(std::istream& in, Report& report, std::size_t rows, Matrix& m,
                        std::vector<TypedOperation>& operations) {
  read_lines(in, report, m, rows, &operations);
  return in;
}

Matrix ask_for_matrix(std::istream& in, Report& report, Prompt prompt) {
  report.take(PromptShown{prompt});
  Matrix m;
  read_matrix(in, report, m);
  return m;
}
