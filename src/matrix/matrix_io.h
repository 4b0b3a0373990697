#ifndef MATCALC_MATRIX_MATRIX_IO_H_
#define MATCALC_MATRIX_MATRIX_IO_H_

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/matrix.h"
#include "rational/rational_text.h"

// Reads one line into line, without its newline and without a carriage
// return just before it (text typed on a console in text mode never has
// one). A last line without a newline is still a line. Returns false when
// the input holds no further line, with eofbit and failbit set on in. What
// in's buffer throws (a read that fails) and std::bad_alloc (a line longer
// than memory) reach the caller: neither is the end of the input. in's tie
// is not flushed: the buffer below does what its reads need.
// REQUIRES: in has a buffer.
bool read_line(std::istream& in, std::string& line);

// The blanks that separate the words of a line.
inline constexpr char kBlanks[] = " \t";

// The words of line: the runs of characters between runs of blanks. Blanks
// at the start and the end give no word.
std::vector<std::string_view> split_at_blanks(std::string_view line);

// text with the ASCII capitals A..Z made small; other bytes as they are.
std::string lower_ascii(std::string_view text);

// The outcome of reading one matrix line: a row, or the first problem found
// (words/ words it for the user).
struct RowRead {
  enum class Problem {
    kNone,
    kToken,      // `token` is not a number: token_problem says why
    kLength,     // `length` entries where the first row has `required_length`
    kOperation,  // `token` is no row operation: operation_problem says why
  };
  // Why a typed row operation is refused: it is not one; it names a row past
  // `required_length`, the matrix's row count; it leaves a row 0 times itself;
  // it divides by 0 (": 0", "1/0*S1").
  enum class OperationProblem { kNone, kUnreadable, kNoSuchRow, kTimesZero, kZeroDenominator };
  Row row;  // empty for a line without entries
  Problem problem = Problem::kNone;
  TokenProblem token_problem = TokenProblem::kNone;
  OperationProblem operation_problem = OperationProblem::kNone;
  std::string token;
  std::size_t length = 0;
  std::size_t required_length = 0;

  bool ok() const { return problem == Problem::kNone; }
};

// Reads the words of line as numbers, a "|" between them read as a blank
// (students type [A | b] so). Tokens are checked left to right; only
// when all are numbers is the entry count compared with required_length (0
// for a first row, which sets the length). A line of blanks only is no row
// and no error.
RowRead read_row(std::string_view line, std::size_t required_length);

// True for the line that closes a matrix: "end" in any letter case, with any
// blanks around it.
bool is_end_line(std::string_view line);

#endif  // MATCALC_MATRIX_MATRIX_IO_H_
