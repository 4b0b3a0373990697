#ifndef MATCALC_MATRIX_MATRIX_IO_H_
#define MATCALC_MATRIX_MATRIX_IO_H_

#include <cstddef>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/matrix.h"
#include "report/report.h"

// Thrown when the input ends before a matrix is closed with "end". The
// command that was reading stops; the dispatcher reports it.
struct InputEndedError : std::runtime_error {
  InputEndedError();
};

// Reads one line into line, without its newline and without a carriage
// return just before it (text typed on a console in text mode never has
// one). A last line without a newline is still a line. Returns false when
// the input holds no further line.
bool read_line(std::istream& in, std::string& line);

// The blanks that separate the words of a line.
inline constexpr char kBlanks[] = " \t";

// The words of line: the runs of characters between runs of blanks. Blanks
// at the start and the end give no word.
std::vector<std::string_view> split_at_blanks(std::string_view line);

// text with the ASCII capitals A..Z made small; other bytes as they are.
std::string lower_ascii(std::string_view text);

// The outcome of reading one matrix line: a row, or the user-facing message
// for the first problem found.
struct RowRead {
  Row row;            // empty for a line without entries
  std::string error;  // empty exactly when row holds the line's entries

  bool ok() const { return error.empty(); }
};

// Reads the words of line as numbers. Tokens are checked left to right; only
// when all are numbers is the entry count compared with required_length (0
// for a first row, which sets the length). A line of blanks only is no row
// and no error.
RowRead read_row(std::string_view line, std::size_t required_length);

// True for the line that closes a matrix: "end" in any letter case, with any
// blanks around it.
bool is_end_line(std::string_view line);

// Appends a row to m for each line of in until the closing line, then reports
// the matrix as read. A line without entries is skipped; a refused line is
// reported with the reason and is read again; the rows already read stay.
// Throws InputEndedError when the input ends before the closing line.
std::istream& read_matrix(std::istream& in, Report& report, Matrix& m);

// Reports the prompt, then reads a matrix as read_matrix does.
Matrix ask_for_matrix(std::istream& in, Report& report, Prompt prompt);

// Appends the display line of row: the cells of its first `columns` entries.
// REQUIRES: row has at least `columns` entries.
void append_row_display(std::string& line, const Row& row, std::size_t columns);

// Writes the display of m: a line end, one line of cells per row (the first
// row's length many), then two line ends.
std::ostream& write_matrix(std::ostream& out, const Matrix& m);

#endif  // MATCALC_MATRIX_MATRIX_IO_H_
