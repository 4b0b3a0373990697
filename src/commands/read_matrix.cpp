#include "commands/read_matrix.h"

#include <string>
#include <utility>

#include "matrix/matrix_io.h"

InputEndedError::InputEndedError() : std::runtime_error("the input ended inside a matrix") {}

std::istream& read_matrix(std::istream& in, Report& report, Matrix& m) {
  std::string line;
  while (true) {
    if (!read_line(in, line)) throw InputEndedError();
    if (is_end_line(line)) {
      report.take(MatrixRead{m});
      return in;
    }
    RowRead read = read_row(line, column_count(m));
    if (!read.ok()) {
      report.take(RowRefused{read});
    } else if (!read.row.empty()) {
      m.rows.push_back(std::move(read.row));
    }
  }
}

Matrix ask_for_matrix(std::istream& in, Report& report, Prompt prompt) {
  report.take(PromptShown{prompt});
  Matrix m;
  read_matrix(in, report, m);
  return m;
}
